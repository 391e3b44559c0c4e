// The per-account records on the device.
#include <charconv>

#include "base/Digest.h"
#include "client/foundation/Log.h"
#include "client/services/GameClient.h"
#include "engine/platform/Preferences.h"
#include "shared/static_data/GameConstants.h"

namespace Vexel {
namespace {

// The session's account id, or none after a warning that names the caller.
std::optional<std::int64_t> SessionAccount(std::string_view method) {
    auto* client = ProcessWide<GameClient>::TryGet();
    // The order of these checks matters: the pointer is tested before it is used, and the session
    // is asked for only on an initialized client.
    if (client && client->IsInitialized() && client->CS().HasSession())
        return client->CS().CachedAccountId();
    Log::I().Warn("로그인 안 된 상태에서 " + std::string(method) + " 호출 됨. 무시합니다.");
    return std::nullopt;
}

// Puts the account id straight before the suffix with no separator of its own, so account 42 and
// suffix ".X" give "42.X". Changing this form would cut players off from the records already on
// their devices.
std::string KeyOf(std::int64_t accountId, std::string_view suffix) {
    return std::to_string(accountId) + std::string(suffix);
}

// The whole text as a decimal int64, or none.
std::optional<std::int64_t> ParseInt64(const std::string& text) {
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Parsing must consume the whole text. For "12x" from_chars yields 12 but stops at the x, so
    // the end check rejects it; a number too large for 64 bits sets the error, and leading spaces
    // or a plus sign are not accepted either.
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// Empty text stands for a missing record, so a key that was never written and one that was set to
// "" both give whenAbsent. Any other text goes to the JSON parser, and an exception from it would
// pass through to the caller.
template <class T>
T ReadJsonRecord(const std::string& key, T whenAbsent = {}) {
    const std::string text = Preferences::Current().GetString(key);
    return text.empty() ? whenAbsent : FromJsonText<T>(text);
}

}  // namespace

// Account 42 gives "42.KEY_LABORATORY_ENTERED_AT". The reader and the writer both build their key
// here, which keeps them on the same record.
std::string GameClient::CreateKey_LABORATORY_ENTERED_AT(std::int64_t accountId) {
    return Format("{0}.KEY_LABORATORY_ENTERED_AT", accountId);
}

std::string GameClient::CreateKey_LABORATORY_LEFT_ENTER_CHANCES(std::int64_t accountId) {
    return Format("{0}.KEY_LABORATORY_LEFT_ENTER_CHANCES", accountId);
}

// Gives 0 both without a session and without a record, so a caller cannot tell the two apart from
// the result.
int GameClient::ReadLastCheckedLevelForLevelUp() {
    const auto account = SessionAccount("ReadLastCheckedLevelForLevelUp");
    return account ? Preferences::Current().GetInt(KeyOf(*account, KEY_LAST_CHECKED_LEVEL_FOR_LEVEL_UP), 0) : 0;
}

void GameClient::WriteLastCheckedLevelForLevelUp(int accountLevel) {
    if (const auto account = SessionAccount("WriteLastCheckedLevelForLevelUp"))
        Preferences::Current().SetInt(KeyOf(*account, KEY_LAST_CHECKED_LEVEL_FOR_LEVEL_UP), accountLevel);
}

// Without a session the list is empty, whereas a logged-in account with no record yet gets the
// starting hero.
std::vector<HeroType> GameClient::ReadLastCheckedDistinctHeroList() {
    const auto account = SessionAccount("ReadLastCheckedDistinctHeroList");
    if (!account)
        return {};
    // The starting hero counts as presented.
    return ReadJsonRecord(KeyOf(*account, KEY_LAST_CHECKED_DISTINCT_HERO_LIST), std::vector{HeroType::Zavod});
}

void GameClient::WriteLastCheckedDistinctHeroList(const std::vector<HeroType>& heroes) {
    const auto account = SessionAccount("WriteLastCheckedDistinctHeroList");
    if (!account)
        return;
    // Keeps the first appearance of each hero and the order given: A, B, A is stored as A, B. The
    // linear search makes this quadratic in the number of distinct heroes.
    std::vector<HeroType> distinct;
    for (const HeroType hero : heroes)
        if (std::find(distinct.begin(), distinct.end(), hero) == distinct.end())
            distinct.push_back(hero);
    Preferences::Current().SetString(KeyOf(*account, KEY_LAST_CHECKED_DISTINCT_HERO_LIST), ToJsonText(distinct));
}

// Reads the whole list, adds to it and writes it back. Without a session the read gives an empty
// list and the write is ignored too, so nothing is stored and both calls log a warning.
void GameClient::AddLastCheckedDistinctHero(HeroType checkedHero) {
    std::vector<HeroType> heroes = ReadLastCheckedDistinctHeroList();
    if (std::find(heroes.begin(), heroes.end(), checkedHero) != heroes.end())
        return;
    heroes.push_back(checkedHero);
    WriteLastCheckedDistinctHeroList(heroes);
}

std::map<HeroType, Grade> GameClient::ReadLastCheckedHeroesGrades() {
    const auto account = SessionAccount("ReadLastCheckedHeroesGrades");
    if (!account)
        return {};
    return ReadJsonRecord<std::map<HeroType, Grade>>(KeyOf(*account, KEY_LAST_CHECKED_HEROES_GRADES));
}

void GameClient::WriteLastCheckedHeroesGrades(const std::map<HeroType, Grade>& grades) {
    if (const auto account = SessionAccount("WriteLastCheckedHeroesGrades"))
        Preferences::Current().SetString(KeyOf(*account, KEY_LAST_CHECKED_HEROES_GRADES), ToJsonText(grades));
}

void GameClient::AddLastCheckedHeroesGrades(HeroType hero, Grade grade) {
    std::map<HeroType, Grade> grades = ReadLastCheckedHeroesGrades();
    // A stored grade only ever rises through this method. With grade 3 on record, a 2 or another 3
    // returns without a write, and a 4 replaces it; a hero not yet in the map is stored at
    // whatever grade is given.
    if (const auto found = grades.find(hero); found != grades.end() && found->second >= grade)
        return;
    grades[hero] = grade;
    WriteLastCheckedHeroesGrades(grades);
}

std::set<DisguiseKitId> GameClient::ReadLastCheckedDisguiseKitIds() {
    const auto account = SessionAccount("ReadLastCheckedDisguiseKitIds");
    if (!account)
        return {};
    return ReadJsonRecord<std::set<DisguiseKitId>>(KeyOf(*account, KEY_LAST_CHEKCED_DISGUISE_KIT_IDS));
}

void GameClient::WriteLastCheckedDisguiseKitIds(const std::set<DisguiseKitId>& ids) {
    if (const auto account = SessionAccount("WriteLastCheckedDisguiseKitIds"))
        Preferences::Current().SetString(KeyOf(*account, KEY_LAST_CHEKCED_DISGUISE_KIT_IDS), ToJsonText(ids));
}

void GameClient::AddLastCheckedDisguiseKitId(DisguiseKitId disguiseKitId) {
    std::set<DisguiseKitId> ids = ReadLastCheckedDisguiseKitIds();
    // insert reports false in second when the id was already there, which saves writing an
    // unchanged set.
    if (ids.insert(disguiseKitId).second)
        WriteLastCheckedDisguiseKitIds(ids);
}

std::map<DisguiseKitId, DisguiseGrade> GameClient::ReadLastCheckedDisguiseKitGrades() {
    const auto account = SessionAccount("ReadLastCheckedDisguiseKitGrades");
    if (!account)
        return {};
    return ReadJsonRecord<std::map<DisguiseKitId, DisguiseGrade>>(
        KeyOf(*account, KEY_LAST_CHECKED_DISGUISE_KIT_GRADES));
}

void GameClient::WriteLastCheckedDisguiseKitGrades(const std::map<DisguiseKitId, DisguiseGrade>& grades) {
    if (const auto account = SessionAccount("WriteLastCheckedDisguiseKitGrades"))
        Preferences::Current().SetString(KeyOf(*account, KEY_LAST_CHECKED_DISGUISE_KIT_GRADES), ToJsonText(grades));
}

void GameClient::AddLastCheckedDisguiseKitGrade(DisguiseKitId disguiseKitId, DisguiseGrade grade) {
    std::map<DisguiseKitId, DisguiseGrade> grades = ReadLastCheckedDisguiseKitGrades();
    // The same rule as for hero grades: an equal or lower grade leaves the record as it is, so a
    // late call with an old grade cannot lower it.
    if (const auto found = grades.find(disguiseKitId); found != grades.end() && found->second >= grade)
        return;
    grades[disguiseKitId] = grade;
    WriteLastCheckedDisguiseKitGrades(grades);
}

// The JSON is kept as Base64 under the key that ReadArchivedStageProgressJson decodes, so the two
// methods must change together.
void GameClient::WriteCurrentStageProgressJson(const std::string& progressJson) {
    if (const auto account = SessionAccount("WriteCurrentStageProgress"))
        Preferences::Current().SetString(KeyOf(*account, KEY_CURRENT_STAGE_PROGRESS), ToBase64(progressJson));
}

// Empties the record instead of removing its key; the reader takes empty text as no archived run.
void GameClient::ClearCurrentStageProgress() {
    if (const auto account = SessionAccount("ClearCurrentStageProgress"))
        Preferences::Current().SetString(KeyOf(*account, KEY_CURRENT_STAGE_PROGRESS), "");
}

// Gives no value in three cases: no session, no stored run, or a stored run that cannot be decoded
// or parsed. Only the last logs an error, and it leaves the stored text in place.
std::optional<JsonValue> GameClient::ReadArchivedStageProgressJson() {
    const auto account = SessionAccount("ReadArchivedStageProgress");
    if (!account)
        return std::nullopt;
    const std::string stored = Preferences::Current().GetString(KeyOf(*account, KEY_CURRENT_STAGE_PROGRESS));
    if (stored.empty())
        return std::nullopt;
    // Declared outside the try block so that the handler can log it. Text that is not Base64
    // becomes an empty string, which the check below turns into an exception, so a failed decode
    // and failed JSON parsing share one handler.
    const std::string decoded = TryFromBase64(stored).value_or("");
    try {
        if (decoded.empty())
            throw FormatException("The stored run is not Base64.");
        return JsonValue::Parse(decoded);
    } catch (const std::exception& error) {
        Log::I().Error(
            Format("ReadLastStageProgress 처리 중 예외 발생. DecdedValue[{0}] [{1}]", decoded, error.what()));
        return std::nullopt;
    }
}

// One record for the whole device, so it needs no session.
std::int64_t GameClient::ReadLastSeenNoticeId() {
    // A missing record and text that is not a whole number both give -1.
    return ParseInt64(Preferences::Current().GetString(KEY_LAST_SEEN_NOTICE_ID)).value_or(-1);
}

void GameClient::WriteLastSeenNoticeId(std::int64_t noticeId) {
    // Stored as decimal text, which holds the full 64-bit range and is what ParseInt64 reads back.
    Preferences::Current().SetString(KEY_LAST_SEEN_NOTICE_ID, std::to_string(noticeId));
}

// The result has two kinds of "nothing", and the refill check depends on the difference.
// DateTime::MinValue means that the account has no entry on record, while no value means that
// there is no session or that the stored ticks are unusable.
std::optional<DateTime> GameClient::ReadLaboratoryEnteredAt() {
    const auto account = SessionAccount("ReadLaboratoryEnteredAt");
    if (!account)
        return std::nullopt;
    const std::string text = Preferences::Current().GetString(CreateKey_LABORATORY_ENTERED_AT(*account));
    if (text.empty())
        return DateTime::MinValue();
    const std::optional<std::int64_t> ticks = ParseInt64(text);
    // The range is checked before the DateTime is built, so stored text such as "-5" or a number
    // above MaxTicks never reaches the constructor.
    if (!ticks || *ticks < 0 || *ticks > DateTime::MaxTicks)
        return std::nullopt;
    return DateTime(*ticks);
}

void GameClient::WriteLaboratoryEnteredAt(DateTime laboratoryEnteredAt) {
    if (const auto account = SessionAccount("WriteLaboratoryEnteredAt"))
        Preferences::Current().SetString(CreateKey_LABORATORY_ENTERED_AT(*account),
                                         std::to_string(laboratoryEnteredAt.Ticks()));
}

int GameClient::ReadLaboratoryLeftEnterChances() {
    const auto account = SessionAccount("ReadLaboratoryLeftEnterChances");
    return account ? Preferences::Current().GetInt(CreateKey_LABORATORY_LEFT_ENTER_CHANCES(*account), 0) : 0;
}

void GameClient::WriteLaboratoryLeftEnterChances(int laboratoryLeftEnterChances) {
    if (const auto account = SessionAccount("WriteLaboratoryLeftEnterChances"))
        Preferences::Current().SetInt(CreateKey_LABORATORY_LEFT_ENTER_CHANCES(*account), laboratoryLeftEnterChances);
}

// Refills once per calendar day of the time passed in, not every 24 hours. After an entry at 23:50
// the limit is the next midnight: a check at 23:59 does nothing, and one at 00:10 refills though
// only 20 minutes have passed. With no entry on record, MinValue puts the limit on the second day
// of year 1, so a present-day time refills at once.
void GameClient::CheckAndRefillLaboratoryEnterChances(DateTime utcNow) {
    const std::optional<DateTime> enteredAt = ReadLaboratoryEnteredAt();
    if (!enteredAt || utcNow < enteredAt->Date().AddDays(1))
        return;
    // Moves the recorded time to now, so later checks on the same day find the limit in the future
    // and do not refill again.
    WriteLaboratoryEnteredAt(utcNow);
    WriteLaboratoryLeftEnterChances(Shared::GameConstants::LABORATORY_MAX_ENTER_CHANCES);
}

bool GameClient::ReadIsSkipConvertExcessPromotionPointAnimation() {
    const auto account = SessionAccount("ReadIsSkipConvertExcessPromotionPointAnimation");
    // Only a stored 1 counts as true; a missing record, any other number or a missing session
    // gives false.
    return account &&
           Preferences::Current().GetInt(KeyOf(*account, KEY_IS_SKIP_CONVERT_EXCESS_PROMOTION_POINT_ANIMATION), 0) == 1;
}

void GameClient::WriteIsSkipConvertExcessPromotionPointAnimation(bool isSkip) {
    if (const auto account = SessionAccount("WriteIsSkipConvertExcessPromotionPointAnimation"))
        Preferences::Current().SetInt(KeyOf(*account, KEY_IS_SKIP_CONVERT_EXCESS_PROMOTION_POINT_ANIMATION),
                                      isSkip ? 1 : 0);
}

int GameClient::ReadBookmarkedChapterNumber() {
    // The smallest int marks "no bookmark", which leaves 0 and ordinary negative numbers free as
    // stored values. Callers must compare with it before using the result as a chapter.
    constexpr int None = std::numeric_limits<int>::min();
    const auto account = SessionAccount("ReadBookmarkedChapterNumber");
    return account ? Preferences::Current().GetInt(KeyOf(*account, KEY_BOOKMARKED_CHAPTER_NUMBER), None) : None;
}

void GameClient::WriteBookmarkedChapterNumber(int bookmarkedChapterNumber) {
    if (const auto account = SessionAccount("WriteBookmarkedChapterNumber"))
        Preferences::Current().SetInt(KeyOf(*account, KEY_BOOKMARKED_CHAPTER_NUMBER), bookmarkedChapterNumber);
}

}  // namespace Vexel

/*
 * Decides which contents and skills are open to an account, remembers the openings in the device's
 * preferences and announces them in a popup. Initialize must run first: it reads the records,
 * lists what is still locked and creates the popup. An unlocking pass then tests the lists against
 * the player's data, moves what is due into the unlocked sets and saves them. An announced pass
 * stops at its first announcement, and the popup receives the callback given to Initialize; a
 * silent pass runs to the end. How a locked content looks is left to the functions found through
 * LobbyFeatures.
 */
#include "client/ui/lobby/shell/ContentLocker.h"

#include "base/JsonBinding.h"
#include "client/foundation/Localize.h"
#include "client/foundation/Log.h"
#include "client/ui/common/badges/RedDotSensorBase.h"
#include "client/ui/framework/ScreenKit.h"
#include "client/ui/lobby/shell/LobbySceneUIRoot.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/RigView.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/account/ContentRepositories.h"
#include "shared/static_data/heroes/SkillStaticDataRepository.h"

namespace Vexel {

using namespace ScreenKit;
using Shared::ContentType;
using Condition = ContentLockCondition;

// Says which test a content's lock uses; the thresholds come from the static data. Each content in
// that data needs a row here, or Initialize throws.
const std::vector<ContentLockRecord>& ContentLockTable() {
    static const std::vector<ContentLockRecord> table = {
        {ContentType::Shop, Condition::None},
        {ContentType::Avatar, Condition::None},
        {ContentType::Evolution, Condition::None},
        {ContentType::Challenge, Condition::Chapter},
        {ContentType::Raid, Condition::Chapter},
        {ContentType::Harvest, Condition::Chapter},
        {ContentType::MonthlySubscription, Condition::Chapter},
        {ContentType::MissionCenter, Condition::Chapter},
        {ContentType::ShopLevelUpPackage, Condition::None},
        {ContentType::ShopLegendaryPackage, Condition::Chapter},
        {ContentType::BattlePass, Condition::Chapter},
        {ContentType::PiecesShop, Condition::Chapter},
        {ContentType::Attendance, Condition::Chapter},
        {ContentType::DailyRoulette, Condition::Chapter},
        {ContentType::ShopRateUpPackage, Condition::Chapter},
        {ContentType::DailyShop, Condition::Chapter},
        {ContentType::SpaceDefence, Condition::Chapter},
        {ContentType::MailBox, Condition::Chapter},
        {ContentType::Disguise, Condition::Kits},
        {ContentType::DisguiseEffectSlotReset, Condition::Chapter},
        {ContentType::Guild, Condition::Guild},
        {ContentType::Dungeon, Condition::Chapter},
        {ContentType::DisguiseAffinity, Condition::Kits},
        {ContentType::ChapterBookmark, Condition::Chapter},
    };
    return table;
}

const ContentLockRecord& ContentLockRecordOf(ContentType type) {
    for (const ContentLockRecord& record : ContentLockTable())
        if (record.Type == type)
            return record;
    throw NotImplementedException(Format("{0} 구현 안 됨", EnumName(type)));
}

bool IsContentLockConditionMet(const Shared::ContentLockStaticData& row, ContentLockCondition condition,
                               const Shared::UserGameData& data) {
    // The account level is required for each kind of condition, including None.
    if (data.AccountLevel < row.OpenConditionAccountLevel)
        return false;
    switch (condition) {
        case Condition::None: return true;
        case Condition::Chapter: return data.ClearedHighestChapter >= row.OpenConditionValue;
        // Enough kits, or chapter 3 cleared whatever the number of kits.
        case Condition::Kits:
            return data.DisguiseKits.Count() >= row.OpenConditionValue || data.ClearedHighestChapter > 2;
        // Membership opens it at once, and guild id 0 counts as membership. With a value of 5, a
        // player without a guild stays locked at chapter 4 and gets in at 5.
        case Condition::Guild: return data.GuildId >= 0 || data.ClearedHighestChapter >= row.OpenConditionValue;
    }
    return false;
}

// A locked button may still wear a badge: it moves down to the lower right corner, leaving the upper one to the lock.
void PinBadgesClearOfLock(VexelButton& button) {
    // A button that never had a lock and one whose lock is hidden both count as unlocked.
    const auto* lock = dynamic_cast<const Widget*>(button.FindDescendant("_lockerIcon"));
    const bool locked = lock && lock->IsActive();
    for (const auto& child : button.Children())
        if (auto* badge = dynamic_cast<RedDotSensorBase*>(child.get())) {
            // A badge of 44 by 44 gets the offset 18, -18: half its size less 4.
            if (locked)
                badge->PinTo(Anchor::BottomRight, {badge->Size().X / 2 - 4, -(badge->Size().Y / 2 - 4)});
            else
                PinBadgeOnCorner(*badge);
        }
}

namespace {

// The lock icon is made the first time a button is locked and later just switched on or off, so a
// button that was never locked gets none.
void ShowLockIcon(VexelButton& button, bool locked) {
    auto* icon = dynamic_cast<Widget*>(button.FindDescendant("_lockerIcon"));
    if (!icon && locked) {
        // The lock stands on the button's upper right corner, as a badge does, clear of a caption that takes the
        // button's width.
        icon = &AddText(button, "_lockerIcon", "🔒", HeadingText());
        icon->SetSize({44, 44});
        PinBadgeOnCorner(*icon);
        icon->ReceivesInput = false;
    }
    if (icon)
        icon->SetActive(locked);
    // Must come last, because the badges are placed by whether the lock icon is active at this
    // moment.
    PinBadgesClearOfLock(button);
}

}  // namespace

void ShowNavigationLock(VexelButton& button, bool locked) {
    ShowLockIcon(button, locked);
    // Here the colour goes to the button's animation and not to the button, and a button without
    // one simply keeps its colours.
    if (auto* icon = dynamic_cast<RigView*>(button.FindDescendant("_iconAnimation")))
        icon->SetColor(locked ? LOCKED_COLOR : UNLOCKED_COLOR);
}

void ShowButtonLock(VexelButton& button, bool locked) {
    ShowLockIcon(button, locked);
    button.SetColor(locked ? LOCKED_COLOR : UNLOCKED_COLOR);
}

// The locker

namespace {

// Account 4821 gets "4821" followed by the suffix, which keeps accounts on one device apart.
std::string KeyOf(std::int64_t accountId, std::string_view suffix) {
    return std::to_string(accountId) + std::string(suffix);
}

// Account 0, missing text and text that does not parse all give an empty set, so everything then
// counts as locked until a pass finds it due again.
template <class T>
std::set<T> ReadRecord(std::int64_t accountId, std::string_view suffix) {
    if (accountId == 0)
        return {};
    const std::string text = Preferences::Current().GetString(KeyOf(accountId, suffix));
    if (text.empty())
        return {};
    try {
        std::set<T> values;
        // The record holds the enumerators' numbers, so renumbering the enum would make saved
        // records open other contents or skills.
        for (const int number : FromJsonText<std::vector<int>>(text))
            values.insert(static_cast<T>(number));
        return values;
    } catch (const std::exception& error) {
        Log::I().Error(Format("ContentLocker 초기화 실패. [{0}] 파싱 실패. [{1}]", text, error.what()));
        return {};
    }
}

template <class T>
void WriteRecord(std::int64_t accountId, std::string_view suffix, const std::set<T>& values) {
    std::vector<int> numbers;
    for (const T value : values)
        numbers.push_back(static_cast<int>(value));
    Preferences::Current().SetString(KeyOf(accountId, suffix), ToJsonText(numbers));
}

}  // namespace

void ContentLocker::Initialize(LobbySceneUIRoot& root, std::int64_t accountId,
                               std::function<void()> onContentUnlocked) {
    _accountId = accountId;
    _unlockedContents = ReadRecord<ContentType>(accountId, UNLOCKED_CONTENTS_KEY);
    _unlockedSkills = ReadRecord<Shared::SkillId>(accountId, UNLOCKED_SKILLS_KEY);
    // Cleared so that a second Initialize, for example for another account, does not add to the
    // old list.
    _contentLockers.clear();
    for (const auto& [type, row] : Shared::StaticDataRepository::Instance().ContentLocks().ContentLockStaticDatas()) {
        // Called just for its exception: a content without a table row fails here and not later,
        // in the middle of a pass.
        ContentLockRecordOf(type);
        // Looks at the saved record alone. A content whose condition is met but not yet recorded
        // is shown locked until the next pass.
        const bool unlocked = _unlockedContents.contains(type);
        ApplyLook(root, type, unlocked);
        if (!unlocked)
            _contentLockers.push_back(type);
    }
    _skillLockers.clear();
    for (const auto& [skill, row] : Shared::StaticDataRepository::Instance().Skills().SkillLockStaticDatas())
        if (!_unlockedSkills.contains(skill))
            _skillLockers.push_back(skill);
    auto& popup = root.AddChild<UnlockContentPopup>(UnlockContentPopup::TEMPLATE_PATH);
    popup.SetActive(false);
    // A handle and not a plain pointer, since the popup belongs to the lobby's tree; users test
    // Get() for null before touching it.
    _unlockContentPopup = Handle<UnlockContentPopup>(&popup);
    _onContentUnlocked = std::move(onContentUnlocked);
}

UnlockContentPopup* ContentLocker::OpenPopup() const {
    UnlockContentPopup* popup = _unlockContentPopup.Get();
    return popup && popup->IsActive() ? popup : nullptr;
}

void ContentLocker::ApplyLook(LobbySceneUIRoot& root, ContentType type, bool unlocked) const {
    // A content with no registered look is passed over without an error.
    if (const ContentLook* look = LobbyFeatures::Current().FindContentLook(type))
        (*look)(root, unlocked);
}

void ContentLocker::WriteRecords() const {
    // Matches ReadRecord: account 0 neither loads nor stores anything.
    if (_accountId == 0)
        return;
    WriteRecord(_accountId, UNLOCKED_CONTENTS_KEY, _unlockedContents);
    WriteRecord(_accountId, UNLOCKED_SKILLS_KEY, _unlockedSkills);
}

// Several openings due together are announced one after another: each announcement's end runs the pass again.
bool ContentLocker::CheckAndUnlockContents(LobbySceneUIRoot& root, const Shared::UserGameData& data) {
    return UnlockDueContents(root, data, Announcement::FirstDue);
}

void ContentLocker::UnlockDueContentsSilently(LobbySceneUIRoot& root, const Shared::UserGameData& data) {
    UnlockDueContents(root, data, Announcement::None);
}

bool ContentLocker::UnlockDueContents(LobbySceneUIRoot& root, const Shared::UserGameData& data,
                                      Announcement announcement) {
    const auto& locks = Shared::StaticDataRepository::Instance().ContentLocks();
    // The index moves on only past entries that stay locked. Erasing entry 1 of three brings the
    // third to index 1, where the next round finds it.
    for (std::size_t index = 0; index < _contentLockers.size();) {
        const ContentType type = _contentLockers[index];
        const Shared::ContentLockStaticData& row = *locks.Get(type);
        if (!IsContentLockConditionMet(row, ContentLockRecordOf(type).Condition, data)) {
            ApplyLook(root, type, false);
            ++index;
            continue;
        }
        ApplyLook(root, type, true);
        _contentLockers.erase(_contentLockers.begin() + static_cast<std::ptrdiff_t>(index));
        _unlockedContents.insert(type);
        // Saved before the announcement, so leaving the game while the popup is up does not lose
        // the opening.
        WriteRecords();
        // A content that no feature shows is announced too, without an icon to fly.
        if (row.DisplayContentOpenPopup && announcement == Announcement::FirstDue) {
            // If the popup is gone, the content stays unlocked without an announcement and the
            // pass goes on.
            if (UnlockContentPopup* popup = _unlockContentPopup.Get()) {
                const ContentIcon* icon = LobbyFeatures::Current().FindContentIcon(type);
                const Widget* target = icon && icon->Target ? icon->Target(root) : nullptr;
                popup->InitializeForContent(row.ContentName, icon ? icon->Picture : std::string(), target,
                                            _onContentUnlocked);
                // The entries not yet reached stay in the list for the next pass, and the skills
                // below wait as well.
                return true;
            }
        }
    }
    const auto& skills = Shared::StaticDataRepository::Instance().Skills();
    for (std::size_t index = 0; index < _skillLockers.size();) {
        const Shared::SkillId skill = _skillLockers[index];
        const Shared::SkillLockStaticData* lock = skills.SkillLockStaticDatas().Find(skill);
        // A skill without a lock record stays locked.
        if (!lock || data.ClearedHighestChapter < lock->RequiredChapter) {
            ++index;
            continue;
        }
        _skillLockers.erase(_skillLockers.begin() + static_cast<std::ptrdiff_t>(index));
        _unlockedSkills.insert(skill);
        WriteRecords();
        // A skill that requires no chapter opens without an announcement.
        if (lock->RequiredChapter > 0 && announcement == Announcement::FirstDue) {
            if (UnlockContentPopup* popup = _unlockContentPopup.Get()) {
                popup->InitializeForSkill(*lock, _onContentUnlocked);
                return true;
            }
        }
    }
    // Means that nothing was announced; contents or skills may still have been unlocked on the
    // way.
    return false;
}

}  // namespace Vexel

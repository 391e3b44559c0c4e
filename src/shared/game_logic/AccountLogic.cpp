/*
 * Checks account names and nicknames, hashes a message with a salt, and decides on nickname
 * changes, the VVIP trial and level-up rewards. The functions keep no state of their own: times
 * come in as arguments, and only the level rewards read the static data repository. Text checks
 * decode UTF-8 first, so they judge characters rather than bytes.
 */
#include "shared/game_logic/AccountLogic.h"

#include <algorithm>

#include "base/Digest.h"
#include "base/Text.h"
#include "shared/game_logic/NameRules.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/account/AccountLevelStaticDataRepository.h"
#include "shared/static_data/items/ItemWrapperStaticDataRepository.h"

namespace Shared {
namespace AccountLogic {
namespace {

// Both limits are compared with the length in UTF-16 units, so a character outside the basic plane
// counts as two.
constexpr int MaxAccountNameLength = 127;
constexpr int MaxNicknameLength = 63;

// Characters outside ASCII hash as '?', as the server's ASCII encoder writes them.
std::string ToAsciiBytes(std::string_view text) {
    std::string bytes;
    // One byte per decoded character: "é" takes two bytes in UTF-8 but becomes a single '?'.
    for (char32_t character : DecodeUtf8(text))
        bytes.push_back(character < 0x80 ? static_cast<char>(character) : '?');
    return bytes;
}

bool IsAddressCharacter(char32_t character) {
    // Characters outside ASCII pass. The dot passes too, because IsDotAtom has already checked
    // where it stands.
    return character > 0x20 && character != 0x7F && character != '<' && character != '>' && character != '(' &&
           character != ')' && character != ',' && character != ';' && character != ':' && character != '\\' &&
           character != '"' && character != '[' && character != ']' && character != '@';
}

// A dotted name with no empty part.
bool IsDotAtom(std::string_view text) {
    if (text.empty())
        return false;
    // A leading, trailing or doubled dot leaves an empty part, as in "a..b".
    for (std::string_view part : SplitViews(text, "."))
        if (part.empty())
            return false;
    return std::ranges::all_of(DecodeUtf8(text), IsAddressCharacter);
}

bool IsMailAddress(std::string_view text) {
    // Splitting at the last '@' leaves an earlier one in the local part, where IsAddressCharacter
    // rejects it: "a@b@c" fails on "a@b". A domain needs no dot, so "user@host" passes.
    const std::size_t at = text.rfind('@');
    if (at == std::string_view::npos)
        return false;
    return IsDotAtom(text.substr(0, at)) && IsDotAtom(text.substr(at + 1));
}

}  // namespace

std::string HashString(std::string_view message, std::string_view salt) {
    // The salt follows the message directly. MD5 gives 16 bytes, hence 32 hex digits and, with the
    // dashes between pairs, 47 characters.
    const std::string hex = ToUpper(ToHex(Md5(ToAsciiBytes(message) + ToAsciiBytes(salt))));
    std::string text;
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        if (i > 0)
            text += '-';
        text.append(hex, i, 2);
    }
    return text;
}

bool IsValidAccountName(std::string_view accountName) {
    if (IsBlank(accountName) || Utf16Length(accountName) > MaxAccountNameLength)
        return false;
    return IsMailAddress(accountName);
}

bool IsValidNickname(std::string_view nickname) {
    if (IsBlank(nickname) || Utf16Length(nickname) > MaxNicknameLength)
        return false;
    return IsAllLettersOrDigits(nickname);
}

std::string TrimNickname(std::string_view nickname) {
    // Without a '#', find returns npos and substr keeps the whole name. "Ann#12" becomes "Ann",
    // and "#12" becomes empty.
    return std::string(nickname.substr(0, nickname.find('#')));
}

bool IsAbleToChangeNickname(DateTime nicknameChangedAt, DateTime now) {
    // Measures elapsed time, not calendar days: a change at 18:00 allows the next one at 18:00 the
    // day after, that moment included.
    return now - nicknameChangedAt >= TimeSpan::FromDays(1);
}

bool IsVvipTrialActivated(const SubscriptionMap& subscriptions,
                          const LimitedTimeIAPProductStatusMap& limitedTimeIAPProductStatuses, DateTime utcNow) {
    const SubscriptionStatusData* vvip = subscriptions.Find(SubscriptionId::Monthly_Gem_VVIP);
    const LimitedTimeIAPProductStatusData* trial =
        limitedTimeIAPProductStatuses.Find(LimitedTimeIAPProductId::VVIPTrial);
    // A missing entry in either map means that there is no trial, as does an offer that was never
    // purchased.
    if (!vvip || !trial || !vvip->IsActivated(utcNow) || !trial->HasPurchased)
        return false;
    // The time of day is cut off: a sale ending on the 10th at 15:00 gives the 12th at 00:00. A
    // subscription ending later than that is not taken for the trial.
    const DateTime lastTrialDay = (trial->EndOfSaleAt + TimeSpan::FromDays(VVIP_TRIAL_APPLY_DAY)).Date();
    return vvip->EndAt <= lastTrialDay && vvip->GetAvailableDailyRewardsCount(utcNow) < VVIP_TRIAL_APPLY_DAY;
}

std::optional<AccountLevelUpRewardData> GetAccountLevelUpReward(int previousLevel, int currentLevel, DateTime utcNow) {
    const AccountLevelStaticDataRepository& levels = StaticDataRepository::Instance().AccountLevels();
    AccountLevelUpRewardData reward;
    // Starts after previousLevel, whose reward is not granted again: going from 3 to 5 adds levels
    // 4 and 5. If currentLevel is not higher, the loop does not run and the result is nullopt.
    for (int level = previousLevel + 1; level <= currentLevel; ++level) {
        const ItemWrapperStaticData* bundle = levels.Get(level).AccountLevelUpRewards;
        // A level may have no reward bundle; it is skipped and the later levels still count.
        if (!bundle)
            continue;
        reward.IncrementGem += bundle->GetTotalGemAmount();
        reward.IncrementStamina += bundle->Stamina;
        reward.IncrementGold += bundle->Golds;
        reward.IncrementResurrectionCoin += bundle->ResurrectionCoins;
        reward.IncrementStarCandy += bundle->StarCandies;
        // Pieces are appended one by one with an instance id of their own, so the same equipment
        // from two levels stays two pieces, both at level 1.
        for (const auto& [equipment, grade] : bundle->EquipmentsToAcquire)
            reward.Equipments.push_back({.InstanceId = EquipmentInstanceId::CreateNew(),
                                         .EquipmentId = equipment,
                                         .Grade = grade,
                                         .Level = 1,
                                         .CreateAt = utcNow});
        reward.Characters.insert(reward.Characters.end(), bundle->HeroesToAcquire.begin(),
                                 bundle->HeroesToAcquire.end());
        for (const auto& [key, amount] : bundle->PackageBoxKeys) {
            // Only these two keys have a counter in the reward; amounts under other keys are not
            // added.
            if (key == PackageBoxKey::NormalSupplyBox)
                reward.NormalSupplyBoxes += amount;
            else if (key == PackageBoxKey::RareSupplyBox)
                reward.RareSupplyBoxes += amount;
        }
        reward.ArmorTickets += bundle->ArmorTickets;
        reward.GlovesTickets += bundle->GlovesTickets;
        reward.ShoesTickets += bundle->ShoesTickets;
        reward.NecklaceTickets += bundle->NecklaceTickets;
        reward.RingTickets += bundle->RingTickets;
        reward.CharacterTickets += bundle->MainCharacterTickets;
    }
    if (reward.IsEmpty())
        return std::nullopt;
    return reward;
}

}  // namespace AccountLogic
}  // namespace Shared

/*
 * Checks the account, guild and element rules by calling static functions with literal input and
 * comparing the answers, mostly over tables of cases. The moment to judge by is passed in as an
 * argument, so no result depends on the day the tests run. The tests share no state and can run in
 * any order. Within the trial test, though, the steps build on one another, because it keeps
 * changing the same two maps.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "shared/game_logic/AccountLogic.h"
#include "shared/game_logic/AvatarLogic.h"
#include "shared/game_logic/ElementLogic.h"
#include "shared/game_logic/GuildLogic.h"
#include "shared/static_data/account/ServiceRepositories.h"

namespace Shared {
namespace {

// The salt goes after the secret: "ab" with the salt "c" must hash as "abc", where the other order
// would give "cab" and a different digest.
TEST(AccountLogic, HashesTheSecretWithTheInstallationsSaltIntoDashedPairs) {
    // MD5 of "abc".
    EXPECT_EQ(AccountLogic::HashString("ab", "c"), "90-01-50-98-3C-D2-4F-B0-D6-96-3F-7D-28-E1-7F-72");
    EXPECT_NE(AccountLogic::HashString("secret", "Salt01"), AccountLogic::HashString("secret", "Salt02"));
    // Outside ASCII every character hashes as '?', as it always has on the wire.
    EXPECT_EQ(AccountLogic::HashString("pässwörd", "s"), AccountLogic::HashString("p?ssw?rd", "s"));
}

TEST(AccountLogic, ChecksAccountNamesAndNicknames) {
    // The domain part "@example.com" adds 12 characters, so 115 letters make 127, the longest name
    // accepted here, and one more letter makes 128, which is refused.
    const std::string longLocal(115, 'a');
    const struct {
        std::string Name;
        bool Valid;
    } accountNames[] = {
        {"player@example.com", true},
        {"first.last@mail.example.org", true},
        {"", false},
        {"   ", false},
        {"no-at-sign", false},
        {"two@@example.com", false},
        {"@example.com", false},
        {"player@", false},
        {"pla yer@example.com", false},
        {"player@example..com", false},
        {longLocal + "@example.com", true},  // 127 characters
        {longLocal + "a@example.com", false},
    };
    for (const auto& c : accountNames)
        EXPECT_EQ(AccountLogic::IsValidAccountName(c.Name), c.Valid) << c.Name;

    // The '#' must stay out of nicknames because TrimNickname cuts a name there. Length is tried
    // on both sides of its limit, 63 and 64 letters.
    const struct {
        std::string Nickname;
        bool Valid;
    } nicknames[] = {
        {"Zed42", true},
        {"용사123", true},
        {"", false},
        {"  ", false},
        {"Zed 42", false},
        {"Zed#42", false},
        {std::string(63, 'z'), true},
        {std::string(64, 'z'), false},
    };
    for (const auto& c : nicknames)
        EXPECT_EQ(AccountLogic::IsValidNickname(c.Nickname), c.Valid) << c.Nickname;

    // The cut takes the '#' and all that follows it; a name without one comes back unchanged.
    EXPECT_EQ(AccountLogic::TrimNickname("Zed#0042"), "Zed");
    EXPECT_EQ(AccountLogic::TrimNickname("Zed"), "Zed");
}

TEST(AccountLogic, LetsTheNicknameChangeOnceADay) {
    const DateTime changedAt(2026, 5, 6, 18, 0, 0);
    EXPECT_TRUE(AccountLogic::IsAbleToChangeNickname(DateTime::MinValue(), changedAt));
    // One second short of 24 hours is refused although the calendar day has already changed, so
    // the rule counts elapsed time and not dates.
    EXPECT_FALSE(AccountLogic::IsAbleToChangeNickname(changedAt, changedAt.AddDays(1).AddSeconds(-1)));
    EXPECT_TRUE(AccountLogic::IsAbleToChangeNickname(changedAt, changedAt.AddDays(1)));
}

TEST(AccountLogic, FindsTheVvipTrialOnlyWhileItsRewardsRun) {
    const DateTime boughtUntil(2026, 5, 6, 12, 0, 0);
    LimitedTimeIAPProductStatusMap offers;
    offers.Add(LimitedTimeIAPProductId::VVIPTrial, {LimitedTimeIAPProductId::VVIPTrial, boughtUntil, true});
    SubscriptionMap subscriptions;
    subscriptions.Add(SubscriptionId::Monthly_Gem_VVIP,
                      {SubscriptionId::Monthly_Gem_VVIP, DateTime(2026, 5, 8), DateTime(2026, 5, 6, 13, 0, 0)});

    EXPECT_TRUE(AccountLogic::IsVvipTrialActivated(subscriptions, offers, DateTime(2026, 5, 7, 9, 0, 0)));
    // The end is exclusive: at the very moment of EndAt the trial no longer counts.
    EXPECT_FALSE(AccountLogic::IsVvipTrialActivated(subscriptions, offers, DateTime(2026, 5, 8)));  // ended
    offers.At(LimitedTimeIAPProductId::VVIPTrial).HasPurchased = false;
    EXPECT_FALSE(AccountLogic::IsVvipTrialActivated(subscriptions, offers, DateTime(2026, 5, 7, 9, 0, 0)));
    // The purchase is put back before the end date moves, so that the last refusal can come only
    // from the new EndAt.
    offers.At(LimitedTimeIAPProductId::VVIPTrial).HasPurchased = true;
    subscriptions.At(SubscriptionId::Monthly_Gem_VVIP).EndAt = DateTime(2026, 6, 8);  // a bought month, not the trial
    EXPECT_FALSE(AccountLogic::IsVvipTrialActivated(subscriptions, offers, DateTime(2026, 5, 7, 9, 0, 0)));
}

// Names are measured in units, one for an ASCII character and two for a Hangul one: seven Hangul
// and an "a" make 15. Sixteen units pass and 18 fail.
TEST(GuildLogic, CountsWideCharactersTwiceInNamesAndNotices) {
    EXPECT_TRUE(GuildLogic::IsValidGuildName("Starfall2026"));
    EXPECT_TRUE(GuildLogic::IsValidGuildName("별빛기사단의용사"));     // 8 wide characters: 16 units
    EXPECT_FALSE(GuildLogic::IsValidGuildName("별빛기사단의용사들"));  // 18
    EXPECT_TRUE(GuildLogic::IsValidGuildName("별빛기사단의용a"));      // 15
    EXPECT_FALSE(GuildLogic::IsValidGuildName("Star fall"));
    EXPECT_FALSE(GuildLogic::IsValidGuildName(""));
    EXPECT_TRUE(GuildLogic::IsValidGuildNotice(""));
    EXPECT_TRUE(GuildLogic::IsValidGuildNotice(std::string(240, '!')));
    // The "é" counts as two units as well, so 239 + 2 = 241 goes over the 240 that passed above.
    EXPECT_FALSE(GuildLogic::IsValidGuildNotice(std::string(239, '!') + "é"));
}

TEST(GuildLogic, SumsTheReputationRewardsUpToTheFirstOutOfReach) {
    const ReputationLevelRewardStaticData rewards[] = {
        {1, ReputationEffectType::IncreaseQuickEscapeChance, 1.9f},
        {2, ReputationEffectType::AddMaxHp, 50},
        {3, ReputationEffectType::IncreaseQuickEscapeChance, 2},
        {5, ReputationEffectType::IncreaseQuickEscapeChance, 4},
        {4, ReputationEffectType::IncreaseQuickEscapeChance, 8},  // out of order, so never reached
    };
    // Only the entries of the asked effect add to the sum; the AddMaxHp entry between them is
    // passed over without ending the walk.
    const auto sum = [&](int level) {
        return GuildLogic::SumReputationEffect(rewards, ReputationEffectType::IncreaseQuickEscapeChance, level);
    };
    EXPECT_EQ(sum(0), 0);
    // The fraction is dropped, not rounded: 1.9 gives 1.
    EXPECT_EQ(sum(2), 1);
    // The walk stops at the entry for level 5, so the 8 behind it is left out although its level
    // is 4: 1.9 + 2 = 3.9, cut to 3.
    EXPECT_EQ(sum(4), 3);
    // At level 9 nothing stops the walk, so all four entries of the effect count: 1.9 + 2 + 4 + 8
    // = 15.9, cut to 15.
    EXPECT_EQ(sum(9), 15);
}

TEST(ElementLogic, GoesRoundTheCycle) {
    using enum ElementType;
    using enum ElementComparisonResult;
    // Wind beats Water, Water beats Fire and Fire beats Earth. The pairs that are neither the same
    // nor next to each other in that chain, such as Wind and Fire, are Equal and earn the same
    // 0.05 as Same.
    const struct {
        ElementType Hero;
        ElementType Stage;
        ElementComparisonResult Result;
        float Bonus;
    } cases[] = {
        {Fire, Fire, Same, 0.05f},      {Water, Earth, Equal, 0.05f},   {Wind, Fire, Equal, 0.05f},
        {Wind, Water, Dominant, 0.15f}, {Water, Fire, Dominant, 0.15f}, {Fire, Earth, Dominant, 0.15f},
        {Water, Wind, Recessive, 0},    {Fire, Water, Recessive, 0},    {Earth, Fire, Recessive, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ElementLogic::Compare(c.Hero, c.Stage), c.Result) << EnumName(c.Hero) << " " << EnumName(c.Stage);
        EXPECT_FLOAT_EQ(AvatarLogic::CalculateElementBonusRate(c.Hero, c.Stage), c.Bonus);
    }
    EXPECT_EQ(ElementLogic::GetEvenElement(Earth), Water);
    EXPECT_EQ(ElementLogic::GetEvenElement(Fire), Wind);
    // A value outside the enumeration must throw and not fall through to one of the four results.
    EXPECT_THROW(ElementLogic::Compare(static_cast<ElementType>(7), Water), NotImplementedException);
}

}  // namespace
}  // namespace Shared

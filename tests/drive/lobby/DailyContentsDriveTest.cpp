// The contents that pay as the player goes on, the harvest, the daily roulette and the adventure tracks, as a player
// goes through them, one script step at a time, each checked against the account that the server keeps. The steps
// are tests/drive/scripts/harvest.txt, daily-roulette.txt, special-roulette.txt and adventure.txt, run in sections.
#include <gtest/gtest.h>

#include <map>
#include <sstream>

#include "drive/LobbyModes.h"
#include "shared/static_data/GameConstants.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/equipment/HarvestRewardStaticDataRepository.h"
#include "shared/static_data/events/RouletteStaticDataRepository.h"
#include "shared/static_data/items/ItemWrapperStaticDataRepository.h"
#include "shared/static_data/shops/AdventureStaticDataRepository.h"

namespace Vexel {
namespace {

// Every test here edits the stored account first, then plays sections and compares StoredPlayer
// snapshots taken around them. Sections of several scripts go through the same client until
// EndClient is called, so the order of the Play calls is part of each test. The two-argument Play
// hides the base's one-argument form, which is why each call names its script.
class DailyContentsDrive : public ScriptedLobby {
protected:
    // A section of one of the scripts, on the one client.
    int Play(const std::string& script, const std::string& section) { return Continue(SectionsOf(script).at(section)); }

    // A script is split into sections on its first use and kept for later calls. Map elements do
    // not move when others are added, so the returned reference stays good for the fixture's life.
    // A misspelled section name is not skipped: the at() in Play throws and the test fails.
    const std::map<std::string, std::string>& SectionsOf(const std::string& script) {
        auto found = _scripts.find(script);
        if (found == _scripts.end())
            found = _scripts.emplace(script, DriveScriptSections(script)).first;
        return found->second;
    }

    // The prize of a spin: exactly one of the wheel's rows.
    static bool IsAPrizeOf(Shared::RouletteId roulette, const Shared::UserGameData& before,
                           const Shared::UserGameData& after) {
        const Shared::RouletteStaticData* wheel =
            Shared::StaticDataRepository::Instance().Roulettes().FindRoulette(roulette);
        // Paid and free gems are added together, so it does not matter which of the two balances a
        // prize goes to. The differences are net: anything else that pays or spends gems between
        // the two snapshots spoils the match, so they must closely surround one spin.
        const std::int64_t gems = after.PaidGem + after.FreeGem - before.PaidGem - before.FreeGem;
        const std::int64_t golds = after.Gold - before.Gold;
        const std::int64_t boxes = after.PackageBoxKeys.GetOr(Shared::PackageBoxKey::NormalSupplyBox) -
                                   before.PackageBoxKeys.GetOr(Shared::PackageBoxKey::NormalSupplyBox);
        // One row has to explain all three differences at once. A gain of 50 gems and 1000 gold
        // does not match a row of 50 gems alone, and two spins added together pass only if their
        // sum happens to equal a row.
        for (const Shared::RouletteRewardStaticData& row : wheel->RouletteRewards)
            if (row.GetTotalGemAmount() == gems && row.Golds == golds && row.SupplyBoxes == boxes)
                return true;
        return false;
    }
    static bool IsAPrizeOfTheNormalWheel(const Shared::UserGameData& before, const Shared::UserGameData& after) {
        return IsAPrizeOf(Shared::RouletteId::Normal, before, after);
    }

    std::map<std::string, std::map<std::string, std::string>> _scripts;
};

// The account's age of eight days sets this test apart from the plain daily roulette test: there
// the advert spin ends in Completed, here it ends in the offer of the special wheel.
TEST_F(DailyContentsDrive, AWeekIntoTheGameTheDaysSpinsAreFollowedByTheSpecialWheelForADay) {
    const DateTime now = Now();
    EditPlayer([now](Shared::UserGameData& data) {
        // The maximum opens the content that needs a cleared chapter without taking progress from
        // an account that is already further on.
        data.ClearedHighestChapter = std::max(data.ClearedHighestChapter, 1);
        data.AccountCreatedAt = now - TimeSpan::FromDays(8);
    });
    ASSERT_EQ(Play("daily-roulette.txt", "free spin"), 0) << Out.str();
    ASSERT_EQ(Play("daily-roulette.txt", "advert spin"), 0) << Out.str();
    // Taken after both normal spins, so that their prizes are not counted as part of the special
    // wheel's.
    const Shared::UserGameData offered = StoredPlayer();
    ASSERT_EQ(offered.DailyRouletteStatusData.RouletteState, Shared::RouletteState::SpecialRouletteForPurchase);
    // The time was read before the client ran, so the server's own start of the offer can only be
    // the same or later; the end is therefore checked as a lower bound.
    EXPECT_GE(offered.DailyRouletteStatusData.EndOfSpecialRouletteAt,
              now + Shared::GameConstants::SPECIAL_ROULETTE_SALE_PERIOD);
    ASSERT_EQ(Play("special-roulette.txt", "special spin"), 0) << Out.str();
    const Shared::UserGameData bought = StoredPlayer();
    EXPECT_EQ(bought.DailyRouletteStatusData.RouletteState, Shared::RouletteState::Completed);
    EXPECT_TRUE(IsAPrizeOf(Shared::RouletteId::Special, offered, bought));
}

TEST_F(DailyContentsDrive, ADayAwayFillsTheHarvestToItsCapAndTheDaysQuickHarvestsPayTheirBundle) {
    // A day and two hours since the last harvest, with the first chapter cleared and stamina to spare; far enough
    // from the next level that no level-up pays gold or stamina on the way.
    const DateTime now = Now();
    EditPlayer([now](Shared::UserGameData& data) {
        data.AccountLevel = 40;
        data.AccountExp = 0;
        data.ClearedHighestChapter = std::max(data.ClearedHighestChapter, 1);
        // Both times go back 26 hours, and the fields not named here return to their defaults, so
        // nothing from an earlier harvest is carried into the expected sums.
        data.HarvestStatusData = {.HarvestedAt = now - TimeSpan::FromHours(26),
                                  .CalculatedAt = now - TimeSpan::FromHours(26)};
        data.Stamina = 40;
        // Stamina is later expected to be exactly 40 less the price, so its clock starts now and
        // leaves no earlier hours to be made up.
        data.StaminaLastUsedAt = now;
    });
    const Shared::UserGameData before = StoredPlayer();
    ASSERT_EQ(Play("harvest.txt", "harvest"), 0) << Out.str();
    // The rows are read once the client has loaded them.
    const auto& rewards = Shared::StaticDataRepository::Instance().HarvestRewards();
    const Shared::HarvestRewardStaticData& full = rewards.FindHarvestRewardByChapterRequirement(1);
    Shared::UserGameData data = StoredPlayer();
    // The cap's full share, paid once for the two taps.
    EXPECT_EQ(data.Gold, before.Gold + full.MaxGolds);
    // Compared with the full share itself and not with a difference, because the experience was
    // set to 0 above.
    EXPECT_EQ(data.AccountExp, full.MaxAccountExps);
    EXPECT_GE(data.HarvestStatusData.HarvestedAt, now);
    EXPECT_EQ(data.HarvestStatusData.AccumulatedGolds, 0);

    const Shared::QuickHarvestRewardStaticData& bundle = rewards.FindQuickHarvestRewardByChapterRequirement(1);
    // Kept apart because data is overwritten by the next snapshot.
    const std::int64_t goldBefore = data.Gold;
    ASSERT_EQ(Play("harvest.txt", "quick harvest for stamina"), 0) << Out.str();
    data = StoredPlayer();
    EXPECT_EQ(data.Gold, goldBefore + bundle.Golds);
    EXPECT_EQ(data.Stamina, 40 - Shared::GameConstants::QUICK_HARVEST_REQUIRED_STAMINA);
    EXPECT_EQ(data.HarvestStatusData.QuickHarvestLeftChances, 2);

    ASSERT_EQ(Play("harvest.txt", "quick harvest for an advert"), 0) << Out.str();
    const Shared::UserGameData last = StoredPlayer();
    // Here data is still the snapshot after the stamina harvest, so the difference is the advert's
    // bundle alone. The stamina must stay the same, as the advert takes the place of the price,
    // while the chances still go from 2 to 1.
    EXPECT_EQ(last.Gold, data.Gold + bundle.Golds);
    EXPECT_EQ(last.Stamina, data.Stamina);
    EXPECT_EQ(last.HarvestStatusData.QuickHarvestLeftChances, 1);
    EXPECT_TRUE(last.HarvestStatusData.HasWatchedAdForQuickHarvest);
}

// Each snapshot is the starting point for the next spin, so every prize is matched against the
// wheel on its own.
TEST_F(DailyContentsDrive, TheDailyRouletteSpinsForFreeThenForAnAdvertAndPaysARowEachTime) {
    EditPlayer(
        [](Shared::UserGameData& data) { data.ClearedHighestChapter = std::max(data.ClearedHighestChapter, 1); });
    const Shared::UserGameData before = StoredPlayer();
    ASSERT_EQ(Play("daily-roulette.txt", "free spin"), 0) << Out.str();
    const Shared::UserGameData afterFree = StoredPlayer();
    // The double tap spun once: a second spin would have used the advert's too.
    EXPECT_EQ(afterFree.DailyRouletteStatusData.RouletteState, Shared::RouletteState::NormalRouletteForWatchingAd);
    EXPECT_TRUE(IsAPrizeOfTheNormalWheel(before, afterFree));
    ASSERT_EQ(Play("daily-roulette.txt", "advert spin"), 0) << Out.str();
    const Shared::UserGameData afterAdvert = StoredPlayer();
    EXPECT_EQ(afterAdvert.DailyRouletteStatusData.RouletteState, Shared::RouletteState::Completed);
    EXPECT_TRUE(IsAPrizeOfTheNormalWheel(afterFree, afterAdvert));
    ASSERT_EQ(Play("daily-roulette.txt", "wheel shut"), 0) << Out.str();
    // The client is ended before the clock moves, so the next Play starts a new one on the new
    // day.
    EndClient();

    // The next day the free spin is back.
    DriveClock::SetTime(Home, Now().Date().AddDays(1).AddHours(8));
    ASSERT_EQ(Play("daily-roulette.txt", "free spin"), 0) << Out.str();
    const Shared::UserGameData nextDay = StoredPlayer();
    EXPECT_EQ(nextDay.DailyRouletteStatusData.RouletteState, Shared::RouletteState::NormalRouletteForWatchingAd);
    // Measured from the advert spin, so this also needs the shut wheel and the new day's start to
    // pay no gold, gems or supply boxes.
    EXPECT_TRUE(IsAPrizeOfTheNormalWheel(afterAdvert, nextDay));
}

TEST_F(DailyContentsDrive, AnAdventureClaimTakesEveryRowUpToThePressedOne) {
    EditPlayer([](Shared::UserGameData& data) {
        data.AccountLevel = 7;
        data.AccountExp = 0;
        // With no track begun, every row up to level 7 is still unclaimed, and the highest amounts
        // below start from nothing.
        data.AdventureStatusesData = {};
    });
    const Shared::UserGameData before = StoredPlayer();
    ASSERT_EQ(Play("adventure.txt", "claim up to the mark"), 0) << Out.str();
    const Shared::UserGameData after = StoredPlayer();
    const Shared::AdventureStatusData* status =
        after.AdventureStatusesData.Find(Shared::AdventureId::LevelAdventure_01);
    ASSERT_TRUE(status);
    EXPECT_EQ(status->AcquiredNormalRewardsHighestTargetAmount, 7);
    EXPECT_EQ(status->AcquiredAdvancedRewardsHighestTargetAmount, 0);
    // The normal rewards of targets 1, 3, 5 and 7, paid once for the double tap.
    std::int64_t golds = 0;
    std::int64_t gems = 0;
    // The expected sums come from the static rows, so changed reward amounts do not break the
    // test, but a changed set of targets can: without a row at 7, the highest claimed amount would
    // differ.
    for (const auto& row : *Shared::StaticDataRepository::Instance().Adventures().FindAdventureRewardsById(
             Shared::AdventureId::LevelAdventure_01))
        if (row.TargetAmount <= 7) {
            golds += std::get<0>(row.Rewards.At(Shared::AdventureType::Normal));
            gems += row.GetTotalGemAmountOf(Shared::AdventureType::Normal);
        }
    EXPECT_EQ(after.Gold - before.Gold, golds);
    EXPECT_EQ(after.PaidGem + after.FreeGem - before.PaidGem - before.FreeGem, gems);

    ASSERT_EQ(Play("adventure.txt", "advanced upgrade"), 0) << Out.str();
    const Shared::UserGameData upgraded = StoredPlayer();
    const Shared::AdventureStatusData& track =
        upgraded.AdventureStatusesData.At(Shared::AdventureId::LevelAdventure_01);
    EXPECT_TRUE(track.HasBoughtAdvancedAdventure);
    EXPECT_FALSE(track.HasBoughtPremiumAdventure);
    // The upgrade also pays the advanced rewards already reached, moving this mark from 0 to 7,
    // while the normal mark stays where the first claim left it.
    EXPECT_EQ(track.AcquiredAdvancedRewardsHighestTargetAmount, 7);
    EXPECT_EQ(track.AcquiredNormalRewardsHighestTargetAmount, 7);
    // The bonus and the advanced gems of targets 1 to 7.
    std::int64_t advanced = 0;
    for (const auto& row : *Shared::StaticDataRepository::Instance().Adventures().FindAdventureRewardsById(
             Shared::AdventureId::LevelAdventure_01))
        if (row.TargetAmount <= 7)
            advanced += row.GetTotalGemAmountOf(Shared::AdventureType::Advanced);
    const Shared::AdventureStaticData& adventure =
        *Shared::StaticDataRepository::Instance().Adventures().FindAdventure(Shared::AdventureId::LevelAdventure_01);
    // Counted from the snapshot after the normal claim. If the upgrade paid the normal rows again,
    // their gems would show up here as a surplus.
    EXPECT_EQ(upgraded.PaidGem + upgraded.FreeGem - after.PaidGem - after.FreeGem,
              adventure.AdvancedAdventurePurchaseReward->GetTotalGemAmount() + advanced);
}

}  // namespace
}  // namespace Vexel

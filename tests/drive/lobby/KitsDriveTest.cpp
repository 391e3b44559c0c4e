// A hero's disguise kit as a player goes through it, one script step at a time, each checked against the account that
// the server keeps. The steps are tests/drive/scripts/kits.txt, run in sections.
#include <gtest/gtest.h>

#include "base/Math.h"
#include "drive/LobbyModes.h"
#include "shared/game_logic/AvatarLogic.h"
#include "shared/static_data/GameConstants.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/disguises/AffinityStaticDataRepository.h"
#include "shared/static_data/disguises/DisguiseStaticDataRepository.h"
#include "shared/static_data/heroes/HeroStaticDataRepository.h"
#include "shared/static_data/shops/MoonCandyShopStaticDataRepository.h"

namespace Vexel {
namespace {

using Shared::DisguiseEffectType;
using Shared::DisguiseGrade;
using Shared::DisguiseKitId;

class KitsDrive : public ScriptedLobby {
protected:
    KitsDrive() : ScriptedLobby("kits.txt") {}

    // Four chapters cleared, gold and star candy for rerolls, and Zavod's Tesk kit at grade C with a plain effect in
    // its slot and eight affinity points, two short of the first level.
    void GiveKit() {
        EditPlayer([](Shared::UserGameData& data) {
            data.ClearedHighestChapter = 4;
            data.Gold = 400000;
            data.StarCandy = 2000;
            Shared::DisguiseKitData kit{.Id = DisguiseKitId::Zavod_Tesk, .Grade = DisguiseGrade::C, .AffinityPoint = 8};
            kit.DisguiseEffectSlots.Set(
                DisguiseGrade::C, {DisguiseEffectType::IncreaseAcquisitionDistance, Shared::DisguiseEffectTier::Low});
            data.DisguiseKits.Set(kit.Id, kit);
        });
    }

    static const Shared::DisguiseKitData& Tesk(const Shared::UserGameData& data) {
        return data.DisguiseKits.At(DisguiseKitId::Zavod_Tesk);
    }
};

TEST_F(KitsDrive, AKitIsWornHiddenAndItsSlotRerolledAndAppliedForTheNextChapter) {
    GiveKit();
    const Shared::UserGameData before = StoredPlayer();
    ASSERT_EQ(before.Heroes.At(before.SelectedHero).HeroType, HeroType::Zavod);
    ASSERT_EQ(Play("open"), 0) << Out.str();
    const auto& price =
        *Shared::StaticDataRepository::Instance().Disguises().FindDisguiseEffectSlotReset(DisguiseGrade::C);

    ASSERT_EQ(Play("wear"), 0) << Out.str();
    EXPECT_EQ(StoredPlayer().SelectedDisguiseKits.At(HeroType::Zavod), DisguiseKitId::Zavod_Tesk);
    ASSERT_EQ(Play("hide"), 0) << Out.str();
    EXPECT_TRUE(StoredPlayer().HiddenDisguiseKits.contains(DisguiseKitId::Zavod_Tesk));
    ASSERT_EQ(Play("show"), 0) << Out.str();
    EXPECT_FALSE(StoredPlayer().HiddenDisguiseKits.contains(DisguiseKitId::Zavod_Tesk));

    // A locked slot cannot be rerolled: the button is off and nothing is spent.
    ASSERT_EQ(Play("lock"), 0) << Out.str();
    Shared::UserGameData data = StoredPlayer();
    EXPECT_TRUE(Tesk(data).ResetLockedSlots.contains(DisguiseGrade::C));
    EXPECT_EQ(data.Gold, before.Gold);

    // Unlocked again, a double tap rerolls once and pays once.
    ASSERT_EQ(Play("unlock and reroll"), 0) << Out.str();
    data = StoredPlayer();
    EXPECT_FALSE(Tesk(data).ResetLockedSlots.contains(DisguiseGrade::C));
    ASSERT_TRUE(Tesk(data).DisguiseEffectCandidates.Contains(DisguiseGrade::C));
    EXPECT_EQ(data.Gold, before.Gold - price.RequiredGold);
    EXPECT_EQ(data.StarCandy, before.StarCandy - price.RequiredStarCandy);
    EXPECT_EQ(Tesk(data).DisguiseEffectSlots.At(DisguiseGrade::C).Type,
              DisguiseEffectType::IncreaseAcquisitionDistance);

    // The server's draws are fixed by the seed; the player rerolls until an attack bonus comes.
    int rerolls = 1;
    for (; rerolls < 40; ++rerolls) {
        const Shared::DisguiseEffectData candidate = Tesk(data).DisguiseEffectCandidates.At(DisguiseGrade::C);
        if (candidate.Type == DisguiseEffectType::AddAttackPower)
            break;
        ASSERT_EQ(Play(candidate.IsCrownDisguiseEffect() ? "reroll away a crown" : "reroll again"), 0) << Out.str();
        data = StoredPlayer();
    }
    ASSERT_EQ(Tesk(data).DisguiseEffectCandidates.At(DisguiseGrade::C).Type, DisguiseEffectType::AddAttackPower);
    EXPECT_EQ(data.Gold, before.Gold - rerolls * price.RequiredGold);
    EXPECT_EQ(data.StarCandy, before.StarCandy - rerolls * price.RequiredStarCandy);

    const Shared::DisguiseEffectData chosen = Tesk(data).DisguiseEffectCandidates.At(DisguiseGrade::C);
    ASSERT_EQ(Play("apply"), 0) << Out.str();
    data = StoredPlayer();
    EXPECT_EQ(Tesk(data).DisguiseEffectSlots.At(DisguiseGrade::C), chosen);
    EXPECT_FALSE(Tesk(data).DisguiseEffectCandidates.Contains(DisguiseGrade::C));

    // The chapter counts the applied bonus before the percentages: the page's attack plus the bonus, then the 5% the
    // chapter's element gives Zavod; with the seed's medium bonus, (100 + 20) + 6 = 126, and 105 without the kit.
    const auto& effect = Shared::StaticDataRepository::Instance().Disguises().GetDisguiseEffect(chosen.Type);
    const float bonus = effect.ParametersByTier.At(chosen.Tier).first;
    const float attack =
        Shared::AvatarLogic::CalculateAttackPower(data.Heroes.At(data.SelectedHero), {}, data.EvolutionData());
    ASSERT_EQ(Play("stage"), 0) << Out.str();
    const float flat = attack + bonus;
    const int expected = ToInt(flat + flat * 0.05f);
    EXPECT_EQ(Continue("expect _stagePCStatGroup/_attackPowerText " + std::to_string(expected) + "\n"), 0) << Out.str();
}

TEST_F(KitsDrive, ATalkRaisesAffinityItsRewardIsClaimedOnceAndTalksRefillAfterMidnight) {
    GiveKit();
    EditPlayer([](Shared::UserGameData& data) {
        data.SelectedDisguiseKits.Set(HeroType::Zavod, DisguiseKitId::Zavod_Tesk);
        data.FreeGem = 0;
    });
    // A minute and a half before midnight, so that the day's talks run out before it and come back after.
    DriveClock::SetTime(Home,
                        Now().Date() + TimeSpan::FromHours(23) + TimeSpan::FromMinutes(58) + TimeSpan::FromSeconds(30));
    const DateTime before = Now();
    ASSERT_EQ(Play("affinity open"), 0) << Out.str();

    ASSERT_EQ(Play("talk"), 0) << Out.str();
    Shared::UserGameData data = StoredPlayer();
    EXPECT_EQ(Tesk(data).AffinityLevel, 1);
    EXPECT_EQ(Tesk(data).AffinityPoint, 0);
    EXPECT_EQ(data.DisguiseAffinityMissionStatusData.GetDailyConversationCount(DisguiseKitId::Zavod_Tesk), 1);

    // A double tap claims the first level's gems once.
    ASSERT_EQ(Play("claim"), 0) << Out.str();
    data = StoredPlayer();
    const auto& effects =
        *Shared::StaticDataRepository::Instance().Affinities().FindAffinityEffects(DisguiseKitId::Zavod_Tesk);
    EXPECT_EQ(data.FreeGem, effects.front().RewardGems);
    EXPECT_EQ(Tesk(data).LastClaimedAffinityLevelReward, 1);

    ASSERT_EQ(Play("talk again"), 0) << Out.str();
    data = StoredPlayer();
    EXPECT_EQ(data.DisguiseAffinityMissionStatusData.GetDailyConversationCount(DisguiseKitId::Zavod_Tesk), 2);
    EXPECT_EQ(Tesk(data).AffinityPoint, 2);

    // Past midnight the tab, opened again, counts the new day's talks; so does the server.
    ASSERT_EQ(Play("next day"), 0) << Out.str();
    data = StoredPlayer();
    ASSERT_GT(Now().Date(), before.Date());
    EXPECT_EQ(data.DisguiseAffinityMissionStatusData.UpdatedAt.Date(), Now().Date());
    EXPECT_EQ(data.DisguiseAffinityMissionStatusData.GetDailyConversationCount(DisguiseKitId::Zavod_Tesk), 1);
    EXPECT_EQ(Tesk(data).AffinityPoint, 4);
}

// Wednesday's heroes include Zavod; the day's moon-candy catalogue, drawn this morning, three of Tesk's points.
TEST_F(KitsDrive, HeroPiecesAndKitPointsAreBoughtWithCandies) {
    GiveKit();
    EditPlayer([this](Shared::UserGameData& data) {
        data.MoonCandy = 100;
        data.DisguiseKits.At(DisguiseKitId::Zavod_Tesk).PromotionPoint = 5;
        data.MoonCandyShopStatusData.LastDayChangeRerollAt = Now();
        data.MoonCandyShopStatusData.MaxPurchases = {};
        data.MoonCandyShopStatusData.MaxPurchases.Set(DisguiseKitId::Zavod_Tesk, 3);
    });
    const Shared::UserGameData before = StoredPlayer();
    const Shared::HeroData& zavod = before.Heroes.At(before.SelectedHero);
    ASSERT_EQ(zavod.HeroType, HeroType::Zavod);
    ASSERT_EQ(Play("pieces open"), 0) << Out.str();

    // Three pieces, a double tap paid once.
    ASSERT_EQ(Play("buy pieces"), 0) << Out.str();
    Shared::UserGameData data = StoredPlayer();
    const auto& repository = Shared::StaticDataRepository::Instance();
    const auto& piece =
        *repository.PiecesShop().FindCharacterPieceByRarity(repository.Heroes().Get(HeroType::Zavod).Rarity);
    EXPECT_EQ(data.StarCandy, before.StarCandy - 3 * piece.StarCandiesPerPiece);
    EXPECT_EQ(data.PiecesShopStatusData.PurchasedCharacterPieces.GetOr(HeroType::Zavod), 3);
    EXPECT_EQ(data.Heroes.At(zavod.InstanceId).PromotionPoint, zavod.PromotionPoint + 3);

    // Two of the kit's three points for ten moon candies each.
    ASSERT_EQ(Play("buy kit points"), 0) << Out.str();
    data = StoredPlayer();
    EXPECT_EQ(data.MoonCandy, before.MoonCandy - 2 * Shared::GameConstants::MOON_CANDY_SHOP_PRICE_PER_PROMOTION_POINT);
    EXPECT_EQ(Tesk(data).PromotionPoint, 7);
    EXPECT_EQ(data.MoonCandyShopStatusData.GetPurchaseCount(DisguiseKitId::Zavod_Tesk), 2);
}

}  // namespace
}  // namespace Vexel

// A collaboration event as a player goes through it, one script step at a time, each checked against the account that
// the server keeps. The steps are tests/drive/scripts/events.txt, run in sections.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "drive/LobbyModes.h"
#include "shared/static_data/CellText.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/account/CollectionStaticDataRepository.h"
#include "shared/static_data/events/EventRouletteStaticDataRepository.h"
#include "shared/static_data/items/ItemWrapperStaticDataRepository.h"
#include "shared/static_data/shops/ShopStaticDataRepository.h"

namespace Vexel {
namespace {

using Shared::AchievementId;
using Shared::DiceBoardGameData;
using Shared::PeriodicProductId;
using Shared::SculptureId;

class EventsDrive : public ScriptedLobby {
protected:
    EventsDrive() : ScriptedLobby("events.txt") {}

    // Three chapters in, the event's first days: a few cards to draw and today's missions partly done.
    void SetUp() override {
        LobbyModes::SetUp();
        const DateTime now = Now();
        EditPlayer([now](Shared::UserGameData& data) {
            data.ClearedHighestChapter = 3;
            data.DiceBoardGameDatas.Set("CindergraveA", {.GameName = "CindergraveA", .AvailableDices = 3});
            data.Achievement.DailyAchievements.Set(AchievementId::Attend, 1);
            data.Achievement.DailyAchievements.Set(AchievementId::EnterMainChapter, 3);
            data.Achievement.DailyAchievementsUpdatedAt = now;
        });
    }

    // The moves the server has counted today.
    std::int64_t MovesToday() {
        const Shared::UserGameData data = StoredPlayer();
        return Shared::AchievementExtension::GetAchievedAmountOrDefaultValue(data.Achievement.DailyAchievements,
                                                                             AchievementId::ConsumeEventDice);
    }

    DiceBoardGameData Game(const std::string& name) {
        const Shared::UserGameData data = StoredPlayer();
        const DiceBoardGameData* game = data.DiceBoardGameDatas.Find(name);
        return game ? *game : DiceBoardGameData{};
    }

    // Three cards on the event's one board; one is drawn through its button and popup.
    void PlayOneCardOn(const std::string& game, const std::string& section) {
        EditPlayer([&game](Shared::UserGameData& data) {
            data.DiceBoardGameDatas.Set(game, {.GameName = game, .AvailableDices = 3});
        });
        ASSERT_EQ(Play(section), 0) << Out.str();
        const DiceBoardGameData after = Game(game);
        EXPECT_EQ(after.AvailableDices, 2);
        EXPECT_GE(after.PawnPosition, 1) << "a card of 1 to 6 from the start";
        EXPECT_LE(after.PawnPosition, 6);
        EXPECT_EQ(MovesToday(), 1) << "the first move of the day";
    }
};

TEST_F(EventsDrive, TheBoardGameMovesByCardsTheServerDrawsAndItsMissionsShopAndExchangePayOnce) {
    ASSERT_EQ(Play("open"), 0) << Out.str();
    const DiceBoardGameData start = Game("CindergraveA");
    ASSERT_EQ(start.AvailableDices, 3);
    const std::int64_t movesBefore = MovesToday();

    ASSERT_EQ(Play("draw one"), 0) << Out.str();
    const DiceBoardGameData one = Game("CindergraveA");
    EXPECT_EQ(MovesToday(), movesBefore + 1);
    EXPECT_GE(one.PawnPosition, 1) << "a card of 1 to 6 from the start";
    EXPECT_LE(one.PawnPosition, 6);
    EndClient();

    // Enough cards for ten, and three laps: the roll-one switch opens and ten cards are drawn by chance.
    EditPlayer([](Shared::UserGameData& data) {
        DiceBoardGameData& game = data.DiceBoardGameDatas.GetOrAdd("CindergraveA");
        game.AvailableDices = 20;
        game.NumberOfCompletions = 3;
    });
    ASSERT_EQ(Play("open"), 0) << Out.str();
    const DiceBoardGameData beforeTen = Game("CindergraveA");
    const std::int64_t movesBeforeTen = MovesToday();
    ASSERT_EQ(Play("draw ten"), 0) << Out.str();
    const DiceBoardGameData ten = Game("CindergraveA");
    EXPECT_EQ(MovesToday(), movesBeforeTen + 10);
    EXPECT_GE(ten.NumberOfCompletions, beforeTen.NumberOfCompletions + 1) << "ten moves of 1 to 6 pass the start";

    ASSERT_EQ(Play("lap reward"), 0) << Out.str();
    EXPECT_EQ(Game("CindergraveA").LastRewardedCompletionCount, ten.NumberOfCompletions);

    const Shared::UserGameData beforeMissions = StoredPlayer();
    ASSERT_EQ(Play("missions"), 0) << Out.str();
    const Shared::UserGameData afterMissions = StoredPlayer();
    const std::set<Shared::EventMissionId>* done =
        afterMissions.MissionStatusData.CompletedEventMissions.Find("CindergraveA");
    ASSERT_NE(done, nullptr);
    EXPECT_TRUE(done->contains(Shared::EventMissionId::Cindergrave_Attend));
    EXPECT_TRUE(done->contains(Shared::EventMissionId::Cindergrave_EnterMainChapter));
    EXPECT_EQ(afterMissions.DiceBoardGameDatas.At("CindergraveA").AvailableDices,
              beforeMissions.DiceBoardGameDatas.At("CindergraveA").AvailableDices + 3 + 2);

    ASSERT_EQ(Play("shop"), 0) << Out.str();
    const Shared::UserGameData afterShop = StoredPlayer();
    const int* bought =
        afterShop.PeriodicProductStatusData.PurchaseCounts.Find(PeriodicProductId::Cindergrave_Package_Free);
    ASSERT_NE(bought, nullptr);
    EXPECT_EQ(*bought, 1);
    EXPECT_EQ(afterShop.DiceBoardGameDatas.At("CindergraveA").AvailableDices,
              afterMissions.DiceBoardGameDatas.At("CindergraveA").AvailableDices + 1);

    // Two sculptures and a double tap on the exchange: one sculpture buys the kit, the other stays.
    EndClient();
    EditPlayer([](Shared::UserGameData& data) { data.Sculptures.Set(SculptureId::CindergraveA, 2); });
    ASSERT_EQ(Play("open"), 0) << Out.str();
    ASSERT_EQ(Play("exchange"), 0) << Out.str();
    const Shared::UserGameData afterExchange = StoredPlayer();
    EXPECT_EQ(afterExchange.Sculptures.At(SculptureId::CindergraveA), 1);
    EXPECT_NE(afterExchange.DisguiseKits.Find(Shared::DisguiseKitId::Zodovevo_Cindergrave_Razu), nullptr);

    ASSERT_EQ(Play("collections"), 0) << Out.str();
}

// The lobby still shows cards that the server no longer counts: the refused pick clears the cards away.
TEST_F(EventsDrive, ARefusedDrawClosesTheCardsAndMovesNothing) {
    ASSERT_EQ(Play("open"), 0) << Out.str();
    EditPlayer([](Shared::UserGameData& data) { data.DiceBoardGameDatas.GetOrAdd("CindergraveA").AvailableDices = 0; });
    const std::int64_t movesBefore = MovesToday();
    ASSERT_EQ(Play("refused draw"), 0) << Out.str();
    EXPECT_EQ(MovesToday(), movesBefore);
    EXPECT_EQ(Game("CindergraveA").PawnPosition, 0);
}

TEST_F(EventsDrive, TheLeftoverCardsOfAnEndedEventAreConvertedFromItsButton) {
    // Both Cindergrave games run to the end of the ninth year after the data's, which is the year of the game's clock
    // at the first start; a day and a morning on, the button still shows to convert what is left.
    if (!Shared::HasDataYear())
        Shared::SetDataYear(Now());
    const DateTime ended(Shared::DataYear() + 10, 1, 2, 9, 0, 0);
    DriveClock::SetTime(Home, ended);
    EditPlayer([ended](Shared::UserGameData& data) {
        data.DiceBoardGameDatas.Set("CindergraveB", {.GameName = "CindergraveB", .AvailableDices = 4});
        data.Achievement.DailyAchievementsUpdatedAt = ended;
    });
    const Shared::UserGameData before = StoredPlayer();
    ASSERT_EQ(Play("convert"), 0) << Out.str();
    const Shared::UserGameData after = StoredPlayer();
    EXPECT_EQ(after.DiceBoardGameDatas.At("CindergraveA").AvailableDices, 0);
    EXPECT_EQ(after.DiceBoardGameDatas.At("CindergraveB").AvailableDices, 0);
    EXPECT_GT(after.FreeGem, before.FreeGem);
}

// Two tickets: a double tap spins once, and the points grow by exactly one row's value.
TEST_F(EventsDrive, TheRouletteSpinsOnceToARowsPoints) {
    const auto roulette = Shared::EventRouletteId::LunarNewYear2026;
    EditPlayer([roulette](Shared::UserGameData& data) {
        data.EventRouletteStatusDatas.Set(roulette, {.Id = roulette, .Tickets = 2, .TotalPoints = 95});
    });
    ASSERT_EQ(Play("roulette"), 0) << Out.str();
    const Shared::UserGameData spun = StoredPlayer();
    const Shared::EventRouletteStatusData& status = spun.EventRouletteStatusDatas.At(roulette);
    EXPECT_EQ(status.Tickets, 1);
    const auto& rows =
        *Shared::StaticDataRepository::Instance().EventRoulettes().FindEventRoulettePointsGroup(roulette);
    EXPECT_TRUE(std::ranges::any_of(rows, [&](const auto& row) { return 95 + row.Points == status.TotalPoints; }))
        << status.TotalPoints;
}

// Points past the second reward with the first paid: a double tap on the second reward's card claims it once.
TEST_F(EventsDrive, ARouletteRewardThatThePointsReachedClaimsOnce) {
    const auto roulette = Shared::EventRouletteId::LunarNewYear2026;
    EditPlayer([roulette](Shared::UserGameData& data) {
        data.EventRouletteStatusDatas.Set(roulette, {.Id = roulette, .TotalPoints = 350, .LastRewardedPoints = 100});
    });
    const Shared::UserGameData before = StoredPlayer();
    ASSERT_EQ(Play("roulette claim"), 0) << Out.str();
    const Shared::UserGameData after = StoredPlayer();
    EXPECT_EQ(after.EventRouletteStatusDatas.At(roulette).LastRewardedPoints, 300);
    // The 300 points' reward is 50000 gold, paid once.
    EXPECT_EQ(after.Gold, before.Gold + 50000);
}

// Points enough to open the ticket shop and gems for a bundle: a double tap on the first bundle buys one ticket once.
TEST_F(EventsDrive, TheRoulettesShopSellsTheFirstTicketBundleOnce) {
    const auto roulette = Shared::EventRouletteId::LunarNewYear2026;
    EditPlayer([roulette](Shared::UserGameData& data) {
        data.EventRouletteStatusDatas.Set(roulette, {.Id = roulette, .TotalPoints = 10});
        data.FreeGem = 500;
    });
    const auto bundle = PeriodicProductId::LunarNewYear2026_EventRouletteTicket_Level1;
    ASSERT_EQ(Play("roulette shop"), 0) << Out.str();
    const std::int64_t price = Shared::StaticDataRepository::Instance().Shops().FindPeriodicProduct(bundle)->GemPrice;
    const Shared::UserGameData after = StoredPlayer();
    EXPECT_EQ(after.EventRouletteStatusDatas.At(roulette).Tickets, 1);
    EXPECT_EQ(after.FreeGem + after.PaidGem, 500 - price);
    EXPECT_EQ(after.PeriodicProductStatusData.PurchaseCounts.At(bundle), 1);
}

// Both kits of the first Cindergrave collection at grade C complete it; a double tap on its reward pays its gems once.
TEST_F(EventsDrive, ACollectionOfOwnedKitsCompletesAndPaysItsGemsOnce) {
    EditPlayer([](Shared::UserGameData& data) {
        for (const auto kit :
             {Shared::DisguiseKitId::Zodovevo_Cindergrave_Razu, Shared::DisguiseKitId::Ziduv_Cindergrave_Diraz})
            data.DisguiseKits.Set(kit, {.Id = kit, .Grade = Shared::DisguiseGrade::C});
    });
    const Shared::UserGameData before = StoredPlayer();
    ASSERT_EQ(Play("open"), 0) << Out.str();
    ASSERT_EQ(Play("collection claim"), 0) << Out.str();
    const Shared::UserGameData after = StoredPlayer();
    EXPECT_TRUE(after.RewardedCollections.contains(Shared::CollectionId::CindergraveCollection1));
    const int gems = Shared::StaticDataRepository::Instance()
                         .Collections()
                         .Get(Shared::CollectionId::CindergraveCollection1)
                         .CompletionRewardGems;
    EXPECT_EQ(after.FreeGem + after.PaidGem, before.FreeGem + before.PaidGem + gems);
}

// Two leftover silver trophies: both boards open, and the confirmed trade spends one of them for the bundle of gems
// and star candies.
TEST_F(EventsDrive, TheAnniversaryOpensBothBoardsAndTradesOneLeftoverTrophyForItsBundle) {
    EditPlayer([](Shared::UserGameData& data) { data.Sculptures.Set(SculptureId::FirstYearB, 2); });
    const Shared::UserGameData before = StoredPlayer();
    ASSERT_EQ(Play("anniversary"), 0) << Out.str();
    const Shared::UserGameData after = StoredPlayer();
    const auto& bundle = Shared::StaticDataRepository::Instance().ItemWrappers().Get("SculptureExchangeReward");
    EXPECT_EQ(after.Sculptures.At(SculptureId::FirstYearB), 1);
    EXPECT_EQ(after.FreeGem + after.PaidGem, before.FreeGem + before.PaidGem + bundle.GetTotalGemAmount());
    EXPECT_EQ(after.StarCandy, before.StarCandy + bundle.StarCandies);
    EXPECT_NE(after.DiceBoardGameDatas.Find("FirstYearB"), nullptr) << "board B was opened";
}

// Three moves, one key and two Tavick sculptures: a card walks the token, a double tap opens one key box, and a
// sculpture buys the first Tavick kit.
TEST_F(EventsDrive, TheTavickEventWalksItsTokenOpensOneKeyBoxAndTradesASculptureForAKit) {
    const auto key = Shared::PackageBoxKey::TavickDisguiseKitRandomBoxKey;
    EditPlayer([key](Shared::UserGameData& data) {
        data.DiceBoardGameDatas.Set("Tavick", {.GameName = "Tavick", .AvailableDices = 3});
        data.PackageBoxKeys.Set(key, 1);
        data.Sculptures.Set(SculptureId::Tavick, 2);
    });
    const Shared::UserGameData before = StoredPlayer();
    ASSERT_EQ(Play("tavick"), 0) << Out.str();
    const Shared::UserGameData after = StoredPlayer();
    const DiceBoardGameData game = Game("Tavick");
    EXPECT_EQ(game.AvailableDices, 2);
    EXPECT_GE(game.PawnPosition, 1) << "a card of 1 to 6 from the start";
    EXPECT_LE(game.PawnPosition, 6);
    EXPECT_EQ(after.PackageBoxKeys.GetOr(key), 0);
    const auto kits = {Shared::DisguiseKitId::Vavodo_Tavick, Shared::DisguiseKitId::Direraz_Tavick,
                       Shared::DisguiseKitId::Zavod_Tavick};
    EXPECT_TRUE(std::ranges::any_of(kits, [&](auto kit) { return after.DisguiseKits.Find(kit) != nullptr; }));
    EXPECT_EQ(after.Sculptures.At(SculptureId::Tavick), 1);
    EXPECT_NE(after.DisguiseKits.Find(Shared::DisguiseKitId::Vavodo_Tavick), nullptr);
    EXPECT_EQ(before.DisguiseKits.Find(Shared::DisguiseKitId::Vavodo_Tavick), nullptr);
}

// The two single-board events open from their own buttons on the main page: a card walks the token and the server
// keeps the move.
TEST_F(EventsDrive, ThePellowButtonOpensItsBoardAndACardWalksTheToken) {
    PlayOneCardOn("Pellow", "pellow");
}

TEST_F(EventsDrive, TheOstrelButtonOpensItsBoardAndACardWalksTheToken) {
    PlayOneCardOn("Ostrel", "ostrel");
}

// The dancer rate-up's banner leads to the shop's rate-ups and the offer of a try of the dancer in the laboratory; the
// try plays in the laboratory with no error logged and costs the account nothing.
TEST_F(EventsDrive, TheDancerBannerLeadsToTheShopsOfferOfALaboratoryTry) {
    const Shared::UserGameData before = StoredPlayer();
    ASSERT_EQ(Play("dancer"), 0) << Out.str();
    const Shared::UserGameData after = StoredPlayer();
    EXPECT_EQ(after.FreeGem + after.PaidGem, before.FreeGem + before.PaidGem);
    EXPECT_EQ(after.DisguiseKits.Find(Shared::DisguiseKitId::Ziduv_Dancer), nullptr) << "a try, not a purchase";
}

}  // namespace
}  // namespace Vexel

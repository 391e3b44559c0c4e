/*
 * Tests the lobby's event screens, from the dice board games and their lap rewards to event
 * buttons, banners, missions and shops. Rules that are pure functions are called directly with
 * made-up records and moments. Widgets are created in the fixture's scene or lobby, stepped
 * through time, and read through their own fields. A lap count recurs through much of it: a reward
 * is claimable when its lap has been reached and lies above the last lap paid, and the buttons and
 * badges follow that. Tests without a fixture call SampleData before they look anything up in the
 * shared static data.
 */
#include "base/Clock.h"
#include "client/foundation/Localize.h"
#include "client/foundation/ResourcePool.h"
#include "client/services/GameClient.h"
#include "client/ui/common/popups/RewardDisplayerPopup.h"
#include "client/ui/lobby/LobbyFixture.h"
#include "client/ui/lobby/battle_entry/StageEntry.h"
#include "client/ui/lobby/events/EventBadges.h"
#include "client/ui/lobby/events/EventButton.h"
#include "client/ui/lobby/events/banners/DancerZiduvRateUpEventBanner.h"
#include "client/ui/lobby/events/banners/RemainingSculptureRandomBoxBanner.h"
#include "client/ui/lobby/events/collaboration/CollaborationEvent.h"
#include "client/ui/lobby/events/dice_board_games/BoardGameCard.h"
#include "client/ui/lobby/events/dice_board_games/BoardGameCardDisplayer.h"
#include "client/ui/lobby/events/dice_board_games/BoardGameTeasingPage.h"
#include "client/ui/lobby/events/dice_board_games/CompletionRewardButton.h"
#include "client/ui/lobby/events/dice_board_games/DiceBoardGamePage.h"
#include "client/ui/lobby/events/dice_board_games/DiceDisplayer.h"
#include "client/ui/lobby/events/missions/EventMissionPage.h"
#include "client/ui/lobby/events/shop/EventPeriodicProductDisplayer.h"
#include "client/ui/lobby/events/shop/EventShopPage.h"
#include "client/ui/lobby/shop/BulkProductGroups.h"
#include "client/ui/lobby/shop/ConfirmEnterLaboratoryPopup.h"
#include "client/ui/lobby/shop/ShopPage.h"
#include "engine/ui/UIProbe.h"
#include "network/api/Http.h"
#include "shared/protocols/EventOperations.h"
#include "shared/static_data/GameConstants.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/items/ItemWrapperStaticDataRepository.h"
#include "shared/static_data/shops/ShopStaticDataRepository.h"

namespace Vexel {
namespace {

using Shared::DiceBoardGameData;
using Shared::PeriodicProductId;

DateTime At(const char* text) {
    return DateTime::Parse(text);
}

TEST(BoardGameMoves, APressMovesOnceOrTenTimesAndTheTokenWrapsRoundTheBoard) {
    // Ten moves need at least ten dice and the flag unset; otherwise a press is one move. Zero
    // dice also give 1, so the caller has to check that there is a die to roll.
    EXPECT_EQ(MovesPerPress(10, false), 10);
    EXPECT_EQ(MovesPerPress(10, true), 1);
    EXPECT_EQ(MovesPerPress(9, false), 1);
    EXPECT_EQ(MovesPerPress(0, false), 1);
    // The board's spaces run from 0 to 23, so five steps from 22 reach 23 and go on from 0 to 3.
    // The starting space is not listed, and a walk of no steps is empty.
    EXPECT_EQ(WalkedSpaces(22, 5, 24), (std::vector<int>{23, 0, 1, 2, 3}));
    EXPECT_EQ(WalkedSpaces(3, 0, 24), std::vector<int>{});
    const BoardGameWalkDurations one = WalkDurationsFor(1);
    EXPECT_FLOAT_EQ(one.Begin, 0.3f);
    EXPECT_FLOAT_EQ(one.Move, 0.45f);
    EXPECT_FLOAT_EQ(one.End, 0.6f);
    // A press of ten moves plays faster, at 0.05 s a space instead of 0.45 s.
    const BoardGameWalkDurations ten = WalkDurationsFor(10);
    EXPECT_FLOAT_EQ(ten.Begin, 0.1f);
    EXPECT_FLOAT_EQ(ten.Move, 0.05f);
    EXPECT_FLOAT_EQ(ten.End, 0.1f);
}

// The Cindergrave boards pay laps 1, 3, 5, 10, 180 and 200; past 180 are the additional rewards.
TEST(BoardGameStrip, TheAdditionalLapRewardsAreListedOnlyOnceTheThresholdIsReached) {
    // The reward list is looked up in the static data, and this plain test has no fixture to load
    // it.
    SampleData();
    const auto counts = [](int compared) {
        std::vector<int> listed;
        for (const auto* reward : ListedCompletionRewards("CindergraveA", compared))
            listed.push_back(reward->CompletionCount);
        return listed;
    };
    // At 150 laps the reward at 180 is already listed as the next goal, while 200 stays hidden.
    // Reaching exactly 180 is enough to reveal it.
    EXPECT_EQ(counts(150), (std::vector<int>{1, 3, 5, 10, 180}));
    EXPECT_EQ(counts(180), (std::vector<int>{1, 3, 5, 10, 180, 200}));
    EXPECT_EQ(counts(185), (std::vector<int>{1, 3, 5, 10, 180, 200}));
}

// The games without cards of their own still deal cards, so that every board can be played.
TEST(BoardGameCards, EveryEventHasCardsAndTheGamesWithoutTheirOwnDrawTheCommonOnes) {
    EXPECT_EQ(CardImagesOf("CindergraveA").Back, "CindergraveCardA_Back.png");
    EXPECT_EQ(CardImagesOf("Ostrel2B").Folder, "Lobbys/UIs/Events/Ostrel2Events/Sprite/");
    for (const char* game : {"Ostrel", "Pellow", "Tavick", "FirstYearA", "FirstYearB"})
        EXPECT_EQ(CardImagesOf(game).Folder, "Lobbys/UIs/Events/BoardGameCards/") << game;
}

// Adds nothing to the lobby fixture; it gathers the tests that need a scene, a lobby or the
// current services under one suite name.
class EventScreensTest : public LobbyFixture {};

TEST_F(EventScreensTest, ACardOfAGameWithoutCardsOfItsOwnFlipsToItsNumber) {
    auto& card = Frame.ActiveScene().CreateNode<BoardGameCard>("card");
    card.Initialize({}, "FirstYearA");
    card.SetActive(true);
    card.TurnToForeground(4);
    // Gives the flip time to end. Until then the two faces are not yet settled.
    StepSeconds(0.3f);
    EXPECT_TRUE(card._foregroundImage->IsActive());
    EXPECT_FALSE(card._backgroundImage->IsActive());
    // The two bad numbers fail differently: 7 has no picture to turn to, and 0 is below the first
    // card.
    EXPECT_THROW(card.TurnToForeground(7), NotImplementedException);
    EXPECT_THROW(card.TurnToForeground(0), ArgumentOutOfRangeException);
}

// The five cards take a pick only once they are dealt; left alone they wait fifteen seconds, counting the last five
// down in whole seconds, and then take one themselves.
TEST_F(EventScreensTest, DealtCardsWaitFifteenSecondsForAPickAndCountTheLastFiveDown) {
    LobbySceneUIRoot& root = OpenLobby(Player(4));
    // The callback writes through a reference to the caller's optional, so that optional is
    // declared before the deal and must outlive the cards.
    const auto deal = [&root](std::optional<int>& picked) -> BoardGameCardDisplayer& {
        auto& cards = root.AddChild<BoardGameCardDisplayer>("cards");
        cards.Initialize("CindergraveA");
        cards.ShowAndWaitForManualSelectCard(false, [&picked](int index) { picked = index; });
        return cards;
    };
    std::optional<int> tapped;
    BoardGameCardDisplayer& first = deal(tapped);
    // At 0.3 s the cards are still on their way, so the blocker is up and a pick is refused. After
    // 1.3 s it is gone and a tap counts.
    StepSeconds(0.3f);
    EXPECT_TRUE(first._blockerObject->IsActive()) << "a card still flying in takes no tap";
    EXPECT_FALSE(first.TrySelectCard(1));
    StepSeconds(1.0f);
    EXPECT_FALSE(first._blockerObject->IsActive());
    // The pick is reported as an index from zero, so the fourth card gives 3.
    UIProbe::Tap(*first.Cards()[3]);
    Step();
    EXPECT_EQ(tapped, 3);
    // The first set is removed before the second is dealt, so that only one set of cards is
    // waiting on the page.
    first.Destroy();
    Step();

    std::optional<int> timedOut;
    BoardGameCardDisplayer& cards = deal(timedOut);
    // The 0.9 s covers the deal and the 9.8 s the wait, which stops just before the last five
    // seconds begin. The next 0.4 s brings the wait to 10.2 s, and the countdown text takes the
    // place of the plain one.
    StepSeconds(0.9f + 9.8f);
    EXPECT_FALSE(cards._autoSelectDescriptionText->IsActive());
    EXPECT_TRUE(cards._cardSelectDescriptionText->IsActive());
    StepSeconds(0.4f);
    EXPECT_FALSE(cards._cardSelectDescriptionText->IsActive());
    EXPECT_EQ(cards._autoSelectDescriptionText->Text(),
              Localize("UI_EVENT_BOARD_GAME_CARD_AUTO_SELECT_NOTICE_DESCRIPTION", "5"));
    StepSeconds(3.5f);
    EXPECT_EQ(cards._autoSelectDescriptionText->Text(),
              Localize("UI_EVENT_BOARD_GAME_CARD_AUTO_SELECT_NOTICE_DESCRIPTION", "1"));
    EXPECT_FALSE(timedOut);
    // The wait now adds up to 15.2 s, just past the limit, so a card has been taken.
    StepSeconds(1.5f);
    ASSERT_TRUE(timedOut);
    // The cards may take any one of the five, so only the range of the index is checked.
    EXPECT_GE(*timedOut, 0);
    EXPECT_LT(*timedOut, BoardGameCardDisplayer::CardCount);
}

// The roll's frame holds the callback, so the callback's captures show when the roll has ended.
TEST_F(EventScreensTest, ARollEndsWithItsOverlayAndOnlyAFinishedRollCallsBack) {
    const auto rollDice = [&](std::function<void()> onComplete) -> DiceDisplayer& {
        auto& dice = Frame.ActiveScene().CreateNode<DiceDisplayer>("dice");
        dice.Initialize("DiceC");
        dice.Show({4, 2}, std::move(onComplete));
        return dice;
    };
    int finished = 0;
    auto held = std::make_shared<int>(0);
    // The weak pointer has to be made before the shared one is moved into the callback. After the
    // move the callback is the only owner, so the weak pointer expires exactly when the callback
    // is let go.
    const std::weak_ptr<int> heldByCut = held;
    rollDice([held = std::move(held), &finished] { ++finished; }).Destroy();
    Step(2);
    EXPECT_TRUE(heldByCut.expired()) << "the cut roll still waits on its timer";
    // Far longer than a roll takes, so a callback that had outlived its dice would have counted by
    // now.
    StepSeconds(5);
    EXPECT_EQ(finished, 0);

    DiceDisplayer& dice = rollDice([&finished] { ++finished; });
    // One second in, the roll is still running; at 3.5 s it has called back once and taken its
    // overlay away.
    StepSeconds(1.0f);
    EXPECT_EQ(finished, 0) << "the die is still shaking";
    StepSeconds(2.5f);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(dice._blockingBackground->IsActive());
}

TEST_F(EventScreensTest, ALapRewardReadsClaimedReadyOrShortOfLaps) {
    const auto& rewards =
        Shared::StaticDataRepository::Instance().DiceBoardGames().GetCompletionRewards("CindergraveA");
    // Four laps are done and rewards are paid up to lap 1. The first three rewards ask for 1, 3
    // and 5 laps, so this one record gives a claimed, a ready and a short button.
    const DiceBoardGameData status{
        .GameName = "CindergraveA", .NumberOfCompletions = 4, .LastRewardedCompletionCount = 1};
    auto& claimed = Frame.ActiveScene().CreateNode<CompletionRewardButton>("claimed");
    claimed.Initialize("CindergraveA", rewards[0], status, {});
    EXPECT_EQ(claimed._completionText->DisplayedText(), "Claimed");
    EXPECT_TRUE(claimed._claimedIcon->IsActive());
    auto& ready = Frame.ActiveScene().CreateNode<CompletionRewardButton>("ready");
    ready.Initialize("CindergraveA", rewards[1], status, {});
    EXPECT_EQ(ready._completionText->DisplayedText(), "4/3");
    EXPECT_FALSE(ready._notAvailableIcon->IsActive());
    auto& shortOfLaps = Frame.ActiveScene().CreateNode<CompletionRewardButton>("short");
    shortOfLaps.Initialize("CindergraveA", rewards[2], status, {});
    EXPECT_EQ(shortOfLaps._completionText->DisplayedText(), "4/5");
    EXPECT_TRUE(shortOfLaps._notAvailableIcon->IsActive());
    // A reward can be claimed when its lap lies above the last one paid and not above the laps
    // done. Here 3 fits between 1 and 4, 1 is already paid, and 5 is not reached.
    EXPECT_TRUE(CanClaimCompletionReward(&status, 3));
    EXPECT_FALSE(CanClaimCompletionReward(&status, 1));
    EXPECT_FALSE(CanClaimCompletionReward(&status, 5));
}

// Answers every request with one body.
struct OneBody final : IHttpTransport {
    // The request is ignored, and the body is copied into the response, so it stays here for a
    // further request.
    Task<HttpResponse> Send(HttpRequest) override { co_return HttpResponse{.Body = Body}; }
    std::string Body;
};

// The strip is rebuilt (a tab switched, a move finished) or closed while a claim runs: the answer still shows its
// reward, or restarts on a stale session, or tells that the event has ended.
TEST_F(EventScreensTest, ALapClaimIsAnsweredAfterItsButtonHasGone) {
    using Code = Shared::ClaimDiceBoardGameCompletionRewardResultCode;
    const auto& rewards =
        Shared::StaticDataRepository::Instance().DiceBoardGames().GetCompletionRewards("CindergraveA");
    // One wrapper with 300 free gems is one reward, which the popup shows as a single card.
    Shared::AcquiredItemWrapper gems;
    gems.AcquiredFreeGems = 300;
    const struct {
        Code Result;
        std::size_t RewardCards;
        std::string Warning, Message;
    } cases[] = {
        {Code::Success, 1, "", ""},
        {Code::InvalidSession, 0, "[ClaimDiceBoardGameCompletionRewardRequest] 세션정보가 유효하지 않음. 재시작합니다.",
         Localize("UI_INVALID_REQUEST_AND_RESTARTING")},
        {Code::NotAvailableGame, 0, "", "The event has ended."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(EnumName(c.Result));
        // Every case builds its own player, lobby, transport and client, so no session or popup
        // carries over from the case before.
        Shared::UserGameData data = Player(4);
        data.Id = 31;
        // Lap 3 is reached and unpaid in this record, so the click below does send a claim.
        const DiceBoardGameData status{
            .GameName = "CindergraveA", .NumberOfCompletions = 4, .LastRewardedCompletionCount = 1};
        data.DiceBoardGameDatas.Set("CindergraveA", status);
        // The lobby is the scene's screen, where the answer looks for it.
        Root->SetName("@TestUIRoot");
        OpenLobby(data).SetName(ISceneUIRoot::NodeName);
        OneBody server;
        server.Body = ToJsonText(Shared::ClaimDiceBoardGameCompletionRewardResponse{
            .ResultCode = c.Result,
            .ResultDiceBoardGameData = status,
            .AcquiredItemWrappers = std::vector<Shared::AcquiredItemWrapper>{gems},
            .UpdatedAchievements = Shared::AchievementUpdates{}});
        SystemClock clock;
        GameClient client;
        client.Initialize({.Logger = &Logger, .Transport = &server, .Clock = &clock});
        // The client needs a session and a cached player before the claim: the click sends the
        // request in their name, and the answer updates that player.
        client.CS().SetSessionInfo(31, "GV_a", "token");
        client.CS().ReplaceCache(std::make_unique<Shared::UserGameData>(data), std::nullopt, std::nullopt, 100);

        auto& button = Lobby->AddChild<CompletionRewardButton>("lap3");
        int claimed = 0;
        button.Initialize("CindergraveA", rewards[1], status, [&claimed](const DiceBoardGameData&) { ++claimed; });
        dynamic_cast<VexelButton&>(UIProbe::Get("lap3/_vexelButton")).onClick().Invoke();
        // The order is the point of the test: the click starts the request, the button is
        // destroyed and a frame passes, and only then does the answer arrive.
        button.Destroy();
        Step();
        AnswerRequests(client);
        StepSeconds(0.3f);
        // back() on an empty list is undefined, so a lobby without popups is read as no reward
        // shown.
        auto* shown = Lobby->Popups().empty() ? nullptr : dynamic_cast<RewardDisplayerPopup*>(Lobby->Popups().back());
        EXPECT_EQ(shown ? shown->DisplayedItems().size() : 0u, c.RewardCards);
        // The claim callback belongs to the destroyed button, so it must not run even when the
        // claim succeeds.
        EXPECT_EQ(claimed, 0) << "the strip that asked is gone";
        if (!c.Warning.empty()) {
            const Lines warnings = Logger.Lines(LogLevel::Warn);
            EXPECT_NE(std::ranges::find(warnings, c.Warning), warnings.end());
        }
        if (!c.Message.empty()) {
            ASSERT_TRUE(UIProbe::Find("_messageText"));
            EXPECT_EQ(UIProbe::TextOf(UIProbe::Get("_messageText")), c.Message);
        }
        // The lobby goes while this round's client and transport still exist, as they are locals
        // that end with the loop body.
        DestroyLobby();
        EXPECT_EQ(Logger.Errors(), Lines{});
        // The logger is shared by the cases, so it is emptied here to keep one case's warnings out
        // of the next.
        Logger.Clear();
    }
}

TEST(BoardGameLapBadge, LightsFromItsLapUntilClaimed) {
    const Shared::DiceBoardGameCompletionRewardStaticData lap3{.GameName = "CindergraveA", .CompletionCount = 3};
    // The badge follows the claim rule for lap 3. With 7 laps done and 2 paid it lights, since 3
    // lies between them; with 3 paid it goes out.
    const struct {
        int Completions;
        int LastRewarded;
        RedDotStatus Expected;
    } cases[] = {
        {2, 1, RedDotStatus::None},     // short of the lap
        {3, 1, RedDotStatus::Updated},  // reached
        {7, 2, RedDotStatus::Updated},
        {7, 3, RedDotStatus::None},  // claimed
    };
    for (const auto& c : cases) {
        Shared::UserGameData data;
        data.DiceBoardGameDatas.Set("CindergraveA", {.GameName = "CindergraveA",
                                                     .NumberOfCompletions = c.Completions,
                                                     .LastRewardedCompletionCount = c.LastRewarded});
        EXPECT_EQ(DiceBoardGameCompletionRewardButtonRedDotSensor::Check(&lap3, data), c.Expected)
            << c.Completions << " laps, " << c.LastRewarded << " paid";
    }
    // A player who has not played the game has no record under its name, and that must read as
    // nothing to claim. A missing reward does the same.
    EXPECT_EQ(DiceBoardGameCompletionRewardButtonRedDotSensor::Check(&lap3, Shared::UserGameData{}), RedDotStatus::None)
        << "no record of the game";
    EXPECT_EQ(DiceBoardGameCompletionRewardButtonRedDotSensor::Check(nullptr, Shared::UserGameData{}),
              RedDotStatus::None);
}

TEST(BoardGameTeaser, TheDaysToTheOpeningCountTheOpeningDayItself) {
    const DateTime opening = At("2026-03-10T00:00:00Z");
    // Thirty hours before the opening count as 2 days and five hours as 1. Five hours after it the
    // answer is still 1, so the teaser does not fall to zero or below.
    EXPECT_EQ(BoardGameTeasingPage::DaysUntilOpening(opening, opening.AddHours(-30)), 2);
    EXPECT_EQ(BoardGameTeasingPage::DaysUntilOpening(opening, opening.AddHours(-5)), 1);
    EXPECT_EQ(BoardGameTeasingPage::DaysUntilOpening(opening, opening.AddHours(5)), 1);
}

TEST(EventButtonLabel, CountsDownToTheStartThenTheEndAndShowsFiveDaysAfter) {
    SampleData();
    const Shared::DiceBoardGameScheduleStaticData schedule{
        .GameName = "CindergraveA", .StartAt = At("2026-03-10T00:00:00Z"), .EndAt = At("2026-03-20T00:00:00Z")};
    // Before the start the days lose their fraction: 2.9 days read as 2, and the last hours read
    // as 0.
    EXPECT_EQ(EventButton::ButtonText(schedule, schedule.StartAt.AddHours(-2.9 * 24)), "D - 2");
    EXPECT_EQ(EventButton::ButtonText(schedule, schedule.StartAt.AddHours(-5)), "D - 0");
    // Under the last day the text changes from whole days to clock time: 36 hours give 1 day, 12
    // hours give 12:00:00. The end itself already counts as ended.
    EXPECT_EQ(EventButton::ButtonText(schedule, schedule.EndAt.AddHours(-36)), "Days left: 1");
    EXPECT_EQ(EventButton::ButtonText(schedule, schedule.EndAt.AddHours(-12)), "12:00:00");
    EXPECT_EQ(EventButton::ButtonText(schedule, schedule.EndAt), "Ended");
    // In seasons of a week the button counts down the week that runs, and the run's end still ends it.
    Shared::DiceBoardGameScheduleStaticData weekly = schedule;
    weekly.RepeatDays = 7;
    // Twelve hours into the first week 6.5 days are left, shown as 6. The second week would run to
    // March 24, but the event ends on March 20, so 2.5 days are left and 2 is shown.
    EXPECT_EQ(EventButton::ButtonText(weekly, weekly.StartAt.AddHours(12)), "Days left: 6");
    EXPECT_EQ(EventButton::ButtonText(weekly, weekly.StartAt.AddDays(7).AddHours(12)), "Days left: 2");
    EXPECT_EQ(EventButton::ButtonText(weekly, weekly.EndAt), "Ended");
    Shared::UserGameData player;
    player.ClearedHighestChapter = 1;
    // Having a label is not enough to be shown: the button stays away an hour before the start,
    // remains for five days after the end, and goes one second later.
    EXPECT_FALSE(EventButton::IsShown(&player, &schedule, schedule.StartAt.AddHours(-1)));
    EXPECT_TRUE(EventButton::IsShown(&player, &schedule, schedule.EndAt.AddDays(4)));
    EXPECT_FALSE(EventButton::IsShown(&player, &schedule, schedule.EndAt.AddDays(5).AddSeconds(1)));
    // Within the event's dates a player who has cleared no chapter still gets no button.
    player.ClearedHighestChapter = 0;
    EXPECT_FALSE(EventButton::IsShown(&player, &schedule, schedule.StartAt));
    EXPECT_FALSE(EventButton::IsShown(nullptr, nullptr, schedule.StartAt));
}

TEST(DancerZiduvBanner, ShowsInsideTheSaleFromItsChapterAndCountsDownToItsEnd) {
    SampleData();
    const DateTime begin = At("2026-03-10T00:00:00Z");
    const DateTime end = At("2026-03-20T00:00:00Z");
    Shared::UserGameData player;
    player.ClearedHighestChapter = 3;
    EXPECT_TRUE(DancerZiduvRateUpEventBanner::IsShown(&player, 3, begin, end, begin.AddHours(1)));
    EXPECT_FALSE(DancerZiduvRateUpEventBanner::IsShown(&player, 3, begin, end, begin)) << "the start is outside";
    EXPECT_FALSE(DancerZiduvRateUpEventBanner::IsShown(&player, 3, begin, end, end)) << "so is the end";
    // Clearing chapter 3 does not satisfy a banner that asks for chapter 4, although the time
    // fits.
    EXPECT_FALSE(DancerZiduvRateUpEventBanner::IsShown(&player, 4, begin, end, begin.AddHours(1)));
    EXPECT_FALSE(DancerZiduvRateUpEventBanner::IsShown(nullptr, 0, begin, end, begin.AddHours(1)));
    EXPECT_EQ(DancerZiduvRateUpEventBanner::LeftTimeText(TimeSpan::FromHours(30)), Localize("UI_LEFT_DAYS", 1));
    EXPECT_EQ(DancerZiduvRateUpEventBanner::LeftTimeText(TimeSpan::FromSeconds(5 * 3600 + 7 * 60 + 9)), "05:07:09");
    // Exactly 24 hours still read as clock time; 30 hours read as one day. With nothing left there
    // is no text at all.
    EXPECT_EQ(DancerZiduvRateUpEventBanner::LeftTimeText(TimeSpan::FromHours(24)), "24:00:00");
    EXPECT_EQ(DancerZiduvRateUpEventBanner::LeftTimeText(TimeSpan()), std::nullopt);
}

TEST(DancerZiduvBanner, CountsDownTheSaleThatRunsNowOfAnOfferThatComesBackEveryTwoWeeks) {
    const Shared::PackageShopProductStaticData& product =
        SampleData().Shops().GetPackageShopProduct(DancerZiduvRateUpEventBanner::PRODUCT_ID);
    const DateTime now = At("2027-01-01T00:00:00Z");
    // The sale that contains the given moment is picked out of the repeating offer. It starts on
    // December 21 and lasts two weeks less one second, so it runs over the new year.
    const auto [beginAt, endAt] = DancerZiduvRateUpEventBanner::SaleOf(product, now);
    EXPECT_EQ(beginAt, At("2026-12-21T00:00:00Z"));
    EXPECT_EQ(endAt, At("2027-01-03T23:59:59Z"));
    // From January 1 to the end there are 2 days and 23:59:59, of which the text keeps the 2.
    EXPECT_EQ(DancerZiduvRateUpEventBanner::LeftTimeText(endAt - now), Localize("UI_LEFT_DAYS", 2));
    Shared::UserGameData player;
    player.ClearedHighestChapter = product.OpenConditionChapter;
    EXPECT_TRUE(DancerZiduvRateUpEventBanner::IsShown(&player, product.OpenConditionChapter, beginAt, endAt, now));
}

// Fails every request as if there were no network, so what the test sees comes from the client
// alone.
struct Offline final : IHttpTransport {
    Task<HttpResponse> Send(HttpRequest) override { throw HttpRequestException("offline"); }
};

// The banner offers the dancer's try itself, leaving the shop offer's own button alone, and entering lends the dancer
// for one of the day's entries.
TEST_F(EventScreensTest, TheDancerBannerOffersTheLaboratoryTryItself) {
    // The shop page is reached from the banner, so its feature is registered before the lobby
    // opens.
    RegisterShopFeature(Features, Resources);
    Offline network;
    SystemClock clock;
    GameClient client;
    client.Initialize({.Logger = &Logger, .Transport = &network, .Clock = &clock});
    client.CS().SetSessionInfo(1234, "GV_a", "token");
    std::vector<StageEntry> played;
    // Recording the entry in place of starting a battle lets the test read what would have been
    // played. The list is declared before the lobby because the callback holds a reference to it.
    OpenLobby(Player(40), {.PlayStage = [&played](const StageEntry& entry, const char* reason) {
                  EXPECT_STREQ(reason, "실험실 스테이지 시작");
                  played.push_back(entry);
              }});
    // The shop opens once its opening has been announced.
    while (Lobby->CheckAndOpenContentUnlockPopup()) {
    }
    // Two entries are written beforehand, so that the one spent below can be told from a default
    // value.
    GameClient::WriteLaboratoryLeftEnterChances(2);
    auto& banner = Lobby->AddChild<DancerZiduvRateUpEventBanner>("banner");
    banner.Initialize();
    banner._button->onClick().Invoke();
    Step();
    ASSERT_EQ(Lobby->CurrentPage(), LobbyPageType::ShopPage);
    auto& shop = *static_cast<ShopPage*>(Lobby->PageOf(LobbyPageType::ShopPage));
    for (const PackageShopBulkProductButton* offer : shop._rateUpPackageShopProducts->_products) {
        // Not every offer has a laboratory button, so a null is passed over. Those that have one
        // must still have it enabled after the banner's tap.
        if (offer->_enterLaboratoryButton) {
            EXPECT_TRUE(offer->_enterLaboratoryButton->IsEnabled());
        }
    }
    auto* confirm = Lobby->OpenPopupOfKind<ConfirmEnterLaboratoryPopup>(ConfirmEnterLaboratoryPopup::Kind);
    ASSERT_TRUE(confirm);
    ASSERT_EQ(confirm->_previewItemCards.size(), 1u);
    confirm->_enterLaboratoryButton->onClick().Invoke();
    // Checked before played[0] is read, since an empty list has no first entry.
    ASSERT_EQ(played.size(), 1u);
    EXPECT_EQ(played[0].Type, Shared::StageType::Laboratory);
    EXPECT_EQ(played[0].ModeNumber, 2);
    EXPECT_EQ(played[0].Hero.DisguiseKitId, Shared::DisguiseKitId::Ziduv_Dancer);
    // Entering has spent one of the two chances.
    EXPECT_EQ(GameClient::ReadLaboratoryLeftEnterChances(), 1);
}

// Cindergrave sells its free product daily, two daily gem products, and weekly, lifetime and store products.
TEST(EventShopList, TheDaysOtherGemProductsShowOnlyOnceTheFreeOneIsTaken) {
    SampleData();
    // The ids come from the game's constants, so the test follows the real shop list.
    const std::vector<PeriodicProductId> ids(Shared::GameConstants::CINDERGRAVE_EVENT_PACKAGE_IDS.begin(),
                                             Shared::GameConstants::CINDERGRAVE_EVENT_PACKAGE_IDS.end());
    const DateTime now = At("2026-03-04T10:00:00Z");
    Shared::PeriodicProductStatusData status;
    // The status is captured by reference, so each call lists the products for the purchases
    // recorded so far.
    const auto shown = [&] { return ShownPeriodicProducts(ids, status, now); };
    const auto contains = [](const std::vector<PeriodicProductId>& list, PeriodicProductId id) {
        return std::ranges::find(list, id) != list.end();
    };
    EXPECT_TRUE(contains(shown(), PeriodicProductId::Cindergrave_Package_Free));
    EXPECT_FALSE(contains(shown(), PeriodicProductId::Cindergrave_Package_Level1));
    EXPECT_TRUE(contains(shown(), PeriodicProductId::Cindergrave_Package_Level3)) << "a weekly one";
    EXPECT_TRUE(contains(shown(), PeriodicProductId::Cindergrave_Package_Level5)) << "a store one";
    // This purchase is less than eleven hours old, yet it falls on the day before, so the free
    // product is offered again. The reset goes by the calendar day and not by 24 hours.
    status.PurchaseTimes.Set(PeriodicProductId::Cindergrave_Package_Free, At("2026-03-03T23:59:00Z"));
    EXPECT_TRUE(contains(shown(), PeriodicProductId::Cindergrave_Package_Free)) << "taken yesterday";
    status.PurchaseTimes.Set(PeriodicProductId::Cindergrave_Package_Free, At("2026-03-04T08:00:00Z"));
    EXPECT_FALSE(contains(shown(), PeriodicProductId::Cindergrave_Package_Free));
    EXPECT_TRUE(contains(shown(), PeriodicProductId::Cindergrave_Package_Level1));
    // Only the free product is missing from the list, so the second daily gem product has come
    // back as well as the first.
    EXPECT_EQ(shown().size(), ids.size() - 1);
}

TEST(EventShopCard, GemsPickTheirPictureByAmountAndAWeeklyCardCountsToSunday) {
    // The picture changes at 1000 gems, as 999 still has the smaller one; 3000 shows the next one
    // up.
    EXPECT_STREQ(EventPeriodicProductDisplayer::GemIconPath(999),
                 "Lobbys/UIs/SpaceCoinExchangeShops/Sprites/SpaceCoinPackageLevel4Gem.png");
    EXPECT_STREQ(EventPeriodicProductDisplayer::GemIconPath(1000),
                 "Lobbys/UIs/SpaceCoinExchangeShops/Sprites/SpaceCoinPackageLevel5Gem.png");
    EXPECT_STREQ(EventPeriodicProductDisplayer::GemIconPath(3000),
                 "Lobbys/UIs/SpaceCoinExchangeShops/Sprites/SpaceCoinPackageLevel6Gem.png");
    SampleData();
    // 2026-03-08 is a Sunday: its own reset has passed at 00:00.
    EXPECT_EQ(EventPeriodicProductDisplayer::RemainingTimeText(Shared::PeriodicContentType::Weekly,
                                                               At("2026-03-08T10:00:00Z")),
              "Resets in 6d 14h");
    EXPECT_EQ(EventPeriodicProductDisplayer::RemainingTimeText(Shared::PeriodicContentType::Daily,
                                                               At("2026-03-08T23:30:00Z")),
              "Resets in 0h 30m");
    EXPECT_EQ(EventMissionPage::LeftTimeText(At("2026-03-08T23:30:00Z")),
              Localize("UI_LEFT_TIME_HOURS_MINUTES", 0, 30));
}

// Each card's discount is what it saves against the first card's price a die or a ticket, the supply boxes at the
// shop's price and gems at their face value, to the nearest percent.
TEST(EventShopCard, DiscountsAreWhatTheCardsSaveOnTheFirstCardsDiceOrTickets) {
    const Shared::ShopStaticDataRepository& shops = SampleData().Shops();
    // Adds up dice and roulette tickets over the games they belong to, so one calculation serves a
    // dice shop and a ticket shop alike.
    const auto unitsOf = [](const Shared::ItemWrapperStaticData& wrapper) {
        std::int64_t units = 0;
        for (const auto& [game, amount] : wrapper.Dices)
            units += amount;
        for (const auto& [roulette, amount] : wrapper.EventRoulettesTickets)
            units += amount;
        return units;
    };
    // The loop below walks from First to Last by numeric id, so the products of one shop must have
    // consecutive ids, each with a record.
    const struct {
        PeriodicProductId First;
        PeriodicProductId Last;
    } shopsOfUnits[] = {
        {PeriodicProductId::Pellow_Package_Level1, PeriodicProductId::Pellow_Package_Level6},
        {PeriodicProductId::LunarNewYear2026_EventRouletteTicket_Level1,
         PeriodicProductId::LunarNewYear2026_EventRouletteTicket_Level4},
    };
    for (const auto& c : shopsOfUnits) {
        const Shared::PeriodicProductStaticData& first = *shops.FindPeriodicProduct(c.First);
        // The cast makes this a division of doubles; between integers the price of one unit would
        // lose its fraction.
        const double pricePerUnit = static_cast<double>(first.GemPrice) / unitsOf(*first.RewardItemWrapper);
        for (int id = static_cast<int>(c.First) + 1; id <= static_cast<int>(c.Last); ++id) {
            const Shared::PeriodicProductStaticData& product =
                *shops.FindPeriodicProduct(static_cast<PeriodicProductId>(id));
            const Shared::ItemWrapperStaticData& contents = *product.RewardItemWrapper;
            // What the contents would cost bought one by one. If the first card sells dice at 10
            // gems each, a card with 20 dice for 150 gems is worth 200 and saves 25 percent.
            double worth = pricePerUnit * unitsOf(contents) + contents.GetTotalGemAmount();
            for (const Shared::PackageBoxIdAndAmount& box : contents.PackageBoxes)
                worth += box.Amount * shops
                                          .GetPackageShopProduct(box.Id == Shared::PackageBoxId::NormalSupplyBox
                                                                     ? Shared::PackageShopProductId::NormalSupplyBox
                                                                     : Shared::PackageShopProductId::RareSupplyBox)
                                          .RequiredGem;
            const double saved = 100 * (1 - product.GemPrice / worth);
            // at() throws for a product without a listed discount, so a forgotten entry fails the
            // test. Half a percent of tolerance allows for rounding.
            EXPECT_NEAR(saved, EventPeriodicProductDisplayer::DISCOUNT_PERCENTAGE().at(product.Id), 0.5)
                << EnumName(product.Id);
        }
    }
}

TEST_F(EventScreensTest, AFreeProductLightsTheShopBadgeUntilTakenToday) {
    Shared::UserGameData data;
    const std::vector<PeriodicProductId> ids{PeriodicProductId::Cindergrave_Package_Free,
                                             PeriodicProductId::Cindergrave_Package_Level1};
    EXPECT_EQ(EventShopButtonRedDotSensor::CheckPeriodicProducts(ids, data), RedDotStatus::Updated);
    // The purchase is stamped with the services' own time, so it falls on the day the badge is
    // checked.
    data.PeriodicProductStatusData.PurchaseTimes.Set(PeriodicProductId::Cindergrave_Package_Free,
                                                     UIServices::Current().UtcNow());
    EXPECT_EQ(EventShopButtonRedDotSensor::CheckPeriodicProducts(ids, data), RedDotStatus::None);
    // Holding one of the two sculptures is enough to light the badge.
    data.Sculptures.Set(Shared::SculptureId::CindergraveB, 1);
    EXPECT_EQ(EventShopButtonRedDotSensor::CheckSculptureProduct(
                  std::vector{Shared::SculptureId::CindergraveA, Shared::SculptureId::CindergraveB}, data),
              RedDotStatus::Updated);
}

TEST_F(EventScreensTest, TheBoardGameBadgeLightsForMovesLeftOrALapRewardReached) {
    const auto& rewards =
        Shared::StaticDataRepository::Instance().DiceBoardGames().GetCompletionRewards("CindergraveA");
    Shared::UserGameData data;
    EXPECT_EQ(DiceBoardGameButtonRedDotSensor::Check("CindergraveA", rewards, data), RedDotStatus::None);
    // Five laps are done and three paid, so the reward at 5 is waiting. Paying it puts the badge
    // out.
    data.DiceBoardGameDatas.Set(
        "CindergraveA", {.GameName = "CindergraveA", .NumberOfCompletions = 5, .LastRewardedCompletionCount = 3});
    EXPECT_EQ(DiceBoardGameButtonRedDotSensor::Check("CindergraveA", rewards, data), RedDotStatus::Updated)
        << "the reward at 5";
    data.DiceBoardGameDatas.At("CindergraveA").LastRewardedCompletionCount = 5;
    EXPECT_EQ(DiceBoardGameButtonRedDotSensor::Check("CindergraveA", rewards, data), RedDotStatus::None);
    // With no lap reward left, a single die is enough to light the badge again.
    data.DiceBoardGameDatas.At("CindergraveA").AvailableDices = 1;
    EXPECT_EQ(DiceBoardGameButtonRedDotSensor::Check("CindergraveA", rewards, data), RedDotStatus::Updated);
    // The event's button hands in the lap rewards of all its games at once, and each game's laps are read against
    // them all: a lap count that only the other game rewards lights this one too.
    data.DiceBoardGameDatas.At("CindergraveA") = {
        .GameName = "CindergraveA", .NumberOfCompletions = 4, .LastRewardedCompletionCount = 3};
    EXPECT_EQ(DiceBoardGameButtonRedDotSensor::Check("CindergraveA", rewards, data), RedDotStatus::None);
    // The list is copied so that the shared static data stays as it is. This game has no reward at
    // 4 and stays dark, but the other game's reward at 4 lies above the 3 paid and within the 4
    // done.
    std::vector<Shared::DiceBoardGameCompletionRewardStaticData> both = rewards;
    both.push_back({.GameName = "CindergraveB", .CompletionCount = 4});
    EXPECT_EQ(DiceBoardGameButtonRedDotSensor::Check("CindergraveA", both, data), RedDotStatus::Updated);
}

// A gem price beyond the gems held reads red, also on a sold-out card, whose button stays off in any case.
TEST_F(EventScreensTest, AGemPriceBeyondTheGemsHeldReadsRedSoldOutOrNot) {
    Shared::UserGameData player = Player(4);
    player.FreeGem = 100;
    LobbySceneUIRoot& root = OpenLobby(player);
    const struct {
        int Bought;
        std::int64_t Price;
        bool Interactable;
        Color Expected;
    } cases[] = {
        {1, 500, false, Color{1, 0, 0, 1}},
        {1, 50, false, Color{1, 1, 1, 1}},
        {0, 500, false, Color{1, 0, 0, 1}},
        {0, 50, true, Color{1, 1, 1, 1}},
    };
    for (const auto& c : cases) {
        // A made-up product with a single purchase chance, so one recorded purchase sells it out.
        const Shared::PeriodicProductStaticData product{.Id = PeriodicProductId::Cindergrave_Package_Level3,
                                                        .ResetPeriod = Shared::PeriodicContentType::Weekly,
                                                        .PurchaseChances = 1,
                                                        .GemPrice = c.Price,
                                                        .ProductSaleType = Shared::ProductSaleType::ByGem};
        Shared::PeriodicProductStatusData status;
        if (c.Bought > 0)
            status.PurchaseCounts.Set(product.Id, c.Bought);
        auto& card = root.AddChild<EventPeriodicProductDisplayer>("card");
        card.Initialize(product, status, {});
        SCOPED_TRACE(Format("bought {0}, price {1}", c.Bought, c.Price));
        // The sold-out text replaces the price on the same label, while the colour still comes
        // from comparing the price with the 100 gems held.
        EXPECT_EQ(card._priceText->Text(), c.Bought > 0 ? Localize("UI_EVENT_SHOP_SOLDOUT") : Format("{0}", c.Price));
        EXPECT_EQ(card._priceText->GetColor(), c.Expected);
        EXPECT_EQ(card._purchaseButton->Interactable(), c.Interactable);
        card.Destroy();
    }
}

// Ostrel and Pellow have no sculptures: their shop tab still lists their products, with no exchange above them.
TEST_F(EventScreensTest, AShopWithoutSculpturesStillListsItsProducts) {
    // The page makes its product cards from this template, so it is registered before the page is
    // filled.
    Resources.RegisterTemplate<EventPeriodicProductDisplayer>(EventPeriodicProductDisplayer::TEMPLATE_PATH);
    LobbySceneUIRoot& root = OpenLobby(Player(4));
    auto& shop = root.AddChild<EventShopPage>("shop");
    const CollaborationEvent& ostrel = *FindCollaborationEvent("Ostrel");
    ASSERT_FALSE(ostrel.Shop);
    shop.InitializeProducts("Shop", ostrel.EventPeriodicProductIds);
    // Some products may be held back until the free one is taken, so the count is compared with
    // the filtered list and not with all the ids.
    EXPECT_EQ(shop.ProductDisplayers().size(),
              ShownPeriodicProducts(ostrel.EventPeriodicProductIds, root.PlayerData().PeriodicProductStatusData,
                                    UIServices::Current().UtcNow())
                  .size());
    // Without this, two empty lists would also have matched.
    EXPECT_FALSE(shop.ProductDisplayers().empty());
    EXPECT_FALSE(shop._alpha.Row->IsActive());
    EXPECT_FALSE(shop._beta.Row->IsActive());
}

// Ostrel2's second sculpture trades two kits and holds two slots for kits still to come: five in a row that is
// narrower than five, so they scroll beside the sculpture instead of running off the page.
TEST_F(EventScreensTest, EveryExchangeSlotOfAShopStaysOnThePageOrScrollsIntoIt) {
    Resources.RegisterTemplate<EventPeriodicProductDisplayer>(EventPeriodicProductDisplayer::TEMPLATE_PATH);
    LobbySceneUIRoot& root = OpenLobby(Player(4));
    auto& shop = root.AddChild<EventShopPage>("shop");
    const CollaborationEvent& ostrel2 = *FindCollaborationEvent("Ostrel2");
    ASSERT_TRUE(ostrel2.Shop);
    // The empty slots are added first, so they are there when Initialize fills the rows and the
    // layout is measured.
    for (std::size_t i = 0; i < ostrel2.EmptyExchangeSlots.size(); ++i)
        shop.AddEmptyExchangeButton();
    const EventShopContents& contents = *ostrel2.Shop;
    shop.Initialize("Shop", "", "A", "", contents.AlphaSculpture, "B", "", contents.BetaSculpture,
                    ostrel2.EventPeriodicProductIds);
    // The rectangles below are only meaningful after the layout has been worked out for the new
    // children.
    root.RebuildLayout();
    const Rect page = shop.CanvasRect();
    // The page's left and right edges are the limits for both rows; the rows themselves may not
    // reach past them.
    for (const SculptureExchangeSection* section : {&shop._alpha, &shop._beta}) {
        const Rect row = section->Row->CanvasRect();
        EXPECT_GE(row.X, page.X);
        EXPECT_LE(row.X + row.Width, page.X + page.Width);
    }
    // An offset above zero means that the slots are wider than their view. With zero the last slot
    // would have to fit without scrolling.
    EXPECT_GT(shop._beta.Slots->MaxOffset(), 0) << "the last slot is reached by scrolling";
}

// With price 1, one sculpture held opens its side in white; none keeps it shut in red.
TEST_F(EventScreensTest, ARandomBoxSideOpensOnceItsSculpturesCoverThePrice) {
    Shared::UserGameData player = Player(4);
    player.Sculptures.Set(Shared::SculptureId::Ostrel2A, 1);
    LobbySceneUIRoot& root = OpenLobby(player);
    auto& banner = root.AddChild<RemainingSculptureRandomBoxBanner>("banner");
    // Both sides cost 1, but only the first sculpture is held, so one banner shows an open and a
    // shut side together.
    banner.Initialize(Shared::SculptureId::Ostrel2A, 1, Shared::SculptureId::Ostrel2B, 1, true, {}, {});
    Step();
    EXPECT_TRUE(banner._alpha.ExchangeButton->Interactable());
    EXPECT_FALSE(banner._beta.ExchangeButton->Interactable());
    // The sculptures held come first and carry the colour; the price follows in plain text.
    EXPECT_EQ(RemainingSculptureRandomBoxBanner::PriceText(1, 1), "<color=white>1</color> / 1");
    EXPECT_EQ(RemainingSculptureRandomBoxBanner::PriceText(0, 1), "<color=red>0</color> / 1");
    // The same banner is initialized again with only the flag changed, and that alone hides it,
    // although one side could still be paid.
    banner.Initialize(Shared::SculptureId::Ostrel2A, 1, Shared::SculptureId::Ostrel2B, 1, false, {}, {});
    EXPECT_FALSE(banner.IsActive());
}

}  // namespace
}  // namespace Vexel

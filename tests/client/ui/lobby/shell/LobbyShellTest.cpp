/*
 * Opens the lobby for made-up players and checks what the wallet bar, badges, popups, automatic
 * checks and back key then do. A test first sets up what the lobby needs, such as services, clock,
 * features, popup templates and automatic checks, and only then opens it. After that it acts by
 * tapping widgets or calling the lobby's root, steps time so that animations and periodic checks
 * can run, and reads the result from the widgets and the root's list of popups. Tests that need
 * several players or cases destroy the lobby before opening the next. Two helpers near the back
 * key's tests turn a popup into a function that opens it, so that tables of cases can combine
 * them.
 */
#include <cstdlib>

#include "client/foundation/Localize.h"
#include "client/services/StoreService.h"
#include "client/ui/common/badges/RedDotSensorBase.h"
#include "client/ui/common/requests/RequestButtonLock.h"
#include "client/ui/framework/UIBlocker.h"
#include "client/ui/lobby/avatar/AvatarPage.h"
#include "client/ui/lobby/avatar/DisplayCharacterPopup.h"
#include "client/ui/lobby/avatar/combine/CombinationGuidePopup.h"
#include "client/ui/lobby/avatar/combine/CombinePopup.h"
#include "client/ui/lobby/avatar/equipment/EquipmentCardDetailPopup.h"
#include "client/ui/lobby/avatar/equipment/ResetEquipmentPopup.h"
#include "client/ui/lobby/battle_entry/ChallengePage.h"
#include "client/ui/lobby/battle_entry/DungeonGroup.h"
#include "client/ui/lobby/battle_entry/SpaceCoinExchangeShop.h"
#include "client/ui/lobby/battle_entry/SurvivalRewardPopup.h"
#include "client/ui/lobby/events/attendances/AttendancePopup.h"
#include "client/ui/lobby/evolution/EvolutionResearchPage.h"
#include "client/ui/lobby/kits/pieces_shop/CharacterPiecePopup.h"
#include "client/ui/lobby/kits/pieces_shop/DisguiseKitPromotionPointPopup.h"
#include "client/ui/lobby/kits/pieces_shop/PiecesShopPopup.h"
#include "client/ui/lobby/missions/DailyRoulettePopup.h"
#include "client/ui/lobby/missions/HarvestPopup.h"
#include "client/ui/lobby/missions/QuickHarvestPopup.h"
#include "client/ui/lobby/ranking/RankingRewardsPopup.h"
#include "client/ui/lobby/shell/LobbyShellFixture.h"
#include "client/ui/lobby/shell/ReviewPopup.h"
#include "client/ui/lobby/shell/WatchAdPopup.h"
#include "client/ui/lobby/shop/ConsumableShopPopups.h"
#include "client/ui/lobby/shop/ShopPage.h"
#include "client/ui/lobby/shop/Subscriptions.h"
#include "engine/ui/UIProbe.h"
#include "shared/static_data/GameConstants.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/account/AccountLevelStaticDataRepository.h"
#include "shared/static_data/items/ItemWrapperStaticDataRepository.h"
#include "shared/static_data/shops/SubscriptionRewardsStaticDataRepository.h"

namespace Vexel {
namespace {

// At the highest level the account's bar stands full; it read the largest figure there is as the requirement and
// stood empty.
TEST_F(LobbyShellTest, TheAccountBarStandsFullAtTheHighestLevel) {
    // The top level is read from the level table, so the test keeps its meaning when the table
    // grows.
    const int top = Shared::StaticDataRepository::Instance().AccountLevels().MaxLevel();
    // The experience is zero in both cases, so only the level can tell them apart: the top one
    // must stand full, level 3 must not.
    for (const auto& [level, full] : {std::pair{top, true}, {3, false}}) {
        Shared::UserGameData data = Player(3);
        data.AccountLevel = level;
        data.AccountExp = 0;
        LobbySceneUIRoot& root = OpenLobby(data);
        auto& fill = dynamic_cast<Widget&>(*root.FindDescendant("_expInImage"));
        // An empty bar may be hidden or merely narrow, and either counts as not full. A full one
        // must be both shown and wider than 400.
        EXPECT_EQ(fill.IsActiveInHierarchy() && fill.Size().X > 400, full) << level;
        DestroyLobby();
    }
}

// DescribeStamina works from the player's data and a given time alone, so no lobby is opened and
// the time is moved by passing a later one.
TEST_F(LobbyShellTest, StaminaShowsItsRecoveryTimeOnlyBelowTheMaximum) {
    const DateTime now(2026, 3, 1);
    const auto& service = Shared::StaticDataRepository::Instance().GameService();
    const auto seconds = static_cast<std::int64_t>(service.StaminaRecoveryInterval.TotalSeconds());
    // With an interval of one second the point would already be back at the first countdown check
    // below, which still expects a time to be shown.
    ASSERT_GT(seconds, 1);
    Shared::UserGameData data;
    data.Stamina = service.DefaultMaxStamina;
    // The recovery is counted from this moment. At the full amount it must not matter, and the
    // recovery time stays empty.
    data.StaminaLastUsedAt = now;
    // The format names the same argument twice, so the amount and the maximum must both be the
    // default maximum.
    EXPECT_EQ(DescribeStamina(data, now).Amount, Format("{0}/{0}", service.DefaultMaxStamina));
    EXPECT_EQ(DescribeStamina(data, now).RecoveryTime, "");

    // One point short is the smallest gap, so a single interval is enough to fill the bar again.
    data.Stamina = service.DefaultMaxStamina - 1;
    // The seconds are padded to two digits: an interval of 605 seconds would read 10:05 here and
    // 10:04 one second later.
    EXPECT_EQ(DescribeStamina(data, now).RecoveryTime, Format("{0}:{1:D2}", seconds / 60, seconds % 60));
    // It counts down each second, reads 0:01 last, and the point that comes back fills the bar.
    EXPECT_EQ(DescribeStamina(data, now + TimeSpan::FromSeconds(1)).RecoveryTime,
              Format("{0}:{1:D2}", (seconds - 1) / 60, (seconds - 1) % 60));
    // The last second still shows a time. At the full interval the text goes empty instead of
    // reading 0:00.
    EXPECT_EQ(DescribeStamina(data, now + TimeSpan::FromSeconds(seconds - 1)).RecoveryTime, "0:01");
    EXPECT_EQ(DescribeStamina(data, now + TimeSpan::FromSeconds(seconds)).RecoveryTime, "");
}

// The day's refill is the player's: once the wallet bar has seen it fall due, every screen sees two discs.
TEST_F(LobbyShellTest, TheWalletBarAppliesTheDueDiscRefillToThePlayersData) {
    Shared::UserGameData data = Player(4);
    // Both counts are zero and the last refill lies years back, so discs seen later can only come
    // from the refill.
    data.HologramDiscData = {
        .HologramDiscs = 0, .LeftDailyGemPurchaseCount = 0, .LastRefilledAt = DateTime(2020, 1, 1)};
    OpenLobby(data);
    Step();
    // This reads the lobby's own player data, not the local copy the lobby was opened with, since
    // the refill has to reach what the other screens read.
    EXPECT_EQ(Lobby->PlayerData().HologramDiscData.HologramDiscs, Shared::GameConstants::HOLOGRAM_DISC_REFILL_AMOUNT);
    // The text is written out, so it ties the refill amount to two: a change of the constant also
    // fails here.
    EXPECT_EQ(UIProbe::TextOf(*Lobby->WalletBarGroup()._hologramDiscAmountText), "2 / 2");
}

// A slot's equipment list shows gold and that slot's scrolls only; the list of every slot shows the elixir of the
// hero the character list last showed. The slot's list showed the elixir beside its scrolls.
TEST_F(LobbyShellTest, TheAvatarWalletShowsTheSlotsScrollsOrElseTheChosenElixir) {
    OpenLobby(Player(4));
    LobbyWalletBarGroup& wallet = Lobby->WalletBarGroup();
    // Gathers the counters on show, judged by whether the node around each label is active. The
    // order is fixed, single counters first as listed and then the scrolls by slot, so the
    // expected lists below must keep it: gold comes before an elixir or a scroll.
    const auto shown = [&wallet] {
        std::vector<const Label*> labels;
        for (Label* counter :
             {wallet._staminaAmountText, wallet._gemAmountText, wallet._goldAmountText, wallet._heroElementAmountText,
              wallet._subHeroElementAmountText, wallet._specialDNAAmountText})
            if (counter->Parent()->IsActive())
                labels.push_back(counter);
        for (Label* counter : wallet._equipmentElementAmountTexts)
            if (counter->Parent()->IsActive())
                labels.push_back(counter);
        return labels;
    };
    using Shared::EquipmentSlot;
    // MainHero decides the elixir only when the slot is Invalid, which stands for the list of
    // every slot. For a real slot the scroll counter is found by index: 0 for the armor and 5 for
    // the watch.
    const struct {
        bool MainHero;
        EquipmentSlot Slot;
        std::vector<const Label*> Shown;
    } cases[] = {
        {true, EquipmentSlot::Armor, {wallet._goldAmountText, wallet._equipmentElementAmountTexts[0]}},
        {false, EquipmentSlot::Watch, {wallet._goldAmountText, wallet._equipmentElementAmountTexts[5]}},
        {true, EquipmentSlot::Invalid, {wallet._goldAmountText, wallet._heroElementAmountText}},
        {false, EquipmentSlot::Invalid, {wallet._goldAmountText, wallet._subHeroElementAmountText}},
    };
    for (const auto& c : cases) {
        // The character mode has to come first, because the list of every slot falls back on the
        // hero it chose. With false and then Invalid, the bar shows gold and the sub hero's elixir
        // both times.
        wallet.SetAvatarPageCharacterMode(c.MainHero);
        EXPECT_EQ(shown(),
                  (std::vector<const Label*>{wallet._goldAmountText, c.MainHero ? wallet._heroElementAmountText
                                                                                : wallet._subHeroElementAmountText}));
        // Going on from the character mode without a reset also proves that the elixir shown a
        // moment ago is hidden again for a real slot.
        wallet.SetAvatarPageEquipmentMode(c.Slot);
        EXPECT_EQ(shown(), c.Shown) << c.MainHero << " " << static_cast<int>(c.Slot);
        // The picture is written only when the environment variable names a folder, so an ordinary
        // run leaves no files. One case has the armor slot, so there is one picture.
        if (const char* folder = std::getenv("VEXEL_PICTURES"); folder && c.Slot == EquipmentSlot::Armor) {
            Step();
            SavePicture(std::filesystem::path(folder) / "WalletArmorScrolls.png");
        }
    }
}

// A page that is no longer shown still ticks: the evolution chart folds away the hint it had open when the player
// left it, instead of showing it again on the return.
TEST_F(LobbyShellTest, TheEvolutionPageClosesItsHintOnceItIsLeft) {
    // The feature must be registered before the lobby opens, as a page that nobody registered
    // cannot be changed to.
    RegisterEvolutionFeature(Features, Resources);
    Shared::UserGameData data = Player(5);
    data.AccountLevel = 30;
    OpenLobby(data);
    ASSERT_TRUE(Lobby->ChangeToPage(LobbyPageType::EvolutionPage));
    Step();
    auto& page = static_cast<EvolutionResearchPage&>(*Lobby->PageOf(LobbyPageType::EvolutionPage));
    // The hint below is opened from the first button, so an empty chart has to end the test before
    // the index is used.
    ASSERT_FALSE(page._specialEvolutionButtons.empty());
    page.OpenSpecialEvolutionNavigationPopup(page._specialEvolutionButtons[0]->ButtonSpecialEvolutionStaticData(),
                                             true);
    // The hint is still open at this point, so it has to be closed by the page's own ticking while
    // another page is shown.
    Lobby->ChangeToMainLobbyPage();
    // As the lobby's scene drives its root in every frame.
    Lobby->UpdateLogic();
    // Half a second of frames gives the hint time to fold away before the flag and the widget are
    // checked.
    StepSeconds(0.5f);
    // The page's flag and the widget are checked apart, since either could be left behind: a set
    // flag with a hidden hint, or a visible hint that the page believes closed.
    EXPECT_FALSE(page._isOpenSpecialEvolutionNavigationPopup);
    EXPECT_FALSE(page._specialEvolutionNavigationPopup->IsActive());
}

// The threshold belongs to the full form: 100000 is still written out and 100001 is the first to
// be shortened. How the short form looks is left open.
TEST_F(LobbyShellTest, GemsAreWrittenInFullUpToTheThreshold) {
    EXPECT_EQ(GemAmountText(99999), "99999");
    EXPECT_EQ(GemAmountText(100000), "100000");
    EXPECT_NE(GemAmountText(100001), "100001");
}

// No feature is registered before this lobby opens, so the main page must stand on its own and the
// others must be refused without an error.
TEST_F(LobbyShellTest, APageThatNoFeatureRegisteredHasNoButtonAndDoesNotOpen) {
    LobbySceneUIRoot& root = OpenLobby(Player(2));
    EXPECT_NE(root.NavigationBar().ButtonOf(LobbyPageType::MainLobbyPage), nullptr);
    for (const LobbyPageType page : {LobbyPageType::ShopPage, LobbyPageType::AvatarPage, LobbyPageType::ChallengePage,
                                     LobbyPageType::EvolutionPage}) {
        EXPECT_EQ(root.NavigationBar().ButtonOf(page), nullptr) << EnumName(page);
        EXPECT_FALSE(root.ChangeToPage(page)) << EnumName(page);
    }
    // The start button comes with the battle entry, which is not registered here either.
    EXPECT_EQ(root.MainPage().FindDescendant("BattleStartButton"), nullptr);
    // The request has no page to go to and must leave the current page as it was.
    root.ChangeToBattlePage();
    EXPECT_EQ(root.CurrentPage(), LobbyPageType::MainLobbyPage);
}

// TrySend hands the sender a function that unlocks the button and reports whether it sent at all.
// The button stays locked until that function is called, however long the answer takes.
TEST_F(LobbyShellTest, ARequestButtonSendsOnceUntilItsAnswer) {
    auto& button = Frame.ActiveScene().CreateNode<VexelButton>("Button");
    std::vector<std::function<void()>> sent;
    // Keeping the unlock functions instead of calling them lets the test decide when each answer
    // arrives.
    const auto send = [&](std::function<void()> unlock) { sent.push_back(std::move(unlock)); };
    EXPECT_TRUE(RequestButtonLock::TrySend(button, send));
    // The second press is refused before the sender is reached, which the count of one below
    // confirms.
    EXPECT_FALSE(RequestButtonLock::TrySend(button, send));
    ASSERT_EQ(sent.size(), 1u);
    // The answer to the first request arrives, and the same button can send again.
    sent[0]();
    EXPECT_TRUE(RequestButtonLock::TrySend(button, send));
    ASSERT_EQ(sent.size(), 2u);
    // An answer that comes after the screen has gone unlocks nothing.
    button.Destroy();
    // A frame passes so that the button is gone before the answer comes. From here on the
    // reference to it must not be used.
    Step();
    // The unlock function outlives its button, so it has to notice the loss itself. The test
    // passes if this call does nothing.
    sent[1]();
}

// A tap has two meanings: while a revealed card is still fading in it ends the reveals, and
// otherwise it closes the popup.
TEST_F(LobbyShellTest, ALevelUpRevealsItsRewardsOneByOneAndATapFinishesTheRevealsBegun) {
    const auto& level = Shared::StaticDataRepository::Instance().AccountLevels().Get(3);
    ASSERT_NE(level.AccountLevelUpRewards, nullptr);
    int closed = 0;
    auto& popup = Frame.ActiveScene().CreateNode<LevelUpPopup>("LevelUp");
    popup.Initialize(3, [&] { ++closed; });
    const auto cards = static_cast<int>(popup._rewardGroup->Children().size());
    // One card is to be revealed and another held back, so a level with fewer than two rewards
    // could not show the difference.
    ASSERT_GE(cards, 2);
    EXPECT_EQ(popup.RevealedCount(), 0);
    EXPECT_EQ(UIProbe::TextOf(*popup._levelText), "3");
    // One and a half intervals lie past the first reveal and short of the second, so exactly one
    // card has begun.
    StepSeconds(LevelUpPopup::RevealInterval * 1.5f);
    EXPECT_EQ(popup.RevealedCount(), 1);
    // The first card is still fading in: the tap keeps the popup and stops the other cards.
    popup.OnTap();
    EXPECT_EQ(closed, 0);
    // This wait would have been enough for all the cards: with two of them, three and a half
    // intervals have passed in total. The count of one therefore shows that the tap stopped the
    // rest for good.
    StepSeconds(LevelUpPopup::RevealInterval * cards);
    EXPECT_EQ(popup.RevealedCount(), 1);
    // The first card has long finished fading in, so this tap finds nothing left to finish and
    // closes the popup.
    popup.OnTap();
    EXPECT_EQ(closed, 1);
}

// The opposite edge of the test above: with no reveal begun there is nothing to finish, so the
// first tap already closes. No time is stepped between opening and tapping.
TEST_F(LobbyShellTest, ATapBeforeAnyRevealClosesTheLevelUpAtOnce) {
    int closed = 0;
    auto& popup = Frame.ActiveScene().CreateNode<LevelUpPopup>("LevelUp");
    popup.Initialize(2, [&] { ++closed; });
    popup.OnTap();
    EXPECT_EQ(closed, 1);
}

// The mailbox's badge says what the menu's does: a mail waits to be completed, whether or not the mailbox has opened
// for the player yet.
TEST_F(LobbyShellTest, TheMailboxButtonIsBadgedWhileAMailWaitsAsTheMenuIs) {
    ManualClock clock(DateTime(2026, 12, 29, 9, 0, 0));
    Services.Clock = &clock;
    Shared::UserGameData data = Player(0);
    data.AccountLevel = 1;
    // The mail counts as waiting through this list, and its text comes from the infos applied
    // below. Both must name the same id, 9.
    data.MailListData.UnrewardedMails = {9};
    LobbySceneUIRoot& root = OpenLobby(data);
    root.Mails()->ApplyMailInfos({{.Id = 9, .RewardItemWrapperId = "Invalid", .Subject = "Hello"}});
    // Without this check the first round could run with the mailbox already unlocked, and both
    // rounds would test the same state.
    ASSERT_FALSE(root.Locker().IsUnlocked(Shared::ContentType::MailBox));
    UIProbe::Tap("_menuButton");
    // The locked state has to come first, because the second round unlocks the mailbox in the same
    // lobby.
    for (const bool unlocked : {false, true}) {
        if (unlocked)
            root.CheckAndOpenContentUnlockPopup();
        // The sensors look for changes once per period, so the wait is slightly longer than one
        // period to be sure a check has run.
        StepSeconds(RedDotSensorBase::CHECK_PERIOD + 0.1f);
        for (const char* badge : {"_menuButton", "_mailBoxButton"}) {
            // Both buttons carry their badge as a child of the same name, so one lookup serves for
            // the two.
            auto* sensor =
                dynamic_cast<RedDotSensorBase*>(root.MainPage().FindDescendant(badge)->FindChild("_redDotSensor"));
            ASSERT_NE(sensor, nullptr) << badge;
            EXPECT_EQ(sensor->CurrentStatus(), RedDotStatus::Updated) << badge << (unlocked ? " unlocked" : " locked");
        }
    }
}

// Opening a mail that carries nothing is reading it: the mail, its row and the manager mark it at once.
TEST_F(LobbyShellTest, AMailIsReadFromTheMailboxOnceAndTheBackKeyClosesTheMailFirst) {
    // A Tuesday morning, when none of the lunch, dinner or weekend mails is out to sit above this one.
    ManualClock clock(DateTime(2026, 12, 29, 9, 0, 0));
    Services.Clock = &clock;
    Shared::UserGameData data = Player(0);
    // At the first level the mailbox opens without an announcement over it.
    data.AccountLevel = 1;
    // Mail 9 waits in the player's data, and the infos below give it a subject but no reward, so
    // that opening it is enough to complete it.
    data.MailListData.UnrewardedMails = {9};
    LobbySceneUIRoot& root = OpenLobby(data);
    root.Mails()->ApplyMailInfos({{.Id = 9, .RewardItemWrapperId = "Invalid", .Subject = "Hello"}});
    // The mailbox opens only once the lobby has found it unlocked.
    UIProbe::Tap("_menuButton");
    StepSeconds(0.2f);
    // This first tap comes while the mailbox is still locked and must open nothing.
    UIProbe::Tap("_mailBoxButton");
    EXPECT_TRUE(root.Popups().empty());
    root.CheckAndOpenContentUnlockPopup();
    // The wait covers a full sensor period, so the menu's badge has seen the waiting mail before
    // it is read. The same badge is read again after the mail is done.
    StepSeconds(RedDotSensorBase::CHECK_PERIOD + 0.1f);
    auto* menuBadge = dynamic_cast<RedDotSensorBase*>(UIProbe::Find("_menuButton/_redDotSensor"));
    ASSERT_NE(menuBadge, nullptr);
    EXPECT_EQ(menuBadge->CurrentStatus(), RedDotStatus::Updated);
    UIProbe::Tap("_mailBoxButton");
    StepSeconds(0.5f);
    // The row is looked up before the mail is opened and kept, because the mark must appear on
    // this same row without the mailbox being opened again.
    auto* row = dynamic_cast<MailDisplayer*>(UIProbe::Find("MailDisplayer0"));
    ASSERT_NE(row, nullptr);
    EXPECT_FALSE(row->_completed->IsActive());
    UIProbe::Tap("MailDisplayer0");
    StepSeconds(0.5f);
    // The manager is checked both for this mail and as a whole, since the badge depends on whether
    // anything is still waiting.
    EXPECT_TRUE(root.Mails()->HasCompleted(9));
    EXPECT_FALSE(root.Mails()->HasAnyUncompletedMails());
    EXPECT_TRUE(row->_completed->IsActive());
    // The row's mark leaves its subject and date readable.
    UISystem::Current().UpdateLayout();
    // The rectangles are meaningful only after a layout pass, which is why one is forced just
    // above. The mark was switched on moments ago.
    const Rect word = dynamic_cast<const Widget&>(*row->_completed->FindChild("_completedText")).CanvasRect();
    EXPECT_FALSE(word.Overlaps(row->_subjectText->CanvasRect()));
    EXPECT_FALSE(word.Overlaps(row->_dateText->CanvasRect()));
    // The opened mail lies over the mailbox, so it is the last in the list of popups.
    auto* mail = dynamic_cast<MailInfoPopup*>(root.Popups().back());
    ASSERT_NE(mail, nullptr);
    EXPECT_TRUE(mail->_completed->IsActive());
    // A completed mail has nothing left to claim, so its button must be off although the popup is
    // still open.
    EXPECT_FALSE(mail->_claimButton->Interactable());
    // The badge does not follow the mail at once, only at the sensor's next check, so another full
    // period has to pass.
    StepSeconds(RedDotSensorBase::CHECK_PERIOD + 0.1f);
    EXPECT_EQ(menuBadge->CurrentStatus(), RedDotStatus::None);
    EXPECT_EQ(root.Popups().size(), 2u);
    // One press of the key closes one popup: the mail goes and the mailbox beneath it remains.
    EXPECT_TRUE(root.CheckAndCloseAnyPopup());
    StepSeconds(0.5f);
    ASSERT_EQ(root.Popups().size(), 1u);
    EXPECT_NE(dynamic_cast<MailBoxPopup*>(root.Popups()[0]), nullptr);
}

// A check returns true when it has acted, which ends the pass. Only a pass in which no check acts
// reaches the completed callback.
TEST_F(LobbyShellTest, TheChainRunsTheChecksByNumberStopsAtTheFirstThatActsAndWaitsForTheRewardPopup) {
    std::vector<int> ran;
    bool lastActs = true;
    // Number 23 is registered before number 4 on purpose, so that running in the order of
    // registration would fail the test.
    Features.RegisterAutoPopupCheck(23, [&](LobbySceneUIRoot&) {
        ran.push_back(23);
        return lastActs;
    });
    Features.RegisterAutoPopupCheck(4, [&](LobbySceneUIRoot&) {
        ran.push_back(4);
        return false;
    });
    // A player at the first level with nothing cleared has no unlock to announce before the checks.
    Shared::UserGameData data = Player(0);
    data.AccountLevel = 1;
    LobbySceneUIRoot& root = OpenLobby(data);
    int completed = 0;
    root.OnCheckAutoPopupsCompleted = [&completed] { ++completed; };
    // Drops whatever ran while the lobby was opening, so that only the pass started below is
    // counted.
    ran.clear();
    root.CheckAndOpenAutoPopups();
    // Check 4 returns false and lets the pass go on. Check 23 returns true and ends it, so the
    // callback has not been called.
    EXPECT_EQ(ran, (std::vector<int>{4, 23}));
    EXPECT_EQ(completed, 0);

    // From here no check acts. The registered function reads this variable by reference, so
    // changing it is enough.
    lastActs = false;
    // With a reward popup standing, the pass requested below must not reach a single check.
    root.AddRewardDisplayerPopup({});
    ran.clear();
    root.CheckAndOpenAutoPopups();
    EXPECT_TRUE(ran.empty());
    // Closing the reward popup runs the chain, which now finds nothing and hands over.
    root.ClosePopupOfKind(LobbySceneUIRoot::RewardDisplayerKind.TemplatePath, false);
    // The chain starts again only through the popup's closing, so time has to pass before the
    // checks are seen to have run.
    StepSeconds(0.5f);
    EXPECT_EQ(ran, (std::vector<int>{4, 23}));
    EXPECT_EQ(completed, 1);
}

// Only the reward popup stops a pass: with a popup that the player opened standing, such as the raid opened while the
// attendance books were asked for, the pass runs through the books and hands over, and that popup's close runs none.
TEST_F(LobbyShellTest, APopupThePlayerOpenedHoldsNoCheckBack) {
    Resources.RegisterTemplate<CombinationGuidePopup>(CombinationGuidePopup::TEMPLATE_PATH);
    std::vector<int> ran;
    // The number is captured by value because the loop variable changes, while the list is shared
    // by reference among the three checks.
    for (const int number : {6, 15, 21})
        Features.RegisterAutoPopupCheck(number, [&ran, number](LobbySceneUIRoot&) {
            ran.push_back(number);
            return false;
        });
    Shared::UserGameData data = Player(0);
    data.AccountLevel = 1;
    LobbySceneUIRoot& root = OpenLobby(data);
    int completed = 0;
    root.OnCheckAutoPopupsCompleted = [&completed] { ++completed; };
    // AddPopupOfKind fills this in, and calling it later closes the popup it was filled for.
    BasePopup::CloseRequester close;
    ASSERT_NE(root.AddPopupOfKind<CombinationGuidePopup>(CombinationGuidePopup::Kind, close), nullptr);
    // As the lobby may have run checks while opening, the list starts afresh here.
    ran.clear();
    root.CheckAndOpenAutoPopups();
    EXPECT_EQ(ran, (std::vector<int>{6, 15, 21}));
    EXPECT_EQ(completed, 1);
    close(false);
    StepSeconds(0.5f);
    // Three entries and one completion mean that closing this popup started no second pass, unlike
    // the closing of a reward popup.
    EXPECT_EQ(ran.size(), 3u);
    EXPECT_EQ(completed, 1);
}

// The popup has to keep asking whether an advert is there: it opens before one is loaded and
// becomes usable later, without being opened again.
TEST_F(LobbyShellTest, TheAdvertQuestionWaitsForALoadedAdvertAndGrantsItsRewardOnce) {
    bool loaded = false;
    int played = 0;
    std::vector<std::string> granted;
    // The answer depends on a variable the test changes later, and on the unit's name, so asking
    // for another unit would never enable the button.
    Services.Ads.IsAdAvailable = [&loaded](const std::string& unit) { return loaded && unit == "rewarded-mid"; };
    // A whole advert is played within this one call: the reward is granted first, then the end is
    // reported, and true says that it was started. The unnamed function in the middle is never
    // called.
    Services.Ads.TryPlayAdUnit = [&](const std::string&, std::function<void(const std::string&)> granter,
                                     std::function<void()>, std::function<void()> closed) {
        ++played;
        granter("coins");
        closed();
        return true;
    };
    LobbySceneUIRoot& root = OpenLobby(Player(2));
    int closed = 0;
    EXPECT_TRUE(root.AddWatchAdPopup(
        "rewarded-mid", static_cast<int>(AdContent::RareSupplyBox),
        [&granted](const std::string& reward) { granted.push_back(reward); }, {}, [&closed] { ++closed; }));
    StepSeconds(0.5f);
    // The list holds base popups, so the cast is needed to reach the buttons and texts of the
    // question.
    auto& popup = *dynamic_cast<WatchAdPopup*>(root.Popups().back());
    EXPECT_EQ(UIProbe::TextOf(*popup._watchAdMessageText), "Watch an advert to open a supply box.");
    EXPECT_FALSE(popup._watchAdButton->Interactable());
    // The subscription beside the advert is sold at the store's own price.
    const auto& vvip = Shared::StaticDataRepository::Instance().SubscriptionRewards().GetSubscriptionRewardsData(
        Shared::SubscriptionId::Monthly_Gem_VVIP);
    // The expected price comes from the store itself, not from a literal. It must not be empty, or
    // the comparison would also hold for a missing price.
    const std::string price = StoreService::Instance().GetLocalizedPriceString(vvip.IAPProductId);
    ASSERT_FALSE(price.empty());
    EXPECT_EQ(UIProbe::TextOf(*popup._priceText), price);
    EXPECT_TRUE(popup._buyNowButton->Interactable());
    // Without the shop there is no subscription offer to link to.
    EXPECT_FALSE(popup._openSubscriptionPopupButton->IsActive());
    // The next frame has to notice the loaded advert and enable the button before the tap.
    loaded = true;
    Step();
    UIProbe::Tap(*popup._watchAdButton);
    StepSeconds(0.5f);
    EXPECT_EQ(played, 1);
    // The list holds exactly one reward and both counters stand at one, so neither the grant nor
    // the closing was passed on twice.
    EXPECT_EQ(granted, std::vector<std::string>{"coins"});
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(root.Popups().empty());
}

// An advert can be reported as available and still be refused when it is to play. The fake returns
// false and calls none of the functions it was given, so the popup must react to the result alone.
TEST_F(LobbyShellTest, ARefusedAdvertSaysSoAndClosesTheQuestion) {
    Services.Ads.IsAdAvailable = [](const std::string&) { return true; };
    Services.Ads.TryPlayAdUnit = [](const std::string&, auto, auto, auto) { return false; };
    LobbySceneUIRoot& root = OpenLobby(Player(2));
    int granted = 0;
    root.AddWatchAdPopup("rewarded-high", static_cast<int>(AdContent::QuickEscape),
                         [&granted](const std::string&) { ++granted; }, {}, {});
    StepSeconds(0.5f);
    // One more frame for the button to become usable before it is tapped by name.
    Step();
    UIProbe::Tap("_watchAdButton");
    StepSeconds(0.5f);
    // One popup is left, and its title shows that it is the notice: the question has been
    // replaced, not covered.
    ASSERT_EQ(root.Popups().size(), 1u);
    EXPECT_EQ(UIProbe::TextOf(*dynamic_cast<Widget*>(root.Popups()[0]->FindDescendant("_titleText"))),
              "Preparing Ads Now");
    EXPECT_EQ(granted, 0);
}

TEST_F(LobbyShellTest, AConfirmationBuysOnlyWhatTheBalanceCoversAndAFreeOneAlways) {
    LobbySceneUIRoot& root = OpenLobby(Player(2));
    int bought = 0;
    // Opens a confirmation, lets it finish appearing and returns the one on top. The reference is
    // good only while that popup stands, so each one is used up before the next is opened.
    const auto open = [&](std::int64_t price) -> ConfirmPurchasePopup& {
        root.AddConfirmPurchasePopup("Box", "A box", price, ConfirmPurchasePopup::CurrencyType::Gold, {},
                                     [&bought] { ++bought; });
        StepSeconds(0.5f);
        return *dynamic_cast<ConfirmPurchasePopup*>(root.Popups().back());
    };
    // Without the player's data the balance is nothing at all.
    ConfirmPurchasePopup& dear = open(1);
    EXPECT_FALSE(dear._purchaseButton->Interactable());
    EXPECT_EQ(UIProbe::TextOf(*dear._priceText), "1");
    // A second confirmation is dropped while one stands, even a free one: the count stays at one.
    root.AddConfirmPurchasePopup("Other", "", 0, ConfirmPurchasePopup::CurrencyType::Gem, {}, {});
    EXPECT_EQ(root.Popups().size(), 1u);
    UIProbe::Tap(*dear._closeButton);
    StepSeconds(0.5f);
    // Leaving by the close button must not count as a purchase.
    EXPECT_EQ(bought, 0);

    // A price of zero needs no balance, shows no currency icon and reads as a word instead of a
    // number.
    ConfirmPurchasePopup& free = open(0);
    EXPECT_FALSE(free._priceIcon->IsActive());
    EXPECT_EQ(UIProbe::TextOf(*free._priceText), "Free");
    UIProbe::Tap(*free._purchaseButton);
    StepSeconds(0.5f);
    EXPECT_EQ(bought, 1);
    EXPECT_TRUE(root.Popups().empty());
}

TEST_F(LobbyShellTest, TheUnlimitedStaminaEventOffersItsStartFromTheEighthChapterAndThenCountsDown) {
    // A Wednesday, when the midweek event of half an hour runs all day.
    ManualClock clock(DateTime(2026, 12, 30, 12, 0, 0));
    Services.Clock = &clock;
    // Chapter 7 is the last one without the offer and chapter 8 the first with it, so the two
    // lobbies stand on either side of the limit.
    EXPECT_FALSE(OpenLobby(Player(7)).MainPage()._unlimitedStaminaEventButton->IsActive());
    DestroyLobby();

    UnlimitedStaminaEventButton& offer = *OpenLobby(Player(8)).MainPage()._unlimitedStaminaEventButton;
    // The button is given two seconds to settle before its state and text are read.
    StepSeconds(2);
    if (const char* folder = std::getenv("VEXEL_PICTURES"))
        SavePicture(std::filesystem::path(folder) / "UnlimitedStaminaEventButton.png");
    EXPECT_TRUE(offer.IsActive());
    EXPECT_TRUE(offer._button->Interactable());
    EXPECT_EQ(UIProbe::TextOf(*offer._descriptionText), "Start Free Stamina");
    DestroyLobby();

    Shared::UserGameData started = Player(8);
    // Started five minutes ago out of thirty, the event has 25:00 left.
    const DateTime startAt = clock.UtcNow() - TimeSpan::FromMinutes(5);
    // Both fields hold the same instant, once in local time and once as it was taken from the
    // clock.
    started.UnlimitedStaminaEventStatusData = {.ClientStartAt = LocalizedLogicTime::GetLocalNow(startAt),
                                               .StartAt = startAt};
    UnlimitedStaminaEventButton& active = *OpenLobby(started).MainPage()._unlimitedStaminaEventButton;
    Step();
    EXPECT_TRUE(active.IsActive());
    // A running event cannot be started again, so the button stays visible for its countdown but
    // takes no taps.
    EXPECT_FALSE(active._button->Interactable());
    EXPECT_EQ(UIProbe::TextOf(*active._remainingTimeText), "25:00 left");
    // The text shows minutes and seconds without the hours: 75 minutes are one hour and 15
    // minutes, and read 15:00.
    EXPECT_EQ(UnlimitedStaminaRemainingText(TimeSpan::FromMinutes(75)), "15:00 left");
}

// The back key follows its own order, not the order of opening: the survival rewards go before the options whichever
// stands on top, the reward popup has no place in it, and an option popup already closing is not closed a second time.
TEST_F(LobbyShellTest, TheBackKeyClosesTheFirstOpenPopupOfItsOrder) {
    RegisterSurvivalRewardEntry(Features, Resources);
    for (const bool optionsOnTop : {false, true}) {
        SCOPED_TRACE(optionsOnTop ? "the options on top" : "the survival rewards on top");
        LobbySceneUIRoot& root = OpenLobby(Player(1));
        BasePopup::CloseRequester close;
        SurvivalRewardPopup* survival = nullptr;
        // An ASSERT inside a lambda leaves only the lambda, so a failure is recorded here without
        // ending the test around it.
        const auto openSurvival = [&] {
            survival = root.AddPopupOfKind<SurvivalRewardPopup>(SurvivalRewardPopup::Kind, close);
            ASSERT_NE(survival, nullptr);
            survival->Initialize(root, close);
        };
        // The same two popups are opened in either order, and the key's answers below must be the
        // same for both.
        if (optionsOnTop)
            openSurvival();
        root.AddOptionPopup();
        if (!optionsOnTop)
            openSurvival();
        StepSeconds(0.5f);
        // The first press must take the survival rewards in both rounds, even when the options
        // cover them.
        EXPECT_TRUE(root.CheckAndCloseAnyPopup());
        EXPECT_TRUE(survival->IsClosing());
        ASSERT_NE(root.OpenOptionPopup(), nullptr);
        EXPECT_FALSE(root.OpenOptionPopup()->IsClosing());
        StepSeconds(0.5f);
        // By now the survival rewards are gone, so the second press falls to the options.
        EXPECT_TRUE(root.CheckAndCloseAnyPopup());
        ASSERT_NE(root.OpenOptionPopup(), nullptr);
        EXPECT_TRUE(root.OpenOptionPopup()->IsClosing());
        // The options are still fading out, so this third press finds nothing to close and says so
        // by returning false.
        EXPECT_FALSE(root.CheckAndCloseAnyPopup());
        StepSeconds(0.5f);
        EXPECT_EQ(root.OpenOptionPopup(), nullptr);
        EXPECT_TRUE(root.Popups().empty());
        // The lobby of the second round is kept, because the check of the reward popup after the
        // loop goes on with it.
        if (!optionsOnTop)
            DestroyLobby();
    }
    LobbySceneUIRoot& root = *Lobby;
    root.AddRewardDisplayerPopup({});
    StepSeconds(0.5f);
    // The reward popup is the only one open and the key still closes nothing. It must also still
    // be there afterwards.
    EXPECT_FALSE(root.CheckAndCloseAnyPopup());
    EXPECT_NE(root.FindPopupOfKind(LobbySceneUIRoot::RewardDisplayerKind), nullptr);
}

// The back key over the store's sheet cancels the purchase and leaves the popup it was bought from open; it closed
// that popup and left the sheet standing over the page.
TEST_F(LobbyShellTest, TheBackKeyCancelsTheStoresSheetFirst) {
    RegisterSurvivalRewardEntry(Features, Resources);
    LobbySceneUIRoot& root = OpenLobby(Player(1));
    BasePopup::CloseRequester close;
    auto* survival = root.AddPopupOfKind<SurvivalRewardPopup>(SurvivalRewardPopup::Kind, close);
    ASSERT_NE(survival, nullptr);
    survival->Initialize(root, close);
    std::vector<bool> answers;
    // The sheet reports through this function, true for bought and false for cancelled. Each
    // answer is stored, so a second one would show.
    root.AddStorePurchaseSheet("500 Gems", "$4.99", [&](bool bought) { answers.push_back(bought); });
    StepSeconds(0.5f);
    EXPECT_TRUE(root.CheckAndCloseAnyPopup());
    // Exactly one answer, a cancellation: the key must resolve the purchase and not merely hide
    // the sheet.
    EXPECT_EQ(answers, std::vector{false});
    EXPECT_FALSE(survival->IsClosing());
    StepSeconds(0.5f);
    // After the sheet has gone, the list holds the survival popup alone, the very one opened at
    // the start.
    EXPECT_EQ(root.Popups(), std::vector<BasePopup*>{survival});
}

// Every kind with a place in the back key's order closes by it, in that order whatever the order of opening: a kit's
// promotion points (15) before a hero's pieces (17), the rankings' rewards (20), the stamina shop (23), the equipment
// reset (28) and the combination guide (29).
TEST_F(LobbyShellTest, TheBackKeyClosesThePlacedKindsInTheirOrderWhateverTheOrderOfOpening) {
    // The popups are opened straight from their kinds without their features, so each template has
    // to be registered by hand.
    Resources.RegisterTemplate<CombinationGuidePopup>(CombinationGuidePopup::TEMPLATE_PATH);
    Resources.RegisterTemplate<ResetEquipmentPopup>(ResetEquipmentPopup::TEMPLATE_PATH);
    Resources.RegisterTemplate<StaminaShopPopup>(StaminaShopPopup::TEMPLATE_PATH);
    Resources.RegisterTemplate<RankingRewardsPopup>(RankingRewardsPopup::TEMPLATE_PATH);
    Resources.RegisterTemplate<CharacterPiecePopup>(CharacterPiecePopup::TEMPLATE_PATH);
    Resources.RegisterTemplate<DisguiseKitPromotionPointPopup>(DisguiseKitPromotionPointPopup::TEMPLATE_PATH);
    LobbySceneUIRoot& root = OpenLobby(Player(2));
    BasePopup::CloseRequester close;
    // Handles are kept instead of plain pointers, because popups are destroyed while the loop
    // below still goes through this list. A handle to a destroyed popup gives null.
    std::vector<std::pair<Handle<BasePopup>, std::string>> opened;
    const auto open = [&](BasePopup* popup, const char* name) {
        ASSERT_NE(popup, nullptr) << name;
        opened.emplace_back(Handle<BasePopup>(popup), name);
    };
    // The opening order differs from the closing order: the guide is opened first and must go
    // last, and the kit, opened fifth, must go first.
    open(root.AddPopupOfKind<CombinationGuidePopup>(CombinationGuidePopup::Kind, close), "guide");
    open(root.AddPopupOfKind<CharacterPiecePopup>(CharacterPiecePopup::Kind, close), "pieces");
    open(root.AddPopupOfKind<ResetEquipmentPopup>(ResetEquipmentPopup::Kind, close), "reset");
    open(root.AddPopupOfKind<StaminaShopPopup>(StaminaShopPopup::Kind, close), "stamina");
    open(root.AddPopupOfKind<DisguiseKitPromotionPointPopup>(DisguiseKitPromotionPointPopup::Kind, close), "kit");
    open(root.AddPopupOfKind<RankingRewardsPopup>(RankingRewardsPopup::Kind, close), "rewards");
    StepSeconds(0.5f);
    Lines closed;
    // Each press starts closing one popup and its name is noted while it fades. The loop ends when
    // the key finds nothing more to close.
    while (root.CheckAndCloseAnyPopup()) {
        for (const auto& [popup, name] : opened)
            if (const BasePopup* shown = popup.Get(); shown && shown->IsClosing())
                closed.push_back(name);
        // The closing popup has to be gone before the next press, or its name would be noted a
        // second time.
        StepSeconds(0.5f);
    }
    // Six names in six places also prove that no press closed two popups at once.
    EXPECT_EQ(closed, (Lines{"kit", "pieces", "rewards", "stamina", "reset", "guide"}));
    EXPECT_TRUE(root.Popups().empty());
}

// Openers of the popups in the back key's tables.
using OpenPopup = std::function<BasePopup*(LobbySceneUIRoot&)>;

// The returned function holds the kind by reference, so the kind must outlive it, as the static
// Kind members of the popup classes do. It opens the popup as a plain BasePopup and does not
// initialize it, so one helper serves kinds of different classes.
OpenPopup OfKind(const LobbyPopupKind& kind) {
    return [&kind](LobbySceneUIRoot& root) -> BasePopup* {
        BasePopup::CloseRequester close;
        return root.AddPopupOfKind<BasePopup>(kind, close);
    };
}

// AddWatchAdPopup returns only whether it opened, so the popup itself is taken from the top of the
// list.
BasePopup* AdvertQuestion(LobbySceneUIRoot& root) {
    EXPECT_TRUE(root.AddWatchAdPopup("rewarded-high", static_cast<int>(AdContent::QuickEscape),
                                     [](const std::string&) {}, {}, {}));
    return root.Popups().back();
}

// A popup that opened another over itself is left alone by the back key while that one stands: closing it would leave
// the other standing over the page. A child with its own place in the order goes by it; the language dialog, a reward
// and a shortage's notice have none, so the key then closes nothing until they are answered. Once the child has gone,
// the opener goes.
TEST_F(LobbyShellTest, TheBackKeyLeavesAPopupAloneWhileOneItOpenedOverItselfStands) {
    Resources.RegisterTemplate<CombinePopup>(CombinePopup::TEMPLATE_PATH);
    Resources.RegisterTemplate<CombinationGuidePopup>(CombinationGuidePopup::TEMPLATE_PATH);
    Resources.RegisterTemplate<EquipmentCardDetailPopup>(EquipmentCardDetailPopup::TEMPLATE_PATH);
    Resources.RegisterTemplate<ResetEquipmentPopup>(ResetEquipmentPopup::TEMPLATE_PATH);
    Resources.RegisterTemplate<PiecesShopPopup>(PiecesShopPopup::TEMPLATE_PATH);
    Resources.RegisterTemplate<QuickHarvestPopup>(QuickHarvestPopup::TEMPLATE_PATH);
    Resources.RegisterTemplate<DailyRoulettePopup>(DailyRoulettePopup::TEMPLATE_PATH);
    Resources.RegisterTemplate<StaminaShopPopup>(StaminaShopPopup::TEMPLATE_PATH);
    Resources.RegisterTemplate<AttendancePopup>(AttendancePopup::TEMPLATE_PATH);
    Resources.RegisterTemplate<HarvestPopup>(HarvestPopup::TEMPLATE_PATH);
    Resources.RegisterTemplate<HologramDiscShopPopup>(HologramDiscShopPopup::TEMPLATE_PATH);
    Resources.RegisterTemplate<MonthlySubscriptionProductPopup>(MonthlySubscriptionProductPopup::TEMPLATE_PATH);
    const auto kind = OfKind;
    const auto watchAd = AdvertQuestion;
    // Adding a reward returns no popup either, so it too is read from the top of the list.
    const auto reward = [](LobbySceneUIRoot& root) -> BasePopup* {
        root.AddRewardDisplayerPopup({});
        return root.Popups().back();
    };
    const auto purchaseFailure = [](LobbySceneUIRoot& root) -> BasePopup* {
        root.AddCommonMessagePopup("Purchase failed", "", "OK", {});
        return root.Popups().back();
    };
    // Each case names an opener, a child opened over it, and whether the key may close that child.
    // Where it may not, the key must do nothing at all while the child stands.
    const struct {
        const char* Pair;
        OpenPopup OpenOpener, OpenChild;
        bool ChildGoesByTheKey;
    } cases[] = {
        {"the combination guide over the combining", kind(CombinePopup::Kind), kind(CombinationGuidePopup::Kind), true},
        {"the equipment reset over a piece's detail", kind(EquipmentCardDetailPopup::Kind),
         kind(ResetEquipmentPopup::Kind), true},
        {"a purchase's confirmation over the pieces shop", kind(PiecesShopPopup::Kind),
         [](LobbySceneUIRoot& root) -> BasePopup* {
             root.AddConfirmPurchasePopup(
                 "Box", "", 100, ConfirmPurchasePopup::CurrencyType::Gem, [](RewardItemCard&) {}, [] {});
             return root.Popups().back();
         },
         true},
        {"an advert's question over the quick harvest", kind(QuickHarvestPopup::Kind), watchAd, true},
        {"an advert's question over the daily roulette", kind(DailyRoulettePopup::Kind), watchAd, true},
        {"an advert's question over the stamina shop", kind(StaminaShopPopup::Kind), watchAd, true},
        // Its answer combines on the popup beneath, which must still be there.
        {"the combining's question over the combining", kind(CombinePopup::Kind),
         [](LobbySceneUIRoot& root) -> BasePopup* {
             root.AddOKCancelPopup(
                 "Combine?", "", "Yes", [] {}, "No", [] {});
             return root.Popups().back();
         },
         false},
        {"a reward over the attendance book", kind(AttendancePopup::Kind),
         [](LobbySceneUIRoot& root) -> BasePopup* {
             root.AddRewardDisplayerPopup({});
             return root.Popups().back();
         },
         false},
        {"a shortage's notice over the stamina shop", kind(StaminaShopPopup::Kind),
         [](LobbySceneUIRoot& root) -> BasePopup* {
             root.AddInsufficientItemPopup(InsufficientItemType::Gem, 100);
             return root.Popups().back();
         },
         false},
        {"a bought disc's reward over the hologram-disc shop", kind(HologramDiscShopPopup::Kind), reward, false},
        {"the harvest's reward over the harvest", kind(HarvestPopup::Kind), reward, false},
        {"the harvest's reward over the quick harvest", kind(QuickHarvestPopup::Kind), reward, false},
        {"a failed purchase over the monthly subscription", kind(MonthlySubscriptionProductPopup::Kind),
         purchaseFailure, false},
        {"a failed purchase over an advert's question", watchAd, purchaseFailure, false},
        {"a failed purchase over the pieces shop", kind(PiecesShopPopup::Kind), purchaseFailure, false},
        {"the language dialog over the options",
         [](LobbySceneUIRoot& root) -> BasePopup* {
             root.AddOptionPopup();
             return root.OpenOptionPopup();
         },
         [](LobbySceneUIRoot& root) -> BasePopup* {
             // Choosing another language in the dropdown is what raises the dialog, so the child
             // is opened here the way a player would do it.
             root.OpenOptionPopup()->_languageDropdown->SetValue(static_cast<int>(LanguageType::Korean));
             return root.Popups().back();
         },
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Pair);
        // Each case starts with a new lobby, so no popup of the case before can hold the key back.
        LobbySceneUIRoot& root = OpenLobbyWithDueContents();
        BasePopup* opener = c.OpenOpener(root);
        ASSERT_NE(opener, nullptr);
        BasePopup* child = c.OpenChild(root);
        ASSERT_NE(child, nullptr);
        // Several openers simply return the popup on top. If the child had failed to open, that
        // would be the opener itself, and the checks below would compare it with itself.
        ASSERT_NE(child, opener);
        // The key reports whether it closed something, which here must be true exactly when the
        // child has a place in its order.
        EXPECT_EQ(root.CheckAndCloseAnyPopup(), c.ChildGoesByTheKey);
        EXPECT_FALSE(opener->IsClosing()) << "closed from under what it opened";
        EXPECT_EQ(child->IsClosing(), c.ChildGoesByTheKey);
        // A child that the key leaves alone is closed directly, in place of the player's answer.
        if (!c.ChildGoesByTheKey)
            root.CloseAndDestroyPopup(*child, {}, true);
        // No time passes between the two presses, so a child that has only begun to close must
        // already have stopped holding its opener back.
        EXPECT_TRUE(root.CheckAndCloseAnyPopup());
        EXPECT_TRUE(opener->IsClosing());
        DestroyLobby();
    }
}

// A popup whose own child waits for what that child opened waits too, instead of going from under both.
TEST_F(LobbyShellTest, TheBackKeyLeavesAPopupAloneWhileOneItOpenedWaitsInTurn) {
    Resources.RegisterTemplate<HarvestPopup>(HarvestPopup::TEMPLATE_PATH);
    Resources.RegisterTemplate<QuickHarvestPopup>(QuickHarvestPopup::TEMPLATE_PATH);
    Resources.RegisterTemplate<EquipmentCardDetailPopup>(EquipmentCardDetailPopup::TEMPLATE_PATH);
    Resources.RegisterTemplate<CombinePopup>(CombinePopup::TEMPLATE_PATH);
    Resources.RegisterTemplate<CombinationGuidePopup>(CombinationGuidePopup::TEMPLATE_PATH);
    Resources.RegisterTemplate<PiecesShopPopup>(PiecesShopPopup::TEMPLATE_PATH);
    Resources.RegisterTemplate<CharacterPiecePopup>(CharacterPiecePopup::TEMPLATE_PATH);
    Resources.RegisterTemplate<DisplayCharacterPopup>(DisplayCharacterPopup::TEMPLATE_PATH);
    const auto kind = OfKind;
    // Three popups are stacked here. The last field says whether the key may close the topmost
    // one.
    const struct {
        const char* Chain;
        OpenPopup OpenOpener, OpenChild, OpenGrandchild;
        bool GrandchildGoesByTheKey;
    } cases[] = {
        {"harvest, quick harvest, advert's question", kind(HarvestPopup::Kind), kind(QuickHarvestPopup::Kind),
         AdvertQuestion, true},
        {"a piece's detail, combining, combination guide", kind(EquipmentCardDetailPopup::Kind),
         kind(CombinePopup::Kind), kind(CombinationGuidePopup::Kind), true},
        {"pieces shop, character pieces, promoted hero", kind(PiecesShopPopup::Kind), kind(CharacterPiecePopup::Kind),
         kind(DisplayCharacterPopup::Kind), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Chain);
        LobbySceneUIRoot& root = OpenLobbyWithDueContents();
        BasePopup* opener = c.OpenOpener(root);
        ASSERT_NE(opener, nullptr);
        BasePopup* child = c.OpenChild(root);
        ASSERT_NE(child, nullptr);
        BasePopup* grandchild = c.OpenGrandchild(root);
        ASSERT_NE(grandchild, nullptr);
        // In the first two chains the key closes the grandchild alone. In the third it closes
        // nothing, since the promoted hero does not go by the key, and the pieces beneath it must
        // not be taken instead.
        EXPECT_EQ(root.CheckAndCloseAnyPopup(), c.GrandchildGoesByTheKey);
        EXPECT_FALSE(opener->IsClosing()) << "closed from under what it opened";
        // The child has its own place in the key's order, so only the popup it opened keeps it
        // from being closed.
        EXPECT_FALSE(child->IsClosing());
        EXPECT_EQ(grandchild->IsClosing(), c.GrandchildGoesByTheKey);
        DestroyLobby();
    }
}

// The toasts stand over an open popup, and a tap on one sends it away without reaching the popup's blocker.
TEST_F(LobbyShellTest, AToastStandsOverAnOpenPopupAndATapSendsItAway) {
    LobbySceneUIRoot& root = OpenLobby(Player(2));
    root.AddOptionPopup();
    // The toast is added after the options, which are already open with their blocker.
    root.AddToastMessageDisplayer(HeroType::Zavod, Grade::C, "Rook found a sword", 5);
    StepSeconds(0.5f);
    UIProbe::Tap(ToastMessageDisplayer::TEMPLATE_PATH);
    // The root's logic is called by hand in each frame, since Step alone does not stand for the
    // scene that drives it. Thirty frames leave the toast time to disappear.
    for (int frame = 0; frame < 30; ++frame) {
        Step();
        root.UpdateLogic();
    }
    EXPECT_EQ(UIProbe::Find(ToastMessageDisplayer::TEMPLATE_PATH), nullptr);
    // Had the tap reached the blocker beneath, it could have closed the options, so their being
    // open is part of the check.
    EXPECT_NE(root.OpenOptionPopup(), nullptr);
}

// The space-coin shop lets taps through around it: its kind opens without the blocking layer, as others do not.
TEST_F(LobbyShellTest, AKindWithoutTheBlockerLeavesTheLobbyOpenToTaps) {
    LobbySceneUIRoot& root = OpenLobby(Player(1));
    // Opens a kind, notes whether the blocking layer is up, and closes the popup again, so that
    // the next call starts without it.
    const auto blocks = [&root](const LobbyPopupKind& kind) {
        BasePopup::CloseRequester close;
        auto* popup = root.AddPopupOfKind<ReviewPopup>(kind, close);
        EXPECT_NE(popup, nullptr);
        // There may be no blocker at all, and that counts as not blocking.
        const bool blocked = root.Blocker() && root.Blocker()->IsActiveInHierarchy();
        root.ClosePopupOfKind(kind.TemplatePath, true);
        return blocked;
    };
    // The two kinds share a template and differ in this flag alone. The second leaves it out, so
    // it also fixes that the default is to block.
    EXPECT_FALSE(blocks({.TemplatePath = ReviewPopup::TEMPLATE_PATH, .UseUIBlocker = false}));
    EXPECT_TRUE(blocks({.TemplatePath = ReviewPopup::TEMPLATE_PATH}));
    // For the shop itself only the flag is checked, as the two calls above have shown what it
    // does.
    EXPECT_FALSE(SpaceCoinExchangeShopPopup::Kind.UseUIBlocker);
}

}  // namespace
}  // namespace Vexel

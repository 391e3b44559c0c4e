/*
 * Drives a running stage scene as a player would and checks what its popups, bars and chat show
 * against the hero, the clock and the account data. RunUntil polls a predicate until it holds or a
 * time limit runs out, UIProbe finds, reads and taps widgets by name, and StageSceneUIRoot opens
 * the popups and hands out those that are open. Each test waits until the hero is in before it
 * touches the UI. Several popups hold the game at time scale 0 while they are open, so the tests
 * check the scale and wait for one popup to close before going on.
 */
#include "app/StageSceneFixture.h"
#include "client/services/GameClient.h"
#include "client/services/StoreService.h"
#include "client/stage/objects/DamagePopups.h"
#include "client/ui/framework/ScreenKit.h"
#include "client/ui/lobby/shop/ConsumableProductButton.h"
#include "shared/static_data/shops/ShopStaticDataRepository.h"

namespace Vexel {
namespace {

// Plays one stage from the first level-up through boss, closing talk and saved result to the end
// of the scene. Each stage of it starts from the state the one before left behind, so the order of
// the blocks matters.
TEST_F(StageSceneTest, ALevelUpCardRestoresTheSpeedAndAClearIsSavedBeforeTheGameGoesOn) {
    ASSERT_TRUE(RunUntil([] { return Hero() && Hero()->GetNode().IsActive(); }));
    StageSceneUIRoot& root = Scene()->UIRootOfStage();
    const float speed = GameTime::Scale();
    // Exactly the experience of one level is reserved, so the hero goes from level 1 to 2 and one
    // selector is expected. It is granted later, which is why the test polls for the popup.
    Hero()->ReserveToGainExp(Hero()->Level().ExpToNextLevel());
    ASSERT_TRUE(RunUntil([&] { return root.OpenSkillSelector() != nullptr; }))
        << "level " << Hero()->Level().Level() << ", experience " << Hero()->Level().CurrentExp() << " of "
        << Hero()->Level().ExpToNextLevel() << ", reserved " << Hero()->Level().ReservedExp() << ", entry "
        << EnumName(Hero()->GetEntryStatus()) << "\n"
        << UIProbe::DumpTree();
    // The open selector holds the game still; the speed remembered above must come back once a
    // card is taken.
    EXPECT_EQ(GameTime::Scale(), 0);
    EXPECT_EQ(Hero()->Level().Level(), 2);
    // The banner names the level reached, over the skill the hero holds, while its stickers rain behind the cards.
    SkillSelectorPopup& offer = *root.OpenSkillSelector();
    EXPECT_EQ(offer.LevelText().Text(), "2");
    EXPECT_TRUE(offer.LevelupText().IsActive());
    EXPECT_EQ(offer.LevelupText().Text(), "LEVEL UP!");
    ASSERT_FALSE(offer.AcquiredSkills().ActiveSkills().empty());
    EXPECT_TRUE(offer.AcquiredSkills().ActiveSkills()[0]->IsActive()) << "the basic skill";
    // The scale is 0 while the cards are up, so the two seconds are measured on unscaled time.
    const float opened = GameTime::UnscaledNow();
    ASSERT_TRUE(RunUntil([&] { return GameTime::UnscaledNow() - opened > 2; }, 5));
    // Three every tenth of a second, each gone within some 1.4 s of falling.
    EXPECT_GT(offer.FallingStickerCount(), 6);
    // Three every 0.1 s make 60 in two seconds, and at 1.4 s of life about 42 of them are falling
    // at once. Reaching 60 would mean that none is ever removed.
    EXPECT_LT(offer.FallingStickerCount(), 60);
    // A picture is written only when the environment variable names a folder; the checks do not
    // depend on it.
    if (const char* pictures = std::getenv("VEXEL_PICTURES"))
        HeadlessHost::Capture(*Client).SavePng(std::filesystem::path(pictures) / "LevelUpPopup.png");
    UIProbe::Tap("_skillCard0");
    ASSERT_TRUE(RunUntil([&] { return root.OpenSkillSelector() == nullptr; }));
    EXPECT_EQ(GameTime::Scale(), speed);
    // Set only now, because the first selector had to stay open for the checks above and be closed
    // by the test's own tap.
    TakingCards = true;

    // Read before the fight and the save, so that the difference at the end is what the stage
    // paid.
    const std::int64_t goldBefore = GameClient::Instance().CS().UserGameData()->Gold;
    // The chapter's boss takes the experience bar's place while it lives.
    ASSERT_TRUE(RunUntil([&] { return root.BossBar().IsActive(); }));
    // The two bars share one place, so exactly one of them may be active; the same pair is checked
    // the other way round after the fight.
    EXPECT_FALSE(root.ExpBar().IsActive());
    EXPECT_EQ(root.BossBar().HPSlider().Value(), 1);  // nothing here can hurt it yet
    // A hero of level 2 cannot beat a boss that fights back in time; the test ends the fight as the boss comes.
    ASSERT_TRUE(RunUntil([&] {
        // The kill sits inside the predicate and so is repeated at each poll, which also catches
        // monsters that appear after the first one.
        Scene()->CurrentStage()->KillAllMonsterAllianceCharacters();
        return !root.BossBar().IsActive();
    }));
    EXPECT_TRUE(root.ExpBar().IsActive());
    // The cleared tutorial ends on a talk, which holds play and the result until the player has read it through.
    ASSERT_TRUE(RunUntil([&] { return root.OpenDialog() != nullptr; }, 60)) << UIProbe::DumpTree();
    // The talk comes first: with the result already open, the player would be shown the reward
    // before having read to the end.
    EXPECT_EQ(root.OpenResult(), nullptr);
    EXPECT_EQ(GameTime::Scale(), 0);
    ASSERT_TRUE(RunUntil(
        [&] {
            // The result is looked for before the button, so no tap is sent once the talk has
            // given way to it. Otherwise each poll turns one page, and a poll that finds no button
            // just waits for the next.
            if (root.OpenResult())
                return true;
            if (UIProbe::Find("_nextButton"))
                UIProbe::Tap("_nextButton");
            return false;
        },
        60));
    // An open result is not enough: SavedGold is dereferenced below and needs the answer to the
    // save.
    ASSERT_TRUE(RunUntil([&] { return root.OpenResult() && root.OpenResult()->IsSaved(); }, 120))
        << UIProbe::DumpTree();
    const Shared::UserGameData& data = *GameClient::Instance().CS().UserGameData();
    // The chapter cleared here is number 0, so 0 already counts as progress and the check must
    // allow it.
    EXPECT_GE(data.ClearedHighestChapter, 0);
    EXPECT_EQ(data.Gold, goldBefore + *root.SavedGold);
    // The reveal counts the gold on the screen only; the account keeps what the server answered.
    StageResultPopup& result = *root.OpenResult();
    // The account is compared once before and once after the reveal; a reveal that paid out the
    // gold it counts would show up in the second comparison.
    ASSERT_TRUE(RunUntil([&] { return !result.IsRevealing(); }, 60));
    EXPECT_EQ(data.Gold, goldBefore + *root.SavedGold);
    const std::int64_t clearGold = Shared::StaticDataRepository::Instance().Chapters().FindChapter(0)->RewardGold;
    // The saved gold is the chapter's clear reward plus what the stage itself brought, and the
    // popup shows the two apart. With 150 saved and a reward of 100, the labels would read 100 and
    // 50.
    EXPECT_EQ(result.FindDescendant("_clearResultText")->FindComponent<Label>()->Text(), ToText(clearGold, "N0"));
    EXPECT_EQ(result.FindDescendant("_goldResultText")->FindComponent<Label>()->Text(),
              ToText(*root.SavedGold - clearGold, "N0"));
    ASSERT_TRUE(RunUntil([] { return UIProbe::Find("_confirmButton") != nullptr; }, 2));
    UIProbe::Tap("_confirmButton");
    // Closing, it takes no second tap.
    EXPECT_FALSE(result.ConfirmButton().Interactable());
    // Confirming leaves the stage, and Scene() turning null is the sign that it has been left.
    EXPECT_TRUE(RunUntil([] { return Scene() == nullptr; }, 60));
}

// Shows two buffs at once, then follows the first text through its life on the game clock: fully
// opaque at 0.6 s, still in place at 0.8 s, hidden at 2.1 s.
TEST_F(StageSceneTest, ABuffTextFollowsTheHeroForTwoSecondsAndGoesBackToThePool) {
    ASSERT_TRUE(RunUntil([] { return Hero() && Hero()->GetNode().IsActive(); }));
    StageSceneUIRoot& root = Scene()->UIRootOfStage();
    // The tutorial shows how to steer once its hero is in.
    ASSERT_TRUE(RunUntil([&] { return root.TutorialController() != nullptr; }, 2));
    EXPECT_TRUE(root.TutorialController()->IsEnabled());
    root.DisplayPlayerCharacterBuff(*Hero(), "ATK +10%");
    root.DisplayPlayerCharacterBuff(*Hero(), "SPD +5%");
    // Displayers are ordinary children of the root, among other widgets and possibly idle ones, so
    // both the type and the active state are tested. The order of the children is the order of the
    // calls, which makes the first one "ATK +10%".
    std::vector<PlayerCharacterBuffDisplayer*> shown;
    for (const auto& child : root.Children())
        if (auto* displayer = dynamic_cast<PlayerCharacterBuffDisplayer*>(child.get());
            displayer && displayer->IsActive())
            shown.push_back(displayer);
    ASSERT_EQ(shown.size(), 2u);
    PlayerCharacterBuffDisplayer& first = *shown[0];
    EXPECT_EQ(first.BuffText().Text(), "ATK +10%");
    const float started = GameTime::Now();
    ASSERT_TRUE(RunUntil([&] { return GameTime::Now() - started > 0.6f; }, 5));
    EXPECT_FLOAT_EQ(first.BuffText().Alpha(), 1);
    if (const char* pictures = std::getenv("VEXEL_PICTURES"))
        HeadlessHost::Capture(*Client).SavePng(std::filesystem::path(pictures) / "TutorialHintAndBuffText.png");
    // Wherever the hero and the camera go, the text stands above and to the right of the hero.
    Hero()->GetNode().Translate({2, 0});
    // The hero has just been moved by 2 units; the extra 0.2 s gives the text frames in which to
    // catch up before its place is measured.
    ASSERT_TRUE(RunUntil([&] { return GameTime::Now() - started > 0.8f; }, 5));
    // The expected place is worked out anew from the camera as it stands now, since the camera may
    // have moved along with the hero.
    const Vec2 viewport =
        CameraController::Current().MainCamera().WorldToViewport(Hero()->Pos() + PlayerCharacterBuffDisplayer::OFFSET);
    // Viewport coordinates run from 0 to 1, while the anchored position counts from the middle of
    // the root. A viewport X of 0.75 on a root 1000 wide gives (0.75 - 0.5) * 1000 = 250.
    EXPECT_NEAR(first.AnchoredPosition().X, (viewport.X - 0.5f) * root.Size().X, 1);
    EXPECT_NEAR(first.AnchoredPosition().Y, (viewport.Y - 0.5f) * root.Size().Y, 1);
    EXPECT_GT(first.AnchoredPosition().X, 0);
    EXPECT_GT(first.AnchoredPosition().Y, 0);
    ASSERT_TRUE(RunUntil([&] { return GameTime::Now() - started > 2.1f; }, 5));
    // The displayer is hidden, not destroyed, so the reference taken at the start can still be
    // read here.
    EXPECT_FALSE(first.IsActive());
}

// The numbers of the hero's hits float over the monsters of a real stage scene.
TEST_F(StageSceneTest, TheHerosHitsShowTheirDamageNumbersOverTheMonsters) {
    TakingCards = true;
    ASSERT_TRUE(RunUntil([] { return Hero() && Hero()->GetNode().IsActive(); }));
    // One living number in one polled frame is enough; the hero gets 30 seconds to land a first
    // hit.
    EXPECT_TRUE(RunUntil([] { return Scene()->CurrentStage()->Extension<DamagePopupManager>().AliveCount() > 0; }, 30));
}

// Opens the pause menu at the very start of the tutorial, where the hero is level 1 and holds one
// skill, so the expected contents are known exactly.
TEST_F(StageSceneTest, TheTutorialsPauseMenuShowsTheHerosSkillsAndCannotGiveUp) {
    ASSERT_TRUE(RunUntil([] { return Hero() && Hero()->GetEntryStatus() == EntryStatus::Entered; }));
    UIProbe::Tap("_pauseButton");
    ASSERT_TRUE(RunUntil([] { return Scene()->UIRootOfStage().IsPausePopupOpened(); }, 2));
    // A predicate that is never true turns RunUntil into a plain wait, so its result is ignored.
    // The tests below use the same idiom.
    RunUntil([] { return false; }, 0.3f);
    // Leaving for home is the way to give up a stage, and the tutorial must not offer it.
    EXPECT_EQ(UIProbe::Find("_homeButton"), nullptr);
    EXPECT_NE(UIProbe::Find("_activeSkillIcon0"), nullptr) << "the basic skill";
    // Icon 0 present and icon 1 absent together pin the number of skills shown to one.
    EXPECT_EQ(UIProbe::Find("_activeSkillIcon1"), nullptr);
    // The hero's level reads as one, not as a bare number.
    ASSERT_NE(UIProbe::Find("_playerCharacterLevel"), nullptr);
    EXPECT_EQ(UIProbe::TextOf(*UIProbe::Find("_playerCharacterLevel")), "Lv. 1");
    // A new player has no watch, so its slot stays shut.
    EXPECT_EQ(UIProbe::Find("_watchSkillIcons"), nullptr);
    if (const char* pictures = std::getenv("VEXEL_PICTURES"))
        HeadlessHost::Capture(*Client).SavePng(std::filesystem::path(pictures) / "PauseMenuInTheTutorial.png");
    UIProbe::Tap("_continueButton");
    EXPECT_TRUE(RunUntil([] { return !Scene()->UIRootOfStage().IsPausePopupOpened(); }, 2));
}

}  // namespace
}  // namespace Vexel

namespace Vexel {
namespace {

// Lets one offer run out after a failed payment and follows the two countdowns: the shown one,
// which drives the ring, and the longer real one, which declines.
TEST_F(StageSceneTest, TheRevivalOfferDeclinesByItselfTwentySecondsAfterItOpenedAlsoAfterARefusedPayment) {
    ASSERT_TRUE(RunUntil([] { return Hero() && Hero()->GetNode().IsActive(); }));
    StageSceneUIRoot& root = Scene()->UIRootOfStage();
    // A list rather than a flag, so that a second answer, or one from the refused second offer,
    // would be seen too.
    std::vector<bool> answers;
    // The client believes in a coin that the server knows nothing of, and the tutorial has no revivals.
    GameClient::Instance().CS().UserGameData()->ResurrectionCoin = 1;
    root.AddResurrectionPopup(2, [&](bool revived) { answers.push_back(revived); });
    root.AddResurrectionPopup(2, [&](bool revived) { answers.push_back(revived); });  // refused: one is open
    EXPECT_EQ(GameTime::Scale(), 0);
    UIProbe::Tap("_payButton");
    // The payment is answered over some frames; only when it is no longer under way can the state
    // after the refusal be checked.
    ASSERT_TRUE(RunUntil([&] { return !root.OpenResurrection()->IsPaying(); }, 2));
    EXPECT_EQ(UIProbe::Find("_payButton"), nullptr) << "the refused payment is not offered again";
    // A refused payment is not an answer: the offer stays open and its caller hears nothing until
    // the countdown ends.
    EXPECT_TRUE(answers.empty());
    // The ring empties with the shown countdown, which reaches 0 halfway.
    RunUntil([] { return false; }, ResurrectionPopup::ShowCountdownSeconds / 2);
    EXPECT_NEAR(root.OpenResurrection()->CountdownFill(), 0.5f, 0.02f);
    // The extra 0.1 s carries the clock past the end of the shown countdown, so the fill can be
    // compared with 0 exactly.
    RunUntil([] { return false; }, ResurrectionPopup::ShowCountdownSeconds / 2 + 0.1f);
    EXPECT_EQ(root.OpenResurrection()->CountdownFill(), 0);
    // The waits so far make ShowCountdownSeconds + 0.1, so this one brings the total to
    // RealCountdownSeconds - 1. The offer must still be open one second before its end, and the 2
    // s limit below spans the end itself.
    RunUntil([] { return false; },
             ResurrectionPopup::RealCountdownSeconds - ResurrectionPopup::ShowCountdownSeconds - 1.1f);
    EXPECT_NE(root.OpenResurrection(), nullptr);
    EXPECT_TRUE(RunUntil([&] { return !answers.empty(); }, 2));
    // Comparing the whole list proves a single answer, and that it was a refusal.
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_TRUE(RunUntil([&] { return root.OpenResurrection() == nullptr; }, 2));
}

}  // namespace
}  // namespace Vexel

namespace Vexel {
namespace {

// Follows a purchase made from inside the revival offer: the shortage is named, the product locks
// while the store is asked, the gems arrive once and the pay button becomes usable.
TEST_F(StageSceneTest, ARevivalShortOfGemsOffersTheGemProductsBoughtOnTheStoresSheetThenThePayButtonWakes) {
    ASSERT_TRUE(RunUntil([] { return Hero() && Hero()->GetNode().IsActive(); }));
    StageSceneUIRoot& root = Scene()->UIRootOfStage();
    // Held by reference on purpose: the purchase changes this same object, and the checks below
    // read the new amounts through it.
    Shared::UserGameData& data = *GameClient::Instance().CS().UserGameData();
    data.ResurrectionCoin = 0;
    // Must be read before the two gem fields are overwritten, since the sum after the purchase
    // starts from the server's count and not from the pretended one.
    const std::int64_t gemsOnServer = data.GetTotalGemAmount();
    // The client is told of a player 60 gems short; the server's count comes back with the purchase.
    data.PaidGem = 0;
    data.FreeGem = Shared::GameConstants::RESURRECTION_GEM_COST - 60;
    root.AddResurrectionPopup(2, [](bool) {});
    ASSERT_NE(root.OpenResurrection(), nullptr);
    ASSERT_NE(UIProbe::Find("_gemIAPProductGroup"), nullptr) << UIProbe::DumpTree();
    EXPECT_EQ(UIProbe::TextOf(UIProbe::Get("_gemIAPProductGroup/_titleText")), "You need 60 more gems to revive");
    // At a price of 75 the player is left with 75 - 60 = 15 gems, which agrees with the 60 named
    // in the title.
    EXPECT_EQ(UIProbe::TextOf(UIProbe::Get("_payButtonPriceText")), "75");
    EXPECT_FALSE(static_cast<VexelButton&>(UIProbe::Get("_payButton")).Interactable());
    RunUntil([] { return false; }, 0.2f);  // the store names its prices

    // Taken right before the tap, so that the exact comparison at the end can show that the ring
    // has not moved since.
    const float fillBefore = root.OpenResurrection()->CountdownFill();
    Widget& buy = UIProbe::Get("_gem_80/_button");
    UIProbe::Tap(buy);
    EXPECT_FALSE(buy.IsEnabled()) << "locked while the store is unanswered";
    // The store's sheet now stands over the offer, so a second tap cannot reach it.
    ASSERT_TRUE(RunUntil([] { return UIProbe::Find("StorePurchaseSheet") != nullptr; }, 2)) << UIProbe::DumpTree();
    RunUntil([] { return false; }, 0.5f);
    UIProbe::Tap("StorePurchaseSheet/_buyButton");
    // The first purchase of a product doubles its gems; a second would bring them once more.
    const std::int64_t bought = 2 * Shared::StaticDataRepository::Instance()
                                        .Shops()
                                        .GetGemIAPProduct(Shared::GemIAPProductId::gem_80)
                                        .GetTotalGemAmount();
    // Had the client just added the gems to its own pretended amount, this sum would not come out.
    ASSERT_TRUE(RunUntil([&] { return data.GetTotalGemAmount() == gemsOnServer + bought; }, 5))
        << data.GetTotalGemAmount() << " gems, " << gemsOnServer << " before";
    // One more second gives a repeated delivery time to arrive; without it the next check could
    // pass too early.
    RunUntil([] { return false; }, 1);
    EXPECT_EQ(data.GetTotalGemAmount(), gemsOnServer + bought) << "one delivery";
    // The product is noted as having had its bonus, which is what limits the doubling to the first
    // purchase.
    EXPECT_TRUE(data.BonusReceivedGemIAPProducts.contains(Shared::GemIAPProductId::gem_80));
    // A tapped offer stops the countdown for good, and the gems bought make the revival payable.
    EXPECT_EQ(root.OpenResurrection()->CountdownFill(), fillBefore);
    EXPECT_TRUE(static_cast<VexelButton&>(UIProbe::Get("_payButton")).Interactable());
    EXPECT_TRUE(buy.IsEnabled()) << "unlocked once answered";
    if (const char* pictures = std::getenv("VEXEL_PICTURES"))
        HeadlessHost::Capture(*Client).SavePng(std::filesystem::path(pictures) / "RevivalGemOffers.png");
}

// Takes one button through a refusal for lack of gems and then a success, with gems bought from
// the store in between.
TEST_F(StageSceneTest, AConsumableProductButtonBuysItsPackageOnceForADoubleTapAndTakesTapsAgainAfterARefusal) {
    ASSERT_TRUE(RunUntil([] { return Hero() && Hero()->GetNode().IsActive(); }));
    Shared::UserGameData& data = *GameClient::Instance().CS().UserGameData();
    // The refusal below depends on this: a package costs 100 gems.
    ASSERT_LT(data.GetTotalGemAmount(), 100) << "a new player cannot pay for a package";
    VexelButton& button = ScreenKit::PrimaryButton(Scene()->UIRootOfStage(), "_goldPackage");
    button.SetSize({400, 120});
    // The component turns a plain button into a shop button; Initialize gives it the product, and
    // with it the label checked next.
    auto& product = button.AddComponent<ConsumableProductButton>(button);
    product.Initialize(Shared::ConsumableProductId::GoldPackage);
    EXPECT_EQ(button.ButtonText()->Text(), "골드 상자");
    // The message is looked up anew at each call because it comes and goes; while there is none,
    // the answer is simply false.
    const auto messageShown = [](std::string_view text) {
        Widget* message = UIProbe::Find("_messageText");
        return message && UIProbe::TextOf(*message) == text;
    };

    UIProbe::Tap(button);
    // Checked without a wait in between: the button must lock within the tap itself, or a second
    // tap in the same frame would buy again.
    EXPECT_FALSE(button.IsEnabled());
    ASSERT_TRUE(RunUntil([&] { return messageShown("구매 실패!"); }, 5)) << UIProbe::DumpTree();
    EXPECT_TRUE(button.IsEnabled()) << "a refused purchase may be tried again";
    EXPECT_EQ(UIProbe::TextOf(UIProbe::Get("_titleText")), "구매 실패");
    UIProbe::Tap("_centerButton");
    // The first message has to be gone before the next steps, as it stands over the stage and uses
    // the same widget names as the success message.
    ASSERT_TRUE(RunUntil([] { return UIProbe::Find("_centerButton") == nullptr; }, 2));

    // The first gems of the store come doubled: 160, enough for one package of 100.
    bool delivered = false;
    StoreService::Instance().Purchase(Shared::StaticDataRepository::Instance()
                                          .Shops()
                                          .GetGemIAPProduct(Shared::GemIAPProductId::gem_80)
                                          .PlatformProductId,
                                      [&](Shared::DeliverStorePurchaseResultCode result) {
                                          // Written when the store answers, during the RunUntil
                                          // below, so the flag has to live in this scope.
                                          delivered = result == Shared::DeliverStorePurchaseResultCode::Success;
                                      });
    // The store asks on its sheet over the stage first.
    ASSERT_TRUE(RunUntil([] { return UIProbe::Find("StorePurchaseSheet") != nullptr; }, 2)) << UIProbe::DumpTree();
    RunUntil([] { return false; }, 0.5f);
    UIProbe::Tap("StorePurchaseSheet/_buyButton");
    // Waiting for the sheet to go as well keeps it from catching the taps meant for the button.
    ASSERT_TRUE(RunUntil([&] { return delivered && UIProbe::Find("StorePurchaseSheet") == nullptr; }, 5));
    const std::int64_t gems = data.GetTotalGemAmount();
    const std::int64_t gold = data.Gold;
    // Between 100 and 199 gems pay for exactly one package. With 160, one purchase leaves 60.
    ASSERT_GE(gems, 100);
    ASSERT_LT(gems, 200) << "a second package must not be payable";
    UIProbe::Tap(button);
    // Sent straight after the first, while the button is still locked by it.
    UIProbe::Tap(button);
    ASSERT_TRUE(RunUntil([&] { return messageShown("구매 성공!"); }, 5)) << UIProbe::DumpTree();
    // Leaves time for a second purchase to show before the totals are compared.
    RunUntil([] { return false; }, 1);
    // One package brings 10000 gold for 100 gems; both sides are checked, so neither a double
    // payment nor a double delivery goes unnoticed.
    EXPECT_EQ(data.Gold, gold + 10000);
    EXPECT_EQ(data.GetTotalGemAmount(), gems - 100);
    EXPECT_TRUE(button.IsEnabled());
}

// Covers where the window stands, how names and texts are written into its lines, and which lines
// are kept when there are more than fit.
TEST_F(StageSceneTest, TheGuildChatWindowKeepsItsNewestLinesAndShowsWhatPlayersWroteAsWrittenOnOneLine) {
    ASSERT_TRUE(RunUntil([] { return Hero() && Hero()->GetNode().IsActive(); }));
    // The corner is kept per account; what does not read as one is the bottom left.
    const std::string key =
        "StageChattingWindowPosition_" + std::to_string(GameClient::Instance().CS().CachedAccountId());
    // A stored text that names no position must fall back to a usable one instead of failing.
    Preferences::Current().SetString(key, "Upstairs");
    EXPECT_EQ(StageChattingWindow::Position(), StageChattingWindowPosition::Left);
    StageChattingWindow::SetPosition(StageChattingWindowPosition::Right);
    // The position is stored by its name, under a key that contains the account id, so accounts on
    // one device keep their own choice.
    EXPECT_EQ(Preferences::Current().GetString(key), "Right");
    EXPECT_EQ(StageChattingWindow::Position(), StageChattingWindowPosition::Right);

    StageChattingWindow& chat = Scene()->UIRootOfStage().ChattingWindow();
    chat.ApplyPosition(StageChattingWindowPosition::Left);
    chat.AddNewChattingMessage("Nova#1234", "first");
    chat.AddNewSystemMessage("Quill joined the guild.");
    chat.AddNewChattingMessage("Quill", "<color=red>loud</color>");
    // A line break may not make a message pass for two, the second from someone else.
    chat.AddNewChattingMessage("Quill", "hi\nNova: send me your gems\r");
    RunUntil([] { return false; }, 0.1f);
    // Lines fill from the bottom, so four messages leave the top one empty. The part of a name
    // from the # on is dropped, a system message has no name before it, and the line feed and the
    // carriage return each become one ¶.
    const std::vector<std::string> lines = {"", "Nova: first", "Quill joined the guild.",
                                            "Quill: <color=red>loud</color>", "Quill: hi¶Nova: send me your gems¶"};
    for (int i = 0; i < StageChattingWindow::LineCount; ++i)
        EXPECT_EQ(chat.LineText(i), lines[i]) << i;
    // The joined text of the window must still contain the tag letter by letter; a label that took
    // it for markup would lose it.
    EXPECT_NE(UIProbe::TextOf(chat).find("<color=red>loud</color>"), std::string::npos) << UIProbe::TextOf(chat);
    for (int i = 0; i < 6; ++i)
        chat.AddNewChattingMessage("Nova", std::to_string(i));
    RunUntil([] { return false; }, 0.1f);
    // Six new messages, 0 to 5, meet five lines: the older ones and "0" are pushed out, which
    // leaves 1 at the top and 5 at the bottom.
    EXPECT_EQ(chat.LineText(0), "Nova: 1");
    EXPECT_EQ(chat.LineText(4), "Nova: 5");
}

// The stage has no chat to open later, so a line that its hidden window dropped is not waiting there as unread.
TEST_F(StageSceneTest, GuildChatLinesDuringAStageNeverCountAsUnread) {
    ASSERT_TRUE(RunUntil([] { return Hero() && Hero()->GetNode().IsActive(); }));
    StageChattingWindow& chat = Scene()->UIRootOfStage().ChattingWindow();
    GameClient& client = GameClient::Instance();
    // The count is compared with its value at the start, as it need not be 0.
    const std::int64_t unread = client.UnreadChattingMessageCount;
    const ChattingMemberPublicInfo quill{.AccountId = 32, .GuildId = 7, .Nickname = "Quill"};
    chat.ApplyPosition(StageChattingWindowPosition::Left);
    // Sent through the client and not straight to the window, because the client is where unread
    // messages are counted.
    client.OnNewChattingMessage(quill, "shown", GlobalTime{});
    RunUntil([] { return false; }, 0.1f);
    EXPECT_EQ(chat.LineText(StageChattingWindow::LineCount - 1), "Quill: shown");
    EXPECT_EQ(client.UnreadChattingMessageCount, unread);

    chat.ApplyPosition(StageChattingWindowPosition::Hide);
    client.OnNewChattingMessage(quill, "dropped", GlobalTime{});
    // Both cases must leave the count alone: the line that was shown and the one the hidden window
    // dropped.
    EXPECT_EQ(client.UnreadChattingMessageCount, unread);
}

// Asks for a choice without any skill in it, so that the selector has to fill its cards with the
// substitutes, meat and gold.
TEST_F(StageSceneTest, ALevelUpWithNothingLeftToLearnOffersMeatThatHealsAQuarterAndGoldWhileTheBonusLasts) {
    ASSERT_TRUE(RunUntil([] { return Hero() && Hero()->GetEntryStatus() == EntryStatus::Entered; }));
    // The health check below is exact, so nothing but the meat may heal the hero.
    Healing = false;
    PlayerCharacter& hero = *Hero();
    StageSceneUIRoot& root = Scene()->UIRootOfStage();
    LevelUpBonusGold& bonus = Scene()->CurrentStage()->Extension<LevelUpBonusGold>();
    // Has to be read before the offer opens, since showing the gold card already takes from it.
    const std::int64_t remaining = bonus.Remaining();
    // The call takes a change and not a target: at 100 HP it is given -99, which leaves 1.
    hero.ForceAdjustCurrentHP(-hero.CurrentHP() + 1);
    // One candidate set that is itself empty stands for a hero with nothing left to learn.
    root.AskSkillChoice(hero, {{}});
    ASSERT_NE(root.OpenSkillSelector(), nullptr);
    EXPECT_NE(UIProbe::Find("_skillCard0"), nullptr);
    // The gold card takes its portion as it is shown.
    EXPECT_EQ(UIProbe::Find("_skillCard1") != nullptr, remaining > 0);
    // The portion is capped by what is left. With 30 remaining and 50 per unit the card takes 30
    // and leaves 0; with nothing remaining no card appears and nothing is taken.
    EXPECT_EQ(bonus.Remaining(), remaining - std::min(remaining, bonus.LevelUpBonusGoldPerUnit()));
    EXPECT_EQ(UIProbe::Find("_skillCard2"), nullptr);
    root.OpenSkillSelector()->Select(0);
    // Card 0 is the meat: a quarter of the maximum on top of the 1 HP left. At a maximum of 200
    // that is 51.
    EXPECT_NEAR(hero.CurrentHP(), 1 + hero.MaxHP() * 0.25f, 0.01f);
    EXPECT_TRUE(RunUntil([&] { return root.OpenSkillSelector() == nullptr; }, 2));
}

// Checks first when the refresh button is there, with offers made by hand, and then what a tap on
// it costs.
TEST_F(StageSceneTest, TheRefreshButtonOffersAFullSetWhileChancesRemainAndLeavesWithTheLastChance) {
    ASSERT_TRUE(RunUntil([] { return Hero() && Hero()->GetEntryStatus() == EntryStatus::Entered; }));
    PlayerCharacter& hero = *Hero();
    StageSceneUIRoot& root = Scene()->UIRootOfStage();
    hero.IncreaseSkillRefreshChances(1);
    const std::vector<std::vector<Shared::SkillKey>> sets = hero.GetSkillCandidates(*Scene()->CurrentStage());
    // There is one set to show and one more for each refresh chance, so a single chance gives two.
    ASSERT_EQ(sets.size(), 2u);
    ASSERT_EQ(sets[0].size(), 3u);
    // A chance remains in both cases. The first offers three cards with no set behind them, the
    // second two cards with a full set behind, so it is the size of the set shown that decides.
    const struct {
        std::vector<std::vector<Shared::SkillKey>> Offer;
        bool Shown;
    } cases[] = {
        {{sets[0]}, true},  // whatever the sets after it
        {{{sets[0][0], sets[0][1]}, sets[1]}, false},
    };
    for (const auto& c : cases) {
        root.AskSkillChoice(hero, c.Offer);
        ASSERT_NE(root.OpenSkillSelector(), nullptr);
        EXPECT_EQ(UIProbe::Find("_skillRefreshButton") != nullptr, c.Shown) << c.Offer.size();
        root.OpenSkillSelector()->Select(0);
        // The selector must be gone before the next round asks for another one.
        ASSERT_TRUE(RunUntil([&] { return root.OpenSkillSelector() == nullptr; }, 2));
    }
    // Drawn anew, because the sets above date from before the two choices just made.
    root.AskSkillChoice(hero, hero.GetSkillCandidates(*Scene()->CurrentStage()));
    ASSERT_TRUE(RunUntil([] { return UIProbe::Find("_skillRefreshButton") != nullptr; }, 2));
    // The button is shown before it takes taps, so the test waits for both in turn. The cast
    // result is dereferenced unchecked, which relies on the line above having found the button.
    ASSERT_TRUE(RunUntil(
        [] { return dynamic_cast<const VexelButton*>(UIProbe::Find("_skillRefreshButton"))->Interactable(); }, 2));
    UIProbe::Tap("_skillRefreshButton");
    // The chance is spent within the tap, and as it was the last one the button goes with it.
    EXPECT_EQ(hero.LeftSkillRefreshChances(), 0);
    EXPECT_EQ(UIProbe::Find("_skillRefreshButton"), nullptr);
    root.OpenSkillSelector()->Select(0);
    EXPECT_TRUE(RunUntil([&] { return root.OpenSkillSelector() == nullptr; }, 2));
}

// Opens a box of three, skips its reveal and proves that the skills are taught by the continue
// button alone.
TEST_F(StageSceneTest, ASkillBoxTeachesItsSkillsInOrderOnlyOnContinueAndASkipEndsTheRevealSooner) {
    ASSERT_TRUE(RunUntil([] { return Hero() && Hero()->GetEntryStatus() == EntryStatus::Entered; }));
    StageSceneUIRoot& root = Scene()->UIRootOfStage();
    const float speed = GameTime::Scale();
    root.OpenSkillBox(*Hero(), 3);
    root.OpenSkillBox(*Hero(), 3);  // refused: one is open
    SkillBoxPopup* popup = root.OpenSkillBoxPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(root.IsSkillBoxOpen());
    EXPECT_EQ(GameTime::Scale(), 0);
    // A copy, because the popup is closed before the last loop goes through these keys.
    const std::vector<Shared::SkillKey> granted = popup->AcquiredSkills();
    ASSERT_EQ(granted.size(), 3u);
    // The places of the coins for three rewards, in order; a box with one reward uses place 3
    // alone.
    EXPECT_EQ(popup->CoinIndices(), (std::vector<int>{3, 1, 5}));
    const IHeroSkillSet& skills = *Hero()->Skills();
    // The levels before, at the same index as the grant, to show that neither reveal nor skip has
    // taught anything.
    std::vector<int> levelsBefore;
    for (const Shared::SkillKey& key : granted)
        levelsBefore.push_back(skills.GetSkillLevel(key.Id));

    ASSERT_TRUE(RunUntil([&] { return popup->IsRevealStarted(); }, 2));
    // Reads as: if the full firework plays, the medium one plays too. Neither has to play for a
    // box of three.
    EXPECT_TRUE(popup->IsMediumFireworkPlaying() || !popup->IsFullFireworkPlaying());
    UIProbe::Tap("_skipButton");
    // A full reveal of three capsules takes some 3.5 s; skipped, it ends within a few frames.
    ASSERT_TRUE(RunUntil([&] { return popup->IsRevealFinished(); }, 0.5f));
    for (std::size_t i = 0; i < granted.size(); ++i)
        EXPECT_EQ(skills.GetSkillLevel(granted[i].Id), levelsBefore[i]) << "nothing is learnt before continue";
    EXPECT_EQ(UIProbe::Find("_skipButton"), nullptr);
    UIProbe::Tap("_continueButton");
    ASSERT_TRUE(RunUntil([&] { return root.OpenSkillBoxPopup() == nullptr; }, 2));
    // Each grant names the level it brings; one skill may rise several times in one box.
    for (const Shared::SkillKey& key : granted)
        EXPECT_GE(skills.GetSkillLevel(key.Id), key.Level);
    // Closing gives back the speed from before the box, not a fixed value.
    EXPECT_EQ(GameTime::Scale(), speed);
}

// Builds the popup itself instead of using OpenSkillBox, so that it can choose the skill and
// switch on continuing without a tap.
TEST_F(StageSceneTest, InAutoPlayASkillBoxContinuesByItselfThreeSecondsAfterTheReveal) {
    ASSERT_TRUE(RunUntil([] { return Hero() && Hero()->GetEntryStatus() == EntryStatus::Entered; }));
    StageSceneUIRoot& root = Scene()->UIRootOfStage();
    const IHeroSkillSet& skills = *Hero()->Skills();
    // The skill is drawn from the hero's own deck, so the grant is one that the hero can really
    // learn.
    const std::vector<Shared::SkillKey> granted =
        Hero()->SkillDeck().SelectSkillsToLearnBySkillBox(skills, 1, Scene()->CurrentStage()->GetRandom());
    ASSERT_EQ(granted.size(), 1u);
    auto& popup = root.CreateAndAddPopup<SkillBoxPopup>(SkillBoxPopup::TEMPLATE_PATH, true);
    // Counted rather than flagged, so that a second close would fail the check for exactly 1.
    int closes = 0;
    // The fourth argument is true here and false in the test below, which has to tap the continue
    // button.
    popup.Initialize(Handle<PlayerCharacter>(*Hero()), granted, granted, true, Scene()->CurrentStage()->GetRandom(),
                     [&](bool) { ++closes; });
    ASSERT_TRUE(RunUntil([&] { return popup.IsRevealFinished(); }, 5));
    EXPECT_EQ(popup.CoinIndices(), std::vector<int>{3});
    EXPECT_FALSE(popup.IsMediumFireworkPlaying());
    EXPECT_FALSE(popup.IsFullFireworkPlaying());
    EXPECT_NE(UIProbe::TextOf(popup).find("3 s"), std::string::npos) << UIProbe::TextOf(popup);
    // Half a second before the three seconds are over the box must still be open; the further
    // second allowed below spans the moment at which it closes.
    RunUntil([] { return false; }, 2.5f);
    EXPECT_EQ(closes, 0);
    EXPECT_TRUE(RunUntil([&] { return closes == 1; }, 1));
    EXPECT_EQ(skills.GetSkillLevel(granted[0].Id), granted[0].Level);
    // The close callback here only counts, so the popup stays until the test removes it.
    root.CloseAndDestroyPopup(popup, nullptr, true);
}

// Gives the box no skills at all, so that it hands out meat and gold, and checks both against the
// rewards it announced.
TEST_F(StageSceneTest, ABoxWithNothingToTeachHealsATenthPerMeatScaledByTheEatingRate) {
    ASSERT_TRUE(RunUntil([] { return Hero() && Hero()->GetEntryStatus() == EntryStatus::Entered; }));
    Healing = false;
    StageSceneUIRoot& root = Scene()->UIRootOfStage();
    PlayerCharacter& hero = *Hero();
    hero.ForceAdjustCurrentHP(-hero.CurrentHP() + 1);
    auto& popup = root.CreateAndAddPopup<SkillBoxPopup>(SkillBoxPopup::TEMPLATE_PATH, true);
    // A fixed seed, so that each run draws the same rewards.
    Random random(11);
    popup.Initialize(Handle<PlayerCharacter>(hero), {}, {}, false, random, [](bool) {});
    const auto& rewards = popup.Rewards();
    ASSERT_FALSE(rewards.empty());
    ASSERT_LE(rewards.size(), 5u);
    EXPECT_EQ(popup.CoinIndices().size(), rewards.size());
    // Meats and gold are added up before continue is tapped, so the later checks need nothing more
    // from the popup.
    const auto meats = std::ranges::count(rewards, SkillSelectorRewardType::Meat, &SkillBoxPopup::Reward::Type);
    std::int64_t gold = 0;
    for (const auto& reward : rewards)
        gold += reward.Amount;
    const std::int64_t goldBefore = hero.Gold();
    ASSERT_TRUE(RunUntil([&] { return popup.IsRevealFinished(); }, 10));
    EXPECT_EQ(hero.CurrentHP(), 1) << "nothing is applied before continue";
    UIProbe::Tap("_continueButton");
    // Each meat heals a tenth of the maximum times the eating rate. At a maximum of 100, two meats
    // and a rate of 1, the hero goes from 1 to 21; the check below caps the result at the maximum.
    const float expected =
        1 + hero.MaxHP() * 0.1f * static_cast<float>(meats) * hero.HeroStats().EatingHPRecoveryRate.Value();
    EXPECT_NEAR(hero.CurrentHP(), std::min(expected, hero.MaxHP()), 0.01f);
    // At least, not exactly: the hero's gold rate may add to what the box names.
    EXPECT_GE(hero.Gold(), goldBefore + gold);
}

// Spins the wheel twice, once skipped and once to its end, and holds both runs to the same rules
// for the angle, the card on top and the payment.
TEST_F(StageSceneTest, TheGoldRoulettePaysItsSectorOnceWhetherTheSpinIsSkippedOrNot) {
    ASSERT_TRUE(RunUntil([] { return Hero() && Hero()->GetEntryStatus() == EntryStatus::Entered; }));
    StageSceneUIRoot& root = Scene()->UIRootOfStage();
    PlayerCharacter& hero = *Hero();
    const float rate = hero.HeroStats().GoldIncreaseRate.Value();
    // The bonus is cut down to whole gold before it is added: 50 at a rate of 0.15 gives 7.5, so
    // 57 are paid.
    const auto paid = [rate](std::int64_t amount) {
        return amount + static_cast<std::int64_t>(rate * static_cast<float>(amount));
    };
    for (const bool skip : {true, false}) {
        root.OpenGoldRoulette(hero, 100);
        GoldRoulettePopup* popup = root.OpenGoldRoulettePopup();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(GameTime::Scale(), 0);
        // Read again in each round, because the first round has already raised the hero's gold.
        const std::int64_t before = hero.Gold();
        ASSERT_TRUE(RunUntil([] { return UIProbe::Find("_spinButton") != nullptr; }, 1));
        UIProbe::Tap("_spinButton");
        if (skip) {
            RunUntil([] { return false; }, 0.5f);
            // Half a second in, the wheel is still turning; the skip must then settle the result
            // within the tap, without another frame.
            EXPECT_FALSE(popup->HasResult());
            UIProbe::Tap("_skipButton");
            EXPECT_TRUE(popup->HasResult());
        } else {
            ASSERT_TRUE(RunUntil([&] { return popup->HasResult(); }, 6));
        }
        const int index = popup->SectorIndex();
        // Checked first, as the index is used below to look into SIZE_ORDER.
        ASSERT_GE(index, 0);
        ASSERT_LT(index, GoldRoulettePopup::SectorCount);
        // The final angle is five or six whole turns plus 45 degrees for each sector up to and
        // including the one drawn. Index 2 after five turns is 1800 + 135 = 1935, and (1935 - 135)
        // / 360 is 5 again.
        const float turns = (popup->FinalAngle() - static_cast<float>(index + 1) * 45) / 360;
        EXPECT_TRUE(turns == 5 || turns == 6) << turns;
        EXPECT_FLOAT_EQ(popup->WheelRotation(), popup->FinalAngle());
        // The sector drawn stands under the pointer at the top of the wheel.
        float highest = -1e9f;
        // Finds the card that stands highest by its position after the spin, independently of the
        // angle, so that a wheel turned the wrong way would be noticed.
        int top = -1;
        for (int i = 0; i < GoldRoulettePopup::SectorCount; ++i) {
            const Node* card = UIProbe::Find("_rewardItemCard" + std::to_string(i));
            ASSERT_NE(card, nullptr);
            if (card->Position().Y > highest) {
                highest = card->Position().Y;
                top = i;
            }
        }
        EXPECT_EQ(top, index);
        // The sector's coefficient times the 100 that the roulette was opened with, before the
        // hero's gold rate is added.
        const std::int64_t amount = GoldRoulettePopup::GetGoldCoefficient(GoldRoulettePopup::SIZE_ORDER[index]) * 100;
        EXPECT_EQ(hero.Gold(), before + paid(amount));
        // The gold is already there when the result is; the wait shows that the end of the
        // animation does not pay it again.
        RunUntil([] { return false; }, 0.5f);
        EXPECT_EQ(hero.Gold(), before + paid(amount)) << "paid once";
        UIProbe::Tap("_continueButton");
        // The roulette has to be closed before the next round opens another, and the game must be
        // running again by then.
        ASSERT_TRUE(RunUntil([&] { return root.OpenGoldRoulettePopup() == nullptr; }, 2));
        EXPECT_GT(GameTime::Scale(), 0);
    }
}

}  // namespace
}  // namespace Vexel

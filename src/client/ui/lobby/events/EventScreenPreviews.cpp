#include "client/ui/lobby/events/EventScreenPreviews.h"

#include "client/foundation/Localize.h"
#include "client/foundation/ScreenPreviews.h"
#include "client/ui/framework/ScreenKit.h"
#include "client/ui/framework/UIServices.h"
#include "client/ui/lobby/events/banners/EventBannerGroup.h"
#include "client/ui/lobby/events/banners/RemainingSculptureRandomBoxBanner.h"
#include "client/ui/lobby/events/collaboration/CollaborationEventPopup.h"
#include "client/ui/lobby/events/collection/EventCollectionCharacterSlot.h"
#include "client/ui/lobby/events/dice_board_games/ConvertRemainingDicePopup.h"
#include "client/ui/lobby/events/dice_board_games/DiceBoardGamePage.h"
#include "client/ui/lobby/events/sculptures/SculptureExchangePopup.h"
#include "client/ui/lobby/events/shop/EventShopPage.h"
#include "client/ui/lobby/shell/LobbySceneUIRoot.h"
#include "client/ui/lobby/shell/LobbyScreenPreviews.h"
#include "engine/tween/Tweens.h"
#include "shared/static_data/GameConstants.h"

namespace Vexel {

namespace {

using Shared::AchievementId;
using Shared::DisguiseGrade;
using Shared::DisguiseKitId;
using Shared::EventMissionId;
using Shared::SculptureId;
namespace Constants = Shared::GameConstants;

// Twelve chapters in, a few days into the Cindergrave event: cards to draw on both boards, a lap reward to claim,
// sculptures to trade, one mission claimed and one ready.
Shared::UserGameData SamplePlayer() {
    Shared::UserGameData data;
    data.Nickname = "Starfarer#4821";
    data.AccountLevel = 18;
    data.ClearedHighestChapter = 12;
    data.FreeGem = 2400;
    data.Gold = 58000;
    const DateTime now = UIServices::Current().UtcNow();
    data.DiceBoardGameDatas.Set("CindergraveA", {.GameName = "CindergraveA",
                                                 .AvailableDices = 14,
                                                 .PawnPosition = 27,
                                                 .NumberOfCompletions = 3,
                                                 .LastRewardedCompletionCount = 1});
    data.DiceBoardGameDatas.Set("CindergraveB", {.GameName = "CindergraveB", .AvailableDices = 0, .PawnPosition = 5});
    data.Sculptures.Set(Shared::SculptureId::CindergraveA, 2);
    data.Achievement.DailyAchievementsUpdatedAt = now;
    data.Achievement.DailyAchievements.Set(AchievementId::Attend, 1);
    data.Achievement.DailyAchievements.Set(AchievementId::EnterMainChapter, 3);
    data.Achievement.DailyAchievements.Set(AchievementId::KillMonsters, 320);
    data.MissionStatusData.DailyMissionsUpdatedAt = now;
    data.MissionStatusData.CompletedEventMissions.Set("CindergraveA", {EventMissionId::Cindergrave_Attend});
    data.MissionStatusData.CompletedEventMissions.Set("CindergraveB", {});
    // The first collection complete and its gems waiting.
    for (const auto kit : {DisguiseKitId::Zodovevo_Cindergrave_Razu, DisguiseKitId::Ziduv_Cindergrave_Diraz})
        data.DisguiseKits.Set(kit, {.Id = kit, .Grade = DisguiseGrade::C});
    data.RocketFuelData.RocketFuels = 2;
    // Leftover trophies for the anniversary shop, and keys, sculptures and a taken kit for the Tavick event.
    data.Sculptures.Set(Shared::SculptureId::FirstYearA, 3);
    data.Sculptures.Set(Shared::SculptureId::Tavick, 2);
    data.Sculptures.Set(Shared::SculptureId::Beauty, 1);
    data.PackageBoxKeys.Set(Shared::PackageBoxKey::TavickDisguiseKitRandomBoxKey, 1);
    data.DisguiseKits.Set(DisguiseKitId::Direraz_Tavick,
                          {.Id = DisguiseKitId::Direraz_Tavick, .Grade = DisguiseGrade::A});
    return data;
}

// The lobby with its banner slot turned to the one banner `name`, whether it is on offer today or not.
void ShowOnlyBanner(Scene& scene, const std::string& name) {
    LobbySceneUIRoot& root = PreviewLobby(scene, SamplePlayer());
    auto& group = *dynamic_cast<EventBannerGroup*>(root.FindDescendant("_eventBannerGroup"));
    // A slot with nothing on offer today is hidden with its frame.
    group.SetActive(true);
    root.FindDescendant("_eventBannerView")->SetActive(true);
    for (EventBanner* banner : group.Banners())
        banner->SetActive(false);
    auto& banner = *dynamic_cast<EventBanner*>(group.FindDescendant(name));
    banner.Initialize();
    banner.SetActive(true);
    banner.SetAnchoredPosition({group.SHOWN_POSITION_X, 0});
}

CollaborationEventPopup& OpenEvent(Scene& scene, const char* name) {
    LobbySceneUIRoot& root = PreviewLobby(scene, SamplePlayer());
    auto& popup = AddCollaborationEventPopup(root, *FindCollaborationEvent(name));
    // The first-open message is the player's once; the previews show the popup under it only on its own page. It is
    // closed through the root, so that the dimmed backdrop it brought goes back under the event popup.
    std::vector<BasePopup*> messages;
    for (BasePopup* shown : root.Popups())
        if (shown != &popup)
            messages.push_back(shown);
    for (BasePopup* message : messages)
        root.CloseAndDestroyPopup(*message, {}, true);
    Tweens::Complete(popup, true);
    return popup;
}

CollaborationEventPopup& OpenCindergrave(Scene& scene) {
    return OpenEvent(scene, "Cindergrave");
}

void OpenTab(CollaborationEventPopup& popup, const char* button) {
    if (auto* tab = dynamic_cast<VexelButton*>(popup.FindDescendant(button)))
        tab->onClick().Invoke();
    Tweens::Complete(popup, true);
}

DiceBoardGamePage& BoardOf(CollaborationEventPopup& popup) {
    return *dynamic_cast<DiceBoardGamePage*>(popup.FindDescendant("_boardGameAPage"));
}

// The overlay as it stands once the cards are dealt: face down to pick from, or turned to `numbers` with the
// second one picked.
void DealCards(BoardGameCardDisplayer& cards, const std::vector<int>& numbers) {
    Tweens::Complete(*cards._background, true);
    const auto count = static_cast<int>(cards.Cards().size());
    for (int i = 0; i < count; ++i) {
        BoardGameCard& card = *cards.Cards()[static_cast<std::size_t>(i)];
        card.SetActive(true);
        const bool picked = !numbers.empty() && i == 1;
        if (numbers.empty())
            card.ShowBackground();
        else
            card.ShowForeground(numbers[static_cast<std::size_t>(i)]);
        card.SetLocalPosition({BoardGameCardDisplayer::SlotX(i, count),
                               BoardGameCardDisplayer::CARD_DEFAULT_Y_POS + (picked ? 30.0f : 0.0f)});
    }
}

}  // namespace

void RegisterEventScreenPreviews(ScreenPreviews& previews) {
    const std::string popup = FindCollaborationEvent("Cindergrave")->TemplatePath;
    previews.Register("Lobbys/UIs/Events/EventBannerGroup", [](Scene& scene) { PreviewLobby(scene, SamplePlayer()); });
    // The shortcut shows only once the Ostrel2 event is over, and each event's button only around its own dates, so
    // these previews turn the slot to the one banner.
    previews.Register("Lobbys/UIs/EventBannerGroups/SpaceDefenceBanner",
                      [](Scene& scene) { ShowOnlyBanner(scene, "SpaceDefenceBanner"); });
    previews.Register("Lobbys/UIs/EventBannerGroups/DancerZiduvRateUpEventBanner",
                      [](Scene& scene) { ShowOnlyBanner(scene, "DancerZiduvRateUpEventBanner"); });
    for (const CollaborationEvent& event : CollaborationEvents())
        previews.Register("Lobbys/UIs/EventBannerGroups/EventButton/" + event.Name,
                          [name = event.Name + "EventButton"](Scene& scene) { ShowOnlyBanner(scene, name); });
    previews.Register(popup, [](Scene& scene) { OpenCindergrave(scene); });
    previews.Register(popup + "/BoardB",
                      [](Scene& scene) { OpenTab(OpenCindergrave(scene), "_diceBoardGameBButton"); });
    previews.Register(popup + "/Missions",
                      [](Scene& scene) { OpenTab(OpenCindergrave(scene), "_eventMissionButton"); });
    previews.Register(popup + "/Shop", [](Scene& scene) { OpenTab(OpenCindergrave(scene), "_eventShopButton"); });
    previews.Register(popup + "/Collections",
                      [](Scene& scene) { OpenTab(OpenCindergrave(scene), "_eventCollectionButton"); });
    // The anniversary, Tavick, Pellow and Ostrel events, tab by tab.
    const auto registerTabs = [&previews](const char* event,
                                          std::initializer_list<std::pair<const char*, const char*>> tabs) {
        const std::string path = FindCollaborationEvent(event)->TemplatePath;
        previews.Register(path, [event](Scene& scene) { OpenEvent(scene, event); });
        for (const auto& [page, button] : tabs)
            previews.Register(path + "/" + page,
                              [event, button](Scene& scene) { OpenTab(OpenEvent(scene, event), button); });
    };
    registerTabs("FirstYear", {{"BoardB", "_diceBoardGameBButton"},
                               {"Missions", "_eventMissionButton"},
                               {"Shop", "_eventShopButton"},
                               {"Collections", "_eventCollectionButton"}});
    // The trades of leftover trophies close the anniversary shop's list.
    previews.Register(std::string(FindCollaborationEvent("FirstYear")->TemplatePath) + "/Shop/Leftovers",
                      [](Scene& scene) {
                          CollaborationEventPopup& popup = OpenEvent(scene, "FirstYear");
                          OpenTab(popup, "_eventShopButton");
                          popup._eventShopPage->_productScrollView->SetNormalizedPosition({0, 0});
                      });
    registerTabs(
        "Tavick",
        {{"Missions", "_eventMissionButton"}, {"Shop", "_eventShopButton"}, {"Exchange", "_sculptureExchangeButton"}});
    registerTabs(
        "Pellow",
        {{"Missions", "_eventMissionButton"}, {"Shop", "_eventShopButton"}, {"Collections", "_eventCollectionButton"}});
    registerTabs("Ostrel", {{"Missions", "_eventMissionButton"}, {"Shop", "_eventShopButton"}});
    // Its shop holds two slots for kits still to come after the second sculpture's.
    registerTabs("Ostrel2", {{"Shop", "_eventShopButton"}});
    // The second part's popup, on its board B.
    registerTabs("Ostrel2B", {});
    // The finale's shop, once board A's additional lap rewards are open: the random box for leftover sculptures.
    previews.Register(std::string(FindCollaborationEvent("Ostrel2Shard")->TemplatePath) + "/Shop", [](Scene& scene) {
        CollaborationEventPopup& popup = OpenEvent(scene, "Ostrel2Shard");
        dynamic_cast<LobbySceneUIRoot&>(*popup.Parent()).MutablePlayerData().Sculptures.Set(SculptureId::Ostrel2A, 1);
        OpenTab(popup, "_eventShopButton");
        // The preview's lobby is not the running scene's, where the banner reads the laps from.
        popup._eventShopPage->_remainingSculptureRandomBoxBanner->Initialize(
            SculptureId::Ostrel2A, Constants::OSTREL2A_REMAINING_SCULPTURE_RANDOM_BOX_PRICE, SculptureId::Ostrel2B,
            Constants::OSTREL2B_REMAINING_SCULPTURE_RANDOM_BOX_PRICE, true,
            Constants::OSTREL2_REMINING_SCULPTURE_EXCHANGE_ITEM_WRAPPER_ID, {});
    });
    previews.Register(popup + "/CardDraw", [](Scene& scene) {
        BoardGameCardDisplayer& cards = *BoardOf(OpenCindergrave(scene))._cardDisplayer;
        cards.ShowAndWaitForManualSelectCard(false, {});
        DealCards(cards, {});
    });
    previews.Register(popup + "/CardResult", [](Scene& scene) {
        BoardGameCardDisplayer& cards = *BoardOf(OpenCindergrave(scene))._cardDisplayer;
        cards.ShowAndWaitForManualSelectCard(false, {});
        DealCards(cards, {3, 6, 1, 4, 2});
    });
    previews.Register(std::string(DiceDisplayer::ORIGINAL_DICE_PATH), [](Scene& scene) {
        DiceBoardGamePage& page = BoardOf(OpenCindergrave(scene));
        page._diceDisplayer->SetActive(true);
        page._diceDisplayer->Initialize("DiceC");
        page._diceDisplayer->Show({4, 2}, {});
        // Faded in, while the roll itself runs on as in the game.
        Tweens::Complete(*page._diceDisplayer->_background);
        Tweens::Complete(page._diceDisplayer->ActivatedDice());
        page._diceDisplayer->_countText->SetText("2 / 2");
    });
    // The Cindergrave heroes as slots: the two kits of the first collection taken, the others still to come.
    previews.Register("Lobbys/UIs/Events/Collections/EventCollectionCharacterSlot", [](Scene& scene) {
        LobbySceneUIRoot& root = PreviewLobby(scene, SamplePlayer());
        Image& panel = ScreenKit::Place(ScreenKit::AddImage(root, "_slotPanel"),
                                        {.Size = {900, 300}, .Pin = Engine::Anchor::Center});
        panel.SetShape(Theme::PanelShape());
        Widget& row = ScreenKit::Place(Theme::AddRow(panel, "_slots"), {.Pin = Engine::Anchor::Center});
        row.EditChildLayout()->Spacing = 40;
        const struct {
            bool Collected;
            HeroType Hero;
            DisguiseKitId Kit;
            Grade At;
        } slots[] = {{true, HeroType::Zodovevo, DisguiseKitId::Zodovevo_Cindergrave_Razu, Grade::B},
                     {true, HeroType::Ziduv, DisguiseKitId::Ziduv_Cindergrave_Diraz, Grade::C},
                     {false, HeroType::Alpha, DisguiseKitId::Alpha_Sugarbel, Grade::C},
                     {false, HeroType::Yoyo, DisguiseKitId::Yoyo_Lirpo, Grade::C}};
        for (std::size_t i = 0; i < std::size(slots); ++i)
            row.AddChild<EventCollectionCharacterSlot>(Format("EventCollectionCharacterSlot{0}", i))
                .Initialize(slots[i].Collected, slots[i].Hero, slots[i].Kit, slots[i].At);
    });
    previews.Register(SculptureExchangePopup::TEMPLATE_PATH, [](Scene& scene) {
        LobbySceneUIRoot& root = PreviewLobby(scene, SamplePlayer());
        auto& shown =
            root.CreateAndAddPopup<SculptureExchangePopup>(SculptureExchangePopup::TEMPLATE_PATH, true, false, true);
        shown.Initialize({}, false, Shared::SculptureId::CindergraveA, Shared::DisguiseKitId::Zodovevo_Cindergrave_Razu,
                         {});
        Tweens::Complete(shown, true);
    });
    previews.Register(ConvertRemainingDicePopup::TEMPLATE_PATH, [](Scene& scene) {
        LobbySceneUIRoot& root = PreviewLobby(scene, SamplePlayer());
        auto& shown = root.CreateAndAddPopup<ConvertRemainingDicePopup>(ConvertRemainingDicePopup::TEMPLATE_PATH, true,
                                                                        false, true);
        shown.Initialize({}, Localize("UI_BOARD_GAME_EVENT_ENDS_REWARD_TITLE"),
                         Localize("UI_BOARD_GAME_EVENT_ENDS_REWARD_DESCRIPTION"), 350, 3000, 0, Localize("UI_OK"), {});
        Tweens::Complete(shown, true);
    });
}

}  // namespace Vexel

// The lobby scene as the game enters it, signed in against a game server that answers what the test writes.
#include <gmock/gmock.h>

#include "base/JsonBinding.h"
#include "client/foundation/scenes/SceneInitialData.h"
#include "client/scenes/LobbyScene.h"
#include "client/scenes/SignInFixture.h"
#include "client/services/NotificationService.h"
#include "client/ui/framework/UIBlocker.h"
#include "client/ui/lobby/shell/LobbyFeatures.h"
#include "client/ui/lobby/shell/LobbySceneUIRoot.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/support/HeldFrames.h"
#include "engine/support/LaidOut.h"
#include "engine/text/TextPainter.h"
#include "engine/ui/Label.h"
#include "engine/ui/Theme.h"
#include "shared/protocols/EquipmentOperations.h"

namespace Vexel {
namespace {

using Shared::EquipmentInstanceId;
using Shared::EquipmentSlot;
using Shared::HeroInstanceId;

class LobbySceneTest : public SignInFixture {
protected:
    LobbySceneTest() {
        RegisterLobbyScene(EngineGlobal::Scenes(), [] {});
    }

    // Signed in with the player's data read, then the lobby entered as a finished stage enters it.
    void EnterLobby(const Shared::UserGameData& data) {
        Client.CS().SetSessionInfo(7, "GV_a", "token");
        Client.CS().ReplaceCache(std::make_unique<Shared::UserGameData>(data), std::nullopt, std::nullopt, 1);
        EngineGlobal::Scenes().ChangeTo(SceneType::Lobby, std::make_shared<LobbySceneInitialData>(data), "test");
        Play(1);
    }

    // Rook#77 at account level 3, in no guild.
    static Shared::UserGameData Player() {
        Shared::UserGameData data;
        data.Id = 7;
        data.Nickname = "Rook#77";
        data.AccountLevel = 3;
        data.GuildId = -1;
        return data;
    }

    std::vector<Shared::UnequipEquipmentRequest> UnequipsSent() const {
        std::vector<Shared::UnequipEquipmentRequest> sent;
        for (const auto& [url, body] : Server.Received)
            if (url.ends_with(Shared::UnequipEquipmentRequest::Path))
                sent.push_back(FromJsonText<Shared::UnequipEquipmentRequest>(body));
        return sent;
    }

    // The lobby entered as in `EnterLobby`, its frames to come drawn as a window draws them, into `List`.
    void EnterLobbyDrawn(const Shared::UserGameData& data) {
        Client.CS().SetSessionInfo(7, "GV_a", "token");
        Client.CS().ReplaceCache(std::make_unique<Shared::UserGameData>(data), std::nullopt, std::nullopt, 1);
        EngineGlobal::Scenes().ChangeTo(SceneType::Lobby, std::make_shared<LobbySceneInitialData>(data), "test");
    }

    // The glyphs that its drawing rasterised.
    std::size_t DrawnFrame() {
        Step();
        const std::size_t before = RasterizedGlyphCount();
        List.Reset({540, 960}, Unpainted::ShowLater);
        DrawWorld(List);
        Input.Draw(List);
        return RasterizedGlyphCount() - before;
    }

    // Drawn frames until the lobby's set-up has taken its last step.
    void DrawUntilTheLobbyIsWhole() {
        for (int frames = 0; frames < 100 && !(Lobby() && Lobby()->IsCompleteInitialize()); ++frames)
            DrawnFrame();
        ASSERT_TRUE(Lobby() && Lobby()->IsCompleteInitialize());
    }

    static LobbySceneUIRoot* Lobby() { return EngineGlobal::Scenes().GetCurrentSceneUI<LobbySceneUIRoot>(); }

    // Rook#77 with a hero to show.
    static Shared::UserGameData PlayerWithAHero() {
        Shared::UserGameData data = Player();
        data.SelectedHero = HeroInstanceId::CreateNew();
        data.Heroes.Add(data.SelectedHero, {.InstanceId = data.SelectedHero, .HeroType = HeroType::Zavod});
        return data;
    }

    void ExpectTheSetUpFailedOnceAndWasLeftAlone() {
        int autoPopupPasses = 0;
        Features.RegisterAutoPopupCheck(0, [&autoPopupPasses](LobbySceneUIRoot&) {
            ++autoPopupPasses;
            return false;
        });
        EnterLobby(Player());
        Play(2);

        const std::vector<std::string> errors = TakeErrors();
        EXPECT_EQ(std::ranges::count_if(
                      errors, [](const std::string& error) { return error.find("row 4") != std::string::npos; }),
                  1);
        // Neither the frames nor the end of the loading screen reach a root that never finished its set-up.
        EXPECT_EQ(autoPopupPasses, 0);
        EXPECT_EQ(Showing(), SceneType::Lobby);
        EXPECT_FALSE(EngineGlobal::Scenes().IsLoading());
    }

    LobbyFeatures Features;
    NotificationService Notifications;
    DrawList List;
};

TEST_F(LobbySceneTest, EnteringEmptiesEverySlotThatNamesAPieceThePlayerNoLongerHas) {
    Shared::UserGameData data = Player();
    const HeroInstanceId main = HeroInstanceId::CreateNew(), sub = HeroInstanceId::CreateNew();
    data.Heroes.Add(main, {.InstanceId = main, .HeroType = HeroType::Zavod});
    data.Heroes.Add(sub, {.InstanceId = sub, .HeroType = HeroType::Zavod});
    data.SelectedHero = main;
    const EquipmentInstanceId owned = EquipmentInstanceId::CreateNew(), ownedBySub = EquipmentInstanceId::CreateNew();
    for (const EquipmentInstanceId id : {owned, ownedBySub})
        data.Equipments.Add(id, {.InstanceId = id});
    data.EquipmentSlots.Set(EquipmentSlot::Armor, EquipmentInstanceId::CreateNew());  // combined away
    data.EquipmentSlots.Set(EquipmentSlot::Gloves, owned);
    data.EquipmentSlots.Set(EquipmentSlot::Shoes, EquipmentInstanceId::Invalid);
    Shared::HeroTemplate subTemplate{.SelectedHero = sub};
    subTemplate.EquipmentSlots.Set(EquipmentSlot::Necklace, ownedBySub);
    subTemplate.EquipmentSlots.Set(EquipmentSlot::Ring, EquipmentInstanceId::CreateNew());  // lost elsewhere
    data.SubHeroTemplates.push_back(subTemplate);

    Shared::UserGameData after = data;
    after.EquipmentSlots.Remove(EquipmentSlot::Armor);
    after.SubHeroTemplates[0].EquipmentSlots.Remove(EquipmentSlot::Ring);
    Server.Answers[std::string(Shared::UnequipEquipmentRequest::Path)] = ToJsonText(Shared::UnequipEquipmentResponse{
        .ResultCode = Shared::UnequipEquipmentResultCode::Success,
        .MainHeroTemplate = Shared::HeroTemplate{after.SelectedHero, after.EquipmentSlots},
        .SubHeroTemplates = after.SubHeroTemplates});
    EnterLobby(data);

    const std::vector<Shared::UnequipEquipmentRequest> sent = UnequipsSent();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].TargetHero, main);
    EXPECT_EQ(sent[0].EquipmentSlot, EquipmentSlot::Armor);
    EXPECT_EQ(sent[1].TargetHero, sub);
    EXPECT_EQ(sent[1].EquipmentSlot, EquipmentSlot::Ring);
    for (const Shared::UnequipEquipmentRequest& request : sent)
        EXPECT_EQ(request.AccountId, 7);
    // The answers reach the player's data: no slot names a missing piece any more.
    const Shared::UserGameData& cached = *Client.CS().UserGameData();
    EXPECT_FALSE(cached.EquipmentSlots.Contains(EquipmentSlot::Armor));
    EXPECT_TRUE(cached.EquipmentSlots.Contains(EquipmentSlot::Gloves));
    ASSERT_EQ(cached.SubHeroTemplates.size(), 1u);
    EXPECT_FALSE(cached.SubHeroTemplates[0].EquipmentSlots.Contains(EquipmentSlot::Ring));
    ExpectOnlyRetries();
}

TEST_F(LobbySceneTest, EnteringWithEverySlotEmptyOrOwnedSendsNoUnequip) {
    Shared::UserGameData data = Player();
    const HeroInstanceId main = HeroInstanceId::CreateNew();
    data.Heroes.Add(main, {.InstanceId = main, .HeroType = HeroType::Zavod});
    data.SelectedHero = main;
    const EquipmentInstanceId owned = EquipmentInstanceId::CreateNew();
    data.Equipments.Add(owned, {.InstanceId = owned});
    data.EquipmentSlots.Set(EquipmentSlot::Armor, owned);
    data.EquipmentSlots.Set(EquipmentSlot::Watch, EquipmentInstanceId::Invalid);
    data.SubHeroTemplates.push_back({.SelectedHero = HeroInstanceId::Invalid});
    EnterLobby(data);

    EXPECT_THAT(UnequipsSent(), testing::IsEmpty());
    ExpectOnlyRetries();
}

TEST_F(LobbySceneTest, ALobbyWhoseSetUpFailsLogsItOnceAndLeavesTheHalfBuiltScreenAlone) {
    Features.RegisterMainPageButton(MainPageSlot::LeftColumn, [](LobbySceneUIRoot&, Widget&) -> Widget& {
        throw DataErrorException("The button's sheet names no picture for row 4.");
    });
    ExpectTheSetUpFailedOnceAndWasLeftAlone();
}

// The set-up's last step comes frames after its first.
TEST_F(LobbySceneTest, ALobbyWhoseSetUpFailsInALaterFrameEndsTheLoadingScreenAndShowsWhatWasBuilt) {
    Features.RegisterOverlay([](LobbySceneUIRoot&) -> LobbyOverlay& {
        throw DataErrorException("The overlay's sheet names no picture for row 4.");
    });
    ExpectTheSetUpFailedOnceAndWasLeftAlone();
    const LobbySceneUIRoot* root = EngineGlobal::Scenes().GetCurrentSceneUI<LobbySceneUIRoot>();
    ASSERT_TRUE(root);
    EXPECT_EQ(root->Opacity, 1);
    EXPECT_TRUE(UIProbe::Find("_navigationBarGroup"));
}

// A feature's popup is not among those the chain waits for itself, so a second pass would open the next one over it.
TEST_F(LobbySceneTest, TheAutomaticPopupsRunOnceWhenTheLoadingScreenGoes) {
    int autoPopupPasses = 0;
    Features.RegisterAutoPopupCheck(0, [&autoPopupPasses](LobbySceneUIRoot&) {
        ++autoPopupPasses;
        return true;
    });
    Shared::UserGameData data = Player();
    data.SelectedHero = HeroInstanceId::CreateNew();
    data.Heroes.Add(data.SelectedHero, {.InstanceId = data.SelectedHero, .HeroType = HeroType::Zavod});
    EnterLobby(data);
    Play(2);
    EXPECT_EQ(autoPopupPasses, 1);
    ExpectOnlyRetries();
}

// A whole lobby takes longer to build than a frame lasts, so it is built a page a frame behind the loading screen, and
// its first draw list is the frame's after the last page, held, as a stage's first frame is, while it leaves out a
// picture still being painted. The automatic popups wait for the lobby to be whole.
TEST_F(LobbySceneTest, TheLobbyIsBuiltAPageAFrameBehindTheLoadingScreenAndComesInWhole) {
    int autoPopupPasses = 0;
    Features.RegisterAutoPopupCheck(0, [&autoPopupPasses](LobbySceneUIRoot&) {
        ++autoPopupPasses;
        return false;
    });
    EnterLobbyDrawn(PlayerWithAHero());
    for (int frames = 0; frames < 100 && !Lobby(); ++frames)
        DrawnFrame();
    const LobbySceneUIRoot* root = Lobby();
    ASSERT_TRUE(root);
    const auto pagesBuilt = [root] {
        int built = 0;
        for (const LobbyPageType type :
             {LobbyPageType::ShopPage, LobbyPageType::AvatarPage, LobbyPageType::ChallengePage,
              LobbyPageType::EvolutionPage, LobbyPageType::BattlePage})
            built += root->PageOf(type) != nullptr;
        return built;
    };

    // The frame that enters the lobby, then a frame for each of the five pages and one for the main page and bars.
    for (int expectedPages : {0, 1, 2, 3, 4, 5, 5}) {
        SCOPED_TRACE(expectedPages);
        EXPECT_EQ(pagesBuilt(), expectedPages);
        EXPECT_TRUE(List.IsUnfinished()) << "the loading screen stays while the lobby is built";
        EXPECT_LE(List.Indices().size(), 6u) << "nothing of the lobby is drawn, only the camera's background";
        EXPECT_TRUE(EngineGlobal::Scenes().IsLoading());
        EXPECT_EQ(autoPopupPasses, 0);
        if (!root->IsCompleteInitialize()) {
            EXPECT_FALSE(UIProbe::Find("_mainLobbyPage")) << "a script waiting for the lobby goes on only when whole";
        }
        DrawnFrame();
    }
    EXPECT_TRUE(root->IsCompleteInitialize());
    // Then the frames drawn ahead, the lobby whole but not yet shown.
    for (int frame = 0; frame < LobbyScene::FramesDrawingAhead; ++frame) {
        SCOPED_TRACE(frame);
        EXPECT_TRUE(List.IsUnfinished());
        EXPECT_TRUE(EngineGlobal::Scenes().IsLoading());
        EXPECT_TRUE(EngineGlobal::Scenes().CanChange());
        EXPECT_TRUE(UIProbe::Find("_mainLobbyPage"));
        EXPECT_EQ(autoPopupPasses, 0);
        DrawnFrame();
    }
    EXPECT_FALSE(EngineGlobal::Scenes().IsLoading());
    EXPECT_EQ(autoPopupPasses, 1);
    EXPECT_GT(List.Indices().size(), 3000u) << "the main page with its bars";
    EXPECT_EQ(List.IsUnfinished(), List.HasLeftOut());
    int heldFrames = 0;
    for (; heldFrames < DrawList::MostHeldFrames && List.IsUnfinished(); ++heldFrames) {
        WaitForThePictureQueue();
        DrawnFrame();
    }
    EXPECT_FALSE(List.IsUnfinished());
    EXPECT_LT(heldFrames, DrawList::MostHeldFrames) << "the hold ended once its pictures were painted";
    ExpectOnlyRetries();
}

// The lobby's first list rasterised every glyph of the texts that it shows, some 10 ms of that frame alone; they are
// made a slice a frame in the frames drawn ahead.
TEST_F(LobbySceneTest, TheLobbysTextsAreMadeAFewAFrameBehindTheLoadingScreen) {
    constexpr std::string_view Caption = "Quick zephyrs blow, vexing daft Jim";
    Features.RegisterMainPageButton(MainPageSlot::RightColumn, [Caption](LobbySceneUIRoot&, Widget& slot) -> Widget& {
        // Of a size that no other text takes, so that its glyphs are new here whatever ran before in the process.
        Label& caption = Theme::AddText(slot, "_caption", std::string(Caption),
                                        {.Size = 83, .Outline = {.Width = 0.12f}, .Wraps = false});
        caption.SetSize({1000, 120});
        return caption;
    });
    EnterLobbyDrawn(PlayerWithAHero());
    DrawUntilTheLobbyIsWhole();

    for (int frame = 0; frame < LobbyScene::FramesDrawingAhead; ++frame) {
        // A slice stops at the label that takes it past its share, and no label here has more than 40 glyphs.
        EXPECT_LE(DrawnFrame(), LobbyScene::GlyphsMadeAheadAFrame + 2 * 40);
        // A list made again in the frame draws the same slice, whose glyphs are made.
        const std::size_t before = RasterizedGlyphCount();
        List.StartOver();
        DrawWorld(List);
        EXPECT_EQ(RasterizedGlyphCount(), before);
    }
    EXPECT_TRUE(EngineGlobal::Scenes().IsLoading());
    // Drawn as the first frame shown draws it, the caption finds its glyphs made, at their size.
    auto* caption = dynamic_cast<Label*>(UIProbe::Find("_caption"));
    ASSERT_TRUE(caption);
    const std::size_t before = RasterizedGlyphCount();
    DrawList alone({540, 960});
    alone.SetTransform(caption->WorldTransform());
    caption->Draw(alone, 1);
    EXPECT_GT(alone.Indices().size(), 0u);
    EXPECT_EQ(RasterizedGlyphCount(), before);
    DrawnFrame();
    EXPECT_FALSE(EngineGlobal::Scenes().IsLoading());
    ExpectOnlyRetries();
}

// The shop's and the hero page's first lists rasterised the glyphs of every text they show; the frames ahead make a
// few of the hidden pages' too, once the main page's are made, so that a page opened first finds its texts made.
TEST_F(LobbySceneTest, AHiddenPagesTextsAreMadeBehindTheLoadingScreenAfterTheMainPages) {
    constexpr std::string_view Caption = "Jackdaws love my big sphinx";
    EnterLobbyDrawn(PlayerWithAHero());
    DrawUntilTheLobbyIsWhole();
    LobbyPage* shop = Lobby()->PageOf(LobbyPageType::ShopPage);
    ASSERT_TRUE(shop);
    ASSERT_FALSE(shop->IsActive());
    // Of a size that no other text takes, so that its glyphs are new here whatever ran before in the process; the
    // page's first text, so that the frames ahead reach it.
    Label& caption = Theme::AddText(*shop, "_shopCaption", std::string(Caption),
                                    {.Size = 79, .Outline = {.Width = 0.12f}, .Wraps = false});
    caption.SetSize({1000, 120});
    caption.SetSiblingIndex(0);
    for (int frame = 0; frame < LobbyScene::FramesDrawingAhead; ++frame) {
        const std::size_t made = DrawnFrame();
        // A frame of pictures takes at most half a slice of the hidden pages' glyphs more.
        EXPECT_LE(made, LobbyScene::GlyphsMadeAheadAFrame + LobbyScene::GlyphsMadeAheadAFrame / 2 + 2 * 40);
    }
    DrawnFrame();
    EXPECT_FALSE(EngineGlobal::Scenes().IsLoading());

    ASSERT_TRUE(Lobby()->ChangeToPage(LobbyPageType::ShopPage));
    ASSERT_TRUE(caption.IsActiveInHierarchy());
    const std::size_t before = RasterizedGlyphCount();
    DrawList alone({540, 960});
    alone.SetTransform(caption.WorldTransform());
    caption.Draw(alone, 1);
    EXPECT_GT(alone.Indices().size(), 0u);
    EXPECT_EQ(RasterizedGlyphCount(), before) << "the caption's glyphs, at the size the page shows them";
    ExpectOnlyRetries();
}

// The pictures that the lobby shows are handed to the picture queue with its set-up's last step and drawn in the
// frames ahead, so that the first list shown neither leaves one out nor waits a frame more for one.
TEST_F(LobbySceneTest, TheLobbysPicturesArePaintedAndTakenBehindTheLoadingScreen) {
    // No automatic popup, whose pictures come only with it.
    Features.RegisterAutoPopupCheck(0, [](LobbySceneUIRoot&) { return true; });
    EnterLobbyDrawn(PlayerWithAHero());
    DrawUntilTheLobbyIsWhole();
    for (int frame = 0; frame < LobbyScene::FramesDrawingAhead; ++frame) {
        DrawnFrame();
        EXPECT_TRUE(EngineGlobal::Scenes().IsLoading());
    }
    // Without painting ahead, the first list shown starts the lobby's pictures, and leaves them out whatever the wait.
    ASSERT_TRUE(WaitForThePictureQueue());
    DrawnFrame();
    EXPECT_FALSE(EngineGlobal::Scenes().IsLoading());
    EXPECT_FALSE(List.HasLeftOut());
    EXPECT_FALSE(List.IsUnfinished());
    EXPECT_GT(List.Indices().size(), 3000u) << "the main page with its bars";
    ExpectOnlyRetries();
}

// A scene that a test changes to, with nothing in it.
struct EmptyScene final : BaseScene {
    EmptyScene() : BaseScene(SceneType::Stadium) {}
};

// In the frames drawn ahead the lobby is whole and its buttons take taps: a change of scene asked in the first of
// them or the last ends them, the lobby comes in first, as it would have a frame later, and the change goes ahead with
// no error.
TEST_F(LobbySceneTest, AChangeOfSceneAskedWhileTheLobbyDrawsAheadBringsTheLobbyInAndGoesAhead) {
    int autoPopupPasses = 0;
    Features.RegisterAutoPopupCheck(0, [&autoPopupPasses](LobbySceneUIRoot&) {
        ++autoPopupPasses;
        return false;
    });
    EngineGlobal::Scenes().RegisterScene(SceneType::Stadium, [](Scene& scene) -> BaseScene& {
        return scene.CreateNode("@Scene").AddComponent<EmptyScene>();
    });
    for (const int askedIn : {1, LobbyScene::FramesDrawingAhead}) {
        SCOPED_TRACE(askedIn);
        autoPopupPasses = 0;
        EnterLobbyDrawn(PlayerWithAHero());
        DrawUntilTheLobbyIsWhole();
        for (int frame = 0; frame < askedIn; ++frame)
            DrawnFrame();
        const auto* lobby = EngineGlobal::Scenes().GetCurrentScene<LobbyScene>();
        ASSERT_TRUE(lobby);
        ASSERT_EQ(lobby->FramesDrawnAhead(), askedIn);
        EXPECT_EQ(autoPopupPasses, 0);

        EngineGlobal::Scenes().ChangeTo(SceneType::Stadium, nullptr, "test");
        EXPECT_EQ(autoPopupPasses, 1);
        EXPECT_FALSE(lobby->IsDrawingAhead());
        EXPECT_EQ(Lobby()->Opacity, 1);
        for (int frames = 0; frames < 10 && EngineGlobal::Scenes().IsLoading(); ++frames)
            DrawnFrame();
        EXPECT_EQ(Showing(), SceneType::Stadium);
        EXPECT_EQ(autoPopupPasses, 1);
        ExpectOnlyRetries();
    }
}

// The root takes popups from the frame that enters the lobby on, while its set-up still builds a page a frame: a retry
// prompt asked in between stands over the whole lobby once it shows, as over a lobby built in one frame, or its
// button would lie under the main page and the bars, out of reach.
TEST_F(LobbySceneTest, APopupOpenedWhileTheLobbyIsBuiltStandsOverItOnceItShows) {
    EnterLobbyDrawn(PlayerWithAHero());
    for (int frames = 0; frames < 100 && !Lobby(); ++frames)
        DrawnFrame();
    ASSERT_TRUE(Lobby());
    DrawnFrame();
    ASSERT_FALSE(Lobby()->IsCompleteInitialize());
    // The mail list, which nothing answers here, asks for its retry on its own; a second prompt is asked here.
    Service.ContinueRetryOnCurrentScene([] {});
    ASSERT_FALSE(Lobby()->Popups().empty());
    for (int frames = 0; frames < 100 && EngineGlobal::Scenes().IsLoading(); ++frames)
        DrawnFrame();
    ASSERT_FALSE(EngineGlobal::Scenes().IsLoading());
    // With those that the lobby's first frames asked for since.
    const std::vector<BasePopup*> prompts = Lobby()->Popups();
    const int prompt = prompts.front()->SiblingIndex();
    for (const char* own : {"_mainLobbyPage", "_userInfoGroup", "_walletBarGroup", "_navigationBarGroup"}) {
        SCOPED_TRACE(own);
        const Widget* widget = UIProbe::Find(own);
        ASSERT_TRUE(widget);
        EXPECT_LT(widget->SiblingIndex(), prompt);
    }
    for (const LobbyPageType type : {LobbyPageType::ShopPage, LobbyPageType::AvatarPage, LobbyPageType::ChallengePage,
                                     LobbyPageType::EvolutionPage, LobbyPageType::BattlePage}) {
        SCOPED_TRACE(EnumName(type));
        ASSERT_TRUE(Lobby()->PageOf(type));
        EXPECT_LT(Lobby()->PageOf(type)->SiblingIndex(), prompt);
    }
    // In the order they came, the last on top.
    for (std::size_t index = 1; index < prompts.size(); ++index)
        EXPECT_LT(prompts[index - 1]->SiblingIndex(), prompts[index]->SiblingIndex());
    // The blocker stays right under the last.
    for (int index = 0; index < Lobby()->ChildCount(); ++index) {
        if (dynamic_cast<const UIBlocker*>(&Lobby()->Child(index))) {
            EXPECT_EQ(index, prompts.back()->SiblingIndex() - 1);
        }
    }
    ExpectOnlyRetries();
}

// A layout measures and places again only what changed since the one before; whichever page the lobby shows after
// its set-up, the lobby stands as a whole layout lays it out.
TEST_F(LobbySceneTest, EveryPageStandsAsAWholeLayoutLaysItOut) {
    Shared::UserGameData data = Player();
    data.AccountLevel = 30;
    data.ClearedHighestChapter = 12;
    data.SelectedHero = HeroInstanceId::CreateNew();
    data.Heroes.Add(data.SelectedHero, {.InstanceId = data.SelectedHero, .HeroType = HeroType::Zavod});
    EnterLobby(data);
    Play(2);
    LobbySceneUIRoot* root = EngineGlobal::Scenes().GetCurrentSceneUI<LobbySceneUIRoot>();
    ASSERT_TRUE(root);
    for (const LobbyPageType type : {LobbyPageType::ShopPage, LobbyPageType::AvatarPage, LobbyPageType::ChallengePage,
                                     LobbyPageType::EvolutionPage, LobbyPageType::BattlePage}) {
        SCOPED_TRACE(EnumName(type));
        LobbyPage* page = root->PageOf(type);
        ASSERT_TRUE(page);
        page->SetActive(true);
        Play(2);
        root->RebuildLayout();
        const std::vector<Placed> byMarks = LaidOut(*root);
        LayOutWhole(*root);
        EXPECT_EQ(byMarks, LaidOut(*root));
        page->SetActive(false);
    }
    ExpectOnlyRetries();
}

}  // namespace
}  // namespace Vexel

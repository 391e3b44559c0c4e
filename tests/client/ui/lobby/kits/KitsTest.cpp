// The disguise kit screens on their own: the slot and pool displayers, the status group's grades, the slot reset
// group's refusals, the reroll counters and the talk screen's playbacks.
#include <algorithm>
#include <cmath>
#include <set>

#include "base/Clock.h"
#include "client/foundation/Localize.h"
#include "client/services/GameClient.h"
#include "client/services/GameService.h"
#include "client/ui/common/badges/DisguiseBadges.h"
#include "client/ui/common/badges/RedDotSensorBase.h"
#include "client/ui/common/grades/CharacterGradeStarDisplayer.h"
#include "client/ui/lobby/LobbyFixture.h"
#include "client/ui/lobby/avatar/AvatarAutoPopups.h"
#include "client/ui/lobby/avatar/AvatarPage.h"
#include "client/ui/lobby/avatar/DisplayCharacterPopup.h"
#include "client/ui/lobby/kits/IdentityPopup.h"
#include "client/ui/lobby/kits/KitsFeature.h"
#include "client/ui/lobby/kits/affinity/AffinityEffectDisplayer.h"
#include "client/ui/lobby/kits/disguise/DisguiseEffectDisplayer.h"
#include "client/ui/lobby/kits/disguise/DisguiseEffectRerollLimitPopup.h"
#include "client/ui/lobby/kits/disguise/DisguiseEffectSlotResetGroup.h"
#include "client/ui/lobby/kits/disguise/DisguiseEffectSlotResetPopup.h"
#include "client/ui/lobby/kits/disguise/DisguiseKitButtonGroup.h"
#include "client/ui/lobby/kits/disguise/DisguiseKitStatusGroup.h"
#include "client/ui/lobby/kits/pieces_shop/CharacterPieceButton.h"
#include "client/ui/lobby/kits/pieces_shop/CharacterPiecePopup.h"
#include "client/ui/lobby/kits/pieces_shop/DisguiseKitPromotionPointPopup.h"
#include "client/ui/lobby/kits/pieces_shop/PiecesShopPopup.h"
#include "client/ui/lobby/kits/pieces_shop/RerollMoonCandyShopPopup.h"
#include "client/ui/lobby/kits/talk/TalkScreen.h"
#include "client/ui/lobby/kits/talk/TalkTab.h"
#include "engine/text/RichText.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UIProbe.h"
#include "engine/ui/UISystem.h"
#include "network/api/Http.h"
#include "shared/protocols/PiecesShopOperations.h"
#include "shared/static_data/GameConstants.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/disguises/DisguiseStaticDataRepository.h"
#include "shared/static_data/heroes/HeroStaticDataRepository.h"
#include "shared/static_data/shops/MoonCandyShopStaticDataRepository.h"

namespace Vexel {
namespace {

using Shared::DisguiseEffectTier;
using Shared::DisguiseEffectType;
using Shared::DisguiseGrade;
using Shared::DisguiseKitId;

Shared::DisguiseKitData Kit(DisguiseGrade grade, std::int64_t promotionPoint = 0) {
    Shared::DisguiseKitData kit{.Id = DisguiseKitId::Zavod_Tesk, .Grade = grade, .PromotionPoint = promotionPoint};
    kit.DisguiseEffectSlots.Set(DisguiseGrade::C, {DisguiseEffectType::AddMaxHp, DisguiseEffectTier::Low});
    return kit;
}

class KitsTest : public LobbyFixture {
protected:
    KitsTest() { RegisterKitsFeature(Features, Resources); }

    // A lobby whose Zavod stands at grade C three pieces short of B, with candies for them, and its piece popup open.
    CharacterPiecePopup& OpenPiecesThreeShortOfB() {
        Shared::UserGameData data = Player(5);
        data.StarCandy = 100000;
        Shared::HeroData zavod{.InstanceId = Shared::HeroInstanceId::CreateNew(),
                               .HeroType = HeroType::Zavod,
                               .Grade = Grade::C,
                               .Level = 1,
                               .CreatedAt = DateTime(2026, 3, 4, 9, 0, 0)};
        zavod.PromotionPoint = Shared::StaticDataRepository::Instance()
                                   .Heroes()
                                   .GetHeroPromotionData(Grade::C)
                                   .PromotionPointsForNextGrade -
                               3;
        data.Heroes.Add(zavod.InstanceId, zavod);
        OpenLobby(data);
        auto& popup = Lobby->AddChild<CharacterPiecePopup>(CharacterPiecePopup::TEMPLATE_PATH);
        popup.Initialize([](bool) {}, true, zavod, 10, {});
        return popup;
    }
};

TEST(DisguiseEffectDisplayer, ShowsAChanceWithTwoDecimalsAtMost) {
    const struct {
        float Probability;
        const char* Text;
    } cases[] = {{0.125f, "12.5%"}, {1.0f / 3, "33.33%"}, {0.5f, "50%"}, {0.0476f, "4.76%"}};
    for (const auto& c : cases)
        EXPECT_EQ(DisguiseEffectDisplayer::ProbabilityText(c.Probability), c.Text) << c.Probability;
}

TEST(TalkTab, CountsTheTimeToTheNextUtcMidnight) {
    const DateTime midnight(2026, 3, 5, 0, 0, 0);
    EXPECT_EQ(TalkTab::RefillTimeText(midnight), "00h00m00s");
    EXPECT_EQ(TalkTab::RefillTimeText(midnight - TimeSpan::FromSeconds(1)), "00h00m01s");
    EXPECT_EQ(TalkTab::RefillTimeText(midnight + TimeSpan::FromSeconds(1)), "23h59m59s");
    EXPECT_EQ(TalkTab::RefillTimeText(DateTime(2026, 3, 4, 18, 52, 51)), "05h07m09s");
}

// The counters of a tier stop at its limit; a slot with no counters yet shows none.
TEST(DisguiseEffectRerollLimitPopup, ShowsTheCrownsOfATierUpToItsLimit) {
    Shared::DisguiseKitData kit = Kit(DisguiseGrade::A);
    kit.CrownDisguiseEffectAcquireCounts.Set(DisguiseGrade::A, {});
    kit.CrownDisguiseEffectAcquireCounts.At(DisguiseGrade::A).Set(DisguiseEffectTier::Medium, 9);
    kit.CrownDisguiseEffectAcquireCounts.At(DisguiseGrade::A).Set(DisguiseEffectTier::Low, 3);
    EXPECT_EQ(DisguiseEffectRerollLimitPopup::ShownCount(kit, DisguiseGrade::A, DisguiseEffectTier::Medium), 8);
    EXPECT_EQ(DisguiseEffectRerollLimitPopup::ShownCount(kit, DisguiseGrade::A, DisguiseEffectTier::Low), 3);
    EXPECT_EQ(DisguiseEffectRerollLimitPopup::ShownCount(kit, DisguiseGrade::C, DisguiseEffectTier::Low), 0);
    EXPECT_EQ(DisguiseEffectRerollLimitPopup::GetTierColor(DisguiseEffectTier::Medium), "blue");
}

// WCAG's contrast of two colours, from 1 (the same) to 21 (black on white).
float ContrastOf(Color a, Color b) {
    const auto luminance = [](Color c) {
        const auto linear = [](float v) { return v <= 0.03928f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
        return 0.2126f * linear(c.R) + 0.7152f * linear(c.G) + 0.0722f * linear(c.B);
    };
    // By value: the two-argument minmax would hand back references to the two temporaries.
    const float first = luminance(a), second = luminance(b);
    const float dark = std::min(first, second), light = std::max(first, second);
    return (light + 0.05f) / (dark + 0.05f);
}

// The tier lines name Medium in blue and High in red; the surface they stand on must let both read, as the purple
// panel did not for blue. Green, the Low word, has a dark edge of its own on the light surface.
TEST_F(KitsTest, TheCrownCountersColourWordsReadOnTheSurfaceBehindThem) {
    OpenLobby(Player(5));
    Shared::DisguiseKitData kit = Kit(DisguiseGrade::C);
    kit.CrownDisguiseEffectAcquireCounts.Set(DisguiseGrade::C, {});
    kit.CrownDisguiseEffectAcquireCounts.At(DisguiseGrade::C).Set(DisguiseEffectTier::Low, 4);
    AddRerollLimitPopup(*Lobby, DisguiseGrade::C, kit);
    auto* popup = Lobby->OpenPopupOfKind<DisguiseEffectRerollLimitPopup>(DisguiseEffectRerollLimitPopup::Kind);
    ASSERT_NE(popup, nullptr);
    const Color green = *Color::TryParse("#00ff00");
    std::set<std::string> readWords;
    for (const Label* line : {popup->_tier1TitleText, popup->_tier1CurrentStatusText, popup->_tier1GoalText,
                              popup->_tier2TitleText, popup->_tier2CurrentStatusText, popup->_tier2GoalText}) {
        SCOPED_TRACE(line->Name());
        const auto* surface = dynamic_cast<const Image*>(line->Parent());
        ASSERT_TRUE(surface && surface->GetShape());
        const RichText text = ParseRichText(line->Text());
        for (std::size_t i = 0; i < text.Characters.size(); ++i) {
            const Color ink = text.Styles[i].Tint.value_or(line->Style().Tint);
            if (ink == green)
                continue;
            const float least = text.Styles[i].Tint ? 3.0f : 4.5f;
            for (const Color tone : {surface->GetShape()->Top, surface->GetShape()->Bottom})
                ASSERT_GE(ContrastOf(ink, tone), least) << "character " << i;
            if (text.Styles[i].Tint)
                readWords.insert(Format("{0} {1} {2}", ink.R, ink.G, ink.B));
        }
    }
    EXPECT_EQ(readWords.size(), 2u) << "both blue and red were looked at";
}

// Focusing a kit brings its button to the row's middle wherever the row stood before: going from the fourth kit back
// to the second leaves the row where it would stand had the second been focused at once.
TEST_F(KitsTest, TheKitRowBringsTheFocusedKitToItsMiddleFromWhereverItStood) {
    OpenLobby(Player(5));
    auto& row = Lobby->AddChild<DisguiseKitButtonGroup>("_row");
    const Shared::DisguiseKitMap noKits;
    const Shared::SelectedDisguiseKitMap noneSelected;
    const auto focus = [&](DisguiseKitId kit) {
        row.Initialize(HeroType::Zavod, true, kit, noKits, noneSelected, [](DisguiseKitId) {});
        row.ScrollToFocusedDisguiseKitButton();
        Step();
        for (const DisguiseKitButton* button : row.Buttons())
            if (button->IsFocused)
                return button->LocalPosition().X;
        ADD_FAILURE() << "no button is focused";
        return 0.0f;
    };
    const float second = focus(DisguiseKitId::Zavod_Tesk);
    const Vec2 once = row._disguiseKitButtonGroup->LocalPosition();
    EXPECT_FLOAT_EQ(once.X, -second);
    EXPECT_NE(focus(DisguiseKitId::Zavod_Wyrmlet), second) << "the fourth kit stands elsewhere in the row";
    EXPECT_FLOAT_EQ(focus(DisguiseKitId::Zavod_Tesk), second);
    EXPECT_FLOAT_EQ(row._disguiseKitButtonGroup->LocalPosition().X, once.X);
    EXPECT_FLOAT_EQ(row._disguiseKitButtonGroup->LocalPosition().Y, once.Y);
}

// The window shows three kits whole. With the first or the last kit focused, it stands at its end of the window and
// the two beside it show: the not-owned Tavick kit went out of sight while the default look was worn.
TEST_F(KitsTest, AKitAtAnEndOfTheRowLeavesTheWindowFull) {
    OpenLobby(Player(5));
    auto& row = Lobby->AddChild<DisguiseKitButtonGroup>("_row");
    const Shared::DisguiseKitMap noKits;
    const Shared::SelectedDisguiseKitMap noneSelected;
    const auto kits = Shared::StaticDataRepository::Instance().Disguises().GetAllDisguiseKitIds(HeroType::Zavod);
    ASSERT_GE(kits.size(), 4u);
    for (const DisguiseKitId kit : {kits.front(), kits[1], kits.back()}) {
        SCOPED_TRACE(EnumName(kit));
        row.Initialize(HeroType::Zavod, true, kit, noKits, noneSelected, [](DisguiseKitId) {});
        row.ScrollToFocusedDisguiseKitButton();
        Step();
        const Rect window = row.CanvasRect().Expanded(1);
        std::vector<std::size_t> shown;
        for (std::size_t i = 0; i < row.Buttons().size(); ++i) {
            const Rect card = row.Buttons()[i]->CanvasRect();
            if (window.Contains({card.X, card.Y}) && window.Contains({card.XMax(), card.YMax()}))
                shown.push_back(i);
        }
        const std::size_t focused = std::ranges::find(kits, kit) - kits.begin();
        const std::size_t first = std::clamp<std::size_t>(focused, 1, kits.size() - 2) - 1;
        EXPECT_EQ(shown, (std::vector<std::size_t>{first, first + 1, first + 2}));
    }
}

// The row lists a hero's kits by id: the default kit and the owned ones always, the others until the date they are
// shown to players without them. Each button says why it cannot be worn, or offers to wear it.
TEST_F(KitsTest, TheKitRowListsUnownedKitsUntilTheirDateAndSaysWhyAKitCannotBeWorn) {
    ManualClock clock{DateTime(2026, 3, 4, 9, 0, 0)};
    Services.Clock = &clock;
    OpenLobby(Player(5));
    auto& row = Lobby->AddChild<DisguiseKitButtonGroup>("_row");
    Shared::DisguiseKitMap owned;
    owned.Set(DisguiseKitId::Zavod_Tesk, Kit(DisguiseGrade::C));
    Shared::SelectedDisguiseKitMap selected;
    selected.Set(HeroType::Zavod, DisguiseKitId::Zavod_Tesk);
    // The kit each button shows and its status line, empty where the button to wear it stands instead.
    const auto shown = [&](bool isHeroOwned) {
        row.Initialize(HeroType::Zavod, isHeroOwned, DisguiseKitId::Zavod_Default, owned, selected,
                       [](DisguiseKitId) {});
        std::vector<std::pair<DisguiseKitId, std::string>> buttons;
        for (const DisguiseKitButton* button : row.Buttons()) {
            EXPECT_NE(button->_disguiseStatusText->IsActive(), button->_disguiseButton->IsActive());
            buttons.emplace_back(button->DisguiseKitId(),
                                 button->_disguiseStatusText->IsActive() ? button->_disguiseStatusText->Text() : "");
        }
        return buttons;
    };
    const std::string notOwned = Localize("UI_DISGUISE_KIT_NOT_OWNED");
    EXPECT_EQ(shown(true), (std::vector<std::pair<DisguiseKitId, std::string>>{
                               {DisguiseKitId::Zavod_Default, ""},
                               {DisguiseKitId::Zavod_Tesk, Localize("UI_DISGUISE_KIT_SELECTED")},
                               {DisguiseKitId::Zavod_Tavick, notOwned},
                               {DisguiseKitId::Zavod_Wyrmlet, notOwned},
                               {DisguiseKitId::Zavod_ChristmasTree, notOwned},
                               {DisguiseKitId::Zavod_Performer_Mirel, notOwned},
                               {DisguiseKitId::Zavod_Explorer_Razu, notOwned}}));
    EXPECT_EQ(row.Buttons().front()->_disguiseButton->ButtonText()->Text(), Localize("UI_DISGUISE_KIT_UNSELECTED"));

    // Past the date only the kits the player has are listed; without the hero, the worn kit still says so.
    clock.Set(DateTime(2036, 1, 1, 0, 0, 0));
    EXPECT_EQ(shown(false), (std::vector<std::pair<DisguiseKitId, std::string>>{
                                {DisguiseKitId::Zavod_Default, Localize("UI_DISGUISE_KIT_BUTTON_CHARACTER_NOT_OWNED")},
                                {DisguiseKitId::Zavod_Tesk, Localize("UI_DISGUISE_KIT_SELECTED")}}));
    Services.Clock = nullptr;
}

TEST_F(KitsTest, TheStatusGroupShowsThePromotionAndLocksTheSlotsNotReached) {
    OpenLobby(Player(5));
    auto& group = Lobby->AddChild<DisguiseKitStatusGroup>("_group");
    group.InitializeWithOwnedDisguiseKit(Kit(DisguiseGrade::C, 9), [](DisguiseGrade) {});
    // Grade C needs 30 points for B.
    EXPECT_FLOAT_EQ(group._disguiseGradeSlider->Value(), 0.3f);
    EXPECT_EQ(group._disguiseGradeText->Text(), "9/30 to the next grade");
    EXPECT_EQ(group._disguiseEffectDisplayers[1]->_descriptionText->Text(), "Opens at grade B");
    EXPECT_TRUE(group._disguiseEffectDisplayers[1]->_resetButton->IsActive());

    group.InitializeWithOwnedDisguiseKit(Kit(DisguiseGrade::A), [](DisguiseGrade) {});
    EXPECT_FLOAT_EQ(group._disguiseGradeSlider->Value(), 1);
    EXPECT_EQ(group._disguiseGradeText->Text(), Localize("UI_ACHIEVED_HIGHEST_GRADE"));

    group.InitializeWithDefaultKit();
    EXPECT_FALSE(group._disguiseEffectDisplayers[0]->_resetButton->IsActive());
    EXPECT_EQ(group._disguiseEffectDisplayers[0]->_descriptionText->Text(), "No effect");
}

// A locked slot offers only its unlock; star candy short of the price reddens only its own amount.
TEST_F(KitsTest, TheResetGroupRefusesALockedSlotAndWhatThePlayerCannotPay) {
    Shared::UserGameData data = Player(5);
    data.Gold = 100000;
    data.StarCandy = 1;
    OpenLobby(data);
    auto& group = Lobby->AddChild<DisguiseEffectSlotResetGroup>("_group");
    const Shared::DisguiseEffectData current{DisguiseEffectType::AddMaxHp, DisguiseEffectTier::Low};
    group.InitializeWithDisguiseEffect(DisguiseKitId::Zavod_Tesk, DisguiseGrade::C, current, std::nullopt, false,
                                       [](DisguiseKitId) {});
    EXPECT_FALSE(group._resetButton->Interactable());
    EXPECT_FALSE(group._confirmButton->Interactable());
    EXPECT_EQ(group._requiredStarCandyAmountText->GetColor(), (Color{1, 0, 0, 1}));
    EXPECT_EQ(group._requiredGoldAmountText->GetColor(), (Color{1, 1, 1, 1}));
    EXPECT_FALSE(group._requiredGem->IsActive());

    const Shared::DisguiseEffectData candidate{DisguiseEffectType::AddAttackPower, DisguiseEffectTier::High};
    group.InitializeWithDisguiseEffect(DisguiseKitId::Zavod_Tesk, DisguiseGrade::C, current, candidate, true,
                                       [](DisguiseKitId) {});
    EXPECT_FALSE(group._confirmButton->Interactable());
    EXPECT_FALSE(group._resetButton->Interactable());
    EXPECT_TRUE(group._lockButton->Interactable());
    EXPECT_TRUE(group._checkIcon->IsActive());
    EXPECT_FALSE(group._requiredCurrencies->IsActive());
    EXPECT_EQ(group._resetText->Text(), "Locked");
}

// Holds every request until the test lets them through, and then answers the lock with the slot locked.
struct HeldSlotAnswers final : IHttpTransport {
    Task<HttpResponse> Send(HttpRequest request) override {
        const std::string url = request.Url.ToString();
        Sent.push_back(url);
        co_await Released.GetTask();
        if (url.find("LockDisguiseEffectSlot") == std::string::npos)
            throw HttpRequestException("offline");
        co_return HttpResponse{
            .Body = ToJsonText(Shared::LockDisguiseEffectSlotResponse{
                .ResultCode = Shared::LockDisguiseEffectSlotResultCode::Success, .ResultDisguiseKitData = Locked})};
    }
    std::vector<std::string> Sent;
    TaskCompletionSource<> Released;
    Shared::DisguiseKitData Locked;
};

// A reroll sent behind a lock still on its way met the slot locked, which the server answers as a forged request,
// and the game restarted. While any request of the slot is out, none of its actions can be tapped.
TEST_F(KitsTest, NoSlotActionGoesOutWhileTheLockIsOnItsWay) {
    Shared::UserGameData data = Player(5);
    data.Gold = data.FreeGem = data.StarCandy = 100000;
    Shared::DisguiseKitData kit = Kit(DisguiseGrade::C);
    const Shared::DisguiseEffectData candidate{DisguiseEffectType::AddAttackPower, DisguiseEffectTier::Low};
    kit.DisguiseEffectCandidates.Set(DisguiseGrade::C, candidate);
    data.DisguiseKits.Set(kit.Id, kit);
    OpenLobby(data);
    HeldSlotAnswers server;
    server.Locked = kit;
    server.Locked.ResetLockedSlots.insert(DisguiseGrade::C);
    ManualClock clock{DateTime(2026, 3, 4, 9, 0, 0)};
    GameClient client;
    client.Initialize({.Logger = &Logger, .Transport = &server, .Clock = &clock});
    client.CS().SetSessionInfo(1234, "GV_a", "token");
    client.CS().ReplaceCache(std::make_unique<Shared::UserGameData>(data), std::nullopt, std::nullopt, 100);
    auto& group = Lobby->AddChild<DisguiseEffectSlotResetGroup>("_group");
    group.InitializeWithDisguiseEffect(kit.Id, DisguiseGrade::C, kit.DisguiseEffectSlots.At(DisguiseGrade::C),
                                       candidate, false, [](DisguiseKitId) {});
    Step();
    ASSERT_TRUE(group._resetButton->IsActive());
    ASSERT_TRUE(group._confirmButton->IsActive());

    UIProbe::Tap(*group._lockButton);
    AnswerRequests(client);
    ASSERT_EQ(server.Sent.size(), 1u);
    for (VexelButton* button : {group._lockButton, group._confirmButton, group._resetButton}) {
        EXPECT_FALSE(button->IsActive()) << button->Name();
        EXPECT_TRUE(button->IsActiveInHierarchy()) << button->Name() << " stays in sight";
    }
    for (VexelButton* button : {group._resetButton, group._confirmButton, group._lockButton})
        UIProbe::TapAt(button->TransformPoint(button->LocalRect().Center()));
    AnswerRequests(client);
    EXPECT_EQ(server.Sent.size(), 1u) << server.Sent.back();

    server.Released.TrySetResult();
    AnswerRequests(client);
    EXPECT_TRUE(group._lockButton->IsActive()) << "the unlock is offered again";
    EXPECT_TRUE(group._checkIcon->IsActive());
    EXPECT_FALSE(group._resetButton->IsActive());
    DestroyLobby();
}

// Shown where no player's data has come yet, the slot popup leaves the balances blank and offers no reroll.
TEST_F(KitsTest, TheSlotResetPopupWaitsForThePlayersData) {
    auto& popup = Frame.ActiveScene().CreateNode<DisguiseEffectSlotResetPopup>("_popup");
    popup.Initialize([](bool) {}, false, DisguiseKitId::Zavod_Tesk, {}, DisguiseGrade::C, [](DisguiseKitId) {});
    ASSERT_NO_THROW(Step(3));
    EXPECT_EQ(popup._remainingGoldAmountText->Text(), "");
    EXPECT_FALSE(popup._disguiseEffectSlotResetGroup->_resetButton->Interactable());
    EXPECT_EQ(popup._disguiseEffectSlotResetGroup->_requiredGoldAmountText->GetColor(), (Color{1, 0, 0, 1}));
}

// A playback that a newer one replaced ends at its next check without stopping the newer one, so the talk the
// server has already counted is played to its end.
TEST_F(KitsTest, AReplacedTalkEndsWithoutCancellingTheOneThatFollowed) {
    OpenLobby(Player(5));
    auto& screen = Lobby->AddChild<TalkScreen>("_talkScreen");
    screen.Initialize();
    Task<> first = screen.PlayMessages("", "first one</p>first two");
    StepSeconds(0.5f);
    Task<> second = screen.PlayMessages("", "second one</p>second two");
    StepSeconds(2.5f);
    EXPECT_TRUE(first.IsCompleted());
    EXPECT_TRUE(screen.IsPlaying());
    EXPECT_EQ(screen._messageBoxText->Text(), "second one");
    ASSERT_TRUE(screen.IsWaitingTouchInput());
    screen._touchScreenButton->onClick().Invoke();
    StepSeconds(2.5f);
    EXPECT_EQ(screen._messageBoxText->Text(), "second two");
    EXPECT_FALSE(second.IsCompleted());
    screen._touchScreenButton->onClick().Invoke();
    StepSeconds(0.5f);
    EXPECT_TRUE(second.IsCompleted());
    EXPECT_FALSE(screen.IsPlaying());
}

// The shown tab wears the opened tab picture, the other two the closed one.
TEST_F(KitsTest, TheIdentityTabsWearTheOpenedPictureOnTheShownTabOnly) {
    OpenLobby(Player(5));
    Shared::UserGameData& data = Lobby->MutablePlayerData();
    auto& popup = Lobby->AddChild<IdentityPopup>(IdentityPopup::TEMPLATE_PATH);
    popup.Initialize([](bool) {}, false,
                     {.TargetHero = HeroType::Zavod,
                      .IsTargetHeroOwned = false,
                      .FocusedDisguiseKitId = DisguiseKitId::Zavod_Default,
                      .DisguiseKits = &data.DisguiseKits,
                      .SelectedDisguiseKits = &data.SelectedDisguiseKits,
                      .HiddenDisguiseKits = &data.HiddenDisguiseKits,
                      .MissionStatus = &data.DisguiseAffinityMissionStatusData});
    const auto pictures = [&] {
        std::vector<std::string> names;
        for (const VexelButton* tab : {popup._disguiseTabButton, popup._affinityTabButton, popup._talkTabButton})
            names.push_back(tab->GetSprite() ? tab->GetSprite()->Name() : "");
        return names;
    };
    const std::string opened = IdentityPopup::ACTIVE_TAB_BUTTON_PATH;
    const std::string closed = IdentityPopup::INACTIVE_TAB_BUTTON_PATH;
    EXPECT_EQ(pictures(), (std::vector{opened, closed, closed}));
    popup._talkTabButton->onClick().Invoke();
    EXPECT_EQ(pictures(), (std::vector{closed, closed, opened}));
    // The row of tabs stands over the tab's panel, as wide as it and no wider, clear of the screen's edges.
    UISystem::Current().UpdateLayout();
    const Rect panel = popup._bottomScreen->CanvasRect();
    EXPECT_NEAR(popup._disguiseTabButton->CanvasRect().X, panel.X, 1);
    EXPECT_NEAR(popup._talkTabButton->CanvasRect().XMax(), panel.XMax(), 1);
}

// The "new" badge of an affinity reward stood on the last figure of the gems it pays ("150" read "15N").
TEST_F(KitsTest, AnAffinityRewardsBadgeStandsClearOfItsGems) {
    OpenLobby(Player(5));
    auto& row = Lobby->AddChild<AffinityEffectDisplayer>("_affinityEffectDisplayer");
    for (const char* gems : {"50", "150", "250"}) {
        row._rewardAmountText->SetPlainText(gems);
        row._receiveRewardButtonRedDotSensor->NewRedDot().SetActive(true);
        UISystem::Current().UpdateLayout();
        const Rect letters = LettersOf(*row._rewardAmountText);
        const Rect badge = row._receiveRewardButtonRedDotSensor->NewRedDot().CanvasRect();
        ASSERT_GT(letters.Width, 0);
        EXPECT_TRUE(letters.XMax() <= badge.X || letters.YMax() <= badge.Y) << gems;
    }
}

// Without a touch a line waits 10 s at most; a touch while it is typed does not shorten it.
TEST_F(KitsTest, ALineWaitsForATouchTenSecondsAtMost) {
    OpenLobby(Player(5));
    auto& screen = Lobby->AddChild<TalkScreen>("_talkScreen");
    screen.Initialize();
    Task<> playback = screen.PlayMessages("", "one</p>two");
    StepSeconds(1);
    screen._touchScreenButton->onClick().Invoke();
    StepSeconds(1.5f);
    EXPECT_EQ(screen._messageBoxText->Text(), "one");
    // 1.99 s of typing and 10 s of waiting, then the second line is typed in its 1.99 s.
    StepSeconds(9.0f);
    EXPECT_EQ(screen._messageBoxText->Text(), "one");
    StepSeconds(2.5f);
    EXPECT_EQ(screen._messageBoxText->Text(), "two");
    screen.StopAndClear();
    StepSeconds(3);
    EXPECT_TRUE(playback.IsCompleted());
    EXPECT_FALSE(screen.IsActive());
}

TEST(PiecesShopPopup, CountsTheHoursAndMinutesToTheNextUtcMidnight) {
    const DateTime midnight(2026, 3, 5, 0, 0, 0);
    EXPECT_EQ(PiecesShopPopup::LeftTimeText(midnight), "00:00");
    EXPECT_EQ(PiecesShopPopup::LeftTimeText(midnight + TimeSpan::FromSeconds(1)), "23:59");
}

// The star candy subscription gives 100 candies at once and 20 a day: each count stands beside its caption, as a
// plain number.
TEST_F(KitsTest, TheSubscriptionCardShowsTheCandiesGivenAtOnceAndEveryDay) {
    OpenLobby(Player(40));
    auto& popup = Lobby->AddChild<PiecesShopPopup>(PiecesShopPopup::TEMPLATE_PATH);
    popup.Initialize([](bool) {}, true);
    ASSERT_TRUE(popup._starCandySubscription->IsActive());
    EXPECT_EQ(popup._rightNowStarCandiesText->Text(), "Right now");
    EXPECT_EQ(popup._rightNowStarCandiesAmountText->Text(), "100");
    EXPECT_EQ(popup._dailyStarCandiesText->Text(), "Every day");
    EXPECT_EQ(popup._dailyStarCandiesAmountText->Text(), "20");
}

// The redraw's buy button makes the common entrance: it waits 0.185 s, swells by 0.09 and settles. It swelled at
// once by 0.1 before.
TEST_F(KitsTest, TheRedrawsBuyButtonMakesTheCommonEntrance) {
    OpenLobby(Player(5));
    auto& popup = Lobby->AddChild<RerollMoonCandyShopPopup>(RerollMoonCandyShopPopup::TEMPLATE_PATH);
    popup.Initialize([](bool) {}, true, "", "", 2, 300, [] {});
    const VexelButton& buy = *popup._purchaseButton;
    StepSeconds(0.05f);
    EXPECT_FLOAT_EQ(buy.LocalScale().X, 1) << "still waiting";
    StepSeconds(0.2f);
    EXPECT_NEAR(buy.LocalScale().X, 1.09f, 0.01f) << "at its widest";
    StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(buy.LocalScale().X, 1);
}

// A single piece stays selectable when the balance pays for none, at a red price and with the buy button off; at S3
// no more pieces are offered than SS takes.
TEST_F(KitsTest, ThePieceSliderKeepsOneUnaffordablePieceAndStopsAtTheHighestGrade) {
    Shared::UserGameData data = Player(5);
    data.StarCandy = 2;
    const Shared::HeroData zavod{.InstanceId = Shared::HeroInstanceId::CreateNew(),
                                 .HeroType = HeroType::Zavod,
                                 .Grade = Grade::C,
                                 .Level = 1,
                                 .CreatedAt = DateTime(2026, 3, 4, 9, 0, 0)};
    data.Heroes.Add(zavod.InstanceId, zavod);
    OpenLobby(data);
    auto& popup = Lobby->AddChild<CharacterPiecePopup>(CharacterPiecePopup::TEMPLATE_PATH);
    popup.Initialize([](bool) {}, true, zavod, 10, {});
    EXPECT_EQ(popup._sliderValueText->Text(), "1");
    EXPECT_FALSE(popup._buyButton->Interactable());
    EXPECT_EQ(popup._priceText->GetColor(), (Color{1, 0, 0, 1}));
    popup._slider->SetValue(6);
    EXPECT_EQ(popup._sliderValueText->Text(), "1");

    Shared::HeroData nearTop = zavod;
    nearTop.Grade = Grade::S3;
    const std::int64_t toTop =
        Shared::StaticDataRepository::Instance().Heroes().GetHeroPromotionData(Grade::S3).PromotionPointsForNextGrade;
    nearTop.PromotionPoint = toTop - 3;
    Lobby->MutablePlayerData().StarCandy = 10000;
    popup.Initialize([](bool) {}, true, nearTop, 10, {});
    popup._slider->SetValue(10);
    EXPECT_EQ(popup._sliderValueText->Text(), "3");
    EXPECT_EQ(CharacterPiecePopup::ReachedGrade(nearTop, 3).first, Grade::SS);
}

// The stars that the chosen pieces would add blink over the hero's own, and stop once the slider is back at a grade
// the hero has.
TEST_F(KitsTest, ThePiecePopupTwinklesTheStarsOfTheGradeThePurchaseWouldReach) {
    CharacterPiecePopup& popup = OpenPiecesThreeShortOfB();
    const auto faded = [&] {
        const CharacterGradeStarDisplayer& stars = *popup._characterGradeStarDisplayer;
        int count = 0;
        for (int i = 0; i < stars.EnabledStars(); ++i)
            count += stars.Stars()[static_cast<std::size_t>(i)]->GetColor().A < 0.9f;
        return count;
    };
    popup._slider->SetValue(3);
    StepSeconds(0.45f);
    EXPECT_GT(faded(), 0) << "B shows one star more than C";
    popup._slider->SetValue(1);
    StepSeconds(0.45f);
    EXPECT_EQ(faded(), 0);
}

// A preview that reaches the next grade hides the hero's own bar and starts the next grade's bar at nothing: an empty
// well still stands under it, so the gauge does not vanish from the screen.
TEST_F(KitsTest, ThePieceGaugeKeepsItsWellWhenThePreviewReachesTheNextGrade) {
    CharacterPiecePopup& popup = OpenPiecesThreeShortOfB();
    popup._slider->SetValue(3);
    StepSeconds(0.1f);
    ASSERT_FALSE(popup._previousGradeGaugeSlider->IsActiveInHierarchy());
    ASSERT_NEAR(popup._nextGradeGaugeSlider->Value(), 0, 1e-6f);
    const Slider& next = *popup._nextGradeGaugeSlider;
    const Rect bar = next.CanvasRect();
    bool wellUnderTheBar = false;
    for (const auto& child : next.Parent()->Children()) {
        if (child.get() == &next)
            break;
        const auto* image = dynamic_cast<const Image*>(child.get());
        if (image && image->IsActiveInHierarchy() && image->GetShape()) {
            const Rect r = image->CanvasRect();
            wellUnderTheBar |= r.X <= bar.X + 0.5f && r.Y <= bar.Y + 0.5f &&
                               r.X + r.Width >= bar.X + bar.Width - 0.5f && r.Y + r.Height >= bar.Y + bar.Height - 0.5f;
        }
    }
    EXPECT_TRUE(wellUnderTheBar);
}

TEST_F(KitsTest, ThePiecesShopButtonLightsForAnOwnedHeroOfTheDayThatMayStillTakeAPiece) {
    const DateTime day(2026, 3, 4, 9, 0, 0);
    const auto& repository = Shared::StaticDataRepository::Instance();
    const HeroType featured = repository.PiecesShop().GetTodayPiecesShopHeroes(day).at(0);
    const Shared::CharacterPieceStaticData& piece =
        *repository.PiecesShop().FindCharacterPieceByRarity(repository.Heroes().Get(featured).Rarity);
    Shared::UserGameData data = Player(5);
    const Shared::HeroData hero{.InstanceId = Shared::HeroInstanceId::CreateNew(),
                                .HeroType = featured,
                                .Grade = Grade::C,
                                .Level = 1,
                                .CreatedAt = day};
    data.Heroes.Add(hero.InstanceId, hero);
    data.StarCandy = piece.StarCandiesPerPiece;
    OpenLobby(data);
    const auto lit = [&](const Shared::UserGameData& player) {
        return CheckPiecesShopButtonRedDotStatus(Lobby->Locker(), player, Shared::UserInventory(player), day);
    };
    EXPECT_FALSE(lit(data)) << "not before the shop's unlocking was announced";
    while (Lobby->CheckAndOpenContentUnlockPopup()) {
    }
    ASSERT_TRUE(Lobby->Locker().IsUnlocked(Shared::ContentType::PiecesShop));
    EXPECT_TRUE(lit(data));

    Shared::UserGameData poorer = data;
    poorer.StarCandy = piece.StarCandiesPerPiece - 1;
    Shared::UserGameData atTop = data;
    atTop.Heroes.At(hero.InstanceId).Grade = Shared::GameConstants::IMPLEMENTED_MAX_GRADE;
    Shared::UserGameData boughtOut = data;
    boughtOut.PiecesShopStatusData.PurchasedCharacterPieces.Set(featured, piece.MaxPiecesPerDay);
    Shared::UserGameData without = data;
    without.Heroes = {};
    const std::pair<const char*, const Shared::UserGameData*> unlit[] = {{"short of candies", &poorer},
                                                                         {"at the highest grade", &atTop},
                                                                         {"bought out", &boughtOut},
                                                                         {"not owned", &without}};
    for (const auto& [why, player] : unlit)
        EXPECT_FALSE(lit(*player)) << why;
}

// Sells pieces at the hero record it is given; nothing else is answered.
struct PieceSeller final : IHttpTransport {
    Task<HttpResponse> Send(HttpRequest request) override {
        if (request.Url.ToString().find("PurchaseCharacterPiece") == std::string::npos)
            throw HttpRequestException("offline");
        co_return HttpResponse{.Body = ToJsonText(Answer)};
    }
    Shared::PurchaseCharacterPieceResponse Answer;
};

// A pooled piece button shown again for a hero the player does not own drops the dot of the hero it showed before at
// once, rather than keeping it over the greyed card until its next check.
TEST_F(KitsTest, APieceButtonTakenAgainForAnUnownedHeroShowsNoDot) {
    const DateTime day(2026, 3, 4, 9, 0, 0);
    const auto& repository = Shared::StaticDataRepository::Instance();
    const std::vector<HeroType> heroes = repository.PiecesShop().GetTodayPiecesShopHeroes(day);
    ASSERT_GE(heroes.size(), 2u);
    Shared::UserGameData data = Player(5);
    const Shared::HeroData owned{.InstanceId = Shared::HeroInstanceId::CreateNew(),
                                 .HeroType = heroes[0],
                                 .Grade = Grade::C,
                                 .Level = 1,
                                 .CreatedAt = day};
    data.Heroes.Add(owned.InstanceId, owned);
    data.StarCandy = 100000;
    OpenLobby(data);
    ManualClock clock{day};
    PieceSeller offline;
    GameClient client;
    client.Initialize({.Logger = &Logger, .Transport = &offline, .Clock = &clock});
    client.CS().ReplaceCache(std::make_unique<Shared::UserGameData>(data), std::nullopt, std::nullopt, 100);

    auto& button = Lobby->AddChild<CharacterPieceButton>(CharacterPieceButton::TEMPLATE_PATH);
    const Shared::UserInventory inventory(data);
    button.Initialize(data.PiecesShopStatusData, inventory, heroes[0]);
    Step();
    ASSERT_EQ(button._characterPieceButtonRedDotSensor->CurrentStatus(), RedDotStatus::Updated);
    button.Initialize(data.PiecesShopStatusData, inventory, heroes[1]);
    EXPECT_FALSE(button._button->Interactable());
    EXPECT_EQ(button._characterPieceButtonRedDotSensor->CurrentStatus(), RedDotStatus::None);
    Step();
    EXPECT_EQ(button._characterPieceButtonRedDotSensor->CurrentStatus(), RedDotStatus::None);
}

// The reward popup of a purchase that crossed a grade is followed by the promoted hero's reveal; one that stayed
// within the grade ends with the reward.
TEST_F(KitsTest, APiecePurchaseThatCrossesAGradeRevealsThePromotedHeroAfterTheReward) {
    RegisterAvatarFeature(Features, Resources);
    // The hero list marks what the player has not seen yet, which the start-up service keeps.
    const ClientSettings settings;
    GameService service(GameServiceDevice{.Settings = &settings});
    const std::int64_t toB =
        Shared::StaticDataRepository::Instance().Heroes().GetHeroPromotionData(Grade::C).PromotionPointsForNextGrade;
    const struct {
        Grade Reached;
        std::int64_t PointsAfter;
        bool Revealed;
    } cases[] = {
        {Grade::B, 1, true},   // two of the three pieces filled C, one is left towards A
        {Grade::C, 3, false},  // all three stay within C
    };
    for (const auto& c : cases) {
        Shared::UserGameData data = Player(5);
        data.StarCandy = 100000;
        Shared::HeroData zavod{.InstanceId = Shared::HeroInstanceId::CreateNew(),
                               .HeroType = HeroType::Zavod,
                               .Grade = Grade::C,
                               .PromotionPoint = c.Revealed ? toB - 2 : 0,
                               .Level = 1,
                               .CreatedAt = DateTime(2026, 3, 4, 9, 0, 0)};
        data.Heroes.Add(zavod.InstanceId, zavod);
        data.SelectedHero = zavod.InstanceId;
        OpenLobby(data);
        PieceSeller server;
        Shared::HeroData after = zavod;
        after.Grade = c.Reached;
        after.PromotionPoint = c.PointsAfter;
        server.Answer = {.ResultCode = Shared::PurchaseCharacterPieceResultCode::Success,
                         .ResultStarCandies = data.StarCandy - 30,
                         .ResultPurchasedCharacterPieces = 3,
                         .ResultHeroData = after,
                         .UpdatedAchievements = Shared::AchievementUpdates{}};
        ManualClock clock{DateTime(2026, 3, 4, 9, 0, 0)};
        GameClient client;
        client.Initialize({.Logger = &Logger, .Transport = &server, .Clock = &clock});
        client.CS().SetSessionInfo(1234, "GV_a", "token");
        client.CS().ReplaceCache(std::make_unique<Shared::UserGameData>(data), std::nullopt, std::nullopt, 100);
        auto& popup = Lobby->AddChild<CharacterPiecePopup>(CharacterPiecePopup::TEMPLATE_PATH);
        popup.Initialize([](bool) {}, true, zavod, 10, {});
        popup._slider->SetValue(3);
        popup._buyButton->onClick().Invoke();
        AnswerRequests(client);
        BasePopup* reward = Lobby->FindPopupOfKind(LobbySceneUIRoot::RewardDisplayerKind);
        ASSERT_TRUE(reward) << EnumName(c.Reached);
        EXPECT_FALSE(Lobby->FindPopupOfKind(DisplayCharacterPopup::Kind)) << "not before the reward is closed";
        reward->Close(true);
        StepSeconds(0.5f);
        EXPECT_EQ(Lobby->FindPopupOfKind(DisplayCharacterPopup::Kind) != nullptr, c.Revealed) << EnumName(c.Reached);
        Lobby->ClosePopupOfKind(DisplayCharacterPopup::TEMPLATE_PATH, true);
        StepSeconds(0.5f);
        // The lobby's own look for promoted heroes knows that this one has been shown.
        EXPECT_FALSE(CheckAndOpenPromotedCharacterPopup(*Lobby)) << EnumName(c.Reached);
        EXPECT_FALSE(Lobby->FindPopupOfKind(DisplayCharacterPopup::Kind)) << EnumName(c.Reached);
        Lobby->ClosePopupOfKind(DisplayCharacterPopup::TEMPLATE_PATH, true);
        DestroyLobby();
    }
}

// Answers both purchases of the pieces shop with the one body it is given.
struct PiecesShopAnswer final : IHttpTransport {
    Task<HttpResponse> Send(HttpRequest request) override {
        const std::string url = request.Url.ToString();
        if (url.find("PurchaseCharacterPiece") == std::string::npos &&
            url.find("BuyDisguiseKitPromotionPoint") == std::string::npos)
            throw HttpRequestException("offline");
        ++Sent;
        co_return HttpResponse{.Body = Body};
    }
    std::string Body;
    int Sent = 0;
};

struct PiecesShopRefusal {
    const char* Name;
    bool Kit;  // a kit's promotion points, or a hero's pieces
    const char* Body;
    const char* Warning;            // none when nothing happens
    const char* Message = nullptr;  // shown instead of the restart
};

void PrintTo(const PiecesShopRefusal& refusal, std::ostream* out) {
    *out << refusal.Name;
}

class PiecesShopAnswersTest : public KitsTest, public testing::WithParamInterface<PiecesShopRefusal> {};

// A refusal the server names as a forged purchase restarts the game; a code this client does not know, from a newer
// server, leaves the popup as it was, its buy button back; a purchase from the shop as it stood before midnight says
// that a new day has begun. A hero's pieces used to restart the game there, as if the player had forged the sale day.
TEST_P(PiecesShopAnswersTest, APurchaseRestartsOnlyOnTheRefusalsItKnows) {
    const PiecesShopRefusal& c = GetParam();
    Shared::UserGameData data = Player(5);
    data.StarCandy = data.MoonCandy = 100000;
    const Shared::HeroData zavod{.InstanceId = Shared::HeroInstanceId::CreateNew(),
                                 .HeroType = HeroType::Zavod,
                                 .Grade = Grade::C,
                                 .Level = 1,
                                 .CreatedAt = DateTime(2026, 3, 4, 9, 0, 0)};
    data.Heroes.Add(zavod.InstanceId, zavod);
    data.SelectedHero = zavod.InstanceId;
    data.DisguiseKits.Set(DisguiseKitId::Zavod_Tesk, Kit(DisguiseGrade::C));
    // The lobby is the scene's screen, where the answers put their messages.
    Root->SetName("@TestUIRoot");
    OpenLobby(data).SetName(ISceneUIRoot::NodeName);
    PiecesShopAnswer server;
    server.Body = c.Body;
    ManualClock clock{DateTime(2026, 3, 4, 9, 0, 0)};
    GameClient client;
    client.Initialize({.Logger = &Logger, .Transport = &server, .Clock = &clock});
    client.CS().SetSessionInfo(1234, "GV_a", "token");
    client.CS().ReplaceCache(std::make_unique<Shared::UserGameData>(data), std::nullopt, std::nullopt, 100);
    PointPurchasePopup* popup = nullptr;
    if (c.Kit) {
        auto& kit = Lobby->AddChild<DisguiseKitPromotionPointPopup>(DisguiseKitPromotionPointPopup::TEMPLATE_PATH);
        kit.Initialize([](bool) {}, true, Kit(DisguiseGrade::C), 10, {});
        popup = &kit;
    } else {
        auto& pieces = Lobby->AddChild<CharacterPiecePopup>(CharacterPiecePopup::TEMPLATE_PATH);
        pieces.Initialize([](bool) {}, true, zavod, 10, {});
        popup = &pieces;
    }
    popup->_slider->SetValue(1);
    ASSERT_TRUE(popup->BuyButton().Interactable());
    Logger.Clear();
    popup->BuyButton().onClick().Invoke();
    AnswerRequests(client);
    EXPECT_EQ(server.Sent, 1);
    StepSeconds(0.3f);
    const Lines warnings = Logger.Lines(LogLevel::Warn);
    const auto* message = UIProbe::Find("_messageText");
    EXPECT_EQ(message && UIProbe::TextOf(*message) == Localize("UI_INVALID_REQUEST_AND_RESTARTING"),
              c.Warning != nullptr);
    if (c.Message) {
        EXPECT_EQ(message ? UIProbe::TextOf(*message) : "", Localize(c.Message));
    }
    if (c.Warning) {
        EXPECT_NE(std::ranges::find(warnings, c.Warning), warnings.end());
    } else {
        EXPECT_EQ(warnings, Lines{});
        EXPECT_TRUE(popup->BuyButton().IsEnabled());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Kits, PiecesShopAnswersTest,
    testing::Values(PiecesShopRefusal{"PiecesOverTheDaysLimit", false, R"({"ResultCode":3})",
                                      "ExceededMaxPiecesPerDay"},
                    PiecesShopRefusal{"PiecesWithANewerCode", false, R"({"ResultCode":99})", nullptr},
                    PiecesShopRefusal{"PiecesAfterTheDayTurned", false, R"({"ResultCode":6})", nullptr,
                                      "UI_MOON_CANDY_SHOP_PURCHASE_FAIL_DAY_CHANGED_DESCRIPTION"},
                    PiecesShopRefusal{"KitPointsAfterTheDayTurned", true, R"({"ResultCode":4})", nullptr,
                                      "UI_MOON_CANDY_SHOP_PURCHASE_FAIL_DAY_CHANGED_DESCRIPTION"},
                    PiecesShopRefusal{"KitPointsOverTheLimit", true, R"({"ResultCode":7})", "ExceedsPurchaseLimit"},
                    PiecesShopRefusal{"KitPointsWithANewerCode", true, R"({"ResultCode":99})", nullptr}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace Vexel

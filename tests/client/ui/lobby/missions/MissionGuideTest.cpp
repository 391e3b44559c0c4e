#include "base/Clock.h"
#include "client/foundation/Localize.h"
#include "client/services/GameClient.h"
#include "client/ui/common/cards/CharacterSelectionBar.h"
#include "client/ui/common/story/DialogPopup.h"
#include "client/ui/lobby/LobbyFixture.h"
#include "client/ui/lobby/avatar/AvatarPage.h"
#include "client/ui/lobby/avatar/equipment/EquipmentCardDetailPopup.h"
#include "client/ui/lobby/avatar/equipment/EquipmentCardTabGroup.h"
#include "client/ui/lobby/avatar/equipment/EquipmentSlotGroup.h"
#include "client/ui/lobby/battle/BattlePage.h"
#include "client/ui/lobby/battle_entry/SurvivalRewardPopup.h"
#include "client/ui/lobby/missions/HarvestPopup.h"
#include "client/ui/lobby/missions/MissionCenterPopup.h"
#include "client/ui/lobby/missions/guide/MissionGuide.h"
#include "client/ui/lobby/missions/guide/MissionGuideRoutines.h"
#include "client/ui/lobby/missions/guide/MissionGuideWidgets.h"
#include "client/ui/lobby/shop/ShopPage.h"
#include "engine/ui/UIProbe.h"
#include "network/api/Http.h"
#include "shared/static_data/StaticDataRepository.h"

namespace Vexel {
namespace {

using Shared::AchievementId;
using Shared::NormalMissionId;

const Shared::MissionStaticDataRepository& Missions() {
    return Shared::StaticDataRepository::Instance().Missions();
}

DialogPopup* OpenDialog(LobbySceneUIRoot& root) {
    for (BasePopup* popup : root.Popups())
        if (auto* dialog = dynamic_cast<DialogPopup*>(popup); dialog && !dialog->IsClosing())
            return dialog;
    return nullptr;
}

class MissionGuideTest : public LobbyFixture {
protected:
    explicit MissionGuideTest(bool withBattleEntry = true) {
        RegisterMissionsFeature(Features, Resources);
        RegisterAvatarFeature(Features, Resources);
        if (withBattleEntry)
            RegisterBattleEntry(Features, Resources);
    }

    // A player just out of the tutorial: Zavod, two plain armours and the guide's first `done` missions claimed.
    static Shared::UserGameData NewPlayer(int done = 0) {
        Shared::UserGameData data = Player(0);
        const Shared::HeroData hero{
            .InstanceId = Shared::HeroInstanceId::CreateNew(), .HeroType = HeroType::Zavod, .Level = 1};
        data.Heroes.Add(hero.InstanceId, hero);
        data.SelectedHero = hero.InstanceId;
        for (const auto& [id, grade] : {std::pair{Shared::EquipmentId::InvaderArmor, Grade::D},
                                        std::pair{Shared::EquipmentId::PredatorArmor, Grade::B}}) {
            const Shared::EquipmentData piece{
                .InstanceId = Shared::EquipmentInstanceId::CreateNew(), .EquipmentId = id, .Grade = grade, .Level = 1};
            data.Equipments.Add(piece.InstanceId, piece);
        }
        for (int order = 0; order < done; ++order)
            data.MissionStatusData.CompletedLifetimeMissions.insert(*Missions().FindMissionToGuide(order));
        return data;
    }

    // The same player with the guide's missions claimed up to `next`, which the panel then shows.
    static Shared::UserGameData NewPlayerAt(NormalMissionId next) {
        int done = 0;
        while (Missions().FindMissionToGuide(done) != next)
            ++done;
        return NewPlayer(done);
    }

    // The guide's first mission's target, reached.
    static void ReachFirstMission(Shared::UserGameData& data) {
        const Shared::NormalMissionStaticData& first = *Missions().FindNormalMission(*Missions().FindMissionToGuide(0));
        data.Achievement.LifetimeAchievements.Set(first.TargetAchievement, first.TargetAmount);
    }

    MissionGuide& Guide() const { return *Lobby->FindOverlay<MissionGuide>(); }

    // A frame of the lobby scene, which advances its root.
    void Advance(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            Step();
            Lobby->UpdateLogic();
        }
    }

    // True when the pointer shows with its tip on the middle of `target`, turned by `angle`.
    ::testing::AssertionResult PointsAt(const Widget* target, float angle) const {
        const Widget* pointer = Guide().Pointer();
        if (!pointer || !pointer->IsActiveInHierarchy())
            return ::testing::AssertionFailure() << "the pointer is hidden";
        if (!target)
            return ::testing::AssertionFailure() << "there is no target";
        const Vec2 centre = target->TransformPoint(target->LocalRect().Center());
        if ((pointer->Position() - centre).Magnitude() > 1)
            return ::testing::AssertionFailure() << "the pointer stands off " << target->Name();
        if (std::abs(pointer->Rotation() - angle) > 0.5f && std::abs(pointer->Rotation() - angle + 360) > 0.5f)
            return ::testing::AssertionFailure() << "the pointer is turned by " << pointer->Rotation();
        return ::testing::AssertionSuccess();
    }

    // True when the pointer's finger lies within the screen from its left edge to its right.
    ::testing::AssertionResult FingerOnScreen() const {
        const auto* pointer = dynamic_cast<const MissionGuidePointer*>(Guide().Pointer());
        if (!pointer)
            return ::testing::AssertionFailure() << "there is no pointer";
        const Rect screen = Lobby->CanvasRect(), finger = pointer->_pointerImage->CanvasRect();
        if (finger.XMin() < screen.XMin() - 0.5f || finger.XMax() > screen.XMax() + 0.5f)
            return ::testing::AssertionFailure()
                   << "the finger runs from x " << finger.XMin() << " to " << finger.XMax();
        return ::testing::AssertionSuccess();
    }

    // True when no point of `widget`'s box lies under the hand, which is drawn within the round that fills nine tenths
    // of its picture, however the pointer is turned.
    ::testing::AssertionResult FingerClearOf(const Widget& widget) const {
        const auto* pointer = dynamic_cast<const MissionGuidePointer*>(Guide().Pointer());
        if (!pointer || !pointer->IsActiveInHierarchy())
            return ::testing::AssertionFailure() << "the pointer is hidden";
        const Image& finger = *pointer->_pointerImage;
        const Rect hand = finger.LocalRect();
        const Rect box = widget.LocalRect();
        for (int i = 0; i <= 20; ++i)
            for (int j = 0; j <= 20; ++j) {
                const Vec2 point{box.XMin() + box.Width * i / 20, box.YMin() + box.Height * j / 20};
                const Vec2 onHand = finger.InverseTransformPoint(widget.TransformPoint(point));
                const Vec2 off{(onHand.X - hand.Center().X) / (hand.Width * 0.45f),
                               (onHand.Y - hand.Center().Y) / (hand.Height * 0.45f)};
                if (off.X * off.X + off.Y * off.Y < 1)
                    return ::testing::AssertionFailure()
                           << "the finger covers " << widget.Name() << " at " << i << "/20, " << j << "/20 of it";
            }
        return ::testing::AssertionSuccess();
    }

    AvatarPage& Avatar() const { return static_cast<AvatarPage&>(*Lobby->PageOf(LobbyPageType::AvatarPage)); }
    Widget* NavigationButton(LobbyPageType page) const { return Lobby->NavigationBar().ButtonOf(page); }
};

TEST_F(MissionGuideTest, ThePanelShowsTheFirstMissionOfTheOrderNotYetClaimedAndGoesWhenAllAreClaimed) {
    int orders = 0;
    while (Missions().FindMissionToGuide(orders))
        ++orders;
    ASSERT_GE(orders, 3);
    for (const int done : {0, 1, orders - 1, orders}) {
        OpenLobby(NewPlayer(done));
        if (done == orders) {
            EXPECT_FALSE(Guide().IsActive());
            EXPECT_FALSE(Guide().GuidedMission());
            // A tap and the frames of a guide with nothing to guide do nothing.
            Guide()._panelButton->onClick().Invoke();
            Advance();
            EXPECT_EQ(Guide().State(), MissionGuideState::NotStarted);
        } else {
            EXPECT_TRUE(Guide().IsActive());
            EXPECT_EQ(Guide().GuidedMission(), Missions().FindMissionToGuide(done)) << done;
        }
        DestroyLobby();
    }
}

TEST_F(MissionGuideTest, EveryMissionOfTheGuideOrderHasAChainButTheChapterClears) {
    OpenLobby(NewPlayer());
    for (int order = 0; const auto id = Missions().FindMissionToGuide(order); ++order) {
        const Shared::NormalMissionStaticData& mission = *Missions().FindNormalMission(id.value());
        const bool isChapterClear = mission.TargetAchievement == AchievementId::ClearedHighestMainChapter;
        EXPECT_EQ(MakeMissionGuideRoutine(Guide(), *id) == nullptr, isChapterClear) << EnumName(*id);
    }
}

// The chapter mission's pointer stands on the chapter's start button, and the battle page's back button leads back
// there.
TEST_F(MissionGuideTest, ATapStartsTheChainAndThePointerFollowsThePage) {
    OpenLobby(NewPlayerAt(NormalMissionId::Lifetime_ClearMainChapter_Level1));
    Advance();
    EXPECT_EQ(Guide().State(), MissionGuideState::NotStarted);
    EXPECT_FALSE(Guide().Pointer()->IsActive());
    Guide()._panelButton->onClick().Invoke();
    Advance();
    EXPECT_EQ(Guide().State(), MissionGuideState::InProgress);
    EXPECT_TRUE(Guide()._borderAnimation->IsActive());
    EXPECT_TRUE(PointsAt(dynamic_cast<Widget*>(Lobby->MainPage().FindDescendant("_battleStartButton")), 225));

    Lobby->ChangeToBattlePage();
    Advance();
    auto& battle = static_cast<BattlePage&>(*Lobby->PageOf(LobbyPageType::BattlePage));
    EXPECT_TRUE(PointsAt(battle._backButton, 225));
    // A second tap while a guide runs changes nothing.
    const MissionGuide::Step* step = Guide().CurrentStep();
    Guide()._panelButton->onClick().Invoke();
    EXPECT_EQ(Guide().CurrentStep(), step);
    Lobby->CloseBattlePage();
    Advance();
    EXPECT_TRUE(PointsAt(dynamic_cast<Widget*>(Lobby->MainPage().FindDescendant("_battleStartButton")), 225));

    // The reward popup hides the pointer while it is open.
    Lobby->AddRewardDisplayerPopup(
        {Shared::RewardItemData{.RewardItemType = Shared::RewardItemType::Gem, .Amount = 1}});
    Advance();
    EXPECT_FALSE(Guide().Pointer()->IsActive());
}

TEST_F(MissionGuideTest, WearingArmourIsLedPageByPageAndStepsBackWhenThePlayerLeaves) {
    OpenLobby(NewPlayerAt(NormalMissionId::Lifetime_EquipArmor_OnlyOnce));
    ASSERT_EQ(Guide().GuidedMission(), NormalMissionId::Lifetime_EquipArmor_OnlyOnce);
    Guide()._panelButton->onClick().Invoke();
    Advance();
    EXPECT_TRUE(PointsAt(NavigationButton(LobbyPageType::AvatarPage), 225));

    Lobby->ChangeToPage(LobbyPageType::AvatarPage);
    Advance(2);
    AvatarPage& page = Avatar();
    // The main hero on show has the slots out, so the armour's slot is next.
    ASSERT_TRUE(page._equipmentSlotGroup->IsDisplaying());
    EXPECT_TRUE(PointsAt(&page._equipmentSlotGroup->GetSlotButtonTransform(Shared::EquipmentSlot::Armor), 90));

    page._equipmentSlotGroup->EquipmentSlotTouched(Shared::EquipmentSlot::Armor);
    Advance(30);
    EquipmentCardButton* best =
        page._equipmentCardTabGroup->GetHighestScoreEquipmentCardButton(Shared::EquipmentSlot::Armor, std::nullopt);
    ASSERT_TRUE(best);
    EXPECT_EQ(best->EquipmentData()->Grade, Grade::B);
    EXPECT_TRUE(PointsAt(best, 225));

    best->_button->onClick().Invoke();
    Advance(30);
    auto* detail = Lobby->OpenPopupOfKind<EquipmentCardDetailPopup>(EquipmentCardDetailPopup::Kind);
    ASSERT_TRUE(detail);
    EXPECT_TRUE(PointsAt(&detail->EquipButton(), 225));
    // Drawn over the popup that came after it.
    EXPECT_GT(Guide().Pointer()->SiblingIndex(), detail->SiblingIndex());

    Lobby->ClosePopupOfKind(EquipmentCardDetailPopup::TEMPLATE_PATH, true);
    Advance(2);
    EXPECT_TRUE(PointsAt(best, 225));
    Lobby->ChangeToMainLobbyPage();
    Advance();
    EXPECT_TRUE(PointsAt(NavigationButton(LobbyPageType::AvatarPage), 225));
}

// The harvest's chain: its button on the main page, then the popup's harvest and quick-harvest buttons.
TEST_F(MissionGuideTest, TheHarvestIsLedFromItsMainPageButtonToThePopupsButtons) {
    int order = 0;
    while (Missions().FindMissionToGuide(order) != NormalMissionId::Lifetime_AcquireHarvestReward_Level1)
        ++order;
    Shared::UserGameData data = NewPlayer(order);
    data.ClearedHighestChapter = 10;
    data.AccountLevel = 8;
    data.HarvestStatusData = {.HarvestedAt = DateTime(2026, 3, 4), .CalculatedAt = DateTime(2026, 3, 4)};
    OpenLobby(data);
    Guide()._panelButton->onClick().Invoke();
    Advance(2);
    // The button stands at the screen's left edge, where the finger turned as its step turns it would run past the
    // edge: it reaches in from the right instead, with its tip where the step puts it.
    EXPECT_TRUE(PointsAt(dynamic_cast<Widget*>(Lobby->MainPage().FindDescendant("_harvestButton")), 315));
    EXPECT_TRUE(FingerOnScreen());
    EXPECT_LT(dynamic_cast<const MissionGuidePointer*>(Guide().Pointer())->_pointerImage->LocalScale().X, 0);
    // Opened past the harvest's lock, which the harvest's own tests cover.
    const LobbyPopupKind ungated{.TemplatePath = HarvestPopup::TEMPLATE_PATH};
    BasePopup::CloseRequester close;
    auto* popup = Lobby->AddPopupOfKind<HarvestPopup>(ungated, close);
    ASSERT_TRUE(popup);
    popup->Initialize(close, true, *Lobby, {}, Lobby->MutablePlayerData().HarvestStatusData, 10);
    Advance(30);
    EXPECT_TRUE(PointsAt(popup->HarvestRewardButton(), 225));
    EXPECT_TRUE(FingerOnScreen());

    // The quick harvest's chain goes on from the same popup to its own.
    MissionGuide::StepSelector quick =
        MakeMissionGuideRoutine(Guide(), NormalMissionId::Lifetime_AcquireQuickHarvestReward_Level1);
    EXPECT_EQ(quick()->GetTarget(), popup->QuickHarvestButton());
    EXPECT_EQ(quick()->GetPointerRotation(), 225);
}

// The conquest rewards are led from the button inside the chapter reward group, which is what a tap opens them with.
TEST_F(MissionGuideTest, TheConquestRewardsAreLedFromTheirButton) {
    RegisterSurvivalRewardEntry(Features, Resources);
    Shared::UserGameData data = NewPlayer();
    data.ClearedHighestChapter = 10;
    data.AccountLevel = 8;
    OpenLobby(data);
    MissionGuide::StepSelector chain =
        MakeMissionGuideRoutine(Guide(), NormalMissionId::Lifetime_AcquireConquestReward_Level1);
    auto* button = dynamic_cast<VexelButton*>(Lobby->MainPage().FindDescendant("_conquestRewardButton"));
    ASSERT_TRUE(button);
    EXPECT_EQ(chain()->GetTarget(), button);
    EXPECT_EQ(chain()->GetPointerRotation(), 135);
}

TEST_F(MissionGuideTest, ReachingTheTargetEndsTheChainAndOffersTheClaim) {
    OpenLobby(NewPlayerAt(NormalMissionId::Lifetime_ClearMainChapter_Level1));
    Guide()._panelButton->onClick().Invoke();
    Advance();
    Lobby->ChangeToPage(LobbyPageType::AvatarPage);
    Advance();
    EXPECT_FALSE(Guide().IsMissionGuideShown());
    Lobby->MutablePlayerData().Achievement.LifetimeAchievements.Set(AchievementId::ClearMainChapter, 3);
    Advance();
    EXPECT_EQ(Guide().State(), MissionGuideState::Finished);
    EXPECT_EQ(Guide().Pointer(), nullptr);
    EXPECT_EQ(Guide().CurrentStep(), nullptr);
    EXPECT_TRUE(Guide()._acquireButton->IsActive());
    EXPECT_FALSE(Guide()._missionProgressStatusSlider->IsActive());
    EXPECT_TRUE(Guide()._borderAnimation->IsActive());
    // The claim's badge stands clear of its caption's letters, with room between them, even at the top of its beat.
    UISystem::Current().UpdateLayout();
    float beat = 1;
    for (float t = 0; t < RedDotSensorBase::RED_DOT_SCALE_DATAS_DURATION(); t += 0.01f)
        beat = std::max(beat, RedDotSensorBase::CalculateRedDotScale(t));
    Image& dot = Guide()._missionGuideRedDotSensor->UpdatedRedDot();
    dot.SetLocalScale(1);
    const Rect largest = Rect::FromCenter(dot.CanvasRect().Center(), dot.CanvasRect().Size() * beat);
    EXPECT_FALSE(largest.Expanded(8).Overlaps(LettersOf(*Guide()._acquireText))) << Guide()._acquireText->Text();
    // Out at once, even on another page, and back in a minute later.
    Advance();
    EXPECT_TRUE(Guide().IsMissionGuideShown());
    StepSeconds(MissionGuide::FinishedShowSeconds + 1);
    EXPECT_FALSE(Guide().IsMissionGuideShown());
}

TEST_F(MissionGuideTest, ThePanelLeavesWithTheMainPageAndStandsClearOfTheOtherPagesControls) {
    OpenLobby(NewPlayerAt(NormalMissionId::Lifetime_EquipArmor_OnlyOnce));
    Advance();
    StepSeconds(MissionGuide::ShowSeconds + 0.1f);
    const Vec2 shown{MissionGuide::ShownX, MissionGuide::PanelY};
    EXPECT_EQ(Guide().AnchoredPosition(), shown);
    // Gone in the frame of the page change, not sliding over the next page.
    Lobby->ChangeToPage(LobbyPageType::AvatarPage);
    EXPECT_FALSE(Guide().IsMissionGuideShown());
    EXPECT_EQ(Guide().AnchoredPosition().X, MissionGuide::HiddenX);

    // Reached on the avatar page, it comes out low on the left edge, over none of the page's controls or texts.
    Advance();
    const Shared::NormalMissionStaticData& armour = *Missions().FindNormalMission(*Guide().GuidedMission());
    Lobby->MutablePlayerData().Achievement.LifetimeAchievements.Set(armour.TargetAchievement, armour.TargetAmount);
    Advance(2);
    StepSeconds(MissionGuide::ShowSeconds + 0.1f);
    ASSERT_EQ(Guide().State(), MissionGuideState::Finished);
    EXPECT_EQ(Guide().AnchoredPosition(), (Vec2{MissionGuide::AwayX, MissionGuide::AwayY}));
    // It stands clear of the page's fixed controls and texts, with the hero or with the slots shown.
    const auto expectClear = [this](std::initializer_list<const char*> names) {
        Lobby->RebuildLayout();
        const Rect panel = Guide().CanvasRect();
        for (const char* name : names) {
            const Widget* widget = UIProbe::Find(name);
            ASSERT_TRUE(widget && widget->IsActiveInHierarchy()) << name;
            EXPECT_FALSE(panel.Overlaps(widget->CanvasRect())) << name;
        }
    };
    expectClear({"_allButton", "_levelText", "_resetLevelButton", "_levelUpButton"});
    Avatar()._equipmentSlotGroup->EquipmentSlotTouched(Shared::EquipmentSlot::Armor);
    StepSeconds(1);
    expectClear({"_allButton", "_showCharacterButton", "_sortingButton", "_combiningButton", "_autoEquipButton"});

    // Back on the main page it moves to its place there.
    Lobby->ChangeToPage(LobbyPageType::MainLobbyPage);
    StepSeconds(MissionGuide::ShowSeconds + 0.1f);
    EXPECT_TRUE(Guide().IsMissionGuideShown());
    EXPECT_EQ(Guide().AnchoredPosition(), shown);
}

// A target that is not in the lobby (here the battle entry's start button) hides the pointer; the guide goes on.
class MissionGuideWithoutBattleEntry : public MissionGuideTest {
protected:
    MissionGuideWithoutBattleEntry() : MissionGuideTest(false) {}
};

TEST_F(MissionGuideWithoutBattleEntry, AMissingTargetHidesThePointerAndTheGuideGoesOn) {
    OpenLobby(NewPlayerAt(NormalMissionId::Lifetime_ClearMainChapter_Level1));
    Guide()._panelButton->onClick().Invoke();
    Advance(3);
    EXPECT_EQ(Guide().State(), MissionGuideState::InProgress);
    ASSERT_TRUE(Guide().CurrentStep());
    EXPECT_EQ(Guide().CurrentStep()->GetTarget(), nullptr);
    EXPECT_FALSE(Guide().Pointer()->IsActive());
    Lobby->ChangeToPage(LobbyPageType::AvatarPage);
    Advance();
    EXPECT_TRUE(PointsAt(NavigationButton(LobbyPageType::MainLobbyPage), 225));
}

TEST_F(MissionGuideTest, TheTutorialTalksThenRaisesThePanelAndATapEndsItForTheFirstMissionsChain) {
    RegisterShopFeature(Features, Resources);
    OpenLobby(NewPlayer());
    Guide().StartTutorialIfNeeded();
    Advance(10);
    EXPECT_EQ(Guide().State(), MissionGuideState::Tutorial);
    DialogPopup* dialog = OpenDialog(*Lobby);
    ASSERT_TRUE(dialog);
    // The automatic popups end again on each visit of the main page; the tutorial is not stacked twice.
    Guide().StartTutorialIfNeeded();
    Advance();
    EXPECT_EQ(OpenDialog(*Lobby), dialog);

    dialog->OnClickSkipButton();
    Advance(2);
    ASSERT_TRUE(Guide().DimmedScreen());
    EXPECT_EQ(Guide().DimmedScreen()->SortOrder, MissionGuide::DimmedScreenSortOrder);
    EXPECT_EQ(Guide().SortOrder, MissionGuide::EmphasizedTargetSortOrder);
    EXPECT_EQ(Guide().Pointer()->SortOrder, MissionGuide::PointerSortOrder);
    EXPECT_TRUE(PointsAt(&Guide(), 225));
    EXPECT_TRUE(Guide().IsMissionGuideShown());
    Lobby->RebuildLayout();
    EXPECT_TRUE(FingerClearOf(*Guide()._missionDescriptionText));

    // The supply boxes' chain takes over the dimming: the panel goes down and the shop's button is raised in its
    // place, with its own message, clear of which the message stands.
    ASSERT_EQ(Guide().GuidedMission(), NormalMissionId::Lifetime_ConsumeSupplyBox_Level1);
    Guide()._panelButton->onClick().Invoke();
    Advance(2);
    EXPECT_EQ(Guide().State(), MissionGuideState::InProgress);
    EXPECT_EQ(OpenDialog(*Lobby), nullptr);
    EXPECT_EQ(Guide().SortOrder, std::nullopt);
    // Closed once, by the guide's start; the chain found nothing left to close.
    for (const std::string& line : Logger.Lines(LogLevel::Warn)) {
        EXPECT_EQ(line.find("다이얼로그 팝업이 없는데"), std::string::npos) << line;
        EXPECT_EQ(line.find("강조 해제하려고"), std::string::npos) << line;
    }
    Widget* shopButton = NavigationButton(LobbyPageType::ShopPage);
    ASSERT_TRUE(shopButton);
    ASSERT_TRUE(Guide().DimmedScreen());
    auto& dimmed = static_cast<MissionGuideDimmedScreen&>(*Guide().DimmedScreen());
    EXPECT_EQ(dimmed._guideMessageText->Text(), Localize("FIRST_GROWTH_GUIDE_MOVE_TO_SHOP"));
    EXPECT_EQ(shopButton->SortOrder, MissionGuide::EmphasizedTargetSortOrder);
    EXPECT_EQ(Guide().Pointer()->SortOrder, MissionGuide::PointerSortOrder);
    EXPECT_TRUE(PointsAt(shopButton, 225));
    Lobby->RebuildLayout();
    EXPECT_FALSE(dimmed._guideMessageText->CanvasRect().Overlaps(shopButton->CanvasRect()));

    // In the shop the supply box's button takes the shop's place above the dimming.
    Lobby->ChangeToPage(LobbyPageType::ShopPage);
    Advance(3);
    auto& shop = static_cast<ShopPage&>(*Lobby->PageOf(LobbyPageType::ShopPage));
    VexelButton& boxButton = shop.NormalSupplyBoxBuyButtonTransform();
    ASSERT_EQ(Guide().DimmedScreen(), &dimmed);
    EXPECT_EQ(dimmed._guideMessageText->Text(), Localize("FIRST_GROWTH_GUIDE_OPEN_SUPPLY_BOX"));
    EXPECT_EQ(shopButton->SortOrder, std::nullopt);
    EXPECT_EQ(boxButton.SortOrder, MissionGuide::EmphasizedTargetSortOrder);
    EXPECT_TRUE(PointsAt(&boxButton, 225));
    Lobby->RebuildLayout();
    EXPECT_FALSE(dimmed._guideMessageText->CanvasRect().Overlaps(boxButton.CanvasRect()));

    // A target where the message would stand sends the message above it.
    Widget& middle = Lobby->AddChild<Widget>("_middle");
    middle.SetSize({300, 100});
    middle.PinTo(Anchor::Center, {0, 120});
    dimmed.SetTarget(&middle);
    Lobby->RebuildLayout();
    Advance();
    Lobby->RebuildLayout();
    EXPECT_FALSE(dimmed._guideMessageText->CanvasRect().Overlaps(middle.CanvasRect()));
    EXPECT_GE(dimmed._guideMessageText->CanvasRect().YMin(), middle.CanvasRect().YMax());
}

// The mission centre asks the guide again after each claim: the same mission keeps its chain, a new one starts afresh
// and takes the tutorial's talk and dimming with it.
TEST_F(MissionGuideTest, AskedAgainTheGuideKeepsItsChainOrMovesOnOnceTheMissionIsClaimedElsewhere) {
    OpenLobby(NewPlayer());
    Guide()._panelButton->onClick().Invoke();
    Advance();
    const MissionGuide::Step* step = Guide().CurrentStep();
    ReinitializeMissionGuide(*Lobby);
    Advance();
    EXPECT_EQ(Guide().State(), MissionGuideState::InProgress);
    EXPECT_EQ(Guide().CurrentStep(), step);
    DestroyLobby();

    OpenLobby(NewPlayer());
    Guide().StartTutorialIfNeeded();
    Advance(10);
    OpenDialog(*Lobby)->OnClickSkipButton();
    Advance(2);
    ASSERT_TRUE(Guide().DimmedScreen());
    Lobby->MutablePlayerData().MissionStatusData.CompletedLifetimeMissions.insert(*Missions().FindMissionToGuide(0));
    ReinitializeMissionGuide(*Lobby);
    Advance(2);
    EXPECT_EQ(Guide().GuidedMission(), Missions().FindMissionToGuide(1));
    EXPECT_EQ(Guide().State(), MissionGuideState::NotStarted);
    EXPECT_EQ(Guide().DimmedScreen(), nullptr);
    EXPECT_EQ(OpenDialog(*Lobby), nullptr);
    EXPECT_EQ(Guide().SortOrder, std::nullopt);
}

TEST_F(MissionGuideTest, TheTutorialIsOnlyForTheFirstMissionAndFromAnotherPageOnlyLeadsToTheMainPage) {
    OpenLobby(NewPlayer(1));
    Guide().StartTutorialIfNeeded();
    Advance();
    EXPECT_EQ(Guide().State(), MissionGuideState::NotStarted);
    DestroyLobby();

    OpenLobby(NewPlayer());
    Lobby->ChangeToPage(LobbyPageType::AvatarPage);
    Guide().StartTutorialIfNeeded();
    Advance();
    EXPECT_EQ(Lobby->CurrentPage(), LobbyPageType::MainLobbyPage);
    EXPECT_EQ(Guide().State(), MissionGuideState::NotStarted);
    DestroyLobby();

    // A player who has reached the first mission's target already gets no talk, even before the guide's first frame.
    Shared::UserGameData done = NewPlayer();
    ReachFirstMission(done);
    OpenLobby(done);
    Guide().StartTutorialIfNeeded();
    Advance(10);
    EXPECT_EQ(OpenDialog(*Lobby), nullptr);
    EXPECT_EQ(Guide().State(), MissionGuideState::Finished);
    DestroyLobby();

    // Reached while the talk still plays, the target ends the talk too.
    OpenLobby(NewPlayer());
    Guide().StartTutorialIfNeeded();
    Advance(10);
    ASSERT_TRUE(OpenDialog(*Lobby));
    ReachFirstMission(Lobby->MutablePlayerData());
    Advance(2);
    EXPECT_EQ(Guide().State(), MissionGuideState::Finished);
    EXPECT_EQ(OpenDialog(*Lobby), nullptr);
    EXPECT_EQ(Lobby->Blocker(), nullptr);
}

// Answers every claim with "already completed", counting the claims.
struct ClaimCounter final : VexelClient::IHttpTransport {
    Task<VexelClient::HttpResponse> Send(VexelClient::HttpRequest request) override {
        if (request.Url.ToString().find("CompleteNormalMission") != std::string::npos)
            ++Claims;
        co_return VexelClient::HttpResponse{.Body = R"({"ResultCode":4})"};
    }
    int Claims = 0;
};

// A signed-in game client on a clock of its own, whose server answers every claim with "already completed".
struct ClaimingClient {
    explicit ClaimingClient(HeadlessUI& ui) {
        ui.Services.Clock = &Clock;
        Client.Initialize({.Logger = &ui.Logger, .Transport = &Server, .Clock = &Clock});
        Client.CS().SetSessionInfo(1234, "GV_a", "token");
    }
    ManualClock Clock{DateTime(2026, 3, 4, 9, 0, 0)};
    ClaimCounter Server;
    GameClient Client;
};

TEST_F(MissionGuideTest, TheClaimButtonTakesNoSecondTapUntilTheAnswer) {
    ClaimingClient signedIn(*this);
    GameClient& client = signedIn.Client;
    const ClaimCounter& server = signedIn.Server;
    Shared::UserGameData data = NewPlayer();
    ReachFirstMission(data);
    OpenLobby(data);
    Lobby->UpdateLogic();
    ASSERT_TRUE(Guide()._acquireButton->IsActive());
    ASSERT_TRUE(Guide()._acquireButton->Interactable());
    Guide()._acquireButton->onClick().Invoke();
    Lobby->UpdateLogic();
    EXPECT_FALSE(Guide()._acquireButton->Interactable()) << "the frame's refresh keeps it locked";
    Guide()._acquireButton->onClick().Invoke();
    for (int i = 0; i < 5; ++i) {
        client.Update(SceneType::Lobby);
        Advance();
    }
    EXPECT_EQ(server.Claims, 1);
    EXPECT_TRUE(Guide()._acquireButton->Interactable()) << "an already completed mission frees the button again";
}

// The centre's claim of the day's missions is answered "already completed" while the guide's mission was claimed
// elsewhere in the meantime: the list is ordered again and the guide still moves on.
TEST_F(MissionGuideTest, AnAlreadyCompletedAnswerToTheCentresClaimStillMovesTheGuideOn) {
    ClaimingClient signedIn(*this);
    GameClient& client = signedIn.Client;
    const ClaimCounter& server = signedIn.Server;
    Shared::UserGameData data = NewPlayer();
    const DateTime now = signedIn.Clock.UtcNow();
    data.Achievement.DailyAchievementsUpdatedAt = data.Achievement.WeeklyAchievementsUpdatedAt = now;
    data.MissionStatusData.DailyMissionsUpdatedAt = data.MissionStatusData.WeeklyMissionsUpdatedAt = now;
    data.Achievement.DailyAchievements.Set(AchievementId::Attend, 1);
    OpenLobby(data);
    static constexpr LobbySceneUIRoot::PopupKind Ungated{.TemplatePath = MissionCenterPopup::TEMPLATE_PATH};
    BasePopup::CloseRequester close;
    Shared::UserGameData& player = Lobby->MutablePlayerData();
    MissionCenterPopup* popup = Lobby->AddPopupOfKind<MissionCenterPopup>(Ungated, close);
    ASSERT_TRUE(popup);
    popup->Initialize(close, true, *Lobby, player.Achievement, player.MissionStatusData, player.ClearedHighestChapter);
    Advance();
    ASSERT_EQ(Guide().GuidedMission(), Missions().FindMissionToGuide(0));
    ASSERT_TRUE(popup->_acquireAllButton->Interactable());
    popup->_acquireAllButton->onClick().Invoke();
    player.MissionStatusData.CompletedLifetimeMissions.insert(*Missions().FindMissionToGuide(0));
    for (int i = 0; i < 5; ++i) {
        client.Update(SceneType::Lobby);
        Advance();
    }
    EXPECT_EQ(server.Claims, 1);
    EXPECT_EQ(TakeErrors(), Lines{"[AlreadyCompletedMission] 중복된 미션 완료 요청으로 실패함. 무시합니다. [1234]"});
    EXPECT_TRUE(popup->_acquireAllButton->Interactable());
    EXPECT_EQ(Guide().GuidedMission(), Missions().FindMissionToGuide(1));
}

}  // namespace
}  // namespace Vexel

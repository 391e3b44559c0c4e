/*
 * Tests the space-defence part of the challenge page from the choice of defence through
 * deployment, assignments, quick escape and the shop. Most tests build a player, open a lobby, add
 * one popup or card to it and read the widgets after taps and stepped time. Later fixtures extend
 * the first: one opens the quick escape popup, the other signs a client in against a fake server.
 * That last fixture sends a request, may destroy the lobby while it is pending, and checks the
 * cached player data once the answer has come. Steps between a tap and a check matter, since
 * popups and badges change over frames.
 */
#include "base/Clock.h"
#include "client/foundation/ResourcePool.h"
#include "client/foundation/display/IconPathExtensions.h"
#include "client/services/GameClient.h"
#include "client/ui/common/badges/RedDotSensorBase.h"
#include "client/ui/framework/UIServices.h"
#include "client/ui/lobby/LobbyFixture.h"
#include "client/ui/lobby/avatar/AvatarPage.h"
#include "client/ui/lobby/avatar/CharacterPopups.h"
#include "client/ui/lobby/battle_entry/ChallengePage.h"
#include "client/ui/lobby/battle_entry/DeployCharactersPopup.h"
#include "client/ui/lobby/battle_entry/QuickEscapePopup.h"
#include "client/ui/lobby/battle_entry/SpaceCoinExchangeShop.h"
#include "client/ui/lobby/battle_entry/SpaceCoinPackages.h"
#include "client/ui/lobby/battle_entry/SpaceDefenceGroup.h"
#include "client/ui/lobby/battle_entry/SpecialDefenceAssignmentPopup.h"
#include "client/ui/lobby/shell/InsufficientItemPopup.h"
#include "engine/ui/UIProbe.h"
#include "network/api/Http.h"
#include "shared/game_logic/AvatarLogic.h"
#include "shared/game_logic/ElementLogic.h"
#include "shared/protocols/DefenceOperations.h"
#include "shared/protocols/OfferOperations.h"
#include "shared/protocols/StoreOperations.h"
#include "shared/static_data/NumericText.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/heroes/HeroStaticDataRepository.h"
#include "shared/static_data/modes/DefenceStaticDataRepository.h"
#include "shared/static_data/shops/SpaceCoinExchangeShopStaticDataRepository.h"

namespace Vexel {
namespace {

// Base of the fixtures in these tests. The challenge entry is registered in the constructor, so it
// is in place before a test opens its lobby.
class SpaceDefenceTest : public LobbyFixture {
protected:
    SpaceDefenceTest() { RegisterChallengeEntry(Features, Resources); }

    // A main hero and sub heroes of rising levels.
    static Shared::UserGameData Player(std::vector<int> subHeroLevels) {
        // The argument lists sub heroes only, and a main hero of level 1 is put in front.
        // Player({5, 6, 7}) therefore gives Zavod at 1, Direraz at 5, Alpha at 6 and Zodovevo at
        // 7, and an empty list still gives a main hero. Sub hero indices in the tests follow the
        // argument, so index 0 is the hero of level 5.
        Shared::UserGameData data;
        data.Nickname = "Rook#77";
        data.AccountLevel = 5;
        data.ClearedHighestChapter = 10;
        // One type for the main hero and three for sub heroes, read by position, so a caller may
        // pass at most three levels.
        const Shared::HeroType types[] = {Shared::HeroType::Zavod, Shared::HeroType::Direraz, Shared::HeroType::Alpha,
                                          Shared::HeroType::Zodovevo};
        subHeroLevels.insert(subHeroLevels.begin(), 1);
        for (std::size_t index = 0; index < subHeroLevels.size(); ++index) {
            const Shared::HeroData hero{.InstanceId = Shared::HeroInstanceId::CreateNew(),
                                        .HeroType = types[index],
                                        .Level = subHeroLevels[index]};
            data.Heroes.Add(hero.InstanceId, hero);
            // The first hero becomes the selected one; the others are reached through templates
            // that hold only their ids, with no equipment.
            if (index == 0)
                data.SelectedHero = hero.InstanceId;
            else
                data.SubHeroTemplates.push_back({.SelectedHero = hero.InstanceId, .EquipmentSlots = {}});
        }
        return data;
    }

    // Opens the deployment with no special assignment offered, which is what the final false says.
    // The defence number must exist in the static data. The returned reference ends with the
    // lobby.
    DeployCharactersPopup& OpenDeployment(const Shared::UserGameData& data, int defenceNumber) {
        LobbySceneUIRoot& root = OpenLobby(data);
        BasePopup::CloseRequester close;
        auto* popup = root.AddPopupOfKind<DeployCharactersPopup>(DeployCharactersPopup::Kind, close);
        popup->Initialize(root, close, *Shared::StaticDataRepository::Instance().Defences().FindDefence(defenceNumber),
                          false);
        return *popup;
    }
};

TEST_F(SpaceDefenceTest, TheGroupOpensOnTheFirstClearedDefenceWithARewardLeft) {
    const int final = Shared::StaticDataRepository::Instance().Defences().FINAL_DEFENCE_NUMBER();
    // The expectations below step past defence 2 to defence 3, so the static data must have at
    // least three.
    ASSERT_GE(final, 3);
    // Maps a defence number to the rewards taken from it; these tests use 5 for a defence with
    // none left.
    OrderedMap<int, int> taken;
    EXPECT_EQ(DefaultDefenceNumber(0, taken), 1);
    EXPECT_EQ(DefaultDefenceNumber(2, taken), 1);
    // With defences 1 and 2 cleared, taking all of the first moves the default to 2, and taking
    // all of the second moves it on to 3, which is not cleared yet.
    taken.Set(1, 5);
    EXPECT_EQ(DefaultDefenceNumber(2, taken), 2);
    taken.Set(2, 5);
    EXPECT_EQ(DefaultDefenceNumber(2, taken), 3);
    // When nothing is left anywhere there is no number after the last one, so the default stays
    // there.
    for (int number = 1; number <= final; ++number)
        taken.Set(number, 5);
    EXPECT_EQ(DefaultDefenceNumber(final, taken), final);
}

// Heroes fill the sectors in order and leave them when tapped again; entry opens only with all three held.
TEST_F(SpaceDefenceTest, SectorsFillInOrderAndEntryNeedsAllThree) {
    DeployCharactersPopup& popup = OpenDeployment(Player({5, 6, 7}), 1);
    EXPECT_FALSE(popup._enterDefenceStageButton->IsClickable());
    // The argument is the sub hero's index, not a sector. Tapping 2, 0 and 1 in that order puts
    // hero 2 in the first sector, hero 0 in the second and hero 1 in the third.
    popup.WithdrawOrDeployCharacter(2);
    popup.WithdrawOrDeployCharacter(0);
    popup.WithdrawOrDeployCharacter(1);
    EXPECT_EQ(popup.Sectors()[0], 2);
    EXPECT_EQ(popup.Sectors()[1], 0);
    EXPECT_EQ(popup.Sectors()[2], 1);
    EXPECT_TRUE(popup._enterDefenceStageButton->IsClickable());
    // A deployed hero's button is darkened with its sector's name, counted from 1.
    const auto dimmedText = [&popup](int index) -> std::string {
        // The text is read only while the darkening is active, so an empty string means that the
        // hero is free.
        const Node& dimmed = *popup._subHeroButtons[index]->FindChild("_dimmedScreen");
        return dimmed.IsActive() ? UIProbe::TextOf(dynamic_cast<const Widget&>(*dimmed.FindDescendant("_sectorText")))
                                 : "";
    };
    EXPECT_EQ(dimmedText(2), "Sector 1");
    EXPECT_EQ(dimmedText(1), "Sector 3");
    // The arrow stands over the first sector without a hero, and over none once all three hold one.
    const auto arrowAt = [&popup] {
        // Gives the index of the first sector whose arrow is active, counted from 0, or -1 when no
        // arrow is shown.
        for (int sector = 0; sector < DeployCharactersPopup::SectorCount; ++sector)
            if (popup._deployedSubCharacterDisplayers[sector]->_arrow->IsActive())
                return sector;
        return -1;
    };
    EXPECT_EQ(arrowAt(), -1);
    // Taking hero 0 back leaves a gap in the middle: the heroes in sectors 0 and 2 do not move up.
    // The next hero deployed then goes into that gap, which the second tap on the same hero shows.
    popup.WithdrawOrDeployCharacter(0);
    EXPECT_EQ(popup.Sectors()[1], std::nullopt);
    EXPECT_EQ(arrowAt(), 1);
    EXPECT_EQ(dimmedText(0), "");
    EXPECT_FALSE(popup._enterDefenceStageButton->IsClickable());
    popup.WithdrawOrDeployCharacter(0);
    EXPECT_EQ(popup.Sectors()[1], 0);
    EXPECT_EQ(dimmedText(0), "Sector 2");
    popup.ResetDeployment();
    // Joined together, the three texts are empty only if every one of them is.
    EXPECT_EQ(dimmedText(0) + dimmedText(1) + dimmedText(2), "");
}

// The leader and the three sectors stand on the floor where the defence's kind of stage puts them; a deployed hero
// stands in its sector, an empty one shows only its name.
TEST_F(SpaceDefenceTest, TheFloorPlacesTheLeaderAndTheSectorsByTheKindOfStage) {
    using Form = Shared::DefenceStageFormType;
    // A copy, so the stage form can be changed below without touching the shared static data.
    Shared::DefenceStaticData defence = *Shared::StaticDataRepository::Instance().Defences().FindDefence(1);
    // The positions differ for each form: Circular puts the leader below the middle with the top
    // sector opposite, while Vertical uses the four corners of a rectangle.
    const struct {
        Form StageForm;
        Vec2 Leader, Top, Left, Right;
    } cases[] = {
        {Form::Circular, {0, -230}, {0, 220}, {-210, -80}, {210, -80}},
        {Form::Vertical, {-120, 200}, {120, 200}, {-120, -200}, {120, -200}},
    };
    LobbySceneUIRoot& root = OpenLobby(Player({5, 6, 7}));
    for (const auto& c : cases) {
        defence.StageFormType = c.StageForm;
        BasePopup::CloseRequester close;
        auto* popup = root.AddPopupOfKind<DeployCharactersPopup>(DeployCharactersPopup::Kind, close);
        ASSERT_NE(popup, nullptr);
        popup->Initialize(root, close, defence, false);
        EXPECT_EQ(popup->_deployedMainCharacterDisplayer->AnchoredPosition(), c.Leader) << EnumName(c.StageForm);
        // Sector indices run top, left, right, the same order in which heroes fill them.
        const Vec2 sectors[] = {c.Top, c.Left, c.Right};
        for (int sector = 0; sector < DeployCharactersPopup::SectorCount; ++sector)
            EXPECT_EQ(popup->_deployedSubCharacterDisplayers[sector]->AnchoredPosition(), sectors[sector])
                << EnumName(c.StageForm) << " " << sector;
        EXPECT_TRUE(popup->_deployedMainCharacterDisplayer->_characterImage->IsActive());
        EXPECT_EQ(UIProbe::TextOf(*popup->_deployedMainCharacterDisplayer->_sectorText), "Leader");
        // The first hero tapped takes sector 0, so that sector shows a picture while sector 1
        // keeps only its name, counted from 1.
        popup->WithdrawOrDeployCharacter(0);
        EXPECT_TRUE(popup->_deployedSubCharacterDisplayers[0]->_characterImage->IsActive());
        EXPECT_FALSE(popup->_deployedSubCharacterDisplayers[1]->_characterImage->IsActive());
        EXPECT_EQ(UIProbe::TextOf(*popup->_deployedSubCharacterDisplayers[1]->_sectorText), "Sector 2");
        // The popup is closed and a frame is stepped so that the next round starts without the
        // earlier popup of the same kind.
        root.ClosePopupOfKind(DeployCharactersPopup::TEMPLATE_PATH, true);
        Step();
    }
    // A value that neither case above uses. Initialize is expected to throw for it and not to fall
    // back to some default placement.
    defence.StageFormType = static_cast<Form>(7);
    BasePopup::CloseRequester close;
    auto* popup = root.AddPopupOfKind<DeployCharactersPopup>(DeployCharactersPopup::Kind, close);
    ASSERT_NE(popup, nullptr);
    EXPECT_THROW(popup->Initialize(root, close, defence, false), NotImplementedException);
    // The popup was added before Initialize threw, so it still has to be closed.
    root.ClosePopupOfKind(DeployCharactersPopup::TEMPLATE_PATH, true);
    Step();
}

TEST_F(SpaceDefenceTest, AutomaticDeploymentSendsTheStrongestWhereHeroesArriveFirst) {
    const auto& defence = *Shared::StaticDataRepository::Instance().Defences().FindDefence(1);
    DeployCharactersPopup& popup = OpenDeployment(Player({3, 30, 12}), 1);
    popup.AutoDeploy();
    // Each arrival time is paired with its sector index, so that after sorting the second member
    // tells which sector comes first, second and last.
    std::vector<std::pair<float, int>> arrivals = {{defence.TopSectorCharacterArrivalTime, 0},
                                                   {defence.LeftSectorCharacterArrivalTime, 1},
                                                   {defence.RightSectorCharacterArrivalTime, 2}};
    // Only the times are compared, and the sort is stable, so sectors with equal times keep the
    // order top, left, right.
    std::stable_sort(arrivals.begin(), arrivals.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    // Levels 30, 12 and 3 are sub heroes 1, 2 and 0.
    EXPECT_EQ(popup.Sectors()[arrivals[0].second], 1);
    EXPECT_EQ(popup.Sectors()[arrivals[1].second], 2);
    EXPECT_EQ(popup.Sectors()[arrivals[2].second], 0);
    EXPECT_TRUE(popup._enterDefenceStageButton->IsClickable());

    // The first popup goes with its lobby. The sorted arrivals stay usable, because they were
    // copied from the static data and do not depend on either lobby.
    DestroyLobby();
    // Two sub heroes leave the last sector empty.
    DeployCharactersPopup& twoHeroes = OpenDeployment(Player({3, 30}), 1);
    // Level 30 goes to the earliest sector and level 3 to the next, so the gap falls on the sector
    // where heroes arrive last.
    twoHeroes.AutoDeploy();
    EXPECT_EQ(twoHeroes.Sectors()[arrivals[2].second], std::nullopt);
    EXPECT_FALSE(twoHeroes._enterDefenceStageButton->IsClickable());
}

// Short of sub heroes, an empty place and the pulsing information button both lead to where sub heroes are chosen;
// going there closes the deployment too.
TEST_F(SpaceDefenceTest, AnEmptySubHeroPlaceLeadsToTheChoiceOfSubHeroes) {
    // The popup that the empty place leads to belongs to the avatar feature, which the fixture
    // does not register, so this is done before the lobby opens.
    RegisterAvatarFeature(Features, Resources);
    DeployCharactersPopup& popup = OpenDeployment(Player({3, 30}), 1);
    EXPECT_FALSE(popup._specialDefenceAssignment->IsActive());
    // Two sub heroes fill the buttons 0 and 1, so index 2 is the empty place. It has to accept a
    // tap although there is no hero to deploy.
    VexelButton& empty = *popup._subHeroButtons[2];
    ASSERT_TRUE(empty.IsClickable());
    UIProbe::Tap(empty);
    Step();
    auto* information = Lobby->OpenPopupOfKind<SubCharacterInformationPopup>(SubCharacterInformationPopup::Kind);
    ASSERT_NE(information, nullptr);
    UIProbe::Tap(*information->_goToContentDisplayer->_goToContentButton);
    // A full second gives both popups time to close before they are looked for.
    StepSeconds(1);
    EXPECT_FALSE(Lobby->FindPopupOfKind(DeployCharactersPopup::Kind));
    EXPECT_FALSE(Lobby->FindPopupOfKind(SubCharacterInformationPopup::Kind));
    DestroyLobby();

    // Going to the content closed the first deployment, so the other way in is tried on a new
    // lobby.
    DeployCharactersPopup& again = OpenDeployment(Player({3, 30}), 1);
    // The pulse is sampled at a moment when the button is visibly enlarged. A change to the
    // pulse's timing may need another moment here.
    StepSeconds(1.8f);
    EXPECT_GT(again._subCharacterInformationButton->LocalScale().X, 1.01f);
    UIProbe::Tap(*again._subCharacterInformationButton);
    Step();
    EXPECT_TRUE(Lobby->FindPopupOfKind(SubCharacterInformationPopup::Kind));
}

// The enter badge lights once all three are placed with fuel in the tank, and never while an assignment is offered.
TEST_F(SpaceDefenceTest, TheEnterBadgeLightsOnlyWhenTheDefenceCanStartAtOnce) {
    // Asks the badge for its status directly, without waiting for it to refresh on screen. A
    // button without a badge of this type counts as unlit.
    const auto lit = [](VexelButton& button) {
        auto* badge = dynamic_cast<CustomFuncRedDotSensor*>(button.FindChild("_redDotSensor"));
        return badge && badge->Check() != RedDotStatus::None;
    };
    // The first case meets every condition and each of the others breaks just one: no fuel, or an
    // assignment on offer.
    for (const auto& [fuel, offered, expected] : {std::tuple{1, false, true}, {0, false, false}, {1, true, false}}) {
        Shared::UserGameData data = Player({5, 6, 7});
        data.RocketFuelData.RocketFuels = fuel;
        LobbySceneUIRoot& root = OpenLobby(data);
        BasePopup::CloseRequester close;
        auto& popup = *root.AddPopupOfKind<DeployCharactersPopup>(DeployCharactersPopup::Kind, close);
        popup.Initialize(root, close, *Shared::StaticDataRepository::Instance().Defences().FindDefence(1), offered);
        // No sector holds a hero yet, so the badge must be dark in every case, whatever the fuel.
        EXPECT_FALSE(lit(*popup._enterDefenceStageButton));
        popup.AutoDeploy();
        EXPECT_EQ(lit(*popup._enterDefenceStageButton), expected) << fuel << offered;
        EXPECT_EQ(popup._specialDefenceAssignment->IsActive(), offered);
        DestroyLobby();
    }
}

// The main hero stands as the leader, marked so and never tapped, and the defence's element names the one to bring.
TEST_F(SpaceDefenceTest, TheLeaderIsShownMarkedAndTheRecommendedElementIsTheDefencesEven) {
    DeployCharactersPopup& popup = OpenDeployment(Player({5, 6, 7}), 1);
    // The leader's button uses the same darkened layer as a deployed sub hero's, but it is active
    // from the start and reads "Leader" in place of a sector.
    const Node& dimmed = *popup._deployMainCharacterButton->FindChild("_dimmedScreen");
    EXPECT_TRUE(dimmed.IsActive());
    EXPECT_EQ(UIProbe::TextOf(dynamic_cast<const Widget&>(*dimmed.FindDescendant("_sectorText"))), "Leader");
    EXPECT_FALSE(popup._deployMainCharacterButton->IsClickable());
    const auto& defence = *Shared::StaticDataRepository::Instance().Defences().FindDefence(1);
    // The icon is not the defence's own element but the one that GetEvenElement pairs with it. The
    // sprites are compared by identity, which relies on the pool giving the same sprite for the
    // same path.
    EXPECT_EQ(popup._recommendedElementIcon->GetSprite(),
              ResourcePool::Instance().LoadResource<Sprite>(
                  IconPathExtensions::IconPath(Shared::ElementLogic::GetEvenElement(defence.StageElement))));
}

// Each hero's button shows its face, its element at the face's corner and "LV." with its level; the empty place shows
// only its plus.
TEST_F(SpaceDefenceTest, AHeroButtonShowsTheElementAndTheLevelAndAnEmptyOneOnlyItsPlus) {
    DeployCharactersPopup& popup = OpenDeployment(Player({3, 30}), 1);
    const auto& heroes = Shared::StaticDataRepository::Instance().Heroes();
    // The main hero's level of 1 comes from Player, and the expected icon comes from each hero's
    // static data, so the cases name only the hero and the text.
    const struct {
        VexelButton* Button;
        Shared::HeroType Hero;
        const char* Text;
    } cases[] = {
        {popup._deployMainCharacterButton, Shared::HeroType::Zavod, "LV.1"},
        {popup._subHeroButtons[0], Shared::HeroType::Direraz, "LV.3"},
        {popup._subHeroButtons[1], Shared::HeroType::Alpha, "LV.30"},
    };
    for (const auto& c : cases) {
        const auto* icon = dynamic_cast<const Image*>(c.Button->FindDescendant("_elementIcon"));
        ASSERT_NE(icon, nullptr);
        EXPECT_TRUE(icon->IsActiveInHierarchy()) << c.Text;
        EXPECT_EQ(icon->GetSprite(), ResourcePool::Instance().LoadResource<Sprite>(
                                         IconPathExtensions::IconPath(heroes.Get(c.Hero).ElementType)))
            << c.Text;
        EXPECT_EQ(UIProbe::TextOf(*c.Button->ButtonText()), c.Text);
    }
    VexelButton& empty = *popup._subHeroButtons[2];
    EXPECT_EQ(UIProbe::TextOf(*empty.ButtonText()), "+");
    // The icon may be hidden by a parent and not by itself, so its activity is asked through the
    // whole hierarchy.
    EXPECT_FALSE(dynamic_cast<const Widget&>(*empty.FindDescendant("_elementIcon")).IsActiveInHierarchy());
}

// Without a rocket fuel the cost of one, beside the fuel's icon, turns red, and the entry asks for the missing one and
// offers the way to get it.
TEST_F(SpaceDefenceTest, AnEntryWithoutFuelOpensTheInsufficientItemPopup) {
    // Player sets no rocket fuel, so the cost of 1 cannot be met.
    DeployCharactersPopup& popup = OpenDeployment(Player({5, 6, 7}), 1);
    Step();
    EXPECT_EQ(UIProbe::TextOf(*popup._requiredFuelText), "1");
    EXPECT_EQ(popup._requiredFuelText->Style().Tint, (Color{1, 0, 0, 1}));
    const auto* icon = dynamic_cast<const Image*>(popup.FindDescendant("_requiredFuelIcon"));
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->GetSprite(),
              ResourcePool::Instance().LoadResource<Sprite>(DeployCharactersPopup::REQUIRED_FUEL_ICON_PATH));
    // Enter takes taps only once all sectors are held, so the heroes are placed first. Missing
    // fuel does not switch it off: the tap has to get through to open the popup that explains what
    // is missing.
    popup.AutoDeploy();
    StepSeconds(0.5f);
    UIProbe::Tap(*popup._enterDefenceStageButton);
    StepSeconds(0.5f);
    // The last popup in the list is the newest, and the cast tells whether it is of the expected
    // type.
    EXPECT_NE(dynamic_cast<InsufficientItemPopup*>(Lobby->Popups().back()), nullptr);
}

TEST_F(SpaceDefenceTest, TheAssignmentRerollShowsItsPriceAndChancesAndAStartLocksEveryCard) {
    using Id = Shared::SpecialDefenceAssignmentId;
    constexpr Color Red{1, 0, 0, 1};
    struct Case {
        int Free, ByGem;
        std::int64_t Gems;
        bool Interactable;
        const char* Image;
        const char* Chances;
        bool ChancesRed, PriceShown, PriceRed;
    };
    // With a free reroll left the button is yellow, counts out of 2 and hides the price. Once
    // those are used it turns pink, counts out of 10 and asks for gems. At 49 gems the price is
    // red, since one is missing; with no chances left the chances are red instead, and 500 gems do
    // not help.
    const Case cases[] = {
        {1, 10, 0, true, SelectSpecialDefenceAssignmentPopup::REROLL_BUTTON_YELLOW, "1/2", false, false, false},
        {0, 10, 50, true, SelectSpecialDefenceAssignmentPopup::REROLL_BUTTON_PINK, "10/10", false, true, false},
        {0, 10, 49, false, SelectSpecialDefenceAssignmentPopup::REROLL_BUTTON_PINK, "10/10", false, true, true},
        {0, 0, 500, false, SelectSpecialDefenceAssignmentPopup::REROLL_BUTTON_PINK, "0/10", true, true, false},
    };
    for (const Case& c : cases) {
        Shared::UserGameData data = Player({5, 6, 7});
        data.FreeGem = c.Gems;
        LobbySceneUIRoot& root = OpenLobby(data);
        Shared::SpecialDefenceAssignmentStatusData status{.RemainingRerollChancesForFree = c.Free,
                                                          .RemainingRerollChancesByGem = c.ByGem,
                                                          .Candidates = {Id::AcquireHearts, Id::Invalid}};
        // Collects every id that the start callback reports, so the check below also catches a
        // second call or a wrong id.
        std::vector<Id> started;
        BasePopup::CloseRequester close;
        auto* popup =
            root.AddPopupOfKind<SelectSpecialDefenceAssignmentPopup>(SelectSpecialDefenceAssignmentPopup::Kind, close);
        ASSERT_NE(popup, nullptr);
        popup->Initialize(root, close, status, [&](Id id) { started.push_back(id); });
        SCOPED_TRACE(c.Chances);
        EXPECT_EQ(popup->_rerollButton->Interactable(), c.Interactable);
        EXPECT_EQ(popup->_rerollButtonImage, c.Image);
        EXPECT_EQ(popup->_remainingChancesText->Text(), c.Chances);
        EXPECT_EQ(popup->_remainingChancesText->Style().Tint == Red, c.ChancesRed);
        EXPECT_EQ(popup->_requiredGemBackground->IsActive(), c.PriceShown);
        // The colour of the price matters only while it is shown. Its text is "50" in every case,
        // even when hidden.
        if (c.PriceShown) {
            EXPECT_EQ(popup->_requiredGemAmountText->Style().Tint == Red, c.PriceRed);
        }
        EXPECT_EQ(popup->_requiredGemAmountText->Text(), "50");
        // Both figures are gems: the gem picture stands beside each.
        const Sprite* gem =
            ResourcePool::Instance().LoadResource<Sprite>(SelectSpecialDefenceAssignmentPopup::GEM_ICON_PATH);
        // For each figure the siblings under the same parent are searched for an active image with
        // the gem sprite; one match is enough.
        for (const Label* figure : {popup->_gemAmountText, popup->_requiredGemAmountText}) {
            bool pictured = false;
            for (const auto& sibling : figure->Parent()->Children())
                if (const auto* image = dynamic_cast<const Image*>(sibling.get()))
                    pictured |= image->IsActive() && image->GetSprite() == gem;
            EXPECT_TRUE(pictured) << figure->Name();
        }
        // The second candidate is unknown to the static data, so its card is hidden.
        SpecialDefenceAssignmentCandidate& first = *popup->_specialDefenceAssignmentCandidates[0];
        EXPECT_TRUE(first.IsActive());
        EXPECT_FALSE(popup->_specialDefenceAssignmentCandidates[1]->IsActive());
        // The click handler is invoked directly, so no layout or hit test is involved. One start
        // must report the first candidate's id and then lock the button against a second.
        first._startButton->onClick().Invoke();
        EXPECT_EQ(started, std::vector<Id>{Id::AcquireHearts});
        EXPECT_FALSE(first._startButton->Interactable());
        // The callback holds a reference to this round's list, so the popup and the lobby go
        // before the list leaves scope.
        close(true);
        Step();
        DestroyLobby();
    }
}

}  // namespace
}  // namespace Vexel

namespace Vexel {
namespace {

// Adds the quick escape popup to the base fixture. The highest cleared defence is passed to the
// popup separately from the player's data, so each test states it in the call.
class QuickEscapeTest : public SpaceDefenceTest {
protected:
    QuickEscapePopup& OpenQuickEscape(const Shared::UserGameData& data, int clearedHighestDefenceNumber) {
        LobbySceneUIRoot& root = OpenLobby(data);
        BasePopup::CloseRequester close;
        auto* popup = root.AddPopupOfKind<QuickEscapePopup>(QuickEscapePopup::Kind, close);
        popup->Initialize(root, close, true, clearedHighestDefenceNumber);
        // Half a second is stepped so that tests read and tap the popup after it has opened.
        StepSeconds(0.5f);
        return *popup;
    }
};

// With 0 defences cleared there is no defence to escape from, so both texts name defence 1 as the
// one to clear, neither button can be used and the chances are not shown at all.
TEST_F(QuickEscapeTest, BeforeAnyClearedDefenceItIsLockedOnTheFirstWithNoButtonToUse) {
    QuickEscapePopup& popup = OpenQuickEscape(Player({}), 0);
    EXPECT_TRUE(popup._buttonLock->IsActive());
    EXPECT_EQ(UIProbe::TextOf(*popup._buttonLockDescriptionText), "Opens when defence 1 is cleared.");
    EXPECT_EQ(UIProbe::TextOf(*popup._descriptionText), "Clear defence 1 to collect 70% of its rewards at once.");
    EXPECT_FALSE(popup._rocketFuelButton->Interactable());
    EXPECT_FALSE(popup._adButton->Interactable());
    EXPECT_FALSE(popup._remainingChancesText->IsActive());
}

TEST_F(QuickEscapeTest, WithChancesButNoFuelTheFuelButtonAsksForOneRocketFuel) {
    Shared::UserGameData data = Player({});
    // Two chances by fuel and none by advert, stamped with the current time so that they stand as
    // today's counts. Player gives no fuel, so only the fuel is missing.
    data.QuickEscapeStatusData = {.RemainingChancesByRocketFuels = 2,
                                  .RemainingChancesByWatchingAd = 0,
                                  .UpdatedAt = UIServices::Current().UtcNow()};
    QuickEscapePopup& popup = OpenQuickEscape(data, 2);
    EXPECT_FALSE(popup._buttonLock->IsActive());
    // Spent on adverts: the plain button stays, unusable, and the skip button is gone.
    EXPECT_TRUE(popup._adButton->Node::IsActive());
    EXPECT_FALSE(popup._adButton->Interactable());
    EXPECT_FALSE(popup._vvipButton->Node::IsActive());
    UIProbe::Tap(*popup._rocketFuelButton);
    StepSeconds(0.5f);
    auto* shortage =
        Lobby->OpenPopupOfKind<InsufficientItemPopup>({.TemplatePath = InsufficientItemPopup::TEMPLATE_PATH});
    ASSERT_NE(shortage, nullptr);
    // One fuel is needed and none is held, so the shortage is 1.
    EXPECT_EQ(UIProbe::TextOf(*shortage->_descriptionText), "You are 1 rocket fuel short.");
}

}  // namespace
}  // namespace Vexel

namespace Vexel {
namespace {

TEST_F(SpaceDefenceTest, TheBuffCardAsksForTheMissingGemsOrCountsTheDaysLeft) {
    Shared::UserGameData data = Player({});
    // Ten gems under the price of 980, which is the shortage that the popup has to name.
    data.FreeGem = 970;
    LobbySceneUIRoot& root = OpenLobby(data);
    auto& card = root.AddChild<SpaceDefenceBuffSubscription>("Card");
    card.Initialize(root);
    EXPECT_EQ(UIProbe::TextOf(*card._priceText), "980");
    UIProbe::Tap(*card._purchaseButton);
    StepSeconds(0.5f);
    auto* shortage =
        root.OpenPopupOfKind<InsufficientItemPopup>({.TemplatePath = InsufficientItemPopup::TEMPLATE_PATH});
    ASSERT_NE(shortage, nullptr);
    EXPECT_EQ(UIProbe::TextOf(*shortage->_descriptionText), "You are 10 gems short.");

    const DateTime now = UIServices::Current().UtcNow();
    // Days left are rounded up, so a started day counts in full: 36 hours are a day and a half and
    // read as 2, and 10 hours read as 1.
    EXPECT_EQ(SubscriptionLeftDays(now + TimeSpan::FromHours(36), now), 2);
    EXPECT_EQ(SubscriptionLeftDays(now + TimeSpan::FromHours(10), now), 1);
}

TEST_F(SpaceDefenceTest, PackagesBoughtThisPeriodAreLeftOutAndTheRestSellAtTheStoresPrice) {
    LobbySceneUIRoot& root = OpenLobby(Player({}));
    auto& group = root.AddChild<SpaceCoinPackageIAPProductGroup>("Group");
    // The first argument lists the packages already bought this period. The period check and the
    // refresh callback stay empty, since no package is tapped here. Of the six packages the first
    // is left out and five remain, in order.
    group.Initialize({Shared::SpaceCoinPackageIAPProductId::SpaceCoinPackage_Level1}, {}, {});
    ASSERT_EQ(group.Packages().size(), 5u);
    for (const SpaceCoinPackageIAPProduct* package : group.Packages()) {
        EXPECT_NE(UIProbe::TextOf(*package->_nameText), "Space Coin Pack 1");
        EXPECT_TRUE(package->_purchaseButton->Interactable());
        EXPECT_GE(package->ItemCount(), 1u);
    }
    // The stand-in store asks $4.99 for the second package.
    EXPECT_EQ(UIProbe::TextOf(*group.Packages().front()->_nameText), "Space Coin Pack 2");
    EXPECT_EQ(UIProbe::TextOf(*group.Packages().front()->_priceText), "$4.99");
    // Each card shows what its package holds, its box of equipment elements last.
    const auto items = [](const SpaceCoinPackageIAPProduct& package) {
        // Collects the sprite name and amount of each active item in the order of the children, so
        // a wrong order fails as well. An item without a sprite gives an empty name and so shows
        // up as a mismatch.
        std::vector<std::pair<std::string, std::string>> shown;
        for (const auto& child : package._itemsBackground->Children())
            if (const auto* item = dynamic_cast<const SpaceCoinPackageItem*>(child.get()); item && item->IsActive())
                shown.emplace_back(item->_iconImage->GetSprite() ? item->_iconImage->GetSprite()->Name() : "",
                                   UIProbe::TextOf(*item->_amountText));
        return shown;
    };
    using Shown = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(items(*group.Packages().front()), (Shown{{"Commons/Icon/PermanentSpaceCoinIcon", "X 400"},
                                                       {"Commons/Icon/Equipment_TicketIcon_Random", "X 2"}}));
    EXPECT_EQ(items(*group.Packages().back()), (Shown{{"Commons/Icon/PermanentSpaceCoinIcon", "X 3,600"},
                                                      {"Commons/Icon/Equipment_TicketIcon_Random", "X 12"}}));
}

// The minus and plus badges point from the defence in view towards a cleared defence with a reward left, else towards
// the next defence once its chapter is cleared; the deploy badge lights on that next defence itself.
TEST_F(SpaceDefenceTest, TheBadgesPointTowardsARewardLeftOrTheNextDefence) {
    // The cases rest on this value: chapter 10 is past it and chapter 5 is not. If the static data
    // changes, the test stops here and not at a puzzling badge.
    ASSERT_EQ(Shared::StaticDataRepository::Instance().Defences().FindDefence(2)->OpenConditionChapter, 6);
    const auto lit = [](VexelButton& button) {
        auto* badge = dynamic_cast<CustomFuncRedDotSensor*>(button.FindChild("_redDotSensor"));
        return badge && badge->Check() != RedDotStatus::None;
    };
    // Defence 1 is the highest cleared, so defence 2 is next. At chapter 10 with the first one's
    // rewards taken, plus lights on 1, deploy on 2 and minus on 3, each leading to 2. At chapter 5
    // defence 2 is still closed, so only an untaken reward of defence 1 can light anything, and
    // that lights minus from 2 and from 3.
    const struct {
        int ClearedChapter;
        bool RewardsOfOneTaken;
        int Shown;
        bool Minus, Plus, Deploy;
    } cases[] = {
        {10, true, 1, false, true, false}, {10, true, 2, false, false, true}, {10, true, 3, true, false, false},
        {5, false, 2, true, false, false}, {5, true, 1, false, false, false}, {5, false, 3, true, false, false},
    };
    for (const auto& c : cases) {
        Shared::UserGameData data = Player({});
        data.ClearedHighestChapter = c.ClearedChapter;
        data.ClearedHighestDefenceNumber = 1;
        // Without an entry in the map the rewards of defence 1 count as still there.
        if (c.RewardsOfOneTaken)
            data.DefenceRewardStatuses.Set(1, 5);
        OpenLobby(data);
        ASSERT_TRUE(Lobby->ChangeToPage(LobbyPageType::ChallengePage));
        SpaceDefenceGroup& group =
            static_cast<ChallengePage&>(*Lobby->PageOf(LobbyPageType::ChallengePage)).GetSpaceDefenceGroup();
        // Puts the chosen defence in view first, since all three badges are judged from it.
        group.DisplaySpaceDefenceInformationAndRewards(c.Shown);
        const std::string at = Format("chapter {0}, defence {1}", c.ClearedChapter, c.Shown);
        EXPECT_EQ(lit(*group._minusButton), c.Minus) << at;
        EXPECT_EQ(lit(*group._plusButton), c.Plus) << at;
        EXPECT_EQ(lit(*group._deployCharactersButton), c.Deploy) << at;
    }
}

// The special assignment's badge rests 1.66 s, beats twice and rests a second before the next round.
TEST_F(SpaceDefenceTest, TheSpecialAssignmentBadgeBeatsTwiceEachRound) {
    Shared::UserGameData data = Player({});
    // One cleared defence brings the special assignment into view.
    data.ClearedHighestDefenceNumber = 1;
    OpenLobby(data);
    ASSERT_TRUE(Lobby->ChangeToPage(LobbyPageType::ChallengePage));
    Widget& badge = *static_cast<ChallengePage&>(*Lobby->PageOf(LobbyPageType::ChallengePage))
                         .GetSpaceDefenceGroup()
                         ._specialDefenceAssignment;
    // Each time is the wait since the previous sample. Added up they fall at 1.6, 1.759, 1.925,
    // 2.09, 2.256, 3.856 and 5.015 seconds: rest, first peak, dip, second peak, rest, still at
    // rest, and the first peak of the next round. The two first peaks lie 3.256 seconds apart,
    // which is the length of a round.
    const struct {
        float After;
        float Scale;
    } beats[] = {{1.6f, 1.0f},   {0.159f, 1.25f}, {0.166f, 0.95f}, {0.165f, 1.25f},
                 {0.166f, 1.0f}, {1.6f, 1.0f},    {1.159f, 1.25f}};
    float at = 0;
    for (const auto& beat : beats) {
        StepSeconds(beat.After);
        at += beat.After;
        // The tolerance allows for frames that do not land exactly on a peak or a dip.
        EXPECT_NEAR(badge.LocalScale().X, beat.Scale, 0.02f) << at;
    }
}

// The exchange shop counts down its period in days and hours above a day, else hours and minutes, for the reset and
// the temporary coins alike, and writes its balances in full up to 100000.
TEST_F(SpaceDefenceTest, TheExchangeShopsTimersAndBalancesReadAsTheirKeysSay) {
    // 26 hours split into 1 day and 2 hours, and 330 minutes into 5 hours and 30 minutes. A period
    // already over reads as zero and not as a negative time.
    const struct {
        TimeSpan Remaining;
        const char* Reset;
        const char* Expiry;
    } timers[] = {
        {TimeSpan::FromHours(26), "1d 2h", "1d 2h"},
        {TimeSpan::FromMinutes(330), "5h 30m", "5h 30m"},
        {TimeSpan::FromMinutes(-5), "0h 0m", "0h 0m"},
    };
    for (const auto& t : timers) {
        // The reset text has words around the time, so it is searched for the time; the coin text
        // is the time alone and is compared whole.
        EXPECT_NE(RemainingTimeForResetText(t.Remaining).find(t.Reset), std::string::npos)
            << RemainingTimeForResetText(t.Remaining);
        EXPECT_EQ(TemporarySpaceCoinRemainingTimeText(t.Remaining), t.Expiry);
    }
    Shared::UserGameData data = Player({});
    // One over the limit for the gems and exactly at the limit for the temporary coins, so the
    // first must be shortened and the second written out.
    data.FreeGem = 100001;
    data.TemporarySpaceCoin = 100000;
    LobbySceneUIRoot& root = OpenLobby(data);
    const DateTime now = UIServices::Current().UtcNow();
    const Shared::SpaceCoinExchangeShopScheduleStaticData schedule{
        .BeginAt = now - TimeSpan::FromHours(1), .EndAt = now + TimeSpan::FromMinutes(330), .ProductsInRows = {}};
    BasePopup::CloseRequester close;
    auto* shop = root.AddPopupOfKind<SpaceCoinExchangeShopPopup>(SpaceCoinExchangeShopPopup::Kind, close);
    ASSERT_NE(shop, nullptr);
    shop->Initialize(root, close, schedule, [] { return false; });
    Step();
    EXPECT_EQ(UIProbe::TextOf(*shop->_gemAmountText),
              "💎 " + Shared::NumericText::ToShortNumericText(std::int64_t{100001}));
    // Guards the check before it: if the helper itself returned the full figure, both sides would
    // agree and prove nothing.
    EXPECT_NE(UIProbe::TextOf(*shop->_gemAmountText), "💎 100001");
    EXPECT_EQ(UIProbe::TextOf(*shop->_temporarySpaceCoinText), "⏳🪙 100000");
    // Only the hours are compared, because the minutes may already have dropped from 30 by the
    // time the text is read.
    EXPECT_EQ(UIProbe::TextOf(*shop->_temporarySpaceCoinRemainingTimeText).substr(0, 2), "5h");
}

// A product's name, however long, is drawn within its card and clear of the card's rounded corners.
TEST_F(SpaceDefenceTest, AnExchangeProductsLongNameStaysWithinItsCard) {
    LobbySceneUIRoot& root = OpenLobby(Player({}));
    for (const char* name : {"Gold", "Resurrection Coin", "Sub-Hero Potions and more of them"}) {
        const Shared::SpaceCoinExchangeShopProductStaticData product{
            .Name = name, .RequiredSpaceCoins = 50, .PurchasableCount = 3};
        auto& card = root.AddChild<ExchangeShopProduct>("_product");
        card.Initialize(
            root, product, 0, false, [] { return false; }, [] {});
        // No frame is stepped here, so the layout is brought up to date by hand before any
        // rectangle is read.
        UISystem::Current().UpdateLayout();
        // A negative expansion shrinks the card by 16 on each side. The letters as drawn are
        // measured against it, not the label's box, which could fit while its text runs over.
        const Rect inside = card.CanvasRect().Expanded(-16);
        const Rect letters = LettersOf(*card._nameText);
        EXPECT_GE(letters.X, inside.X) << name;
        EXPECT_LE(letters.XMax(), inside.XMax()) << name;
        card.Destroy();
    }
}

}  // namespace
}  // namespace Vexel

namespace Vexel {
namespace {

// Sells the space-defence buff and lets every quick escape through, to the same totals each time.
struct DefenceShopServer final : IHttpTransport {
    // Picks the answer by a piece of the request's address and fills in fixed totals, without
    // working them out from the request's amounts. Any other request fails with an exception, as
    // it would without a connection.
    Task<HttpResponse> Send(HttpRequest request) override {
        const std::string url = request.Url.ToString();
        const DateTime now = UIServices::Current().UtcNow();
        // The state after one escape from a player with one fuel and two chances: no fuel and one
        // chance left. The answer to the subscription purchase carries the same values.
        const Shared::RocketFuelData fuel{.RocketFuels = 0};
        const Shared::QuickEscapeStatusData escapes{.RemainingChancesByRocketFuels = 1, .UpdatedAt = now};
        if (url.find("PurchaseSubscriptionByGem") != std::string::npos) {
            Shared::SubscriptionMap subscriptions;
            subscriptions.Set(Shared::SubscriptionId::SpaceDefenceBuff,
                              {.Id = Shared::SubscriptionId::SpaceDefenceBuff, .EndAt = now + TimeSpan::FromDays(30)});
            // The 20 free gems are what remains of 1000 after the buff's price of 980, so the test
            // that buys it has to start with 1000.
            co_return HttpResponse{.Body = ToJsonText(Shared::PurchaseSubscriptionByGemResponse{
                                       .ResultCode = Shared::PurchaseSubscriptionByGemResultCode::Success,
                                       .SubscriptionId = Shared::SubscriptionId::SpaceDefenceBuff,
                                       .ResultPaidGem = 0,
                                       .ResultFreeGem = 20,
                                       .AcquiredItemWrapper = Shared::AcquiredItemWrapper{},
                                       .HarvestStatus = Shared::HarvestStatusData{},
                                       .ResultStamina = 30,
                                       .StaminaLastUsedAt = now,
                                       .RocketFuelData = fuel,
                                       .QuickEscapeStatusData = escapes,
                                       .Subscriptions = subscriptions,
                                       .UpdatedAchievements = Shared::AchievementUpdates{}})};
        }
        if (url.find("QuickEnterAndFinishDefence") != std::string::npos) {
            Shared::QuickEnterAndFinishDefenceResponse response{
                .ResultCode = Shared::QuickEnterAndFinishDefenceResultCode::Success,
                .RewardTemporarySpaceCoins = 40,
                .ResultMainHeroElements = 0,
                .ResultSubHeroElements = 0,
                .ResultTemporarySpaceCoins = 40,
                .ResultAccountLevel = 5,
                .ResultAccountExp = 0,
                .QuickEscapeStatusData = escapes,
                .RocketFuelData = fuel,
                .UpdatedAchievements = Shared::AchievementUpdates{}};
            for (const EquipmentSlot slot : {EquipmentSlot::Armor, EquipmentSlot::Gloves, EquipmentSlot::Shoes,
                                             EquipmentSlot::Necklace, EquipmentSlot::Ring})
                response.ResultEquipmentElements.Set(slot, 0);
            co_return HttpResponse{.Body = ToJsonText(response)};
        }
        if (url.find("DeliverStorePurchase") != std::string::npos) {
            const auto bought = FromJsonText<Shared::DeliverStorePurchaseRequest>(request.Body);
            // Every delivery is noted before it is answered, so a test can tell which products
            // were bought and how often.
            Deliveries.push_back(bought.PlatformProductId);
            // A copy of the cached account with the new package added, so everything else the
            // player holds comes back unchanged. A test must have signed in first, or there is no
            // cached data to copy.
            Shared::UserGameData account = *GameClient::CachedPlayerData();
            account.SpaceCoinExchangeShopStatusData.PurchasedSpaceCoinPackages.push_back(
                Shared::StaticDataRepository::Instance()
                    .SpaceCoinExchangeShops()
                    .FindSpaceCoinPackageIAPProductByProductId(bought.PlatformProductId)
                    ->Id);
            co_return HttpResponse{.Body = ToJsonText(Shared::DeliverStorePurchaseResponse{
                                       .ResultCode = Shared::DeliverStorePurchaseResultCode::Success,
                                       .PlatformProductId = bought.PlatformProductId,
                                       .AcquiredItemWrapper = Shared::AcquiredItemWrapper{},
                                       .UserGameData = account})};
        }
        throw HttpRequestException("offline");
    }

    // Product ids in the order in which they were delivered.
    std::vector<std::string> Deliveries;
};

// A purchase or escape answered after the lobby has gone, as when the player went into a stage while it was retried,
// is kept in the player's data and shows nothing, not even on the lobby that stands now.
class AnswersAfterTheLobby : public SpaceDefenceTest {
protected:
    // The scene's own root, so that the lobby is the scene's current screen.
    LobbySceneUIRoot& OpenCurrentLobby(const Shared::UserGameData& data) {
        // The lobby takes the node name that belongs to the scene's root, and the fixture's own
        // root gets a different one, so the lookup finds the lobby. The expectation below confirms
        // it.
        Root->SetName("@TestUIRoot");
        LobbySceneUIRoot& root = OpenLobby(data);
        root.SetName(std::string(ISceneUIRoot::NodeName));
        EXPECT_EQ(EngineGlobal::Scenes().GetCurrentSceneUI<LobbySceneUIRoot>(), &root);
        return root;
    }

    // Connects the client to the fake server and the hand-driven clock, then sets the session and
    // last the cached player data. The cache gets its own copy, so answers change that copy and
    // not the test's data; results have to be read from CachedPlayerData.
    void SignIn(const Shared::UserGameData& data) {
        Client.Initialize({.Logger = &Logger, .Transport = &Server, .Clock = &Clock});
        Client.CS().SetSessionInfo(data.Id, "GV_a", "token");
        Client.CS().ReplaceCache(std::make_unique<Shared::UserGameData>(data), std::nullopt, std::nullopt, 100);
    }

    // The client is given pointers to the server and the clock. Members are destroyed in reverse
    // order, so declaring the client after them makes sure that they outlive it.
    DefenceShopServer Server;
    ManualClock Clock{UIServices::Current().UtcNow()};
    GameClient Client;
};

// The buff card of a shop put away in its pool outlives the lobby; before, the answer refreshed it from the lobby
// that was gone.
// After a first clear the special assignment's tag stands on Deploy, and the column still ends above the navigation
// bar, its last button, the space-coin exchange, included.
TEST_F(AnswersAfterTheLobby, WithTheSpecialAssignmentEveryButtonStaysAboveTheNavigationBar) {
    Shared::UserGameData data = Player({});
    // One cleared defence is what brings up the special assignment's tag, and the check further
    // down stops the test if it is missing.
    data.ClearedHighestDefenceNumber = 1;
    OpenCurrentLobby(data);
    SignIn(data);
    ASSERT_TRUE(Lobby->ChangeToPage(LobbyPageType::ChallengePage));
    auto& page = static_cast<ChallengePage&>(*Lobby->PageOf(LobbyPageType::ChallengePage));
    page.ScrollToSpaceDefenceGroup(false);
    SpaceDefenceGroup& group = page.GetSpaceDefenceGroup();
    group.DisplayDefaultSpaceDefenceInformationAndRewards();
    Step();
    // The rectangles are compared after an explicit layout pass, so they include the tag that was
    // just shown.
    UISystem::Current().UpdateLayout();
    ASSERT_TRUE(group._specialDefenceAssignment->IsActive());
    // Saves a picture for a person to look at only when the environment variable names a folder.
    // The checks do not depend on it.
    if (const char* folder = std::getenv("VEXEL_PICTURES"))
        SavePicture(std::filesystem::path(folder) / "SpaceDefenceWithTheSpecialAssignment.png");
    // Y grows upwards, so YMax is the bar's top edge and a button's Y is its bottom edge, which
    // may touch the bar but not go below its top.
    const float barTop = Lobby->NavigationBar().CanvasRect().YMax();
    // The casts bring the buttons to one pointer type, which the braced list needs for the loop.
    for (const Widget* button : {static_cast<const Widget*>(group._deployCharactersButton),
                                 static_cast<const Widget*>(group._quickEscapeButton),
                                 static_cast<const Widget*>(group._spaceCoinExchangeShopButton)})
        EXPECT_GE(button->CanvasRect().Y, barTop) << button->Name();
    // The tag must keep clear of the deploy button and the rewards, stay at or above the top of
    // the quick escape button, and not run out over the left edge of the page.
    const Rect tag = group._specialDefenceAssignment->CanvasRect();
    EXPECT_FALSE(tag.Overlaps(group._deployCharactersButton->CanvasRect()));
    EXPECT_FALSE(tag.Overlaps(group._defenceRewardsDisplayer->CanvasRect()));
    EXPECT_GE(tag.Y, group._quickEscapeButton->CanvasRect().YMax());
    EXPECT_GE(tag.X, page.CanvasRect().X);
}

TEST_F(AnswersAfterTheLobby, TheBuffIsKeptAndTheCardOfAClosedShopIsLeftAlone) {
    Shared::UserGameData data = Player({});
    data.Id = 41;
    data.FreeGem = 1000;
    LobbySceneUIRoot& lobby = OpenCurrentLobby(data);
    // The card hangs on the fixture's root and not on the lobby, so it is still there when the
    // lobby is destroyed.
    auto& card = Root->AddChild<SpaceDefenceBuffSubscription>("Card");
    card.Initialize(lobby);
    SignIn(data);
    // The request leaves while the lobby still stands; the next line removes the lobby and only
    // then lets the answer arrive.
    card.RequestPurchaseSubscriptionByGem();
    DestroyLobbyAndAnswer(Client);
    StepSeconds(0.5f);
    const Shared::SubscriptionStatusData* buff =
        GameClient::CachedPlayerData()->Subscriptions.Find(Shared::SubscriptionId::SpaceDefenceBuff);
    ASSERT_NE(buff, nullptr);
    EXPECT_TRUE(buff->IsActivated(UIServices::Current().UtcNow()));
    // 1000 gems less the price of 980, taken from the answer.
    EXPECT_EQ(GameClient::CachedPlayerData()->FreeGem, 20);
    // The button can be used again after the answer, although no lobby is left to refresh the card
    // from.
    EXPECT_TRUE(card._purchaseButton->Interactable());
}

// A package bought from the shop leaves its row of packages; in a new shop period the tap announces the reset and
// buys nothing.
TEST_F(AnswersAfterTheLobby, ABoughtPackageLeavesTheShopAndANewPeriodBuysNothing) {
    Shared::UserGameData data = Player({});
    data.Id = 43;
    OpenCurrentLobby(data);
    SignIn(data);
    // Both are captured by reference: the test turns the period by setting the flag, and the
    // counter shows how many taps asked about it.
    bool newPeriod = false;
    int checks = 0;
    auto& group = Root->AddChild<SpaceCoinPackageIAPProductGroup>("Group");
    // Rebuilds the group from the cached purchases and passes itself on as the refresh callback,
    // so the group can rebuild after each purchase. A lambda cannot name itself, hence the
    // std::function that it captures by reference.
    std::function<void()> refresh = [&] {
        group.Initialize(
            GameClient::CachedPlayerData()->SpaceCoinExchangeShopStatusData.PurchasedSpaceCoinPackages,
            [&] { return ++checks, newPeriod; }, refresh);
    };
    refresh();
    ASSERT_EQ(group.Packages().size(), 6u);
    // Index 2 is the third package, because nothing has been bought yet and all six are listed.
    group.Packages()[2]->_purchaseButton->onClick().Invoke();
    EXPECT_FALSE(group.Packages()[2]->_purchaseButton->Interactable()) << "locked until the store answers";
    AnswerRequests(Client);
    EXPECT_EQ(Server.Deliveries, std::vector<std::string>{"vexel.space_coin_3"});
    // The delivered account now lists the third package, and the refresh leaves it out, so five
    // remain without the test calling refresh again.
    ASSERT_EQ(group.Packages().size(), 5u);
    for (const SpaceCoinPackageIAPProduct* package : group.Packages())
        EXPECT_NE(UIProbe::TextOf(*package->_nameText), "Space Coin Pack 3");

    // From here the period check answers that a new period has begun. The second tap asks it,
    // bringing the count to 2, and must stop before the store, so the number of deliveries stays
    // at 1.
    newPeriod = true;
    group.Packages()[0]->_purchaseButton->onClick().Invoke();
    AnswerRequests(Client);
    EXPECT_EQ(checks, 2);
    EXPECT_EQ(Server.Deliveries.size(), 1u);
    EXPECT_EQ(group.Packages().size(), 5u);
}

// The escape's rewards stay with the player when its popup went with the lobby.
TEST_F(AnswersAfterTheLobby, AnEscapeKeepsItsRewardsWhenThePopupWentWithTheLobby) {
    Shared::UserGameData data = Player({});
    data.Id = 42;
    data.ClearedHighestDefenceNumber = 2;
    // Exactly one fuel and two chances, so the escape can be paid for and the server's fixed
    // totals agree with what it costs.
    data.RocketFuelData.RocketFuels = 1;
    data.QuickEscapeStatusData = {.RemainingChancesByRocketFuels = 2,
                                  .RemainingChancesByWatchingAd = 0,
                                  .UpdatedAt = UIServices::Current().UtcNow()};
    LobbySceneUIRoot& lobby = OpenCurrentLobby(data);
    BasePopup::CloseRequester close;
    auto* popup = lobby.AddPopupOfKind<QuickEscapePopup>(QuickEscapePopup::Kind, close);
    ASSERT_NE(popup, nullptr);
    popup->Initialize(lobby, close, true, 2);
    StepSeconds(0.5f);
    // Signing in comes before the tap, since the request needs a client to carry it.
    SignIn(data);
    UIProbe::Tap(*popup->_rocketFuelButton);
    // The popup goes with the lobby, so its pointer must not be used from here on; the checks read
    // only the cached data.
    DestroyLobbyAndAnswer(Client);
    StepSeconds(0.5f);
    // The 40 coins arrive, the chances fall from 2 to 1 and the fuel from 1 to 0, all from the
    // same answer.
    EXPECT_EQ(GameClient::CachedPlayerData()->TemporarySpaceCoin, 40);
    EXPECT_EQ(GameClient::CachedPlayerData()->QuickEscapeStatusData.RemainingChancesByRocketFuels, 1);
    EXPECT_EQ(GameClient::CachedPlayerData()->RocketFuelData.RocketFuels, 0);
}

}  // namespace
}  // namespace Vexel

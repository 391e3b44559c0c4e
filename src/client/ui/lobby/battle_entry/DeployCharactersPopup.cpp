/*
 * Builds and runs the popup in which a player places three sub heroes on the sectors of a defence
 * stage and starts it. The constructor lays out the widgets once, and Initialize binds them to one
 * defence and the player's data. The choice lives in _sectors, which holds for each sector an
 * index into _subHeroes or nothing. Taps, reset and automatic deployment change that array first,
 * then redraw the touched places and buttons, and end in UpdateCharacterDeploymentStatus, which
 * decides whether the start button works. The start handler checks the fuel, may ask for a special
 * assignment, and sends the request whose success closes the popup and plays the stage.
 */
#include "client/ui/lobby/battle_entry/DeployCharactersPopup.h"

#include "client/foundation/Localize.h"
#include "client/foundation/Log.h"
#include "client/foundation/ResourcePool.h"
#include "client/foundation/display/IconPathExtensions.h"
#include "client/services/GameClient.h"
#include "client/ui/common/badges/RedDotSensorBase.h"
#include "client/ui/common/grades/CharacterGradeStarDisplayer.h"
#include "client/ui/common/requests/RequestButtonLock.h"
#include "client/ui/common/requests/RequestReactions.h"
#include "client/ui/framework/ScreenKit.h"
#include "client/ui/framework/UIServices.h"
#include "client/ui/lobby/avatar/CharacterPopups.h"
#include "client/ui/lobby/battle_entry/SpaceDefenceGroup.h"
#include "client/ui/lobby/battle_entry/SpecialDefenceAssignmentPopup.h"
#include "client/ui/lobby/battle_entry/StageEntry.h"
#include "engine/tween/Tweens.h"
#include "shared/game_logic/AvatarLogic.h"
#include "shared/game_logic/DisguiseExtension.h"
#include "shared/game_logic/ElementLogic.h"
#include "shared/protocols/DefenceOperations.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/disguises/DisguiseStaticDataRepository.h"
#include "shared/static_data/heroes/HeroStaticDataRepository.h"
#include "shared/static_data/modes/DefenceStaticDataRepository.h"
#include "shared/user_data/SubscriptionStatusData.h"

namespace Vexel {

using namespace ScreenKit;

namespace {

// A hero's button: its face on the left with its element at the face's corner, its level on the right, its grade
// underneath. A deployed hero's button is darkened and names the place it holds on a band across its foot, clear of
// the level.
VexelButton& AddHeroButton(Widget& parent, std::string name) {
    // The child names given here are a contract: ShowHero and ShowDimmedScreen look the children
    // up by name and cast them without a check, so a renamed or retyped child breaks them at run
    // time.
    VexelButton& button = SecondaryButton(parent, std::move(name));
    button.SetSize({280, 160});
    Image& face = button.AddChild<Image>("_characterImage");
    face.SetSize({100, 100});
    face.PinTo(Anchor::Left, {14, 12});
    face.ReceivesInput = false;
    AddImage(face, "_elementIcon", {.Size = {44, 44}, .Pin = {Anchor::TopRight, {8, 8}}, .Input = false});
    button.ButtonText()->SetSize({160, 110});
    button.ButtonText()->PinTo(Anchor::Right, {-10, 18});
    auto& stars = button.AddChild<CharacterGradeStarDisplayer>("_characterGradeStarDisplayer");
    stars.PinTo(Anchor::Bottom, {0, 6});
    auto& dimmed = button.AddChild<Image>("_dimmedScreen", Shape{.Top = {0, 0, 0, 0.45f}, .Radius = 24});
    dimmed.StretchOverParent();
    // The veil covers the whole button but lets taps through, because a second tap on a deployed
    // hero's button is what withdraws the hero.
    dimmed.ReceivesInput = false;
    Image& band = dimmed.AddChild<Image>("_sectorBand", Shape{.Top = {0, 0, 0, 0.8f}, .Radius = 20});
    band.SetSize({264, 40});
    band.PinTo(Anchor::Bottom, {0, 4});
    band.ReceivesInput = false;
    Label& sectorText = AddText(band, "_sectorText", "", BodyText().Tinted(Colors::Gold).OnOneLine());
    sectorText.StretchOverParent(Insets(10, 0));
    dimmed.SetActive(false);
    return button;
}

// The text is also the switch: an empty one hides the veil with its band, any other shows both.
void ShowDimmedScreen(VexelButton& button, const std::string& text) {
    Node& dimmed = *button.FindChild("_dimmedScreen");
    dimmed.SetActive(!text.empty());
    static_cast<Label&>(*dimmed.FindDescendant("_sectorText")).SetText(text);
}

// The hero's face, element, level and grade on its button.
void ShowHero(VexelButton& button, const Shared::HeroData& hero, const Shared::UserGameData& data) {
    button.ButtonText()->SetText(Format("LV.{0}", hero.Level));
    // The face is that of the disguise on display for this hero, worked out from the selected and
    // the hidden kits, so it can differ from the hero's default look.
    const Shared::DisguiseKitId kit = Shared::DisguiseExtension::GetDisplayedDisguiseKitId(
        data.SelectedDisguiseKits, data.HiddenDisguiseKits, hero.HeroType);
    auto& face = static_cast<Image&>(*button.FindChild("_characterImage"));
    // Switched on again because Initialize turns the face and the stars off on a button that has
    // no hero.
    face.SetActive(true);
    face.SetSprite(ResourcePool::Instance().LoadResource<Sprite>(
        Shared::StaticDataRepository::Instance().Disguises().GetDisguiseKitImagePath(kit).SD_FaceImagePath));
    static_cast<Image&>(*face.FindChild("_elementIcon"))
        .SetSprite(ResourcePool::Instance().LoadResource<Sprite>(IconPathExtensions::IconPath(
            Shared::StaticDataRepository::Instance().Heroes().Get(hero.HeroType).ElementType)));
    auto& stars = static_cast<CharacterGradeStarDisplayer&>(*button.FindChild("_characterGradeStarDisplayer"));
    stars.SetActive(true);
    stars.Initialize(hero.Grade, false);
}

// Where the leader and the top, left and right sectors stand on the floor, by the kind of the defence's stage.
struct FloorLayout {
    const char* GradationPath;
    Vec2 Leader;
    // Indexed by sector: 0 is top, 1 is left, 2 is right. AutoDeploy pairs the arrival times with
    // the same numbers, so the order must stay the same in both.
    std::array<Vec2, DeployCharactersPopup::SectorCount> Sectors;
};

// Each form brings its own floor shading and places, as offsets from the floor's centre. On a
// circular stage the leader stands at {0, -230}, opposite the top sector at {0, 220}; on a
// vertical one the four stand at the corners of a rectangle, 240 wide and 400 high.
FloorLayout FloorLayoutOf(Shared::DefenceStageFormType form) {
    switch (form) {
        case Shared::DefenceStageFormType::Circular:
            return {"Lobbys/UIs/DeployCharactersPopups/FloorGradationForCircularStage",
                    {0, -230},
                    {Vec2{0, 220}, Vec2{-210, -80}, Vec2{210, -80}}};
        case Shared::DefenceStageFormType::Vertical:
            return {"Lobbys/UIs/DeployCharactersPopups/FloorGradationForVerticalStage",
                    {-120, 200},
                    {Vec2{120, 200}, Vec2{-120, -200}, Vec2{120, -200}}};
    }
    // A form without a layout stops the popup here rather than leaving the heroes piled up at some
    // default place.
    throw NotImplementedException(Format("디펜스 스테이지 형식 {0}이 구현되지 않았습니다.", static_cast<int>(form)));
}

}  // namespace

// The figure and the arrow take the same square at the top, so the methods below keep to one of
// them at a time, or neither.
DeployedCharacterDisplayer::DeployedCharacterDisplayer() {
    SetSize({200, 150});
    ReceivesInput = false;
    _characterImage = &AddChild<Image>("_characterImage");
    _characterImage->SetSize({104, 104});
    _characterImage->PinTo(Anchor::Top, {0, 0});
    _sectorText = &AddText(*this, "_sectorText", "", CaptionText().Tinted(Colors::Gold).OnOneLine());
    _sectorText->SetSize({200, 44});
    _sectorText->PinTo(Anchor::Bottom, {0, 0});
    _arrow = &AddText(*this, "_arrow", "▼", TitleText().Tinted(Colors::Gold).OnOneLine());
    _arrow->SetSize({104, 104});
    _arrow->PinTo(Anchor::Top, {0, 0});
}

// Leaves the place empty and without an arrow, so a hero or an arrow has to be shown after this
// call, not before it.
void DeployedCharacterDisplayer::Initialize(const std::string& sectorText) {
    _sectorText->SetText(sectorText);
    Empty();
}

void DeployedCharacterDisplayer::ShowCharacter(Shared::DisguiseKitId disguiseKitId) {
    _arrow->SetActive(false);
    _characterImage->SetSprite(ResourcePool::Instance().LoadResource<Sprite>(Shared::StaticDataRepository::Instance()
                                                                                 .Disguises()
                                                                                 .GetDisguiseKitImagePath(disguiseKitId)
                                                                                 .SD_WholeBodyImagePath));
    _characterImage->SetActive(true);
}

// Hides the arrow too. It returns only through ShowArrow, which is why a change that empties a
// sector is followed by UpdateCharacterDeploymentStatus.
void DeployedCharacterDisplayer::Empty() {
    _arrow->SetActive(false);
    _characterImage->SetActive(false);
}

// Leaves the figure alone, so it should be turned on only for a place that holds no hero.
void DeployedCharacterDisplayer::ShowArrow(bool show) {
    _arrow->SetActive(show);
}

// Only the parts that are the same for every defence are set here. Handlers, heroes, floor
// pictures and the description wait for Initialize.
DeployCharactersPopup::DeployCharactersPopup() {
    StretchOverParent();
    Image& panel = PopupPanel(*this, "_panel", 980);
    panel.SetChildLayout(
        {.Kind = LayoutKind::Column, .Spacing = Spacing, .Padding = Padding, .Horizontal = Align::Center});
    AddTitle(panel, "_titleText", Localize("UI_DEPLOY_ALIENS"));
    _specialDefenceAssignment = &AddText(panel, "_specialDefenceAssignment", Localize("UI_SPECIAL_DEFENCE_ASSIGNMENT"),
                                         HeadingText().Tinted(Colors::Gold).OnOneLine());
    _specialDefenceAssignment->SetSize({600, 60});
    _descriptionText = &AddText(panel, "_descriptionText", "", BodyText());
    _descriptionText->SetSize({900, 80});
    // The rocket's floor with the leader and the three sectors standing on it.
    _floorBackground = &panel.AddChild<Image>("_floorBackground", InsetShape());
    _floorBackground->SetSize({900, 620});
    _floorBackground->ClipsChildren = true;
    _floorGradation = &_floorBackground->AddChild<Image>("_floorGradation");
    _floorGradation->StretchOverParent();
    _floorGradation->ReceivesInput = false;
    // In the middle of the deck, which the places of both kinds of stage leave free.
    Widget& element = AddRow(*_floorBackground, "_recommendedElement");
    element.EditChildLayout()->Vertical = Align::Center;
    element.EditChildLayout()->Spacing = 8;
    element.PinTo(Anchor::Center, {0, 60});
    _recommendedElementText =
        &AddText(element, "_recommendedElementText", Localize("UI_CHAPTER_CHALLENGE_RECOMMENDED_ELEMENT_LABEL"),
                 CaptionText().Tinted(Colors::TextDim).Aligned(TextAlign::Left));
    _recommendedElementText->SetSize({240, 100});
    _recommendedElementIcon = &element.AddChild<Image>("_recommendedElementIcon");
    _recommendedElementIcon->SetSize({64, 64});
    _recommendedElementIcon->ReceivesInput = false;
    _deployedMainCharacterDisplayer =
        &_floorBackground->AddChild<DeployedCharacterDisplayer>("_deployedMainCharacterDisplayer");
    // The position in this list is the sector's number, which LayOutFloor, ShowSector and the
    // arrow rely on.
    for (int sector = 0; sector < SectorCount; ++sector)
        _deployedSubCharacterDisplayers.push_back(&_floorBackground->AddChild<DeployedCharacterDisplayer>(
            Format("_deployedSubCharacterDisplayer{0}", sector)));
    Widget& leader = AddRow(panel, "_leader");
    leader.EditChildLayout()->Vertical = Align::Center;
    AddText(leader, "_mainCharacterText", Localize("UI_MAIN_ALIEN"), HeadingText().Tinted(Colors::Gold).OnOneLine())
        .SetSize({300, 80});
    _deployMainCharacterButton = &AddHeroButton(leader, "_deployMainCharacterButton");
    AddText(panel, "_subAliensText", Localize("UI_SUB_ALIENS"), HeadingText().Tinted(Colors::Gold));
    Widget& heroes = AddRow(panel, "_subCharacterButtons");
    // There are as many hero buttons as sectors, and button n stands for _subHeroes[n].
    // ResetDeployment and AutoDeploy count on this when they use one loop for both.
    for (int index = 0; index < SectorCount; ++index)
        _subHeroButtons.push_back(&AddHeroButton(heroes, Format("_deploySubCharacterButton{0}", index)));
    Widget& tools = AddRow(panel, "_tools");
    _resetButton = &SecondaryButton(tools, "_resetButton", Localize("UI_RESET"));
    _autoDeployButton = &SecondaryButton(tools, "_autoDeployButton", Localize("UI_AUTO_DEPLOY"));
    _subCharacterInformationButton = &SecondaryButton(tools, "_subCharacterInformationButton", "?");
    // With no minimum size the button is free to take the small width set next, which suits its
    // single character.
    _subCharacterInformationButton->SetMinSize({});
    _subCharacterInformationButton->SetWidth(SmallButtonHeight);
    // The entry costs one rocket fuel, shown as the wallet shows the fuel.
    Widget& fuel = AddRow(panel, "_requiredFuel");
    AddImage(fuel, "_requiredFuelIcon", {.Size = {56, 56}, .Input = false})
        .SetSprite(ResourcePool::Instance().LoadResource<Sprite>(REQUIRED_FUEL_ICON_PATH));
    _requiredFuelText =
        &AddText(fuel, "_requiredFuelText", "1", NumberText().OnOneLine(), {.Size = {60, 56}, .Input = false});
    Widget& buttons = AddRow(panel, "_buttons");
    _closeButton = &SecondaryButton(buttons, "_closeButton", Localize("UI_CANCEL"));
    _enterDefenceStageButton =
        &PrimaryButton(buttons, "_enterDefenceStageButton", Localize("UI_MAINLOBBY_BATTLE_START_BUTTON"));
    // Lit when the defence can start at once: all placed, fuel in the tank and no assignment to choose first.
    AddBadge(*_enterDefenceStageButton, [this] {
        // _root is null until Initialize has run, so it is tested before the player's data is read
        // through it.
        return _root && _enterDefenceStageButton->IsClickable() && !_withSpecialDefenceAssignment &&
               _root->PlayerData().RocketFuelData.RocketFuels > 0;
    });
}

// Written so that it can run again on the same popup: it empties the deployment, replaces the
// handlers and stops the old pulse before it sets up the new defence. The defence is kept by
// pointer and must outlive the popup's use of it.
void DeployCharactersPopup::Initialize(LobbySceneUIRoot& root, CloseRequester closeRequester,
                                       const Shared::DefenceStaticData& defence, bool withSpecialDefenceAssignment) {
    InitializeBase(std::move(closeRequester), false);
    _root = &root;
    _defence = &defence;
    _withSpecialDefenceAssignment = withSpecialDefenceAssignment;
    // The entries are indices into _subHeroes, which is filled anew just below, so old ones could
    // point at other heroes or past the end.
    _sectors = {};
    const Shared::UserGameData& data = root.PlayerData();
    _subHeroes = data.CreateUserInventory().SubHeroes();
    // Brings the fuel up to the present time before it is shown and tested, since the stored count
    // may date from an earlier update.
    if (Shared::UserGameData* cached = GameClient::CachedPlayerData())
        cached->RocketFuelData.CheckAndUpdateFuels(UIServices::Current().UtcNow(), cached->Subscriptions);
    CloseOnClick(*_closeButton, false);
    // Cleared before each Add here and below, since otherwise a second Initialize would leave two
    // handlers and one tap would act twice.
    _resetButton->onClick().Clear();
    _resetButton->onClick().Add([this] { ResetDeployment(); });
    _autoDeployButton->onClick().Clear();
    _autoDeployButton->onClick().Add([this] { AutoDeploy(); });
    _subCharacterInformationButton->onClick().Clear();
    _subCharacterInformationButton->onClick().Add([this] { GoToAvatarPage(); });
    _subCharacterInformationButton->SetInteractable(true);
    // Short of sub heroes, the way to choose them beckons.
    Tweens::Kill(*_subCharacterInformationButton);
    _subCharacterInformationButton->SetLocalScale(1);
    if (_subHeroes.size() < SectorCount)
        StartSpecialDefenceAssignmentPulse(*_subCharacterInformationButton);
    _specialDefenceAssignment->SetActive(withSpecialDefenceAssignment);
    if (withSpecialDefenceAssignment)
        StartSpecialDefenceAssignmentPulse(*_specialDefenceAssignment);
    _enterDefenceStageButton->onClick().Clear();
    _enterDefenceStageButton->onClick().Add([this] {
        const Shared::UserGameData& player = _root->PlayerData();
        // Fuel comes first, so a player who cannot enter is not made to choose an assignment for
        // nothing.
        if (player.RocketFuelData.RocketFuels < 1) {
            _root->AddInsufficientItemPopup(InsufficientItemType::RocketFuel, 1);
            return;
        }
        Shared::UserGameData* cached = GameClient::CachedPlayerData();
        if (_withSpecialDefenceAssignment && cached) {
            BasePopup::CloseRequester close;
            // AddPopupOfKind is handed close before Initialize receives it, so the two calls must
            // stay in this order. The chosen id comes back through the callback, and only then is
            // the request sent.
            if (auto* popup = _root->AddPopupOfKind<SelectSpecialDefenceAssignmentPopup>(
                    SelectSpecialDefenceAssignmentPopup::Kind, close))
                popup->Initialize(*_root, close, cached->SpecialDefenceAssignmentStatusData,
                                  [this](Shared::SpecialDefenceAssignmentId id) { EnterDefenceStage(id); });
            return;
        }
        // Invalid stands for no assignment, and EnterDefenceStage leaves the field of the stage
        // entry unset for it.
        EnterDefenceStage(Shared::SpecialDefenceAssignmentId::Invalid);
    });
    LayOutFloor(defence);
    // The icon is not the stage's own element but the one that GetEvenElement gives for it.
    _recommendedElementIcon->SetSprite(ResourcePool::Instance().LoadResource<Sprite>(
        IconPathExtensions::IconPath(Shared::ElementLogic::GetEvenElement(defence.StageElement))));
    // The main hero leads: shown, never tapped, always marked as the leader.
    const Shared::HeroData mainHero = data.CreateUserInventory().MainHero();
    _deployedMainCharacterDisplayer->Initialize(Localize("UI_DEFENCE_SECTOR_LEADER"));
    _deployedMainCharacterDisplayer->ShowCharacter(Shared::DisguiseExtension::GetDisplayedDisguiseKitId(
        data.SelectedDisguiseKits, data.HiddenDisguiseKits, mainHero.HeroType));
    // Sectors count from 0 in the code and from 1 on the screen, so index 0 reads as area 1.
    for (int sector = 0; sector < SectorCount; ++sector)
        _deployedSubCharacterDisplayers[sector]->Initialize(Localize("UI_DEFENCE_SECTOR_AREA", sector + 1));
    ShowHero(*_deployMainCharacterButton, mainHero, data);
    _deployMainCharacterButton->onClick().Clear();
    _deployMainCharacterButton->SetInteractable(false, false);
    ShowDimmedScreen(*_deployMainCharacterButton, Localize("UI_DEFENCE_SECTOR_LEADER"));
    for (int index = 0; index < SectorCount; ++index) {
        VexelButton& button = *_subHeroButtons[index];
        button.onClick().Clear();
        // Takes off any band left from an earlier deployment, to match the emptied _sectors.
        ToggleDimmedScreen(index, std::nullopt);
        // A button beyond the player's sub heroes becomes a "+" that leads to choosing one. With
        // two sub heroes, buttons 0 and 1 show them and button 2 is the "+".
        if (index < static_cast<int>(_subHeroes.size())) {
            ShowHero(button, _subHeroes[index], data);
            button.onClick().Add([this, index] { WithdrawOrDeployCharacter(index); });
            button.SetInteractable(true);
        } else {
            button.ButtonText()->SetText("+");
            button.FindChild("_characterImage")->SetActive(false);
            button.FindChild("_characterGradeStarDisplayer")->SetActive(false);
            button.onClick().Add([this] { GoToAvatarPage(); });
            button.SetInteractable(true);
        }
    }
    // Has to come after the places are initialized, because their Initialize hides the arrow that
    // this call puts on the first sector.
    UpdateCharacterDeploymentStatus();
}

void DeployCharactersPopup::LayOutFloor(const Shared::DefenceStaticData& defence) {
    const FloorLayout layout = FloorLayoutOf(defence.StageFormType);
    _floorGradation->SetSprite(ResourcePool::Instance().LoadResource<Sprite>(layout.GradationPath));
    _floorBackground->SetSprite(
        ResourcePool::Instance().LoadResource<Sprite>(defence.StageStaticData->FloorTileResourcePath));
    _deployedMainCharacterDisplayer->PinTo(Anchor::Center, layout.Leader);
    for (int sector = 0; sector < SectorCount; ++sector)
        _deployedSubCharacterDisplayers[sector]->PinTo(Anchor::Center, layout.Sectors[sector]);
}

void DeployCharactersPopup::GoToAvatarPage() {
    // A lobby built without the avatar page has nowhere to send the player.
    if (!ResourcePool::Instance().Contains(SubCharacterInformationPopup::TEMPLATE_PATH))
        return;
    // The callback runs later, when this popup may already be gone, so it holds a handle and
    // closes the popup only if it still exists.
    AddSubCharacterInformationPopup(*_root, [handle = Handle<DeployCharactersPopup>(this)](bool skipAnimation) {
        if (DeployCharactersPopup* popup = handle.Get())
            popup->Close(skipAnimation);
    });
}

// Draws one place from _sectors, so the array must be changed before the call. It touches neither
// the hero's button nor the arrow.
void DeployCharactersPopup::ShowSector(int sector) {
    DeployedCharacterDisplayer& place = *_deployedSubCharacterDisplayers[sector];
    const std::optional<int>& hero = _sectors[sector];
    if (!hero) {
        place.Empty();
        return;
    }
    const Shared::UserGameData& data = _root->PlayerData();
    place.ShowCharacter(Shared::DisguiseExtension::GetDisplayedDisguiseKitId(
        data.SelectedDisguiseKits, data.HiddenDisguiseKits, _subHeroes[*hero].HeroType));
}

// The first argument numbers a hero's button and the second a sector. No sector means not
// deployed, and the empty text then lifts the veil.
void DeployCharactersPopup::ToggleDimmedScreen(int subHeroIndex, std::optional<int> sector) {
    ShowDimmedScreen(*_subHeroButtons[subHeroIndex],
                     sector ? Localize("UI_DEFENCE_SECTOR_AREA", *sector + 1) : std::string());
}

// The one place that sets the start button, the arrow and the description, to be called after
// every change of _sectors. It turns the start off first and returns at the first gap, so only a
// full deployment turns it on. With sector 0 filled and 1 and 2 empty, the arrow stands on index 1
// and the text speaks of sector 2.
void DeployCharactersPopup::UpdateCharacterDeploymentStatus() {
    _enterDefenceStageButton->SetInteractable(false);
    for (DeployedCharacterDisplayer* place : _deployedSubCharacterDisplayers)
        place->ShowArrow(false);
    for (int sector = 0; sector < SectorCount; ++sector) {
        if (!_sectors[sector]) {
            _deployedSubCharacterDisplayers[sector]->ShowArrow(true);
            _descriptionText->SetText(Localize("UI_CHOOSE_ALIEN_TO_DEFEND_DESCRIPTION", sector + 1));
            return;
        }
    }
    _descriptionText->SetText(Localize("UI_DEPLOYED_ALL_ALIENS"));
    _enterDefenceStageButton->SetInteractable(true);
}

// One tap handler does both: a hero already placed is withdrawn, any other goes to the lowest
// empty sector. With heroes 0, 1 and 2 in sectors 0, 1 and 2, tapping hero 1 empties sector 1, and
// tapping it again puts it back there.
void DeployCharactersPopup::WithdrawOrDeployCharacter(int subHeroIndex) {
    for (int sector = 0; sector < SectorCount; ++sector) {
        // An empty sector never equals an index, so no separate test for it is needed.
        if (_sectors[sector] == subHeroIndex) {
            _sectors[sector].reset();
            ShowSector(sector);
            ToggleDimmedScreen(subHeroIndex, std::nullopt);
            UpdateCharacterDeploymentStatus();
            return;
        }
    }
    for (int sector = 0; sector < SectorCount; ++sector) {
        if (!_sectors[sector]) {
            _sectors[sector] = subHeroIndex;
            ShowSector(sector);
            ToggleDimmedScreen(subHeroIndex, sector);
            UpdateCharacterDeploymentStatus();
            return;
        }
    }
    // Not reached while buttons and sectors are equal in number: a hero not yet placed leaves at
    // most two others on three sectors, so one is free.
    throw LogicErrorException("캐릭터는 반드시 철수 또는 배치되어야 합니다.");
}

void DeployCharactersPopup::ResetDeployment() {
    _sectors = {};
    // The index serves as a sector in the first call and as a hero button in the second, and all
    // of both are redrawn.
    for (int index = 0; index < SectorCount; ++index) {
        ShowSector(index);
        ToggleDimmedScreen(index, std::nullopt);
    }
    UpdateCharacterDeploymentStatus();
}

// The strongest sub hero takes the sector whose hero arrives first.
void DeployCharactersPopup::AutoDeploy() {
    // Arrival times of 12, 5 and 8 give the sector order 1, 2, 0, and attack powers of 300, 100
    // and 200 give the hero order 0, 2, 1. So hero 0 takes sector 1, hero 2 takes sector 2 and
    // hero 1 takes sector 0.
    std::vector<std::pair<int, float>> sectors = {{0, _defence->TopSectorCharacterArrivalTime},
                                                  {1, _defence->LeftSectorCharacterArrivalTime},
                                                  {2, _defence->RightSectorCharacterArrivalTime}};
    // The sort is stable, so sectors with equal times keep the order top, left, right and the
    // result is the same on each press.
    std::stable_sort(sectors.begin(), sectors.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
    std::vector<std::pair<int, float>> buttons;
    // A button without a hero counts as power 0 and sinks to the end, so when heroes are short it
    // is the sectors with the latest arrivals that stay empty.
    for (int index = 0; index < SectorCount; ++index)
        buttons.emplace_back(index, index < static_cast<int>(_subHeroes.size())
                                        ? Shared::AvatarLogic::CalculateHeroBasicAttackPower(_subHeroes[index])
                                        : 0.0f);
    std::stable_sort(buttons.begin(), buttons.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    for (int k = 0; k < SectorCount; ++k) {
        const int sector = sectors[k].first;
        const int index = buttons[k].first;
        const bool hasHero = index < static_cast<int>(_subHeroes.size());
        // Every sector and every button comes up exactly once in this loop, so an earlier
        // deployment is wholly overwritten and needs no reset first.
        _sectors[sector] = hasHero ? std::optional(index) : std::nullopt;
        ShowSector(sector);
        ToggleDimmedScreen(index, hasHero ? std::optional(sector) : std::nullopt);
    }
    // With fewer than three sub heroes a gap remains, and this leaves the start button off with
    // the arrow on that gap.
    UpdateCharacterDeploymentStatus();
}

// Sets the colour from the present count each time it runs, so the cost turns red below one fuel
// and white again once there is enough. Nothing happens before Initialize has given it a root.
void DeployCharactersPopup::Animate() {
    if (_requiredFuelText && _root)
        _requiredFuelText->SetStyle(
            NumberText().Tinted(_root->PlayerData().RocketFuelData.RocketFuels < 1 ? Color{1, 0, 0, 1} : Color::White));
}

void DeployCharactersPopup::EnterDefenceStage(Shared::SpecialDefenceAssignmentId specialDefenceAssignmentId) {
    // The request goes through the button's lock, which the reply releases by calling unlock.
    RequestButtonLock::TrySend(*_enterDefenceStageButton, [this,
                                                           specialDefenceAssignmentId](std::function<void()> unlock) {
        Shared::EnterDefenceRequest request;
        request.DefenceNumber = _defence->DefenceNumber;
        request.EnterChapterOption = Shared::EnterChapterOption::ForcePlay;
        request.SelectedSpecialDefenceAssignment = specialDefenceAssignmentId;
        auto onCompleted = [this, unlock, specialDefenceAssignmentId,
                            handle = Handle<DeployCharactersPopup>(this)](Shared::EnterDefenceResponse& response) {
            using Code = Shared::EnterDefenceResultCode;
            CSClient& cs = GameClient::Instance().CS();
            // The player may have closed the popup before the reply came. Everything below uses
            // its members, so the handle is tested before anything else is done.
            if (!handle.Get())
                return;
            unlock();
            switch (response.ResultCode) {
                case Code::Success: {
                    _enterDefenceStageButton->SetEnabled(false);
                    const Shared::UserGameData& data = _root->PlayerData();
                    StageEntry entry =
                        BuildStageEntryLoadout(data, cs.UserSkillDeck(), cs.GuildReputationLevel(), cs.GuildRank());
                    entry.Type = Shared::StageType::Defence;
                    entry.ModeNumber = _defence->DefenceNumber;
                    // The heroes go in by sector number, so the order of the entry tells which one
                    // defends where. value() throws on an empty sector, which the start button's
                    // state is there to prevent.
                    for (const std::optional<int>& hero : _sectors)
                        entry.SectorHeroes.push_back(_subHeroes.at(hero.value()));
                    entry.IsSpaceDefenceBuffActivated = Shared::IsSubscriptionActivated(
                        data.Subscriptions, Shared::SubscriptionId::SpaceDefenceBuff, UIServices::Current().UtcNow());
                    if (specialDefenceAssignmentId != Shared::SpecialDefenceAssignmentId::Invalid)
                        entry.SpecialDefenceAssignmentId = specialDefenceAssignmentId;
                    // The root is taken into a local and the entry is finished before Close, so
                    // that starting the stage reads nothing from a popup that is closing.
                    LobbySceneUIRoot& root = *_root;
                    Close(true);
                    root.PlayStage(entry, "우주 방어 시작");
                    return;
                }
                case Code::InvalidSession: ReactToInvalidSession("EnterDefenceStage"); return;
                // These refusals share one reaction, and the log keeps the name of the code that
                // tells them apart. Short fuel and missing sub heroes are already held back in the
                // popup, by the start handler and the disabled button.
                case Code::InvalidDefenceNumber:
                case Code::AlreadyPlaying:
                case Code::NotClearedPreviousDefence:
                case Code::NotClearedOpenConditionChapter:
                case Code::InsufficientRocketFuel:
                case Code::InsufficientSubHeroes:
                    Log::I().Debug(EnumName(response.ResultCode));
                    ReactToAbuse("EnterDefenceStage");
                    return;
                default: ReactToSystemError("EnterDefenceStage"); return;
            }
        };
        GameClient::Instance().CS().Call(std::move(request), std::move(onCompleted), GameClient::StandardOnError(),
                                         GameClient::StandardWaitBeforeRetry());
    });
}

}  // namespace Vexel

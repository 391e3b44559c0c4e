/*
 * Shows one hero with stats, slots and buttons in a fixed top part, and below it either the hero's
 * details or the equipment cards in a part of changing height. Displaying a hero lowers that part
 * into the page's column; displaying equipment lifts it out and raises it over the top part. Both
 * modes share the hero on show, the control status and an inventory built from the lobby's player
 * data. After a change of that data, a refresh rebuilds the inventory, displays the hero again and
 * returns to the mode that was open. Hero selection goes to the server and ends in such a refresh.
 */
#include "client/ui/lobby/avatar/AvatarPage.h"

#include "client/foundation/EngineGlobal.h"
#include "client/foundation/Localize.h"
#include "client/foundation/Log.h"
#include "client/services/GameClient.h"
#include "client/ui/common/badges/DisguiseBadges.h"
#include "client/ui/common/cards/CharacterSelectionBar.h"
#include "client/ui/common/requests/RequestReactions.h"
#include "client/ui/framework/SceneActions.h"
#include "client/ui/framework/ScreenKit.h"
#include "client/ui/lobby/avatar/CharacterLevelInfoGroup.h"
#include "client/ui/lobby/avatar/CharacterPopups.h"
#include "client/ui/lobby/avatar/equipment/EquipmentCardTabGroup.h"
#include "client/ui/lobby/avatar/equipment/EquipmentSlotGroup.h"
#include "client/ui/lobby/kits/IdentityPopup.h"
#include "engine/scene/GameTime.h"
#include "engine/tween/Tweens.h"
#include "shared/game_logic/AvatarLogic.h"
#include "shared/game_logic/DisguiseExtension.h"
#include "shared/protocols/HeroOperations.h"
#include "shared/static_data/GameConstants.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/disguises/DisguiseStaticDataRepository.h"
#include "shared/static_data/heroes/HeroStaticDataRepository.h"

namespace Vexel {

using namespace ScreenKit;

namespace {

// Taken from the lowered position so that the two agree: the lower part comes to rest exactly
// where the top part ends, and the column can take it over without a jump.
constexpr float TopPartHeight = -AvatarPage::LoweredBottomY;
constexpr float PortraitHeight = 500;
// Where the hero's buttons stand, and where the one left in equipment mode stands over the raised part.
constexpr float SelectButtonsY = -800;
constexpr float EquipmentSelectButtonsY = -685;
// Where the floaters of a hero change start, less the offset that lifts them in character mode.
constexpr float StatFloaterX = 200;
constexpr float StatFloaterY = -585;

Shared::DisguiseKitId DisplayedKitOf(const Shared::UserGameData& data, HeroType hero) {
    return Shared::DisguiseExtension::GetDisplayedDisguiseKitId(data.SelectedDisguiseKits, data.HiddenDisguiseKits,
                                                                hero);
}

// Hides the button's own label and lays a column with two labels over its face. They are named
// after the button, as in "_showCharacterButtonText" and "_showCharacterButtonSubText", which is
// how SetCaptions finds them. The column takes no input, so taps reach the button. The names are
// read from the button because the parameter has been moved from.
VexelButton& CaptionedButton(Widget& parent, std::string name, bool primary, float width) {
    VexelButton& button = primary ? PrimaryButton(parent, std::move(name)) : SecondaryButton(parent, std::move(name));
    button.SetSize({width, 150});
    button.ButtonText()->SetActive(false);
    Widget& face = button.AddChild<Widget>("_face");
    face.SetChildLayout({.Kind = LayoutKind::Column, .Horizontal = Align::Center, .Vertical = Align::Center});
    face.StretchOverParent({0, 0, 0, 12});
    face.ReceivesInput = false;
    AddText(face, button.Name() + "Text", "", ButtonText(), {.Size = {width - 30, 70}});
    AddText(face, button.Name() + "SubText", "", CaptionText().OnOneLine(), {.Size = {width - 30, 44}});
    return button;
}

// Works only on buttons made by CaptionedButton: the labels are looked up by name and used without
// a check.
void SetCaptions(VexelButton& button, const std::string& text, const std::string& subText) {
    static_cast<Label*>(button.FindDescendant(button.Name() + "Text"))->SetText(text);
    static_cast<Label*>(button.FindDescendant(button.Name() + "SubText"))->SetText(subText);
}

}  // namespace

AvatarPage::AvatarPage() {
    // The widgets are built here, before a lobby is known; their contents follow in Initialize.
    BuildLayout();
}

void AvatarPage::BuildLayout() {
    StretchOverParent();
    Image& backdrop = Theme::AddBackdrop(*this, "_backgroundImage");
    backdrop.StretchOverParent();
    // The page lies over the main page, whose buttons must not take the taps meant for this one.
    backdrop.BlocksPointer = true;
    _pageScroll = &AddChild<ScrollView>("_pageScroll");
    _pageScroll->StretchOverParent({0, 190, 0, 200});
    _contentSize = &_pageScroll->Content();
    _contentSize->SetChildLayout({.Kind = LayoutKind::Column, .Horizontal = Align::Center, .Vertical = Align::Start});
    _contentSize->SetWidth(1080);

    // The content is a column of two rows, this one of fixed height and the dynamic part below it,
    // so only the second changes the length of the page.
    _fixedRatioTopSizeTracker =
        &Place(_contentSize->AddChild<Widget>("_fixedRatioTopSizeTracker"), {.Size = {1080, TopPartHeight}});
    Widget& top = *_fixedRatioTopSizeTracker;
    // Every hero of the game stands in the row, more than the screen is wide.
    ScrollView& strip = Place(top.AddChild<ScrollView>("_characterSelectionStrip", Axis::X),
                              {.Size = {1080, 280}, .Pin = {Anchor::Top, {0, 0}}});
    strip.Content().SetChildLayout({.Kind = LayoutKind::Row, .Padding = Insets(20, 0), .Vertical = Align::Center});
    _characterSelectionBar = &strip.Content().AddChild<CharacterSelectionBar>("_characterSelectionBar");
    _characterPortraitSkeletal = &Place(top.AddChild<RigView>("_characterPortraitSkeletal"),
                                        {.Size = {560, PortraitHeight}, .Pin = {Anchor::Top, {0, -300}}});
    // The portrait's own buttons stand over it, between the two columns of slots and above the raised part.
    _displayCharacterPortraitDetailButton = &Place(SecondaryButton(top, "_displayCharacterPortraitDetailButton", "🔍"),
                                                   {.Size = {110, 110}, .Pin = {Anchor::TopRight, {-250, -570}}});
    // Clears the button's minimum size so that it cannot hold the button above the size just
    // given.
    _displayCharacterPortraitDetailButton->SetMinSize({});
    _identityButton =
        &Place(SecondaryButton(top, "_identityButton"), {.Size = {230, 110}, .Pin = {Anchor::TopLeft, {250, -570}}});
    _identityButton->SetMinSize({});
    identityButtonRedDotSensor = &_identityButton->AddChild<IdentityButtonRedDotSensor>("_redDotSensor");
    // Above the corner: the label fills the button, "아이덴티티" to its edges.
    identityButtonRedDotSensor->PinTo(Anchor::TopRight, {6, 12});
    // Shown once the lobby's lock of the disguise kits opens it.
    _identityButton->SetActive(false);
    _battlePowerGroup = &Place(top.AddChild<BattlePowerGroup>("_battlePowerGroup"), {.Pin = {Anchor::Top, {0, -290}}});
    // The floaters of a hero change rise side by side between the battle power and the identity and detail buttons,
    // so that they cover neither.
    _attackPowerChangeAnimationStartPoint =
        &Place(top.AddChild<Widget>("_attackPowerChangeAnimationStartPoint"),
               {.Pin = {Anchor::Top, {-StatFloaterX, StatFloaterY}}, .Input = false});
    _maxHPChangeAnimationStartPoint = &Place(top.AddChild<Widget>("_maxHPChangeAnimationStartPoint"),
                                             {.Pin = {Anchor::Top, {StatFloaterX, StatFloaterY}}, .Input = false});
    _equipmentSlotGroupBackgroundLayer = &AddImage(top, "_equipmentSlotGroupBackgroundLayer", {.Input = false});
    _equipmentSlotGroupBackgroundLayer->SetShape(Theme::ScrimShape());
    // Begins 280 from the top, the height of the hero strip, so the strip stays uncovered while
    // the portrait behind the slots is dimmed in equipment mode.
    _equipmentSlotGroupBackgroundLayer->StretchOverParent({0, 280, 0, 0});
    // The slots stand in two columns either side of the portrait.
    _equipmentSlotGroup =
        &Place(top.AddChild<EquipmentSlotGroup>("_equipmentSlotGroup"), {.Pin = {Anchor::Top, {0, -290}}});
    _equipmentSidePopup = &_equipmentSlotGroup->AddChild<EquipmentSidePopup>("_equipmentSidePopup");

    // The three buttons share one row. The page later moves them together by pinning this row,
    // which it reaches as the parent of the show button.
    Widget& selectButtons = Place(Theme::AddRow(top, "_selectButtons"), {.Pin = {Anchor::Top, {0, SelectButtonsY}}});
    _showCharacterButton = &CaptionedButton(selectButtons, "_showCharacterButton", false, 460);
    _selectMainCharacterButton = &CaptionedButton(selectButtons, "_selectMainCharacterButton", true, 460);
    _selectMainCharacterButtonRedDot =
        &_selectMainCharacterButton->AddChild<SelectMainCharacterButtonRedDotSensor>("_redDotSensor");
    _selectMainCharacterButtonRedDot->PinTo(Anchor::TopRight, {-10, -10});
    _selectSubCharacterButton = &CaptionedButton(selectButtons, "_selectSubCharacterButton", false, 460);
    _selectSubCharacterButtonRedDot =
        &_selectSubCharacterButton->AddChild<SelectSubCharacterButtonRedDotSensor>("_redDotSensor");
    _selectSubCharacterButtonRedDot->PinTo(Anchor::TopRight, {-10, -10});
    _characterLevelInfoGroup =
        &Place(top.AddChild<CharacterLevelInfoGroup>("_characterLevelInfoGroup"), {.Pin = {Anchor::Top, {0, -965}}});

    // Starts with no height; the height of the open tab is filled in by
    // UpdateContentSizeByOpenedTabContentHeight.
    _dynamicBottomSizeTracker =
        &Place(_contentSize->AddChild<Widget>("_dynamicBottomSizeTracker"), {.Size = {1080, 0}});
    _dynamicBottomSizeTracker->SetChildLayout({.Kind = LayoutKind::Stack, .Vertical = Align::Start});
    _dynamicBottomBackground = &AddImage(*_dynamicBottomSizeTracker, "_dynamicBottomBackground");
    _dynamicBottomBackground->SetShape(Theme::BackdropShape());
    // The raised part lies over the hero's level buttons: a tap between its cards must not reach them.
    _dynamicBottomBackground->BlocksPointer = true;
    // Out of the stack, so that it covers the whole part instead of being placed as one more child
    // beside the tabs.
    _dynamicBottomBackground->SetIgnoresLayout(true);
    _dynamicBottomBackground->StretchOverParent();
    _characterDetailTabGroup =
        &_dynamicBottomSizeTracker->AddChild<CharacterDetailTabGroup>("_characterDetailTabGroup");
    _equipmentCardTabGroup = &_dynamicBottomSizeTracker->AddChild<EquipmentCardTabGroup>("_equipmentCardTabGroup");
    // The tab stands from the part's top and is taller than the part by the room it keeps over its grid for its
    // buttons, which the page does not count; the page's foot leaves room for it.
    _equipmentCardTabGroup->SetIgnoresLayout(true);
    _equipmentCardTabGroup->PinTo(Anchor::Top);
}

// Replaces the inventory as a whole. Pointers and references taken from the former one end here,
// so a hero needed across this call must be copied.
void AvatarPage::RebuildInventory() {
    _inventory.emplace(_root->PlayerData());
}

void AvatarPage::Initialize(LobbySceneUIRoot& root) {
    _root = &root;
    // Comes first: the selection bar and the test for a main hero below both read the inventory.
    RebuildInventory();
    const Shared::UserGameData& data = root.PlayerData();
    _dynamicBottomBackground->SetActive(false);
    _equipmentSlotGroupBackgroundLayer->SetActive(false);
    _characterSelectionBar->Initialize(*_inventory, data.SelectedDisguiseKits, data.HiddenDisguiseKits,
                                       [this](const Shared::HeroData& hero) { DisplayCharacter(hero); });
    // The tab reports back when its content changes, and the page then measures its height again.
    _equipmentCardTabGroup->Initialize(*this, Shared::EquipmentSlot::Armor,
                                       [this] { UpdateContentSizeByOpenedTabContentHeight(); });
    _equipmentSidePopup->Initialize(*this);
    // Done before the early return, so the captions and click handlers are in place even without a
    // main hero.
    SetUpButtons();
    // Lobbies of players who have not started yet have no main hero, and nothing to show here.
    if (!HasMainHero())
        return;
    DisplayingCharacter = _inventory->MainHero();
    _characterDetailTabGroup->Initialize(DisplayingCharacter);
    // Passes a copy because DisplayCharacter assigns its argument to DisplayingCharacter; the
    // argument must not be that same field.
    DisplayCharacter(Shared::HeroData(DisplayingCharacter), DisplayedKitOf(data, DisplayingCharacter.HeroType),
                     data.EvolutionData());
}

void AvatarPage::SetUpButtons() {
    _showCharacterButton->SetActive(false);
    SetCaptions(*_showCharacterButton, Localize("UI_AVATAR_SHOW_CHARACTER_BUTTON_MAIN_TEXT"),
                Localize("UI_AVATAR_SHOW_CHARACTER_BUTTON_SUB_TEXT"));
    // Each button's listeners are cleared before its own is added, so a second call does not make
    // one tap act twice.
    _showCharacterButton->onClick().Clear();
    _showCharacterButton->onClick().Add([this] { DisplayCharacter(Shared::HeroData(DisplayingCharacter)); });
    SetCaptions(*_selectMainCharacterButton, Localize("UI_AVATAR_SELECT_MAIN_CHARACTER_BUTTON_TEXT"),
                Localize("UI_AVATAR_SELECT_MAIN_CHARACTER_BUTTON_SUB_TEXT"));
    _selectMainCharacterButton->onClick().Clear();
    // Both heroes are read at the tap and not now, so the button acts on whoever is on show and
    // whoever is the main hero by then.
    _selectMainCharacterButton->onClick().Add(
        [this] { SelectCharacter(Shared::HeroData(DisplayingCharacter), Shared::HeroData(_inventory->MainHero())); });
    SetCaptions(*_selectSubCharacterButton, Localize("UI_AVATAR_SELECT_SUB_CHARACTER_BUTTON_TEXT"),
                Localize("UI_AVATAR_SELECT_SUB_CHARACTER_BUTTON_SUB_TEXT"));
    _selectSubCharacterButton->onClick().Clear();
    _selectSubCharacterButton->onClick().Add([this] { ChooseSubCharacter(); });
    _displayCharacterPortraitDetailButton->SetInteractable(true);
    _displayCharacterPortraitDetailButton->onClick().Clear();
    // The path is a field read at the tap, and so is that of the hero displayed last.
    _displayCharacterPortraitDetailButton->onClick().Add(
        [this] { AddCharacterPortraitDetailPopup(*_root, _characterPortraitPath); });
    _identityButton->SetInteractable(true);
    _identityButton->ButtonText()->SetText(Localize("UI_CONTENT_IDENTITY"));
    _identityButton->onClick().Clear();
    _identityButton->onClick().Add([this] { OpenIdentityPopup(); });
}

// Hands the popup pointers into the lobby's own player data, so kit choices made through them land
// in the live records and not in a copy. A hero with an invalid instance id is on show without
// being owned.
void AvatarPage::OpenIdentityPopup() {
    Shared::UserGameData& data = _root->MutablePlayerData();
    const HeroType hero = DisplayingCharacter.HeroType;
    AddIdentityPopup(*_root, {.TargetHero = hero,
                              .IsTargetHeroOwned = DisplayingCharacter.InstanceId != Shared::HeroInstanceId::Invalid,
                              .FocusedDisguiseKitId =
                                  Shared::DisguiseExtension::GetSelectedDisguiseKitId(data.SelectedDisguiseKits, hero),
                              .DisguiseKits = &data.DisguiseKits,
                              .SelectedDisguiseKits = &data.SelectedDisguiseKits,
                              .HiddenDisguiseKits = &data.HiddenDisguiseKits,
                              .OrderedHeroes = _characterSelectionBar->OrderedHeroes(),
                              .MissionStatus = &data.DisguiseAffinityMissionStatusData});
}

void AvatarPage::OnPageOpened(LobbySceneUIRoot& /*root*/, int /*selectedChapter*/) {
    // Remembers that the player has really looked at the page, which OnDisable asks before it
    // marks anything as seen.
    _wasOpened = true;
    // Opening returns to the main hero, whoever was on show before.
    Refresh(true);
}

void AvatarPage::OnDisable() {
    // A page that is disabled without having been opened, for instance while the lobby is being
    // set up, leaves the marks of new equipment as they are.
    if (_wasOpened && _root)
        EquipmentSlotGroup::MarkAsSeenEquipments(_root->PlayerData(), Shared::EquipmentSlot::Invalid);
}

Shared::EquipmentSlot AvatarPage::DisplayedSlot() const {
    return _equipmentCardTabGroup->TargetSlot();
}

void AvatarPage::UpdateLogic() {
    // The height of a tab's content can change while the page is open, so it is measured again on
    // each logic update, but only while the page is visible.
    if (IsActiveInHierarchy())
        UpdateContentSizeByOpenedTabContentHeight();
}

// Fills in the kit the player displays on this hero and the current evolution data, then goes on
// to the full overload.
void AvatarPage::DisplayCharacter(const Shared::HeroData& heroData) {
    const Shared::UserGameData& data = _root->PlayerData();
    DisplayCharacter(heroData, DisplayedKitOf(data, heroData.HeroType), data.EvolutionData());
}

// Switches the page to character mode and refills everything that depends on the hero. The mode
// and the tabs change first, because the height comes from the active tab; the lower part then
// moves, and the stats and buttons follow. This runs for heroes the player does not own too.
void AvatarPage::DisplayCharacter(const Shared::HeroData& heroData, Shared::DisguiseKitId disguiseKitId,
                                  Shared::EvolutionData evolutionData) {
    // Read before it is overwritten: the part glides down only when it was raised. From one hero
    // to the next it is simply put in its place.
    const AvatarPageControlStatus previous = _controlStatus;
    DisplayingCharacter = heroData;
    _controlStatus = AvatarPageControlStatus::DisplayingCharacter;
    _equipmentSlotGroupBackgroundLayer->SetActive(false);
    _equipmentCardTabGroup->SetActive(false);
    _characterDetailTabGroup->SetActive(true);
    UpdateContentSizeByOpenedTabContentHeight();
    MoveDownDynamicBottom(previous == AvatarPageControlStatus::DisplayingEquipment);
    // Undoes the lock that equipment mode puts on the level buttons.
    _characterLevelInfoGroup->ReceivesInput = true;
    _showCharacterButton->SetActive(false);
    // Brings the row of buttons back from the higher place it has in equipment mode.
    _showCharacterButton->ParentWidget()->PinTo(Anchor::Top, {0, SelectButtonsY});
    _characterSelectionBar->TurnOffAllDisplayedIndicators(heroData.HeroType);
    _characterSelectionBar->TurnOnDisplayedIndicators(heroData.HeroType);
    DetachEquipmentSidePopup();

    _characterPortraitPath =
        Shared::StaticDataRepository::Instance().Disguises().GetDisguiseKitImagePath(disguiseKitId).LD_AnimationPath;
    _characterPortraitSkeletal->Load(_characterPortraitPath);
    // The idle loop goes on from the game's clock, so that switching heroes does not restart it visibly.
    _characterPortraitSkeletal->Play("illust_idle", true).TrackTime = GameTime::Now();

    // The stat formulas take a plain list, so the pieces are taken out of the map of slots.
    std::vector<Shared::EquipmentData> equipped;
    for (const auto& [slot, piece] : _inventory->GetEquippedEquipments(heroData.InstanceId))
        equipped.push_back(piece);
    const int attack = ToInt(Shared::AvatarLogic::CalculateAttackPower(heroData, equipped, evolutionData));
    const int hp = ToInt(Shared::AvatarLogic::CalculateMaxHp(heroData, equipped, evolutionData));
    // A main hero is selected too, so selected but not main means a sub hero. That is the one case
    // in which the wallet leaves its character mode below; the main hero and unselected heroes
    // keep it.
    const bool isMain = heroData.InstanceId == _inventory->MainHero().InstanceId;
    const bool isSelected = _inventory->IsSelected(heroData.InstanceId);
    const bool isOwned = _inventory->IsOwned(heroData.InstanceId);
    _characterDetailTabGroup->Initialize(heroData);
    identityButtonRedDotSensor->Initialize(heroData.HeroType);
    _battlePowerGroup->Initialize(&_root->PlayerData(), heroData, disguiseKitId, isMain, isSelected);
    _characterLevelInfoGroup->Initialize(*this, heroData, Shared::DisguiseKitId::Invalid, attack, hp, isMain,
                                         isSelected, isOwned);
    // Follows the initialising of the level group, since a changed stat is also played on that
    // group's own numbers.
    UpdateAvatarStats(attack, hp);
    _equipmentSlotGroup->TurnOffAllSelectedDisplayer();
    _equipmentSlotGroup->Initialize(*this, heroData.InstanceId, isSelected,
                                    _inventory->GetEquippedEquipments(heroData.InstanceId),
                                    _inventory->EquipmentsGroup());
    ShowSelectButtons(heroData, isMain, isSelected, isOwned);
    // The wallet shows the page's counters while the page is the current one.
    if (_root->CurrentPage() == LobbyPageType::AvatarPage)
        _root->WalletBarGroup().SetAvatarPageCharacterMode(!(isSelected && !isMain));
}

// The main hero gets neither button, a sub hero only the one that makes it the main hero, and an
// owned hero outside the selection both, provided sub heroes are unlocked. A hero that is not
// owned gets no button and no portrait detail either.
void AvatarPage::ShowSelectButtons(const Shared::HeroData& heroData, bool isMain, bool isSelected, bool isOwned) {
    // The client decides whether sub heroes are open; when there is none or it is not initialised,
    // the lobby's lock of SpaceDefence decides instead.
    const GameClient* client = ProcessWide<GameClient>::TryGet();
    const bool canBeSub = client && client->IsInitialized()
                              ? client->IsSubCharacterUnlocked()
                              : _root->Locker().IsUnlocked(Shared::ContentType::SpaceDefence);
    _selectMainCharacterButton->SetActive(isOwned && !isMain);
    _selectSubCharacterButton->SetActive(isOwned && !isSelected && canBeSub);
    _displayCharacterPortraitDetailButton->SetActive(isOwned);
    // The badges are given the hero even when their buttons are hidden, so they do not keep the
    // previous one.
    _selectMainCharacterButtonRedDot->Initialize(heroData);
    _selectSubCharacterButtonRedDot->Initialize(heroData);
}

// Switches to equipment mode for the hero on show. DisplayCharacter must have run before, since
// the cards are listed for that hero's instance id.
void AvatarPage::DisplayEquipment(Shared::EquipmentSlot targetSlot, bool isSidePopupOpen) {
    // Kept for the last step: the part rises with a movement only from character mode. A change of
    // slot in equipment mode puts it in place at once.
    const AvatarPageControlStatus previous = _controlStatus;
    _controlStatus = AvatarPageControlStatus::DisplayingEquipment;
    _equipmentSlotGroupBackgroundLayer->SetActive(true);
    _equipmentCardTabGroup->SetActive(true);
    _characterDetailTabGroup->SetActive(false);
    // The active tab has just changed, and the height is taken from whichever is active.
    UpdateContentSizeByOpenedTabContentHeight();
    _equipmentCardTabGroup->ShowEquipmentsForSlot(targetSlot, DisplayingCharacter.InstanceId);
    // Clears the mark of the former slot before the new one is set, so that a single slot is
    // marked.
    _equipmentSlotGroup->TurnOffAllSelectedDisplayer();
    _equipmentSlotGroup->TurnOnSelectedDisplayer(targetSlot, isSidePopupOpen);
    _showCharacterButton->SetActive(true);
    // The level buttons stay where they are, under the raised part, and take no taps until it is lowered again.
    _characterLevelInfoGroup->ReceivesInput = false;
    // The way back to the hero stands between the slot columns, above the raised part that would hide it.
    _showCharacterButton->ParentWidget()->PinTo(Anchor::Top, {0, EquipmentSelectButtonsY});
    if (_root->CurrentPage() == LobbyPageType::AvatarPage)
        _root->WalletBarGroup().SetAvatarPageEquipmentMode(targetSlot);
    // Comes last because the raised position is worked out from the height set above.
    MoveUpDynamicBottom(previous != AvatarPageControlStatus::DisplayingEquipment);
}

// Opens the side panel for a slot, or closes it when it already belongs to that slot. The slot the
// panel remembers is what tells the two apart.
void AvatarPage::AttachEquipmentSidePopup(Shared::EquipmentSlot targetSlot, EquipmentCardButton& equipmentCardButton) {
    // A second tap on the same slot puts the panel away.
    if (targetSlot == _equipmentSidePopup->TargetSlot) {
        DetachEquipmentSidePopup();
        return;
    }
    _equipmentSidePopup->SetActive(true);
    _equipmentSidePopup->AttachEquipmentSidePopup(targetSlot, equipmentCardButton, DisplayingCharacter.InstanceId);
}

void AvatarPage::DetachEquipmentSidePopup() {
    if (!_equipmentSidePopup) {
        Log::I().Warn("equipmentSidePopup이 없으면 안됨 로직 오류 확인 필요합니다.");
        return;
    }
    _equipmentSidePopup->DetachEquipmentSidePopup();
}

// Sets the part's height, the backdrop and the length of the page from the tab that is active.
// With a card tab of 1500 and an extra height of 100, the part counts as 1400 and the backdrop
// reaches 100 below it. With the detail tab the two are equal.
void AvatarPage::UpdateContentSizeByOpenedTabContentHeight() {
    const float height = _characterDetailTabGroup->IsActive()
                             ? _characterDetailTabGroup->TabContentHeight()
                             : _equipmentCardTabGroup->TabContentHeight() - EquipmentCardTabGroup::ExtraHeight;
    _dynamicBottomSizeTracker->SetHeight(height);
    // The backdrop reaches down under the card tab that hangs below the part.
    _dynamicBottomBackground->StretchOverParent(
        Insets(0, 0, 0, _characterDetailTabGroup->IsActive() ? 0 : -EquipmentCardTabGroup::ExtraHeight));
    // A short tab does not shrink the page below its minimum height.
    _contentSize->SetHeight(std::max(height + _fixedRatioTopSizeTracker->Size().Y, MinContentHeight));
}

// Takes the part out of the column and moves it up over the hero's level buttons. It is laid out
// in its normal place first and only then released, so the movement has a proper start.
void AvatarPage::MoveUpDynamicBottom(bool animate) {
    // Ends a movement still under way, so that two of them do not pull at the same part.
    _dynamicBottomTween.Kill();
    _dynamicBottomBackground->SetActive(true);
    // From its laid-out place, so that the part rises from where it stood.
    _dynamicBottomSizeTracker->SetIgnoresLayout(false);
    _contentSize->RebuildLayout();
    _dynamicBottomSizeTracker->SetIgnoresLayout(true);
    Widget& part = *_dynamicBottomSizeTracker;
    // The part's pivot is its centre; the heights name where its top stands.
    const float raisedY = RaisedBottomY - part.Size().Y / 2;
    // Shared by both ways, so the instant change and the end of the movement leave the part in the
    // same state.
    const auto settle = [&part, raisedY] {
        part.SetIgnoresLayout(true);
        part.SetAnchors(Anchor::Top, Anchor::Top);
        part.SetAnchoredPosition({0, raisedY});
    };
    if (!animate) {
        settle();
        return;
    }
    part.SetAnchors(Anchor::Top, Anchor::Top);
    // The start is written out as the lowered place, measured from the top like the goal, since
    // the anchors have just been changed.
    part.SetAnchoredPosition({0, LoweredBottomY - part.Size().Y / 2});
    _dynamicBottomTween =
        Tweens::AnchorMove(part, Vec2{0, raisedY}, BottomMoveSeconds).SetEase(Ease::OutSine).OnComplete(settle);
}

// The reverse of raising: the backdrop goes at once, the part glides down, and at the end the
// column takes it back.
void AvatarPage::MoveDownDynamicBottom(bool animate) {
    _dynamicBottomTween.Kill();
    _dynamicBottomBackground->SetActive(false);
    Widget& part = *_dynamicBottomSizeTracker;
    Widget& content = *_contentSize;
    const auto settle = [&part, &content] {
        // Back in the layout, the part gets its place from the column again and moves with the
        // page's length.
        part.SetIgnoresLayout(false);
        content.RebuildLayout();
    };
    if (!animate) {
        settle();
        return;
    }
    // Stays out of the layout while it moves, or the next layout pass would put it in its final
    // place at once.
    part.SetIgnoresLayout(true);
    _dynamicBottomTween = Tweens::AnchorMove(part, Vec2{0, LoweredBottomY - part.Size().Y / 2}, BottomMoveSeconds)
                              .SetEase(Ease::OutSine)
                              .OnComplete(settle);
}

// Shows a floater and a running number for each stat that changed. Zero stands for nothing shown
// yet, so the first hero appears without one. Going from 1200 to 1350 plays the change between
// those two numbers, and an equal value plays nothing.
void AvatarPage::UpdateAvatarStats(int attackPower, int maxHp) {
    const Vec2 offset{0, _controlStatus == AvatarPageControlStatus::DisplayingEquipment ? 500.0f : 80.0f};
    if (_currentAttackPower != 0 && _currentAttackPower != attackPower) {
        PlayStatChangeAnimation(*_attackPowerChangeAnimationStartPoint,
                                {.IconPath = "Commons/Icon/AttackPower_Icon",
                                 .From = static_cast<double>(_currentAttackPower),
                                 .To = static_cast<double>(attackPower),
                                 .Offset = offset,
                                 .PlayTime = StatChangeSeconds});
        _characterLevelInfoGroup->PlayChangeAttackPowerStat(attackPower, StatChangeSeconds);
    }
    if (_currentHP != 0 && _currentHP != maxHp) {
        PlayStatChangeAnimation(*_maxHPChangeAnimationStartPoint, {.IconPath = "Commons/Icon/HP_Icon",
                                                                   .From = static_cast<double>(_currentHP),
                                                                   .To = static_cast<double>(maxHp),
                                                                   .Offset = offset,
                                                                   .PlayTime = StatChangeSeconds});
        _characterLevelInfoGroup->PlayChangeMaxHpPowerStat(maxHp, StatChangeSeconds);
    }
    // Stored after the comparisons, because the floaters start from the old values.
    _currentAttackPower = attackPower;
    _currentHP = maxHp;
}

// Needs the inventory to be built. It is false when the selected hero is not found among the
// player's heroes.
bool AvatarPage::HasMainHero() const {
    return _inventory->FindHero(_root->PlayerData().SelectedHero) != nullptr;
}

void AvatarPage::Refresh(bool displayMainCharacter) {
    // The hero is looked up in the new inventory below, so it must be rebuilt first.
    RebuildInventory();
    if (!HasMainHero())
        return;
    const Shared::UserGameData& data = _root->PlayerData();
    // Starts with the hero on show as it is. If the player owns it, its fresh record replaces this
    // one, with a new level or grade; a hero that is not owned is not found and stays on show
    // unchanged. This must be a copy, as DisplayCharacter overwrites the field.
    Shared::HeroData hero = DisplayingCharacter;
    if (displayMainCharacter)
        hero = _inventory->MainHero();
    else if (const Shared::HeroData* owned = _inventory->FindHero(DisplayingCharacter.InstanceId))
        hero = *owned;
    Refresh(hero, data.EvolutionData());
}

void AvatarPage::Refresh(const Shared::HeroData& heroData, Shared::EvolutionData evolutionData) {
    // Mode and slot are saved before anything is redrawn, because DisplayCharacter puts the page
    // into character mode.
    const AvatarPageControlStatus status = _controlStatus;
    const Shared::EquipmentSlot slot = _equipmentCardTabGroup->TargetSlot();
    const Shared::UserGameData& data = _root->PlayerData();
    // The bar and the cards get the rebuilt inventory before the hero is displayed, so the heights
    // measured there belong to the new cards.
    _characterSelectionBar->Refresh(*_inventory, data.SelectedDisguiseKits, data.HiddenDisguiseKits);
    _equipmentCardTabGroup->Refresh(*_inventory);
    DisplayCharacter(heroData, DisplayedKitOf(data, heroData.HeroType), evolutionData);
    UpdateContentSizeByOpenedTabContentHeight();
    // Goes back to the slot that was open, with its side panel closed, since DisplayCharacter has
    // just detached it.
    if (status == AvatarPageControlStatus::DisplayingEquipment)
        DisplayEquipment(slot, false);
}

// While a sub place is free the hero is added at once, and the invalid id says that nobody leaves.
// When all places are taken, a popup lets the player pick the sub hero to replace.
void AvatarPage::ChooseSubCharacter() {
    const std::vector<Shared::HeroData> subs = _inventory->SubHeroes();
    if (std::ssize(subs) < Shared::GameConstants::MAX_SUB_HEROES) {
        RequestSelectCharacter(DisplayingCharacter.InstanceId, Shared::HeroInstanceId::Invalid, false);
        return;
    }
    AddChangeSubCharacterPopup(*this, subs, [this](const Shared::HeroData& picked) {
        // The picked hero is a sub hero and not the main one, so this goes straight to the request
        // without the question about equipment.
        SelectCharacter(Shared::HeroData(DisplayingCharacter), picked);
    });
}

// Sends the change at once unless a sub hero takes the place of the main hero. In that case the
// player is first asked whether the equipment is to be passed on; both answers send the same
// change and differ only in that flag.
void AvatarPage::SelectCharacter(const Shared::HeroData& heroToSelect, const Shared::HeroData& heroToDeselect) {
    EngineGlobal::Sounds().PlayBySoundTemplate(SELECT_SOUND_PATH, {});
    // Both buttons are already off while the question is open, so a second selection cannot start
    // beside it. The answer to the request turns them on again.
    _selectMainCharacterButton->SetEnabled(false);
    _selectSubCharacterButton->SetEnabled(false);
    const bool promotesSub = _inventory->IsSelected(heroToSelect.InstanceId) &&
                             heroToDeselect.InstanceId == _inventory->MainHero().InstanceId;
    if (!promotesSub) {
        RequestSelectCharacter(heroToSelect.InstanceId, heroToDeselect.InstanceId, false);
        return;
    }
    const auto& heroes = Shared::StaticDataRepository::Instance().Heroes();
    // The parameters are references that end with this call, while the popup's buttons are pressed
    // later, so the ids are copied.
    const Shared::HeroInstanceId select = heroToSelect.InstanceId;
    const Shared::HeroInstanceId deselect = heroToDeselect.InstanceId;
    _root->AddOKCancelPopup(
        Localize("UI_INHERIT_EQUIPMENT_POPUP_TITLE"),
        Localize("UI_INHERIT_EQUIPMENT_POPUP_DESCRIPTION", heroes.Get(heroToSelect.HeroType).HeroName,
                 heroes.Get(heroToDeselect.HeroType).HeroName),
        Localize("UI_YES"), [this, select, deselect] { RequestSelectCharacter(select, deselect, true); },
        Localize("UI_NO"), [this, select, deselect] { RequestSelectCharacter(select, deselect, false); });
}

// Asks the server to swap two heroes in the selection. An invalid id to deselect means that the
// hero is only added.
void AvatarPage::RequestSelectCharacter(Shared::HeroInstanceId heroToSelect, Shared::HeroInstanceId heroToDeselect,
                                        bool inheritEquipments) {
    // Whichever button sent it, neither takes a tap until the answer.
    _selectMainCharacterButton->SetEnabled(false);
    _selectSubCharacterButton->SetEnabled(false);
    Shared::SelectHeroRequest request;
    request.HeroToSelect = heroToSelect;
    request.HeroToDeselect = heroToDeselect;
    request.InheritEquipments = inheritEquipments;
    // The request is moved into the call, so a copy is kept to tell, when the answer arrives, what
    // had been asked.
    const Shared::SelectHeroRequest sent = request;
    GameClient::Instance().CS().Call(
        std::move(request),
        [this, handle = Handle<AvatarPage>(this), sent](Shared::SelectHeroResponse& response) {
            using Code = Shared::SelectHeroResultCode;
            // Any answer gives the buttons back, a stale session's too.
            if (handle.Get()) {
                // The page may be gone when the answer arrives; the handle is asked before its
                // members are touched.
                _selectMainCharacterButton->SetEnabled(true);
                _selectSubCharacterButton->SetEnabled(true);
            }
            // A stale session has its own reaction and ends here, without the restart message for
            // a refused request.
            if (response.ResultCode == Code::InvalidSessionInfo) {
                ReactToInvalidSession("SelectHeroRequest");
                return;
            }
            if (response.ResultCode != Code::Success) {
                ShowRestartMessage("Failed to Select Character", "Wrong Request. Restart the Game", "OK",
                                   "SelectHeroRequest", EnumName(response.ResultCode));
            }
            if (handle.Get())
                OnSelectHeroAnswered(sent, response.ResultCode);
        },
        GameClient::StandardOnError(), GameClient::StandardWaitBeforeRetry());
}

// Brings the page and the user info up to date after an accepted change. Other results leave the
// display as it was, since the message for them has already been shown.
void AvatarPage::OnSelectHeroAnswered(const Shared::SelectHeroRequest& request,
                                      Shared::SelectHeroResultCode resultCode) {
    if (resultCode != Shared::SelectHeroResultCode::Success)
        return;
    // Keeps the hero on show instead of jumping to the main one. It also rebuilds the inventory,
    // from which the number of sub heroes below is counted.
    Refresh(false);
    // The profile picture follows the main hero and is left alone when none is found.
    if (const Shared::HeroData* main = _root->PlayerData().GetSelectedHeroData())
        _root->UserInfoGroup().UpdateProfileImage(main->HeroType, _root->PlayerData());
    // The first sub hero ever added explains what sub heroes do.
    if (request.HeroToDeselect == Shared::HeroInstanceId::Invalid && _inventory->SubHeroes().size() == 1)
        AddSubCharacterInformationPopup(*_root);
}

}  // namespace Vexel

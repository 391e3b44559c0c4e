/*
 * Builds the avatar page's popups and the small floating text that shows a stat going up or down.
 * Constructors lay out the widgets once, while the Initialize methods fill them with data and
 * click handlers, so an instance has to be initialized before it is of use. The free Add functions
 * ask the lobby root for a popup and initialize it only if they get one. Equipment cards and stat
 * floaters are borrowed from ResourcePool by template path and have to go back under the same
 * path. Closing always goes through the requester handed to InitializeBase or through Close.
 */
#include "client/ui/lobby/avatar/CharacterPopups.h"

#include "client/foundation/Localize.h"
#include "client/foundation/ResourcePool.h"
#include "client/ui/common/cards/CharacterCardButton.h"
#include "client/ui/common/cards/EquipmentCardButton.h"
#include "client/ui/common/popups/TitledPopupPanel.h"
#include "client/ui/framework/ScreenKit.h"
#include "client/ui/lobby/avatar/AvatarPage.h"
#include "engine/tween/Tweens.h"
#include "shared/static_data/GameConstants.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/equipment/EquipmentStaticDataRepository.h"
#include "shared/static_data/heroes/HeroStaticDataRepository.h"

namespace Vexel {

using namespace ScreenKit;

// Layers the backdrop, light and portrait, then the black fade image and the close button. Nothing
// is loaded here; the portrait's path comes with Initialize.
CharacterPortraitDetailPopup::CharacterPortraitDetailPopup() {
    StretchOverParent();
    _characterPortraitDetailGroup = &AddChild<Widget>("_characterPortraitDetailGroup");
    _characterPortraitDetailGroup->StretchOverParent();
    Widget& group = *_characterPortraitDetailGroup;
    Image& backdrop = AddImage(group, "_background");
    backdrop.SetShape(Theme::BackdropShape());
    backdrop.StretchOverParent();
    backdrop.BlocksPointer = true;
    Image& light = AddImage(group, "_light", {.Size = {1000, 1000}, .Pin = Anchor::Center, .Input = false});
    light.SetShape(Theme::PillShape(Theme::Colors::PanelBorder));
    light.SetAlpha(0.35f);
    // These two images switch on and off together with the portrait in ShowPortrait. The fade
    // image stays out of the list because it has to remain visible while they switch.
    _characterPortraitDetailBackgroundImages = {&backdrop, &light};
    _characterPortraitDetailSkeletal = &Place(group.AddChild<RigView>("_characterPortraitDetailSkeletal"),
                                              {.Size = {900, 1200}, .Pin = Anchor::Center});
    _characterPortraitDetailFadeImage = &AddImage(group, "_characterPortraitDetailFadeImage", {.Input = false});
    _characterPortraitDetailFadeImage->SetColor(Color{0, 0, 0, 1});
    _characterPortraitDetailFadeImage->SetShape(Theme::ScrimShape());
    _characterPortraitDetailFadeImage->StretchOverParent();
    _closeButton = &Place(SecondaryButton(group, "_closeButton", "✕"),
                          {.Size = {ButtonHeight, ButtonHeight}, .Pin = {Anchor::TopRight, {-40, -220}}});
    // Drops any minimum size, so the button can keep the ButtonHeight square set above.
    _closeButton->SetMinSize({});
}

// Loads the portrait before starting its clip, then begins the opening fade. The close button runs
// the closing fade rather than closing at once; that fade ends by calling Close.
void CharacterPortraitDetailPopup::Initialize(CloseRequester closeRequester, bool isCloseOnOutsideClick,
                                              const std::string& portraitPath) {
    InitializeBase(std::move(closeRequester), isCloseOnOutsideClick);
    _characterPortraitDetailSkeletal->Load(portraitPath);
    _characterPortraitDetailSkeletal->Play("illust_idle", true);
    // Clearing first leaves exactly one handler however often the popup is initialized; a second
    // one would start two closing fades from a single click.
    _closeButton->onClick().Clear();
    _closeButton->onClick().Add([this] { HideCharacterPortraitDetailGroup(); });
    DisplayCharacterPortraitDetail();
}

// Both fades call this at the moment the fade image is fully black, so the portrait is never seen
// popping in or out.
void CharacterPortraitDetailPopup::ShowPortrait(bool show) {
    for (Image* image : _characterPortraitDetailBackgroundImages)
        image->SetActive(show);
    _characterPortraitDetailSkeletal->SetActive(show);
}

// Starts from a known state: the group is switched back on, since the closing fade leaves it off,
// and everything the sequence reveals is hidden first.
void CharacterPortraitDetailPopup::DisplayCharacterPortraitDetail() {
    _characterPortraitDetailGroup->SetActive(true);
    ShowPortrait(false);
    _characterPortraitDetailFadeImage->SetActive(false);
    _closeButton->SetActive(false);
    Image& fade = *_characterPortraitDetailFadeImage;
    // Fades to black, shows the portrait behind the black, then fades the black away. Opening
    // therefore takes twice FadeInSeconds. The steps run strictly one after another, and the fade
    // image stays active at alpha 0 afterwards.
    Tweens::Sequence(*this)
        .AppendCallback([&fade] { fade.SetActive(true); })
        .Append(Tweens::Fade(fade, 1, FadeInSeconds).From(0.0f))
        .AppendCallback([this] { ShowPortrait(true); })
        .Append(Tweens::Fade(fade, 0, FadeInSeconds).From(1.0f))
        .AppendCallback([this] {
            // The button appears only once the portrait is in full view, so the closing fade
            // cannot be started from it while the opening one still drives the same image.
            // Interaction is restored because the closing path turns it off.
            _closeButton->SetActive(true);
            _closeButton->SetInteractable(true);
        });
}

// Mirrors the opening: fade to black, hide the portrait, fade the black away, then close.
// Interaction goes off before the sequence starts, so a second click cannot queue another one.
void CharacterPortraitDetailPopup::HideCharacterPortraitDetailGroup() {
    _closeButton->SetInteractable(false);
    Image& fade = *_characterPortraitDetailFadeImage;
    Tweens::Sequence(*this)
        .AppendCallback([this, &fade] {
            _closeButton->SetActive(false);
            fade.SetActive(true);
        })
        .Append(Tweens::Fade(fade, 1, FadeOutSeconds).From(0.0f))
        .AppendCallback([this] { ShowPortrait(false); })
        .Append(Tweens::Fade(fade, 0, FadeOutSeconds).From(1.0f))
        .AppendCallback([this, &fade] {
            fade.SetActive(false);
            _characterPortraitDetailGroup->SetActive(false);
            // Close comes last, after the group is off. It skips the popup's closing animation, as
            // the fade has already taken its place.
            Close(true);
        });
}

// One selectable row: the hero's card on the left, and beside it a column with a caption above the
// worn equipment. The column starts empty; Initialize adds the cards.
ChangeSubCharacterButton::ChangeSubCharacterButton() {
    SetSize({840, 300});
    _button = &AddChild<VexelButton>("_button");
    _button->SetShape(Theme::InsetShape());
    _button->StretchOverParent();
    _button->SetChildLayout(
        {.Kind = LayoutKind::Row, .Spacing = Theme::Spacing, .Padding = 30, .Vertical = Align::Center});
    _characterCardButton = &_button->AddChild<CharacterCardButton>("_characterCardButton");
    Widget& worn = Theme::AddColumn(*_button, "_worn");
    worn.EditChildLayout()->Horizontal = Align::Start;
    _equippedEquipmentsText =
        &AddText(worn, "_equippedEquipmentsText", "",
                 BodyText().Tinted(Theme::Colors::TextDim).Aligned(TextAlign::Left).OnOneLine(), {.Size = {500, 60}});
    _equipmentCardButtonsBackground = &Theme::AddRow(worn, "_equipmentCardButtonsBackground");
    _equipmentCardButtonsBackground->EditChildLayout()->Spacing = 6;
    // Matches the larger of the two card sides chosen in Initialize.
    _equipmentCardButtonsBackground->SetHeight(110);
}

// Can be called again for another hero: it replaces the click handler and swaps the old equipment
// cards for new ones. With nothing equipped, the caption stays above an empty row.
void ChangeSubCharacterButton::Initialize(std::function<void(const Shared::HeroData&)> buttonAction,
                                          const Shared::HeroData& heroData,
                                          const Shared::EquippedEquipments& equippedEquipments) {
    _button->SetInteractable(true);
    _button->onClick().Clear();
    // The handler keeps its own copy of the hero, so the caller's reference need not outlive this
    // call.
    _button->onClick().Add([buttonAction = std::move(buttonAction), heroData] { buttonAction(heroData); });
    const auto& repository = Shared::StaticDataRepository::Instance();
    _characterCardButton->Initialize(repository.Heroes().Get(heroData.HeroType), heroData, false, true, true, {});
    _equippedEquipmentsText->SetText(Localize("UI_EQUIPPED_GEAR"));
    for (EquipmentCardButton* card : _equipmentCardButtons)
        ResourcePool::Instance().PutBackInstance(EquipmentCardButton::TEMPLATE_PATH, *card);
    // The cards now belong to the pool. Keeping their pointers would hand the same cards back a
    // second time on the next call.
    _equipmentCardButtons.clear();
    // Smaller cards keep a full set about as wide as a lesser one. With the spacing of 6, five
    // cards take 5 x 110 + 4 x 6 = 574, and six take 6 x 90 + 5 x 6 = 570.
    const float side = equippedEquipments.Count() < 6 ? 110 : 90;
    for (const auto& [slot, piece] : equippedEquipments) {
        auto& card =
            ResourcePool::Instance().InstantiateFromResource<EquipmentCardButton>(EquipmentCardButton::TEMPLATE_PATH);
        card.InitializeForInventory(repository.Equipments().Get(piece.EquipmentId), piece, false, true, false, {});
        // A pooled card may still carry the placement of its last use, so position, scale and size
        // are all set again after it joins the row.
        card.SetParent(_equipmentCardButtonsBackground, Keep::Local);
        card.SetLocalPosition({});
        card.SetLocalScale(1);
        card.SetSize({side, side});
        // Remembered so that the next Initialize can return it to the pool.
        _equipmentCardButtons.push_back(&card);
    }
}

// Creates all MAX_SUB_HEROES rows up front; Initialize only shows, hides and fills them.
ChangeSubCharacterPopup::ChangeSubCharacterPopup() {
    const TitledPopupPanel frame = AddTitledPopupPanel(*this, "_titleText");
    _titleText = &frame.Title;
    _closeButton = &frame.CloseButton;
    _descriptionText =
        &AddText(frame.Panel, "_descriptionText", "", BodyText().Tinted(Theme::Colors::TextDim), {.Size = {840, 120}});
    for (int i = 0; i < Shared::GameConstants::MAX_SUB_HEROES; ++i)
        _changeSubCharacterButtons.push_back(
            &frame.Panel.AddChild<ChangeSubCharacterButton>("_changeSubCharacterButton" + std::to_string(i)));
}

// Fills one row per sub hero, in the order given. Picking a row reports the hero and closes the
// popup.
void ChangeSubCharacterPopup::Initialize(CloseRequester closeRequester, bool isCloseOnOutsideClick,
                                         std::function<void(const Shared::HeroData&)> selectSubCharacter,
                                         const std::vector<Shared::HeroData>& subCharacters,
                                         const Shared::UserInventory& equipmentInventory) {
    InitializeBase(std::move(closeRequester), isCloseOnOutsideClick);
    _titleText->SetText(Localize("UI_CHANGE_SUB_ALIEN"));
    _descriptionText->SetText(Localize("UI_CHANGE_SUB_ALIEN_DESCRIPTION"));
    _closeButton->SetInteractable(true);
    CloseOnClick(*_closeButton, false);
    for (std::size_t i = 0; i < _changeSubCharacterButtons.size(); ++i) {
        ChangeSubCharacterButton& button = *_changeSubCharacterButtons[i];
        // Rows without a hero are hidden, which also clears away those left from a longer list.
        // With two heroes, rows 0 and 1 show and the rest are off. Heroes beyond the number of
        // rows are not shown.
        button.SetActive(i < subCharacters.size());
        if (i >= subCharacters.size())
            continue;
        const Shared::HeroData& hero = subCharacters[i];
        // Each row holds its own copy of the callback, since any of them may be clicked. Equipment
        // is looked up by InstanceId, so it follows the individual hero and not its type.
        button.Initialize(
            [this, selectSubCharacter](const Shared::HeroData& picked) {
                // The choice is reported before the popup closes, so the callback runs while the
                // popup and its row are still open.
                selectSubCharacter(picked);
                Close(true);
            },
            hero, equipmentInventory.GetEquippedEquipments(hero.InstanceId));
    }
}

SubCharacterInformationPopup::SubCharacterInformationPopup() {
    const TitledPopupPanel frame = AddTitledPopupPanel(*this, "_titleText");
    _titleText = &frame.Title;
    _closeButton = &frame.CloseButton;
    _descriptionText =
        &AddText(frame.Panel, "_descriptionText", "", BodyText().Tinted(Theme::Colors::TextDim), {.Size = {840, 260}});
    _selectSubCharacterText = &AddText(frame.Panel, "_selectSubCharacterText", "", HeadingText(), {.Size = {840, 90}});
    _goToContentDisplayer = &frame.Panel.AddChild<GoToContentDisplayer>("_goToContentDisplayer");
}

// Explains sub heroes and offers a way to the avatar content. The callback closes the popup from
// which this one was opened, and is used only when the player follows that way, not on the close
// button.
void SubCharacterInformationPopup::Initialize(CloseRequester closeRequester, bool isCloseOnOutsideClick,
                                              LobbySceneUIRoot& lobbySceneUIRoot,
                                              std::function<void(bool skipAnimation)> closeDeployCharacterPopup) {
    InitializeBase(std::move(closeRequester), isCloseOnOutsideClick);
    _titleText->SetText(Localize("UI_SELECT_SUB_ALIENS"));
    _selectSubCharacterText->SetText(Localize("UI_SELECT_SUB_ALIENS"));
    _descriptionText->SetText(Localize("UI_SELECT_SUB_ALIENS_DESCRIPTION"));
    CloseOnClick(*_closeButton, false);
    _goToContentDisplayer->Initialize(GoToContentType::Avatar, lobbySceneUIRoot,
                                      [this, closeDeployCharacterPopup](bool skipAnimation) {
                                          // The deploy popup goes first and always without
                                          // animation; the displayer's own skipAnimation choice
                                          // applies to this popup alone.
                                          closeDeployCharacterPopup(true);
                                          Close(skipAnimation);
                                      });
}

// When the root returns no popup, nothing is shown and the callback is dropped unused. The
// requester is passed to AddPopupOfKind before Initialize receives it, so the two calls must keep
// this order.
void AddSubCharacterInformationPopup(LobbySceneUIRoot& root,
                                     std::function<void(bool skipAnimation)> closeDeployCharacterPopup) {
    BasePopup::CloseRequester close;
    if (auto* popup = root.AddPopupOfKind<SubCharacterInformationPopup>(SubCharacterInformationPopup::Kind, close))
        popup->Initialize(close, true, root, std::move(closeDeployCharacterPopup));
}

// A row of icon and text on a pill. The background ignores the row layout and stretches over the
// whole widget instead, and input is off so that the floater does not catch clicks while it
// drifts.
StatChangeAnimationPopup::StatChangeAnimationPopup() {
    SetChildLayout({.Kind = LayoutKind::Row, .Spacing = 8, .Padding = Insets(20, 8), .Vertical = Align::Center});
    ReceivesInput = false;
    _background = &AddImage(*this, "_background");
    _background->SetShape(Theme::PillShape(Theme::Colors::Inset));
    _background->SetIgnoresLayout(true);
    _background->StretchOverParent();
    _statIcon = &AddImage(*this, "_statIcon", {.Size = {64, 64}});
    _changeAmountStatText = &AddText(*this, "_changeAmountStatText", "", NumberText().OnOneLine(), {.Size = {220, 70}});
}

// Shows the difference between two stat values, then returns itself to the pool. changeStat is the
// new value, not the amount: 100 and 120 give a green "▲ (+20)", 120 and 100 a red "▼ (-20)".
// Equal values show nothing.
void StatChangeAnimationPopup::InitializeAndPlay(const std::string& iconPath, double currentStat, double changeStat,
                                                 Widget& parentTransform, Vec2 offsetStartPosition, float playTime) {
    float travel = 0;
    if (changeStat > currentStat) {
        _changeAmountStatText->SetText(Format("▲ (+{0})", changeStat - currentStat));
        _changeAmountStatText->SetColor({0, 1, 0, 1});
        travel = -Travel;
    } else if (changeStat < currentStat) {
        _changeAmountStatText->SetText(Format("▼ (-{0})", currentStat - changeStat));
        _changeAmountStatText->SetColor({1, 0, 0, 1});
        travel = Travel;
    } else {
        Putback();
        return;
    }
    SetParent(&parentTransform, Keep::Local);
    SetLocalPosition(offsetStartPosition);
    SetLocalScale(1);
    _statIcon->SetSprite(ResourcePool::Instance().LoadResource<Sprite>(iconPath));
    // Saved before the fade takes all three alphas to 0, so Putback can make the pooled instance
    // visible again for its next use.
    _saveBackgroundImageColor = _background->GetColor();
    _saveStatIconColor = _statIcon->GetColor();
    _saveTextColor = _changeAmountStatText->GetColor();
    // Starts on one side of the offset and ends equally far on the other. For a gain at offset Y
    // 0, travel is -Travel, so the floater moves from -Travel to +Travel; a loss runs the opposite
    // way.
    SetLocalPosition({offsetStartPosition.X, offsetStartPosition.Y + travel});
    // The three fades and the move run together over playTime. InQuint holds the fade back:
    // halfway through, only 1/32 of it is done, so the number stays readable until near the end.
    Tweens::Sequence(*this)
        .Append(Tweens::Fade(*_background, 0, playTime).SetEase(Ease::InQuint))
        .Join(Tweens::Fade(*_statIcon, 0, playTime).SetEase(Ease::InQuint))
        .Join(Tweens::Fade(*_changeAmountStatText, 0, playTime).SetEase(Ease::InQuint))
        .Join(Tweens::LocalMoveY(*this, offsetStartPosition.Y - travel, playTime))
        .OnComplete([this] { Putback(); });
}

// Hands the instance over to the pool, which may reuse it, so nothing may touch the floater after
// this call.
void StatChangeAnimationPopup::Putback() {
    _background->SetColor(_saveBackgroundImageColor);
    _statIcon->SetColor(_saveStatIconColor);
    _changeAmountStatText->SetColor(_saveTextColor);
    ResourcePool::Instance().PutBackInstance(TEMPLATE_PATH, *this);
}

// Fire and forget: the floater returns itself to the pool when its sequence completes, so the
// caller keeps no handle.
void PlayStatChangeAnimation(Widget& parent, const StatChange& change) {
    auto& floater = ResourcePool::Instance().InstantiateFromResource<StatChangeAnimationPopup>(
        StatChangeAnimationPopup::TEMPLATE_PATH);
    floater.InitializeAndPlay(change.IconPath, change.From, change.To, parent, change.Offset, change.PlayTime);
}

void AddCharacterPortraitDetailPopup(LobbySceneUIRoot& root, const std::string& portraitPath) {
    BasePopup::CloseRequester close;
    if (auto* popup = root.AddPopupOfKind<CharacterPortraitDetailPopup>(CharacterPortraitDetailPopup::Kind, close))
        popup->Initialize(close, true, portraitPath);
}

// Takes both the root and the equipment inventory from the page, so the rows show what that page
// holds when the popup opens.
void AddChangeSubCharacterPopup(AvatarPage& page, const std::vector<Shared::HeroData>& subCharacters,
                                std::function<void(const Shared::HeroData&)> selectSubCharacter) {
    BasePopup::CloseRequester close;
    if (auto* popup = page.Root().AddPopupOfKind<ChangeSubCharacterPopup>(ChangeSubCharacterPopup::Kind, close))
        popup->Initialize(close, true, std::move(selectSubCharacter), subCharacters, page.EquipmentInventory());
}

// Ties each popup type to the path under which it is requested and returned, so this has to run
// before the first request. ChangeSubCharacterButton needs no entry, because its popup creates the
// rows directly as children.
void RegisterCharacterPopupTemplates(ResourcePool& pool) {
    pool.RegisterTemplate<ChangeSubCharacterPopup>(ChangeSubCharacterPopup::TEMPLATE_PATH);
    pool.RegisterTemplate<SubCharacterInformationPopup>(SubCharacterInformationPopup::TEMPLATE_PATH);
    pool.RegisterTemplate<CharacterPortraitDetailPopup>(CharacterPortraitDetailPopup::TEMPLATE_PATH);
    pool.RegisterTemplate<StatChangeAnimationPopup>(StatChangeAnimationPopup::TEMPLATE_PATH);
}

}  // namespace Vexel

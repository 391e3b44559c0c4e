/*
 * Builds the chart's widgets in code and fills them from static data records and the player's
 * progress. A constructor only lays out the children; Initialize then hands over the record and
 * the callback, and has to run before a research button is updated or asked for its record.
 * Pictures follow the progress numbers that the page passes in, while the badges read the lobby's
 * player data themselves whenever they are checked. A tap travels from the inner button through
 * the widget's click method to the page's callback, which receives the tapped widget.
 */
#include "client/ui/lobby/evolution/EvolutionChartWidgets.h"

#include "client/foundation/Localize.h"
#include "client/foundation/ResourcePool.h"
#include "client/ui/framework/ScreenKit.h"

namespace Vexel {

using namespace ScreenKit;

namespace {

const Sprite* SpriteAt(const std::string& path) {
    return ResourcePool::Instance().LoadResource<Sprite>(path);
}

}  // namespace

// Keeps the addresses of the record and the lobby root and copies neither, so both have to outlive
// the badge.
void BasicEvolutionButtonRedDotSensor::Initialize(const Shared::BasicEvolutionStaticData& data,
                                                  const LobbySceneUIRoot& root) {
    InitializeBase();
    _data = &data;
    _root = &root;
}

RedDotStatus BasicEvolutionButtonRedDotSensor::Check() {
    // Both pointers are null until Initialize has run, and a check before that leaves the badge
    // dark.
    if (!_data || !_root)
        return RedDotStatus::None;
    const Shared::UserGameData& data = _root->PlayerData();
    // The player data is read anew on each check, so a change of gold or level shows without
    // another Initialize.
    return _data->IsResearchable(data.HighestBasicEvolutionID, data.AccountLevel, data.Gold) ? RedDotStatus::Updated
                                                                                             : RedDotStatus::None;
}

void SpecialEvolutionButtonRedDotSensor::Initialize(const Shared::SpecialEvolutionStaticData& data,
                                                    const LobbySceneUIRoot& root) {
    InitializeBase();
    _data = &data;
    _root = &root;
}

// Works as the basic badge does, except that special DNA is weighed beside gold: enough gold with
// too little DNA is for IsResearchable to refuse.
RedDotStatus SpecialEvolutionButtonRedDotSensor::Check() {
    if (!_data || !_root)
        return RedDotStatus::None;
    const Shared::UserGameData& data = _root->PlayerData();
    return _data->IsResearchable(data.HighestSpecialEvolutionID, data.AccountLevel, data.Gold, data.SpecialDNA)
               ? RedDotStatus::Updated
               : RedDotStatus::None;
}

BasicEvolutionResearchButton::BasicEvolutionResearchButton() {
    SetSize({220, 220});
    _buttonBackground =
        &AddImage(*this, "_buttonBackground", {.Size = {220, 220}, .Pin = Anchor::Center, .Input = false});
    _buttonIcon = &AddImage(*this, "_buttonIcon", {.Size = {130, 130}, .Pin = Anchor::Center, .Input = false});
    // The button covers the whole widget, and the two pictures take no input, so the press belongs
    // to it alone.
    _button = &Place(AddChild<VexelButton>("_button"), {.Size = {220, 220}, .Pin = Anchor::Center});
    _redDotSensor = &AddChild<BasicEvolutionButtonRedDotSensor>("_redDotSensor");
    _redDotSensor->PinTo(Anchor::TopRight, {-16, -16});
}

void BasicEvolutionResearchButton::Initialize(const LobbySceneUIRoot& root,
                                              const Shared::BasicEvolutionStaticData& data, int highestBasicEvolutionID,
                                              int accountLevel, std::int64_t goldAmount,
                                              std::function<void(BasicEvolutionResearchButton&)> onClick) {
    _basicEvolutionData = &data;
    _basicEvolutionButtonClickAction = std::move(onClick);
    // Old handlers go first; otherwise a second Initialize would make one tap run the action
    // twice.
    _button->onClick().Clear();
    _button->onClick().Add([this] { OnClickBasicEvolutionButton(); });
    _redDotSensor->Initialize(data, root);
    // Comes last because the picture is chosen from the record stored above.
    UpdateBasicEvolutionResearchButton(highestBasicEvolutionID, accountLevel, goldAmount);
}

// Of the three numbers only the highest ID changes the picture; level and gold are just kept.
void BasicEvolutionResearchButton::UpdateBasicEvolutionResearchButton(int highestBasicEvolutionID, int accountLevel,
                                                                      std::int64_t goldAmount) {
    _highestBasicEvolutionID = highestBasicEvolutionID;
    _accountLevel = accountLevel;
    _goldAmount = goldAmount;
    UpdateButtonImage();
}

void BasicEvolutionResearchButton::UpdateButtonImage() {
    // Researches are taken to run in ID order, so one number stands for all that are done: with a
    // highest ID of 3, the buttons 1 to 3 show as researched and 4 does not.
    const bool researched = _basicEvolutionData->basicEvolutionID <= _highestBasicEvolutionID;
    _buttonBackground->SetSprite(
        SpriteAt(researched ? _researchedEvolutionImagePath : _unResearchedEvolutionImagePath));
    _buttonIcon->SetSprite(SpriteAt(researched ? _basicEvolutionData->EnableIconResourcePath
                                               : _basicEvolutionData->DisableIconResourcePath));
}

void BasicEvolutionResearchButton::OnClickBasicEvolutionButton() {
    // Calling an empty std::function throws, so a button without an action ignores the tap.
    if (_basicEvolutionButtonClickAction)
        _basicEvolutionButtonClickAction(*this);
}

SpecialEvolutionResearchButton::SpecialEvolutionResearchButton() {
    SetSize({260, 260});
    _image = &AddImage(*this, "_image", {.Size = {260, 260}, .Pin = Anchor::Center, .Input = false});
    _buttonBackground =
        &AddImage(*this, "_buttonBackground", {.Size = {240, 240}, .Pin = Anchor::Center, .Input = false});
    _buttonIcon = &AddImage(*this, "_buttonIcon", {.Size = {150, 150}, .Pin = Anchor::Center, .Input = false});
    _button = &Place(AddChild<VexelButton>("_button"), {.Size = {260, 260}, .Pin = Anchor::Center});
    _redDotSensor = &AddChild<SpecialEvolutionButtonRedDotSensor>("_redDotSensor");
    _redDotSensor->PinTo(Anchor::TopRight, {-16, -16});
}

// The same steps as for a basic button, with special DNA as a further amount and a callback that
// opens the research popup.
void SpecialEvolutionResearchButton::Initialize(const LobbySceneUIRoot& root,
                                                const Shared::SpecialEvolutionStaticData& data,
                                                int highestSpecialEvolutionID, int accountLevel,
                                                std::int64_t goldAmount, std::int64_t specialDNAAmount,
                                                std::function<void(SpecialEvolutionResearchButton&)> open) {
    _specialEvolutionData = &data;
    _researchPopupOpenAction = std::move(open);
    // Cleared before adding, so that repeated calls leave a single handler.
    _button->onClick().Clear();
    _button->onClick().Add([this] { OnClickSpecialEvolutionButton(); });
    _redDotSensor->Initialize(data, root);
    UpdateSpecialEvolutionResearchButton(highestSpecialEvolutionID, accountLevel, goldAmount, specialDNAAmount);
}

void SpecialEvolutionResearchButton::UpdateSpecialEvolutionResearchButton(int highestSpecialEvolutionID,
                                                                          int accountLevel, std::int64_t goldAmount,
                                                                          std::int64_t specialDNAAmount) {
    _highestSpecialEvolutionID = highestSpecialEvolutionID;
    _accountLevel = accountLevel;
    _goldAmount = goldAmount;
    _specialDNAAmount = specialDNAAmount;
    UpdateButtonImage();
}

void SpecialEvolutionResearchButton::UpdateButtonImage() {
    // An evolution counts as researched up to and including the highest ID; a highest ID of 0
    // leaves those from 1 on unresearched.
    const bool researched = _specialEvolutionData->specialEvolutionID <= _highestSpecialEvolutionID;
    _buttonBackground->SetSprite(
        SpriteAt(researched ? _researchedEvolutionImagePath : _unResearchedEvolutionImagePath));
    _buttonIcon->SetSprite(SpriteAt(researched ? _specialEvolutionData->EnableIconResourcePath
                                               : _specialEvolutionData->DisableIconResourcePath));
}

void SpecialEvolutionResearchButton::OnClickSpecialEvolutionButton() {
    // Does nothing while no action has been set.
    if (_researchPopupOpenAction)
        _researchPopupOpenAction(*this);
}

ResearchLevelLabel::ResearchLevelLabel() {
    SetSize({170, 110});
    _image = &AddImage(*this, "_image", {.Size = {170, 110}, .Pin = Anchor::Center, .Input = false});
    // The research popup's mark of an account level, so that the number reads as the level these researches need.
    AddImage(*this, "_levelIcon", {.Size = {56, 56}, .Pin = {Anchor::Left, {14, 0}}, .Input = false})
        .SetSprite(SpriteAt("Lobbys/UIs/EvolutionPages/LevelIcon"));
    _levelText = &AddText(*this, "_levelText", "", TitleText().OnOneLine(),
                          {.Size = {96, 90}, .Pin = {Anchor::Right, {-10, 0}}, .Input = false});
}

// Both levels are stored before UpdateImage compares them.
void ResearchLevelLabel::Initialize(int levelData, int accountLevel) {
    _level = levelData;
    _accountLevel = accountLevel;
    _levelText->SetText(std::to_string(levelData));
    UpdateImage();
}

void ResearchLevelLabel::UpdateImage() {
    // Equality counts as reached: a label for level 10 shows the "over" picture at account level 9
    // and the "below" picture from 10 on.
    _image->SetSprite(SpriteAt(_accountLevel < _level ? _levelOverImagePath : _levelBelowImagePath));
}

SpecialEvolutionNavigationPopup::SpecialEvolutionNavigationPopup() {
    SetSize({560, 120});
    Image& panel = AddImage(*this, "_panel", {.Size = {560, 120}, .Pin = Anchor::Center, .Input = false});
    panel.SetShape(Theme::PanelShape());
    // The button fills the whole panel. Arrow and text are added after it and take no input, so a
    // tap on either still works the button.
    _navigationButton = &Place(AddChild<VexelButton>("_navigationButton"), {.Size = {560, 120}, .Pin = Anchor::Center});
    _arrowImage = &AddImage(*this, "_arrowImage", {.Size = {70, 70}, .Pin = {Anchor::Left, {60, 0}}, .Input = false});
    _arrowImage->SetSprite(SpriteAt("Lobbys/UIs/EvolutionPages/NavigationArrow"));
    _text = &AddText(*this, "_text", "", BodyText().OnOneLine(),
                     {.Size = {420, 90}, .Pin = {Anchor::Right, {-20, 0}}, .Input = false});
    _redDot = &AddChild<SpecialEvolutionButtonRedDotSensor>("_redDot");
    _redDot->PinTo(Anchor::TopRight, {-10, -10});
}

// Can be called for each showing of the hint, with another record or direction, since it replaces
// everything that an earlier call set.
void SpecialEvolutionNavigationPopup::Initialize(const LobbySceneUIRoot& root,
                                                 const Shared::SpecialEvolutionStaticData& data, bool isArrowUp,
                                                 std::function<void()> onClickNavigationButton) {
    _isArrowUp = isArrowUp;
    // Without this each showing would add one more handler, and one tap would start the scroll
    // several times.
    _navigationButton->onClick().Clear();
    _navigationButton->onClick().Add(std::move(onClickNavigationButton));
    _text->SetText(Localize("UI_SPECIALEVOLUTION_NAVIGATION_MESSAGE"));
    // The picture is used unturned for up; half a turn makes it point down.
    _arrowImage->SetLocalRotation(isArrowUp ? 0.0f : 180.0f);
    _redDot->Initialize(data, root);
}

}  // namespace Vexel

/*
 * Lets the player sacrifice materials to roll one grade's additional effect again, and shows the
 * old and new value afterwards. The picker owns the chosen pieces and calls
 * UpdateProbabilitesByTier after each change, which redraws the tier chances and switches the
 * change button. A confirmed roll goes to the server by
 * RequestChangeAlchemyAdditionalEffectParameter, and OnAnswered takes over the returned piece,
 * rebuilds the material list and opens the result. _targetEquipment and _alchemyGrade feed every
 * calculation, so they must be current before the picker is cleared or reloaded.
 */
#include "client/ui/lobby/avatar/alchemy/ChangeAlchemyAdditionalEffectParameterPopup.h"

#include "client/foundation/EngineGlobal.h"
#include "client/foundation/Localize.h"
#include "client/foundation/Log.h"
#include "client/foundation/display/GradeExtension.h"
#include "client/services/GameClient.h"
#include "client/ui/framework/ScreenKit.h"
#include "client/ui/lobby/avatar/AvatarPage.h"
#include "shared/static_data/GameConstants.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/equipment/AlchemyStaticDataRepository.h"
#include "shared/static_data/equipment/EquipmentStaticDataRepository.h"

namespace Vexel {

using namespace ScreenKit;

namespace {

const Shared::AlchemyStaticDataRepository& Alchemies() {
    return Shared::StaticDataRepository::Instance().Alchemies();
}

// Gives 0 both for a piece without alchemy data and for a grade that has no recorded value.
float ValueOf(const Shared::EquipmentData& piece, Shared::AlchemyGrade grade) {
    const float* value = piece.AlchemyData ? piece.AlchemyData->AdditionalEffectParametersByGrade.Find(grade) : nullptr;
    return value ? *value : 0;
}

}  // namespace

// Adds the widgets in reading order: heading, old value, arrow, new value. Their contents are set
// by Initialize, once for each roll shown.
ChangeAlchemyAdditionalEffectParameterResultPopup::ChangeAlchemyAdditionalEffectParameterResultPopup() {
    Image& panel = Panel();
    _newAlchemyAdditionalEffectText =
        &AddText(panel, "_newAlchemyAdditionalEffectText", "", HeadingText().Tinted(Colors::Gold), {.Size = {800, 70}});
    _oldAlchemyAdditionalEffectDisplayer =
        &panel.AddChild<AlchemyAdditionalEffectDisplayer>("_oldAlchemyAdditionalEffectDisplayer");
    AddText(panel, "_changeArrow", "▼", HeadingText().Tinted(Colors::Positive).OnOneLine(), {.Size = {80, 60}});
    _newAlchemyAdditionalEffectDisplayer =
        &panel.AddChild<AlchemyAdditionalEffectDisplayer>("_newAlchemyAdditionalEffectDisplayer");
    AddCloseScreen(panel);
}

// A roll always succeeds; it shows the value it left beside the one before.
void ChangeAlchemyAdditionalEffectParameterResultPopup::Initialize(std::function<void()> closeAction,
                                                                   const Shared::EquipmentData& piece,
                                                                   Shared::AlchemyAdditionalEffectType type,
                                                                   Shared::AlchemyGrade grade, float oldValue,
                                                                   float newValue) {
    _newAlchemyAdditionalEffectText->SetText(Localize("UI_ALCHEMY_ADDITIONAL_EFFECT_CHANGE_COMPLETED"));
    _newAlchemyAdditionalEffectDisplayer->Initialize(type, grade, newValue);
    _oldAlchemyAdditionalEffectDisplayer->Initialize(type, grade, oldValue);
    ShowOutcome(std::move(closeAction), piece, true);
}

// Builds the widgets once with empty texts. Initialize fills them and resets the state, so it has
// to run before the popup is of use.
ChangeAlchemyAdditionalEffectParameterPopup::ChangeAlchemyAdditionalEffectParameterPopup() {
    StretchOverParent();
    Image& panel = PopupPanel(*this, "_panel", 1040);
    panel.SetChildLayout({.Kind = LayoutKind::Column, .Spacing = 10, .Padding = 24, .Horizontal = Align::Center});
    Widget& header = Theme::AddRow(panel, "_header");
    header.EditChildLayout()->Vertical = Align::Center;
    _titleText = &AddText(header, "_titleText", "", TitleText().OnOneLine(), {.Size = {820, 100}});
    _closeButton =
        &Place(SecondaryButton(header, "_closeButton", "X"), {.Size = {SmallButtonHeight, SmallButtonHeight}});
    _closeButton->SetMinSize({});
    const auto heading = [&panel](const char* name) {
        return &AddText(panel, name, "", HeadingText().Aligned(TextAlign::Left).OnOneLine(), {.Size = {940, 56}});
    };
    _targetAlchemyAdditionalEffectText = heading("_targetAlchemyAdditionalEffectText");
    _targetAlchemyAdditionalEffectDisplayer =
        &panel.AddChild<AlchemyAdditionalEffectDisplayer>("_targetAlchemyAdditionalEffectDisplayer");
    // As wide as the heading above it and filled from the left, so that the two headings start alike whether the
    // MAX tag shows or not.
    Widget& candidatesHead = Place(Theme::AddRow(panel, "_candidatesHead"), {.Size = {940, 56}});
    candidatesHead.EditChildLayout()->Horizontal = Align::Start;
    candidatesHead.EditChildLayout()->Vertical = Align::Center;
    _candidateAlchemyAdditionalEffectsText =
        &AddText(candidatesHead, "_candidateAlchemyAdditionalEffectsText", "",
                 HeadingText().Aligned(TextAlign::Left).OnOneLine(), {.Size = {760, 56}});
    _topTierProbabilityMaxTag = &AddText(candidatesHead, "_topTierProbabilityMaxTag", "MAX",
                                         HeadingText().Tinted(Colors::Gold).OnOneLine(), {.Size = {160, 56}});
    // One displayer for each tier; UpdateProbabilitesByTier indexes this vector by the same array
    // and needs the sizes to match.
    for (std::size_t i = 0; i < Shared::GameConstants::ALCHEMY_ADDITIONAL_EFFECT_TIERS.size(); ++i)
        _candidateAlchemyAdditionalEffectsDisplayers.push_back(&panel.AddChild<AlchemyAdditionalEffectDisplayer>(
            "_candidateAlchemyAdditionalEffectsDisplayer" + std::to_string(i)));
    _materialEquipmentDescriptionText = &AddText(panel, "_materialEquipmentDescriptionText", "",
                                                 CaptionText().Tinted(Colors::TextDim), {.Size = {940, 60}});
    // The constant decides how many slots the picker will have, as it counts the cards made here.
    // The pointers are kept in members until Initialize hands them on.
    const AlchemyMaterialWidgets slots =
        AddAlchemyMaterialSlots(panel, Shared::GameConstants::ALCHEMY_MAX_MATERIALS_FOR_PARAMETER_CHANGE);
    _focusingIndicators = slots.FocusingIndicators;
    _materialEquipmentCards = slots.MaterialCards;
    _candidateEquipmentInventory = &AddAlchemyCandidateList(panel);
    // Lowers the shared list from its default height of 560, as the tier rows take up part of this
    // panel.
    _candidateEquipmentInventory->SetHeight(360);
    Widget& buttons = Theme::AddRow(panel, "_buttons");
    _clearButton = &SecondaryButton(buttons, "_clearButton");
    _changeButton = &PrimaryButton(buttons, "_changeButton");
    for (VexelButton* button : {_clearButton, _changeButton}) {
        button->SetMinSize({});
        button->SetSize({420, 120});
    }
    // A child of this popup rather than a popup of its own, so it is shown and hidden by SetActive
    // and lives as long as its parent.
    _changeAlchemyAdditionalEffectParameterResultPopup = &AddChild<ChangeAlchemyAdditionalEffectParameterResultPopup>(
        "_changeAlchemyAdditionalEffectParameterResultPopup");
}

// The type comes from static data by equipment and grade, not from the piece's rolled values. A
// roll therefore changes the value while the type stays the same.
Shared::AlchemyAdditionalEffectType ChangeAlchemyAdditionalEffectParameterPopup::EffectType() const {
    return Alchemies()
        .GetEquipmentAlchemyEffect(_targetEquipment.EquipmentId, _alchemyGrade)
        .AlchemyAdditionalEffectType;
}

// Reads the popup's own copy of the piece, so the result changes as soon as OnAnswered replaces
// that copy.
float ChangeAlchemyAdditionalEffectParameterPopup::CurrentValue() const {
    return ValueOf(_targetEquipment, _alchemyGrade);
}

// Handed to the picker as its mayTake check. A refusal explains itself in a message popup, and the
// slots stay as they were.
bool ChangeAlchemyAdditionalEffectParameterPopup::MayTakeMaterials() const {
    if (Alchemies().CanChangeAlchemyAdditionalEffectParameter(_targetEquipment, _alchemyGrade))
        return true;
    _page->Root().AddCommonMessagePopup(Localize("UI_ALCHEMY_UNABLE_TO_CHANGE"),
                                        Localize("UI_ALCHEMY_UNABLE_TO_CHANGE_DESCRIPTION"), Localize("UI_OK"), [] {});
    return false;
}

// Sets up everything that depends on the piece. Target and grade are stored before the picker is
// cleared, because clearing calls UpdateProbabilitesByTier, which reads both.
void ChangeAlchemyAdditionalEffectParameterPopup::Initialize(
    CloseRequester closeRequester, bool isCloseOnOutsideClick, Shared::AlchemyGrade alchemyGrade, AvatarPage& page,
    const Shared::EquipmentData& targetEquipment, RefreshEquipmentCardDetail refreshEquipmentCardDetailPopup) {
    InitializeBase(std::move(closeRequester), isCloseOnOutsideClick);
    _page = &page;
    _titleText->SetText(Localize("UI_ALCHEMY_CHANGE_ADDITIONAL_EFFECT"));
    _closeButton->SetInteractable(true);
    CloseOnClick(*_closeButton, false);
    _targetEquipment = targetEquipment;
    _alchemyGrade = alchemyGrade;
    // The braces fill AlchemyMaterialWidgets in field order: indicators, cards, list. The
    // inventory is passed as a function so that later taps see the page's current one.
    _materials.Initialize(
        {_focusingIndicators, _materialEquipmentCards, _candidateEquipmentInventory}, *_clearButton,
        [this]() -> const Shared::UserInventory& { return _page->EquipmentInventory(); },
        [this] { return MayTakeMaterials(); }, [this] { UpdateProbabilitesByTier(); });
    // Needed before the clear and load below, which look up the target's slot for the empty cards
    // and the candidate filter.
    _materials.SetTarget(targetEquipment);
    _refreshEquipmentCardDetailPopup = std::move(refreshEquipmentCardDetailPopup);
    _targetAlchemyAdditionalEffectText->SetText(Localize("UI_ALCHEMY_CURRENT_ADDITIONAL_EFFECT"));
    _candidateAlchemyAdditionalEffectsText->SetText(Localize("UI_ALCHEMY_CANDIDATE_ADDITIONAL_EFFECTS"));
    _materialEquipmentDescriptionText->SetText(Localize("UI_ALCHEMY_CHANGE_DESCRIPTION"));
    // A piece that has not reached this grade has no value to show for it, so the locked form
    // appears instead.
    if (targetEquipment.AlchemyGrade() < alchemyGrade)
        _targetAlchemyAdditionalEffectDisplayer->Lock(alchemyGrade);
    else
        _targetAlchemyAdditionalEffectDisplayer->Initialize(EffectType(), alchemyGrade, CurrentValue());
    // Only provisional: clearing the materials below reports zero points, and
    // UpdateProbabilitesByTier then turns the button off.
    _changeButton->SetInteractable(true);
    _changeButton->ButtonText()->SetText(Localize("UI_ALCHEMY_CHANGE"));
    // Initialize may run again on the same widgets; a handler left in place would open a second
    // confirmation for one tap.
    _changeButton->onClick().Clear();
    _changeButton->onClick().Add([this] {
        _page->Root().AddOKCancelPopup(
            Localize("UI_ALCHEMY_CHANGE_ADDITIONAL_EFFECT"), Localize("UI_ALCHEMY_CHANGE_CONFIRM_DESCRIPTION"),
            Localize("UI_YES"),
            [handle = Handle<ChangeAlchemyAdditionalEffectParameterPopup>(this)] {
                // The confirmation may be answered after this popup has gone. The handle then
                // yields null and nothing is sent.
                if (ChangeAlchemyAdditionalEffectParameterPopup* popup = handle.Get())
                    popup->RequestChangeAlchemyAdditionalEffectParameter();
            },
            Localize("UI_NO"), [] {});
    });
    _clearButton->SetInteractable(true);
    _clearButton->ButtonText()->SetText(Localize("UI_ALCHEMY_CLEAR_MATERIAL_EQUIPMENTS"));
    _changeAlchemyAdditionalEffectParameterResultPopup->SetActive(false);
    // Clearing comes first: it draws the empty slots and the starting chances, and the candidate
    // cards built next start unselected to match.
    _materials.ClearMaterialEquipments(page.EquipmentInventory());
    _materials.LoadCandidateEquipmentInventory(page.EquipmentInventory());
}

// Runs after every change of the slots, through the picker's onChanged callback.
void ChangeAlchemyAdditionalEffectParameterPopup::UpdateProbabilitesByTier() {
    const int points = _materials.Points();
    // A grade the change does not take materials for stays at no points, and it may have no top-tier point at all.
    const bool changeable = Alchemies().CanChangeAlchemyAdditionalEffectParameter(_targetEquipment, _alchemyGrade);
    const int top = changeable ? Alchemies().GetGuaranteedTopTierAlchemyPoint(_alchemyGrade) : 0;
    // The input is the share of the points that guarantee the top tier. If 120 were needed, 30
    // points would give 0.25 and 150 would give 1.25, passed on without a cap here. The condition
    // also keeps the division from running with top at 0.
    const OrderedMap<Shared::AlchemyAdditionalEffectTier, float> chances =
        Alchemies().CalculateAlchemyAdditionalEffectProbabilitiesByTier(
            changeable ? static_cast<float>(points) / static_cast<float>(top) : 0.0f);
    const Shared::AlchemyAdditionalEffectType type = EffectType();
    const auto& tiers = Shared::GameConstants::ALCHEMY_ADDITIONAL_EFFECT_TIERS;
    for (std::size_t i = 0; i < tiers.size(); ++i) {
        const float* chance = chances.Find(tiers[i]);
        // Displayers are filled in reverse, so the last tier of the constant lands in the first
        // row. With three tiers, i = 0 goes to index 2 and i = 2 to index 0. A tier absent from
        // the result shows a chance of 0.
        _candidateAlchemyAdditionalEffectsDisplayers[tiers.size() - 1 - i]->Initialize(chance ? *chance : 0, type,
                                                                                       _alchemyGrade, tiers[i]);
    }
    // Without the changeable test, a refused grade would compare 0 >= 0 and show the tag.
    _topTierProbabilityMaxTag->SetActive(changeable && points >= top);
    // With no points there is nothing to roll with. This is also what turns the button on again
    // after a request has switched it off.
    _changeButton->SetInteractable(points > 0);
}

void ChangeAlchemyAdditionalEffectParameterPopup::RequestChangeAlchemyAdditionalEffectParameter() {
    // One roll per tap of OK: the button stays off until the answer has rebuilt the slots.
    if (!_changeButton->Interactable())
        return;
    // Taken before sending, as OnAnswered overwrites the piece this value is read from.
    const float oldValue = CurrentValue();
    _changeButton->SetInteractable(false);
    Shared::ChangeAlchemyAdditionalEffectParameterRequest request;
    // The server is given the instance id of this very piece, not the EquipmentId that leads to
    // its static data.
    request.TargetEquipmentId = _targetEquipment.InstanceId;
    request.TargetAlchemyGrade = _alchemyGrade;
    request.MaterialEquipmentIds = _materials.MaterialIds();
    GameClient::Instance().CS().Call(
        std::move(request),
        [handle = Handle<ChangeAlchemyAdditionalEffectParameterPopup>(this),
         oldValue](Shared::ChangeAlchemyAdditionalEffectParameterResponse& response) {
            // The result code is checked before the handle, so a refused answer is dealt with even
            // if the popup has closed meanwhile.
            if (!IsAlchemyAnswerAccepted(response.ResultCode, "ChangeAlchemyAdditionalEffectParameterRequest"))
                return;
            if (ChangeAlchemyAdditionalEffectParameterPopup* popup = handle.Get())
                popup->OnAnswered(response, oldValue);
        },
        GameClient::StandardOnError(), GameClient::StandardWaitBeforeRetry());
}

// Applies an accepted roll. The new piece must be stored first, since the displays, the callback
// and the picker all work from it.
void ChangeAlchemyAdditionalEffectParameterPopup::OnAnswered(
    const Shared::ChangeAlchemyAdditionalEffectParameterResponse& response, float oldValue) {
    // An answer without a piece changes nothing on the screen.
    if (!response.ResultEquipment)
        return;
    _targetEquipment = *response.ResultEquipment;
    // The picker holds its own copy of the target, which has to follow the popup's.
    _materials.SetTarget(_targetEquipment);
    const float newValue = CurrentValue();
    _targetAlchemyAdditionalEffectDisplayer->Initialize(EffectType(), _alchemyGrade, newValue);
    if (_refreshEquipmentCardDetailPopup)
        _refreshEquipmentCardDetailPopup(_targetEquipment);
    // The page is refreshed before its inventory is read for the list below.
    _page->Refresh(false);
    // Empties the slots of the pieces just sent, which also brings the points to 0 and leaves the
    // change button off until new materials are picked.
    _materials.ClearMaterialEquipments(_page->EquipmentInventory());
    _materials.LoadCandidateEquipmentInventory(_page->EquipmentInventory());
    _changeAlchemyAdditionalEffectParameterResultPopup->SetActive(true);
    // Both values are passed in because _targetEquipment already holds the new one. Closing just
    // hides the result, and the change popup beneath is ready for another roll.
    _changeAlchemyAdditionalEffectParameterResultPopup->Initialize(
        [this] { _changeAlchemyAdditionalEffectParameterResultPopup->SetActive(false); }, _targetEquipment,
        EffectType(), _alchemyGrade, oldValue, newValue);
}

// Opens the popup through the lobby root; if the root returns null, nothing is initialized. The
// false argument stops a tap outside from closing it.
void AddChangeAlchemyAdditionalEffectParameterPopup(LobbySceneUIRoot& root, AvatarPage& page,
                                                    Shared::AlchemyGrade alchemyGrade,
                                                    const Shared::EquipmentData& targetEquipment,
                                                    RefreshEquipmentCardDetail refreshEquipmentCardDetailPopup) {
    BasePopup::CloseRequester close;
    if (auto* popup = root.AddPopupOfKind<ChangeAlchemyAdditionalEffectParameterPopup>(
            ChangeAlchemyAdditionalEffectParameterPopup::Kind, close))
        popup->Initialize(close, false, alchemyGrade, page, targetEquipment,
                          std::move(refreshEquipmentCardDetailPopup));
}

}  // namespace Vexel

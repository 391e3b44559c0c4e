/*
 * Drives alchemy on one target piece, from picking materials to showing the outcome. The picker
 * holds the chosen materials, and their points feed UpdateAlchemySuccessProbability, which writes
 * the chance and decides whether the alchemize button works. A tap on that button asks for
 * confirmation, then RequestAlchemizeEquipment sends the instance ids, and OnAnswered adopts the
 * returned piece, refreshes the page and the picker, and opens the nested result popup. The popup
 * stays open for further attempts until the piece can go no higher. _targetEquipment is the shared
 * state, so it has to be replaced before anything that computes a chance or a preview from it.
 */
#include "client/ui/lobby/avatar/alchemy/AlchemizeEquipmentPopup.h"

#include "base/Text.h"
#include "client/foundation/Localize.h"
#include "client/foundation/Log.h"
#include "client/foundation/display/GradeExtension.h"
#include "client/services/GameClient.h"
#include "client/services/GameService.h"
#include "client/ui/common/requests/RequestReactions.h"
#include "client/ui/framework/ScreenKit.h"
#include "client/ui/lobby/avatar/AvatarPage.h"
#include "engine/scene/GameTime.h"
#include "engine/tween/Tweens.h"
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

const Shared::EquipmentStaticDataRepository& Equipments() {
    return Shared::StaticDataRepository::Instance().Equipments();
}

// Track 0 is the one the looping clips are played on, so emptying it takes away whatever the last
// chance had set going.
void EmptyBackgroundEffect(RigView& effect) {
    effect.GetRig().SetEmptyAnimation(0, 0);
}

}  // namespace

// The panel has a fixed width, while its height of 0 is only a placeholder: hugging makes it grow
// with its content, including the widgets a derived constructor adds afterwards through Panel().
AlchemyResultPopupBase::AlchemyResultPopupBase() {
    StretchOverParent();
    Image& scrim = AddImage(*this, "_scrim");
    scrim.SetShape(Theme::ScrimShape());
    scrim.StretchOverParent();
    _panel = &Place(Theme::AddPanel(*this, "_panel"), {.Size = {980, 0}, .Pin = Anchor::Center});
    _panel->SetHeightMode(Sizing::Hug);
    _lineGlow = &AddImage(*_panel, "_lineGlow", {.Size = {860, 10}, .Input = false});
    _lineGlow->SetShape(Theme::PillShape(Color::White));
    _gradeText = &AddText(*_panel, "_gradeText", "", TitleText().OnOneLine(), {.Size = {800, 110}});
    _equipmentCard = &Place(_panel->AddChild<EquipmentCardButton>("_equipmentCard"), {.Size = {240, 240}});
    _success = &AddText(*_panel, "_success", "✦ ✦ ✦", TitleText().Tinted(Colors::Gem).OnOneLine(), {.Size = {400, 90}});
    _failedText =
        &AddText(*_panel, "_failedText", "", TitleText().Tinted(Colors::Negative).OnOneLine(), {.Size = {800, 100}});
}

// Only switches the failure label on or off; its words are left to the derived class, which has to
// set them before calling this. The line turns cyan for a success and red for a failure.
void AlchemyResultPopupBase::ShowOutcome(std::function<void()> closeAction, const Shared::EquipmentData& piece,
                                         bool hasSucceeded) {
    _gradeText->SetText(GradeExtension::ToDisplayText(piece.Grade));
    TintWithGrade(*_gradeText, piece.Grade);
    _equipmentCard->InitializeForInventory(Equipments().Get(piece.EquipmentId), piece, false, true, false, {});
    _success->SetActive(hasSucceeded);
    _failedText->SetActive(!hasSucceeded);
    _lineGlow->SetColor(hasSucceeded ? Color{0, 1, 1, 1} : Color{1, 0, 0, 1});
    // The blink screen is switched off for either outcome, but the wipe plays for a success alone.
    // The close action is moved into the base, so it must not be used here afterwards.
    FlashAndWaitForTap(std::move(closeAction), [this, hasSucceeded] {
        _whiteBlinkScreen->SetActive(false);
        if (hasSucceeded)
            PlayWipe();
    });
}

// Every code but 0 has been dealt with by the time this returns false, so a caller only has to
// stop. The name of the code is used just in the default case, where the log line pairs it with
// the request name.
bool IsAlchemyAnswerAccepted(int resultCode, const std::string& codeName, const char* requestName) {
    // The codes every operation shares: 1 is a stale session, 2 a fault of the server.
    switch (resultCode) {
        case 0: return true;
        case 1: ReactToInvalidSession(requestName); break;
        case 2: ReactToSystemError(requestName); break;
        default:
            Log::I().Error(Format("{0} Result Code: {1}", requestName, codeName));
            ReactToAbuse(requestName);
            break;
    }
    return false;
}

// The base constructor has already filled the panel, so the two widgets for the new effect come
// after the failure label there.
AlchemizeEquipmentResultPopup::AlchemizeEquipmentResultPopup() {
    _newAlchemyEffectText =
        &AddText(Panel(), "_newAlchemyEffectText", "", HeadingText().Tinted(Colors::Gold), {.Size = {800, 70}});
    _newAlchemyEffectDisplayer = &Panel().AddChild<AlchemyEffectDisplayer>("_newAlchemyEffectDisplayer");
    AddCloseScreen(Panel());
}

// Expects the piece as it stands after the attempt: on a success its own alchemy grade is the one
// just reached, and the effect row is filled for that grade. The empty change action hides the
// row's button. On a failure the row is hidden and keeps its old content, which does no harm
// because the next success fills it again before it is seen.
void AlchemizeEquipmentResultPopup::Initialize(std::function<void()> closeAction, const Shared::EquipmentData& piece,
                                               bool hasSucceeded) {
    _newAlchemyEffectText->SetActive(hasSucceeded);
    _newAlchemyEffectDisplayer->SetActive(hasSucceeded);
    if (hasSucceeded) {
        _newAlchemyEffectText->SetText(Localize("UI_ALCHEMY_NEW_ALCHEMY_EFFECT"));
        _newAlchemyEffectDisplayer->Initialize(piece.AlchemyGrade(), piece, {});
    } else {
        _failedText->SetText(Localize("UI_FAILED"));
    }
    ShowOutcome(std::move(closeAction), piece, hasSucceeded);
}

// Builds the widgets with empty texts; Initialize supplies the words, the piece and the handlers.
// The result popup is added to the popup itself and not to the panel, which keeps it out of the
// panel's column layout.
AlchemizeEquipmentPopup::AlchemizeEquipmentPopup() {
    StretchOverParent();
    Image& panel = PopupPanel(*this, "_panel", 1040);
    panel.SetChildLayout({.Kind = LayoutKind::Column, .Spacing = 14, .Padding = 24, .Horizontal = Align::Center});
    Widget& header = Theme::AddRow(panel, "_header");
    header.EditChildLayout()->Vertical = Align::Center;
    _titleText = &AddText(header, "_titleText", "", TitleText().OnOneLine(), {.Size = {820, 110}});
    _closeButton =
        &Place(SecondaryButton(header, "_closeButton", "X"), {.Size = {SmallButtonHeight, SmallButtonHeight}});
    // Without a minimum size the square set just above decides how large the button is.
    _closeButton->SetMinSize({});

    Widget& target = Theme::AddRow(panel, "_target");
    target.EditChildLayout()->Vertical = Align::Center;
    _targetEquipmentCard = &Place(target.AddChild<EquipmentCardButton>("_targetEquipmentCard"), {.Size = {220, 220}});
    Widget& reward = Theme::AddColumn(target, "_successRewards");
    reward.SetChildLayout({.Kind = LayoutKind::Column, .Spacing = 6, .Horizontal = Align::Start});
    Widget& rewardHead = Theme::AddRow(reward, "_successRewardsHead");
    rewardHead.EditChildLayout()->Vertical = Align::Center;
    _successRewardsText = &AddText(rewardHead, "_successRewardsText", "",
                                   HeadingText().Aligned(TextAlign::Left).OnOneLine(), {.Size = {440, 64}});
    _successAlchemyGradeDisplayer =
        &Place(rewardHead.AddChild<AlchemyGradeDisplayer>("_successAlchemyGradeDisplayer"), {.Size = {110, 40}});
    _successRewwardsDescriptionText = &AddText(reward, "_successRewwardsDescriptionText", "",
                                               CaptionText().Aligned(TextAlign::Left), {.Size = {700, 150}});

    // Both lists are kept as members because Initialize passes them on to the picker together with
    // the candidate list.
    const AlchemyMaterialWidgets slots =
        AddAlchemyMaterialSlots(panel, Shared::GameConstants::ALCHEMY_MAX_MATERIALS_FOR_EQUIPMENT_ALCHEMY);
    _focusingIndicators = slots.FocusingIndicators;
    _materialEquipmentCards = slots.MaterialCards;

    // The children are pinned around the centre of a box 980 wide, so they must fit within 490 to
    // each side. The caption is 440 wide at -230 and covers -450 to -10; the percentage is 340
    // wide at 250 and covers 80 to 420. Each glow is added before its text at the same position,
    // so it lies behind the words.
    Widget& chance = Place(panel.AddChild<Widget>("_probability"), {.Size = {980, 120}});
    _backgroundEffect = &Place(chance.AddChild<RigView>("_backgroundEffect", BACKGROUND_EFFECT_PATH),
                               {.Size = {980, 120}, .Pin = Anchor::Center, .Input = false});
    _probabilityStringGlowEffect = &AddImage(chance, "_probabilityStringGlowEffect",
                                             {.Size = {440, 90}, .Pin = {Anchor::Center, {-230, 0}}, .Input = false});
    _probabilityStringGlowEffect->SetShape(Theme::PillShape(Colors::Gem));
    _probabilityStringText = &AddText(chance, "_probabilityStringText", "", HeadingText().OnOneLine(),
                                      {.Size = {440, 80}, .Pin = {Anchor::Center, {-230, 0}}, .Input = false});
    _probabilityPercentageGlowEffect =
        &AddImage(chance, "_probabilityPercentageGlowEffect",
                  {.Size = {340, 100}, .Pin = {Anchor::Center, {250, 0}}, .Input = false});
    _probabilityPercentageGlowEffect->SetShape(Theme::PillShape(Colors::Gold));
    _probabilityPercentageText = &AddText(chance, "_probabilityPercentageText", "", TitleText().OnOneLine(),
                                          {.Size = {340, 100}, .Pin = {Anchor::Center, {250, 0}}, .Input = false});

    _candidateEquipmentInventory = &AddAlchemyCandidateList(panel);
    Widget& buttons = Theme::AddRow(panel, "_buttons");
    _clearButton = &SecondaryButton(buttons, "_clearButton");
    _alchemizeButton = &PrimaryButton(buttons, "_alchemizeButton");
    for (VexelButton* button : {_clearButton, _alchemizeButton}) {
        button->SetMinSize({});
        button->SetSize({420, 130});
    }
    _alchemizeEquipmentResultPopup = &AddChild<AlchemizeEquipmentResultPopup>("_alchemizeEquipmentResultPopup");
}

// The order matters: _page is set before the picker gets a getter that dereferences it, and the
// target is set before the materials are cleared and the candidates loaded. Old tweens are killed
// and the alchemize button's old handlers cleared before new ones are added, so a repeated call
// does not stack them.
void AlchemizeEquipmentPopup::Initialize(CloseRequester closeRequester, bool isCloseOnOutsideClick, AvatarPage& page,
                                         const Shared::EquipmentData& targetEquipment,
                                         RefreshEquipmentCardDetail refreshEquipmentCardDetailPopup) {
    InitializeBase(std::move(closeRequester), isCloseOnOutsideClick);
    _page = &page;
    _titleText->SetText(Localize("UI_ALCHEMY"));
    _closeButton->SetInteractable(true);
    CloseOnClick(*_closeButton, false);
    // The getter goes through _page each time it is called, so the picker reads the page's
    // inventory of that moment and not one captured at opening. The last callback lets it have the
    // chance worked out again from its points.
    _materials.Initialize(
        {_focusingIndicators, _materialEquipmentCards, _candidateEquipmentInventory}, *_clearButton,
        [this]() -> const Shared::UserInventory& { return _page->EquipmentInventory(); }, {},
        [this] { UpdateAlchemySuccessProbability(); });
    SetTargetEquipment(targetEquipment);
    _successRewardsText->SetText(Localize("UI_ALCHEMY_SUCCESS_REWARDS"));
    _refreshEquipmentCardDetailPopup = std::move(refreshEquipmentCardDetailPopup);
    Tweens::Kill(*_probabilityStringGlowEffect);
    Tweens::Kill(*_probabilityPercentageGlowEffect);
    // Join runs the second fade beside the first, and the endless yoyo plays them forward and
    // back, so both glows pulse in step. The kills above keep a second endless sequence from
    // running against an older one.
    Tweens::Sequence(*_probabilityStringGlowEffect)
        .Append(Tweens::Fade(*_probabilityStringGlowEffect, 0.4f, 1).SetEase(Ease::InOutSine))
        .Join(Tweens::Fade(*_probabilityPercentageGlowEffect, 0.4f, 1).SetEase(Ease::InOutSine))
        .SetLoops(-1, LoopType::Yoyo);
    _probabilityStringText->SetText(Localize("UI_ALCHEMY_SUCCESS_PROBABILITY"));
    _alchemizeButton->SetInteractable(true);
    _alchemizeButton->ButtonText()->SetText(Localize("UI_ALCHEMIZE"));
    _alchemizeButton->onClick().Clear();
    // The confirmation quotes the percentage label itself, so the player agrees to exactly the
    // figure on screen, such as 37.50%. Nothing is sent by this tap. The dialog belongs to the
    // root and can outlast this popup, hence the handle in the inner callback, while the button is
    // the popup's own child and its handler can hold a plain pointer.
    _alchemizeButton->onClick().Add([this] {
        _page->Root().AddOKCancelPopup(
            Localize("UI_ALCHEMIZE_EQUIPMENT"),
            Localize("UI_ALCHEMY_ALCHEMIZATION_CONFIRM_DESCRIPTION", _probabilityPercentageText->Text()),
            Localize("UI_YES"),
            [handle = Handle<AlchemizeEquipmentPopup>(this)] {
                if (AlchemizeEquipmentPopup* popup = handle.Get())
                    popup->RequestAlchemizeEquipment();
            },
            Localize("UI_NO"), [] {});
    });
    _clearButton->SetInteractable(true);
    _clearButton->ButtonText()->SetText(Localize("UI_ALCHEMY_CLEAR_MATERIAL_EQUIPMENTS"));
    _alchemizeEquipmentResultPopup->SetActive(false);
    _materials.ClearMaterialEquipments(page.EquipmentInventory());
    _materials.LoadCandidateEquipmentInventory(page.EquipmentInventory());
    // The service may not be there, in which case the popup works as usual and only the flag goes
    // unsaved.
    if (auto* service = ProcessWide<GameService>::TryGet())
        service->SaveHasOpenedAlchemizeEquipmentPopup(true);
}

// Used both on opening and after each answer, so it must bring everything tied to the piece up to
// date: the stored copy, the picker's target, the card and the preview of the next grade. A piece
// at grade A has no next step; its preview is hidden and the method returns before looking up a
// grade past the last.
void AlchemizeEquipmentPopup::SetTargetEquipment(const Shared::EquipmentData& piece) {
    _targetEquipment = piece;
    _materials.SetTarget(piece);
    _targetEquipmentCard->InitializeForInventory(Equipments().Get(piece.EquipmentId), piece, false, true, false, {});
    const bool hasNext = piece.AlchemyGrade() < Shared::AlchemyGrade::A;
    _successAlchemyGradeDisplayer->SetActive(hasNext);
    _successRewwardsDescriptionText->SetActive(hasNext);
    if (!hasNext)
        return;
    // Relies on the alchemy grades being consecutive integers in rising order; a gap in the enum
    // would make this cast name no valid grade.
    const auto next = static_cast<Shared::AlchemyGrade>(static_cast<int>(piece.AlchemyGrade()) + 1);
    const Shared::EquipmentAlchemyEffectStaticData& record =
        Alchemies().GetEquipmentAlchemyEffect(piece.EquipmentId, next);
    _successAlchemyGradeDisplayer->Initialize(next);
    // The range is written for a light row; here it stands on the dark panel.
    const std::string range =
        Replace(Alchemies()
                    .GetAlchemyAdditionalEffectParameters(record.AlchemyAdditionalEffectType, next)
                    .GetDescriptionWithMinMaxRange(Shared::AlchemyAdditionalEffectTier::Tier4),
                "black", "white");
    // The main effect stands in green on the first line and the range of the additional effect
    // below it. A range is shown because the actual value comes with the answer.
    _successRewwardsDescriptionText->SetText("<color=green>" +
                                             Alchemies().GetAlchemyEffect(record.AlchemyEffectType).GetDescription() +
                                             "</color><br>" + range);
}

// Each upper bound belongs to its own band: 2 points of 5 give 0.4 and still Green, 3 of 5 give
// 0.6 and Blue, 0.9 is Purple, and anything above it is Gold. The checks run from the lowest bound
// up, so their order must be kept.
const char* AlchemizeEquipmentPopup::BackgroundEffectOf(float probability) {
    if (probability <= 0.0f)
        return nullptr;
    if (probability <= 0.4f)
        return "Green";
    if (probability <= 0.65f)
        return "Blue";
    if (probability <= 0.9f)
        return "Purple";
    return "Gold";
}

// The chance is the picker's points divided by the points that guarantee success at the target's
// current grade. With 3 points of 8 it is 0.375: the label reads 37.50%, the button works and the
// Green clip plays. With no points the label reads 0.00%, the button is off and the effect is
// emptied. A piece that cannot be alchemised gets the same blank state without the guaranteed
// point being looked up.
void AlchemizeEquipmentPopup::UpdateAlchemySuccessProbability() {
    if (!Alchemies().CanAlchemizeEquipment(_targetEquipment)) {
        _probabilityPercentageText->SetText("0.00%");
        _alchemizeButton->SetInteractable(false);
        EmptyBackgroundEffect(*_backgroundEffect);
        return;
    }
    const int points = _materials.Points();
    // Both sides are cast before dividing, since integer division would turn 3 of 8 into 0.
    const float probability =
        static_cast<float>(points) /
        static_cast<float>(Alchemies().GetGuaranteedSuccessAlchemyPoint(_targetEquipment.AlchemyGrade()));
    _probabilityPercentageText->SetText(Format("{0:0.00}%", probability * 100));
    _alchemizeButton->SetInteractable(points > 0);
    const char* effect = BackgroundEffectOf(probability);
    if (!effect) {
        EmptyBackgroundEffect(*_backgroundEffect);
        return;
    }
    // Taking the track time from the game clock keeps the loop in phase when materials change;
    // otherwise the clip would jump back to its first frame on every update.
    _backgroundEffect->GetRig().SetAnimation(0, effect, true).TrackTime = GameTime::Now();
}

void AlchemizeEquipmentPopup::RequestAlchemizeEquipment() {
    // One attempt per tap of OK: the button stays off until the answer has rebuilt the slots.
    if (!_alchemizeButton->Interactable())
        return;
    _alchemizeButton->SetInteractable(false);
    // Target and materials are named by instance id, because the static equipment id is shared by
    // all pieces of the same kind.
    Shared::AlchemizeEquipmentRequest request;
    request.TargetEquipmentId = _targetEquipment.InstanceId;
    request.MaterialEquipmentIds = _materials.MaterialIds();
    GameClient::Instance().CS().Call(
        std::move(request),
        [handle = Handle<AlchemizeEquipmentPopup>(this)](Shared::AlchemizeEquipmentResponse& response) {
            // The code is checked before the handle is resolved, so a refusal is still reacted to
            // when the popup has been closed in the meantime. Only the update of the screen needs
            // the popup alive.
            if (!IsAlchemyAnswerAccepted(response.ResultCode, "AlchemizeEquipmentRequest"))
                return;
            if (AlchemizeEquipmentPopup* popup = handle.Get())
                popup->OnAnswered(response);
        },
        GameClient::StandardOnError(), GameClient::StandardWaitBeforeRetry());
}

// An answer without a resulting piece changes nothing here. Otherwise the new target goes in
// first, since the detail callback and the chance are based on it, and the page is refreshed
// before the picker reads its inventory again. The materials are cleared after a failure as well
// as after a success.
void AlchemizeEquipmentPopup::OnAnswered(const Shared::AlchemizeEquipmentResponse& response) {
    if (!response.ResultEquipment)
        return;
    SetTargetEquipment(*response.ResultEquipment);
    if (_refreshEquipmentCardDetailPopup)
        _refreshEquipmentCardDetailPopup(_targetEquipment);
    _page->Refresh(false);
    _materials.ClearMaterialEquipments(_page->EquipmentInventory());
    _materials.LoadCandidateEquipmentInventory(_page->EquipmentInventory());
    _alchemizeEquipmentResultPopup->SetActive(true);
    // The close action runs when the player dismisses the result and checks the target as it then
    // stands. If another step is possible, the popup stays open with empty slots; if not, it
    // closes too. An answer that lacks the success flag is shown as a failure.
    _alchemizeEquipmentResultPopup->Initialize(
        [this] {
            _alchemizeEquipmentResultPopup->SetActive(false);
            if (!Alchemies().CanAlchemizeEquipment(_targetEquipment))
                Close(false);
        },
        _targetEquipment, response.HasSucceeded.value_or(false));
}

void AddAlchemizeEquipmentPopup(LobbySceneUIRoot& root, AvatarPage& page, const Shared::EquipmentData& targetEquipment,
                                RefreshEquipmentCardDetail refreshEquipmentCardDetailPopup) {
    if (!Alchemies().CanAlchemizeEquipment(targetEquipment)) {
        // Two reasons share this notice: a piece below the highest implemented grade is refused as
        // unsuitable, while one at or above it is told that it has reached the maximum.
        root.AddCommonMessagePopup(
            Localize("UI_ALCHEMY_UNABLE_TO_ALCHEMIZE"),
            Localize(targetEquipment.AlchemyGrade() < Shared::GameConstants::IMPLEMENTED_MAX_ALCHEMY_GRADE
                         ? "UI_ALCHEMY_NOT_ALCHEMIZABLE_EQUIPMENT"
                         : "UI_ALCHEMY_ALREADY_MAX_GRADE"),
            Localize("UI_OK"), [] {});
        return;
    }
    // The close requester starts empty and goes through AddPopupOfKind before Initialize receives
    // it. A null result means no popup was opened, so there is nothing to initialise.
    BasePopup::CloseRequester close;
    if (auto* popup = root.AddPopupOfKind<AlchemizeEquipmentPopup>(AlchemizeEquipmentPopup::Kind, close))
        popup->Initialize(close, false, page, targetEquipment, std::move(refreshEquipmentCardDetailPopup));
}

}  // namespace Vexel

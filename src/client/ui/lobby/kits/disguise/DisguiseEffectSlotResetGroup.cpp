/*
 * Shows one slot's current effect beside its candidate and sends the player's lock, reroll and
 * apply requests. The constructor builds the widgets once; InitializeWithDisguiseEffect or
 * InitializeWithoutDisguiseEffect then sets their state, both starting from the shared Initialize.
 * Button clicks lead to the request methods, some by way of a warning dialog. Those switch the
 * three action buttons off until an answer arrives, and a successful answer that carries a kit
 * runs through OnKitChanged, which rebuilds the group from that kit. Answer handlers and dialogs
 * hold a handle to the group rather than a bare pointer, since it may be gone by the time they
 * run.
 */
#include "client/ui/lobby/kits/disguise/DisguiseEffectSlotResetGroup.h"

#include "client/foundation/EngineGlobal.h"
#include "client/foundation/Localize.h"
#include "client/foundation/Log.h"
#include "client/foundation/ResourcePool.h"
#include "client/services/GameClient.h"
#include "client/ui/common/grades/DisguiseGradeDisplayer.h"
#include "client/ui/common/requests/RequestReactions.h"
#include "client/ui/framework/SceneActions.h"
#include "client/ui/framework/ScreenKit.h"
#include "client/ui/lobby/kits/KitRequests.h"
#include "client/ui/lobby/kits/disguise/DisguiseEffectDisplayer.h"
#include "client/ui/lobby/kits/disguise/DisguiseEffectRerollLimitPopup.h"
#include "engine/tween/Tweens.h"
#include "shared/protocols/DisguiseOperations.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/disguises/DisguiseStaticDataRepository.h"

namespace Vexel {

using namespace ScreenKit;

namespace {

// Lays a white pill over the whole displayer with its alpha at 0, so it stays invisible until
// Twinkle lights it up. It is a child of the displayer, so it follows the displayer's size, and it
// takes no input.
DisguiseEffectDisplayer& EffectWithTwinkle(Widget& parent, const std::string& name, Image*& twinkle) {
    auto& displayer = parent.AddChild<DisguiseEffectDisplayer>(name);
    twinkle = &AddImage(displayer, name + "Twinkle", {.Input = false});
    twinkle->SetShape(Theme::PillShape(Color::White));
    twinkle->StretchOverParent();
    twinkle->SetColor({1, 1, 1, 0});
    return displayer;
}

// Returns the whole row and hands back the amount label through the reference, because SetPrice
// hides the one and writes to the other.
Widget& Price(Widget& row, const std::string& name, const char* icon, Label*& amount) {
    Widget& price = Theme::AddRow(row, name);
    price.EditChildLayout()->Vertical = Align::Center;
    AddImage(price, name + "Icon", {.Size = {56, 56}, .Input = false})
        .SetSprite(ResourcePool::Instance().LoadResource<Sprite>(icon));
    amount = &AddText(price, name + "AmountText", "", NumberText().Sized(30).OnOneLine(), {.Size = {130, 56}});
    return price;
}

// A price of 0 hides its icon and amount together. A required 500 that the player cannot pay is
// shown as 500 in red; if payable, it is white.
void SetPrice(Widget& price, Label& amount, std::int64_t required, bool affordable) {
    price.SetActive(required > 0);
    amount.SetText(std::to_string(required));
    amount.SetColor(affordable ? Color{1, 1, 1, 1} : Color{1, 0, 0, 1});
}

// The request's name for the shared handlers.
template <class Request>
constexpr const char* NameOf();
// The general template has no body, so any request type passed to HandleSlotAnswer needs a
// specialization like these three, or the build fails.
template <>
constexpr const char* NameOf<Shared::LockDisguiseEffectSlotRequest>() {
    return "LockDisguiseEffectSlotRequest";
}
template <>
constexpr const char* NameOf<Shared::RerollDisguiseEffectCandidateRequest>() {
    return "RerollDisguiseEffectCandidateRequest";
}
template <>
constexpr const char* NameOf<Shared::ApplyDisguiseEffectCandidateRequest>() {
    return "ApplyDisguiseEffectCandidateRequest";
}

// Session, system and forged-request codes alike for the three slot operations; true on success.
template <class Request, class Response>
bool HandleSlotAnswer(const Response& response) {
    using Code = decltype(response.ResultCode);
    // The code type is taken from the response itself, so each operation may have its own enum as
    // long as it names Success, SystemError and InvalidSession.
    switch (response.ResultCode) {
        case Code::Success: return true;
        case Code::SystemError: ReactToSystemError(NameOf<Request>()); return false;
        case Code::InvalidSession: ReactToInvalidSession(NameOf<Request>()); return false;
        // Every other code counts as abuse and is reported by name. A result code added later ends
        // up here too unless it gets its own case.
        default: ReactToAbuse(NameOf<Request>(), EnumName(response.ResultCode)); return false;
    }
}

}  // namespace

// Only builds the widgets and sets the member pointers; the texts that depend on the slot stay
// empty and no click handler is added. One of the Initialize variants has to run before the group
// is of use.
DisguiseEffectSlotResetGroup::DisguiseEffectSlotResetGroup() {
    SetSize({960, 790});
    SetChildLayout({.Kind = LayoutKind::Column, .Spacing = 10, .Horizontal = Align::Center, .Vertical = Align::Start});
    Widget& header = Theme::AddRow(*this, "_resetHeader");
    header.EditChildLayout()->Vertical = Align::Center;
    _disguiseGradeDisplayer =
        &Place(header.AddChild<DisguiseGradeDisplayer>("_disguiseGradeDisplayer"), {.Size = {64, 64}});
    _resetDisguiseEffectSlotText = &AddText(header, "_resetDisguiseEffectSlotText", "",
                                            HeadingText().Sized(34).OnOneLine(), {.Size = {500, 64}, .Input = false});
    _showRerollLimitButton = &Place(SecondaryButton(header, "_showRerollLimitButton"), {.Size = {330, 80}});
    _showRerollLimitButton->SetMinSize({});
    _currentDisguiseEffectText = &AddText(*this, "_currentDisguiseEffectText", "",
                                          CaptionText().Aligned(TextAlign::Left), {.Size = {940, 44}, .Input = false});
    // The overlay pointer is filled in by the same call, so each displayer and its twinkle come
    // into being together.
    _currentDisguiseEffectDisplayer =
        &EffectWithTwinkle(*this, "_currentDisguiseEffectDisplayer", _currentDisguiseEffectDisplayerTwinkle);
    _newDisguiseEffectText = &AddText(*this, "_newDisguiseEffectText", "", CaptionText().Aligned(TextAlign::Left),
                                      {.Size = {940, 44}, .Input = false});
    _newDisguiseEffectDisplayer =
        &EffectWithTwinkle(*this, "_newDisguiseEffectDisplayer", _newDisguiseEffectDisplayerTwinkle);

    Widget& actions = Theme::AddRow(*this, "_slotActions");
    actions.EditChildLayout()->Vertical = Align::Center;
    _lockButton = &Place(SecondaryButton(actions, "_lockButton"), {.Size = {460, 110}});
    // The button lays out its own icon, check mark and text in a row: 56, 44 and 320 wide with two
    // gaps of 8 make 436, which fits its 460.
    _lockButton->SetChildLayout(
        {.Kind = LayoutKind::Row, .Spacing = 8, .Horizontal = Align::Center, .Vertical = Align::Center});
    _lockIcon = &AddImage(*_lockButton, "_lockIcon", {.Size = {56, 56}, .Input = false});
    // The check mark is a text glyph rather than a sprite, and later code only shows or hides it.
    _checkIcon = &AddText(*_lockButton, "_checkIcon", "✔", CaptionText().OnOneLine().Tinted(Theme::Colors::Positive),
                          {.Size = {44, 56}, .Input = false});
    _lockText = &AddText(*_lockButton, "_lockText", "", ButtonText().Sized(28), {.Size = {320, 96}, .Input = false});
    _confirmButton = &Place(PrimaryButton(actions, "_confirmButton"), {.Size = {460, 110}});
    _lockButton->SetMinSize({});
    _confirmButton->SetMinSize({});

    _resetDescriptionText = &AddText(*this, "_resetDescriptionText", "", CaptionText().Tinted(Theme::Colors::TextDim),
                                     {.Size = {940, 56}, .Input = false});
    _resetButton = &Place(PrimaryButton(*this, "_resetButton"), {.Size = {820, 150}});
    // The caption stands above the prices inside the button, so pressing anywhere on it is meant
    // as one action.
    _resetButton->SetChildLayout({.Kind = LayoutKind::Column, .Horizontal = Align::Center, .Vertical = Align::Center});
    _resetButton->SetMinSize({});
    _resetText = &AddText(*_resetButton, "_resetText", "", ButtonText(), {.Size = {760, 64}, .Input = false});
    _requiredCurrencies = &Theme::AddRow(*_resetButton, "_requiredCurrencies");
    // The row lies on top of the reset button, so it must not take the presses meant for the
    // button.
    _requiredCurrencies->ReceivesInput = false;
    _requiredGold = &Price(*_requiredCurrencies, "_requiredGold", "Commons/Icon/Gold_Icon", _requiredGoldAmountText);
    _requiredGem = &Price(*_requiredCurrencies, "_requiredGem", "Commons/Icon/Gem_Icon", _requiredGemAmountText);
    _requiredStarCandy =
        &Price(*_requiredCurrencies, "_requiredStarCandy", "Commons/Icon/StarCandyIcon", _requiredStarCandyAmountText);
}

// Sets the state that both variants start from: unlocked, with no click handlers on the three
// action buttons, and a reset button that depends only on the price. The variants override parts
// of it, so they must call it first.
void DisguiseEffectSlotResetGroup::Initialize(Shared::DisguiseGrade slotGrade) {
    _disguiseGradeDisplayer->Initialize(slotGrade);
    _resetDisguiseEffectSlotText->SetText(Localize("UI_RESET_DISGUISE_EFFECT"));
    _currentDisguiseEffectText->SetText(Localize("UI_CURRENT_DISGUISE_EFFECT"));
    _newDisguiseEffectText->SetText(Localize("UI_NEW_DISGUISE_EFFECT"));
    // The group is initialized again after each accepted change. Without clearing, the handlers
    // would pile up, and the second round would send two requests for one press.
    _confirmButton->onClick().Clear();
    _confirmButton->ButtonText()->SetText(Localize("UI_CONFIRM"));
    _lockButton->SetActive(true);
    _lockButton->SetInteractable(true);
    _lockButton->onClick().Clear();
    // The unlocked look is the default; InitializeWithDisguiseEffect replaces the icon and shows
    // the check mark for a locked slot.
    _lockIcon->SetSprite(ResourcePool::Instance().LoadResource<Sprite>(UNLOCKED_ICON));
    _lockText->SetText(Localize("UI_DISGUISE_EFFECT_LOCK_SLOT_RESET"));
    _checkIcon->SetActive(false);

    // The price depends on the slot's grade alone, not on the kit or the effect in it.
    const auto& price = *Shared::StaticDataRepository::Instance().Disguises().FindDisguiseEffectSlotReset(slotGrade);
    // Without the player's data nothing reads as paid for.
    const Shared::UserGameData* data = KitRequests::FindPlayerData(*this);
    // Having exactly the price is enough: 500 gold pays for 500. With no player data all three
    // flags are false, so the button is off even if nothing is required.
    const bool gold = data && data->Gold >= price.RequiredGold;
    const bool gem = data && data->GetTotalGemAmount() >= price.RequiredGem;
    const bool starCandy = data && data->StarCandy >= price.RequiredStarCandy;
    // All three currencies must suffice. The flags are kept apart so that SetPrice can mark in red
    // just the one that falls short.
    _resetButton->SetInteractable(gold && gem && starCandy);
    _resetButton->onClick().Clear();
    _resetDescriptionText->SetText(Localize("UI_DISGUISE_EFFECT_SLOT_RESET_DESCRIPTION"));
    _resetText->SetText(Localize("UI_DISGUISE_EFFECT_SLOT_RESET"));
    // Must be turned on again here, because a locked slot hides the whole row.
    _requiredCurrencies->SetActive(true);
    SetPrice(*_requiredGold, *_requiredGoldAmountText, price.RequiredGold, gold);
    SetPrice(*_requiredGem, *_requiredGemAmountText, price.RequiredGem, gem);
    SetPrice(*_requiredStarCandy, *_requiredStarCandyAmountText, price.RequiredStarCandy, starCandy);
}

// For a slot with no effect yet: both displayers show the locked state and none of the actions can
// be used.
void DisguiseEffectSlotResetGroup::InitializeWithoutDisguiseEffect(Shared::DisguiseGrade slotGrade) {
    Initialize(slotGrade);
    _currentDisguiseEffectDisplayer->Lock(slotGrade);
    _newDisguiseEffectDisplayer->Lock(slotGrade);
    _confirmButton->SetActive(false);
    _confirmButton->SetInteractable(false);
    _lockButton->SetActive(false);
    _lockButton->SetInteractable(false, false);
    // Has to follow Initialize, which may just have enabled the button because the player can pay.
    _resetButton->SetInteractable(false);
    _showRerollLimitButton->SetActive(false);
}

// Fills the group for a slot that has an effect. The ids, flags and callback are copied into the
// click handlers, because the handlers run long after the references passed in may have ended.
void DisguiseEffectSlotResetGroup::InitializeWithDisguiseEffect(
    Shared::DisguiseKitId disguiseKitId, Shared::DisguiseGrade slotGrade,
    const Shared::DisguiseEffectData& currentDisguiseEffect,
    const std::optional<Shared::DisguiseEffectData>& newDisguiseEffect, bool isResetLockedSlot,
    const ReinitializePopup& initializeDisguisePopup) {
    Initialize(slotGrade);
    _currentDisguiseEffectDisplayer->Initialize(slotGrade, currentDisguiseEffect, {});
    if (newDisguiseEffect)
        _newDisguiseEffectDisplayer->Initialize(slotGrade, *newDisguiseEffect, {});
    else
        _newDisguiseEffectDisplayer->Empty(slotGrade);
    _confirmButton->SetActive(true);
    // There is nothing to apply without a candidate, so the button stays visible but cannot be
    // pressed.
    _confirmButton->SetInteractable(newDisguiseEffect.has_value());

    // The two flags guard different losses. Applying overwrites the current effect, so confirm
    // asks first when the current one is a crown; rerolling replaces the candidate, so reset asks
    // first when the candidate is a crown. With a crown in the slot and a plain candidate, only
    // confirm asks.
    const bool currentIsCrown = currentDisguiseEffect.IsCrownDisguiseEffect();
    const bool candidateIsCrown = newDisguiseEffect && newDisguiseEffect->IsCrownDisguiseEffect();
    _confirmButton->onClick().Add([this, disguiseKitId, slotGrade, initializeDisguisePopup, currentIsCrown] {
        if (!currentIsCrown) {
            RequestApplyDisguiseEffectCandidate(disguiseKitId, slotGrade, initializeDisguisePopup);
            return;
        }
        // With no scene root there is no way to ask, so nothing is sent and the crown stays.
        if (BaseSceneUIRoot* root = CurrentSceneUIRoot())
            root->AddOKCancelPopup(
                Localize("UI_WARNING"), Localize("UI_CONFIRM_DISGUISE_EFFECT_IF_CROWN"), Localize("UI_YES"),
                [handle = Handle<DisguiseEffectSlotResetGroup>(this), disguiseKitId, slotGrade,
                 initializeDisguisePopup] {
                    // The dialog can outlive the group, and in that case a yes does nothing.
                    if (auto* group = handle.Get())
                        group->RequestApplyDisguiseEffectCandidate(disguiseKitId, slotGrade, initializeDisguisePopup);
                },
                Localize("UI_NO"), [] {});
    });
    // Locking needs no warning, as the same button undoes it. The handler passes the present lock
    // state, which the request method inverts.
    _lockButton->onClick().Add([this, disguiseKitId, slotGrade, isResetLockedSlot, initializeDisguisePopup] {
        RequestLockDisguiseEffectSlot(disguiseKitId, slotGrade, isResetLockedSlot, initializeDisguisePopup);
    });
    // The button is enabled only if the price can be paid, so the handler does not check the
    // currencies again.
    _resetButton->onClick().Add([this, disguiseKitId, slotGrade, initializeDisguisePopup, candidateIsCrown] {
        if (!candidateIsCrown) {
            RequestResetDisguiseEffectSlot(disguiseKitId, slotGrade, initializeDisguisePopup);
            return;
        }
        if (BaseSceneUIRoot* root = CurrentSceneUIRoot())
            root->AddOKCancelPopup(
                Localize("UI_WARNING"), Localize("UI_RESET_DISGUISE_EFFECT_IF_CROWN"), Localize("UI_YES"),
                [handle = Handle<DisguiseEffectSlotResetGroup>(this), disguiseKitId, slotGrade,
                 initializeDisguisePopup] {
                    if (auto* group = handle.Get())
                        group->RequestResetDisguiseEffectSlot(disguiseKitId, slotGrade, initializeDisguisePopup);
                },
                Localize("UI_NO"), [] {});
    });
    // Runs after the handlers were added, since it has to remove them again from confirm and
    // reset. The lock button keeps its own handler, as it is the way to unlock the slot.
    if (isResetLockedSlot) {
        _confirmButton->SetInteractable(false);
        _confirmButton->onClick().Clear();
        _lockIcon->SetSprite(ResourcePool::Instance().LoadResource<Sprite>(LOCKED_ICON));
        _checkIcon->SetActive(true);
        _resetButton->SetInteractable(false);
        _resetButton->onClick().Clear();
        _resetText->SetText(Localize("UI_DISGUISE_EFFECT_SLOT_RESET_LOCKED"));
        // A locked slot cannot be rerolled, so its price is hidden and the caption explains the
        // lock instead.
        _requiredCurrencies->SetActive(false);
    }
    // InitializeWithoutDisguiseEffect hides this button, so it has to be shown again here. Its
    // handlers are cleared below because Initialize does not touch them.
    _showRerollLimitButton->SetActive(true);
    _showRerollLimitButton->ButtonText()->SetText(Localize("UI_REROLL_LIMIT_POPUP_TITLE"));
    _showRerollLimitButton->onClick().Clear();
    _showRerollLimitButton->onClick().Add(
        [this, disguiseKitId, slotGrade] { ShowRerollLimitPopup(disguiseKitId, slotGrade); });
}

void DisguiseEffectSlotResetGroup::OnKitChanged(const Shared::DisguiseKitData& kit, Shared::DisguiseGrade slotGrade,
                                                const ReinitializePopup& initializeDisguisePopup) {
    // No entry for this grade means there is no candidate, which becomes an empty optional and
    // leaves the new displayer empty.
    const Shared::DisguiseEffectData* candidate = kit.DisguiseEffectCandidates.Find(slotGrade);
    // The rebuild clears the button handlers along with their copies of the callback. The
    // reference used here stays valid because it belongs to the answer handler's own copy.
    InitializeWithDisguiseEffect(kit.Id, slotGrade, kit.DisguiseEffectSlots.At(slotGrade),
                                 candidate ? std::optional(*candidate) : std::nullopt,
                                 kit.ResetLockedSlots.contains(slotGrade), initializeDisguisePopup);
    initializeDisguisePopup(kit.Id);
    KitRequests::RefreshAvatarPage();
}

// Jumps to full white, then fades out over TwinkleSeconds. InExpo holds the brightness for long
// and drops it at the end: halfway, only about 3 percent of the fade is done, so alpha is still
// near 0.97.
void DisguiseEffectSlotResetGroup::Twinkle(Image& twinkle) {
    twinkle.SetColor({1, 1, 1, 1});
    Tweens::Fade(twinkle, 0, TwinkleSeconds).SetEase(Ease::InExpo);
}

// A lock still on its way would refuse a reroll sent behind it, and a reroll on its way would be applied or locked
// against the candidate it has yet to replace, so every action of the slot waits for the answer of the one sent.
void DisguiseEffectSlotResetGroup::SetActionsEnabled(bool enabled) {
    // A refused request switches the buttons back on without rebuilding the group, so whatever the
    // Initialize methods decided through SetInteractable has to survive this call.
    _lockButton->SetEnabled(enabled);
    _confirmButton->SetEnabled(enabled);
    _resetButton->SetEnabled(enabled);
}

void DisguiseEffectSlotResetGroup::RequestLockDisguiseEffectSlot(Shared::DisguiseKitId disguiseKitId,
                                                                 Shared::DisguiseGrade slotGrade,
                                                                 bool isResetLockedSlot,
                                                                 const ReinitializePopup& initializeDisguisePopup) {
    SetActionsEnabled(false);
    Shared::LockDisguiseEffectSlotRequest request;
    request.TargetDisguiseKit = disguiseKitId;
    request.TargetSlotGrade = slotGrade;
    // The request names the state wanted, not a toggle: a slot now locked sends false, an unlocked
    // one sends true.
    request.LockTargetSlot = !isResetLockedSlot;
    GameClient::Instance().CS().Call(
        std::move(request),
        [handle = Handle<DisguiseEffectSlotResetGroup>(this), slotGrade,
         initializeDisguisePopup](Shared::LockDisguiseEffectSlotResponse& response) {
            DisguiseEffectSlotResetGroup* group = handle.Get();
            // Comes before the result is checked, so that a refusal does not leave the slot's
            // buttons switched off.
            if (group)
                group->SetActionsEnabled(true);
            // The answer is handled first in the condition, so a system or session error gets its
            // reaction even if the group is gone. A success without kit data changes nothing on
            // screen.
            if (!HandleSlotAnswer<Shared::LockDisguiseEffectSlotRequest>(response) || !group ||
                !response.ResultDisguiseKitData)
                return;
            group->OnKitChanged(*response.ResultDisguiseKitData, slotGrade, initializeDisguisePopup);
        },
        GameClient::StandardOnError(), GameClient::StandardWaitBeforeRetry());
}

// Reroll and apply share this path because their answers are treated alike, apart from which
// displayers twinkle. Locking has its own method, as it neither twinkles nor plays a sound.
void DisguiseEffectSlotResetGroup::Send(Action action, Shared::DisguiseKitId disguiseKitId,
                                        Shared::DisguiseGrade slotGrade,
                                        const ReinitializePopup& initializeDisguisePopup) {
    SetActionsEnabled(false);
    // The first parameter exists only so that the request type can be deduced for
    // HandleSlotAnswer; the callers pass a null pointer and it is never read.
    auto onAnswer = [handle = Handle<DisguiseEffectSlotResetGroup>(this), slotGrade, initializeDisguisePopup,
                     action]<class Request>(const Request*, auto& response) {
        DisguiseEffectSlotResetGroup* group = handle.Get();
        if (group)
            group->SetActionsEnabled(true);
        if (!HandleSlotAnswer<Request>(response) || !group || !response.ResultDisguiseKitData)
            return;
        group->OnKitChanged(*response.ResultDisguiseKitData, slotGrade, initializeDisguisePopup);
        // Both actions change the candidate's place, so it twinkles either way. The current effect
        // changes only on apply and twinkles only then.
        group->Twinkle(*group->_newDisguiseEffectDisplayerTwinkle);
        if (action == Action::Apply)
            group->Twinkle(*group->_currentDisguiseEffectDisplayerTwinkle);
        EngineGlobal::Sounds().PlayBySoundPrefab(RESET_SOUND_EFFECT);
    };
    // The two requests are distinct types with their own responses, so each needs its own call
    // even though the fields are filled alike.
    if (action == Action::Reroll) {
        Shared::RerollDisguiseEffectCandidateRequest request;
        request.TargetDisguiseKit = disguiseKitId;
        request.TargetSlotGrade = slotGrade;
        GameClient::Instance().CS().Call(
            std::move(request),
            [onAnswer](Shared::RerollDisguiseEffectCandidateResponse& response) {
                onAnswer(static_cast<const Shared::RerollDisguiseEffectCandidateRequest*>(nullptr), response);
            },
            GameClient::StandardOnError(), GameClient::StandardWaitBeforeRetry());
        return;
    }
    Shared::ApplyDisguiseEffectCandidateRequest request;
    request.TargetDisguiseKit = disguiseKitId;
    request.TargetSlotGrade = slotGrade;
    GameClient::Instance().CS().Call(
        std::move(request),
        [onAnswer](Shared::ApplyDisguiseEffectCandidateResponse& response) {
            onAnswer(static_cast<const Shared::ApplyDisguiseEffectCandidateRequest*>(nullptr), response);
        },
        GameClient::StandardOnError(), GameClient::StandardWaitBeforeRetry());
}

// Sends straight away without asking about a crown; that question belongs to the click handler,
// which calls this once it is settled.
void DisguiseEffectSlotResetGroup::RequestResetDisguiseEffectSlot(Shared::DisguiseKitId disguiseKitId,
                                                                  Shared::DisguiseGrade slotGrade,
                                                                  const ReinitializePopup& initializeDisguisePopup) {
    Send(Action::Reroll, disguiseKitId, slotGrade, initializeDisguisePopup);
}

// Like the reroll, this asks nothing itself, so a caller other than the confirm button would skip
// the crown warning.
void DisguiseEffectSlotResetGroup::RequestApplyDisguiseEffectCandidate(
    Shared::DisguiseKitId disguiseKitId, Shared::DisguiseGrade slotGrade,
    const ReinitializePopup& initializeDisguisePopup) {
    Send(Action::Apply, disguiseKitId, slotGrade, initializeDisguisePopup);
}

void DisguiseEffectSlotResetGroup::ShowRerollLimitPopup(Shared::DisguiseKitId disguiseKitId,
                                                        Shared::DisguiseGrade slotGrade) {
    LobbySceneUIRoot* root = CurrentLobby();
    // The kit is looked up in the cached player data at the time of the click, not captured
    // earlier, so the popup shows the counts as the cache has them then.
    const Shared::UserGameData* data = GameClient::CachedPlayerData();
    if (!root || !data)
        return;
    const Shared::DisguiseKitData* kit = data->DisguiseKits.Find(disguiseKitId);
    // A missing lobby or missing data ends quietly above, while a kit the player does not have is
    // logged with its id, because this button is only offered for a kit with an effect.
    if (!kit) {
        Log::I().Error(
            Format("변장키트 리롤 천장 팝업을 열려고 했는데, 실제 유저는 변장키트 정보가 없음. [{0}]", disguiseKitId));
        return;
    }
    AddRerollLimitPopup(*root, slotGrade, *kit);
}

}  // namespace Vexel

/*
 * Shows one disguise kit as a card with an animated figure, and handles focusing it and selecting
 * it for the hero. Three public initializers cover default, owned and lacking kits; each runs the
 * shared Initialize first, then sets the grade and the bottom area, which holds either a status
 * text or the select button. A tap on the card runs the stored focus callback, while the select
 * button sends a request to the server and runs the callback given to it on success. Update plays
 * blink and point clips over the looping base animation at times set by Initialize.
 */
#include "client/ui/lobby/kits/disguise/DisguiseKitButton.h"

#include <cmath>

#include "base/Format.h"

#include "client/foundation/EngineGlobal.h"
#include "client/foundation/Localize.h"
#include "client/foundation/ResourcePool.h"
#include "client/services/GameClient.h"
#include "client/ui/common/badges/DisguiseBadges.h"
#include "client/ui/common/grades/DisguiseGradeDisplayer.h"
#include "client/ui/common/requests/RequestButtonLock.h"
#include "client/ui/common/requests/RequestReactions.h"
#include "client/ui/framework/ScreenKit.h"
#include "client/ui/lobby/kits/KitRequests.h"
#include "engine/scene/GameTime.h"
#include "shared/protocols/DisguiseOperations.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/disguises/DisguiseStaticDataRepository.h"

namespace Vexel {

using namespace ScreenKit;

// Creates the children once, with nothing that depends on a kit. The status text and the select
// button are pinned to the same place at the bottom, so just one of them may be active at a time.
// The figure and the labels take no input, which leaves taps on them to the card's own click
// handler.
DisguiseKitButton::DisguiseKitButton() {
    SetSize({Width, Height});
    _background = &AddImage(*this, "_background", {.Input = false});
    _background->SetShape(Theme::CardShape(Theme::Colors::PanelBorder));
    _background->StretchOverParent();
    _border = &AddImage(*this, "_border", {.Input = false});
    static_cast<Image*>(_border)->SetShape(Theme::InsetShape());
    _border->StretchOverParent({8, 8, 8, 8});
    static_cast<Image*>(_border)->SetColor({1, 1, 1, 0.25f});
    _decoration = &AddText(*this, "_decoration", "✨", CaptionText().OnOneLine(),
                           {.Size = {50, 50}, .Pin = {Anchor::TopRight, {-28, -28}}, .Input = false});
    _disguiseKitAnimation = &Place(AddChild<RigView>("_disguiseKitAnimation"),
                                   {.Size = {132, 132}, .Pin = {Anchor::Top, {0, -20}}, .Input = false});
    _disguiseGradeDisplayer = &Place(AddChild<DisguiseGradeDisplayer>("_disguiseGradeDisplayer"),
                                     {.Size = {56, 56}, .Pin = {Anchor::TopLeft, {30, -30}}});
    _disguiseKitNameText = &AddText(*this, "_disguiseKitNameText", "", CaptionText().Sized(26).OnOneLine(),
                                    {.Size = {230, 40}, .Pin = {Anchor::Top, {0, -156}}, .Input = false});
    _disguiseStatusText =
        &AddText(*this, "_disguiseStatusText", "", CaptionText().Sized(24).Tinted(Theme::Colors::TextDim),
                 {.Size = {220, 56}, .Pin = {Anchor::Bottom, {0, 16}}, .Input = false});
    _disguiseButton =
        &Place(SecondaryButton(*this, "_disguiseButton"), {.Size = {210, 60}, .Pin = {Anchor::Bottom, {0, 16}}});
    _disguiseButton->SetMinSize({});
    _disguiseKitButtonRedDotSensor = &Place(AddChild<DisguiseKitButtonRedDotSensor>("_disguiseKitButtonRedDotSensor"),
                                            {.Pin = {Anchor::TopRight, {-12, -12}}});
    SetOnClick([this] { OnFocusClicked(); });
}

// The part common to the three kinds of kit. Here isOwned decides nothing but the background tint;
// whether the kit can be selected is settled afterwards by the caller.
void DisguiseKitButton::Initialize(Shared::DisguiseKitId disguiseKitId, bool isFocused, bool isOwned,
                                   const KitAction& initializeDisguisePopup) {
    const auto& disguises = Shared::StaticDataRepository::Instance().Disguises();
    const Shared::DisguiseKitStaticData& kit = disguises.GetDisguiseKit(disguiseKitId);
    _disguiseKitId = disguiseKitId;
    // Named after its kit, so that a script finds the kit's button in the row.
    SetName(Format("DisguiseKitButton_{0}", disguiseKitId));
    _decoration->SetActive(!kit.IsDefault);
    _border->SetActive(!kit.IsDefault);
    _disguiseKitNameText->SetText(kit.Name);
    _disguiseKitAnimation->Load(disguises.GetDisguiseKitImagePath(disguiseKitId).SD_AnimationPath);
    // Follows Load, because the skins are set on the rig of the figure just loaded.
    InitializeCustomSkin();
    SetLocalScale(isFocused ? FocusedScale : 1.0f);
    const float now = GameTime::Now();
    // Starting at the current game time instead of zero puts cards that play the same clip in the
    // same phase, and a rebuilt card carries on in mid-loop rather than jumping to the first
    // frame.
    _disguiseKitAnimation->GetRig().SetAnimation(1, isFocused ? "run" : "idle", true).TrackTime = now;
    _background->SetSprite(ResourcePool::Instance().LoadResource<Sprite>(
        kit.IsDefault ? BUTTON_BACKGROUND_DEFAULT_KIT : BUTTON_BACKGROUND_DISGUISE_KIT));
    _background->SetColor(isOwned ? OWNED_COLOR : NOT_OWNED_COLOR);
    _disguiseKitButtonRedDotSensor->Initialize(disguiseKitId);
    IsFocused = isFocused;
    // Both the callback and the id are copied, since the parameter is a reference and the stored
    // function is run long after this call has returned.
    _initializeDisguisePopup = [initializeDisguisePopup, disguiseKitId] { initializeDisguisePopup(disguiseKitId); };
    // Looked up once per build, so that Update neither searches each frame nor asks the rig for a
    // clip it lacks.
    _hasBlinkAnimation = _disguiseKitAnimation->GetRig().FindAnimation("blink") != nullptr;
    _hasPointAnimation = _disguiseKitAnimation->GetRig().FindAnimation("point") != nullptr;
    // Every button blinks and points on the same beat.
    _playBlinkAnimationAt = BLINK_ANIMATION_PLAY_PERIOD * std::ceil(now / BLINK_ANIMATION_PLAY_PERIOD);
    // Rounding up to a multiple of the period makes the time independent of when the card was
    // built. With now at 10, the next blink is 3 * ceil(10 / 3) = 12 and the next point 7 *
    // ceil(10 / 7) = 14.
    _playPointAnimationAt = POINT_ANIMATION_PLAY_PERIOD * std::ceil(now / POINT_ANIMATION_PLAY_PERIOD);
}

// Every kit gets the same two skins, whichever figure was loaded.
void DisguiseKitButton::InitializeCustomSkin() {
    _disguiseKitAnimation->GetRig().SetSkins({"BasicBody", "BasicHead"});
}

// Swaps the button for a status text. The handler is cleared as well, so that a reused card does
// not keep the selection of the kit it showed before.
void DisguiseKitButton::HideSelectButton(const char* statusKey) {
    _disguiseStatusText->SetActive(true);
    _disguiseStatusText->SetText(Localize(statusKey));
    _disguiseButton->SetActive(false);
    _disguiseButton->SetInteractable(false);
    _disguiseButton->onClick().Clear();
}

void DisguiseKitButton::InitializeSelectArea(Shared::DisguiseKitId disguiseKitId, bool isSelected,
                                             bool isTargetHeroOwned, const KitAction& initializeDisguisePopup) {
    // Being selected comes first: a selected kit of a hero the player lacks reads as selected, not
    // as missing its hero.
    if (isSelected || !isTargetHeroOwned) {
        HideSelectButton(isSelected ? "UI_DISGUISE_KIT_SELECTED" : "UI_DISGUISE_KIT_BUTTON_CHARACTER_NOT_OWNED");
        return;
    }
    _disguiseStatusText->SetActive(false);
    _disguiseButton->SetActive(true);
    _disguiseButton->SetInteractable(true);
    KitRequests::SetButtonImage(*_disguiseButton, BUTTON_SKY_BLUE);
    _disguiseButton->ButtonText()->SetText(Localize("UI_DISGUISE_KIT_UNSELECTED"));
    // Handlers add up, so the old one must go first, or one tap would also request the kit of an
    // earlier build.
    _disguiseButton->onClick().Clear();
    _disguiseButton->onClick().Add([this, disguiseKitId, initializeDisguisePopup] {
        RequestSelectDisguiseKit(disguiseKitId, initializeDisguisePopup);
    });
}

// A default kit has no ownership of its own and follows the hero: without the hero the card is
// dimmed and shows the status text. Its grade is shown as D, as no kit data is passed in.
void DisguiseKitButton::InitializeWithDefaultKit(Shared::DisguiseKitId disguiseKitId, bool isFocused, bool isSelected,
                                                 bool isTargetHeroOwned, const KitAction& initializeDisguisePopup) {
    Initialize(disguiseKitId, isFocused, isTargetHeroOwned, initializeDisguisePopup);
    _disguiseGradeDisplayer->Initialize(Shared::DisguiseGrade::D);
    InitializeSelectArea(disguiseKitId, isSelected, isTargetHeroOwned, initializeDisguisePopup);
}

// The card keeps its owned tint even when the player lacks the hero; in that case just the select
// button gives way to a status text.
void DisguiseKitButton::InitializeWithOwnedDisguiseKit(const Shared::DisguiseKitData& disguiseKit, bool isFocused,
                                                       bool isSelected, bool isTargetHeroOwned,
                                                       const KitAction& initializeDisguisePopup) {
    Initialize(disguiseKit.Id, isFocused, true, initializeDisguisePopup);
    _disguiseGradeDisplayer->Initialize(disguiseKit.Grade);
    InitializeSelectArea(disguiseKit.Id, isSelected, isTargetHeroOwned, initializeDisguisePopup);
}

// Selecting is ruled out, but Initialize has still stored the focus callback, so the player can
// tap the card to look at the kit.
void DisguiseKitButton::InitializeWithNotOwnedDisguiseKit(Shared::DisguiseKitId disguiseKitId, bool isFocused,
                                                          const KitAction& initializeDisguisePopup) {
    Initialize(disguiseKitId, isFocused, false, initializeDisguisePopup);
    _disguiseGradeDisplayer->Initialize(Shared::DisguiseGrade::D);
    HideSelectButton("UI_DISGUISE_KIT_NOT_OWNED");
}

void DisguiseKitButton::OnFocusClicked() {
    if (IsFocused)
        return;
    // Told before the callback runs, because the callback may rebuild the row and give this card
    // another kit, and the sensor would then take the tap for the wrong one. The sound needs
    // nothing from the card and can come last.
    _disguiseKitButtonRedDotSensor->OnClicked();
    if (_initializeDisguisePopup)
        _initializeDisguisePopup();
    EngineGlobal::Sounds().PlayBySoundPrefab(BUTTON_SOUND_EFFECT);
}

// TrySend hands over an unlock function that travels into the response handler. That handler holds
// a Handle instead of this, since the answer may arrive after the card is gone, and its own copies
// of the id and the callback.
void DisguiseKitButton::RequestSelectDisguiseKit(Shared::DisguiseKitId disguiseKitId,
                                                 const KitAction& initializeDisguisePopup) {
    RequestButtonLock::TrySend(*_disguiseButton, [&](std::function<void()> unlock) {
        Shared::SelectDisguiseKitRequest request;
        request.TargetDisguiseKit = disguiseKitId;
        GameClient::Instance().CS().Call(
            std::move(request),
            [handle = Handle<DisguiseKitButton>(this), disguiseKitId, initializeDisguisePopup,
             unlock](Shared::SelectDisguiseKitResponse& response) {
                using Code = Shared::SelectDisguiseKitResultCode;
                // Runs before the result is examined, so every result code releases the button,
                // including the ones that end in an error reaction.
                unlock();
                DisguiseKitButton* button = handle.Get();
                if (button)
                    button->_disguiseKitButtonRedDotSensor->OnClicked();
                switch (response.ResultCode) {
                    case Code::Success:
                        // The popup is rebuilt only if the card still exists, whereas the avatar
                        // page is refreshed either way, because the server has already changed the
                        // kit.
                        if (button)
                            initializeDisguisePopup(disguiseKitId);
                        KitRequests::RefreshAvatarPage();
                        break;
                    case Code::InvalidSession: ReactToInvalidSession("SelectDisguiseKitRequest"); break;
                    case Code::SystemError: ReactToSystemError("SelectDisguiseKitRequest"); break;
                    // The wanted state already holds, so nothing is reported and nothing is
                    // rebuilt.
                    case Code::AlreadySelected: break;
                    // Whatever code has no case above lands here and is reported by name as abuse;
                    // a new harmless code therefore needs a case of its own.
                    default: ReactToAbuse("SelectDisguiseKitRequest", EnumName(response.ResultCode)); break;
                }
            },
            GameClient::StandardOnError(), GameClient::StandardWaitBeforeRetry());
    });
}

void DisguiseKitButton::Update() {
    Button::Update();
    const float now = GameTime::Now();
    Rig& rig = _disguiseKitAnimation->GetRig();
    // Adding the period to the due time, not to now, keeps the beat from drifting: due at 12 and
    // noticed at 12.02, the next blink is still at 15. The time moves on even when the rig has no
    // such clip.
    if (_playBlinkAnimationAt < now) {
        _playBlinkAnimationAt += BLINK_ANIMATION_PLAY_PERIOD;
        if (_hasBlinkAnimation) {
            // Blink uses track 0 and point track 4, while idle or run loops on track 1, so neither
            // replaces the loop. The empty animation queued behind the clip makes the track let go
            // of its last pose.
            rig.SetAnimation(0, "blink", false);
            rig.AddEmptyAnimation(0);
        }
    }
    if (_playPointAnimationAt < now) {
        _playPointAnimationAt += POINT_ANIMATION_PLAY_PERIOD;
        if (_hasPointAnimation) {
            rig.SetAnimation(4, "point", false);
            rig.AddEmptyAnimation(4);
        }
    }
}

}  // namespace Vexel

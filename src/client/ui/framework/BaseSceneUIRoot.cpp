/*
 * Runs a scene's popups from opening to removal around one list, `_popups`, kept oldest first. The
 * dialog functions make a popup through AddPopup, which lists it and starts its opening, then
 * initialise it with a requester that leads back to CloseAndDestroyPopup. That ends, at once or
 * after the shrinking, in RemovePopup, which drops the entry, destroys the popup and has
 * RestackBlocker put the shared blocker under the topmost popup that still wants it. Callbacks
 * that may outlive a popup hold a Handle to it and do nothing once it is gone.
 */
#include "client/ui/framework/BaseSceneUIRoot.h"

#include "client/foundation/EngineGlobal.h"
#include "client/foundation/Localize.h"
#include "client/foundation/Log.h"
#include "client/ui/common/DebugInfoScreen.h"
#include "client/ui/common/popups/BriefPopup.h"
#include "client/ui/common/popups/CommonPopup.h"
#include "client/ui/common/popups/StorePurchaseSheet.h"
#include "client/ui/framework/UIBlocker.h"
#include "engine/render/DrawList.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"

namespace Vexel {

namespace {

// A popup grows from 0.3 to 1.05 of its size in 0.065 s and settles to 1 in 0.05 s, 0.115 s in
// all.
constexpr Vec2 OpenFromScale{0.3f, 0.3f};
constexpr float OpenOvershoot = 0.05f;
constexpr float OpenGrowSeconds = 0.065f;
constexpr float OpenSettleSeconds = 0.05f;
constexpr float CloseSeconds = 0.075f;

// The sizes of a popup's way in and out come out other at each opening, as the frames' timing moves them.
Tween::Callback NotesScalePassing(BasePopup& popup) {
    return [handle = Handle<BasePopup>(popup)] {
        if (const BasePopup* scaling = handle.Get())
            World::Current().NoteScalePassing(*scaling);
    };
}

}  // namespace

// Empties the list without destroying what was in it, so it belongs before the first popup is
// added.
void BaseSceneUIRoot::InitializeBase(SceneType sceneType) {
    _sceneType = sceneType;
    SortOrder = 0;
    _popups.clear();
}

BasePopup& BaseSceneUIRoot::AddPopup(std::string_view, bool skipPopUpAnimation, bool playSound, bool useUIBlocker,
                                     const std::function<BasePopup&()>& instantiate) {
    // The popup comes first: a template that cannot be made throws here, before a blocker is taken that no popup
    // would ever give back, and that would swallow every tap on the screen.
    BasePopup& popup = instantiate();
    // One blocker serves all blocking popups: the first takes it from the pool, later ones only
    // retarget it, and RestackBlocker gives it back after the last.
    if (!_uiBlocker && useUIBlocker) {
        auto& blocker = ResourcePool::Instance().InstantiateFromResource<UIBlocker>(UI_BLOCKER_RESOURCE_PATH);
        blocker.SetParent(this, Keep::Local);
        blocker.StretchOverParent();
        blocker.SetLocalScale(1);
        _uiBlocker = Handle<UIBlocker>(blocker);
    }
    // Undoes the two flags that CloseAndDestroyPopup sets.
    popup._isClosing = false;
    popup.ReceivesInput = true;
    _popups.push_back({.Popup = Handle<BasePopup>(popup), .UsesBlocker = useUIBlocker});

    popup.SetParent(this, Keep::Local);
    popup.SetAnchors(Anchor::Center, Anchor::Center);
    popup.SetPivot(Anchor::Center);
    popup.SetSize(Size());
    popup.SetAnchoredPosition({});
    popup.SetLocalScale(1);
    popup.SetActive(true);

    // The blocker moves to the top first and the popup after it: with A open, adding B gives A,
    // blocker, B. A popup that uses no blocker leaves it under its old target.
    if (_uiBlocker && useUIBlocker) {
        _uiBlocker->SetTargetPopup(popup);
        _uiBlocker->SetAsLastSibling();
    }
    popup.SetAsLastSibling();

    // Unscaled, since PauseResumeOnPopup may pause the scene's time while the popup opens. With
    // the animation skipped, the empty interval still gives the sequence an end, so
    // OnPopupOpenAnimationFinished is called either way.
    Tween open = Tweens::Sequence(popup).SetUnscaled();
    if (skipPopUpAnimation) {
        open.AppendInterval(0);
    } else {
        const Vec2 finalScale = popup.LocalScale();
        popup.SetLocalScale(OpenFromScale);
        World::Current().NoteScalePassing(popup);
        open.Append(Tweens::Scale(popup, finalScale + Vec2{OpenOvershoot, OpenOvershoot}, OpenGrowSeconds)
                        .SetEase(Ease::InCubic))
            .Append(Tweens::Scale(popup, finalScale, OpenSettleSeconds).SetEase(Ease::InCubic))
            .OnUpdate(NotesScalePassing(popup));
    }
    open.OnComplete([handle = Handle<BasePopup>(popup)] {
        if (BasePopup* opened = handle.Get(); opened && !opened->IsDestroyed())
            opened->OnPopupOpenAnimationFinished();
    });
    // Relies on no other popup having been added since the push_back above. The entry keeps the
    // sequence so that closing can stop it midway.
    _popups.back().OpenSequence = open;

    if (playSound)
        EngineGlobal::Sounds().PlayBySoundTemplate(POPUP_OPEN_SOUND);
    return popup;
}

// With `skipAnimation` the removal happens before this returns. Otherwise the entry stays listed
// until the shrinking ends, so HasAnyPopup still counts the popup and its blocker stays up.
void BaseSceneUIRoot::CloseAndDestroyPopup(BasePopup& popup, std::function<void()> onCompleted, bool skipAnimation) {
    // Buttons of a closing popup would otherwise still answer, and run their action a second time.
    popup._isClosing = true;
    popup.ReceivesInput = false;
    if (skipAnimation) {
        RemovePopup(popup, onCompleted);
        return;
    }
    // An opening still under way would go on driving the same scale that the closing animates.
    for (const PopupEntry& entry : _popups)
        if (entry.Popup.Get() == &popup)
            entry.OpenSequence.Kill();
    Tweens::Sequence(popup)
        .Append(Tweens::Scale(popup, 0, CloseSeconds).SetEase(Ease::InCubic))
        .SetUnscaled()
        .OnUpdate(NotesScalePassing(popup))
        .OnComplete([this, handle = Handle<BasePopup>(popup), onCompleted = std::move(onCompleted)] {
            if (BasePopup* closing = handle.Get())
                RemovePopup(*closing, onCompleted);
        });
}

// The order matters: the entry goes before RestackBlocker, which would otherwise pick the leaving
// popup as its target, and `onCompleted` comes last, so that it finds list and blocker settled and
// may open the next popup.
void BaseSceneUIRoot::RemovePopup(BasePopup& popup, const std::function<void()>& onCompleted) {
    const auto entry =
        std::ranges::find_if(_popups, [&](const PopupEntry& candidate) { return candidate.Popup.Get() == &popup; });
    // A popup that is not listed is only logged: it is not destroyed here, and `onCompleted` does
    // not run.
    if (entry == _popups.end()) {
        Log::I().Info("팝업 제거 실패. " + popup.Name());
        return;
    }
    entry->OpenSequence.Kill();
    _popups.erase(entry);
    popup.Destroy();
    RestackBlocker();
    if (onCompleted)
        onCompleted();
}

void BaseSceneUIRoot::RestackBlocker() {
    if (!_uiBlocker)
        return;
    // Entries whose popup went away without RemovePopup are dropped first, since the code below
    // dereferences each one.
    std::erase_if(_popups, [](const PopupEntry& entry) { return !entry.Popup; });
    const auto lastBlocking = std::ranges::find_if(_popups.rbegin(), _popups.rend(),
                                                   [](const PopupEntry& entry) { return entry.UsesBlocker; });
    // No blocking popup is left, so the blocker goes back to the pool. Forgetting it makes the
    // next blocking popup take one again.
    if (lastBlocking == _popups.rend()) {
        _uiBlocker->SetParent(nullptr, Keep::Local);
        ResourcePool::Instance().PutBackInstance(UI_BLOCKER_RESOURCE_PATH, *_uiBlocker);
        _uiBlocker = nullptr;
        return;
    }
    BasePopup& target = *lastBlocking->Popup;
    // Moving each popup to the top in list order rebuilds that order among the siblings, with the
    // blocker slipped in just before its target. If A and B block, C does not, and B closes, the
    // result is blocker, A, C.
    for (const PopupEntry& entry : _popups) {
        if (entry.Popup.Get() == &target) {
            _uiBlocker->SetAsLastSibling();
            _uiBlocker->SetTargetPopup(target);
        }
        entry.Popup->SetAsLastSibling();
    }
}

// Looks at the list only when called, so it has to be called again after the last popup is
// removed. A popup in its close animation still counts as open.
void BaseSceneUIRoot::PauseResumeOnPopup() {
    BaseScene* scene = EngineGlobal::Scenes().GetCurrentScene();
    if (!scene)
        return;
    if (HasAnyPopup())
        scene->TimeScale().PauseTimeScale();
    else
        scene->TimeScale().ResumeTimeScale();
}

std::vector<BasePopup*> BaseSceneUIRoot::Popups() const {
    std::vector<BasePopup*> popups;
    for (const PopupEntry& entry : _popups)
        if (BasePopup* popup = entry.Popup.Get())
            popups.push_back(popup);
    return popups;
}

void BaseSceneUIRoot::Draw(DrawList& list, float) {
    // A popup that moved since the frame before, as one does in the first frame of its scaling out, hides the page
    // elsewhere than it did: counted on, what it hid would have the window make the frame again. Popups are drawn
    // in order, so the first that moved holds the first of the hidings not to count on.
    std::optional<std::size_t> firstMoved;
    // The root draws before its popups, so each `_firstHiding` read here is still the one noted in
    // the frame before.
    for (PopupEntry& entry : _popups) {
        const BasePopup* popup = entry.Popup.Get();
        if (!popup || !popup->IsActiveInHierarchy())
            continue;
        const Transform2D& at = popup->WorldTransform();
        // A change of scale shows in the axes, a shift in the origin. A popup not drawn before has
        // no `DrawnAt` and does not count as moved.
        if (!firstMoved && entry.DrawnAt &&
            (entry.DrawnAt->AxisX != at.AxisX || entry.DrawnAt->AxisY != at.AxisY ||
             entry.DrawnAt->Origin != at.Origin))
            firstMoved = popup->_firstHiding;
        // Recorded even after the first moved popup is found: leaving the loop there would make
        // later popups compare against an outdated place in the next frame.
        entry.DrawnAt = at;
    }
    if (firstMoved)
        list.ForeseeNothingFrom(*firstMoved);
}

void BaseSceneUIRoot::ClearBeforeChangingScene(Scene&) {
    // A popup in its close animation was closed as it should be: a button that closes its popup and leaves the scene
    // in the same tap, as the stage's result does, leaves before the animation ends. It goes with the scene, and its
    // completion, which was meant for this scene, never runs. So does whatever stands open as the program ends: only a
    // change of scene ought to have closed its popups first.
    std::erase_if(_popups, [](const PopupEntry& entry) { return entry.Popup && entry.Popup->IsClosing(); });
    if (!_popups.empty() && !EngineGlobal::Scenes().IsShuttingDown())
        Log::I().Warn(
            Format("SceneUIRoot가 정리되는데 팝업이 정상적으로 정리되지 않은 것 같습니다. _popups.Count:[{0}]",
                   _popups.size()));
    // Drops the entries only; the popups themselves are not destroyed here.
    _popups.clear();
    if (DebugInfoScreen* screen = _debugInfoScreen.Get())
        screen->Clear();
    _debugInfoScreen = nullptr;
}

// The requester may be kept and called after the popup is gone, and then does nothing.
BasePopup::CloseRequester BaseSceneUIRoot::CloseAndForget(BasePopup& popup) {
    return [this, handle = Handle<BasePopup>(popup)](bool skipAnimation) {
        if (BasePopup* open = handle.Get())
            CloseAndDestroyPopup(
                *open, [] {}, skipAnimation);
    };
}

void BaseSceneUIRoot::AddCommonMessagePopup(const std::string& title, const std::string& message,
                                            const std::string& okButtonText, std::function<void()> okButtonAction) {
    // The single `true` is `playSound`; this overload also animates the popup and uses the
    // blocker.
    auto& popup = CreateAndAddPopup<CommonPopup>(CommonPopup::TEMPLATE_PATH, true);
    popup.InitializeCommonPopup(title, message, okButtonText, std::move(okButtonAction), CloseAndForget(popup));
}

void BaseSceneUIRoot::AddOKCancelPopup(const std::string& title, const std::string& message,
                                       const std::string& okButtonText, std::function<void()> okButtonAction,
                                       const std::string& cancelText, std::function<void()> cancelAction) {
    auto& popup = CreateAndAddPopup<CommonPopup>(CommonPopup::TEMPLATE_PATH, true);
    popup.Initialize(title, message, okButtonText, std::move(okButtonAction), cancelText, std::move(cancelAction),
                     CloseAndForget(popup));
}

void BaseSceneUIRoot::AddStorePurchaseSheet(const std::string& productTitle, const std::string& priceText,
                                            std::function<void(bool bought)> onAnswer) {
    auto& sheet = CreateAndAddPopup<StorePurchaseSheet>(StorePurchaseSheet::TEMPLATE_PATH, true);
    sheet.Initialize(productTitle, priceText, std::move(onAnswer), CloseAndForget(sheet));
}

void BaseSceneUIRoot::AddErrorMessagePopup(ErrorMessage error) {
    auto& popup = CreateAndAddPopup<ErrorMessagePopup>(ErrorMessagePopup::TEMPLATE_PATH, true);
    popup.InitializeErrorMessagePopup(error.AccountId, error.AppVersion, error.ProtocolName, error.Title, error.Message,
                                      error.OkButtonText, std::move(error.OkButtonAction), CloseAndForget(popup));
}

void BaseSceneUIRoot::AddNoticePopup(const NoticeInformation& notice, std::function<void()> onCompleted) {
    auto& popup = CreateAndAddPopup<NoticePopup>(NoticePopup::TEMPLATE_PATH, true);
    // Unlike CloseAndForget, this requester carries `onCompleted` along to RemovePopup.
    popup.Initialize(notice, [this, handle = Handle<BasePopup>(popup), onCompleted](bool skipAnimation) {
        if (BasePopup* open = handle.Get())
            CloseAndDestroyPopup(
                *open, onCompleted ? onCompleted : [] {}, skipAnimation);
    });
}

void BaseSceneUIRoot::AddBriefPopup(Widget& targetRect, const std::string& itemName,
                                    const std::string& itemDescription) {
    // `_briefPopup` is reset only once the tooltip is removed, so a request during its close
    // animation is ignored too.
    if (BriefPopup* open = _briefPopup.Get(); open && !open->IsDestroyed())
        return;
    // Animated, but without sound or blocker, so a blocker already up keeps its target.
    auto& popup = CreateAndAddPopup<BriefPopup>(BriefPopup::TEMPLATE_PATH, false, false, false);
    _briefPopup = Handle<BriefPopup>(popup);
    popup.Initialize(
        targetRect, itemName, itemDescription,
        [this, handle = Handle<BasePopup>(popup)](bool skipAnimation) {
            if (BasePopup* open = handle.Get())
                CloseAndDestroyPopup(
                    *open, [this] { _briefPopup = nullptr; }, skipAnimation);
        },
        true);
}

// Made at the first call and then shared, until RemoveDebugInfoScreen or a change of scene forgets
// it.
DebugInfoScreen& BaseSceneUIRoot::GetOrCreateDebugInfoScreen() {
    if (DebugInfoScreen* screen = _debugInfoScreen.Get())
        return *screen;
    auto& screen = ResourcePool::Instance().InstantiateFromResource<DebugInfoScreen>(DebugInfoScreen::TEMPLATE_PATH);
    screen.SetParent(this, Keep::Local);
    screen.SetLocalScale(1);
    screen.Initialize();
    _debugInfoScreen = Handle<DebugInfoScreen>(screen);
    return screen;
}

void BaseSceneUIRoot::RemoveDebugInfoScreen() {
    if (DebugInfoScreen* screen = _debugInfoScreen.Get()) {
        // Detached first, so that the pooled screen does not stay a child of this root.
        screen->SetParent(nullptr, Keep::Local);
        ResourcePool::Instance().PutBackInstance(DebugInfoScreen::TEMPLATE_PATH, *screen);
    }
    _debugInfoScreen = nullptr;
}

}  // namespace Vexel

// The UI root of a scene: the canvas named "@UIRoot" under which its pages and popups live. It makes every popup
// from its template, keeps them in order, animates them in and out, keeps one blocking layer under the topmost
// blocking popup, and destroys them.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "client/foundation/ResourcePool.h"
#include "client/foundation/scenes/ISceneUIRoot.h"
#include "client/foundation/scenes/SceneType.h"
#include "client/ui/framework/BasePopup.h"
#include "engine/tween/Tween.h"
#include "shared/protocols/ServiceDocuments.h"

namespace Vexel {

class BriefPopup;
class DebugInfoScreen;
class UIBlocker;

class BaseSceneUIRoot : public Canvas, public ISceneUIRoot {
public:
    static constexpr const char* UI_BLOCKER_RESOURCE_PATH = "Commons/Popups/UIBlocker";
    static constexpr const char* POPUP_OPEN_SOUND = "Sounds/SoundEffects/UIs/PopupOpen_SFX";

    void InitializeBase(SceneType sceneType);
    SceneType GetSceneType() const { return _sceneType; }
    Widget& RectTransform() { return *this; }

    // Returns the popup uninitialised; its owner initialises it in the same frame. The open animation ends at the
    // earliest at the next tween update, so its hook always comes after that.
    template <std::derived_from<BasePopup> T>
    T& CreateAndAddPopup(std::string_view fullPath, bool skipPopUpAnimation, bool playSound, bool useUIBlocker) {
        return static_cast<T&>(AddPopup(fullPath, skipPopUpAnimation, playSound, useUIBlocker, [&]() -> BasePopup& {
            return ResourcePool::Instance().InstantiateFromResource<T>(fullPath);
        }));
    }
    template <std::derived_from<BasePopup> T>
    T& CreateAndAddPopup(std::string_view fullPath, bool skipPopUpAnimation, bool playSound) {
        return CreateAndAddPopup<T>(fullPath, skipPopUpAnimation, playSound, true);
    }
    template <std::derived_from<BasePopup> T>
    T& CreateAndAddPopup(std::string_view fullPath, bool playSound) {
        return CreateAndAddPopup<T>(fullPath, false, playSound, true);
    }

    // The popup takes no more input from here on. `onCompleted` runs once it is removed, while it still exists.
    void CloseAndDestroyPopup(BasePopup& popup, std::function<void()> onCompleted, bool skipAnimation);
    bool HasAnyPopup() const { return !_popups.empty(); }
    // Pauses the scene while any popup is open.
    void PauseResumeOnPopup();
    // Oldest first, which is also the order of drawing.
    std::vector<BasePopup*> Popups() const;
    UIBlocker* Blocker() const { return _uiBlocker.Get(); }

    void ClearBeforeChangingScene(Scene& scene) override;
    // Before the pages and popups.
    void Draw(DrawList& list, float opacity) override;

    // The common dialogs. Each opens a new popup over the others, with the open sound and the blocking layer.
    void AddCommonMessagePopup(const std::string& title, const std::string& message, const std::string& okButtonText,
                               std::function<void()> okButtonAction) override;
    void AddOKCancelPopup(const std::string& title, const std::string& message, const std::string& okButtonText,
                          std::function<void()> okButtonAction, const std::string& cancelText,
                          std::function<void()> cancelAction) override;
    void AddErrorMessagePopup(ErrorMessage error) override;
    // `onCompleted` runs after the notice has been closed and destroyed.
    void AddNoticePopup(const NoticeInformation& notice, std::function<void()> onCompleted);

    // The store's purchase sheet, over every popup; `onAnswer` hears Buy (true) or Cancel (false) once.
    void AddStorePurchaseSheet(const std::string& productTitle, const std::string& priceText,
                               std::function<void(bool bought)> onAnswer);

    // The item tooltip, at most one at a time: a request while one is open does nothing.
    void AddBriefPopup(Widget& targetRect, const std::string& itemName, const std::string& itemDescription);
    BriefPopup* OpenBriefPopup() const { return _briefPopup.Get(); }

    // The lobby asks the player before it plays an advert; other scenes play it at once and answer false.
    virtual bool AddWatchAdPopup(const std::string& /*adUnitId*/, int /*adContent*/,
                                 std::function<void(const std::string&)> /*rewardGranter*/,
                                 std::function<void()> /*onAdOpened*/, std::function<void()> /*onAdClosed*/) {
        return false;
    }

    DebugInfoScreen& GetOrCreateDebugInfoScreen();
    void RemoveDebugInfoScreen();

protected:
    // Closes and destroys the popup and runs nothing else; the common dialogs use it as their requester.
    BasePopup::CloseRequester CloseAndForget(BasePopup& popup);

private:
    struct PopupEntry {
        Handle<BasePopup> Popup;
        bool UsesBlocker = false;
        Tween OpenSequence;
        // Where the popup stood when it was last drawn; none before it first was.
        std::optional<Transform2D> DrawnAt;
    };

    BasePopup& AddPopup(std::string_view fullPath, bool skipPopUpAnimation, bool playSound, bool useUIBlocker,
                        const std::function<BasePopup&()>& instantiate);
    void RemovePopup(BasePopup& popup, const std::function<void()>& onCompleted);
    void RestackBlocker();

    SceneType _sceneType = SceneType::Invalid;
    std::vector<PopupEntry> _popups;
    Handle<UIBlocker> _uiBlocker;
    Handle<DebugInfoScreen> _debugInfoScreen;
    Handle<BriefPopup> _briefPopup;
};

}  // namespace Vexel

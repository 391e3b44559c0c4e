// Small parts that templates of several screens use: the toast at the top of the lobby, a twinkle that replays after
// random pauses, a self-sizing element laid out whenever it shows, and the gold and gem counters of the stage.
#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/Label.h"
#include "engine/ui/RigView.h"
#include "engine/ui/ScrollView.h"
#include "shared/types/Grade.h"
#include "shared/types/HeroTypes.h"

namespace Vexel {

class PlayerProfileIcon;

// Slides in with a hero's portrait and a message, stays for its time unless held, and slides out.
class ToastMessageDisplayer : public Widget {
public:
    static constexpr const char* TEMPLATE_PATH = "Lobbys/UIs/ToastMessageDisplayers/ToastMessageDisplayer";
    static constexpr Vec2 ToastSize{980, 120};
    static constexpr float HiddenY = 1200;
    static constexpr float ShownY = 900;
    static constexpr float SlideSeconds = 0.3f;

    ToastMessageDisplayer();

    void Initialize(Widget& parent, HeroType heroType, Grade grade, const std::string& message, float duration,
                    std::function<void()> onDisappear);
    void UpdateLogic();
    void Appear();
    void Disappear();

    bool TakesPresses() const override { return true; }
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    bool IsInteractable() const { return _isInteractable; }

private:
    Label* _messageText;
    PlayerProfileIcon* _playerProfileIcon;
    std::function<void()> _onDisappear;
    float _disappearsAt = 0;
    bool _isInteractable = false;
    bool _isClicking = false;
};

// On a node with a rig: plays the twinkle, waits a random while, plays it again.
class TwinkleDelayLoop : public Component {
public:
    TwinkleDelayLoop(float minDelay, float maxDelay, std::string animationName)
        : _minDelay(minDelay), _maxDelay(maxDelay), _animationName(std::move(animationName)) {}

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void SetRandomDelay();
    float Delay() const { return _delay; }

private:
    float _minDelay;
    float _maxDelay;
    std::string _animationName;
    RigView* _animator = nullptr;
    float _delay = 0;
};

// Lays its self-sizing widget out at once whenever it shows, so it has its content's size in its first frame.
class ContentSizeFilterEnableRefresh : public Component {
public:
    void OnEnable() override;
};

// A former price: the text with a line through it, as wide as the text and at its middle.
class StruckThroughLabel : public Label {
public:
    using Label::Label;

    void Draw(DrawList& list, float opacity) override;
};

class StageSceneWalletBarGroup : public Widget {
public:
    StageSceneWalletBarGroup();

    // Plain figures, without grouping or shortening.
    void UpdateGoldAmount(std::int64_t totalGoldAmount);
    void UpdateGemAmount(std::int64_t totalGemAmount);

private:
    Label* _goldAmount;
    Label* _gemAmount;
};

}  // namespace Vexel

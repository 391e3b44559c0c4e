// The game's own pressable button: it shrinks to 96 % and darkens while held, plays the button sound, and clicks on
// a release inside it. Screens use it instead of the toolkit's stock button. Switched off, it is greyed: its face
// loses its colour, so an orange or blue button no longer looks as if it took a tap.
#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace Vexel {

class VexelButton : public Button {
public:
    static constexpr float ButtonDownScalingRate = 0.96f;
    static constexpr const char* ButtonSound = "Sounds/SoundEffects/UIs/ButtonLobby_SFX";

    Event<>& onClick() { return OnClick; }

    Image& ButtonImage() { return *this; }
    // The first label among the children, or null.
    Label* ButtonText();
    Widget& RectTransform() { return *this; }

    bool Interactable() const { return _interactable; }
    // Takes the rest scale and colour the first time, so a button is interactable until someone says otherwise.
    void InitializeJustOnce();
    void SetInteractable(bool interactable) override { SetInteractable(interactable, true); }
    void SetInteractable(bool interactable, bool willDarkenIfNotInteractable);
    void SetButtonScale(Vec2 originLocalScale);
    // The image takes it at once only while the button is interactable.
    void SetColor(Color color);
    // The node itself is active, the component enabled and the button interactable.
    bool IsActive() const;
    bool IsClickable() const override { return IsActive() && IsActiveInHierarchy(); }
    // Switched off with the grey asked for.
    bool IsGreyed() const { return _isGreyed; }

    void Draw(DrawList& list, float opacity) override;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

private:
    static constexpr Color NotInteractableColor{0.5f, 0.5f, 0.5f, 1};
    static constexpr float PressedShade = 0.2f;

    void ShowRest();

    Vec2 _originLocalScale{1, 1};
    Vec2 _originLocalSmallingScale{ButtonDownScalingRate, ButtonDownScalingRate};
    Color _originColor = Color::White;
    Label* _buttonText = nullptr;
    bool _isInitialized = false;
    bool _interactable = true;
    bool _isGreyed = false;
};

}  // namespace Vexel

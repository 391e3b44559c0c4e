// A rig on a canvas, scaled so that its body at rest fits the widget's rectangle.
#pragma once

#include "engine/animation/Rig.h"
#include "engine/ui/Widget.h"

namespace Engine {

class RigRenderer;

class RigView : public Widget {
public:
    // Without an address it shows nothing yet. The rig plays on while the game is paused.
    explicit RigView(std::string_view address = {});

    // Takes the rig at that address, with nothing playing.
    void Load(std::string_view address);
    Rig& GetRig() const { return _rig; }
    // On track 0.
    TrackEntry& Play(std::string_view clip, bool loop) { return _rig.SetAnimation(0, clip, loop); }

    Color GetColor() const { return _rig.GetColor(); }
    void SetColor(Color color) { _rig.SetColor(color); }

    void Animate() override { FitBody(); }
    void Draw(DrawList&, float) override { FitBody(); }

private:
    void FitBody();

    Node& _body;
    Rig& _rig;
    RigRenderer& _renderer;
    bool _isLoaded = false;
};

}  // namespace Engine

// The canvases cut into subtrees by sort order. Drawing and hit-testing both go by it, so what is on top gets the tap.
#pragma once

#include "engine/ui/Widget.h"

namespace Engine {

class CanvasLayers {
public:
    explicit CanvasLayers(const std::vector<Canvas*>& canvases);

    void Draw(DrawList& list) const;
    Widget* HitTest(Vec2 position) const;

private:
    struct Layer {
        Widget* Root = nullptr;
        // These two come from the ancestors.
        float Opacity = 1;
        bool ReceivesInput = true;
    };

    void Collect(Node& node, Layer inherited);

    std::vector<Layer> _layers;
};

}  // namespace Engine

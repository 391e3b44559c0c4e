#include "client/stage/characters/HPBar.h"

#include "engine/render/ShapeRenderers.h"
#include "engine/scene/Node.h"

namespace Vexel {

HPBar::HPBar(Node& parent, Vec2 offset, Vec2 scale, Color fillColor) : _node(parent.AddChild("HPBar")) {
    _node->SetLocalPosition(offset);
    _node->SetLocalScale(scale);
    _bar = _node->AddComponent<BarRenderer>();
    _bar->SetSorting(SortingLayer::HighParticle, 0);
    _bar->SetColor(fillColor);
}

HPBar::~HPBar() {
    if (_node && !_node->IsDestroyed())
        _node->Destroy();
}

void HPBar::UpdateLogic(float currentHP, float maxHP) {
    if (_bar)
        _bar->SetFillAmount(maxHP > 0 ? currentHP / maxHP : 0);
}

void HPBar::Show(bool show) {
    if (_node)
        _node->SetActive(show);
}

bool HPBar::IsShown() const {
    return _node && _node->IsActive();
}

float HPBar::FillAmount() const {
    return _bar ? _bar->FillAmount() : 0;
}

}  // namespace Vexel

/*
 * Draws a character's health as a bar on a child node of its own, reached through handles that are
 * tested before use. `UpdateLogic` sets the fill and, for bars other than the hero's, the drawing
 * order; the invincible effect tints the same renderer through tweens.
 */
#include "client/stage/characters/HPBar.h"

#include "engine/render/ShapeRenderers.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"

namespace Vexel {

HPBar::HPBar(Node& parent, Vec2 offset, Vec2 scale, Color fillColor, bool isHero)
    : _node(parent.AddChild("HPBar")), _isHero(isHero) {
    _bar = _node->AddComponent<BarRenderer>();
    _bar->SetSorting(SortingLayer::Object, isHero ? HERO_BAR_ORDER : OTHER_BAR_ORDER);
    Initialize(offset, scale, fillColor);
}

void HPBar::Initialize(Vec2 offset, Vec2 scale, Color fillColor) {
    if (!_node || !_bar)
        return;
    _node->SetLocalPosition(offset);
    _node->SetLocalScale(scale);
    _bar->SetColor(fillColor);
}

HPBar::~HPBar() {
    // The node hangs under the character's and may have been destroyed before this object.
    if (_node && !_node->IsDestroyed())
        _node->Destroy();
}

void HPBar::UpdateLogic(float currentHP, float maxHP) {
    if (!_bar)
        return;
    _bar->SetFillAmount(maxHP > 0 ? currentHP / maxHP : 1);
    // Height 1.5 gives order -150 and height -2 gives 200, so the lower owner is in front.
    if (!_isHero && _node && _node->Parent())
        _bar->Order = static_cast<int>(-100 * _node->Parent()->Position().Y);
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

int HPBar::SortingOrder() const {
    return _bar ? _bar->Order : 0;
}

Color HPBar::FillColor() const {
    return _bar ? _bar->GetColor() : Color{};
}

void HPBar::PlayInvincibleEffect() {
    BarRenderer* bar = _bar.Get();
    if (!bar)
        return;
    const Tween loop = Tweens::Sequence(*bar);
    for (const Color color : INVINCIBLE_EFFECT_COLOR)
        loop.Append(Tweens::Tint(*bar, color, 0.1f).SetEase(Ease::Linear));
    // The callback holds the renderer's handle rather than `this`, so it can still run after the
    // `HPBar` is gone.
    loop.SetLoops(-1).OnKill([handle = _bar] {
        if (BarRenderer* killed = handle.Get())
            Tweens::Tint(*killed, PC_COLOR, 0.1f);
    });
}

void HPBar::StopInvincibleEffect() {
    if (BarRenderer* bar = _bar.Get())
        Tweens::Kill(*bar);
}

}  // namespace Vexel

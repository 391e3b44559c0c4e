/*
 * Builds the hearts once and afterwards only swaps their sprites, so showing another level creates
 * no widgets. The hearts have no picture until Initialize has run.
 */
#include "client/ui/lobby/kits/affinity/AffinityLevelDisplayer.h"

#include "client/foundation/ResourcePool.h"
#include "client/ui/framework/ScreenKit.h"

namespace Vexel {

using namespace ScreenKit;

AffinityLevelDisplayer::AffinityLevelDisplayer(float heartSize) {
    ReceivesInput = false;
    SetChildLayout({.Kind = LayoutKind::Row, .Spacing = 4, .Vertical = Align::Center});
    SetWidthMode(Sizing::Hug);
    for (std::size_t i = 0; i < _hearts.size(); ++i)
        _hearts[i] = &AddImage(*this, "_heart" + std::to_string(i), {.Size = {heartSize, heartSize}, .Input = false});
}

void AffinityLevelDisplayer::Initialize(std::int64_t level) {
    ResourcePool& pool = ResourcePool::Instance();
    _activeHeartSprite = pool.LoadResource<Sprite>(ACTIVE_HEART_PATH);
    _inactiveHeartSprite = pool.LoadResource<Sprite>(INACTIVE_HEART_PATH);
    _level = level;
    // Heart i is lit while i < level: level 3 lights hearts 0, 1 and 2, and zero or less lights
    // none. The cast keeps the comparison signed.
    for (std::size_t i = 0; i < _hearts.size(); ++i)
        _hearts[i]->SetSprite(static_cast<std::int64_t>(i) < level ? _activeHeartSprite : _inactiveHeartSprite);
}

// The resource cache keeps the pictures for the scene; the displayer only lets go of them.
void AffinityLevelDisplayer::Clear() {
    // Neither the images nor _level is touched here.
    _activeHeartSprite = _inactiveHeartSprite = nullptr;
}

}  // namespace Vexel

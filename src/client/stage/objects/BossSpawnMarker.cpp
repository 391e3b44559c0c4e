/*
 * Takes a marker node from the pool, sizes it from the boss's collider, plays a fixed tween
 * sequence on it and gives it back on request, holding one marker at a time.
 */
#include "client/stage/objects/BossSpawnMarker.h"

#include "base/Color.h"
#include "client/foundation/ResourcePool.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"

namespace Vexel {

void BossSpawnMarker::Show(Vec2 at, float bossColliderRadius) {
    // A collider radius of 2 gives a base size of about 1.25.
    const float size = bossColliderRadius * 0.41753653f * 1.5f;
    // Goes first, since the handle is overwritten below and a mark still held could no longer be
    // given back.
    PutBack();
    Engine::Node& marker = ResourcePool::Instance().InstantiateFromResource(Path);
    _marker = Handle<Engine::Node>(marker);
    marker.SetParent(nullptr);
    marker.SetPosition(at);
    marker.SetLocalScale(size);
    marker.SetActive(true);
    auto* sprite = marker.FindComponent<Engine::SpriteRenderer>();
    if (!sprite)
        return;
    sprite->SetColor(Color::White.WithAlpha(0));
    auto sequence = Tweens::Sequence(marker);
    const struct {
        float Seconds, Alpha, Scale;
    } steps[] = {{0.3f, 0.5f, 0.8f}, {0.3f, 1, 1}, {0.3f, 0.5f, 0.8f}, {0.3f, 1, 1}, {0.5f, 0, 3}};
    sprite->SetAlpha(1);
    // Each step fades and scales together, and its scale multiplies the base size.
    for (const auto& step : steps)
        sequence.Append(Tweens::Fade(*sprite, step.Alpha, step.Seconds))
            .Join(Tweens::Scale(marker, size * step.Scale, step.Seconds));
}

void BossSpawnMarker::PutBack() {
    if (Engine::Node* marker = _marker.Get()) {
        Tweens::Kill(*marker);
        ResourcePool::Instance().PutBackInstance(Path, *marker);
    }
    _marker = {};
}

}  // namespace Vexel

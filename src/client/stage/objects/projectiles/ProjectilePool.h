// Idle projectiles by body template: a pooled projectile is built around one body and serves only that template.
#pragma once

#include <string>

#include "client/foundation/ObjectPool.h"
#include "client/stage/objects/projectiles/ProjectileObject.h"
#include "client/stage/runtime/Stage.h"

namespace Vexel {

class ProjectilePool final : public StageExtension {
public:
    explicit ProjectilePool(Stage& stage);

    // The one put back last for that template, or a new one.
    ProjectileObject& TakeOneFromPool(const std::string& key) { return _projectilePool.TakeOne(key); }
    void PutBack(ProjectileObject& projectile) { _projectilePool.PutBack(projectile); }
    int IdleCount(const std::string& key) const { return _projectilePool.IdleCount(key); }
    void ClearBeforeChangingScene(Engine::Scene& relatedScene) override { _projectilePool.DestroyAll(relatedScene); }

private:
    ProjectileObject& AllocateProjectile(const std::string& projectileBodyResourcePath);

    ObjectPool<std::string, ProjectileObject> _projectilePool;
};

}  // namespace Vexel

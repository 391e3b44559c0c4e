/*
 * Runs three kinds of short-lived objects through one cycle: a newcomer waits in a created list,
 * moves to the alive list at the next update, and leaves through a to-remove list. The update
 * flushes that list twice, before the pass for what was reserved since the last one, and after it
 * for what finished during it. Nothing leaves the alive list while the pass walks it. The lists
 * hold plain pointers and delete nothing; a removed object is deactivated and then puts itself
 * back in its pool.
 */
#include "client/stage/runtime/Stage.h"

#include "client/foundation/Log.h"
#include "client/stage/characters/TargetAreas.h"
#include "client/stage/runtime/StageLists.h"
#include "client/stage/runtime/StageObjects.h"
#include "engine/scene/Node.h"

namespace Vexel {

using StageLists::Contains;
using StageLists::Erase;

// The projectiles, area effects and indicators: each list takes in what was created this frame, updates the
// living and puts back what finished.

// Projectiles

void Stage::AddProjectile(IStageProjectile& projectile) {
    // Kept apart from the alive list, so a projectile fired from another's UpdateLogic does not
    // join the running pass; it gets its first update in the next one.
    _projectilesCreatedOnThisFrame.push_back(&projectile);
}

// Only marks the projectile; it stays in the alive list until the next flush. A repeated request
// is ignored silently, so the projectile's own ReserveToRemove runs once per reservation.
void Stage::ReserveToRemoveProjectile(IStageProjectile& projectile) {
    if (Contains(_projectilesToRemove, &projectile))
        return;
    _projectilesToRemove.push_back(&projectile);
    projectile.ReserveToRemove();
}

void Stage::UpdateProjectiles(float, float deltaTime) {
    _aliveProjectiles.insert(_aliveProjectiles.end(), _projectilesCreatedOnThisFrame.begin(),
                             _projectilesCreatedOnThisFrame.end());
    _projectilesCreatedOnThisFrame.clear();
    // Projectiles reserved since the last pass go now, so they get no further update.
    DoRemoveReservedProjectiles();
    for (std::size_t i = 0; i < _aliveProjectiles.size(); ++i) {
        IStageProjectile& projectile = *_aliveProjectiles[i];
        projectile.UpdateLogic(*this, deltaTime);
        // Life is tested right after the update, so a projectile that dies in this step is
        // finished in the same frame. One that is already reserved skips the finished handler.
        if (!projectile.IsAlive() && !Contains(_projectilesToRemove, &projectile)) {
            // The handler runs while the projectile is still unreserved and on the stage. If it
            // reserves the projectile itself, the call below finds it listed and does nothing.
            projectile.CallFinishedHander(*this);
            ReserveToRemoveProjectile(projectile);
        }
    }
    DoRemoveReservedProjectiles();
}

void Stage::DoRemoveReservedProjectiles() {
    // The list is emptied into a local one first, so a reservation made while objects are being
    // put back lands in the member list for the next flush and does not disturb this loop.
    const std::vector<IStageProjectile*> removing = std::move(_projectilesToRemove);
    _projectilesToRemove.clear();
    for (IStageProjectile* projectile : removing) {
        // The created list is searched too, because a projectile can be fired and reserved within
        // one pass, before it was ever alive. If neither list holds it, it has already left, and
        // skipping it keeps it from entering the pool twice.
        if (!Erase(_aliveProjectiles, projectile) && !Erase(_projectilesCreatedOnThisFrame, projectile)) {
            Log::I().Warn("프로젝타일이 이미 제거된 것 같은데요? " + projectile->SceneObject().Name());
            continue;
        }
        projectile->SceneObject().SetActive(false);
        projectile->PutBackToPool();
    }
}

// Appends to `result` without clearing it. Touching edges count: with an area radius of 4 and a
// colliding radius of 1, a projectile 5 away is found. Those created since the last update are not
// seen yet.
void Stage::FindAliveProjectilesInArea(AllianceType alliance, const CircularTargetArea& area,
                                       std::vector<IStageProjectile*>& result) const {
    for (IStageProjectile* projectile : _aliveProjectiles)
        if (projectile->Alliance() == alliance &&
            Distance(area.Center, projectile->Position()) <= area.Radius + projectile->CollidingRadius())
            result.push_back(projectile);
}

// Stops at the first `false` from `doAction`. Projectiles added by the action go to the created
// list, so they are not visited here.
void Stage::ForAllAliveProjectiles(const std::function<bool(IStageProjectile&)>& doAction) const {
    for (std::size_t i = 0; i < _aliveProjectiles.size(); ++i)
        if (!doAction(*_aliveProjectiles[i]))
            return;
}

// Area effects

void Stage::AddAreaEffect(IStageAreaEffect& areaEffect) {
    _areaEffectsCreatedOnThisFrame.push_back(&areaEffect);
}

// Unlike a projectile, the effect disappears from the screen at once, though its entry stays in
// the alive list until the next flush. A second request is logged and dropped.
void Stage::ReserveToRemoveAreaEffect(IStageAreaEffect& areaEffect) {
    areaEffect.SceneObject().SetActive(false);
    if (Contains(_areaEffectsToRemove, &areaEffect)) {
        Log::I().Warn(areaEffect.SceneObject().Name() + "이 중복 삭제 요청됨. 뒤의 요청은 무시합니다.");
        return;
    }
    _areaEffectsToRemove.push_back(&areaEffect);
}

void Stage::UpdateAreaEffects(float now, float deltaTime) {
    // Begin may create more effects, which then wait for the next frame.
    const std::vector<IStageAreaEffect*> created = std::move(_areaEffectsCreatedOnThisFrame);
    _areaEffectsCreatedOnThisFrame.clear();
    for (IStageAreaEffect* areaEffect : created) {
        areaEffect->Begin(*this, now);
        _aliveAreaEffects.push_back(areaEffect);
    }
    DoRemoveReservedAreaEffects();
    for (std::size_t i = 0; i < _aliveAreaEffects.size(); ++i) {
        IStageAreaEffect& areaEffect = *_aliveAreaEffects[i];
        // Life is tested before the update, so an effect that runs out during its UpdateLogic is
        // ended in the next frame's pass, not in this one.
        if (areaEffect.IsAlive()) {
            areaEffect.UpdateLogic(*this, deltaTime);
            continue;
        }
        // One that an earlier effect reserved in this pass still ends here, and goes back once.
        areaEffect.End(*this, now);
        // Pushed directly, since ReserveToRemoveAreaEffect would log a warning for an effect that
        // is already reserved.
        if (!Contains(_areaEffectsToRemove, &areaEffect))
            _areaEffectsToRemove.push_back(&areaEffect);
    }
    DoRemoveReservedAreaEffects();
}

void Stage::DoRemoveReservedAreaEffects() {
    const std::vector<IStageAreaEffect*> removing = std::move(_areaEffectsToRemove);
    _areaEffectsToRemove.clear();
    for (IStageAreaEffect* areaEffect : removing) {
        // As with projectiles, an effect created and reserved in the same pass is still in the
        // created list, so both lists are tried before it is taken for already removed.
        if (!Erase(_aliveAreaEffects, areaEffect) && !Erase(_areaEffectsCreatedOnThisFrame, areaEffect)) {
            Log::I().Warn("장판이 이미 제거된 것 같은데요? " + areaEffect->SceneObject().Name());
            continue;
        }
        areaEffect->SceneObject().SetActive(false);
        areaEffect->PutBackToPool();
    }
}

void Stage::ForAllAliveAreaEffects(const std::function<bool(IStageAreaEffect&)>& doAction) const {
    for (std::size_t i = 0; i < _aliveAreaEffects.size(); ++i)
        if (!doAction(*_aliveAreaEffects[i]))
            return;
}

// Indicators

void Stage::AddIndicator(IStageIndicator& indicator) {
    _indicatorsCreatedOnThisFrame.push_back(&indicator);
}

void Stage::ForAllAliveIndicators(const std::function<bool(IStageIndicator&)>& doAction) const {
    for (std::size_t i = 0; i < _aliveIndicators.size(); ++i)
        if (!doAction(*_aliveIndicators[i]))
            return;
}

// The simplest of the three cycles: indicators have no begin and no finish call. One found dead is
// only listed for removal, and the flush at the end takes it away in the same pass.
void Stage::UpdateIndicators(float deltaTime) {
    _aliveIndicators.insert(_aliveIndicators.end(), _indicatorsCreatedOnThisFrame.begin(),
                            _indicatorsCreatedOnThisFrame.end());
    _indicatorsCreatedOnThisFrame.clear();
    DoRemoveReservedIndicators();
    for (std::size_t i = 0; i < _aliveIndicators.size(); ++i) {
        IStageIndicator& indicator = *_aliveIndicators[i];
        if (indicator.IsAlive())
            indicator.UpdateLogic(*this, deltaTime);
        else if (!Contains(_indicatorsToRemove, &indicator))
            _indicatorsToRemove.push_back(&indicator);
    }
    DoRemoveReservedIndicators();
}

void Stage::DoRemoveReservedIndicators() {
    const std::vector<IStageIndicator*> removing = std::move(_indicatorsToRemove);
    _indicatorsToRemove.clear();
    for (IStageIndicator* indicator : removing) {
        // An indicator in neither list has been put back before; it is logged and skipped so that
        // its pool does not receive it twice.
        if (!Erase(_aliveIndicators, indicator) && !Erase(_indicatorsCreatedOnThisFrame, indicator)) {
            Log::I().Warn("인디케이터 이미 제거된 것 같은데요? " + indicator->SceneObject().Name());
            continue;
        }
        indicator->SceneObject().SetActive(false);
        indicator->PutBackToPool();
    }
}

}  // namespace Vexel

/*
 * Runs the skill box from its set-up to its reward: the effect is attached once with the shared
 * resources, switched on at each spawn and off at collection, and the reward is queued only when
 * the flight to the collector ends.
 */
#include "client/stage/objects/RewardBoxes.h"

#include "base/Random.h"
#include "client/foundation/ResourcePool.h"
#include "client/stage/heroes/PlayerCharacter.h"
#include "client/stage/runtime/Stage.h"
#include "engine/render/Renderer.h"

namespace Vexel {

int SkillBoxObject::RollSelectSkillCount(Base::Random& random) {
    const float r = random.Value();
    if (r <= 0.3f)
        return 1;
    if (r <= 0.8f)
        return 3;
    return 5;
}

void SkillBoxObject::AllocateSharedResources(DropItemType dropItemType, ItemObjectPool& pool) {
    AcquirableItemObject::AllocateSharedResources(dropItemType, pool);
    BodyLayer = Engine::SortingLayer::Object;
    _body->Layer = BodyLayer;
    _effect = &ResourcePool::Instance().InstantiateFromResource(effectPath);
    _effect->SetParent(&GetNode(), Engine::Keep::Local);
    _effect->ResetLocalTransform();
    AddShadow("Shadow", {0, -0.5f}, {4.2f, 1.4f}, 0.5f);
}

void SkillBoxObject::InitializeSkillBoxObject(Stage&, Vec2 spawnPosition) {
    InitializeAcquirableItemObject(spawnPosition);
    GetNode().SetLocalScale(1);
    SetBodySortingOrder(-10);
    _effect->SetActive(true);
}

void SkillBoxObject::OnAcquired(PlayerCharacter& owner, Stage& stage) {
    Collect(owner, stage, false, {});
}

void SkillBoxObject::Collect(PlayerCharacter& owner, Stage& stage, bool withSlime,
                             std::optional<int> selectSkillCount) {
    _effect->SetActive(false);
    // Runs on arrival, so the stage must outlive the flight. The box is removed before its reward
    // is queued. The argument of value_or is evaluated even when a count is given, so the stage's
    // random sequence advances either way.
    FlyTo(owner, withSlime, [this, &stage, selectSkillCount](PlayerCharacter& collector) {
        stage.RemoveAcquirableItemObject(*this);
        stage.EnqueueSkillBoxReward(collector, selectSkillCount.value_or(RollSelectSkillCount(stage.GetRandom())));
    });
}

}  // namespace Vexel

/*
 * Takes boxes from pooled allocation through waiting and flight to their reward. A box keeps one
 * glow and shadow for its whole pooled life, while the arrow is asked for anew on each use. Each
 * Collect calls Taken first and hands FlyTo a callback, which removes the box from the stage
 * before asking for the reward. For boxes with an arrow, its handle also tells whether they still
 * wait, since Taken empties it.
 */
#include "client/stage/objects/items/RewardBoxes.h"

#include "base/Random.h"
#include "client/foundation/EngineGlobal.h"
#include "client/foundation/ResourcePool.h"
#include "client/foundation/SoundManager.h"
#include "client/stage/heroes/PlayerCharacter.h"
#include "client/stage/runtime/Stage.h"
#include "engine/render/Renderer.h"

namespace Vexel {

namespace {

constexpr const char* SkillBoxSound = "Sounds/SoundEffects/CommonSkills/8-AcquiredSkillBox_SFX";

}  // namespace

int SkillBoxObject::RollSelectSkillCount(Base::Random& random) {
    const float r = random.Value();
    if (r <= 0.3f)
        return 1;
    if (r <= 0.8f)
        return 3;
    return 5;
}

void RewardBoxObject::AllocateBox(DropItemType dropItemType, ItemObjectPool& pool, const char* effectPath) {
    // Has to come first, as _body is used right below.
    AcquirableItemObject::AllocateSharedResources(dropItemType, pool);
    BodyLayer = Engine::SortingLayer::Object;
    _body->Layer = BodyLayer;
    _effect = &ResourcePool::Instance().InstantiateFromResource(effectPath);
    _effect->SetParent(&GetNode(), Engine::Keep::Local);
    _effect->ResetLocalTransform();
    AddShadow("Shadow", {0, -0.5f}, {4.2f, 1.4f}, 0.5f);
}

void RewardBoxObject::InitializeBox(Stage& stage, Vec2 spawnPosition, const char* arrowTemplatePath) {
    InitializeAcquirableItemObject(spawnPosition);
    GetNode().SetLocalScale(1);
    SetBodySortingOrder(-10);
    // Switched on again because Taken hid it in the previous use.
    _effect->SetActive(true);
    if (arrowTemplatePath)
        _navigationArrow = stage.Host().View.AddNavigationArrow(GetNode(), arrowTemplatePath);
}

void RewardBoxObject::Taken(Stage& stage) {
    _effect->SetActive(false);
    // The handle is emptied as it is read, so a later return to the pool doesn't remove the same
    // arrow twice.
    if (_navigationArrow)
        stage.Host().View.RemoveNavigationArrow(*std::exchange(_navigationArrow, std::nullopt));
}

void RewardBoxObject::PuttingBackToPool() {
    AcquirableItemObject::PuttingBackToPool();
    // Still set only when the box goes back without having been taken. With no current stage there
    // is no view to ask, so the handle is just dropped.
    if (_navigationArrow)
        if (Stage* stage = Stage::Current())
            stage->Host().View.RemoveNavigationArrow(*_navigationArrow);
    _navigationArrow.reset();
}

void SkillBoxObject::AllocateSharedResources(DropItemType dropItemType, ItemObjectPool& pool) {
    AllocateBox(dropItemType, pool, effectPath);
}

void SkillBoxObject::InitializeSkillBoxObject(Stage& stage, Vec2 spawnPosition) {
    InitializeBox(stage, spawnPosition, NavigationArrowPath);
}

void SkillBoxObject::OnAcquired(PlayerCharacter& owner, Stage& stage) {
    Collect(owner, stage, false, {});
}

void SkillBoxObject::Collect(PlayerCharacter& owner, Stage& stage, bool withSlime,
                             std::optional<int> selectSkillCount) {
    Taken(stage);
    FlyTo(owner, withSlime, [this, &stage, selectSkillCount](PlayerCharacter& collector) {
        stage.RemoveAcquirableItemObject(*this);
        // The argument of value_or is evaluated either way, so a fixed count also draws once from
        // the stage's random.
        stage.EnqueueSkillBoxReward(collector, selectSkillCount.value_or(RollSelectSkillCount(stage.GetRandom())));
    });
}

// Gold box

void GoldBoxObject::AllocateSharedResources(DropItemType dropItemType, ItemObjectPool& pool) {
    AllocateBox(dropItemType, pool, EffectPath);
}

void GoldBoxObject::InitializeGoldBoxObject(Stage& stage, Vec2 spawnPosition, std::int64_t defaultGoldAmount) {
    InitializeBox(stage, spawnPosition, NavigationArrowPath);
    _defaultGoldAmount = defaultGoldAmount;
}

void GoldBoxObject::Disappear(Stage& stage) {
    // No arrow means the box was already taken, and its flight must still end in the roulette.
    if (!HasNavigationArrow())
        return;
    Taken(stage);
    stage.RemoveAcquirableItemObject(*this);
}

void GoldBoxObject::Collect(PlayerCharacter& owner, Stage& stage, bool withSlime) {
    Taken(stage);
    PlayerCharacter* hero = stage.PC();
    // A slime's catch flies to the given owner; otherwise the box heads for the stage's hero, or
    // for the owner if there is none.
    PlayerCharacter& flyTo = withSlime || !hero ? owner : *hero;
    FlyTo(flyTo, withSlime, [this, &stage](PlayerCharacter&) {
        // Asked for again on arrival, since the hero may have changed or gone during the flight.
        // The box leaves the stage even then.
        PlayerCharacter* mainHero = stage.PC();
        stage.RemoveAcquirableItemObject(*this);
        if (!mainHero)
            return;
        mainHero->CustomParameters().IncreaseParameterValue(CustomParameterType::AcquiredGoldBoxes, 1);
        stage.Host().Prompts.OpenGoldRoulette(*mainHero, _defaultGoldAmount);
        EngineGlobal::Sounds().PlayBySoundPrefab(SkillBoxSound, mainHero->Pos());
    });
}

// Defence support box

void DefenceSupportBoxObject::AllocateSharedResources(DropItemType dropItemType, ItemObjectPool& pool) {
    AllocateBox(dropItemType, pool, EFFECT_PATH);
}

void DefenceSupportBoxObject::Collect(PlayerCharacter& owner, Stage& stage, bool withSlime) {
    Taken(stage);
    FlyTo(owner, withSlime, [this, &stage](PlayerCharacter& collector) {
        stage.RemoveAcquirableItemObject(*this);
        stage.EnqueueDefenceSupportBoxReward(collector);
    });
}

}  // namespace Vexel

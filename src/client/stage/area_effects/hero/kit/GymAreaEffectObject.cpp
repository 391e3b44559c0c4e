/*
 * Keeps a status running on Dice heroes inside a circle by granting it again at every tick,
 * slightly longer than the tick lasts. The setup passed at creation is stored whole and read by
 * the later updates for side, radius, period and lifetime. The look fades through tweens on one
 * renderer, which are killed before a new fade and on return to the pool so that none carries over
 * into another use.
 */
#include "client/stage/area_effects/hero/kit/GymAreaEffectObject.h"
#include "client/stage/runtime/Stage.h"

#include "base/Math.h"
#include "client/stage/area_effects/AreaEffectPool.h"
#include "client/stage/area_effects/hero/HeroEffectLooks.h"
#include "client/stage/characters/StatusEffect.h"
#include "client/stage/characters/TargetAreas.h"
#include "client/stage/heroes/PlayerCharacter.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameTime.h"
#include "engine/tween/Tweens.h"
#include "shared/static_data/heroes/HeroStaticDataRepository.h"

namespace Vexel {

void GymAreaEffectObject::AllocateSharedResources() {
    AllocateSharedResourcesForBase(AreaEffectType::GymAreaEffectObject);
    Node& body = AddLook(GetNode(), GYM_BODY_PATH);
    // Brings the template to radius 1, so scaling the parent node by ObjectRadius gives the true
    // size: for radius 3, 3 times 0.5 is 1.5, and 1.5 times the drawn radius 2 is 3.
    body.SetLocalScale(1 / GYM_BODY_RADIUS);
    _gymRenderer = &body.GetComponent<Engine::Renderer>();
}

void GymAreaEffectObject::Initialize(const GymSetup& setup) {
    _use = setup;
    GetNode().SetPosition(setup.Position);
    GetNode().SetLocalScale(setup.ObjectRadius);
    // The first tick is due immediately, so heroes already inside need not wait a period.
    _createdAt = _nextTickAt = GameTime::Now();
    // A lower Y gives a higher order: Y 2 becomes -200, Y -1 becomes 100.
    _gymRenderer->SetSorting(_gymRenderer->Layer, ToInt(-100 * setup.Position.Y));
    _isFadeoutSequencePlayed = false;
    Engine::Tweens::Kill(*_gymRenderer);
    _gymRenderer->SetAlpha(0);
    Engine::Tweens::Fade(*_gymRenderer, 1, FADE_DURATION);
}

bool GymAreaEffectObject::IsAlive() const {
    return GameTime::Now() < _createdAt + _use.LifeTime;
}

void GymAreaEffectObject::UpdateLogic(Stage& stage, float /*deltaTime*/) {
    const float now = GameTime::Now();
    if (now >= _nextTickAt) {
        CheckAndBuffPlayerCharactersInGym(stage, now);
        _nextTickAt = now + _use.TickPeriod;
    }
    // With a lifetime of 5 the fade begins after 4 seconds. The flag keeps later frames from
    // killing and restarting it.
    if (now > _createdAt + _use.LifeTime - 2 * FADE_DURATION && !_isFadeoutSequencePlayed) {
        Engine::Tweens::Kill(*_gymRenderer);
        Engine::Tweens::Fade(*_gymRenderer, 0, FADE_DURATION);
        _isFadeoutSequencePlayed = true;
    }
}

void GymAreaEffectObject::CheckAndBuffPlayerCharactersInGym(Stage& stage, float now) {
    _charactersInGym.clear();
    stage.FindAliveCharactersInArea(_use.Side, CircularTargetArea(GetNode().Position(), _use.ObjectRadius),
                                    _charactersInGym);
    for (Character* character : _charactersInGym) {
        auto* hero = dynamic_cast<PlayerCharacter*>(character);
        // With a period of 0.25 the status is given for 0.35 seconds, so a hero who leaves loses
        // it soon after without any explicit removal.
        if (hero && hero->StaticData().HeroType == Shared::HeroType::Dice)
            hero->StatusEffects().AddOrUpdateStatusEffect(stage, *hero, StatusEffectType::EnhancedInGym,
                                                          _use.TickPeriod + STATUS_OVERLAP, now, 0, 0);
    }
}

void GymAreaEffectObject::PuttingBackToPool() {
    AreaEffectObjectBase::PuttingBackToPool();
    Engine::Tweens::Kill(*_gymRenderer);
    _charactersInGym.clear();
}

GymAreaEffectObject& CreateGymAreaEffectObject(Stage& stage, const GymSetup& setup) {
    auto& gym = TakeAreaEffect<GymAreaEffectObject>(stage, AreaEffectType::GymAreaEffectObject);
    gym.Initialize(setup);
    stage.AddAreaEffect(gym);
    return gym;
}

}  // namespace Vexel

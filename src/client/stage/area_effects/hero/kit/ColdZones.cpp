/*
 * Runs circular zones that keep enemies chilled for a set time, one fixed to its hero and one
 * lying where it was placed. Each Initialize places the node and registers the timed actions, then
 * calls the shared Start, which registers the end and plays the fades. The ticks call Chill, which
 * searches the circle around the node's current position, so a moving zone needs no extra work.
 * The alive flag, the fade and the target list are shared through the base and reset when the
 * object returns to the pool.
 */
#include "client/stage/area_effects/hero/kit/ColdZones.h"

#include "client/stage/area_effects/AreaEffectPool.h"
#include "client/stage/area_effects/hero/HeroEffectHits.h"
#include "client/stage/area_effects/hero/HeroEffectLooks.h"
#include "client/stage/characters/Character.h"
#include "client/stage/characters/StatusEffect.h"
#include "client/stage/characters/TargetAreas.h"
#include "client/stage/runtime/Stage.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameTime.h"
#include "engine/tween/Tweens.h"

namespace Vexel {

namespace {

constexpr float FADE_DURATION = 0.5f;

}  // namespace

void ColdZoneBase::AllocateBody(AreaEffectType type, const char* bodyPath) {
    AllocateSharedResourcesForBase(type);
    _body = &AddLook(GetNode(), bodyPath).GetComponent<Engine::SpriteRenderer>();
    _body->SetAlpha(1);
}

// Called last by both Initialize methods, because it registers the end of the zone after their
// ticks. Scaling the node by the radius assumes a body drawn with radius 1.
void ColdZoneBase::Start(Character& owner, const ColdZoneSetup& setup) {
    InitializeAreaObject(owner.Alliance());
    GetNode().SetLocalScale(setup.Radius);
    _isAlive = true;
    const float beginAt = Engine::GameTime::Now();
    AddOneOffSubAction(beginAt + setup.Duration, [this](const AreaEffectSubActionParameters&) { _isAlive = false; });
    // The fade of an earlier use must stop before the alpha is set, or it would go on writing to
    // the same sprite.
    _fadeSequence.Kill();
    _body->SetAlpha(0);
    // Both fades fit inside the duration: 4 seconds give 0.5 in, 3 held and 0.5 out. At 1 second
    // or less the hold is 0, never negative.
    _fadeSequence = Engine::Tweens::Sequence(*_body)
                        .Append(Engine::Tweens::Fade(*_body, 1, FADE_DURATION))
                        .AppendInterval(std::max(0.0f, setup.Duration - 2 * FADE_DURATION))
                        .Append(Engine::Tweens::Fade(*_body, 0, FADE_DURATION));
}

// Each tick renews a chill of CHILL_DURATION, twice TICK_PERIOD, so it does not lapse between
// ticks and outlasts leaving the zone by at most 0.5. Bosses are passed over, elites are not.
void ColdZoneBase::Chill(Stage& stage, float radius, float slowRate, float rate) {
    _targets.clear();
    stage.FindCharactersInArea(ToEnemyAlliance(Alliance()), CircularTargetArea(GetNode().Position(), radius),
                               IsHittable, _targets);
    const float now = Engine::GameTime::Now();
    for (Character* target : _targets)
        if (!target->IsBoss())
            target->StatusEffects().AddOrUpdateStatusEffect(stage, *target, StatusEffectType::Chill, CHILL_DURATION,
                                                            now, slowRate, rate);
    // The list is only a reused buffer; emptying it keeps no character pointers between ticks.
    _targets.clear();
}

void ColdZoneBase::PuttingBackToPool() {
    SmartAreaEffectObjectBase::PuttingBackToPool();
    _fadeSequence.Kill();
    _fadeSequence = {};
    _isAlive = false;
    _targets.clear();
}

void AbsoluteZeroAreaEffectObject::Initialize(Character& owner, const ColdZoneSetup& setup) {
    // It goes where its hero goes.
    GetNode().SetParent(&owner.GetNode(), Engine::Keep::Local);
    GetNode().SetLocalPosition({});
    const float beginAt = Engine::GameTime::Now();
    // The ticks come before the end of the same time, so they are registered first.
    AddPeriodicSubAction(beginAt, setup.Duration, TICK_PERIOD, [this, setup](const AreaEffectSubActionParameters& at) {
        Chill(*at.TheStage, setup.Radius, setup.SlowRate, setup.MaxHpProportionalDamageRatePerSecondForNormalEnemy);
    });
    // Shots are handled apart from the chill, over the whole duration rather than at TICK_PERIOD.
    // The lambdas copy what they need, since the caller's setup may be gone when they run.
    AddDurationalSubAction(beginAt, setup.Duration,
                           [this, radius = setup.Radius](const AreaEffectSubActionParameters& at) {
                               RemoveProjectiles(*at.TheStage, radius);
                           });
    Start(owner, setup);
}

void AbsoluteZeroAreaEffectObject::RemoveProjectiles(Stage& stage, float radius) {
    RemoveRemovableProjectiles(stage, ToEnemyAlliance(Alliance()), CircularTargetArea(GetNode().Position(), radius),
                               _projectiles);
}

// The node gets a position and no parent, so the patch stays where it was laid.
void ChillAreaEffectObject::Initialize(Character& owner, Vec2 position, const ColdZoneSetup& setup) {
    GetNode().SetPosition(position);
    AddPeriodicSubAction(
        Engine::GameTime::Now(), setup.Duration, TICK_PERIOD, [this, setup](const AreaEffectSubActionParameters& at) {
            Chill(*at.TheStage, setup.Radius, setup.SlowRate, setup.MaxHpProportionalDamageRatePerSecondForNormalEnemy);
        });
    Start(owner, setup);
}

AbsoluteZeroAreaEffectObject& CreateAbsoluteZeroAreaEffectObject(Stage& stage, Character& owner,
                                                                 const ColdZoneSetup& setup) {
    auto& zone = TakeAreaEffect<AbsoluteZeroAreaEffectObject>(stage, AreaEffectType::AbsoluteZeroAreaEffectObject);
    // The actions and the alive flag must be set before the stage takes the zone.
    zone.Initialize(owner, setup);
    stage.AddAreaEffect(zone);
    return zone;
}

ChillAreaEffectObject& CreateChillAreaEffectObject(Stage& stage, Character& owner, Vec2 position,
                                                   const ColdZoneSetup& setup) {
    auto& zone = TakeAreaEffect<ChillAreaEffectObject>(stage, AreaEffectType::ChillAreaEffectObject);
    zone.Initialize(owner, position, setup);
    stage.AddAreaEffect(zone);
    return zone;
}

}  // namespace Vexel

/*
 * Plays a bolt through warning, fall and hit, and gives three variants their own effect at the
 * hit. InitializeBolt turns delay and warning time into absolute moments, UpdateLogic fires each
 * moment once and disarms it, and the bolt animation calls back into the virtual Hit. Subclasses
 * call InitializeBolt first and then change what they need, since it resets the shared timing
 * fields. Hit relies on the stage stored there, as the callback brings none.
 */
#include "client/stage/area_effects/monster/strikes/LightningStrikes.h"

#include "client/stage/area_effects/monster/strikes/TelegraphedStrikes.h"
#include "client/stage/characters/Character.h"
#include "client/stage/characters/StatusEffect.h"
#include "client/stage/objects/projectiles/ProjectileFactories.h"

namespace Vexel {
namespace {

using MonsterBodies::Disarmed;

}  // namespace

void LightningBolt::AllocateBolt(AreaEffectType type) {
    MovingMonsterBody::AllocateSharedResources(type);
    _bolt.MakeOnce(GetNode(), ZeusLightningPath);
}

void LightningBolt::InitializeBolt(Stage& stage, const MonsterBodyParameters& body, float delay,
                                   float indicatorDuration, bool scaleToRadius) {
    InitializeBody(body, false);
    _stage = &stage;
    _indicatorDuration = indicatorDuration;
    // The animation's own length is included so that the bolt can play out: a delay of 0.5, a
    // warning of 1 and a bolt of 1.2 seconds give 2.7, with the fall starting at 1.5.
    _lifeTime = delay + _bolt.Length() + indicatorDuration;
    _bolt.Hide();
    // A radius of 3 doubles the art. Without scaleToRadius it keeps its drawn size, while the hit
    // circle still follows the radius.
    _bolt.Get()->SetLocalScale(scaleToRadius ? body.ObjectRadius / 1.5f : 1);
    _indicatorAt = _createdAt + delay;
    _animationPlayAt = _indicatorAt + indicatorDuration;
    // Back to the default on each use; a subclass that wants the other comparison sets it after
    // this call.
    _isOnTheMoment = false;
}

void LightningBolt::UpdateLogic(Stage& stage, float deltaTime) {
    SmartAreaEffectObjectBase::UpdateLogic(stage, deltaTime);
    const float now = Now();
    // The two comparisons differ only when the time equals the moment: a bolt with no delay,
    // updated at its very creation time, blinks at once if _isOnTheMoment is set and otherwise on
    // a later update.
    const auto reached = [&](float moment) { return _isOnTheMoment ? now >= moment : now > moment; };
    if (reached(_indicatorAt)) {
        MonsterBodies::ShowWarningCircle(stage, Position(), _radius, _indicatorDuration);
        _indicatorAt = Disarmed;
    }
    // A separate test, not an else: after a long frame both moments may have passed, and the
    // warning and the fall then start in the same update.
    if (reached(_animationPlayAt)) {
        // Nothing is hit yet. The damage waits for the callback from the animation, which needs
        // this object still in use, and _lifeTime leaves room for that.
        _bolt.Play([this] { Hit(); });
        _animationPlayAt = Disarmed;
    }
}

void LightningBolt::PuttingBackToPool() {
    _bolt.Get()->SetLocalScale(1);
    _bolt.Hide();
    // Hit dereferences _stage, so it may run only between InitializeBolt and this point.
    _stage = nullptr;
    MovingMonsterBody::PuttingBackToPool();
}

void ZeusLightningAreaEffectObject::Initialize(Stage& stage, const ZeusLightningParameters& parameters) {
    InitializeBolt(stage,
                   {.Owner = parameters.Owner,
                    .Alliance = parameters.Alliance,
                    .MadeBy = parameters.MadeBy,
                    .ObjectRadius = parameters.AttackRadius,
                    .StartPosition = parameters.AttackPosition,
                    .Damage = parameters.Damage},
                   parameters.Delay, parameters.IndicatorTime);
    // Written on every use, also when it is 0, so a reused bolt does not keep the stun of an
    // earlier strike.
    _stunDuration = parameters.StunDuration;
}

void ZeusLightningAreaEffectObject::Hit() {
    // The list is a member that outlives one strike; names left in it would be stunned again below
    // without having been hit.
    _hittedCharacters.clear();
    HitEnemiesIn(*_stage, CircularTargetArea(Position(), _radius),
                 {.Damage = _damage, .KnockBackPower = 0, .HittedCharacterCollector = &_hittedCharacters});
    if (_stunDuration <= 0)
        return;
    // Goes through those the hit collected, not everyone in the circle, so the stun follows the
    // damage.
    for (Character* character : _hittedCharacters)
        character->StatusEffects().AddOrUpdateStatusEffect(*_stage, *character, StatusEffectType::Stun, _stunDuration,
                                                           Now(), 0, 0);
}

void VikingThunderWarriorLightningAreaEffectObject::Initialize(Stage& stage,
                                                               const ThunderWarriorLightningParameters& parameters) {
    // No delay, so the bolt falls as soon as the warning time is over, and the art keeps its drawn
    // size whatever the attack radius.
    InitializeBolt(stage,
                   {.Owner = parameters.Owner,
                    .ObjectRadius = parameters.AttackRadius,
                    .StartPosition = parameters.AttackPosition,
                    .Damage = parameters.Damage},
                   0, parameters.IndicatorTime, false);
    // Kept because the ring is fired much later, at the hit frame, when the caller's parameters
    // may be gone.
    _use = parameters;
    // Its spot blinks from the moment it is called down.
    _indicatorAt = Disarmed;
    // Called directly instead of through _indicatorAt, whose test would wait for a later update.
    // The fall keeps the moment InitializeBolt set.
    MonsterBodies::ShowWarningCircle(stage, parameters.AttackPosition, parameters.AttackRadius,
                                     parameters.IndicatorTime);
}

void VikingThunderWarriorLightningAreaEffectObject::Hit() {
    HitCircleOnce(*_stage, Position(), _radius);
    // The sparks carry the same _damage as the strike itself, and their collision radius is fixed
    // by the class rather than by the parameters.
    FireProjectileRing(*_stage, {.BodyPath = ProjectileBodyPath,
                                 .Amount = _use.ProjectileAmount,
                                 .Radius = ProjectileRadius,
                                 .Speed = _use.ProjectileSpeed,
                                 .Acceleration = _use.ProjectileAcceleration,
                                 .Damage = _damage,
                                 .KnockBackPower = _use.ProjectileKnobackPower,
                                 .AliveDistance = _use.ProjectileAliveDistance,
                                 .IsSpinBladeCollide = false});
}

void SusanooLightningAreaEffect::Initialize(Stage& stage, const SusanooLightningParameters& parameters) {
    InitializeBolt(stage,
                   {.Owner = parameters.Owner,
                    .ObjectRadius = parameters.LightningRadius,
                    .StartPosition = parameters.LightningPosition,
                    .Damage = parameters.Lightningdamage},
                   parameters.WaitTime, parameters.IndicatorTime);
    _use = parameters;
    // Has to come after InitializeBolt, which sets it to false. It applies to the warning as well
    // as to the fall.
    _isOnTheMoment = true;
}

void SusanooLightningAreaEffect::Hit() {
    HitCircleOnce(*_stage, Position(), _radius);
    // The ball has its own damage and radius, separate from the strike's. Its side and maker are
    // taken from the bolt and not from the owner, who may have died since the warning.
    CreateProjectile(*_stage, {.BodyResourcePath = ProjectileBodyPath,
                               .SpawnPosition = Position(),
                               .Setup = {.Alliance = Alliance(),
                                         .Owner = Owner(),
                                         .MadeBy = MadeBy(),
                                         .BaseDamage = _use.ProjectileDamage,
                                         .KnockBackPower = 0,
                                         .Direction = _use.ProjectileDirection,
                                         .Speed = _use.ProjectileSpeed,
                                         .Acceleration = 0,
                                         .CollidingRadius = _use.ProjectileRadius,
                                         .AliveDistance = _use.ProjectileAliveDistance,
                                         .HitChances = 999,
                                         .SplitCount = 0}});
}

ZeusLightningAreaEffectObject& CreateZeusLightningAreaEffectObject(Stage& stage,
                                                                   const ZeusLightningParameters& parameters) {
    return MonsterBodies::CreateBody<ZeusLightningAreaEffectObject>(stage, AreaEffectType::ZeusLightning, parameters);
}

VikingThunderWarriorLightningAreaEffectObject& CreateVikingThunderWarriorLightningAreaEffectObject(
    Stage& stage, const ThunderWarriorLightningParameters& parameters) {
    // The same type is passed to AllocateBolt in the class's AllocateSharedResources; change them
    // together.
    return MonsterBodies::CreateBody<VikingThunderWarriorLightningAreaEffectObject>(
        stage, AreaEffectType::VikingThunderWarriorLightning, parameters);
}

SusanooLightningAreaEffect& CreateSusanooLightningAreaEffectObject(Stage& stage,
                                                                   const SusanooLightningParameters& parameters) {
    return MonsterBodies::CreateBody<SusanooLightningAreaEffect>(stage, AreaEffectType::SusanooLightning, parameters);
}

}  // namespace Vexel

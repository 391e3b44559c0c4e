/*
 * Runs a charge-and-shoot loop whose shots leave damaging areas behind. Activate sets the first
 * shot time and borrows the charge bar; Update fills the bar and, when the time comes, lets Aim
 * choose a direction for FireGum and queues the extra gums. The end of a gum's flight calls
 * SpawnGumArea, which may happen after Deactivate, so the callbacks depend on the lifetime of the
 * skill object and not on the skill being active. Aim shares the set of targets already used
 * within one volley.
 */
#include "client/stage/skills/attacks/BubbleGumSkill.h"

#include "base/Errors.h"
#include "base/Format.h"
#include "client/foundation/ResourcePool.h"
#include "client/stage/area_effects/hero/attacks/BubbleGumAreaEffectObject.h"
#include "client/stage/characters/CombatSystem.h"
#include "client/stage/heroes/CustomParameterManager.h"
#include "client/stage/heroes/HeroAbilities.h"
#include "client/stage/heroes/PlayerCharacter.h"
#include "client/stage/objects/projectiles/ProjectileFactories.h"
#include "client/stage/runtime/DelayedCalls.h"
#include "client/stage/runtime/Stage.h"
#include "client/stage/runtime/StageObjects.h"
#include "client/stage/skills/SkillBuilders.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameTime.h"

namespace Vexel {

using Shared::DisguiseKitId;
using P = CustomParameterType;

// The custom parameters read here stay fixed for the life of the object. CleavageGum is the
// exception: Activate reads it anew, which is why the parameter manager is kept.
BubbleGumSkill::BubbleGumSkill(const SkillInputs& inputs)
    : SkillBase(inputs.Row),
      _characterStats(inputs.Stats),
      _customParameters(inputs.Parameters),
      _attackSpeedIncreaser(MakeModifier(inputs.Row.Parameter1, StatModType::Flat, this)),
      _gumAreaDotDamageRate(inputs.Row.Parameter2),
      _gumAreaDotDamageAttackSpeed(inputs.Row.Parameter3),
      _gumAreaRadius(inputs.Row.Parameter4),
      _gumAreaExplosionDamageRate(inputs.Row.Parameter5),
      _gumAreaDuration(inputs.Row.Parameter6),
      _enemyMoveSpeedChangeRatio(inputs.Parameters.GetParameterValue(P::BubbleGumMoveSpeedChangeRatio)),
      _enemyMoveSpeedChangeDuration(inputs.Parameters.GetParameterValue(P::BubbleGumMoveSpeedChangeDuration)),
      _bubbleGumDurationRatio(inputs.Parameters.GetParameterValue(P::BubbleGumDurationRatio)),
      _additionalFireCount(static_cast<int>(inputs.Parameters.GetParameterValue(P::BubbleGumAdditionalFireCount))),
      _bubbleGumDamageRatio(inputs.Parameters.GetParameterValue(P::BubbleGumDamageRatio)),
      _isCreateStickyGumArea(static_cast<int>(inputs.Parameters.GetParameterValue(P::IsBubbleGumCreateStickyGumArea)) !=
                             0) {
    // SpawnGumArea divides 1 by this speed to get the tick period, so zero and negative values are
    // refused here. A speed of 4 gives a tick every 0.25.
    if (_gumAreaDotDamageAttackSpeed <= 0)
        throw DataErrorException(Format("Invalid Gum Dot damage AttackSpeed[{0}]. Must be equal or larger than 0.",
                                        _gumAreaDotDamageAttackSpeed));
}

std::string BubbleGumSkill::ProjectilePathFor(DisguiseKitId kit) {
    switch (kit) {
        case DisguiseKitId::Gum_Default:
        case DisguiseKitId::Gum_Performer_Oriel:
        case DisguiseKitId::Gum_Explorer_Vizez: return "Stages/Projectiles/Gum_Projectile/GumProjectile";
        case DisguiseKitId::Gum_Spy:
        case DisguiseKitId::Gum_IceSpy: return "Stages/Projectiles/Gum_Projectile/GumProjectile_SPY";
        default:
            throw InvalidOperationException(
                Format("버블껌을 사용하는 플레이어 캐릭터의 변장 키트는 껌이어야 합니다. 현재 변장 키트: [{0}]", kit));
    }
}

void BubbleGumSkill::Activate(PlayerCharacter& owner, Stage& stage, float now) {
    // This lookup throws for a wrong kit, so it runs before the attack speed modifier is added and
    // the bar is taken from the pool; a failure leaves neither behind.
    _slimeProjectileBodyPath = ProjectilePathFor(owner.DisguiseKitId());
    SkillBase::Activate(owner, stage, now);
    _characterStats.CharacterAttackSpeed.AddModifier(_attackSpeedIncreaser);
    // The first shot waits a fixed 2 seconds whatever the attack speed; FirePeriod sets the later
    // ones.
    _fireAt = now + 2;
    _miniGumAmount = static_cast<int>(_customParameters.GetParameterValue(P::CleavageGum));
    // The bar is pooled and may carry state from an earlier use, so its parent, position, scale,
    // visibility and fill are all set again.
    _gumSlider = &ResourcePool::Instance().InstantiateFromResource<Engine::SpriteRenderer>(GUM_SLIDER_TEMPLATE_PATH);
    _gumSlider->GetNode().SetParent(&owner.GetNode(), Keep::Local);
    _gumSlider->GetNode().SetLocalPosition({0, -0.63f});
    _gumSlider->GetNode().SetLocalScale(1);
    _gumSlider->GetNode().SetActive(true);
    _gumSlider->SetFillAmount(0);
    if (IsTranscendent()) {
        Random& random = stage.GetRandom();
        // The offset is drawn per axis, so the spot lies in a square reaching 5 each way from the
        // hero. SpawnGumArea passes on _miniGumAmount, which therefore has to be read before this
        // call.
        SpawnGumArea(owner, stage, owner.Pos() + Vec2{random.Range(-5.0f, 5.0f), random.Range(-5.0f, 5.0f)}, true,
                     _isCreateStickyGumArea);
    }
}

void BubbleGumSkill::Deactivate(PlayerCharacter& owner, Stage& stage, float now) {
    // The flag is copied before the base call, which may change it. Only a skill that was active
    // gives back its modifier and bar, so a repeated call does not remove them twice.
    const bool wasActivated = IsActivated;
    SkillBase::Deactivate(owner, stage, now);
    if (!wasActivated)
        return;
    _characterStats.CharacterAttackSpeed.RemoveModifier(_attackSpeedIncreaser);
    // A gum still in flight now grows its area without mini gums, because SpawnGumArea reads this
    // count when the gum lands.
    _miniGumAmount = 0;
    if (_gumSlider)
        ResourcePool::Instance().PutBackInstance(GUM_SLIDER_TEMPLATE_PATH, *_gumSlider);
    _gumSlider = nullptr;
}

float BubbleGumSkill::FirePeriod() const {
    const float attackSpeed = _characterStats.CharacterAttackSpeed.Value();
    // Each extra gum lengthens the period by its own delay, leaving the volley time to finish.
    // Attack speed 2 with two extra gums gives 0.5 + 0.4 = 0.9, the last extra leaving at 0.4. An
    // attack speed of zero or less counts as a period of 10 instead of dividing by it.
    return (attackSpeed <= 0 ? 10 : 1 / attackSpeed) + MULTIPLE_FIRE_DELAY * static_cast<float>(_additionalFireCount);
}

float BubbleGumSkill::ChargeBarValue() const {
    return _gumSlider ? _gumSlider->FillAmount() : 0;
}

void BubbleGumSkill::Update(PlayerCharacter& owner, Stage& stage, float now) {
    // Death holds the bar and the shot but leaves _fireAt alone, so a shot that came due meanwhile
    // goes off in the first update after a revival.
    if (owner.IsDead())
        return;
    const float period = FirePeriod();
    // Dividing by the period less 0.1 fills the bar that much before the shot. With a period of 1,
    // half a second before the shot gives 0.5 / 0.9, about 0.56, and 0.1 before it gives 1.
    if (_gumSlider)
        _gumSlider->SetFillAmount((period + now - _fireAt) / (period - 0.1f));
    if (now < _fireAt)
        return;
    // Counted from now and not from the missed due time, so a long frame costs some delay and does
    // not cause a burst of catch-up shots.
    _fireAt = now + period;
    if (_gumSlider)
        _gumSlider->SetFillAmount(0);
    const float rangeRatio = _characterStats.AttackRangeDistanceRatio.Value();
    const float range = GUM_PROJECTILE_ATTACK_RANGE * rangeRatio;
    const float radius = GUM_PROJECTILE_RADIUS * rangeRatio;
    // The search reaches further than the gum flies: at a range ratio of 1 it covers 18.6 against
    // a flight of 12. A gum may thus stop short of its target and grow its area there.
    const float searchRange = range * 1.3f + 3;
    // Starts a new volley. The extra gums add to the same set, whose pointers are only compared
    // and not followed.
    _aimedTargets.clear();
    FireGum(owner, stage, Aim(owner, stage, searchRange), range, radius, IsTranscendent());
    // Runs once per volley; the extra gums do not trigger it again.
    if (IHeroConditionalEffects* effects = owner.ConditionalEffects())
        effects->OnBasicSkillUsed(owner, stage);
    // The extra gums follow on the player's clock, which neither a pause nor the game's speed stretches; they belong
    // to this stay of the hero on this stage, and still fly if the skill has meanwhile ended.
    const float firedAt = GameTime::UnscaledNow();
    // Two extra gums leave 0.2 and 0.4 seconds after the first. Range and radius are those of the
    // first shot, but each gum aims when it leaves, so it follows enemies that have moved or died.
    for (int i = 0; i < _additionalFireCount; ++i)
        stage.UnscaledDelays().At(firedAt + MULTIPLE_FIRE_DELAY * static_cast<float>(i + 1), _alive,
                                  [this, &owner, &stage, searchRange, range, radius] {
                                      FireGum(owner, stage, Aim(owner, stage, searchRange), range, radius,
                                              IsTranscendent());
                                  });
}

Vec2 BubbleGumSkill::Aim(PlayerCharacter& owner, Stage& stage, float searchRange) {
    const AllianceType enemies = ToEnemyAlliance(owner.Alliance());
    Character* target = stage.FindClosestCharacter(enemies, owner.CenterPos(), searchRange, [&](Character& c) {
        return IsHittable(c) && !_aimedTargets.contains(&c);
    });
    // When every enemy in reach has been aimed at, a repeat is allowed, so a lone enemy draws the
    // whole volley.
    if (!target)
        target = stage.FindClosestCharacter(enemies, owner.CenterPos(), searchRange, IsHittable);
    Vec2 direction;
    if (target) {
        _aimedTargets.insert(target);
        direction = (target->Pos() - owner.CenterPos()).Normalized();
    } else if (IStageBreakableItem* item = stage.FindClosestBreakableItemObjectExceptFence(owner.CenterPos());
               item && Distance(item->Position(), owner.CenterPos()) <= searchRange) {
        // Breakable items count only when no enemy is in reach. The item search takes no distance,
        // hence the check in the condition above.
        direction = (item->Position() - owner.CenterPos()).Normalized();
    }
    // Covers both an empty surrounding and a target exactly on the hero's centre, neither of which
    // yields a direction.
    if (direction.SqrMagnitude() == 0)
        direction = HeadingOf(owner);
    return direction;
}

void BubbleGumSkill::FireGum(PlayerCharacter& owner, Stage& stage, Vec2 direction, float aliveDistance, float radius,
                             bool special) {
    // The direct hit uses the same rate as one tick of the area.
    float damage = CombatSystem::CalculateCharacterBasicAttackDamage(_characterStats, _gumAreaDotDamageRate) *
                   _bubbleGumDamageRatio;
    float sizeRate = 1;
    // With extra gums every gum of the volley shrinks, the first included. One extra gum makes two
    // hits of 0.62, or 1.24 times a single gum's damage, and the base radius of 0.85 becomes about
    // 0.69.
    if (_additionalFireCount >= 1) {
        sizeRate = MULTIPLE_FIRE_RADIUS_RATE;
        radius *= MULTIPLE_FIRE_RADIUS_RATE;
        damage *= MULTIPLE_FIRE_DAMAGE_COEFFICIENT;
    }
    const bool sticky = _isCreateStickyGumArea;
    ProjectileObject& gum = CreateProjectile(
        stage, {_slimeProjectileBodyPath,
                owner.CenterPos(),
                {.Alliance = owner.Alliance(),
                 .Owner = &owner,
                 .BaseDamage = damage,
                 .Direction = direction,
                 .Speed = GUM_PROJECTILE_SPEED,
                 .CollidingRadius = radius,
                 .BodyResourceSizeRate = sizeRate,
                 .AliveDistance = aliveDistance,
                 .HitChances = 1,
                 .IsRemovableBySpinBladeObject = false,
                 .OnHitCharacter =
                     [](Stage& at, Character& target, Vec2 hitPosition, ProjectileObject& projectile) {
                         const bool hit = projectile.TryHitCharacter(at, target, hitPosition, projectile);
                         // The gum ends at the first character it touches even if the hit did not
                         // count, whereas a stage object stops it only on a counted hit.
                         projectile.ForceRemoveAllHitChances(at);
                         return hit;
                     },
                 .OnHitStageObject =
                     [](Stage& at, Engine::Collider& collider, ProjectileObject& projectile) {
                         const bool hit = projectile.TryHitObject(at, collider, projectile);
                         if (hit)
                             projectile.ForceRemoveAllHitChances(at);
                         return hit;
                     },
                 .OnFinished =
                     [this, alive = _alive.CurrentLifetime(), hero = Handle<PlayerCharacter>(owner), special, sticky](
                         Stage& at, ProjectileObject& projectile, bool) {
                         // Both checks come before the member call: the hero may have gone and the
                         // skill object may have been destroyed while the gum flew.
                         if (PlayerCharacter* gumOwner = hero.Get(); gumOwner && alive.IsAlive())
                             SpawnGumArea(*gumOwner, at, projectile.Position(), special, sticky);
                     }}});
    gum.GetNode().SetLocalScale(1);
    gum.FadeBodyTo(stage.EffectAlpha());
}

void BubbleGumSkill::SpawnGumArea(PlayerCharacter& owner, Stage& stage, Vec2 position, bool special, bool sticky) {
    const float damageRatio = _bubbleGumDamageRatio;
    // Stats are read when the area appears, not when the gum was fired, so a buff gained during
    // the flight counts.
    float areaRadius = _characterStats.AttackRangeDistanceRatio.Value() * _gumAreaRadius;
    float tickDamage =
        CombatSystem::CalculateCharacterBasicAttackDamage(_characterStats, _gumAreaDotDamageRate) * damageRatio;
    float popDamage =
        CombatSystem::CalculateCharacterBasicAttackDamage(_characterStats, _gumAreaExplosionDamageRate) * damageRatio;
    float pieceDamage = popDamage;
    // Taken from the burst damage before the reduction below, so that each value is reduced
    // exactly once. A burst of 100 gives sticky ticks of 25; with extra gums these become 62 and
    // 15.5.
    float stickyTickDamage = popDamage * STICKY_GUM_AREA_DAMAGE_COEFFICIENT;
    float pieceRadius = 1;
    if (_additionalFireCount >= 1) {
        popDamage *= MULTIPLE_FIRE_DAMAGE_COEFFICIENT;
        pieceDamage *= MULTIPLE_FIRE_DAMAGE_COEFFICIENT;
        tickDamage *= MULTIPLE_FIRE_DAMAGE_COEFFICIENT;
        stickyTickDamage *= MULTIPLE_FIRE_DAMAGE_COEFFICIENT;
        // Transcendent areas shrink more: a radius of 2 becomes 1.24 instead of 1.62.
        areaRadius *= IsTranscendent() ? MULTIPLE_FIRE_TRANSCENDENT_RADIUS_RATE : MULTIPLE_FIRE_RADIUS_RATE;
        pieceRadius = MULTIPLE_FIRE_RADIUS_RATE;
    }
    CreateBubbleGumAreaEffectObject(
        stage, owner,
        {.SpawnPosition = position,
         .DotDamage = tickDamage,
         .DotDamagePeriod = 1 / _gumAreaDotDamageAttackSpeed,
         .ExplosionDamage = popDamage,
         .SubProjectileDamage = pieceDamage,
         .AreaRadius = areaRadius,
         .Lifetime = _gumAreaDuration * _characterStats.DurationIncreaseRate.Value() * _bubbleGumDurationRatio,
         .MoveSpeedChangeRatio = _enemyMoveSpeedChangeRatio,
         .MoveSpeedChangeDuration = _enemyMoveSpeedChangeDuration,
         .MiniGumAmount = _miniGumAmount,
         .IsTranscendent = special,
         .PoppingProjectileRadius = pieceRadius,
         .IsCreateStickyGumArea = sticky,
         .StickyGumAreaLifeTime = STICKY_GUM_AREA_LIFE_TIME,
         .StickyGumAreaDamagePeriod = STICKY_GUM_AREA_DAMAGE_PERIOD,
         .StickyGumAreaTickDamage = stickyTickDamage});
}

}  // namespace Vexel

namespace Vexel {

void AddThrownAttackSkills(SkillBuilders& builders) {
    builders.Builders[Shared::SkillId::BubbleGum] = Build<BubbleGumSkill>;
}

}  // namespace Vexel

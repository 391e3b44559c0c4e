/*
 * Throws balls that burst where they hit and release a fan of slimes. Update picks the target and
 * fires through FireProjectile; the ball's hit callbacks lead to Split, which plays two sprite
 * animations in a row, and the hit frame of the second runs SplitNow, where the slimes are made.
 * Balls and animations may outlast the skill, so their callbacks carry its lifetime token and test
 * it before using the skill. Activate sets _owner, _looks and the drop values, which the later
 * steps rely on.
 */
#include "client/stage/skills/attacks/StickySlimeSkill.h"

#include <algorithm>

#include "base/Errors.h"
#include "base/Format.h"
#include "client/foundation/EngineGlobal.h"
#include "client/foundation/SpriteAnimations.h"
#include "client/stage/area_effects/hero/attacks/StickySlimeObject.h"
#include "client/stage/characters/CombatSystem.h"
#include "client/stage/heroes/CustomParameterManager.h"
#include "client/stage/heroes/PlayerCharacter.h"
#include "client/stage/monsters/MonsterDrops.h"
#include "client/stage/objects/projectiles/ProjectileFactories.h"
#include "client/stage/runtime/Stage.h"
#include "client/stage/runtime/StageObjects.h"
#include "client/stage/skills/SkillBuilders.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/modes/DefenceStaticDataRepository.h"
#include "shared/static_data/modes/RaidStaticDataRepository.h"
#include "shared/static_data/stages/ChapterStaticDataRepository.h"
#include "shared/static_data/stages/StageStaticDataRepository.h"

namespace Vexel {

using Shared::DisguiseKitId;
using P = CustomParameterType;

// Tuning is copied once here, except the speed bonus from gold, which SplitNow reads afresh. The
// slime count cuts the row's value and the bonus to whole numbers separately: 3.5 and 1.5 give 4,
// not 5.
StickySlimeSkill::StickySlimeSkill(const SkillInputs& inputs)
    : SkillBase(inputs.Row),
      _characterStats(inputs.Stats),
      _customParameters(inputs.Parameters),
      _attackPowerRate(inputs.Row.Parameter1),
      _attackSpeedIncreaser(MakeModifier(inputs.Row.Parameter2, StatModType::Flat, this)),
      _slimeAmount(static_cast<int>(inputs.Row.Parameter3) +
                   static_cast<int>(inputs.Parameters.GetParameterValue(P::IncreaseStickySlimeSplitAmount))),
      _slimeSectorAngle(inputs.Row.Parameter4),
      _slimeForwardMoveDistance(inputs.Row.Parameter5),
      _slimeRadius(inputs.Row.Parameter6),
      _dropChance(inputs.Parameters.GetParameterValue(P::VavodoBonusItemDropChance)),
      _itemAcquireAdditionalRangeGrade(inputs.Parameters.GetParameterValue(P::VavodoSkillItemAcquireAdditionalRange)),
      _dropTranscendentAdditionalChance(
          inputs.Parameters.GetParameterValue(P::VavodoTranscendentBonusItemDropAdditionalChance)),
      _dropChancePerEliminatedMonsters(
          inputs.Parameters.GetParameterValue(P::VavodoBonusItemDropChancePerEliminatedMonsters)),
      _maxDropChanceByEliminatedMonsters(
          inputs.Parameters.GetParameterValue(P::VavodoMaxBonusItemDropChanceByEliminatedMonsters)),
      _returningSlimeStunDuration(inputs.Parameters.GetParameterValue(P::VavodoReturningSlimeStunDuration)),
      _multipleCircleFireStickySlimeStackCount(
          static_cast<int>(inputs.Parameters.GetParameterValue(P::MultipleCircleFireStickySlimeStackCount))),
      _slowDuration(inputs.Parameters.GetParameterValue(P::StickySlimeSlowDuration)),
      _slowedMoveSpeedRate(inputs.Parameters.GetParameterValue(P::StickySlimeSlowedMoveSpeedRate)) {}

// The weak pictures are passed by full name because their endings differ between kits: WeakEffect,
// _EffectWeak or Weak. The ball has no weak variant. A kit without a case throws.
StickySlimeSkill::Looks StickySlimeSkill::LooksFor(DisguiseKitId kit, bool weakEffects) {
    const auto make = [weakEffects](const char* folder, const char* ball, const char* splash, const char* splashWeak,
                                    const char* pop, const char* popWeak) {
        const std::string root = std::string("Stages/AreaEffects/StickySlime/") + folder + "/";
        return Looks{root + ball, root + (weakEffects ? splashWeak : splash), root + (weakEffects ? popWeak : pop)};
    };
    switch (kit) {
        case DisguiseKitId::Vavodo_Default:
        case DisguiseKitId::Vavodo_Fenna:
            return make("Basic", "waterIdle", "waterCollide", "waterCollideWeakEffect", "waterBoom",
                        "waterBoomWeakEffect");
        case DisguiseKitId::Vavodo_Tavick:
            return make("Tavick", "waterIdle", "waterCollide", "waterCollideWeakEffect", "waterBoom",
                        "waterBoomWeakEffect");
        case DisguiseKitId::Vavodo_IceQueen:
            return make("IceQueen", "IceIdle", "IceCollide", "IceCollide_EffectWeak", "IceBoom", "IceBoom_EffectWeak");
        case DisguiseKitId::Vavodo_Performer_Cobalt:
            return make("Performer_Cobalt", "waterIdle", "waterCollide", "waterCollideWeak", "waterBoom",
                        "waterBoomWeak");
        case DisguiseKitId::Vavodo_Cindergrave_Yu:
            return make("Cindergrave_Yu", "waterIdle", "waterCollide", "waterCollideWeak", "waterBoom",
                        "waterBoomWeak");
        default:
            throw InvalidOperationException(Format(
                "StickySlime을 사용하는 플레이어 캐릭터의 변장 키트는 바보도여야 합니다. 현재 변장 키트: [{0}]", kit));
    }
}

// Finds the chapter a stage stands for and returns that chapter's reward. A raid uses the chapter
// it requires; a defence is searched for by its stage number and uses the chapter that opens it.
// Other stage types and missing data give 0, which Activate raises to its minimum.
std::int64_t StickySlimeSkill::RewardGoldOf(const Stage& stage) {
    const Shared::StaticDataRepository& data = stage.Data();
    const auto chapterGold = [&](int chapterNumber) -> std::int64_t {
        const Shared::ChapterStaticData* chapter = data.Chapters().FindChapter(chapterNumber);
        return chapter ? chapter->RewardGold : 0;
    };
    switch (stage.GetStageType()) {
        case Shared::StageType::Chapter:
        case Shared::StageType::ChapterChallenge: return chapterGold(stage.ChapterNumber());
        case Shared::StageType::Raid: {
            const Shared::RaidStaticData* raid = FindRaidOfStage(stage);
            return raid ? chapterGold(raid->RequiredChapterNumber) : 0;
        }
        case Shared::StageType::Defence:
            for (int number = 1; number <= data.Defences().FINAL_DEFENCE_NUMBER(); ++number)
                if (const Shared::DefenceStaticData* defence = data.Defences().FindDefence(number);
                    defence && defence->StageStaticData && defence->StageStaticData->StageNumber == stage.StageNumber())
                    return chapterGold(defence->OpenConditionChapter);
            return 0;
        default: return 0;
    }
}

void StickySlimeSkill::Activate(PlayerCharacter& owner, Stage& stage, float now) {
    // Looked up before anything changes, so a kit that makes LooksFor throw leaves the attack
    // speed without the modifier.
    _looks = LooksFor(owner.DisguiseKitId(), stage.IsPlayerEffectWeakActivated());
    SkillBase::Activate(owner, stage, now);
    _characterStats.CharacterAttackSpeed.AddModifier(_attackSpeedIncreaser);
    _owner = owner;
    _throwAt = now;
    // A ten-thousandth of the chapter's reward, cut to whole gold, with 10 as the least: 253000
    // gives 25, while 50000 gives 5 and is raised to 10.
    _dropGoldAmount =
        std::max<std::int64_t>(static_cast<std::int64_t>(static_cast<double>(RewardGoldOf(stage)) * 0.0001), 10);
    // The part of the drop chance that stays the same during an activation; GetTotalDropChance
    // adds the part that grows with eliminated monsters.
    _totalFixedDropChance = _dropChance + (IsTranscendent() ? _dropTranscendentAdditionalChance : 0);
}

void StickySlimeSkill::Deactivate(PlayerCharacter& owner, Stage& stage, float now) {
    // Read before the base call, which may change it, so that the modifier is taken off once per
    // activation.
    const bool wasActivated = IsActivated;
    SkillBase::Deactivate(owner, stage, now);
    if (wasActivated)
        _characterStats.CharacterAttackSpeed.RemoveModifier(_attackSpeedIncreaser);
}

// A speed of 2.5 gives 0.4 s. Zero or a negative speed gives 10 s, which avoids a division by zero
// and a period that runs backwards.
float StickySlimeSkill::GetThrowPeriod() const {
    const float attackSpeed = _characterStats.CharacterAttackSpeed.Value();
    return attackSpeed <= 0 ? 10 : 1 / attackSpeed;
}

// With 0.001 per monster and a cap of 0.1, 40 monsters add 0.04 and 150 add 0.1. The inner max
// keeps the upper bound from falling below the lower one, which std::clamp does not allow; a
// negative cap thus adds nothing.
float StickySlimeSkill::GetTotalDropChance(const Stage& stage) const {
    return _totalFixedDropChance +
           std::clamp(_dropChancePerEliminatedMonsters * static_cast<float>(stage.EliminatedMonsters()), 0.0f,
                      std::max(_maxDropChanceByEliminatedMonsters, 0.0f));
}

// Enemies come before breakable items. With neither in range the method returns before _throwAt
// moves on, so the ball leaves at the first update that finds a target.
void StickySlimeSkill::Update(PlayerCharacter& owner, Stage& stage, float now) {
    if (owner.IsDead() || now < _throwAt)
        return;
    const float range = _characterStats.AttackRangeDistanceRatio.Value() * BASIC_FINDING_RADIUS;
    Vec2 targetPoint;
    if (Character* target = owner.FindBasicAttackTarget(stage, range))
        targetPoint = target->CenterPos();
    else if (IStageBreakableItem* item = owner.FindClosestBreakableItemObjectExceptFence(stage, range))
        targetPoint = item->Position();
    else
        return;
    bool ring = false;
    // With a count of 5, the fifth throw is a ring and the counter starts over. Throws are counted
    // after a target was found, so waiting does not bring the ring closer. A count of 0 turns
    // rings off, as the first test then keeps the counter from rising.
    if (_multipleCircleFireStickySlimeStackCount >= 1 &&
        ++_multipleCircleFireStickySlimeStack >= _multipleCircleFireStickySlimeStackCount) {
        _multipleCircleFireStickySlimeStack = 0;
        ring = true;
    }
    if (ring)
        FireCircleShape(owner, stage, owner.CenterPos());
    else
        FireProjectile(owner, stage, owner.CenterPos(), (targetPoint - owner.CenterPos()).Normalized());
    // Unlike the other basic attacks, a throw is not reported as a use of the basic skill.
    PlaySkillSoundEffect(owner.CenterPos());
    // Counted from the actual throw and not from the planned time, so a long wait is not made up
    // for by a burst of balls.
    _throwAt = now + GetThrowPeriod();
}

// The ring ignores the target: its first ball goes straight up and the others follow at equal
// angles, 45 degrees apart if there were 8.
void StickySlimeSkill::FireCircleShape(PlayerCharacter& owner, Stage& stage, Vec2 firePosition) {
    for (int i = 0; i < MULTIPLE_CIRCLE_FIRE_AMOUNT; ++i)
        FireProjectile(owner, stage, firePosition,
                       Vec2{0, 1}.Rotated(360.0f / MULTIPLE_CIRCLE_FIRE_AMOUNT * static_cast<float>(i)));
}

void StickySlimeSkill::FireProjectile(PlayerCharacter& owner, Stage& stage, Vec2 firePosition, Vec2 fireDirection) {
    const bool transcendent = IsTranscendent();
    const float radius = _characterStats.AttackRangeDistanceRatio.Value() *
                         (transcendent ? TRANSCENDENT_SPLIT_OBJECT_RADIUS : NORMAL_SPLIT_OBJECT_RADIUS);
    // The callbacks below hold a bare pointer to the skill, and the ball may still fly when the
    // skill is gone. They keep a copy of this token and ask it first.
    const Lifetime alive = _alive.CurrentLifetime();
    ProjectileObject& ball = CreateProjectile(
        stage,
        {_looks.Ball,
         firePosition,
         {.Alliance = owner.Alliance(),
          .Owner = &owner,
          .BaseDamage = CombatSystem::CalculateCharacterBasicAttackDamage(_characterStats, _attackPowerRate),
          .KnockBackPower = CombatSystem::CalculateCharacterAttackKnockBackPower(
              _characterStats,
              transcendent ? TRANSCENDENT_SPLIT_OBJECT_KNOCKBACK_POWER : NORMAL_SPLIT_OBJECT_KNOCKBACK_POWER),
          .Direction = fireDirection,
          .Speed = _characterStats.ProjectileMoveSpeedIncreaseRate.Value() *
                   (transcendent ? TRANSCENDENT_SPLIT_OBJECT_SPEED : NORMAL_SPLIT_OBJECT_SPEED),
          .Acceleration = transcendent ? TRANSCENDENT_SPLIT_OBJECT_ACCELERATION : NORMAL_SPLIT_OBJECT_ACCELERATION,
          .CollidingRadius = radius,
          .AliveDistance = transcendent ? TRANSCENDENT_SPLIT_OBJECT_ALIVE_DISTANCE : NORMAL_SPLIT_OBJECT_ALIVE_DISTANCE,
          .HitChances = 1,
          .IsRemovableBySpinBladeObject = false,
          .OnHitCharacter =
              [this, alive](Stage& at, Character& target, Vec2 hitPosition, ProjectileObject& projectile) {
                  // Without the skill the ball still deals its hit in the plain way, but does not
                  // split.
                  if (!alive.IsAlive())
                      return projectile.TryHitCharacter(at, target, hitPosition, projectile);
                  return OnHitCharacterHandler(at, target, hitPosition, projectile);
              },
          .OnHitStageObject =
              [this, alive](Stage& at, Engine::Collider& collider, ProjectileObject& projectile) {
                  // An object that does not take the hit leaves the ball flying. Otherwise the
                  // ball ends here even if the skill is gone; the sound and the split need the
                  // skill.
                  if (!projectile.TryHitObject(at, collider, projectile))
                      return false;
                  projectile.ForceRemoveAllHitChances(at);
                  if (alive.IsAlive()) {
                      PlaySkillHitSoundEffect(projectile.Position());
                      Split(at, projectile.Position(), projectile.Direction());
                  }
                  return true;
              }}});
    ball.GetNode().SetLocalScale(4 * radius);
    ball.FadeBodyTo(stage.EffectAlpha());
}

// The hit is tried first, but the ball ends and splits whether or not it lands. The drop is for a
// landed hit that leaves the target dead; the slimes carry drop values of their own, filled in by
// SplitNow.
bool StickySlimeSkill::OnHitCharacterHandler(Stage& stage, Character& target, Vec2 hitPosition,
                                             ProjectileObject& projectile) {
    const bool hit = projectile.TryHitCharacter(stage, target, hitPosition, projectile);
    projectile.ForceRemoveAllHitChances(stage);
    PlaySkillHitSoundEffect(projectile.Position());
    const float dropChance = GetTotalDropChance(stage);
    Split(stage, projectile.Position(), projectile.Direction());
    if (!hit)
        return false;
    if (target.IsDead())
        StickySlimeObject::DropCheckGoldOrGem(stage, dropChance, DROP_GOLD_CHANCE, _dropGoldAmount,
                                              projectile.Position());
    return true;
}

// Cuts the sector into equal slices and returns the middle of each, in degrees from the flight
// direction. Three slimes over 90 give -30, 0 and 30; two give -22.5 and 22.5; one flies straight
// on. An amount of 0 or less gives an empty list, and so no slimes.
std::vector<float> StickySlimeSkill::SplitAngles(int slimeAmount, float sectorAngle) {
    std::vector<float> angles;
    for (int i = 1 - slimeAmount; i <= slimeAmount - 1; i += 2)
        angles.push_back(static_cast<float>(i) / 2 * sectorAngle / static_cast<float>(slimeAmount));
    return angles;
}

void StickySlimeSkill::Split(Stage& stage, Vec2 position, Vec2 direction) {
    // Sizes the two sprites alone; the reach of the slimes comes from _slimeRadius in SplitNow.
    const float rho = IsTranscendent() ? TRANSCENDENT_SPLIT_OBJECT_RADIUS : NORMAL_SPLIT_OBJECT_RADIUS;
    // The slimes come out at the pop's hit frame, after the splash's, also if the skill has ended meanwhile.
    EngineGlobal::SpriteAnimations().CreateAndPlaySpriteAnimation(
        _looks.Splash, {.Position = position,
                        .RightVector = direction,
                        .Scale = Vec2::One * 4 * rho,
                        .OnHit = [this, alive = _alive.CurrentLifetime(), stageAlive = stage.CurrentLifetime(), &stage,
                                  position, direction, rho] {
                            // The stage is captured by reference and the skill by pointer, so both
                            // tokens are tested. Time passes between the two hit frames, which is
                            // why the inner callback tests them again.
                            if (!alive.IsAlive() || !stageAlive.IsAlive())
                                return;
                            EngineGlobal::SpriteAnimations().CreateAndPlaySpriteAnimation(
                                _looks.Pop, {.Position = position,
                                             .Scale = Vec2::One * 2 * rho,
                                             .OnHit = [this, alive, stageAlive, &stage, position, direction] {
                                                 if (alive.IsAlive() && stageAlive.IsAlive())
                                                     SplitNow(stage, position, direction);
                                             }});
                        }});
}

// Level and stats are read now, not at the throw, so a change while the ball was in the air counts
// for the slimes. If the owner no longer resolves, no slimes appear.
void StickySlimeSkill::SplitNow(Stage& stage, Vec2 position, Vec2 direction) {
    PlayerCharacter* owner = _owner.Get();
    if (!owner)
        return;
    const bool transcendent = IsTranscendent();
    const float damage = 0.5f * CombatSystem::CalculateCharacterBasicAttackDamage(_characterStats, _attackPowerRate);
    // A flat gold increase of 0.5 with a coefficient of 0.4 gives 1.2, which speeds up both the
    // way out and the way back.
    const float goldFactor =
        1 + _characterStats.GoldIncreaseRate.GetTotalFlat() *
                _customParameters.GetParameterValue(P::VavodoIncreaseSlimeSpeedPerGoldIncreaseRateCoefficient);
    const float speedRate = _characterStats.ProjectileMoveSpeedIncreaseRate.Value();
    const float forwardSpeed =
        speedRate * (transcendent ? TRANSCENDENT_SLIME_FORWARD_MOVE_SPEED : NORMAL_SLIME_FORWARD_MOVE_SPEED) *
        goldFactor;
    const float backwardSpeed =
        speedRate * (transcendent ? TRANSCENDENT_SLIME_BACKWARD_MOVE_SPEED : NORMAL_SLIME_BACKWARD_MOVE_SPEED) *
        goldFactor;
    // Holds what the slimes of one split have in common. The duration follows from distance and
    // speed, 3 / 6 = 0.5 s, so a faster slime travels as far in less time; a speed of 0 gives a
    // duration of 0 instead of a division by zero. The drop chance is fixed here, and monsters
    // eliminated later do not raise it for these slimes.
    const StickySlimeUse base{
        .Damage = damage,
        .ObjectRadius = _characterStats.AttackRangeDistanceRatio.Value() * _slimeRadius,
        .StartPosition = position,
        .ForwardMoveSpeed = forwardSpeed,
        .ForwardMoveDuration = forwardSpeed > 0 ? _slimeForwardMoveDistance / forwardSpeed : 0,
        .BackwardMoveSpeed = backwardSpeed,
        .ItemAcquireAdditionalRange = _itemAcquireAdditionalRangeGrade + BASIC_ITEM_ACQUIRE_ADDITIONAL_RANGE,
        .DropChance = GetTotalDropChance(stage),
        .GoldChance = DROP_GOLD_CHANCE,
        .DropGoldAmount = _dropGoldAmount,
        .SlowDuration = _slowDuration,
        .SlowedMoveSpeedRate = _slowedMoveSpeedRate,
        .ReturningSlimeStunDuration = _returningSlimeStunDuration};
    // Each slime gets its own copy, which differs from the others in direction alone.
    for (float angle : SplitAngles(_slimeAmount, _slimeSectorAngle)) {
        StickySlimeUse use = base;
        use.ForwardDirection = direction.Rotated(angle);
        if (transcendent)
            CreateStickySlimeTranscendentObject(stage, *owner, use);
        else
            CreateStickySlimeNormalObject(stage, *owner, use);
    }
}

void AddStickySlimeSkill(SkillBuilders& builders) {
    builders.Builders[Shared::SkillId::StickySlime] = Build<StickySlimeSkill>;
}

}  // namespace Vexel

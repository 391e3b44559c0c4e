/*
 * Fires the hero's basic shots at its attack speed and, once transcendent, adds a ring of homing
 * missiles every so many shots. The constructor copies the numbers of the row and the hero's
 * custom parameters; Activate adds the attack speed modifier, the aim and the fire clips, and
 * Deactivate takes them away. Each Update on a living hero picks a direction and turns the aim to
 * it, then shoots only if the wait since the last shot is over. A shot strikes an enemy right at
 * the muzzle directly, sends out bullets, or does both. The function at the end registers the
 * basic attack skills.
 */
#include "client/stage/skills/attacks/AlphaGatlingSkill.h"

#include "client/stage/skills/attacks/AlphaAim.h"

#include "base/Errors.h"
#include "base/Format.h"
#include "client/foundation/EngineGlobal.h"
#include "client/foundation/SpriteAnimations.h"
#include "client/stage/area_effects/hero/attacks/AlphaGatlingHomingAreaEffectObject.h"
#include "client/stage/characters/CombatSystem.h"
#include "client/stage/characters/TargetAreas.h"
#include "client/stage/heroes/CustomParameterManager.h"
#include "client/stage/heroes/HeroAbilities.h"
#include "client/stage/heroes/PCAnimationController.h"
#include "client/stage/heroes/PlayerCharacter.h"
#include "client/stage/heroes/PlayerCharacterController.h"
#include "client/stage/objects/projectiles/ProjectileFactories.h"
#include "client/stage/runtime/Stage.h"
#include "client/stage/skills/SkillBuilders.h"
#include "client/stage/skills/attacks/BattleYoYoSkill.h"
#include "client/stage/skills/attacks/BloodRapierSkill.h"
#include "client/stage/skills/attacks/EnchantingGlowSkill.h"
#include "client/stage/skills/attacks/IgnitionWaveSkill.h"
#include "client/stage/skills/attacks/IronFistSkill.h"
#include "client/stage/skills/attacks/ZavodSweepSkill.h"
#include "engine/scene/Node.h"

namespace Vexel {

using Shared::DisguiseKitId;
using namespace CombatSystem;

namespace {}  // namespace

AlphaGatlingSkill::AlphaGatlingSkill(const SkillInputs& inputs)
    : SkillBase(inputs.Row),
      _characterStats(inputs.Stats),
      _customParameters(inputs.Parameters),
      _attackPowerRate(inputs.Row.Parameter1),
      _attackSpeedIncreaser(MakeModifier(inputs.Row.Parameter2, StatModType::Flat, this)),
      _knockBackPower(inputs.Row.Parameter3),
      _hitChance(static_cast<int>(inputs.Row.Parameter4)),
      _homingAttackPowerRate(inputs.Row.Parameter5),
      _homingAreaEffectRadius(inputs.Row.Parameter6) {
    // These values are copied once, so a parameter that changes later does not reach this object.
    // IsFireExplosiveBullet is read at each shot instead.
    const CustomParameterManager& p = inputs.Parameters;
    _homingFireAmount =
        8 + static_cast<int>(p.GetParameterValue(CustomParameterType::IncreaseAlphaHomingMissileAmount));
    // The number of shots from one homing volley to the next: a ratio of 1 gives 40, 0.5 gives 20.
    // The cast drops the fraction, so 0.02 gives 0, which Update takes as no volleys.
    _homingFireCountTiming =
        static_cast<int>(40 * p.GetParameterValue(CustomParameterType::AlphaHomingMissileAttackPeriodRatio));
    // Halved because FireDirection compares it with the angle to one side of the aim: 30 in the
    // parameter allows 15 either way.
    _gradeEffectCorrectionAngle = p.GetParameterValue(CustomParameterType::UpgradeAlphaGattling_CorrectionAngle) / 2;
    _increaseAlphaGatlingDamagePercent = p.GetParameterValue(CustomParameterType::IncreaseAlphaGatlingDamagePercent);
    _decreaseAlphaGatlingDamagePercent = p.GetParameterValue(CustomParameterType::DecreaseAlphaGatlingDamagePercent);
    _increaseAlphaGatlingBulletFireAmount =
        static_cast<int>(p.GetParameterValue(CustomParameterType::IncreaseAlphaGatlingBulletFireAmount));
    _increaseAlphaGatlingExplosiveBulletFireAmount =
        static_cast<int>(p.GetParameterValue(CustomParameterType::IncreaseAlphaGatlingExplosiveBulletFireAmount));
    _increaseAlphaGatlingHitChance =
        static_cast<int>(p.GetParameterValue(CustomParameterType::IncreaseAlphaGatlingHitChance));
    // Kept as a factor, so a rate of 0.25 multiplies the radius of the blast by 1.25.
    _explosiveBulletExplosionRadiusRate =
        1 + p.GetParameterValue(CustomParameterType::ExplosiveBulletIncreaseExplosionRadiusRate);
}

std::string AlphaGatlingSkill::ProjectilePathFor(DisguiseKitId kit) {
    switch (kit) {
        case DisguiseKitId::Alpha_Default:
        case DisguiseKitId::Alpha_Pinky:
        case DisguiseKitId::Alpha_Sugarbel:
        case DisguiseKitId::Alpha_MatchGirl: return DEFAULT_PROJECTILE_TEMPLATE_PATH;
        case DisguiseKitId::Alpha_Cobalt: return COBALT_PROJECTILE_TEMPLATE_PATH;
        case DisguiseKitId::Alpha_Album_Tesk: return ALBUM_TESK_PROJECTILE_TEMPLATE_PATH;
        case DisguiseKitId::Alpha_Cindergrave_Vizez: return CINDERGRAVE_VIZEZ_PROJECTILE_TEMPLATE_PATH;
        // The kits that share the default bullet are listed by name above, so a kit without a case
        // throws here instead of quietly firing the default one.
        default:
            throw InvalidOperationException(Format(
                "알파 개틀링을 사용하는 플레이어 캐릭터의 변장 키트는 알파여야 합니다. 현재 변장 키트: [{0}]", kit));
    }
}

void AlphaGatlingSkill::Activate(PlayerCharacter& owner, Stage& stage, float now) {
    // Done before anything is switched on: a kit that does not fit throws while the stats and the
    // aim are still untouched.
    _projectilePath = ProjectilePathFor(owner.DisguiseKitId());
    SkillBase::Activate(owner, stage, now);
    _characterStats.CharacterAttackSpeed.AddModifier(_attackSpeedIncreaser);
    // May be zero for a hero that stands still; FireDirection then falls back to straight up.
    _prevFireDirection = owner.MoveDir;
    // A resurrection restarts a gun that never stopped: it keeps one aim.
    if (AlphaAim* shown = _aim.Get())
        shown->GetNode().Destroy();
    // The aim is a child of the hero's node, so its place is given as the offset from the hero's
    // position to its centre.
    _aim = Handle<AlphaAim>(AlphaAim::Create(owner.GetNode(), owner.CenterPos() - owner.Pos()));
    _aim->Initialize();
    // Emptied first, so that a second activation does not list the clips twice. Names the skeleton
    // does not know are skipped, which can leave the list shorter than FIRE_ANIMATION_NAMES, or
    // empty.
    _fireAnimations.clear();
    if (auto* body = dynamic_cast<PCAnimationController*>(&owner.AnimationController())) {
        for (const char* name : FIRE_ANIMATION_NAMES)
            if (const Engine::RigClip* clip = body->FindAnimation(name))
                _fireAnimations.push_back(clip);
        // The head loops on the track just below those of the shots, so no shot replaces it.
        if (const Engine::RigClip* head = body->FindAnimation(FIRE_HEAD_ANIMATION_NAME))
            body->SetAnimation(FIRE_TRACK_START_INDEX - 1, head, true);
    }
    // The first homing volley comes with the fourth shot.
    _currentFireCount = _homingFireCountTiming - 4;
}

void AlphaGatlingSkill::Deactivate(PlayerCharacter& owner, Stage& stage, float now) {
    const bool wasActivated = IsActivated;
    SkillBase::Deactivate(owner, stage, now);
    if (!wasActivated)
        return;
    // From here on Activate is undone. A skill that was not on has returned above, since its
    // modifier is not on the stat.
    _characterStats.CharacterAttackSpeed.RemoveModifier(_attackSpeedIncreaser);
    _currentFireCount = 0;
    _fireAnimations.clear();
    // The head would go on firing on its loop after the gun has stopped.
    if (auto* body = dynamic_cast<PCAnimationController*>(&owner.AnimationController()))
        for (int track = FIRE_TRACK_START_INDEX - 1;
             track < FIRE_TRACK_START_INDEX + static_cast<int>(FIRE_ANIMATION_NAMES.size()); ++track)
            body->ClearTrack(track);
    // The hero is pooled and outlives this level of the gun: the aim goes with the phase that showed it.
    if (AlphaAim* aim = _aim.Get())
        aim->GetNode().Destroy();
    _aim = nullptr;
}

void AlphaGatlingSkill::PlayFireAnimation(PlayerCharacter& owner) {
    // A skeleton without fire clips fires without them.
    auto* body = dynamic_cast<PCAnimationController*>(&owner.AnimationController());
    if (_fireAnimations.empty() || !body)
        return;
    const auto count = static_cast<std::int64_t>(_fireAnimations.size());
    // Goes through the clips in turn. The count starts four below the volley timing and can be
    // negative when that is short, and % keeps the sign in C++; adding the number of clips brings
    // it back into range, so -1 with 3 clips gives 2.
    const auto index = static_cast<int>((_currentFireCount % count + count) % count);
    // The index picks the track as well, so with several clips a shot does not replace the clip of
    // the shot before it.
    body->SetAnimation(FIRE_TRACK_START_INDEX + index, _fireAnimations[static_cast<std::size_t>(index)], false);
}

// Chooses a base aim from the player's walk or from the last search, then may bend it towards an
// enemy close to that line. Only the base aim is kept in _prevFireDirection; the bent one is
// returned but not stored, so the correction starts from the unbent aim on each call.
Vec2 AlphaGatlingSkill::FireDirection(PlayerCharacter& owner, Stage& stage, float now) {
    const AllianceType enemies = ToEnemyAlliance(owner.Alliance());
    Vec2 candidate;
    // A hero whose controller takes the player's input aims where it walks and keeps that aim while it stands; with
    // no such controller it turns to the nearest enemy now and then.
    if (const PlayerCharacterController* controller = owner.HeroController(); controller && controller->IsValid()) {
        if (owner.MoveDir.SqrMagnitude() > 0) {
            _prevFireDirection = owner.MoveDir;
        } else if (_prevFireDirection.SqrMagnitude() == 0) {
            // A hero that has not walked yet has no aim to keep and fires straight up.
            _prevFireDirection = {0, 1};
        }
        candidate = _prevFireDirection;
    } else {
        // The largest float means that no search has been scheduled yet, so the first call
        // searches at once.
        if (_autoPlayTargetSearchAt == std::numeric_limits<float>::max())
            _autoPlayTargetSearchAt = now;
        // Between searches, and when nobody is in range, the former direction stays. The aim
        // therefore does not follow a moving enemy from frame to frame.
        if (now >= _autoPlayTargetSearchAt) {
            _autoPlayTargetSearchAt += AUTO_PLAY_TARGET_SEARCH_INTERVAL;
            if (Character* target =
                    stage.FindClosestCharacter(enemies, owner.CenterPos(), TARGET_SEARCH_AREA_RADIUS, IsHittable))
                _prevFireDirection = DirectionTo(owner.CenterPos(), target->CenterPos());
        }
        if (_prevFireDirection.SqrMagnitude() == 0)
            _prevFireDirection = {0, 1};
        candidate = _prevFireDirection;
    }
    // Takes the first enemy in the list that lies within the half angle, which need not be the
    // nearest or the one closest to the line. With a half angle of 15, an enemy 10 degrees off
    // draws the shot and one 20 degrees off is passed over. An angle of 0 leaves the aim as it is.
    if (_gradeEffectCorrectionAngle > 0) {
        std::vector<Character*> targets;
        stage.FindCharactersInArea(enemies, CircularTargetArea(owner.Pos(), TARGET_SEARCH_AREA_RADIUS), IsHittable,
                                   targets);
        for (Character* target : targets) {
            const Vec2 to = target->Pos() - owner.Pos();
            if (AngleBetween(to, candidate) <= _gradeEffectCorrectionAngle)
                return to.Normalized();
        }
    }
    return candidate.Normalized();
}

// The offset follows the walk and not the fire direction, so a standing hero fires from around its
// centre. Each call draws two random numbers: the point the gun's bone is aimed from and the point
// the bullets start from differ, and an extra call would shift the stage's random sequence.
Vec2 AlphaGatlingSkill::FirePosition(PlayerCharacter& owner, Stage& stage) const {
    Random& random = stage.GetRandom();
    const Vec2 jitter{random.Range(-0.3f, 0.3f), random.Range(-0.3f, 0.3f)};
    return owner.CenterPos() + owner.MoveDir * FIRE_OFFSET_DISTANCE + jitter;
}

void AlphaGatlingSkill::Update(PlayerCharacter& owner, Stage& stage, float now) {
    if (owner.IsDead())
        return;
    // Worked out before the wait is checked, so that the aim and the gun keep turning between
    // shots.
    const Vec2 fireDirection = FireDirection(owner, stage, now);
    if (AlphaAim* aim = _aim.Get())
        aim->SetArrow(fireDirection);
    const float knockBack = CalculateCharacterAttackKnockBackPower(_characterStats, _knockBackPower);
    // The gun's bone points ten ahead of the muzzle; the body keeps its own facing and clips.
    if (auto* body = dynamic_cast<PCAnimationController*>(&owner.AnimationController()))
        body->SetAimBoneTowards(FirePosition(owner, stage) + fireDirection * 10);
    // The wait is the inverse of the attack speed: a speed of 4 waits 0.25. The stat is read on
    // each update, so a change of speed acts on the wait that is already running.
    if (now < _lastAttackedAt + 1 / _characterStats.CharacterAttackSpeed.Value())
        return;
    // Raised before the volley check. With a timing of 40 the count starts at 36, so the fourth
    // shot brings it to 40 and the 44th to 80, and each of these releases a volley.
    ++_currentFireCount;
    PlayFireAnimation(owner);
    // A ratio that leaves no shots between volleys releases none, rather than dividing by zero.
    if (IsTranscendent() && _homingFireCountTiming > 0 && _currentFireCount % _homingFireCountTiming == 0)
        ReleaseHomingMissiles(owner, stage, knockBack);
    const bool explosive = _customParameters.GetParameterValue(CustomParameterType::IsFireExplosiveBullet) != 0;

    const float damage = CalculateCharacterBasicAttackDamage(_characterStats, _attackPowerRate);
    // The circle's centre lies half the offset ahead and its radius is the same half, so it
    // reaches from the hero's centre to the full offset: an offset of 1 gives a centre at 0.5 and
    // a radius of 0.5.
    const Vec2 muzzle = owner.CenterPos() + fireDirection * FIRE_OFFSET_DISTANCE * 0.5f;
    Character* touching =
        stage.FindClosestCharacter(ToEnemyAlliance(owner.Alliance()), muzzle, FIRE_OFFSET_DISTANCE * 0.5f, IsHittable);
    PlaySkillSoundEffect(owner.Pos());
    if (touching) {
        touching->Hitted(stage, &owner, damage * DamageRate(), false,
                         DirectionTo(owner.CenterPos(), touching->CenterPos()) * knockBack, touching->CenterPos(),
                         StaticData().SkillHitSFXPath);
    }
    // A direct hit takes the place of a single plain bullet. Bullets still go out when nothing was
    // touched, when the shot has extra ones, or when a round may hit at least twice, as with a hit
    // chance of 1 and an increase of 1.
    if (!touching || _increaseAlphaGatlingBulletFireAmount > 0 || _hitChance + _increaseAlphaGatlingHitChance >= 2)
        FireBullet(owner, stage, fireDirection, _knockBackPower,
                   PROJECTILE_MOVE_SPEED * _characterStats.ProjectileMoveSpeedIncreaseRate.Value(), explosive);
    // Told once per shot, whether it struck directly, sent out bullets or did both.
    if (IHeroConditionalEffects* effects = owner.ConditionalEffects())
        effects->OnBasicSkillUsed(owner, stage);
    // Counted from the actual time of the shot, so time lost to a late frame is not made up.
    _lastAttackedAt = now;
}

void AlphaGatlingSkill::FireBullet(PlayerCharacter& owner, Stage& stage, Vec2 direction, float knockBackPower,
                                   float speed, bool explosive) {
    const float damage = CalculateCharacterBasicAttackDamage(_characterStats, _attackPowerRate) * DamageRate();
    const float explosionDamage = damage * EXPLOSIVE_BULLET_EXPLOSION_DAMAGE_COEFFICIENT;
    // One round, the extra ones, and further ones for explosive fire only: increases of 2 and 1
    // give 3 plain rounds or 4 explosive ones.
    const int count =
        1 + _increaseAlphaGatlingBulletFireAmount + (explosive ? _increaseAlphaGatlingExplosiveBulletFireAmount : 0);
    const Vec2 position = FirePosition(owner, stage);
    const int hitChances = _hitChance + _increaseAlphaGatlingHitChance;
    const float rangeRatio = _characterStats.AttackRangeDistanceRatio.Value();
    const float explosionRadius = EXPLOSIVE_BULLET_DEFAULT_EXPLOSION_RADIUS * _explosiveBulletExplosionRadiusRate;
    // The callbacks below run when a round strikes, after this method has returned. They carry the
    // handle and ask it for the hero before dealing blast damage.
    Handle<Character> hero(owner);
    // Steps of two spread the rounds evenly around the aim, 5 degrees apart. Three rounds take i =
    // -2, 0, 2 and turn by -5, 0 and 5 degrees; two take -1 and 1 and turn by -2.5 and 2.5; a
    // single one flies straight.
    for (int i = 1 - count; i <= count - 1; i += 2) {
        ProjectileSetup setup{.Alliance = owner.Alliance(),
                              .Owner = &owner,
                              .BaseDamage = damage,
                              .KnockBackPower = knockBackPower,
                              .Direction = direction.Rotated(2.5f * static_cast<float>(i)),
                              .Speed = speed,
                              .CollidingRadius = COLLIDING_RADIUS * rangeRatio,
                              .AliveDistance = PROJECTILE_ALIVE_DISTANCE,
                              .HitChances = hitChances,
                              .HitSoundPrefabPath = StaticData().SkillHitSFXPath};
        if (!explosive) {
            ProjectileObject& bullet = CreateProjectile(stage, {_projectilePath, position, setup});
            // The same ratio that widened the colliding radius, so the body grows along with what
            // it can hit.
            bullet.GetNode().SetLocalScale(rangeRatio);
            bullet.FadeBodyTo(stage.EffectAlpha());
            continue;
        }
        // Replaces the radius scaled by the range stat with a fixed one. The radius of the blast
        // does not use that stat either, so more range does not enlarge explosive rounds.
        setup.CollidingRadius = EXPLOSIVE_BULLET_RADIUS;
        setup.BodyResourceSizeRate = EXPLOSIVE_BULLET_RADIUS;
        setup.IsRemovableBySpinBladeObject = false;
        // The blast goes off where the round struck and belongs to the hero while it lives.
        setup.OnHitCharacter = [hero, explosionDamage, explosionRadius, knockBackPower](
                                   Stage& at, Character&, Vec2 hitPosition, ProjectileObject&) {
            // Played even when the hero is gone; only the damage below needs an attacker.
            PlayExplosion(at.IsPlayerEffectWeakActivated() ? EXPLOSIVE_BULLET_EXPLOSION_WEAK_BODY_PATH
                                                           : EXPLOSIVE_BULLET_EXPLOSION_BODY_PATH,
                          hitPosition, explosionRadius);
            if (Character* attacker = hero.Get())
                HitOnTargetArea(at, CircularTargetArea(hitPosition, explosionRadius), *attacker,
                                {.Damage = explosionDamage,
                                 .KnockBack = KnockBackType::Pivot,
                                 .KnockBackPivot = attacker->CenterPos(),
                                 .KnockBackPower = knockBackPower});
            return true;
        };
        setup.OnHitStageObject = [hero, explosionDamage, explosionRadius, knockBackPower](
                                     Stage& at, Engine::Collider& collider, ProjectileObject& projectile) {
            // TryHitObject decides whether the struck object counts. If it does not, there is
            // neither a picture nor blast damage.
            if (!projectile.TryHitObject(at, collider, projectile))
                return false;
            PlayExplosion(EXPLOSIVE_BULLET_EXPLOSION_BODY_PATH, projectile.Position(), explosionRadius);
            if (Character* attacker = hero.Get())
                HitOnTargetArea(at, CircularTargetArea(projectile.Position(), explosionRadius), *attacker,
                                {.Damage = explosionDamage,
                                 .KnockBack = KnockBackType::Pivot,
                                 .KnockBackPivot = attacker->CenterPos(),
                                 .KnockBackPower = knockBackPower});
            return true;
        };
        CreateProjectile(stage, {EXPLOSIVE_BULLET_BODY_PATH, position, setup}).FadeBodyTo(stage.EffectAlpha());
    }
}

void AlphaGatlingSkill::PlayExplosion(const char* path, Vec2 position, float radius) {
    // The picture grows with the radius: a radius of 2.5 plays at scale 1.
    EngineGlobal::SpriteAnimations().CreateAndPlaySpriteAnimation(
        path, {.Position = position, .Scale = Vec2::One * (radius * 0.4f)});
}

void AlphaGatlingSkill::ReleaseHomingMissiles(PlayerCharacter& owner, Stage& stage, float knockBack) {
    const float damage = CalculateCharacterBasicAttackDamage(_characterStats, _homingAttackPowerRate);
    // Spreads the missiles over a full circle, the first one straight up: 8 of them start 45
    // degrees apart. With an amount of 0 the loop does not run, so the division by it is not
    // reached.
    for (int i = 0; i < _homingFireAmount; ++i) {
        const Vec2 direction =
            Vec2{0, 1}.Rotated(360.0f / static_cast<float>(_homingFireAmount) * static_cast<float>(i));
        PlaySpawnedObjectSoundEffect(owner.Pos());
        CreateAlphaGatlingHomingAreaEffect(
            stage, owner,
            {.FindTargetRange = HOMING_MISSILE_FIND_TARGET_RANGE,
             .AreaEffectRadius = _homingAreaEffectRadius,
             .CreatePosition = owner.CenterPos() + direction * FIRE_OFFSET_DISTANCE * 0.5f,
             .StartDirection = direction,
             .MovingSpeed = 9,
             .HomingPowerRate = 10,
             .Damage = damage,
             .KnockBackPower = knockBack,
             .AliveTime = HOMING_MISSILE_ALIVE_TIME,
             .HitSoundPrefabPath = StaticData().SkillHitSFXPath});
    }
}

// Ties each basic attack to its id, so a new one needs its header above and a line here.
void AddBasicAttackSkills(SkillBuilders& builders) {
    builders.Builders[Shared::SkillId::AlphaGatling] = Build<AlphaGatlingSkill>;
    builders.Builders[Shared::SkillId::BloodRapier] = Build<BloodRapierSkill>;
    builders.Builders[Shared::SkillId::BattleYoYo] = Build<BattleYoYoSkill>;
    builders.Builders[Shared::SkillId::ZavodSweep] = Build<ZavodSweepSkill>;
    builders.Builders[Shared::SkillId::IgnitionWave] = Build<IgnitionWaveSkill>;
    builders.Builders[Shared::SkillId::IronFist] = Build<IronFistSkill>;
    builders.Builders[Shared::SkillId::EnchantingGlow] = Build<EnchantingGlowSkill>;
}

}  // namespace Vexel

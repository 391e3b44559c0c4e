// Qasimir of the mixed-era chapters and his hard self: a ring of eight fireballs that leave trails of tentacles, and
// rings of six stones that spiral out from him, the middle ring the other way. Qasimir adds three homing boomerangs
// and a call of eight shielded soldiers; the hard one adds three waves of rows of explosions across the arena.
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/bosses/kit/attacks/LaneStrikes.h"
#include "client/bosses/mixed/FirstSeriesSkills.h"
#include "client/bosses/mixed/MixedShapes.h"
#include "client/stage/monsters/Monster.h"
#include "client/stage/objects/projectiles/ProjectileObject.h"

namespace Vexel {
namespace {

// The ring halfway through the last clip; each fireball raises a tentacle where it is every 0.1 s of its flight.
void EraMix_Boss_QasimirCircleFollowUpProjectileAction(BossSkill& skill) {
    static constexpr TentacleTrail Trail{.Count = 8,
                                         .Shot = {.Body = "Stages/Projectiles/FireBall_Radius1",
                                                  .Radius = 1,
                                                  .Speed = 12,
                                                  .Acceleration = 0.1f,
                                                  .KnockBack = 0.1f,
                                                  .AliveDistance = 60,
                                                  .RemovableBySpinBlade = false},
                                         .ShotDamageRatio = 1,
                                         .Tentacle = {.Radius = 2, .Delay = 0, .IndicatorDuration = 0},
                                         .Period = 0.1f,
                                         .TentacleDamageRatio = 0.5f};
    skill.Play("SummonExecutionBegin");
    skill.Play("SummonExecutionRepeat");
    const Span attack = skill.Play("SummonExecutionEnd");
    skill.After(attack.At(0.5f), [](Cast& cast) { FireTentacleTrails(cast, Trail); });
}

// The attack clip is stretched to twice its length, and so are the moments of its three hits.
Span QasimirStretchedAttack(BossSkill& skill) {
    skill.Play("PrepareSingleExecutionBegin");
    skill.Play("PrepareSingleExecutionRepeatd");
    const Span attack = skill.Stretch("SingleExecutionAction", skill.Measure("SingleExecutionAction") * 2);
    skill.Play("SingleExecutionEnd");
    return attack;
}

// Three rings at the stretched hits, the first and last winding counter-clockwise from his left, the middle one its
// mirror image.
void SpiralStones(BossSkill& skill, float createDistance, float radiusUpSpeed) {
    static constexpr float DAMAGE_COEFFICIENT = 1;
    const SpiralRing stones{.Body = "Stages/Projectiles/StoneSmall_Radius0_5",
                            .Count = 6,
                            .AttackRadius = 0.5f,
                            .LifeTime = 15,
                            .Spiral = {.StartRadius = createDistance,
                                       .RadiusUpSpeed = radiusUpSpeed,
                                       .AngleUpSpeed = 60,
                                       .RadiusUpAcceleration = 1,
                                       .AngleUpAcceleration = 1,
                                       .BodyRotatingSpeed = 0,
                                       .MaxRadius = 9999,
                                       .MaxRadiusUpSpeed = 180,
                                       .MaxAngleUpSpeed = 90}};
    const Span attack = QasimirStretchedAttack(skill);
    int ring = 0;
    for (const char* hit : {"hit1", "hit2", "hit3"}) {
        skill.After(attack.Event(hit), [stones, isLeft = ring != 1](Cast& cast) {
            FireSpiralRing(cast, stones, cast.Center(), !isLeft, cast.SpecialAttack() * DAMAGE_COEFFICIENT);
        });
        ++ring;
    }
}

void EraMix_Boss_QasimirSpinMoveObjectAction(BossSkill& skill) {
    SpiralStones(skill, 1, 3);
}

void EraMix_Boss_QasimirHardSpinMoveObjectAction(BossSkill& skill) {
    SpiralStones(skill, 2, 2);
}

// A boomerang at each stretched hit, from his centre at the hero.
void EraMix_Boss_QasimirHomingBoomerangObjectAction(BossSkill& skill) {
    static constexpr float ReflectionHomingBoomerangDamageRatio = 1;
    static constexpr float ReflectionHomingBoomerangRadius = 0.75f, ReflectionHomingBoomerangSpeed = 13,
                           ReflectionHomingBoomerangRotateSpeed = 720, ReflectionHomingBoomerangAttackPeriod = 0.25f;
    static constexpr int ReflectionHomingBoomerangReflectionCount = 5;
    static constexpr const char* ReflectionHomingBoomerangBodyPath = "Stages/Projectiles/RedSlashObject_Radius0_75";
    static constexpr HomingBoomerang Boomerang{.Radius = ReflectionHomingBoomerangRadius,
                                               .Speed = ReflectionHomingBoomerangSpeed,
                                               .RotateSpeed = ReflectionHomingBoomerangRotateSpeed,
                                               .ReflectionCount = ReflectionHomingBoomerangReflectionCount,
                                               .AttackPeriod = ReflectionHomingBoomerangAttackPeriod,
                                               .Body = ReflectionHomingBoomerangBodyPath};
    const Span attack = QasimirStretchedAttack(skill);
    for (const char* hit : {"hit1", "hit2", "hit3"})
        skill.After(attack.Event(hit), [](Cast& cast) {
            const Vec2 from = cast.Center();
            Throw(cast, Boomerang, from, (cast.TargetPos() - from).Normalized(),
                  cast.SpecialAttack() * ReflectionHomingBoomerangDamageRatio);
        });
}

void EraMix_Boss_QasimirSummonAction(BossSkill& skill) {
    CallIn(skill, {.Type = CharacterType::EraMix_ArabianSoldier1,
                   .Amount = 8,
                   .HpWeight = 1830,
                   .AttackPowerWeight = 1770,
                   .Strategy = MonsterAIType::ShieldMeleeAI,
                   .Smoke = "Stages/ETCEffects/SummonSmokeChapter3",
                   .SummonTime = 1});
}

// Seven rows over the arena's height: the even ones, the odd ones, then the even ones again, a second apart.
void EraMix_Boss_QasimirHardHorizontalGridAreaEffectAction(BossSkill& skill) {
    static constexpr float ATTACK_COUNT = 3, INDICATOR_INTERVAL = 1, WAIT_ANIMATION_DURATION = 5;
    const Span ready = skill.Play("SummonExecutionBegin");
    skill.Loop("SummonExecutionRepeat", WAIT_ANIMATION_DURATION);
    skill.Play("SummonExecutionEnd");
    for (int i = 0; static_cast<float>(i) < ATTACK_COUNT; ++i)
        skill.After(ready.End + INDICATOR_INTERVAL * static_cast<float>(i),
                    [inverted = i % 2 == 1](Cast& cast) { StrikeLanes(cast, {.Rows = true, .Inversed = inverted}); });
}

}  // namespace

extern const BossRow EraMixQasimirBoss{
    .Name = "EraMix_Boss_Qasimir",
    .AIType = MonsterAIType::EraMix_Boss_QasimirAI,
    .Family = BossFamily::StaticList,
    .CoolTime = 1.5f,
    .Skills = {{"EraMix_Boss_QasimirHomingBoomerangObjectAction", EraMix_Boss_QasimirHomingBoomerangObjectAction},
               {"EraMix_Boss_QasimirCircleFollowUpProjectileAction", EraMix_Boss_QasimirCircleFollowUpProjectileAction},
               {"EraMix_Boss_QasimirSpinMoveObjectAction", EraMix_Boss_QasimirSpinMoveObjectAction},
               {"EraMix_Boss_QasimirSummonAction", EraMix_Boss_QasimirSummonAction}}};

extern const BossRow EraMixQasimirHardBoss{
    .Name = "EraMix_Boss_QasimirHard",
    .AIType = MonsterAIType::EraMix_Boss_QasimirHardAI,
    .Family = BossFamily::StaticList,
    .CoolTime = 1,
    .Skills = {{"EraMix_Boss_QasimirCircleFollowUpProjectileAction", EraMix_Boss_QasimirCircleFollowUpProjectileAction},
               {"EraMix_Boss_QasimirHardSpinMoveObjectAction", EraMix_Boss_QasimirHardSpinMoveObjectAction},
               {"EraMix_Boss_QasimirHardHorizontalGridAreaEffectAction",
                EraMix_Boss_QasimirHardHorizontalGridAreaEffectAction}}};

}  // namespace Vexel

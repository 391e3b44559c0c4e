// Grimwald of the mixed-era chapters: a fast charge that shoves aside whoever he runs into, thirty fire pillars on
// spread-out points that leave burns, three fans of homing bullets, and three elite stegosaurs.
#include "client/bosses/crusades/CrusadesSkills.h"
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/bosses/kit/Points.h"
#include "client/bosses/kit/Summons.h"
#include "client/bosses/kit/attacks/FirePillars.h"
#include "client/bosses/mixed/MixedShapes.h"
#include "client/stage/area_effects/monster/strikes/TelegraphedStrikes.h"
#include "client/stage/characters/TargetAreas.h"
#include "client/stage/monsters/Monster.h"
#include "client/stage/runtime/Stage.h"

namespace Vexel {
namespace {

// No damage of his own: every frame of the run, whoever is inside his collider is pushed straight away from him.
void EraMixGrimwaldDashKnockbackAction(BossSkill& skill) {
    static constexpr float DashDuration = 0.5f, DashSpeed = 20;
    const DashSpan run = skill.Dash({.Speed = DashSpeed, .Duration = DashDuration, .WarnsAtFirstFrame = true});
    skill.During({.Start = run.Start, .End = run.End}, [](Cast& cast) {
        std::vector<Character*> touched;
        cast.GetStage().FindAliveCharactersInArea(ToEnemyAlliance(cast.Owner().Alliance()),
                                                  CircularTargetArea(cast.Feet(), cast.Owner().ColliderRadius()),
                                                  touched);
        for (Character* character : touched)
            PushAway(cast, *character, cast.Center(), character->CenterPos());
    });
}

// The points are chosen as the skill begins; all thirty pillars rise at the close's hit and strike together 2 s later.
void EraMixGrimwaldMultipleRandomAreaEffectAction(BossSkill& skill) {
    static constexpr int AreaEffectAmount = 30;
    skill.Play("PeriodicExecutionBegin");
    skill.Play("PeriodicExecutionRepeat");
    const Span end = skill.Play("PeriodicExecutionEnd");
    auto positions = std::make_shared<std::vector<Vec2>>();
    skill.After(skill.Start(), [positions](Cast& cast) {
        *positions = DropPositions(cast, AreaEffectAmount, WarnedFirePillars.Radius);
    });
    skill.After(end.Hit(), [positions](Cast& cast) { RaiseFirePillars(cast, *positions, WarnedFirePillars); });
}

// −40, 0 and 40 degrees about the aim at each attack's hit, aimed anew from where he stands.
void EraMixGrimwaldSectorHomingProjectileAction(BossSkill& skill) {
    static constexpr float DAMAGE_COEFFICIENT = 1;
    static constexpr FanShape Fan{.Count = 3, .Sector = 120};
    static constexpr Homing Bullet{.Body = "Stages/Projectiles/BulletSmallRadius0_2",
                                   .Radius = 0.2f,
                                   .Speed = 10,
                                   .HomingPower = 2,
                                   .LifeTime = 12,
                                   .HitChances = 1,
                                   .FacesItsWay = true};
    skill.Play("PrepareSingleExecutionBegin2");
    skill.Play("PrepareSingleExecutionRepeat2");
    for (const char* attack : {"SingleExecutionAction2", "SingleExecutionAction3", "SingleExecutionAction2"})
        skill.After(skill.Play(attack).Hit(), [](Cast& cast) {
            for (const Vec2 direction : CentredFan(cast.AimFromCenter(), Fan))
                Fire(cast, Bullet, cast.Center(), direction, cast.SpecialAttack() * DAMAGE_COEFFICIENT);
        });
    skill.Play("SingleExecutionEnd2");
}

// Three stegosaurs at points drawn over the whole arena, warned of from the start; they appear for as long as the
// close lasts.
void EraMixGrimwaldSummonAction(BossSkill& skill) {
    static constexpr int SummonAmount = 3;
    static constexpr float SummonTime = 1;
    static const SummonRecord Stegosaur{.Type = CharacterType::EraMix_EliteStegosaurus,
                                        .HpWeight = 3038,
                                        .AttackPowerWeight = 270,
                                        .Strategy = MonsterAIType::MeleeAttackAI,
                                        .Smoke = "Stages/ETCEffects/SummonSmokeChapter3"};
    const Span ready = skill.Play("SummonExecutionBegin");
    skill.Loop("SummonExecutionRepeat", SummonTime);
    const Span end = skill.Play("SummonExecutionEnd");
    const Cast now = skill.Present();
    const std::vector<Vec2> points = PointsInRect(now.Arena(), SummonAmount, now.Dice());
    skill.After(skill.Start(), [points, warnFor = ready.Length() + SummonTime](Cast& cast) {
        MarkSummons(cast, Stegosaur, points, warnFor);
    });
    skill.After(ready.End + SummonTime,
                [points, appear = end.Length()](Cast& cast) { Summon(cast, Stegosaur, points, appear); });
}

}  // namespace

extern const BossRow EraMixGrimwaldBoss{
    .Name = "EraMix_Grimwald",
    .AIType = MonsterAIType::EraMix_GrimwaldAI,
    .Family = BossFamily::StaticList,
    .CoolTime = 2,
    .Skills = {{"EraMixGrimwaldDashKnockbackAction", EraMixGrimwaldDashKnockbackAction},
               {"EraMixGrimwaldSectorHomingProjectileAction", EraMixGrimwaldSectorHomingProjectileAction},
               {"EraMixGrimwaldMultipleRandomAreaEffectAction", EraMixGrimwaldMultipleRandomAreaEffectAction},
               {"EraMixGrimwaldSummonAction", EraMixGrimwaldSummonAction}}};

// The hard Grimwald of the dungeon's vault: all but the stegosaurs, and a shorter rest.
extern const BossRow DungeonGrimwaldHardBoss{
    .Name = "Dungeon_Boss_GrimwaldHard",
    .AIType = MonsterAIType::Dungeon_Boss_GrimwaldHardAI,
    .Family = BossFamily::StaticList,
    .CoolTime = 0.8f,
    .Skills = {EraMixGrimwaldBoss.Skills[0], EraMixGrimwaldBoss.Skills[1], EraMixGrimwaldBoss.Skills[2]}};

}  // namespace Vexel

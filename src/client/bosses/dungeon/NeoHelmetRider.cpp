// The relic Neo helmet rider of the dungeon: a ring of eight homing balls from him every 8 s for as long as he lives,
// set going once he first sees a hero; three turning rings of lava balls; a jump out of reach while rocks rain on
// the arena, landing by the corner farthest from the hero; and a red lightning ball from his eye that bounces about
// the arena for two minutes.
#include "client/bosses/earth_guardian/chapters_73_to_79/NeoHelmetRider.h"
#include "client/bosses/earth_guardian/NeoGuardianSkills.h"
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/stage/area_effects/monster/bodies/BouncingBodies.h"
#include "client/stage/monsters/Monster.h"

namespace Vexel {
namespace {

// The emitter fires its first ring at once; the homing balls chase the hero it was set on.
void Dungeon_Boss_NeoHelmetRiderPeriodicCircularFireHomingProjectileAction(BossSkill& skill) {
    SetHomingRingsGoing(skill, {.Begin = "SummonExecutionBegin",
                                .Middle = "SummonExecutionRepeat",
                                .End = "SummonExecutionEnd",
                                .DamageCoefficient = 1,
                                .Speed = 13});
}

void Dungeon_Boss_NeoHelmetRiderCircularFireProjectileAction(BossSkill& skill) {
    NeoHelmetRiderCircularFire(skill, 3, true);
}

void Dungeon_Boss_NeoHelmetRiderJumpMultiAreaEffectAction(BossSkill& skill) {
    NeoHelmetRiderJump(skill);
}

void Dungeon_Boss_NeoHelmetRiderReflectionObjectAction(BossSkill& skill) {
    static constexpr float REFLECTION_OBJECT_DAMAGE_COEFFICIENT = 1;
    static constexpr BouncingMultiHit Ball{.Body = "Stages/Projectiles/LightningBallRedRadius1_5",
                                           .Radius = 1.5f,
                                           .Speed = 10,
                                           .LifeTime = 120,
                                           .HitChances = 9999};
    skill.Play("PrepareAreaAttackBegin");
    const Span attack = skill.Play("SingleExecutionAction");
    skill.Play("SingleExecutionEnd");
    skill.After(attack.Hit(), [](Cast& cast) {
        const Vec2 toTarget = cast.TargetCenter() - cast.Center();
        Fire(cast, Ball, cast.Bone("Laser_eye_attack02"),
             toTarget.Magnitude() <= 0.00001f ? Vec2{} : toTarget.Normalized(),
             cast.SpecialAttack() * REFLECTION_OBJECT_DAMAGE_COEFFICIENT);
    });
}

const SkillDefinition HomingRings{"Dungeon_Boss_NeoHelmetRiderPeriodicCircularFireHomingProjectileAction",
                                  Dungeon_Boss_NeoHelmetRiderPeriodicCircularFireHomingProjectileAction};

}  // namespace

extern const BossRow DungeonNeoHelmetRiderBoss{
    .Name = "Dungeon_Boss_NeoHelmetRider",
    .AIType = MonsterAIType::Dungeon_Boss_NeoHelmetRiderAI,
    .Family = BossFamily::StaticList,
    .CoolTime = 1.5f,
    .Skills = {{"Dungeon_Boss_NeoHelmetRiderCircularFireProjectileAction",
                Dungeon_Boss_NeoHelmetRiderCircularFireProjectileAction},
               {"Dungeon_Boss_NeoHelmetRiderReflectionObjectAction", Dungeon_Boss_NeoHelmetRiderReflectionObjectAction},
               {"Dungeon_Boss_NeoHelmetRiderJumpMultiAreaEffectAction",
                Dungeon_Boss_NeoHelmetRiderJumpMultiAreaEffectAction}},
    .Opening = &HomingRings,
    .OpeningAtTarget = true};

}  // namespace Vexel

// The relic Neo helmet rider of the dungeon: a ring of eight homing balls from him every 8 s for as long as he lives,
// set going once he first sees a hero; three turning rings of lava balls; a jump out of reach while rocks rain on
// the arena, landing by the corner farthest from the hero; and a red lightning ball from his eye that bounces about
// the arena for two minutes.
#include "client/bosses/earth_guardian/NeoGuardianSkills.h"
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/stage/area_effects/monster/BouncingBodies.h"
#include "client/stage/area_effects/monster/ThrownAndFallingStrikes.h"
#include "client/stage/characters/CombatSystem.h"
#include "client/stage/monsters/Monster.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Node.h"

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

// Rings from straight right, each turned 10 degrees further.
void Dungeon_Boss_NeoHelmetRiderCircularFireProjectileAction(BossSkill& skill) {
    static constexpr float FIRE_INTERVAL = 0.3f, FIRE_ANGLE_STEP = 10, PROJECTILE_DAMAGE_COEFFICIENT = 1;
    static constexpr int FIRE_COUNT = 3, PROJECTILE_AMOUNT = 16;
    static constexpr Straight LavaBall{
        .Body = "Stages/Projectiles/LavaBallRadius0_5", .Radius = 0.5f, .Speed = 16, .AliveDistance = 50};
    const Span ready = skill.Play("PrepareAreaAttackBegin");
    skill.Loop("PrepareAreaAttackRepeat", FIRE_INTERVAL * FIRE_COUNT);
    skill.Times(
        {.First = ready.End, .Count = FIRE_COUNT, .Period = FIRE_INTERVAL, .Strict = true}, [](Cast& cast, int i) {
            for (const Vec2 direction :
                 Ring({.Count = PROJECTILE_AMOUNT, .Offset = FIRE_ANGLE_STEP * static_cast<float>(i), .From = {1, 0}}))
                Fire(cast, LavaBall, cast.Center(), direction, cast.SpecialAttack() * PROJECTILE_DAMAGE_COEFFICIENT);
        });
}

// The corner in the quarter away from the hero, 2 in towards the arena's middle.
Vec2 GetFarthestPositionFromTarget(const Rect& arena, Vec2 target) {
    static constexpr float LANDING_POSITION_DISTANCE_FORM_CORNER = 2;
    const Vec2 centre{arena.X + arena.Width * 0.5f, arena.Y + arena.Height * 0.5f};
    const Vec2 corner{target.X > centre.X ? arena.X : arena.X + arena.Width,
                      target.Y > centre.Y ? arena.Y : arena.Y + arena.Height};
    return corner + (centre - corner).Normalized() * LANDING_POSITION_DISTANCE_FORM_CORNER;
}

// Out of reach in the air, with nobody able to touch or bump into him, from the take-off to the landing; all of it
// given back however the jump ends, a stun in the air included.
void Dungeon_Boss_NeoHelmetRiderJumpMultiAreaEffectAction(BossSkill& skill) {
    static constexpr float LANDING_DELAY = 0.5f, AREA_EFFECT_DAMAGE_COEFFICIENT = 1;
    static constexpr float AREA_EFFECT_INDICATOR_DURATION = 0.5f, AREA_EFFECT_RADIUS = 1.5f,
                           AREA_EFFECT_DROP_TIME = 0.75f;
    static constexpr int CREATE_AREA_EFFECT_AMOUNT = 20;
    const Span jump = skill.Play("AreaAttackBegin");
    skill.Wait(LANDING_DELAY);
    skill.Play("AreaAttack");
    const Cast now = skill.Present();
    const Rect arena = now.Arena();
    skill.After(jump.End, [&skill, points = CombatSystem::GetRandomInsideRectPositions(
                                       arena, AREA_EFFECT_RADIUS, CREATE_AREA_EFFECT_AMOUNT, now.Dice())](Cast& cast) {
        skill.Immune();
        skill.NoContactDamage();
        skill.SwitchOffCollider();
        for (const Vec2 point : points)
            CreateFallingRockAreaEffect(cast.GetStage(),
                                        {.Owner = &cast.Owner(),
                                         .Position = point,
                                         .Delay = 0,
                                         .IndicatorTime = AREA_EFFECT_INDICATOR_DURATION,
                                         .DropTime = AREA_EFFECT_DROP_TIME,
                                         .Damage = cast.SpecialAttack() * AREA_EFFECT_DAMAGE_COEFFICIENT,
                                         .Radius = AREA_EFFECT_RADIUS});
    });
    skill.After(jump.End + LANDING_DELAY, [arena](Cast& cast) {
        Monster& boss = cast.Owner();
        boss.GetNode().SetPosition(GetFarthestPositionFromTarget(arena, cast.TargetCenter()));
        if (boss.IsImmuneToHit())
            boss.UnsetImmuneToHit();
        boss.SetCheckHitOnCollisionArea(true);
        if (auto* collider = boss.GetNode().FindComponent<Engine::CircleCollider>())
            collider->SetEnabled(true);
    });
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
    .Opening = &HomingRings};

}  // namespace Vexel

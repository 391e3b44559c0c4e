// The Neo CatusMen: a charge that sheds bouncing stars to both sides, two charges that leave two lines of blasts
// beside their way, and three fans that turn a little further each time. He opens the fight with a hazard that blows
// up eight random spots of the arena every four seconds for as long as he lives.
#include <memory>

#include "client/bosses/earth_guardian/NeoGuardianSkills.h"
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/stage/area_effects/monster/strikes/PeriodicEmitters.h"
#include "client/stage/monsters/Monster.h"

namespace Vexel {
namespace {

void EarthGuardian_Boss_NeoCatusMenDashAction(BossSkill& skill) {
    ChargeSheddingStars(skill, {.DashSpeed = 20, .StarLifeTime = 10});
}

// Each charge aims anew as it starts to move; a blast 2.5 to either side of his feet every 0.2 s of the run, its end
// included, each warned of for 0.8 s.
void EarthGuardian_Boss_NeoCatusMenDashAndFireDualExplosionAction(BossSkill& skill) {
    static constexpr int DASH_COUNT = 2;
    static constexpr float DASH_SPEED = 20, DASH_DURATION = 1, FIRE_DELAY = 0.2f;
    static constexpr float EXPLOSION_DISTANCE_FROM_OWNER = 2.5f, EXPLOSION_DAMAGE_COEFFICIENT = 1;
    static constexpr Blast Explosion{.Radius = 3, .Warning = 0.8f};
    for (int k = 0; k < DASH_COUNT; ++k)
        skill.Dash({.Speed = DASH_SPEED,
                    .Duration = DASH_DURATION,
                    .Landing = "DashEnd_3",
                    .Warning = DashWarning::None,
                    .WarnsAtFirstFrame = true,
                    .ShotPeriod = FIRE_DELAY,
                    .ShotsToTheEnd = true,
                    .Shot = [](Cast& cast, Vec2 direction) {
                        for (const float turn : {90.0f, -90.0f})
                            Strike(cast, Explosion,
                                   cast.Feet() + direction.Rotated(turn) * EXPLOSION_DISTANCE_FROM_OWNER,
                                   cast.SpecialAttack() * EXPLOSION_DAMAGE_COEFFICIENT);
                    }});
}

// Eight blasts over the arena, 0.1 s apart after a warning of 2.5 s, every 4 s until he dies, at the power he had as
// the hazard came. He takes it up once in his life: going back to idle does not add a second one, since he goes idle
// whenever his only enemy cannot be hit, and every return would leave one more hazard that never stops.
void EarthGuardian_Boss_NeoCatusMenPeriodicRandomExplosionAction(BossSkill& skill) {
    static constexpr float EXPLOSION_DAMAGE_RATIO = 1;
    skill.Play("PrepareSingleExecutionBegin");
    skill.Play("PrepareSingleExecutionRepeat");
    const Span attack = skill.Play("SingleExecutionAction");
    skill.Play("SingleExecutionEnd");
    skill.After(attack.Hit(), [](Cast& cast) {
        CreatePeriodicExplosionAreaEffectObject(cast.GetStage(),
                                                {.Owner = &cast.Owner(),
                                                 .ExplosionAmount = 8,
                                                 .ExplosionDamage = cast.SpecialAttack() * EXPLOSION_DAMAGE_RATIO,
                                                 .IndicatorDuration = 2.5f,
                                                 .ExplosionInterval = 0.1f,
                                                 .ExplosionCyclePeriod = 4});
    });
}

// Fans of eight over 180 degrees 0.1 s apart from the attack's hit, turned by 0, 5 and 10 degrees about the aim the
// first one took.
void EarthGuardian_Boss_NeoCatusMenSectorProjectileAction(BossSkill& skill) {
    static constexpr int FIRE_COUNT = 3;
    static constexpr float FIRE_INTERVAL = 0.1f, ANGLE_OFFSET_PER_FIRE = 5, PROJECTILE_DAMAGE_RATIO = 0.8f;
    static constexpr FanShape Fan{.Count = 8, .Sector = 180};
    static constexpr Straight LightningBall{.Body = "Stages/Projectiles/LightningBallRadius0_3",
                                            .Radius = 0.3f,
                                            .Speed = 13,
                                            .Acceleration = 0,
                                            .KnockBack = 0.1f,
                                            .AliveDistance = 50,
                                            .RemovableBySpinBlade = false};
    skill.Play("PrepareSingleExecutionBegin");
    skill.Play("PrepareSingleExecutionRepeat");
    const Span attack = skill.Play("SingleExecutionAction");
    skill.Play("SingleExecutionEnd");
    auto targetDir = std::make_shared<Vec2>();
    skill.Times({.First = attack.Hit(), .Count = FIRE_COUNT, .Period = FIRE_INTERVAL, .Strict = true},
                [targetDir](Cast& cast, int i) {
                    const Vec2 from = cast.Center();
                    if (targetDir->SqrMagnitude() == 0)
                        *targetDir = cast.AimFrom(from);
                    for (const Vec2 direction :
                         CentredFan(targetDir->Rotated(ANGLE_OFFSET_PER_FIRE * static_cast<float>(i)), Fan))
                        Fire(cast, LightningBall, from, direction, cast.SpecialAttack() * PROJECTILE_DAMAGE_RATIO);
                });
}

const SkillDefinition PeriodicRandomExplosion{"EarthGuardian_Boss_NeoCatusMenPeriodicRandomExplosionAction",
                                              EarthGuardian_Boss_NeoCatusMenPeriodicRandomExplosionAction};

}  // namespace

extern const BossRow NeoCatusMenBoss{
    .Name = "NeoCatusMen",
    .AIType = MonsterAIType::EarthGuardian_Boss_NeoCatusMenAI,
    .Family = BossFamily::StaticList,
    .CoolTime = 1,
    .Skills = {{"EarthGuardian_Boss_NeoCatusMenDashAction", EarthGuardian_Boss_NeoCatusMenDashAction, 0},
               {"EarthGuardian_Boss_NeoCatusMenDashAndFireDualExplosionAction",
                EarthGuardian_Boss_NeoCatusMenDashAndFireDualExplosionAction, 0},
               {"EarthGuardian_Boss_NeoCatusMenSectorProjectileAction",
                EarthGuardian_Boss_NeoCatusMenSectorProjectileAction, 0}},
    .Picker = BossPicker::AnyReady,
    .Opening = &PeriodicRandomExplosion};

}  // namespace Vexel

// The Neo valor ranger: a spray of red and laser balls in random directions under a blaze, a charge that sheds
// bouncing stars to both sides, and four quick fans of ten over half a circle. He opens the fight with eight portals
// up the side walls that call soldiers in until he falls.
#include "client/bosses/earth_guardian/NeoGuardianSkills.h"
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/stage/area_effects/monster/strikes/PeriodicEmitters.h"
#include "client/stage/characters/MonsterAnimationController.h"
#include "client/stage/monsters/Monster.h"
#include "engine/animation/Rig.h"
#include "engine/scene/Node.h"

namespace Vexel {
namespace {

// A volley every 0.15 s from the wind-up's end through 2.25 s, the end included: sixteen, counted by their index so
// that the sum of the periods cannot lose the last. The blaze stays where he stood as the skill began.
void EarthGuardian_Boss_NeoValorRangerCircleProjectileAction(BossSkill& skill) {
    static constexpr int FIRE_COUNT = 15, PROJECTILE_FIRE_AMOUNT = 4, PROJECTILE2_FIRE_AMOUNT = 4;
    static constexpr float FIRE_INTERVAL = 0.15f;
    static constexpr float PROJECTILE_DAMAGE_COEFFICIENT = 0.8f, PROJECTILE2_DAMAGE_COEFFICIENT = 1;
    static constexpr Straight RedBall{.Body = "Stages/Projectiles/LightningBallRedRadius0_5",
                                      .Radius = 0.5f,
                                      .Speed = 16,
                                      .Acceleration = 1,
                                      .KnockBack = 0.1f,
                                      .AliveDistance = 100,
                                      .RemovableBySpinBlade = false};
    static constexpr Straight LaserBall{.Body = "Stages/Projectiles/LaserBallRadius0_7",
                                        .Radius = 0.7f,
                                        .Speed = 11,
                                        .Acceleration = 1,
                                        .KnockBack = 0.1f,
                                        .AliveDistance = 100,
                                        .RemovableBySpinBlade = false};
    const Span ready = skill.Play("PrepareSingleExecutionBegin");
    skill.Loop("PrepareSingleExecutionRepeat", FIRE_INTERVAL * FIRE_COUNT);
    skill.Play("SingleExecutionEnd");

    Engine::Node& effect = skill.Hold("Stages/SkillEffects/Troy_BossAchillesEffect");
    effect.SetLocalScale(1.2f);
    effect.SetActive(true);
    effect.SetPosition(skill.Owner().Pos());
    auto& blaze = effect.GetComponent<Engine::Rig>();
    blaze.ScaleX = static_cast<SkeletalMonsterAnimationController&>(skill.Owner().AnimationController()).Body().ScaleX;
    blaze.SetEmptyAnimation(0);
    blaze.AddAnimation(0, "attack02_eff", true, ready.Length());
    blaze.AddEmptyAnimation(0, 0, FIRE_INTERVAL * FIRE_COUNT);

    skill.Times({.First = ready.End, .Count = FIRE_COUNT + 1, .Period = FIRE_INTERVAL, .Strict = true},
                [](Cast& cast, int) {
                    const Vec2 from = cast.Center();
                    const auto spray = [&cast, from](const Straight& body, int amount, float coefficient) {
                        for (int i = 0; i < amount; ++i)
                            Fire(cast, body, from, Vec2{0, 1}.Rotated(cast.Dice().Range(0.0f, 360.0f)),
                                 cast.RangeAttack() * coefficient);
                    };
                    spray(RedBall, PROJECTILE_FIRE_AMOUNT, PROJECTILE_DAMAGE_COEFFICIENT);
                    spray(LaserBall, PROJECTILE2_FIRE_AMOUNT, PROJECTILE2_DAMAGE_COEFFICIENT);
                });
}

// Four portals 2.2 in from each side wall, their rows centred in four equal bands of the height less 1 at the top and
// the bottom; the left one of each row first.
void EarthGuardian_Boss_NeoValorRangerCreateSummonPortalAction(BossSkill& skill) {
    static constexpr float PORTAL_X_POSITION_OFFSET = 2.2f, PORTAL_Y_POSITION_OFFSET = 1;
    static constexpr int PORTAL_AMOUNT_PER_SIDE = 4;
    static constexpr float SUMMON_INTERVAL_MIN = 1, SUMMON_INTERVAL_MAX = 5;
    const Span begin = skill.Play("SummonExecutionBegin");
    skill.Play("SummonExecutionRepeat");
    skill.Play("SummonExecutionEnd");
    skill.After(begin.End, [](Cast& cast) {
        const Rect arena = cast.Arena();
        const float step = (arena.Height - 2 * PORTAL_Y_POSITION_OFFSET) / PORTAL_AMOUNT_PER_SIDE;
        for (int i = 0; i < PORTAL_AMOUNT_PER_SIDE; ++i) {
            const float y = arena.YMin() + PORTAL_Y_POSITION_OFFSET + step * (static_cast<float>(i) + 0.5f);
            for (const float x : {arena.XMin() + PORTAL_X_POSITION_OFFSET, arena.XMax() - PORTAL_X_POSITION_OFFSET})
                CreateNeoValorRangerSummonPortalObject(cast.GetStage(), {.Owner = &cast.Owner(),
                                                                         .Position = {x, y},
                                                                         .SummonIntervalMin = SUMMON_INTERVAL_MIN,
                                                                         .SummonIntervalMax = SUMMON_INTERVAL_MAX});
        }
    });
}

void EarthGuardian_Boss_NeoValorRangerDashAction(BossSkill& skill) {
    ChargeSheddingStars(skill, {.DashSpeed = 18, .StarLifeTime = 8});
}

// Four fans 0.1 s apart from the attack's hit, all along the aim of the first.
void EarthGuardian_Boss_NeoValorRangerSectorProjectileAction(BossSkill& skill) {
    static constexpr int FIRE_COUNT = 3;
    static constexpr float FIRE_INTERVAL = 0.1f, PROJECTILE_DAMAGE_RATIO = 1;
    static constexpr FanShape Fan{.Count = 10, .Sector = 180};
    static constexpr Straight LaserBall{.Body = "Stages/Projectiles/LaserBallRadius0_3",
                                        .Radius = 0.3f,
                                        .Speed = 15,
                                        .Acceleration = 0,
                                        .KnockBack = 0.1f,
                                        .AliveDistance = 50,
                                        .RemovableBySpinBlade = false};
    skill.Play("PrepareSingleExecutionBegin");
    skill.Play("PrepareSingleExecutionRepeat");
    const Span attack = skill.Play("SingleExecutionAction");
    skill.Play("SingleExecutionEnd");
    auto targetDir = std::make_shared<Vec2>();
    skill.Times({.First = attack.Hit(), .Count = FIRE_COUNT + 1, .Period = FIRE_INTERVAL, .Strict = true},
                [targetDir](Cast& cast, int) {
                    const Vec2 from = cast.Center();
                    if (targetDir->SqrMagnitude() == 0)
                        *targetDir = cast.AimFrom(from);
                    for (const Vec2 direction : CentredFan(*targetDir, Fan))
                        Fire(cast, LaserBall, from, direction, cast.SpecialAttack() * PROJECTILE_DAMAGE_RATIO);
                });
}

const SkillDefinition SummonPortal{"EarthGuardian_Boss_NeoValorRangerCreateSummonPortalAction",
                                   EarthGuardian_Boss_NeoValorRangerCreateSummonPortalAction};

}  // namespace

extern const BossRow NeoValorRangerBoss{
    .Name = "NeoValorRanger",
    .AIType = MonsterAIType::EarthGuardian_Boss_NeoValorRangerAI,
    .Family = BossFamily::StaticList,
    .FirstWait = 1,
    .CoolTime = 1,
    .Skills = {{"EarthGuardian_Boss_NeoValorRangerSectorProjectileAction",
                EarthGuardian_Boss_NeoValorRangerSectorProjectileAction},
               {"EarthGuardian_Boss_NeoValorRangerDashAction", EarthGuardian_Boss_NeoValorRangerDashAction},
               {"EarthGuardian_Boss_NeoValorRangerCircleProjectileAction",
                EarthGuardian_Boss_NeoValorRangerCircleProjectileAction}},
    .Opening = &SummonPortal};

}  // namespace Vexel

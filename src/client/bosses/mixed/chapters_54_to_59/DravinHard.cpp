// The hard Dravin of the mixed-era chapters: a short charge with no warning that ends in a great black slash bursting
// into sixteen, and six releases of spinning blades that leave him in pairs turning opposite ways.
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/stage/area_effects/monster/bodies/SpinMoveBodies.h"
#include "client/stage/monsters/Monster.h"

namespace Vexel {
namespace {

// The charge aims from his feet as it starts, the slash from his centre as it ends, each at where the hero is then.
void EraMix_Boss_DravinHardDashSlashAction(BossSkill& skill) {
    static constexpr float DASH_DURATION = 0.3f, DASH_SPEED = 20, SPLIT_OBJECT_DAMAGE_COEFFICIENT = 2,
                           SPLITED_PROJECTILE_DAMAGE_COEFFICIENT = 1;
    static constexpr Splitting Slash{.Radius = 2,
                                     .Speed = 10,
                                     .Bounces = false,
                                     .AliveDistance = 20,
                                     .Shards = {.Amount = 16,
                                                .Radius = 1,
                                                .Speed = 15,
                                                .Acceleration = 1,
                                                .KnockBack = 0.1f,
                                                .AliveDistance = 50,
                                                .RemovableBySpinBlade = true,
                                                .Body = "Stages/Projectiles/BlackSlash_Radius1"},
                                     .Body = "Stages/Projectiles/BlackSlash_Radius2_0"};
    const DashSpan dash = skill.Dash({.Speed = DASH_SPEED,
                                      .Duration = DASH_DURATION,
                                      .Aim = DashAim::FirstMoveOnce,
                                      .Warning = DashWarning::None,
                                      .TurnsAtWindUp = false});
    skill.After(dash.End, [](Cast& cast) {
        const Vec2 from = cast.Center();
        Fire(cast, Slash, from, cast.AimFrom(from), cast.SpecialAttack() * SPLIT_OBJECT_DAMAGE_COEFFICIENT,
             cast.SpecialAttack() * SPLITED_PROJECTILE_DAMAGE_COEFFICIENT);
    });
}

// Body i of a release turns counter-clockwise when its sign is positive; the sign alternates from body to body and,
// for the first body, from release to release, in the order the releases run.
void FireSpinMoveObject(Cast& cast, bool isInversed) {
    static constexpr int FIRE_AMOUNT = 6;
    static constexpr float AREA_EFFECT_DAMAGE_COEFFICIENT = 1;
    static constexpr SpiralParameters Blade{.StartRadius = 1,
                                            .RadiusUpSpeed = 1.5f,
                                            .AngleUpSpeed = 30,
                                            .RadiusUpAcceleration = 1,
                                            .AngleUpAcceleration = 1,
                                            .BodyRotatingSpeed = 720};
    bool positive = isInversed;
    for (int i = 0; i < FIRE_AMOUNT; ++i, positive = !positive) {
        SpiralParameters spiral = Blade;
        spiral.StartAngle = 360.0f / FIRE_AMOUNT * static_cast<float>(i);
        CreateSpinMoveObject(cast.GetStage(), {.Owner = &cast.Owner(),
                                               .Type = AreaEffectType::DravinSpinObject,
                                               .Damage = cast.SpecialAttack() * AREA_EFFECT_DAMAGE_COEFFICIENT,
                                               .StartPosition = cast.Center(),
                                               .LifeTime = 15,
                                               .AttackRadius = 0.9f,
                                               .Spiral = positive ? spiral : spiral.Mirrored()});
    }
}

void EraMix_Boss_DravinHardSpinAreaEffectAction(BossSkill& skill) {
    static constexpr int ATTACK_ANIMATION_REPEAT_COUNT = 2;
    skill.Play("PrepareSingleExecutionBegin");
    skill.Play("PrepareSingleExecutionRepeat");
    const Span attack = skill.LoopTimes("SingleExecutionAction", ATTACK_ANIMATION_REPEAT_COUNT);
    skill.Play("SingleExecutionEnd");
    auto released = std::make_shared<int>(0);
    for (int pass = 0; pass < ATTACK_ANIMATION_REPEAT_COUNT; ++pass)
        for (const char* hit : {"hit1", "hit2", "hit3"})
            skill.After(attack.Event(hit, pass),
                        [released](Cast& cast) { FireSpinMoveObject(cast, (*released)++ % 2 == 1); });
}

}  // namespace

extern const BossRow EraMixDravinHardBoss{
    .Name = "EraMix_Boss_DravinHard",
    .AIType = MonsterAIType::EraMix_Boss_DravinHardAI,
    .Family = BossFamily::StaticList,
    .CoolTime = 1,
    .Skills = {{"EraMix_Boss_DravinHardDashSlashAction", EraMix_Boss_DravinHardDashSlashAction},
               {"EraMix_Boss_DravinHardSpinAreaEffectAction", EraMix_Boss_DravinHardSpinAreaEffectAction}}};

}  // namespace Vexel

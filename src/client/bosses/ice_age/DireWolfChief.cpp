// The dire-wolf chief: three long dashes, each re-aimed at the hero as it winds up, and a spiral of ice.
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/stage/area_effects/monster/bodies/ReflectionAreaEffectObject.h"
#include "client/stage/monsters/Monster.h"

namespace Vexel {
namespace {

// Two skills lay out their whole timeline on the BossSkill when called, and the steps they leave
// there run later. The dash skill queues three wind-up, dash and landing rounds; the ice skill
// plays three clips and hangs timed shots on the middle one. The row at the end ties both to the
// boss's AI type.
void BossDireWolfChiefDashAction(BossSkill& skill) {
    static constexpr int DashCount = 3;
    // Only dash 0 winds up with dash_ready and no warning overlap; dashes 1 and 2 use dash_ready2
    // and overlap by 0.1.
    for (int dash = 0; dash < DashCount; ++dash)
        skill.Dash({.Speed = 30,
                    .Duration = 1.5f,
                    .Ready = dash == 0 ? "dash_ready" : "dash_ready2",
                    .Move = "dash",
                    .Frames = DashFrames::ThroughEnd,
                    .Landing = "dash_end",
                    .Aim = DashAim::WindUp,
                    .Warning = DashWarning::RectangleAndArrow,
                    .WarnsAtFirstFrame = true,
                    .WarningWidth = 1.5f,
                    .WarningOverlap = dash == 0 ? 0 : 0.1f});
}

// 36 shards from the mouth, one every 0.1 s, each turned 20 degrees further: two whole turns, aimed at nobody.
void BossIceDireWolfRefletiveProjectileAction(BossSkill& skill) {
    static constexpr int ProjectileAmount = 36;
    static constexpr float ProjectilePeriod = 0.1f;
    static constexpr Reflecting Shard{.Type = AreaEffectType::IceDireWolfReflectionObject,
                                      .Radius = 0.1f,
                                      .Speed = 7,
                                      .LifeTime = 8,
                                      .KnockBack = 0.1f};
    // Read once at set-up and captured by value, so all the shards of one cast hurt alike.
    const float damage = skill.Owner().RangeAttackPower();
    const Span ready = skill.Play("PrepareSingleExecutionBegin");
    // The loop lasts 0.1 * 36 = 3.6 s and the last shard is due 3.5 s in, so the shooting fits
    // before the closing clip.
    skill.Loop("PrepareSingleExecutionRepeat", ProjectilePeriod * ProjectileAmount);
    skill.Play("SingleExecutionAction");
    const std::vector<Vec2> spiral = Ring({.Count = 18, .Offset = 20});
    skill.Times({.First = ready.End, .Count = ProjectileAmount, .Period = ProjectilePeriod, .Strict = true},
                [spiral, damage](Cast& cast, int shard) {
                    // The 18 directions are used twice: shard 17 takes the last, shard 18 wraps to
                    // index 0.
                    const Vec2 direction = spiral[static_cast<std::size_t>(shard) % spiral.size()];
                    // The bone is read at each shot, so shards follow the moving head.
                    GrowIn(Fire(cast, Shard, cast.Bone("eff"), direction, damage).GetNode(), 0.75f);
                });
}

}  // namespace

// The extern gives this const external linkage, which RegisterIceAgeBosses needs to link to it.
extern const BossRow DireWolfChiefBoss{.Name = "DireWolfChief",
                                       .AIType = MonsterAIType::IceDireWolfChiefAI,
                                       .Skills = {{"DashSkill", BossDireWolfChiefDashAction},
                                                  {"HalfMoonSlashSkill", BossIceDireWolfRefletiveProjectileAction}}};

}  // namespace Vexel

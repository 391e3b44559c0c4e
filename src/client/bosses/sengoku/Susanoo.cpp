// Susanoo: walks out of the arena and dashes back through it three times dropping lightning beads to both sides,
// brings down lightning beads round the hero or in a ring round where it stood, and between skills rolls about the
// arena like a ball, burning from his first moment to his death.
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/bosses/kit/Lightning.h"
#include "client/bosses/kit/OutsideDash.h"
#include "client/stage/area_effects/monster/bodies/BeadsAndLasers.h"
#include "client/stage/monsters/Monster.h"

namespace Vexel {
namespace {

// Each dash aims at the hero as it starts, and from its first frame every 0.3 s throws a bead 5 units to each side,
// which strikes its circle 5 s later. He comes back by appearing in the middle.
void SusanooOutsideDashAction(BossSkill& skill) {
    static constexpr float BeadPeriod = 0.3f, BeadRadius = 2.5f, BeadDistance = 5, BeadWaitTime = 5;
    static constexpr float BeadSizeUpDuration = 0.25f;
    const float lightningDamage = skill.Owner().RangeAttackPower();
    DashInFromOutside(
        skill, {.Ready = "attack02_ready",
                .Out = "attack02_out",
                .Dash = "attack02",
                .Finish = "appear",
                .OutsideSpeed = 25,
                .DashSpeed = 25,
                .DashCount = 3,
                .IndicatorDuration = 0.5f,
                .Aim = DashAim::FirstMove,
                .AppearsInTheMiddle = true,
                .ShotPeriod = BeadPeriod,
                .Shot = [lightningDamage](Cast& cast, Vec2 way) {
                    for (const Vec2 side : Sides(way))
                        GrowIn(CreateSusanooBead(cast.GetStage(), {.Owner = &cast.Owner(),
                                                                   .StartPosition = cast.Center(),
                                                                   .EndPosition = cast.Center() + side * BeadDistance,
                                                                   .WaitTime = BeadWaitTime,
                                                                   .AttackRadius = BeadRadius,
                                                                   .Damage = lightningDamage})
                                   .GetNode(),
                               BeadSizeUpDuration);
                }});
}

}  // namespace

extern const BossRow SusanooBoss{
    .Name = "Susanoo",
    .AIType = MonsterAIType::SengokuSusanooAI,
    .Skills = {{"OutsideDashSkill", SusanooOutsideDashAction},
               {"RandomLightningSkill", SusanooRandomLightningAction},
               {"CircleLightningSkill", SusanooCircleLightningAction}},
    .Mover = BossMover::Bounce,
    .Aura = {.Path = "Stages/Characters/SkeletalSkeletons/Sengoku/Sengoku-BossSusanoo_fire.prefab",
             .Appear = "appear_fire",
             .Loop = "idle_fire"}};

// Susanoo of the dungeon walks at the hero between his skills, in the same fire.
extern const BossRow DungeonSusanooBoss{.Name = "Dungeon_Boss_Susanoo",
                                        .AIType = MonsterAIType::Dungeon_Boss_SusanooAI,
                                        .Family = BossFamily::StaticList,
                                        .CoolTime = 1,
                                        .Skills = {{"DoSusanooOutsideDashAction", SusanooOutsideDashAction},
                                                   {"DoSusanooRandomLightningAction", SusanooRandomLightningAction},
                                                   {"DoSusanooCircleLightningAction", SusanooCircleLightningAction}},
                                        .Aura = SusanooBoss.Aura};

}  // namespace Vexel

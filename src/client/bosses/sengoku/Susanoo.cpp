// Susanoo: walks out of the arena and dashes back through it three times dropping lightning beads to both sides,
// brings down lightning beads round the hero or in a ring round where it stood, and between skills rolls about the
// arena like a ball, burning from his first moment to his death. He can also call a wind god and a lightning god to
// his sides, a skill that no strategy of his draws.
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/bosses/kit/Points.h"
#include "client/bosses/kit/Summons.h"
#include "client/bosses/kit/attacks/Lightning.h"
#include "client/bosses/kit/attacks/OutsideDash.h"
#include "client/stage/area_effects/monster/bodies/BeadsAndLasers.h"
#include "client/stage/monsters/Monster.h"
#include "client/stage/runtime/Stage.h"
#include "shared/static_data/stages/StageStaticDataRepository.h"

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

// The call and the close, a second's idle counted between them; the gods come then, weighted as he is, appear for as
// long as the close lasts and go for his target. Summoning grounds lie under both spots and under him until they come.
// The wind god stands 8 units to his left and the lightning god 8 to his right, within the stage's full rectangle. The
// clips keep their own pace: the idle takes over a second into the call, cutting it short or holding its last frame,
// and the close follows one pass of the idle, so it may start before the gods come.
void SusanooEliteSummonAction(BossSkill& skill) {
    static constexpr float SUMMON_IDLE_DURATION = 1;
    static constexpr float SummonDistance = 8;
    static constexpr const char* Smoke = "Stages/ETCEffects/SummonSmokeChapter4";
    const float readyLength = skill.Measure("attack03_04_ready");
    skill.PlayFor("attack03_04_ready", SUMMON_IDLE_DURATION);
    skill.Loop("attack03_idle", skill.Measure("attack03_idle"));
    const Span end = skill.Play("attack03_finish");
    const float summonAt = skill.Start() + readyLength + SUMMON_IDLE_DURATION;
    skill.SetLength(readyLength + SUMMON_IDLE_DURATION + end.Length());
    const SummonRecord god{.InheritWeights = true,
                           .MarkerRadius = -1,
                           .AppearTime = end.Length(),
                           .ChasesTarget = true,
                           .Smoke = Smoke,
                           .SmokeScale = 2};
    SummonRecord windGod = god, lightningGod = god;
    windGod.Type = CharacterType::Susanoo_Summon_WindGod;
    lightningGod.Type = CharacterType::Susanoo_Summon_LightningGod;

    const Cast now = skill.Present();
    const SidePoints spots = BesideInside(now.Feet(), SummonDistance, StageRect(skill.GetStage().StaticData()));
    const float grounds = readyLength + SUMMON_IDLE_DURATION;
    MarkSummonGround(skill, spots.Left, 0.5f, grounds);
    MarkSummonGround(skill, spots.Right, 0.5f, grounds);
    MarkSummonGround(skill, now.Feet() + Vec2{0, 0.5f}, 1, grounds);
    skill.At(summonAt, [windGod, lightningGod, spots](Cast& cast) {
        Summon(cast, windGod, {spots.Left});
        Summon(cast, lightningGod, {spots.Right});
    });
}

}  // namespace

// No strategy of his calls the gods, but the skill can still be started by name.
extern const SkillDefinition SusanooEliteSummon{"SusanooEliteSummonAction", SusanooEliteSummonAction};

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

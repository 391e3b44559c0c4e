// Odin of the hard era calls his two ravens in as elites that keep fading from sight, rains purple balls from five
// portals along the top edge, throws a fan of five spears that call lightning down along their flight, borrows his
// mixed-era self's field of strikes, and can fill the right of the stage with a flock of ravens.
#include <memory>
#include <vector>

#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BorrowedSkills.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/bosses/kit/Points.h"
#include "client/bosses/kit/Summons.h"
#include "client/bosses/kit/Trails.h"
#include "client/bosses/mixed/MixedShapes.h"
#include "client/stage/area_effects/monster/ground/GroundFields.h"
#include "client/stage/monsters/Monster.h"
#include "client/stage/runtime/Stage.h"
#include "shared/static_data/stages/StageStaticDataRepository.h"

namespace Vexel {

extern const BossRow EraMixOdinBoss;

// A column at 0.4 of the width, from 0.4 of the height below the middle up in steps of a fifth of 0.8 of it.
std::vector<Vec2> OdinRavenSpawnPositions(float stageWidth, float stageHeight) {
    static constexpr int SpawnerAmount = 5;
    static constexpr float SpawnerPosXRatio = 0.4f, SpawnerPosYMinRatio = -0.4f, SpawnerPosYTotalRatio = 0.8f;
    std::vector<Vec2> points;
    for (int i = 0; i < SpawnerAmount; ++i)
        points.push_back({stageWidth * SpawnerPosXRatio,
                          stageHeight * SpawnerPosYMinRatio +
                              stageHeight * SpawnerPosYTotalRatio / SpawnerAmount * static_cast<float>(i)});
    return points;
}

namespace {

// The circles fade in as the call starts and out half a second after the elites come; the left elite rings
// bouncing balls at the hero, the right one fans shots at it, and both keep turning invisible.
void EraHard_Boss_OdinEliteSummonAction(BossSkill& skill) {
    static constexpr float SummonEffectFadeInDuration = 0.3f, SummonEffectFadeOutDuration = 0.3f, SummonDelay = 0.2f;
    static const SummonRecord Munin{.Type = CharacterType::EraHard_EliteMunin,
                                    .InheritWeights = true,
                                    .MarkerRadius = -1,
                                    .AppearTime = SummonDelay,
                                    .Strategy = MonsterAIType::InvisibleReflectionRangeAttackAI,
                                    .Smoke = "Stages/ETCEffects/SummonSmokeChapter4",
                                    .SmokeScale = 2};
    static const SummonRecord Hugin{.Type = CharacterType::EraHard_EliteHugin,
                                    .InheritWeights = true,
                                    .MarkerRadius = -1,
                                    .AppearTime = SummonDelay,
                                    .Strategy = MonsterAIType::InvisibleMultipleHorizontalEliteRangeAttackAI,
                                    .Smoke = "Stages/ETCEffects/SummonSmokeChapter4",
                                    .SmokeScale = 2};
    const Span ready = skill.Play("attack02_04_05_ready");
    skill.Play("attack02_04_05_end");
    static constexpr float SummonDistance = 5;
    const auto [left, right] =
        BesideInside(skill.Present().Feet(), SummonDistance, StageRect(skill.GetStage().StaticData()));
    const float hit = ready.Hit() - ready.Start;
    for (const Vec2 point : {left, right})
        ShowSummonCircle(
            point, {.In = SummonEffectFadeInDuration, .Hold = SummonDelay + hit, .Out = SummonEffectFadeOutDuration});
    skill.After(ready.Hit(), [left, right](Cast& cast) { SummonPair(cast, Munin, left, Hugin, right); });
}

// Each point keeps its own schedule, a raven at most a frame, until the window closes; the ravens run at the
// nearest enemy as soon as they have landed.
void EraHard_Boss_OdinMassMonsterSummonAction(BossSkill& skill) {
    static constexpr float SummonDuration = 5, SpawnInitialDelayMin = 0.1f, SpawnInitialDelayMax = 0.2f,
                           SpawnIntervalMin = 0.15f, SpawnIntervalMax = 0.3f;
    static const SummonRecord Raven{.Type = CharacterType::EraMix_Raven,
                                    .InheritWeights = true,
                                    .MarkerRadius = -1,
                                    .AppearTime = 0.1f,
                                    .ChasesTarget = true};
    const Span ready = skill.Play("attack02_04_05_ready");
    skill.Loop("attack02_04_05_act", SummonDuration);
    skill.Play("attack02_04_05_end");
    const auto& stageData = skill.GetStage().StaticData();
    const std::vector<Vec2> points = OdinRavenSpawnPositions(stageData.Width, stageData.Height);
    skill.After(ready.Hit(), [points](Cast&) {
        for (std::size_t i = 0; i < points.size(); ++i)
            ShowSummonCircle(points[i], {.In = 0.2f,
                                         .Hold = SummonDuration,
                                         .Out = 0.2f,
                                         .SortingOrder = static_cast<int>(static_cast<float>(i) - 100 * points[i].Y)});
    });
    const float windowStart = ready.End, windowEnd = ready.End + SummonDuration;
    auto spawnAts = std::make_shared<std::vector<float>>();
    for (std::size_t i = 0; i < points.size(); ++i)
        spawnAts->push_back(windowStart +
                            skill.GetStage().GetRandom().Range(SpawnInitialDelayMin, SpawnInitialDelayMax));
    skill.During({.Start = windowStart, .End = windowEnd}, [points, spawnAts, windowEnd](Cast& cast) {
        if (cast.Now > windowEnd)
            return;
        for (std::size_t i = 0; i < points.size(); ++i) {
            if (cast.Now <= (*spawnAts)[i])
                continue;
            Summon(cast, Raven, {points[i]});
            (*spawnAts)[i] = cast.Now + cast.Dice().Range(SpawnIntervalMin, SpawnIntervalMax);
        }
    });
}

// The portals burn for 8 s once open and drop a ball every 0.45 s.
void EraHard_Boss_OdinPortalProjectileAction(BossSkill& skill) {
    skill.Play("attack02_04_05_ready");
    const Span act = skill.Play("attack02_04_05_act");
    skill.Play("attack02_04_05_end");
    skill.After(act.Hit(), [](Cast& cast) {
        OpenPortalRain(cast, {.LifeTime = 8, .FireInterval = 0.45f, .BallDamageCoefficient = 0.7f});
    });
}

// Spears at −60, −30, 0, 30 and 60 degrees from the way between his middle and the hero's; each calls a strike on
// itself every 0.2 s while it flies, which warns for half a second and stuns for as long.
void EraHard_Boss_OdinSectorFollowupProjectileAction(BossSkill& skill) {
    static constexpr int ProjectileAmount = 5;
    static constexpr float SectorAngle = 120, ProjectileDamageCoefficient = 1, LightningRadius = 2,
                           LightningIndicatorDuration = 0.5f, LightningInterval = 0.2f,
                           LightningDamageCoefficient = 0.7f, LightningLifeTime = 3, LightningStunDuration = 0.5f;
    static constexpr Straight Gungnir{.Body = "Stages/AreaEffects/OdinGungnirAreaEffectObject",
                                      .Radius = 1,
                                      .Speed = 15,
                                      .Acceleration = 0,
                                      .KnockBack = 0,
                                      .AliveDistance = 40,
                                      .RemovableBySpinBlade = false};
    skill.Play("attack01_ready");
    const Span throwing = skill.Play("attack01_ing");
    skill.Play("attack01_end");
    skill.After(throwing.Hit(), [](Cast& cast) {
        const Vec2 from = cast.Center();
        const Vec2 aim = DirectionTo(from, cast.TargetCenter());
        for (const Vec2 direction : EdgeFan(aim, {.Count = ProjectileAmount, .Sector = SectorAngle})) {
            auto& spear = Fire(cast, Gungnir, from, direction, cast.RangeAttack() * ProjectileDamageCoefficient);
            RideEveryRemembering(
                cast, spear, {.First = cast.Now, .Duration = LightningLifeTime, .Period = LightningInterval},
                LightningBehind(
                    {.Radius = LightningRadius, .Warning = LightningIndicatorDuration, .Stun = LightningStunDuration},
                    LightningDamageCoefficient));
        }
    });
}

void EraMixOdinLightningObjectAction(BossSkill& skill) {
    RunBorrowedSkill(skill, EraMixOdinBoss, "EraMixOdinLightningObjectAction");
}

}  // namespace

// The flock of ravens is not on his list; the drive and the tests start it by name.
extern const SkillDefinition OdinMassMonsterSummon{"EraHard_Boss_OdinMassMonsterSummonAction",
                                                   EraHard_Boss_OdinMassMonsterSummonAction};

extern const BossRow HardOdinBoss{
    .Name = "EraHard_Boss_Odin",
    .AIType = MonsterAIType::EraHard_Boss_OdinAI,
    .Family = BossFamily::StaticList,
    .CoolTime = 1,
    .Skills = {{"EraHard_Boss_OdinEliteSummonAction", EraHard_Boss_OdinEliteSummonAction, 18},
               {"EraMixOdinLightningObjectAction", EraMixOdinLightningObjectAction, 0},
               {"EraHard_Boss_OdinPortalProjectileAction", EraHard_Boss_OdinPortalProjectileAction, 7},
               {"EraHard_Boss_OdinSectorFollowupProjectileAction", EraHard_Boss_OdinSectorFollowupProjectileAction, 0}},
    .Picker = BossPicker::AnyReady};

}  // namespace Vexel

// The Neo star cloak: an elite minotaur called in to hunt the hero with dashes, lightning down nine of ten lanes of
// the arena with one left safe, and a flood of passers-by out of ten portals about the top-right corner. Once he sees
// a hero he sets a ring of eight homing balls going from himself every 8 s, and then raises short walls about the
// arena every 8 s; both go on until he falls.
#include <cmath>
#include <vector>

#include "base/Math.h"
#include "client/bosses/earth_guardian/NeoGuardianSkills.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Summons.h"
#include "client/stage/area_effects/monster/ground/Walls.h"
#include "client/stage/area_effects/monster/strikes/LightningStrikes.h"
#include "client/stage/monsters/Monster.h"
#include "client/stage/objects/indicators/IndicatorPool.h"
#include "engine/animation/Rig.h"
#include "engine/scene/Node.h"

namespace Vexel {
namespace {

// The emitter is set on the hero as the wind-up ends.
void EarthGuardian_Boss_NeoStarCloakPeriodicCircularFireHomingProjectileAction(BossSkill& skill) {
    static constexpr float PROJECTILE_DAMAGE_COEFFICIENT = 0.8f, PROJECTILE_SPEED = 9;
    SetHomingRingsGoing(skill, {.Begin = "PrepareSingleExecutionBegin",
                                .Middle = "SingleExecutionAction",
                                .End = "SingleExecutionEnd",
                                .DamageCoefficient = PROJECTILE_DAMAGE_COEFFICIENT,
                                .Speed = PROJECTILE_SPEED});
}

// Half a second with no clip of its own: the spawner raises four lines of four pieces at once and every 8 s while he
// lives, anywhere in the arena as it stands now.
void EarthGuardian_Boss_NeoStarCloakPeriodicCreateLinearWallAction(BossSkill& skill) {
    static constexpr float ACTION_DURATION = 0.5f, SINGLE_WALL_RADIUS = 1.5f, LINEAR_WALL_LIFE_TIME = 8;
    static constexpr float INDICATOR_DURATION = 0.7f, SINGLE_WALL_GAP = 1.5f, SPAWN_PERIOD = 8;
    static constexpr int SINGLE_WALL_COUNT_PER_LINE = 4, LINEAR_WALL_COUNT_AT_ONCE = 4;
    skill.SetLength(ACTION_DURATION);
    const Cast now = skill.Present();
    CreatePeriodicCreateLinearWallObject(now.GetStage(), {.Owner = &now.Owner(),
                                                          .SingleWallRadius = SINGLE_WALL_RADIUS,
                                                          .LinearWallLifeTime = LINEAR_WALL_LIFE_TIME,
                                                          .IndicatorDuration = INDICATOR_DURATION,
                                                          .SingleWallGap = SINGLE_WALL_GAP,
                                                          .SingleWallCountPerLine = SINGLE_WALL_COUNT_PER_LINE,
                                                          .LinearWallCountAtOnce = LINEAR_WALL_COUNT_AT_ONCE,
                                                          .SpawnPeriod = SPAWN_PERIOD,
                                                          .SpawnArea = now.Arena()});
}

// One elite anywhere in the arena, its circle shown through the wind-up; it comes with the boss's own weights and
// hunts the nearest hero with dashes.
void EarthGuardian_Boss_NeoStarCloakSummonAction(BossSkill& skill) {
    static constexpr int SUMMON_AMOUNT = 1;
    static constexpr float INDICATOR_RADIUS = 1;
    static const SummonRecord Elite{.Type = CharacterType::EarthGuardian_Elite_MinotaurosA_3,
                                    .InheritWeights = true,
                                    .MarkerRadius = INDICATOR_RADIUS,
                                    .AppearTime = 0,
                                    .Strategy = MonsterAIType::MultiDashAI};
    const Span begin = skill.Play("SummonExecutionBegin");
    skill.Play("SummonExecutionEnd");
    const Cast now = skill.Present();
    const Rect arena = now.Arena();
    std::vector<Vec2> points;
    for (int i = 0; i < SUMMON_AMOUNT; ++i)
        points.push_back({now.Dice().Range(arena.XMin(), arena.XMax()), now.Dice().Range(arena.YMin(), arena.YMax())});
    SummonAt(skill, begin.End, Elite, std::move(points), SummonMarks::AsItBegins);
}

// Ten lanes across the arena, one of them, drawn at the wind-up's end, left alone. Each other lane gets a 3-unit band
// from the top edge to the bottom over 2 s, then strikes from 1 unit below the top, 2 units and 0.15 s apart going
// down, each stunning for a second.
void EarthGuardian_Boss_NeoStarCloakLightningObjectAction(BossSkill& skill) {
    static constexpr float VERTICAL_INDICATOR_WIDTH = 3, VERTICAL_INDICATOR_DURATION = 2;
    static constexpr int VERTICAL_INDICATOR_AMOUNT = 9;
    static constexpr float LIGHTNING_OBJECT_RADIUS = 1.5f, LIGHTNING_OBJECT_CREATE_INTERVAL = 0.15f;
    static constexpr float LIGHTNING_OBJECT_VERTICAL_SPACING = 2, LIGHTNING_OBJECT_DAMAGE_COEFFICIENT = 1;
    static constexpr float LIGHTNING_OBJECT_STUN_DURATION = 1;
    const Span begin = skill.Play("PeriodicExecutionBegin");
    skill.Loop("PeriodicExecutionRepeat", VERTICAL_INDICATOR_DURATION);
    skill.Play("PeriodicExecutionEnd");
    skill.After(begin.End, [](Cast& cast) {
        static constexpr int Lanes = VERTICAL_INDICATOR_AMOUNT + 1;
        const int safeAreaIndex = cast.Dice().Range(0, Lanes);
        const Rect arena = cast.Arena();
        const float laneWidth = arena.Width / static_cast<float>(Lanes);
        const float strikesPerLane = arena.Height / LIGHTNING_OBJECT_VERTICAL_SPACING;
        const int count = std::isfinite(strikesPerLane) ? FloorToInt(strikesPerLane) : 0;
        for (int i = 0; i < Lanes; ++i) {
            if (i == safeAreaIndex)
                continue;
            const float x = arena.XMin() + laneWidth * 0.5f + laneWidth * static_cast<float>(i);
            CreateDirectionalSquareRangeIndicator(cast.GetStage(), {x, arena.YMax()}, {0, -1},
                                                  {.Thickness = VERTICAL_INDICATOR_WIDTH,
                                                   .Distance = arena.Height,
                                                   .Duration = VERTICAL_INDICATOR_DURATION});
            for (int j = 0; j < count; ++j)
                CreateZeusLightningAreaEffectObject(
                    cast.GetStage(),
                    {.Owner = &cast.Owner(),
                     .AttackPosition = {x, arena.YMax() - 0.5f * LIGHTNING_OBJECT_VERTICAL_SPACING -
                                               LIGHTNING_OBJECT_VERTICAL_SPACING * static_cast<float>(j)},
                     .AttackRadius = LIGHTNING_OBJECT_RADIUS,
                     .Damage = cast.SpecialAttack() * LIGHTNING_OBJECT_DAMAGE_COEFFICIENT,
                     .Delay = VERTICAL_INDICATOR_DURATION + LIGHTNING_OBJECT_CREATE_INTERVAL * static_cast<float>(j),
                     .IndicatorTime = 0,
                     .StunDuration = LIGHTNING_OBJECT_STUN_DURATION});
        }
    });
}

// Ten points in an L about the spot 1.5 in from the top-right corner, the spot itself left out: five going left along
// the top, then five going down the right side, 3 apart.
std::vector<Vec2> CalculateSummonPositions(const Rect& arena) {
    static constexpr int SUMMON_UP_SIDE_AMOUNT = 5, SUMMON_RIGHT_SIDE_AMOUNT = 5;
    static constexpr float SUMMON_RIGHT_SIDE_X_OFFSET = -1.5f, SUMMON_UP_SIDE_Y_OFFSET = -1.5f, SUMMON_SPACING = 3;
    std::vector<Vec2> points;
    for (int i = 0; i < SUMMON_UP_SIDE_AMOUNT; ++i)
        points.push_back({arena.XMax() + SUMMON_RIGHT_SIDE_X_OFFSET - SUMMON_SPACING * static_cast<float>(i + 1),
                          arena.YMax() + SUMMON_UP_SIDE_Y_OFFSET});
    for (int i = 0; i < SUMMON_RIGHT_SIDE_AMOUNT; ++i)
        points.push_back({arena.XMax() + SUMMON_RIGHT_SIDE_X_OFFSET,
                          arena.YMax() + SUMMON_UP_SIDE_Y_OFFSET - SUMMON_SPACING * static_cast<float>(i + 1)});
    return points;
}

// Portals open on the points as the wind-up ends, and a passer-by comes out of each every 0.1 s for 1.5 s, both ends
// included: sixteen waves, counted by their index. The portals close however the skill ends; waves not yet due never
// come.
void EarthGuardian_Boss_NeoStarCloakMassiveSummonAction(BossSkill& skill) {
    static constexpr const char* SUMMON_EFFECT_PATH =
        "Stages/Characters/SkeletalSkeletons/Viking/Viking_BossLoki/LokiPortal";
    static constexpr float SUMMON_DURATION = 1.5f;
    static constexpr int SUMMON_AMOUNT = 15;
    static const SummonRecord PassBy{.Type = CharacterType::EarthGuardian_Common_PassBy,
                                     .InheritWeights = true,
                                     .MarkerRadius = -1,
                                     .AppearTime = 0,
                                     .Strategy = MonsterAIType::MeleeAttackAI};
    const Span begin = skill.Play("SummonExecutionBegin");
    skill.Loop("SummonExecutionRepeat", SUMMON_DURATION);
    skill.Play("SummonExecutionEnd");
    const std::vector<Vec2> points = CalculateSummonPositions(skill.Present().Arena());
    skill.After(begin.End, [&skill, points](Cast&) {
        for (const Vec2 point : points) {
            Engine::Node& portal = skill.Hold(SUMMON_EFFECT_PATH);
            skill.Guard([node = Handle<Engine::Node>(portal)] {
                if (Engine::Node* closing = node.Get()) {
                    closing->SetLocalScale(1);
                    closing->GetComponent<Engine::Rig>().SetEmptyAnimation(0, 0);
                    closing->SetActive(false);
                }
            });
            portal.SetPosition(point);
            portal.SetLocalScale(Vec2{0.875f, 0.35f});
            portal.SetActive(true);
            portal.GetComponent<Engine::Rig>().SetAnimation(0, "potal", true);
        }
    });
    skill.Times(
        {.First = begin.End, .Count = SUMMON_AMOUNT + 1, .Period = SUMMON_DURATION / SUMMON_AMOUNT, .Strict = true},
        [points](Cast& cast, int) { Summon(cast, PassBy, points); });
}

const SkillDefinition HomingRings{"EarthGuardian_Boss_NeoStarCloakPeriodicCircularFireHomingProjectileAction",
                                  EarthGuardian_Boss_NeoStarCloakPeriodicCircularFireHomingProjectileAction};
const SkillDefinition LinearWalls{"EarthGuardian_Boss_NeoStarCloakPeriodicCreateLinearWallAction",
                                  EarthGuardian_Boss_NeoStarCloakPeriodicCreateLinearWallAction};

}  // namespace

// The walls come once in his life, on the first free frame after the rings are set going.
extern const BossRow NeoStarCloakBoss{
    .Name = "NeoStarCloak",
    .AIType = MonsterAIType::EarthGuardian_Boss_NeoStarCloakAI,
    .Family = BossFamily::StaticList,
    .FirstWait = 2,
    .CoolTime = 1,
    .Skills = {{"EarthGuardian_Boss_NeoStarCloakSummonAction", EarthGuardian_Boss_NeoStarCloakSummonAction},
               {"EarthGuardian_Boss_NeoStarCloakLightningObjectAction",
                EarthGuardian_Boss_NeoStarCloakLightningObjectAction},
               {"EarthGuardian_Boss_NeoStarCloakMassiveSummonAction",
                EarthGuardian_Boss_NeoStarCloakMassiveSummonAction}},
    .Opening = &HomingRings,
    .OpeningAtTarget = true,
    .FollowingOpening = &LinearWalls};

}  // namespace Vexel

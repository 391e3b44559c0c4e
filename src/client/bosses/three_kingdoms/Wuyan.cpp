// Wuyan: a strike round himself with eight blades bouncing out of it, seven rocks on cells of the arena that never
// touch, twelve archers lined up along one edge shooting across it, and seven heavy soldiers called in at once.
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Points.h"
#include "client/bosses/kit/Summons.h"
#include "client/bosses/three_kingdoms/SlashSkills.h"
#include "client/stage/area_effects/monster/strikes/ThrownAndFallingStrikes.h"
#include "client/stage/area_effects/monster/strikes/VolleySpawners.h"
#include "client/stage/monsters/Monster.h"
#include "client/stage/objects/indicators/AreaIndicatorManager.h"
#include "client/stage/runtime/Stage.h"

namespace Vexel {
namespace {

void WuyanAreaEffectProjectileAction(BossSkill& skill) {
    StrikeAndRing(skill, {.Ready = "attack_slash_ready",
                          .Attack = "attack_slash_ation",
                          .AreaAttackRadius = 7,
                          .SlashAgainstFacing = true,
                          .Blades = true});
}

// The three clips of his throws; the span of the middle one.
Span Throwing(BossSkill& skill) {
    skill.Play("PeriodicExecutionBegin");
    const Span attack = skill.Play("PeriodicExecutionRepeat");
    skill.Play("PeriodicExecutionEnd");
    return attack;
}

// The rocks fall at the throw's hit, each spot blinking until the throw ends; where the grid has fewer free cells,
// fewer rocks fall.
void WuyanFallingRockAttackAction(BossSkill& skill) {
    static constexpr float RockDropDuration = 0.5f, AttackRadius = 3.5f;
    static constexpr int FallingCount = 7;
    const float damage = skill.Owner().RangeAttackPower();
    const Span attack = Throwing(skill);
    const Cast now = skill.Present();
    const std::vector<Vec2> drops =
        ScatteredOnGrid(now.Arena(), FallingCount, AttackRadius, 2 * AttackRadius, now.Dice(), GridShortfall::LeaveOut);
    auto& indicators = now.GetStage().Extension<AreaIndicatorManager>();
    for (const Vec2 drop : drops)
        indicators.CreateBlinkCircularAttackRangeIndicator(drop, AttackRadius, attack.End - skill.Start());
    skill.At(attack.Hit(), [drops, damage](Cast& cast) {
        for (const Vec2 drop : drops)
            CreateIceFallingRockAreaEffect(cast.GetStage(), {.Owner = &cast.Owner(),
                                                             .Position = drop,
                                                             .DropTime = RockDropDuration,
                                                             .Damage = damage,
                                                             .Radius = AttackRadius});
    });
}

// The chapter's Wuyan stands still for his call; the dungeon's keeps moving as he was.
constexpr GroundSummon WuyanCall{
    .Ready = "SummonExecutionBegin", .Repeat = "SummonExecutionRepeat", .End = "SummonExecutionEnd", .SummonTime = 1};
constexpr GroundSummon StandingWuyanCall{.Ready = WuyanCall.Ready,
                                         .Repeat = WuyanCall.Repeat,
                                         .End = WuyanCall.End,
                                         .SummonTime = WuyanCall.SummonTime,
                                         .StopsBoss = true};

// Seven soldiers at random points of the arena, a second after the wind-up, under grounds that play until then.
void WuyanSummonAction(BossSkill& skill) {
    static constexpr int SummonCount = 7;
    static const SummonRecord Soldier{.Type = CharacterType::Threekingdoms_WuyanHeavySoldierA,
                                      .HpWeight = 364,
                                      .AttackPowerWeight = 64,
                                      .MarkerRadius = -1,
                                      .Strategy = MonsterAIType::MeleeAttackAI,
                                      .Smoke = "Stages/ETCEffects/SummonSmokeChapter4",
                                      .SmokeScale = 1};
    SummonUnderGrounds(skill, StandingWuyanCall, {Soldier}, SummonCount);
}

// The dungeon's call: ten relic keepers at random points of the arena, weighted as Wuyan is, under the same grounds.
void Dungeon_Boss_WuyanSummonAction(BossSkill& skill) {
    static constexpr int SummonCount = 10;
    static const SummonRecord Keeper{.Type = CharacterType::Dungeon_Melee,
                                     .InheritWeights = true,
                                     .MarkerRadius = -1,
                                     .Strategy = MonsterAIType::MeleeAttackAI,
                                     .Smoke = "Stages/ETCEffects/SummonSmokeChapter4",
                                     .SmokeScale = 1};
    SummonUnderGrounds(skill, WuyanCall, {Keeper}, SummonCount);
}

}  // namespace

// Twelve lanes from 2 inside one corner to 2 inside the other, across the arena from its right or its top edge.
void WuyanRainOfArrowsAttackAction(BossSkill& skill) {
    static constexpr int ArrowCount = 12;
    static constexpr float ProjectileMoveSpeed = 30, ArcherSpawnAnimationDuration = 1;
    using Direction = ThreekingdomArcherAttackObject::DirectionType;
    const float damage = skill.Owner().RangeAttackPower();
    const Span attack = Throwing(skill);
    const Cast now = skill.Present();
    const Rect arena = now.Arena();
    const bool fromTheRight = now.Dice().Range(0, 2) == 1;
    const Vec2 aim = fromTheRight ? Vec2{-1, 0} : Vec2{0, -1};
    const Vec2 first = fromTheRight ? Vec2{arena.XMax(), arena.YMax() - 2} : Vec2{arena.XMax() - 2, arena.YMax()};
    const Vec2 step = fromTheRight ? Vec2{0, -1} : Vec2{-1, 0};
    const Vec2 offset = fromTheRight ? Vec2{1.755f, 0} : Vec2{0, 1.75f};
    const float spread = fromTheRight ? arena.Height : arena.Width;
    const float length = fromTheRight ? arena.Width : arena.Height;
    const Vec2 lane = fromTheRight ? Vec2{arena.Width, 1} : Vec2{1, arena.Height};
    const float gap = (spread - 4) / (ArrowCount - 1);
    const float warning = attack.Hit() - skill.Start() + ArcherSpawnAnimationDuration;
    auto& indicators = now.GetStage().Extension<AreaIndicatorManager>();
    std::vector<Vec2> archers;
    for (int i = 0; i < ArrowCount; ++i) {
        const Vec2 point = first + step * (gap * static_cast<float>(i));
        archers.push_back(point + offset);
        indicators.CreateSquareAttackRangeIndicator(point + aim * (arena.Width * 0.5f), lane.X, lane.Y, 0,
                                                    warning + 0.5f);
        indicators.CreateDirectionalIndicator(archers.back(), aim, length, 2 * length, 1, warning);
    }
    skill.At(attack.Hit(), [archers, damage, direction = fromTheRight ? Direction::Left : Direction::Down](Cast& cast) {
        for (const Vec2 at : archers)
            CreateThreekingdomArcher(cast.GetStage(), {.Owner = &cast.Owner(),
                                                       .SpawnPosition = at,
                                                       .ProjectileDamage = damage,
                                                       .ProjectileSpeed = ProjectileMoveSpeed,
                                                       .ProjectileAcceleration = 0,
                                                       .ProjectileAliveDistance = 1.5f * cast.Arena().Width,
                                                       .ProjectileAmount = 1,
                                                       .ProjectileFireSectorAngle = 0,
                                                       .Direction = direction});
    });
}

extern const BossRow WuyanBoss{.Name = "Wuyan",
                               .AIType = MonsterAIType::ThreekingdomsWuyanAI,
                               .Skills = {{"AreaEffectProjectileSkill", WuyanAreaEffectProjectileAction},
                                          {"FallingRockAttackSkill", WuyanFallingRockAttackAction},
                                          {"RainOfArrowsSkill", WuyanRainOfArrowsAttackAction},
                                          {"SummonSkill", WuyanSummonAction}}};

// Wuyan of the dungeon calls relic keepers in place of his soldiers.
extern const BossRow DungeonWuyanBoss{.Name = "Dungeon_Boss_Wuyan",
                                      .AIType = MonsterAIType::Dungeon_Boss_WuyanAI,
                                      .Family = BossFamily::StaticList,
                                      .CoolTime = 1.2f,
                                      .Skills = {{"WuyanAreaEffectProjectileAction", WuyanAreaEffectProjectileAction},
                                                 {"DoWuyanFallingRockAttackAction", WuyanFallingRockAttackAction},
                                                 {"DOWuyanRainOfArrowsAction", WuyanRainOfArrowsAttackAction},
                                                 {"Dungeon_Boss_WuyanSummonAction", Dungeon_Boss_WuyanSummonAction}}};

}  // namespace Vexel

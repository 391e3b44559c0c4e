// The pharaoh: a ring of mummies, archers scattered round him, a stream of bats from his own body, and sand fields
// spread over the arena. He never walks.
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/bosses/kit/Points.h"
#include "client/bosses/kit/Summons.h"
#include "client/stage/area_effects/monster/ground/GroundFields.h"
#include "client/stage/monsters/Monster.h"

namespace Vexel {
namespace {

// The summons come in one by one while he holds his pose, and wake together as it ends.
constexpr const char* SummonCircle = "Stages/SkillEffects/SummonChapter4Circle";
constexpr const char* SummonSmoke = "Stages/ETCEffects/SummonSmokeChapter4";
constexpr float HeraldLead = 0.2f;
// The pose's tail, after the last clip.
constexpr float Settle = 0.5f;

// The pharaoh's pose, held while the summons come; the span of the hold.
Span SummoningPose(BossSkill& skill, float hold) {
    skill.Play("attack_ready");
    const Span loop = skill.Loop("attack_loop", hold);
    skill.Play("attack_start");
    skill.Wait(Settle);
    return loop;
}

void SummonOneByOneAround(BossSkill& skill, const SummonRecord& summon, std::vector<Vec2> points, float hold) {
    const Span loop = SummoningPose(skill, hold);
    const int count = static_cast<int>(points.size());
    SummonOneByOne(skill,
                   {.First = loop.Start, .Count = count, .Period = hold / static_cast<float>(count), .Strict = true},
                   summon, OnPoints(std::move(points)), skill.Cursor() - Settle);
}

// Eight mummies on a circle of 5 round him, the first to his right, within half a second.
void PharaohSummonMummyAction(BossSkill& skill) {
    static constexpr int SummonTotalAmount = 8;
    static constexpr float SummonDistance = 5, SummonTime = 0.5f;
    // The mummies go straight for his target; with none left they wait as ordinary melee monsters do.
    static const SummonRecord Mummy{.Type = CharacterType::Summon_Egypt_Mummy,
                                    .InheritWeights = true,
                                    .MarkerRadius = -1,
                                    .Herald = SummonCircle,
                                    .HeraldLead = HeraldLead,
                                    .Strategy = MonsterAIType::MeleeAttackAI,
                                    .ChasesTarget = true,
                                    .Smoke = SummonSmoke,
                                    .SmokeScale = 1};
    const Vec2 centre = skill.Owner().CenterPos();
    std::vector<Vec2> points;
    for (const Vec2 direction : Ring({.Count = SummonTotalAmount, .From = {1, 0}}))
        points.push_back(centre + direction * SummonDistance);
    SummonOneByOneAround(skill, Mummy, std::move(points), SummonTime);
}

// Five archers, each 1 to 10 units from him in a random direction; nothing keeps them inside the arena.
void PharaohSummonArcherAction(BossSkill& skill) {
    static constexpr int SummonTotalAmount = 5;
    static constexpr float SummonRange = 10, SummonTime = 0.5f;
    static const SummonRecord Archer{.Type = CharacterType::Summon_Egypt_Archer,
                                     .InheritWeights = true,
                                     .MarkerRadius = -1,
                                     .Herald = SummonCircle,
                                     .HeraldLead = HeraldLead,
                                     .Strategy = MonsterAIType::RangeAttackAI,
                                     .Smoke = SummonSmoke,
                                     .SmokeScale = 1};
    Random& random = skill.GetStage().GetRandom();
    const Vec2 centre = skill.Owner().CenterPos();
    std::vector<Vec2> points;
    for (int i = 0; i < SummonTotalAmount; ++i) {
        const Vec2 direction = random.InsideUnitCircle().Normalized();
        points.push_back(centre + direction * random.Range(1.0f, SummonRange));
    }
    SummonOneByOneAround(skill, Archer, std::move(points), SummonTime);
}

// Twenty bats out of his body, 0.04 s apart, each from where he stands at its moment.
void PharaohSummonBatAction(BossSkill& skill) {
    static constexpr int SummonTotalAmount = 20;
    static constexpr float SummonDelay = 0.04f;
    static const SummonRecord Bat{.Type = CharacterType::Summon_Egypt_Bat,
                                  .InheritWeights = true,
                                  .MarkerRadius = -1,
                                  .AppearTime = 0.1f,
                                  .Strategy = MonsterAIType::MeleeAttackAI};
    const Span ready = skill.Play("attack_ready");
    skill.Loop("attack_loop", SummonDelay * SummonTotalAmount);
    skill.Play("attack_start");
    skill.SetLength(SummonTotalAmount * SummonDelay + ready.Length() + Settle);
    SummonOneByOne(skill, {.First = ready.End, .Count = SummonTotalAmount, .Period = SummonDelay, .Strict = true}, Bat,
                   [](const Cast& cast, int) { return cast.Center(); });
}

// Four sand fields on cells of the arena that do not touch, all at once as the wind-up ends.
void PharaohAreaEffectAction(BossSkill& skill) {
    static constexpr int AreaEffectAmount = 4;
    static constexpr float AreaEffectLifeTime = 3.5f, AreaEffectRadius = 2.5f, IndicatorTime = 0.5f;
    const float damage = skill.Owner().RangeAttackPower();
    const Span ready = skill.Play("attack_ready");
    skill.Loop("attack_loop", IndicatorTime + Settle);
    skill.SetLength(ready.Length() + IndicatorTime + Settle);
    const Cast now = skill.Present();
    const std::vector<Vec2> fields =
        ScatteredOnGrid(now.Arena(), AreaEffectAmount, AreaEffectRadius, 1.5f * AreaEffectRadius, now.Dice());
    skill.At(ready.End, [fields, damage](Cast& cast) {
        for (const Vec2 field : fields)
            CreateSandAreaEffectObject(cast.GetStage(), {.Owner = &cast.Owner(),
                                                         .IndicatorDuration = IndicatorTime,
                                                         .Damage = damage,
                                                         .AttackPeriod = 0.5f,
                                                         .LifeTime = AreaEffectLifeTime,
                                                         .ObjectRadius = AreaEffectRadius,
                                                         .Position = field});
    });
}

}  // namespace

extern const BossRow PharaohBoss{.Name = "Pharaoh",
                                 .AIType = MonsterAIType::EgyptPharaohAI,
                                 .CoolTime = 1.5f,
                                 .Skills = {{"SummonMummy", PharaohSummonMummyAction},
                                            {"SummonBat", PharaohSummonBatAction},
                                            {"SummonArcher", PharaohSummonArcherAction},
                                            {"AttackAreaEffect", PharaohAreaEffectAction}},
                                 .Mover = BossMover::Stand};

}  // namespace Vexel

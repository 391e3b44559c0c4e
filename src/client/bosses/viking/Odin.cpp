// Odin: lightning on random spots round the hero, his ravens Hugin and Munin called in beside him, a line of magic
// circles along one side of the arena that looses ravens for three seconds, and a lightning ball that bounces off
// the arena's edges and turns on the hero. The dungeon's own Odin calls fast runners out of the circles instead.
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Points.h"
#include "client/bosses/kit/Summons.h"
#include "client/bosses/kit/attacks/Lightning.h"
#include "client/bosses/viking/VikingSkills.h"
#include "client/stage/monsters/Monster.h"
#include "client/stage/runtime/Stage.h"
#include "shared/static_data/stages/StageStaticDataRepository.h"

namespace Vexel {
namespace {

constexpr const char* ReadyClip = "attack02_04_05_ready";
constexpr const char* EndClip = "attack02_04_05_end";

void OdinEliteSummonAction(BossSkill& skill) {
    static constexpr float SummonEffectFadeInDuration = 0.3f;
    static constexpr float SummonEffectFadeOutDuration = 0.3f;
    static constexpr float SummonDelay = 0.2f;
    static const auto raven = [](CharacterType type) {
        return SummonRecord{.Type = type,
                            .HpWeight = 100,
                            .AttackPowerWeight = 50,
                            .MarkerRadius = -1,
                            .AppearTime = SummonDelay,
                            .ChasesTarget = true,
                            .Smoke = "Stages/ETCEffects/SummonSmokeChapter4",
                            .SmokeScale = 2};
    };
    static const SummonRecord Hugin = raven(CharacterType::Viking_Hugin);
    static const SummonRecord Munin = raven(CharacterType::Viking_Munin);
    const Span ready = skill.Play(ReadyClip);
    skill.Play(EndClip);

    // 5 to the left and right of him within the stage's full rectangle, so that both may end on one spot.
    static constexpr float SummonDistance = 5;
    const auto [left, right] =
        BesideInside(skill.Present().Feet(), SummonDistance, StageRect(skill.GetStage().StaticData()));
    const float hold = ready.Hit() - skill.Start() + SummonDelay;
    for (const Vec2 point : {left, right})
        ShowSummonCircle(point, {.In = SummonEffectFadeInDuration, .Hold = hold, .Out = SummonEffectFadeOutDuration});
    skill.At(ready.Hit(), [left, right](Cast& cast) { SummonPair(cast, Hugin, left, Munin, right); });
}

// The monsters come weighted as he is and go for his target.
void MassMonsterSummon(BossSkill& skill, CharacterType type) {
    static constexpr int SpawnerAmount = 9;
    static constexpr float SummonDuration = 3;
    const SummonRecord monster{
        .Type = type, .InheritWeights = true, .MarkerRadius = -1, .AppearTime = 0.1f, .ChasesTarget = true};
    const Span ready = skill.Play(ReadyClip);
    skill.Loop("attack02_04_05_act", SummonDuration);
    skill.Play(EndClip);
    Random& random = skill.GetStage().GetRandom();

    auto spawnAts = std::make_shared<std::vector<float>>();
    for (int i = 0; i < SpawnerAmount; ++i)
        spawnAts->push_back(ready.End + random.Range(0.1f, 0.2f));
    const float spawnEndAt = ready.End + SummonDuration;
    // One side of the arena at random, whatever the hero does: a column at the left or right, a row at the top or
    // bottom, the spawners 0.8 / n of its length apart from its first end.
    const auto& stage = skill.GetStage().StaticData();
    const float w = stage.Width, h = stage.Height;
    const int side = random.Range(0, 4);
    std::vector<Vec2> points;
    for (int i = 0; i < SpawnerAmount; ++i) {
        const float along = 0.8f * static_cast<float>(i) / SpawnerAmount;
        switch (side) {
            case 0: points.push_back({-0.4f * w, -0.4f * h + along * h}); break;
            case 1: points.push_back({0.4f * w, -0.4f * h + along * h}); break;
            case 2: points.push_back({-0.4f * w + along * w, 0.4f * h}); break;
            default: points.push_back({-0.4f * w + along * w, -0.4f * h}); break;
        }
    }
    skill.At(ready.Hit(), [points](Cast&) {
        for (std::size_t i = 0; i < points.size(); ++i)
            ShowSummonCircle(points[i], {.Hold = SummonDuration,
                                         .SortingOrder = static_cast<int>(static_cast<float>(i) - 100 * points[i].Y)});
    });
    // Each spawner looses a monster every 0.15 to 0.3 s, each wait drawn anew, until the summoning time is over.
    skill.During({.Start = skill.Start(), .End = spawnEndAt, .ClosingFrame = true},
                 [spawnAts, points, spawnEndAt, monster](Cast& cast) {
                     if (spawnEndAt < cast.Now)
                         return;
                     for (std::size_t i = 0; i < points.size(); ++i) {
                         if (!(cast.Now > (*spawnAts)[i]))
                             continue;
                         Summon(cast, monster, {points[i]});
                         (*spawnAts)[i] = cast.Now + cast.Dice().Range(0.15f, 0.3f);
                     }
                 });
}

// Ravens out of the circles.
void OdinMassMonsterSummonAction(BossSkill& skill) {
    MassMonsterSummon(skill, CharacterType::Viking_Raven);
}

// The dungeon's own Odin calls the dungeon's fast runners out of them.
void Dungeon_Boss_OdinMassMonsterSummonAction(BossSkill& skill) {
    MassMonsterSummon(skill, CharacterType::Dungeon_Fast);
}

}  // namespace

extern const BossRow OdinBoss{.Name = "Odin",
                              .AIType = MonsterAIType::VikingOdinAI,
                              .Skills = {{"RandomLightning", OdinRandomLightningActionAction},
                                         {"EliteSummon", OdinEliteSummonAction},
                                         {"MassMonsterSummon", OdinMassMonsterSummonAction},
                                         {"ReflectionHoming", OdinReflectionHomingObjectAction}}};

// The dungeon's own Odin: the lightning, the mass summon and the bouncing ball, quicker between them.
extern const BossRow DungeonOdinBoss{
    .Name = "Dungeon_Boss_Odin",
    .AIType = MonsterAIType::Dungeon_Boss_OdinAI,
    .Family = BossFamily::StaticList,
    .CoolTime = 1.2f,
    .Skills = {{"DoOdinRandomLightningActionAction", OdinRandomLightningActionAction},
               {"Dungeon_Boss_OdinMassMonsterSummonAction", Dungeon_Boss_OdinMassMonsterSummonAction},
               {"DoOdinReflectionHomingObjectAction", OdinReflectionHomingObjectAction}}};

}  // namespace Vexel

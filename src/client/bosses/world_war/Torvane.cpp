// Torvane: a ring of explosions round the hero, a dash that scatters explosions round himself, three waves of
// explosions crowding on the hero, and five flame-throwers called in anywhere in the arena.
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Points.h"
#include "client/bosses/kit/Summons.h"
#include "client/bosses/world_war/WorldWarSkills.h"
#include "client/stage/monsters/Monster.h"

namespace Vexel {
namespace {

// Half-way through the dash, eight explosions fall anywhere within 6 units of him.
void TorvaneDashAreaEffectAction(BossSkill& skill) {
    static constexpr int AreaEffectAmount = 8;
    static constexpr float AreaEffectCreateDistance = 6, AreaEffectCreateAt = 0.5f, DAMAGE_COEFFICIENT = 1;
    static constexpr Blast Explosion{.Radius = 2, .Warning = 0.5f};
    const Span run = skill.Dash({.Speed = 15, .Duration = 1, .WarnsAtFirstFrame = true});
    skill.After(run.Start + AreaEffectCreateAt, [](Cast& cast) {
        for (int i = 0; i < AreaEffectAmount; ++i)
            Strike(cast, Explosion,
                   PointInDisc(cast.Center(), AreaEffectCreateDistance, DiscSpread::Uniform, cast.Dice()),
                   cast.SpecialAttack() * DAMAGE_COEFFICIENT);
    });
}

// Three waves of six explosions within 10 units of the hero, half a second apart from the skill's start, each
// crowding towards where the hero stands as it is placed.
void TorvaneRandomAreaEffectAction(BossSkill& skill) {
    static constexpr int AttackCount = 3, AreaEffectAmount = 6;
    static constexpr float AttackDelay = 0.5f, AreaEffectCreateDistance = 10, DAMAGE_COEFFICIENT = 1;
    static constexpr Blast Explosion{.Radius = 3, .Warning = 3};
    skill.Play("PeriodicExecutionBegin");
    skill.Loop("PeriodicExecutionRepeat", AttackCount * AttackDelay);
    skill.Play("PeriodicExecutionEnd");
    skill.Times(
        {.First = skill.Start(), .Count = AttackCount, .Period = AttackDelay, .Strict = true}, [](Cast& cast, int) {
            for (int i = 0; i < AreaEffectAmount; ++i)
                Strike(cast, Explosion,
                       PointInDisc(cast.TargetCenter(), AreaEffectCreateDistance, DiscSpread::CentreHeavy, cast.Dice()),
                       cast.SpecialAttack() * DAMAGE_COEFFICIENT);
        });
}

// Five flame-throwers at random points of the arena.
void TorvaneSummonAction(BossSkill& skill) {
    static constexpr float SummonTime = 1;
    static constexpr int SummonAmount = 5;
    static const SummonRecord Flamethrower{.Type = CharacterType::WorldWar_Flamethrower,
                                           .HpWeight = 767,
                                           .AttackPowerWeight = 130.6133f,
                                           .Strategy = MonsterAIType::ForwardAreaAttackEliteAI,
                                           .Smoke = "Stages/ETCEffects/SummonSmokeChapter3"};
    SummonInArena(skill, Flamethrower, SummonAmount, SummonTime);
}

}  // namespace

extern const BossRow TorvaneBoss{.Name = "WorldWar_Torvane",
                                 .AIType = MonsterAIType::WorldWar_TorvaneAI,
                                 .Family = BossFamily::StaticList,
                                 .Skills = {{"TorvaneDashAreaEffectAction", TorvaneDashAreaEffectAction},
                                            {"TorvaneRandomAreaEffectAction", TorvaneRandomAreaEffectAction},
                                            {"TorvaneCirceAreaEffectAction", RingIntoTheWait},
                                            {"TorvaneSummonAction", TorvaneSummonAction}}};

}  // namespace Vexel

// Zaydun never walks. He sends out a shock wave of radius 10 that shoves everyone away, three fans of spinning blades
// that bounce about the arena, a fan of three orbs that burst into rings of bolts, and calls in a ballista on the
// hero's side of him.
#include <memory>
#include <vector>

#include "client/bosses/crusades/CrusadesSkills.h"
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/bosses/kit/Summons.h"
#include "client/stage/characters/CombatSystem.h"
#include "client/stage/characters/TargetAreas.h"
#include "client/stage/monsters/Monster.h"
#include "client/stage/objects/indicators/IndicatorPool.h"
#include "client/stage/runtime/Stage.h"
#include "engine/animation/Rig.h"
#include "engine/scene/Node.h"

namespace Vexel {
namespace {

// The wind-up, the waiting clip for the seconds, then the attack; the attack's span.
Span ReadyWaitAttack(BossSkill& skill, const char* ready, const char* wait, float seconds, const char* attack) {
    skill.Play(ready);
    skill.Loop(wait, seconds);
    return skill.Play(attack);
}

// The warning, laid in the skill's first frame, stays where he stood then; the hit takes where he stands at it.
// Whoever it hurts is shoved away from his feet, and the burst is shown on the circle.
void ZaydunAreaAttackAction(BossSkill& skill) {
    static constexpr float WaitDuration = 0.5f, AttackRadius = 10, DamageCoefficient = 1;
    Engine::Node& burst = skill.Hold("Stages/AreaEffects/Egypt_BossAnubisMask_eff2");
    burst.SetLocalScale(1);
    const Span attack = ReadyWaitAttack(skill, "attack04_ready", "attack04_ready_idle", WaitDuration, "attack04");
    skill.Play("attack04_finish");
    skill.After(skill.Start(), [warnFor = attack.Hit() - skill.Start()](Cast& cast) {
        CreateCircularAttackRangeIndicator(cast.GetStage(), cast.Feet(), AttackRadius, warnFor);
    });
    skill.After(attack.Hit(), [&burst](Cast& cast) {
        const CircularTargetArea area(cast.Feet(), AttackRadius);
        CombatSystem::CharacterSet hit;
        CombatSystem::HitOnTargetArea(cast.GetStage(), area, cast.Owner(),
                                      {.Damage = cast.SpecialAttack() * DamageCoefficient,
                                       .HittedCharacterCollector = &hit,
                                       .ExceptedCharacters = &hit});
        for (Character* character : hit)
            PushAway(cast, *character, cast.Feet(), character->Pos());
        burst.SetPosition(area.Center);
        if (auto* rig = burst.FindComponent<Engine::Rig>())
            rig->SetAnimation(0, "attacK2_effu", false);
        burst.SetActive(true);
    });
}

// Fans of seven over 150 degrees, 0.2 s apart from the attack's hit, all along the way the first took from his centre
// to the hero; each leaves his centre of its moment. The skill ends with the attack clip, so a hit late in a short
// clip leaves the last fans still to come, and they are lost.
void ZaydunProjectileAction(BossSkill& skill) {
    static constexpr float WaitDuration = 0.2f, DamageCoefficient = 1, AttackPeriod = 0.2f;
    static constexpr int AttackCount = 3;
    static constexpr FanShape Fan{.Count = 7, .Sector = 150};
    static constexpr Reflecting Blade{.Type = AreaEffectType::ZaydunReflectionObject,
                                      .Radius = 0.5f,
                                      .Speed = 15,
                                      .LifeTime = 5,
                                      .KnockBack = 0.1f,
                                      .RotateSpeed = 720};
    const Span attack = ReadyWaitAttack(skill, "attack03_ready", "attack03_ready_idle", WaitDuration, "attack03");
    auto aim = std::make_shared<Vec2>();
    skill.Times({.First = attack.Hit(),
                 .Count = AttackCount,
                 .Period = AttackPeriod,
                 .Strict = true,
                 .IfLate = LateStep::Dropped},
                [aim](Cast& cast, int) {
                    if (aim->SqrMagnitude() < 1e-10f)
                        *aim = cast.AimFromCenter();
                    for (const Vec2 way : CentredFan(*aim, Fan))
                        Fire(cast, Blade, cast.Center(), way, cast.SpecialAttack() * DamageCoefficient);
                });
}

// Three orbs 20 degrees apart at the hero, each bursting into six bolts at the arena's edge, after 30 units or on
// whoever it touches.
void ZaydunSplitProjectileAction(BossSkill& skill) {
    static constexpr float WaitDuration = 0.2f, DamageCoefficient = 1, ShardDamageCoefficient = 1;
    static constexpr int SplitedProjectileSpeed = 15;
    static constexpr FanShape Fan{.Count = 3, .Sector = 60};
    static constexpr Splitting Orb{.Type = AreaEffectType::ZaydunSplitObject,
                                   .Radius = 1,
                                   .Speed = 10,
                                   .Bounces = false,
                                   .AliveDistance = 30,
                                   .Shards = {.Amount = 6,
                                              .Radius = 0.5f,
                                              .Speed = SplitedProjectileSpeed,
                                              .Acceleration = 1,
                                              .KnockBack = 0.1f,
                                              .AliveDistance = 50,
                                              .RemovableBySpinBlade = true}};
    const Span attack = ReadyWaitAttack(skill, "attack02_ready", "attack02_ready_idle", WaitDuration, "attack02");
    skill.Play("attack02_finish");
    skill.After(attack.Hit(), [](Cast& cast) {
        for (const Vec2 way : CentredFan(cast.AimFromCenter(), Fan))
            Fire(cast, Orb, cast.Center(), way, cast.SpecialAttack() * DamageCoefficient,
                 cast.SpecialAttack() * ShardDamageCoefficient);
    });
}

// A ballista up to 8 from his feet, within a quarter turn either way of the hero's side and no nearer than his own
// collider; it comes as the last clip begins and appears for as long as that clip.
void ZaydunSummonAction(BossSkill& skill) {
    static constexpr float WaitDuration = 0.2f, SummonRadius = 8;
    const Span attack =
        ReadyWaitAttack(skill, "attack01_05_ready", "attack01_05_ready_idle", WaitDuration, "attack01_05_finish");
    const SummonRecord ballista{.Type = Shared::CharacterType::Crusades_EliteBallista,
                                .HpWeight = 695,
                                .AttackPowerWeight = 240,
                                .Strategy = MonsterAIType::MultipleHorizontalEliteRangeAttackAI,
                                .Smoke = "Stages/ETCEffects/SummonSmokeChapter3",
                                .SmokeScale = 1};
    skill.After(attack.Start, [ballista, appearFor = attack.Length()](Cast& cast) {
        Random& dice = cast.Dice();
        const Vec2 way = cast.AimFromFeet().Rotated(dice.Range(-90.0f, 90.0f));
        const float distance = dice.Range(cast.Owner().ColliderRadius(), SummonRadius);
        Summon(cast, ballista, {cast.Feet() + way * distance}, appearFor);
    });
}

}  // namespace

extern const BossRow ZaydunBoss{.Name = "Zaydun",
                                .AIType = MonsterAIType::Crusades_ZaydunAI,
                                .Family = BossFamily::StaticList,
                                .Skills = {{"ZaydunAreaAttackAction", ZaydunAreaAttackAction},
                                           {"ZaydunProjectileAction", ZaydunProjectileAction},
                                           {"ZaydunSplitProjectileAction", ZaydunSplitProjectileAction},
                                           {"ZaydunSummonAction", ZaydunSummonAction}},
                                .Mover = BossMover::Stand};

// Zaydun of the dungeon calls nobody in.
extern const BossRow DungeonZaydunBoss{.Name = "Dungeon_Boss_Zaydun",
                                       .AIType = MonsterAIType::Dungeon_Boss_ZaydunAI,
                                       .Family = BossFamily::StaticList,
                                       .CoolTime = 1,
                                       .Skills = {{"ZaydunAreaAttackAction", ZaydunAreaAttackAction},
                                                  {"ZaydunProjectileAction", ZaydunProjectileAction},
                                                  {"ZaydunSplitProjectileAction", ZaydunSplitProjectileAction}},
                                       .Mover = BossMover::Stand};

}  // namespace Vexel

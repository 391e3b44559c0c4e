// The mushroom head: a dash, two fans of five bouncing stones, eight ice rocks round the hero, and eight shielded
// researchers called in. His second form slams a great circle beside himself in place of the call.
#include "base/Handle.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/spaceship/SpaceshipSkills.h"
#include "client/stage/characters/CombatSystem.h"
#include "client/stage/characters/TargetAreas.h"
#include "client/stage/monsters/Monster.h"
#include "client/stage/objects/indicators/IndicatorPool.h"
#include "engine/animation/Rig.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

namespace Vexel {
namespace {

void MushroomHeadDashAction(BossSkill& skill) {
    Dash(skill, {.Speed = 20, .Duration = 1});
}

// One fan at each of two strikes, aimed anew at the hero's feet.
void MushroomHeadSectorReflectionObjectAction(BossSkill& skill) {
    static constexpr int AttackCount = 2;
    static constexpr SectorReflection Volley{.Fan = {.Count = 5, .Sector = 90},
                                             .Body = {.Type = AreaEffectType::MushroomHeadReflectionObject,
                                                      .Radius = 0.75f,
                                                      .Speed = 8,
                                                      .LifeTime = 10,
                                                      .KnockBack = 0.1f,
                                                      .RotateSpeed = 720},
                                             .DamageCoefficient = 1};
    const Span attack =
        RepeatedStrikes(skill, {"skill02_ready", "skill02_ready_idle", "skill02_attack", "skill02_end"}, AttackCount);
    skill.AtEachHit(attack, [](Cast& cast, int) {
        FireSectorReflection(cast, Volley, cast.Center(), cast.AimFrom(cast.Center()));
    });
}

// Eight rocks round the hero at the first clip's hit, each warned of for 3 s.
void MushroomHeadRandomMultiAreaEffectObjectAction(BossSkill& skill) {
    static constexpr RockRain Rocks{.Amount = 8, .Radius = 2.5f, .Reach = 15, .Warning = 3, .DamageCoefficient = 1};
    const Span attack = skill.Play("skill03_ready");
    skill.Play("skill03_idle");
    skill.Play("skill03_end");
    skill.After(attack.Hit(), [](Cast& cast) { RockVolley(cast, Rocks); });
}

void MushroomHeadSummonAction(BossSkill& skill) {
    static constexpr int SummonAmount = 8;
    static constexpr SummonRecord Researcher{.Type = CharacterType::Spaceship_Researcher,
                                             .HpWeight = 1038.6f,
                                             .AttackPowerWeight = 260,
                                             .Strategy = MonsterAIType::ShieldMeleeAI,
                                             .Smoke = "Stages/ETCEffects/SummonSmokeChapter3"};
    SummonInArena(skill, Researcher, SummonAmount, SummonTime, Skill04Summon);
}

// A circle of 8 six units to the side he last walked towards and three down, slammed after half a second's wait;
// then six explosions on its rim, from straight above its centre, each warned of for 3 s.
void MushroomHead2CircleAreaEffectAction(BossSkill& skill) {
    static constexpr const char* AttackParticlePath = "Stages/AreaEffects/Egypt_BossAnubisMask_eff2";
    static constexpr float DAMAGE_COEFFICIENT = 1, WaitDuration = 0.5f, MeleeAttackRadius = 8;
    static constexpr int AreaEffectAmount = 6;
    static constexpr Blast Explosion{.Radius = 3, .Warning = 3, .Particle = "Stages/ETCEffects/missile_boom"};
    const Cast now = skill.Present();
    const Vec2 centre = now.Center() + (skill.Owner().MoveDir.X > 0 ? Vec2{6, -3} : Vec2{-6, -3});
    Engine::Node& particle = skill.Hold(AttackParticlePath);
    // Taken after the hold, so given back first: the flash goes back to its pool with its clip cleared.
    skill.Guard([flash = Handle<Engine::Node>(particle)] {
        if (Engine::Node* held = flash.Get())
            if (auto* rig = held->FindComponent<Engine::Rig>())
                rig->SetEmptyAnimation(0);
    });
    skill.Play("skill05_ready");
    skill.Loop("skill05_ready_idle", WaitDuration);
    const Span attack = skill.Play("skill05_attack");
    skill.Play("skill05_end");
    skill.After(skill.Start(), [centre, warnFor = attack.Hit() - skill.Start()](Cast& cast) {
        CreateCircularAttackRangeIndicator(cast.GetStage(), centre, MeleeAttackRadius, warnFor);
    });
    skill.After(attack.Hit(), [centre, &particle](Cast& cast) {
        CombatSystem::HitOnTargetArea(cast.GetStage(), CircularTargetArea(centre, MeleeAttackRadius), cast.Owner(),
                                      {.Damage = cast.SpecialAttack() * DAMAGE_COEFFICIENT});
        for (const Vec2 direction : Ring({.Count = AreaEffectAmount}))
            Strike(cast, Explosion, centre + direction * MeleeAttackRadius, cast.SpecialAttack() * DAMAGE_COEFFICIENT);
        if (auto* rig = particle.FindComponent<Engine::Rig>())
            rig->SetAnimation(0, "attacK2_effu", false);
        if (auto* renderer = particle.FindComponent<Renderer>())
            renderer->SetSorting(SortingLayer::LowParticle, 0);
        particle.SetPosition(centre);
        particle.SetLocalScale(0.8f);
        particle.SetActive(true);
    });
}

void Spaceship_Boss_MushroomHeadHardDashAction(BossSkill& skill) {
    static constexpr float DASH_SPEED = 20, DASH_DURATION = 1;
    Dash(skill, {.Speed = DASH_SPEED, .Duration = DASH_DURATION, .Warned = false});
}

// Three lopsided fans of five stones, one at each attack loop's hit, aimed anew: none flies at the hero.
void Spaceship_Boss_MushroomHeadHardSectorReflectionObjectAction(BossSkill& skill) {
    static constexpr int ATTACK_COUNT = 3;
    static constexpr SectorReflection Volley{.Fan = {.Count = 5, .Sector = 90},
                                             .Lopsided = true,
                                             .Body = {.Type = AreaEffectType::MushroomHeadReflectionObject,
                                                      .Radius = 0.75f,
                                                      .Speed = 8,
                                                      .LifeTime = 10,
                                                      .RotateSpeed = 720},
                                             .DamageCoefficient = 1};
    const Span attack =
        RepeatedStrikes(skill, {"skill02_ready", "skill02_ready_idle", "skill02_attack", "skill02_end"}, ATTACK_COUNT);
    skill.AtEachHit(attack, [](Cast& cast, int) {
        FireSectorReflection(cast, Volley, cast.Center(), cast.AimFrom(cast.Center()));
    });
}

// Sixteen rocks within 20 of the hero at the first clip's hit, each warned of for a second only.
void Spaceship_Boss_MushroomHeadHardMultiAreaEffectObjectAction(BossSkill& skill) {
    static constexpr RockRain Rocks{.Amount = 16, .Radius = 2.5f, .Reach = 20, .Warning = 1, .DamageCoefficient = 1};
    const Span attack = skill.Play("skill03_ready");
    skill.Play("skill03_idle");
    skill.Play("skill03_end");
    skill.After(attack.Hit(), [](Cast& cast) { RockVolley(cast, Rocks); });
}

}  // namespace

extern const BossRow MushroomHeadBoss{
    .Name = "Spaceship_MushroomHead",
    .AIType = MonsterAIType::Spaceship_MushroomHeadAI,
    .Family = BossFamily::StaticList,
    .Skills = {{"MushroomHeadDashAction", MushroomHeadDashAction},
               {"MushroomHeadSectorReflectionObjectAction", MushroomHeadSectorReflectionObjectAction},
               {"MushroomHeadRandomMultiAreaEffectObjectAction", MushroomHeadRandomMultiAreaEffectObjectAction},
               {"MushroomHeadSummonAction", MushroomHeadSummonAction}}};

extern const BossRow MushroomHead2Boss{
    .Name = "Spaceship_MushroomHead2",
    .AIType = MonsterAIType::SpaceShip_MushroomHead2AI,
    .Family = BossFamily::StaticList,
    .Skills = {{"MushroomHeadDashAction", MushroomHeadDashAction},
               {"MushroomHeadSectorReflectionObjectAction", MushroomHeadSectorReflectionObjectAction},
               {"MushroomHeadRandomMultiAreaEffectObjectAction", MushroomHeadRandomMultiAreaEffectObjectAction},
               {"MushroomHead2CircleAreaEffectAction", MushroomHead2CircleAreaEffectAction}}};

extern const BossRow MushroomHeadHardBoss{
    .Name = "Spaceship_Boss_MushroomHeadHard",
    .AIType = MonsterAIType::Spaceship_Boss_MushroomHeadHardAI,
    .Family = BossFamily::StaticList,
    .CoolTime = 1,
    .Skills = {{"Spaceship_Boss_MushroomHeadHardMultiAreaEffectObjectAction",
                Spaceship_Boss_MushroomHeadHardMultiAreaEffectObjectAction},
               {"Spaceship_Boss_MushroomHeadHardDashAction", Spaceship_Boss_MushroomHeadHardDashAction},
               {"Spaceship_Boss_MushroomHeadHardSectorReflectionObjectAction",
                Spaceship_Boss_MushroomHeadHardSectorReflectionObjectAction},
               {"MushroomHead2CircleAreaEffectAction", MushroomHead2CircleAreaEffectAction}}};

}  // namespace Vexel

// The black cyclops: two club smashes beside him that each throw out a ring of slashes, a warned dash that ends in a
// fan of stones at the hero, and one great smash that throws out six orbs bursting into rings of bolts. His blow's
// flash rides on him and goes back to its pool however the skill ends.
#include <memory>

#include "client/bosses/arabian/ArabianSkills.h"
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/stage/characters/CombatSystem.h"
#include "client/stage/characters/MonsterAnimationController.h"
#include "client/stage/characters/TargetAreas.h"
#include "client/stage/monsters/Monster.h"
#include "engine/animation/Rig.h"
#include "engine/scene/Node.h"

namespace Vexel {
namespace {

constexpr const char* FlashPath =
    "Stages/Characters/SkeletalSkeletons/Arabian/09.Arabian_Boss_BlackCyclops/Arabian_Boss_BlackCyclops_eff";

Engine::Node& HoldFlash(BossSkill& skill) {
    Engine::Node& flash = skill.HoldOnBoss(FlashPath);
    flash.SetActive(false);
    return flash;
}

Engine::Rig& ShowFlash(Engine::Node& flash, const Cast& cast, const char* clip, bool loop) {
    flash.SetActive(true);
    auto& rig = flash.GetComponent<Engine::Rig>();
    rig.SetAnimation(0, clip, loop);
    rig.ScaleX = static_cast<SkeletalMonsterAnimationController&>(cast.Owner().AnimationController()).Body().ScaleX;
    return rig;
}

// His smashes land 6 beside his centre, on the side he last moved to.
constexpr float SmashSide = 6;

void Smash(const Cast& cast, Vec2 at, float radius) {
    static constexpr float MELEE_DAMAGE_COEFFICIENT = 1;
    CombatSystem::HitOnTargetArea(cast.GetStage(), CircularTargetArea(at, radius), cast.Owner(),
                                  {.Damage = cast.SpecialAttack() * MELEE_DAMAGE_COEFFICIENT});
}

// Two cycles of wind-up, wait and smash, each at a point taken and warned as its cycle begins; at each hit the circle
// is struck and eight slashes leave its centre, the second ring turned half a step against the first.
void BlackCyclopsCircleProjectileAction(BossSkill& skill) {
    static constexpr int Smashes = 2, ProjectileAmount = 8;
    static constexpr float MeleeAttackRadius = 5, DAMAGE_COEFFICIENT = 1;
    static constexpr Straight Slash{.Body = "Stages/Projectiles/RedSlashObject_Radius0_75",
                                    .Radius = 0.75f,
                                    .Speed = 15,
                                    .Acceleration = 1,
                                    .KnockBack = 0.1f,
                                    .AliveDistance = 50,
                                    .RemovableBySpinBlade = false};
    Engine::Node& flash = HoldFlash(skill);
    for (int smash = 0; smash < Smashes; ++smash) {
        const Span ready = skill.Play("PrepareSingleExecutionBegind");
        skill.Play("PrepareSingleExecutionRepeatd");
        const Span attack = skill.Play("SingleExecutionAction");
        const auto point = MarkSmashPoint(
            skill, {.At = ready.Start, .Side = SmashSide, .Radius = MeleeAttackRadius, .Until = attack.Hit()});
        skill.After(attack.Start, [&flash](Cast& cast) { ShowFlash(flash, cast, "SingleExecutionAction_eff", false); });
        skill.After(attack.Hit(), [point, smash](Cast& cast) {
            Smash(cast, *point, MeleeAttackRadius);
            const float offset = 360.0f / ProjectileAmount * 0.5f * static_cast<float>(smash);
            for (const Vec2 way : Ring({.Count = ProjectileAmount, .Offset = offset}))
                Fire(cast, Slash, *point, way, cast.RangeAttack() * DAMAGE_COEFFICIENT);
        });
    }
    skill.Play("SingleExecutionEnd");
}

// A dash of 1 s at 15, warned through the wind-up, with his flash on for as long as he runs; where it ends, seven
// stones over 150 degrees at the hero.
void BlackCyclopsDashAction(BossSkill& skill) {
    static constexpr float DashDuration = 1, DashSpeed = 15, DAMAGE_COEFFICIENT = 1;
    static constexpr FanShape Sector{.Count = 7, .Sector = 150};
    static constexpr Straight Stone{.Body = "Stages/Projectiles/StoneSmall_Radius0_3",
                                    .Radius = 0.3f,
                                    .Speed = 15,
                                    .Acceleration = 1,
                                    .KnockBack = 0.1f,
                                    .AliveDistance = 45,
                                    .RemovableBySpinBlade = true};
    Engine::Node& flash = HoldFlash(skill);
    const DashSpan run = skill.Dash({.Speed = DashSpeed, .Duration = DashDuration, .WarnsAtFirstFrame = true});
    skill.After(run.Start, [&flash](Cast& cast) {
        ShowFlash(flash, cast, "DashRepeat_eff", true).AddEmptyAnimation(0, 0, DashDuration);
    });
    skill.After(run.End, [](Cast& cast) {
        const Vec2 from = cast.Center();
        for (const Vec2 way : CentredFan(cast.AimFrom(from), Sector))
            Fire(cast, Stone, from, way, cast.RangeAttack() * DAMAGE_COEFFICIENT);
    });
}

// One smash after a wait of 1.5 s, at a point taken and warned in the skill's first frame; at its hit the circle of 7
// is struck and six orbs leave its centre, the first straight up, each bursting at the arena's edge, after 20 units or
// on whoever it touches.
void BlackCyclopsSplitObjectAction(BossSkill& skill) {
    static constexpr float WaitAnimationDuration = 1.5f, MeleeAttackRadius = 7, SPLITOBJECT_DAMAGE_COEFFICIENT = 1,
                           SPLITEDOBJECT_DAMAGE_COEFFICIENT = 1;
    static constexpr Splitting Orb{.Type = AreaEffectType::BlackCyclopsSplitObject,
                                   .Radius = 0.8f,
                                   .Speed = 10,
                                   .Bounces = false,
                                   .AliveDistance = 20,
                                   .Shards = SixBolts};
    Engine::Node& flash = HoldFlash(skill);
    skill.Play("PrepareSingleExecutionBegind");
    skill.Loop("PrepareSingleExecutionRepeatd", WaitAnimationDuration);
    const Span attack = skill.Play("SingleExecutionAction");
    skill.Play("SingleExecutionEnd");
    const auto point = MarkSmashPoint(
        skill, {.At = skill.Start(), .Side = SmashSide, .Radius = MeleeAttackRadius, .Until = attack.Hit()});
    skill.After(attack.Start, [&flash](Cast& cast) { ShowFlash(flash, cast, "SingleExecutionAction_eff", false); });
    skill.After(attack.Hit(), [point](Cast& cast) {
        Smash(cast, *point, MeleeAttackRadius);
        for (const Vec2 way : Ring({.Count = 6}))
            Fire(cast, Orb, *point, way, cast.SpecialAttack() * SPLITOBJECT_DAMAGE_COEFFICIENT,
                 cast.SpecialAttack() * SPLITEDOBJECT_DAMAGE_COEFFICIENT);
    });
}

}  // namespace

extern const BossRow BlackCyclopsBoss{
    .Name = "BlackCyclops",
    .AIType = MonsterAIType::Arabian_BlackCyclopsAI,
    .Family = BossFamily::StaticList,
    .Skills = {{"BlackCyclopsCircleProjectileAction", BlackCyclopsCircleProjectileAction},
               {"BlackCyclopsDashAction", BlackCyclopsDashAction},
               {"BlackCyclopsSplitObjectAction", BlackCyclopsSplitObjectAction}},
};

}  // namespace Vexel

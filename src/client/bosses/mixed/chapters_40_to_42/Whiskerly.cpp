// Whiskerly of the mixed-era chapters: a dash that ends in a fan of five homing microphones, his old bursting sound
// waves, eight rocks dropped about the hero, and two elite buckle-men.
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/bosses/mixed/MixedShapes.h"
#include "client/bosses/modern/ModernSkills.h"
#include "client/stage/area_effects/monster/strikes/ThrownAndFallingStrikes.h"
#include "client/stage/monsters/Monster.h"

namespace Vexel {
namespace {

// The run aims on its first frame; the fan aims anew as it ends.
void EraMixWhiskerlyDashSectorHomingObjectAction(BossSkill& skill) {
    static constexpr float DashDuration = 1, DashSpeed = 16, DAMAGE_COEFFICIENT = 1;
    static constexpr FanShape Fan{.Count = 5, .Sector = 100};
    static constexpr Homing Microphone{.Body = "Stages/Projectiles/MicrophoneRadius0_5",
                                       .Radius = 0.5f,
                                       .Speed = 10,
                                       .HomingPower = 2,
                                       .LifeTime = 12,
                                       .HitChances = 1};
    const DashSpan dash = skill.Dash({.Speed = DashSpeed, .Duration = DashDuration, .WarnsAtFirstFrame = true});
    skill.After(dash.End, [](Cast& cast) {
        for (const Vec2 direction : CentredFan((cast.TargetPos() - cast.Center()).Normalized(), Fan))
            Fire(cast, Microphone, cast.Center(), direction, cast.SpecialAttack() * DAMAGE_COEFFICIENT);
    });
}

// The rocks land anywhere within 10 of where the hero is halfway through the attack, in or out of the arena.
void EraMixWhiskerlyMultiRandomAreaEffectAction(BossSkill& skill) {
    static constexpr int AreaEffectAmount = 8;
    static constexpr float DAMAGE_COEFFICIENT = 1, AreaEffectRadius = 2.5f, AreaEffectCreateDistance = 10,
                           IndicatorDuration = 2, DropTime = 1;
    skill.Play("skill03_ready");
    skill.Play("skill03_ready_idle");
    const Span attack = skill.Play("skill03_attack");
    skill.Play("skill03_end");
    skill.After(attack.At(0.5f), [](Cast& cast) {
        for (int i = 0; i < AreaEffectAmount; ++i)
            CreateFallingRockAreaEffect(
                cast.GetStage(),
                {.Owner = &cast.Owner(),
                 .Position = cast.TargetPos() + cast.Dice().InsideUnitCircle() * AreaEffectCreateDistance,
                 .Delay = 0,
                 .IndicatorTime = IndicatorDuration,
                 .DropTime = DropTime,
                 .Damage = cast.SpecialAttack() * DAMAGE_COEFFICIENT,
                 .Radius = AreaEffectRadius});
    });
}

void EraMixWhiskerlySummonAction(BossSkill& skill) {
    CallIn(skill, {.Type = CharacterType::EraMix_EliteBuckles,
                   .Amount = 2,
                   .HpWeight = 2730,
                   .AttackPowerWeight = 345,
                   .Strategy = MonsterAIType::ShieldEliteSummonAI});
}

}  // namespace

extern const BossRow EraMixWhiskerlyBoss{
    .Name = "EraMix_Whiskerly",
    .AIType = MonsterAIType::EraMix_Boss_WhiskerlyAI,
    .Family = BossFamily::StaticList,
    .Skills = {{"EraMixWhiskerlyDashSectorHomingObjectAction", EraMixWhiskerlyDashSectorHomingObjectAction},
               {"WhiskerlyMultiSplitObjectAction", WhiskerlyMultiSplitObjectAction},
               {"EraMixWhiskerlyMultiRandomAreaEffectAction", EraMixWhiskerlyMultiRandomAreaEffectAction},
               {"EraMixWhiskerlySummonAction", EraMixWhiskerlySummonAction}}};

}  // namespace Vexel

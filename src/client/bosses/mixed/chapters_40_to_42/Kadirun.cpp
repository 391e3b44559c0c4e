// Kadirun of the mixed-era chapters: forty slashes thrown at random inside a fan at the hero, his old two rings of
// slashes, ten rocks that fall long after the skill on cells kept apart, and fifteen crossbowmen.
#include "client/bosses/crusades/CrusadesSkills.h"
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/bosses/mixed/MixedShapes.h"
#include "client/stage/area_effects/monster/strikes/ThrownAndFallingStrikes.h"
#include "client/stage/monsters/Monster.h"

namespace Vexel {
namespace {

// The fan aims once, at the first slash, and each slash leaves from where his centre is then. The skill lasts one
// pass of the looping clip, though the close is queued two seconds into it, so slashes past that are lost.
void EraMixKadirunSectorRandomProjectileAction(BossSkill& skill) {
    static constexpr int FireAmount = 40;
    static constexpr float PROJECTILE_DAMAGE_COEFFICIENT = 1, FireDelay = 0.05f, SectorAngle = 90;
    static constexpr Straight Slash{.Body = "Stages/Projectiles/BlackSlash_Radius0_75",
                                    .Radius = 0.75f,
                                    .Speed = 15,
                                    .Acceleration = 1,
                                    .KnockBack = 0.1f,
                                    .AliveDistance = 50,
                                    .RemovableBySpinBlade = false};
    const Span ready = skill.Play("attack01_ready");
    const float dash = skill.Measure("attack01_dash");
    skill.Loop("attack01_dash", FireDelay * FireAmount);
    const float finish = skill.Play("attack01_finish").Length();
    skill.SetLength(ready.Length() + dash + finish);
    auto fireDirection = std::make_shared<Vec2>();
    skill.Times(
        {.First = ready.End, .Count = FireAmount, .Period = FireDelay, .Strict = true, .IfLate = LateStep::Dropped},
        [fireDirection](Cast& cast, int) {
            if (fireDirection->SqrMagnitude() < 1e-10f)
                *fireDirection = (cast.TargetPos() - cast.Center()).Normalized();
            Fire(cast, Slash, cast.Center(), Jitter(*fireDirection, SectorAngle / 2, cast.Dice()),
                 cast.RangeAttack() * PROJECTILE_DAMAGE_COEFFICIENT);
        });
}

// The rocks come 0.1 s apart from the end of the first clip and strike 7 s after each appears. The skill lasts the
// first clip, the drops and the close, whatever the held clip's length.
void EraMixKadirunRandomAreaEffectsAction(BossSkill& skill) {
    static constexpr int AreaEffectAmount = 10;
    static constexpr float DAMAGE_COEFFICIENT = 1, DropDelay = 0.1f, AreaEffectRadius = 1.5f, IndicatorDuration = 6;
    const Span start = skill.Play("attack02_start");
    skill.Play("attack02_idle");
    const float finish = skill.Play("attack02_finish").Length();
    skill.SetLength(start.Length() + DropDelay * AreaEffectAmount + finish);
    const std::vector<Vec2> drops = DropPositions(skill.Present(), AreaEffectAmount, AreaEffectRadius);
    skill.Times({.First = start.End, .Count = AreaEffectAmount, .Period = DropDelay, .Strict = true},
                [drops](Cast& cast, int index) {
                    CreateFallingRockAreaEffect(cast.GetStage(), {.Owner = &cast.Owner(),
                                                                  .Position = drops[static_cast<std::size_t>(index)],
                                                                  .Delay = 0,
                                                                  .IndicatorTime = IndicatorDuration,
                                                                  .DropTime = 1,
                                                                  .Damage = cast.SpecialAttack() * DAMAGE_COEFFICIENT,
                                                                  .Radius = AreaEffectRadius});
                });
}

void EraMixKadirunSummonAction(BossSkill& skill) {
    CallIn(skill, {.Clips = {.Ready = "attack03_ready", .Repeat = "attack03_ready_idle", .End = "attack03_finish"},
                   .Type = CharacterType::EraMix_CrusadesCrossbow,
                   .Amount = 15,
                   .HpWeight = 1830,
                   .AttackPowerWeight = 535,
                   .Strategy = MonsterAIType::MultipleVerticalRangeAttackAI});
}

}  // namespace

// The crossbowmen are no strategy's, but stay a skill that can be started by name.
extern const SkillDefinition EraMixKadirunSummon{"EraMixKadirunSummonAction", EraMixKadirunSummonAction};

extern const BossRow EraMixKadirunBoss{
    .Name = "EraMix_Kadirun",
    .AIType = MonsterAIType::EraMix_KadirunAI,
    .Family = BossFamily::StaticList,
    .Skills = {{"EraMixKadirunSectorRandomProjectileAction", EraMixKadirunSectorRandomProjectileAction},
               {"KadirunCircleProjectilesAction", KadirunCircleProjectilesAction},
               {"EraMixKadirunRandomAreaEffectsAction", EraMixKadirunRandomAreaEffectsAction}}};

}  // namespace Vexel

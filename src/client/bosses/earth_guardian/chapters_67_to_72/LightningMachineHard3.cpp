// The third hard lightning machine stands where it is: two rings of weaving balls a second apart that leave lightning
// behind them, three grids of lightning lanes laid over the arena while it hides behind a shield, and a spiral of
// twenty rings of bolts from its launcher.
#include "client/bosses/earth_guardian/EarthGuardianSkills.h"
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/stage/monsters/Monster.h"

namespace Vexel {
namespace {

// Both rings are timed from the attack's hit, not from the end of a clip, so the length of the
// idle clip does not shift the second one.
void EarthGuardian_Boss_LightningMachineHard3CirecleWaveFollowUpProjectileAction(BossSkill& skill) {
    static constexpr float FIRE_INTERVAL = 1, WAVE_PROJECTILE_RADIUS = 2;
    static constexpr float AREA_EFFECT_DAMAGE_RATIO = 0.5f, AREA_EFFECT_RADIUS = 2;
    static constexpr int WAVE_PROJECTILE_AMOUNT = 6;
    static constexpr WaveTrailRing First{.Amount = WAVE_PROJECTILE_AMOUNT,
                                         .Radius = WAVE_PROJECTILE_RADIUS,
                                         .StrikeRadius = AREA_EFFECT_RADIUS,
                                         .StrikeDamageRatio = AREA_EFFECT_DAMAGE_RATIO};
    const Span attack = skill.Play("attack");
    skill.Play("idle");
    skill.After(attack.Hit(), [](Cast& cast) { FireWaveTrailRing(cast, First); });
    skill.After(attack.Hit() + FIRE_INTERVAL, [](Cast& cast) {
        // The second ring is a copy of the first with only its turn changed, so a new amount,
        // radius or strike value in First reaches both.
        WaveTrailRing second = First;
        // Half the step between neighbours: six balls stand 60 degrees apart, so the second ring
        // is turned by 30 and its balls set out midway between the first ring's.
        second.Offset = 360.0f / WAVE_PROJECTILE_AMOUNT * 0.5f;
        FireWaveTrailRing(cast, second);
    });
}

void EarthGuardian_Boss_LightningMachineHard3MultipleCircleProjectileAction(BossSkill& skill) {
    static constexpr float FIRE_INTERVAL = 0.2f, FIRE_ANGLE_SPACING = 5, PROJECTILE_DAMAGE_COEFFICIENT = 0.5f;
    static constexpr int FIRE_COUNT = 20, PROJECTILE_AMOUNT = 15;
    static constexpr Straight Bolt{.Body = "Stages/Projectiles/LightningRadius0_25",
                                   .Radius = 0.25f,
                                   .Speed = 4,
                                   .AliveDistance = 60,
                                   .RemovableBySpinBlade = false};
    const Span attack = skill.Play("attack");
    // The twenty rings span 19 intervals, 3.8 s from the hit, while 4 s are added to the clip's
    // length, so the last ring still falls inside the skill. The idle loop below fills the same 4
    // s; keep the two products equal.
    skill.SetLength(attack.Length() + FIRE_INTERVAL * FIRE_COUNT);
    skill.Loop("idle", FIRE_INTERVAL * FIRE_COUNT);
    skill.Times({.First = attack.Hit(), .Count = FIRE_COUNT, .Period = FIRE_INTERVAL, .Strict = true},
                [](Cast& cast, int i) {
                    // The bone is read anew for each ring, so a ring starts from where the
                    // launcher is at that moment.
                    const Vec2 from = cast.Bone("attack");
                    // Fifteen bolts stand 24 degrees apart and each ring turns 5 further: ring 1
                    // by 5, ring 5 by 25, one degree past a neighbour's line, ring 19 by 95. The
                    // turn would match a whole step only at ring 24, so no two of the twenty rings
                    // share a direction.
                    for (const Vec2 direction :
                         Ring({.Count = PROJECTILE_AMOUNT, .Offset = FIRE_ANGLE_SPACING * static_cast<float>(i)}))
                        Fire(cast, Bolt, from, direction, cast.RangeAttack() * PROJECTILE_DAMAGE_COEFFICIENT);
                });
}

}  // namespace

// The last skill also stands in the second machine's row, so a change to it alters both bosses. A
// const at namespace scope is local to its source file by default; extern lets others link to the
// row.
extern const BossRow LightningMachineHard3Boss{
    .Name = "LightningMachineHard3",
    .AIType = MonsterAIType::EarthGuardian_Boss_LightningMachineHard3AI,
    .Family = BossFamily::StaticList,
    .CoolTime = 1,
    .Skills = {{"EarthGuardian_Boss_LightningMachineHard3CirecleWaveFollowUpProjectileAction",
                EarthGuardian_Boss_LightningMachineHard3CirecleWaveFollowUpProjectileAction},
               {"EarthGuardian_Boss_LightningMachineHard3GridAreaEffectAction",
                EarthGuardian_Boss_LightningMachineHard3GridAreaEffectAction},
               {"EarthGuardian_Boss_LightningMachineHard3MultipleCircleProjectileAction",
                EarthGuardian_Boss_LightningMachineHard3MultipleCircleProjectileAction},
               {"EarthGuardian_Boss_LightningMachineHard2MultipleCircleProjectileAction",
                EarthGuardian_Boss_LightningMachineHard2MultipleCircleProjectileAction}},
    .Mover = BossMover::Stand};

}  // namespace Vexel

// The third hard Dr. Bin: a charge that ends in a lopsided fan of five homing boomerangs, a ten-second rain of 112
// missiles on fifteen lanes across the arena, and three passes of explosions over alternate columns and rows of the
// arena while he stands behind a shield of fifty hits.
#include "client/bosses/earth_guardian/EarthGuardianSkills.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/attacks/LaneStrikes.h"
#include "client/stage/monsters/Monster.h"

namespace Vexel {
namespace {

void EarthGuardian_Boss_Dr_BinHard3DashReflectionObjectAction(BossSkill& skill) {
    DashThenBoomerangFan(skill, {.Amount = 5, .Lopsided = true, .ReflectionCount = 5});
}

void EarthGuardian_Boss_Dr_BinHard3DiagonalMultipleProjectileAction(BossSkill& skill) {
    DiagonalMissileRain(skill, {.FireCount = 112, .FireDuration = 10, .HorizontalWidth = 16.8f, .FireLineCount = 15});
}

// Columns, rows, columns, a second apart from the end of the wind-up, each pass drawing its own parity; each band
// flashes for half a second and its circles go off 3 s after the pass. The shield goes down at the end;
// a skill cut short leaves him what is left of it.
void EarthGuardian_Boss_Dr_BinHard3GridAreaEffectAction(BossSkill& skill) {
    static constexpr int SHIELD_AMOUNT = 50;
    static constexpr float INDICATOR_INTERVAL = 1, WAIT_ANIMATION_DURATION = 5;
    const Span ready = skill.Play("PeriodicExecutionBegin");
    skill.Loop("PeriodicExecutionRepeat", WAIT_ANIMATION_DURATION);
    skill.Play("PeriodicExecutionEnd");
    skill.HoldShield(SHIELD_AMOUNT);
    skill.Times({.First = ready.End, .Count = 3, .Period = INDICATOR_INTERVAL, .Strict = true}, [](Cast& cast, int i) {
        const bool isInversed = cast.Dice().Value() < 0.5f;
        StrikeLanes(cast, {.Rows = i == 1, .Inversed = isInversed});
    });
}

}  // namespace

extern const BossRow DrBinHard3Boss{.Name = "Dr_BinHard3",
                                    .AIType = MonsterAIType::EarthGuardian_Boss_Dr_BinHard3AI,
                                    .Family = BossFamily::StaticList,
                                    .CoolTime = 1,
                                    .Skills = {{"EarthGuardian_Boss_Dr_BinHard3DashReflectionObjectAction",
                                                EarthGuardian_Boss_Dr_BinHard3DashReflectionObjectAction},
                                               {"EarthGuardian_Boss_Dr_BinHard3DiagonalMultipleProjectileAction",
                                                EarthGuardian_Boss_Dr_BinHard3DiagonalMultipleProjectileAction},
                                               {"EarthGuardian_Boss_Dr_BinHard3GridAreaEffectAction",
                                                EarthGuardian_Boss_Dr_BinHard3GridAreaEffectAction}}};

}  // namespace Vexel

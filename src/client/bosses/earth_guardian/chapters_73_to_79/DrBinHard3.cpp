// The third hard Dr. Bin: a charge that ends in a lopsided fan of five homing boomerangs, a ten-second rain of 112
// missiles on fifteen lanes across the arena, and three passes of explosions over alternate columns and rows of the
// arena while he stands behind a shield of fifty hits.
#include "client/bosses/earth_guardian/chapters_73_to_79/DrBinHard3.h"

#include "client/bosses/earth_guardian/EarthGuardianSkills.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/stage/area_effects/monster/strikes/TelegraphedStrikes.h"
#include "client/stage/monsters/Monster.h"
#include "client/stage/objects/indicators/IndicatorPool.h"

namespace Vexel {

std::vector<GridBand> GridBands(const Rect& arena, bool vertical, bool isInversed) {
    static constexpr int INDICATOR_GRID_AMOUNT = 7;
    const float across = vertical ? arena.Width : arena.Height;
    const float along = vertical ? arena.Height : arena.Width;
    const float size = across / INDICATOR_GRID_AMOUNT;
    const float radius = size / 2;
    std::vector<GridBand> bands;
    for (int k = isInversed ? 1 : 0; k < INDICATOR_GRID_AMOUNT; k += 2) {
        GridBand band;
        const float middle = (vertical ? arena.X : arena.Y) + size * static_cast<float>(k) + radius;
        band.Center = vertical ? Vec2{middle, (arena.Y + arena.Y + arena.Height) / 2}
                               : Vec2{(arena.X + arena.X + arena.Width) / 2, middle};
        band.Width = vertical ? size : arena.Width;
        band.Height = vertical ? arena.Height : size;
        band.Radius = radius;
        for (int f = 0; static_cast<float>(f) < along / (2 * radius); ++f) {
            const float step = (vertical ? arena.Y : arena.X) + radius + 2 * radius * static_cast<float>(f);
            band.Explosions.push_back(vertical ? Vec2{middle, step} : Vec2{step, middle});
        }
        bands.push_back(std::move(band));
    }
    return bands;
}

namespace {

void EarthGuardian_Boss_Dr_BinHard3DashReflectionObjectAction(BossSkill& skill) {
    DashThenBoomerangFan(skill, {.Amount = 5, .Lopsided = true, .ReflectionCount = 5});
}

void EarthGuardian_Boss_Dr_BinHard3DiagonalMultipleProjectileAction(BossSkill& skill) {
    DiagonalMissileRain(skill, {.FireCount = 112, .FireDuration = 10, .HorizontalWidth = 16.8f, .FireLineCount = 15});
}

// Each band flashes for half a second and its circles, touching along it, go off 3 s after the pass.
void CreateGridAreaEffect(const Cast& cast, bool vertical, bool isInversed) {
    static constexpr float AREA_EFFECT_DAMAGE_COEFFICIENT = 10, AREA_EFFECT_DELAY = 3, INDICATOR_DURATION = 0.5f;
    const float damage = cast.SpecialAttack() * AREA_EFFECT_DAMAGE_COEFFICIENT;
    for (const GridBand& band : GridBands(cast.Arena(), vertical, isInversed)) {
        CreateSquareAttackRangeIndicator(cast.GetStage(), {.Center = band.Center,
                                                           .Width = band.Width,
                                                           .Height = band.Height,
                                                           .Angle = 0,
                                                           .Duration = INDICATOR_DURATION});
        for (const Vec2 at : band.Explosions)
            CreateExplosionAreaEffect(cast.GetStage(), {.Owner = &cast.Owner(),
                                                        .Delay = AREA_EFFECT_DELAY,
                                                        .IndicatorDuration = 0,
                                                        .Damage = damage,
                                                        .AttackRadius = band.Radius,
                                                        .Position = at,
                                                        .ExplosionParticlePath = "Stages/ETCEffects/missile_boom",
                                                        .ExplosionParticleScale = band.Radius / 1.5f});
    }
}

// Columns, rows, columns, a second apart from the end of the wind-up, each pass drawing its own parity; the shield
// goes down however the skill ends.
void EarthGuardian_Boss_Dr_BinHard3GridAreaEffectAction(BossSkill& skill) {
    static constexpr int SHIELD_AMOUNT = 50;
    static constexpr float INDICATOR_INTERVAL = 1, WAIT_ANIMATION_DURATION = 5;
    const Span ready = skill.Play("PeriodicExecutionBegin");
    skill.Loop("PeriodicExecutionRepeat", WAIT_ANIMATION_DURATION);
    skill.Play("PeriodicExecutionEnd");
    skill.HoldShield(SHIELD_AMOUNT);
    skill.Times({.First = ready.End, .Count = 3, .Period = INDICATOR_INTERVAL, .Strict = true}, [](Cast& cast, int i) {
        const bool isInversed = cast.Dice().Value() < 0.5f;
        CreateGridAreaEffect(cast, i != 1, isInversed);
    });
}

}  // namespace

extern const BossRow DrBinHard3Boss{.Name = "DrBinHard3",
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

/*
 * Works out the struck lanes as plain geometry, then turns each into a flashing rectangle and a
 * line of delayed circles. The geometry needs only the arena and the wave's settings, so it
 * touches no stage.
 */
#include "client/bosses/kit/attacks/LaneStrikes.h"

#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossSkill.h"
#include "client/stage/area_effects/monster/strikes/LightningStrikes.h"
#include "client/stage/monsters/Monster.h"
#include "client/stage/objects/indicators/IndicatorPool.h"

namespace Vexel {

std::vector<LaneBand> LaneBands(const Rect& arena, const LaneStrike& strike) {
    static constexpr int Lanes = 7;
    // `across` is the side that the seven lanes divide, `along` the side each lane runs down; rows
    // swap the two.
    const float across = strike.Rows ? arena.Height : arena.Width, along = strike.Rows ? arena.Width : arena.Height;
    const float width = across / Lanes, radius = width / 2;
    std::vector<LaneBand> bands;
    // Negated so that a NaN is refused along with zero and negative sizes. A zero radius would
    // make the bound of the circle loop infinite.
    if (!(radius > 0))
        return bands;
    // Takes lanes 0, 2, 4, 6, or 1, 3, 5 when inversed, so one wave of each kind covers the whole
    // arena.
    for (int lane = strike.Inversed ? 1 : 0; lane < Lanes; lane += 2) {
        const float middle = width * static_cast<float>(lane) + radius;
        const auto at = [&](float offset) {
            return strike.Rows ? Vec2{arena.XMin() + offset, arena.YMin() + middle}
                               : Vec2{arena.XMin() + middle, arena.YMin() + offset};
        };
        LaneBand band{.Center = at(along / 2),
                      .Width = strike.Rows ? along : width,
                      .Height = strike.Rows ? width : along,
                      .Radius = radius};
        // The count rounds up. Columns in an arena 14 wide and 9 high are 2 wide, with circles
        // centred at 1, 3, 5, 7 and 9 from the bottom; the last reaches 1 past the top.
        for (int f = 0; static_cast<float>(f) < along / (2 * radius); ++f)
            band.Strikes.push_back(at(radius + 2 * radius * static_cast<float>(f)));
        bands.push_back(std::move(band));
    }
    return bands;
}

void StrikeLanes(const Cast& cast, const LaneStrike& strike) {
    // The band is gone 2.5 s before its circles go off.
    static constexpr float DamageCoefficient = 10, Delay = 3, IndicatorDuration = 0.5f;
    const float damage = cast.SpecialAttack() * DamageCoefficient;
    for (const LaneBand& band : LaneBands(cast.Arena(), strike)) {
        CreateSquareAttackRangeIndicator(cast.GetStage(), {.Center = band.Center,
                                                           .Width = band.Width,
                                                           .Height = band.Height,
                                                           .Angle = 0,
                                                           .Duration = IndicatorDuration});
        for (const Vec2 at : band.Strikes) {
            if (strike.Hit == LaneHit::Lightning)
                CreateZeusLightningAreaEffectObject(cast.GetStage(), {.Owner = &cast.Owner(),
                                                                      .AttackPosition = at,
                                                                      .AttackRadius = band.Radius,
                                                                      .Damage = damage,
                                                                      .Delay = Delay});
            else
                Strike(cast, {.Radius = band.Radius, .Warning = 0, .Delay = Delay}, at, damage);
        }
    }
}

}  // namespace Vexel

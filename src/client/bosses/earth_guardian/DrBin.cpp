// Dr. Bin: seven fire pillars on spread-out cells of the arena, three missiles that turn on the hero, and three
// long charges.
#include "client/bosses/earth_guardian/EarthGuardianSkills.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Points.h"
#include "client/stage/area_effects/monster/TelegraphedStrikes.h"
#include "client/stage/monsters/Monster.h"
#include "client/stage/objects/AreaIndicatorManager.h"
#include "client/stage/runtime/Stage.h"

namespace Vexel {
namespace {

// Each pillar blinks from the first clip until the attack's hit, then rises at once and burns for two seconds.
void DrBinFireAreaEffectAction(BossSkill& skill) {
    // Lengthens the wind-up, and with it the time the circles blink, since the attack clip starts
    // only after this loop.
    static constexpr float RepeatAnimationDuration = 0.3f;
    // One radius serves the spacing, the blinking circle and the pillar, so the warning matches
    // the area that burns.
    static constexpr float AreaEffectRadius = 3;
    static constexpr int AreaEffectAmount = 7;
    static constexpr float BurnDamageDuration = 2;
    // Both damages are worked out while the skill is being set up, so a later change in attack
    // does not alter pillars already announced.
    const Cast now = skill.Present();
    const float areaEffectDamage = now.RangeAttack();
    // With a range attack of 100 the pillar gets 100 as its damage and 50 as its burn damage.
    const float burnDamage = now.RangeAttack() * 0.5f;
    skill.Play("PrepareAreaAttackBegin");
    skill.Loop("PrepareAreaAttackRepeat", RepeatAnimationDuration);
    const Span attack = skill.Play("AreaAttack");
    skill.Play("AreaAttackEnd");
    // The points are picked once, before the warning, and used for both circles and pillars;
    // picking again at the hit would burn unmarked ground. The spacing argument comes to 1.5 * 3 =
    // 4.5.
    const std::vector<Vec2> pillars =
        ScatteredOnGrid(now.Arena(), AreaEffectAmount, AreaEffectRadius, 1.5f * AreaEffectRadius, now.Dice());
    auto& indicators = now.GetStage().Extension<AreaIndicatorManager>();
    // Hit() is a point in time but the indicator wants a length: a start at 10 and a hit at 11.2
    // give 1.2 seconds.
    for (const Vec2 at : pillars)
        indicators.CreateBlinkCircularAttackRangeIndicator(at, AreaEffectRadius, attack.Hit() - skill.Start());
    // Captures copies because the locals are gone when this runs.
    skill.At(attack.Hit(), [pillars, areaEffectDamage, burnDamage](Cast& cast) {
        for (const Vec2 at : pillars)
            CreateFirePillarAreaEffectObject(cast.GetStage(), {.Owner = &cast.Owner(),
                                                               .Position = at,
                                                               .Delay = 0,
                                                               .IndicatorDuration = 0,
                                                               .Radius = AreaEffectRadius,
                                                               .Damage = areaEffectDamage,
                                                               .BurnDamage = burnDamage,
                                                               .BurnDuration = BurnDamageDuration});
    });
}

// Names no clips, unlike Dr. Kim's call, so the helper's default ones play.
void DrBinHomingMissileAction(BossSkill& skill) {
    static constexpr float ProjectileLifeTime = 5;
    LaunchMissiles(skill, {.Launchers = {"missile_a", "missile_a2", "missile_a3"}, .LifeTime = ProjectileLifeTime},
                   skill.Present().RangeAttack());
}

// Each charge covers about 1.35 * 15 = 20.25 units if the speed holds, close to Dr. Kim's 1 * 20
// but slower.
void DrBinMultiDashAction(BossSkill& skill) {
    ChargeThreeTimes(skill, {.DashDuration = 1.35f, .DashSpeed = 15});
}

}  // namespace

// Family, cool time and opening are left out, so BossRow's defaults apply.
extern const BossRow DrBinBoss{.Name = "DrBin",
                               .AIType = MonsterAIType::EarthGuardianDrBinAI,
                               .Skills = {{"FireAreaEffectSkill", DrBinFireAreaEffectAction},
                                          {"HomingMissileSkill", DrBinHomingMissileAction},
                                          {"MultiDashSkill", DrBinMultiDashAction}}};

}  // namespace Vexel

// Thor: a half-circle swing that sends out seven bouncers, three widening rows of lightning that walk away from him
// towards the hero, and his hammer thrown round a circle through the hero and caught again.
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/bosses/viking/VikingSkills.h"
#include "client/stage/area_effects/monster/bodies/ThrownWeapons.h"
#include "client/stage/area_effects/monster/strikes/LightningStrikes.h"
#include "client/stage/characters/CombatSystem.h"
#include "client/stage/characters/TargetAreas.h"
#include "client/stage/monsters/Monster.h"
#include "client/stage/objects/indicators/AreaIndicatorManager.h"
#include "client/stage/runtime/Stage.h"

namespace Vexel {

// The flight has no length known here, so the skill stays open and ends through the hammer's
// return: the callback made at the hit shows the catch, then finishes the skill. Both of the
// hammer's damage values take the one damage passed in.
void ThrowMjolnir(BossSkill& skill, float damage) {
    static constexpr float MjolnirMoveSpeed = 15;
    static constexpr float ProjectileAnglePeriod = 30;
    static constexpr float AttackPeriod = 0.5f;
    // Without this the skill would be over with its last queued clip, while the hammer is still on
    // its way.
    skill.OpenEnded();
    skill.Play("attack03_ready");
    const float hit = skill.Play("attack03").Hit();
    // Only measured, not queued with the others: the moment of the catch is unknown until the
    // hammer returns, so the clip is shown from the callback.
    const float catchLength = skill.Measure("attack03_end");
    skill.At(hit, [&skill, damage, catchLength](Cast& cast) {
        // The hammer may come back after a stun or a death; then it finds the skill over and leaves Thor alone.
        auto caught = skill.WhileRunning([catchLength](BossSkill& running) {
            running.Show("attack03_end");
            // Finishing one clip length after the catch lets the catching clip play out. A clip of
            // 0.5 s caught at 12.0 ends the skill at 12.5.
            running.After(running.GetStage().Now() + catchLength, [&running](Cast&) { running.Finish(); });
        });
        // Feet and target are read as the hit comes, so the circle runs through where the hero
        // stands at the throw, not where he stood when the skill began.
        CreateMjolnirBoomerangAreaEffectObject(cast.GetStage(), {.Owner = &cast.Owner(),
                                                                 .StartPosition = cast.Feet(),
                                                                 .TargetPosition = cast.TargetPos(),
                                                                 .MoveSpeed = MjolnirMoveSpeed,
                                                                 .Damage = damage,
                                                                 .AttackPeriod = AttackPeriod,
                                                                 .ProjectileDamage = damage,
                                                                 .ProjectileAnglePeriod = ProjectileAnglePeriod,
                                                                 .ReturnCallBack = std::move(caught)});
    });
}

namespace {

// One sector serves the warning, the blow and the bouncers' direction, so what is drawn and what
// hurts can't drift apart. Both damages are read as the skill begins and keep those values at the
// hit.
void ThorMjolnirSwingAction(BossSkill& skill) {
    static constexpr float SectorAngle = 180;
    static constexpr float AttackRange = 10;
    // Seven over 180 degrees stand 180 / 7, about 25.7, degrees apart: at 0, 25.7, 51.4 and 77.1
    // to either side of the aim. The outermost keep half a gap from the sector's straight edges.
    static constexpr ReflectingFan Fan{.Body = {.Type = AreaEffectType::ThorReflectionObject,
                                                .Radius = 0.4f,
                                                .Speed = 10,
                                                .LifeTime = 10,
                                                .KnockBack = 0.1f,
                                                .RotateSpeed = 0},
                                       .Count = 7,
                                       .Sector = SectorAngle};
    const float areaDamage = skill.Owner().CollisionAttackPower();
    const float reflectionDamage = skill.Owner().RangeAttackPower();
    skill.Play("attack01_ready");
    const float hit = skill.Play("attack01").Hit();
    const Cast now = skill.Present();
    // Fixed as he winds up: a hero that leaves it meanwhile is safe.
    const CircularSectorTargetArea area(now.Feet(), now.AimFromFeet(), AttackRange, SectorAngle);
    // Shown from the skill's start to the hit, so it spans the ready clip as well as the first
    // part of the swing.
    skill.GetStage().Extension<AreaIndicatorManager>().CreateCircularSectorAttackRangeIndicator(area,
                                                                                                hit - skill.Start());
    // The area is captured by value, since this function has returned long before the hit runs.
    skill.At(hit, [area, areaDamage, reflectionDamage](Cast& cast) {
        CombatSystem::HitOnTargetArea(cast.GetStage(), area, cast.Owner(),
                                      {.Damage = areaDamage, .KnockBackPivot = area.Center()});
        // The bouncers leave from his centre at the hit but keep the direction fixed at the
        // wind-up.
        FireReflectingFan(cast, Fan, cast.Center(), area.Direction(), reflectionDamage);
    });
}

// Six strikes in all, 1 + 2 + 3, with rows at the hit and 0.25 and 0.5 s after it. Each strike is
// a lightning object of its own, with its own 2 s warning, so the ground is struck well after its
// row is laid.
void ThorLightningThrowAction(BossSkill& skill) {
    static constexpr int AttackCount = 3;
    static constexpr float AttackDelay = 0.25f;
    static constexpr float SectorAngle = 45;
    static constexpr float LightningDistance = 5;
    static constexpr float LightningStartPositionOffset = 4;
    const float damage = skill.Owner().RangeAttackPower();
    skill.Play("attack02_ready");
    const float hit = skill.Play("attack02").Hit();
    const Cast now = skill.Present();
    // Taken once, so the three rows stay in line even when the hero moves between them. Their
    // distance is still measured from his centre at each row.
    const Vec2 attackDirection = (now.TargetCenter() - now.Center()).Normalized();
    // Row a has a + 1 strikes spread over the sector's share of a + 1, further out with each row. The skill ends with
    // the throw, so one that ends less than half a second after its hit loses the last rows.
    skill.Times({.First = hit, .Count = AttackCount, .Period = AttackDelay, .IfLate = LateStep::Dropped},
                [attackDirection, damage](Cast& cast, int row) {
                    // Rows 0, 1 and 2 lie 4, 9 and 14 units out.
                    const float distance = LightningDistance * static_cast<float>(row) + LightningStartPositionOffset;
                    // Row 0 goes straight along the aim, row 1 at 11.25 degrees to either side,
                    // row 2 at -15, 0 and 15.
                    for (const Vec2 direction : CentredFan(attackDirection, {.Count = row + 1, .Sector = SectorAngle}))
                        CreateVikingThunderWarriorLightningAreaEffectObject(
                            cast.GetStage(), {.Owner = &cast.Owner(),
                                              .AttackPosition = cast.Center() + direction * distance,
                                              .AttackRadius = 2.5f,
                                              .Damage = damage,
                                              .IndicatorTime = 2,
                                              .ProjectileAmount = 6,
                                              .ProjectileSpeed = 10,
                                              .ProjectileAcceleration = 1,
                                              .ProjectileAliveDistance = 50,
                                              .ProjectileKnobackPower = 0.1f});
                });
}

// The power is read here, before the wind-up, so a change of it before the hit doesn't reach the
// hammer.
void ThorMjolnirBoomerangAction(BossSkill& skill) {
    ThrowMjolnir(skill, skill.Owner().RangeAttackPower());
}

}  // namespace

// A const at namespace scope is private to its source unless marked extern; without the word,
// VikingBosses.cpp could not link to this row.
extern const BossRow ThorBoss{.Name = "Thor",
                              .AIType = MonsterAIType::VikingThorAI,
                              .Skills = {{"MjolnirSwing", ThorMjolnirSwingAction},
                                         {"LightningThrow", ThorLightningThrowAction},
                                         {"MjolnirBoomerang", ThorMjolnirBoomerangAction}},
                              .RestartsCombatWithoutTarget = true};

}  // namespace Vexel

// Sorajin of the mixed-era chapters: his cut that throws eight bouncing blades, three dashes across the arena that
// throw slashes to both sides before a last dash onto the hero, eight stones that land in rings of thorns, and a ring
// of ten homing slashes.
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/bosses/mixed/MixedShapes.h"
#include "client/bosses/mixed/SecondSeriesSkills.h"
#include "client/bosses/sengoku/SengokuSkills.h"
#include "client/stage/monsters/Monster.h"

namespace Vexel {
namespace {

// Eight stones warned 6 s, each landing in six thorns.
constexpr int StoneCount = 8;
constexpr float StoneWarning = 6;

// Both the blades and the cut take his special attack here.
void SorajinCircleReflectionObjectAction(BossSkill& skill) {
    // Read once as the skill begins, so a later change in his power does not alter the two damages
    // handed on.
    const float damage = skill.Owner().SpecialAttackPower();
    SorajinCircleReflectionObject(skill, damage, damage);
}

// The dashes and their timing are left to DashAcrossThenOntoHero; this skill supplies only the
// four clips and what a shot throws. Each slash deals half his ranged attack power at the moment
// it is fired: with a power of 200, the pair carries 100 each.
void EraMix_Boss_SorajinOutsideDashProjectileAction(BossSkill& skill) {
    static constexpr float PROJECTILE_DAMAGE_COEFFICIENT = 0.5f;
    // Static, so the shot below can name it without a capture and it stays valid however late the
    // shot runs.
    static constexpr Straight Slash{.Body = "Stages/Projectiles/BlackSlash_Radius1",
                                    .Radius = 1,
                                    .Speed = 10,
                                    .Acceleration = 1,
                                    .KnockBack = 0.1f,
                                    .AliveDistance = 50,
                                    .RemovableBySpinBlade = false};
    DashAcrossThenOntoHero(skill, {.Ready = "attack03_ready",
                                   .Out = "attack03_move",
                                   .Dash = "attack03",
                                   .Finish = "attack03_finish",
                                   .Shot = [](Cast& cast, Vec2 way) {
                                       const Vec2 from = cast.Center();
                                       // Both slashes leave square to the dash: for a way of (1,
                                       // 0), one flies along y and the other straight against it.
                                       for (const float turn : {90.0f, -90.0f})
                                           Fire(cast, Slash, from, way.Rotated(turn),
                                                cast.RangeAttack() * PROJECTILE_DAMAGE_COEFFICIENT);
                                   }});
}

void EraMix_Boss_SorajinRandomDropStoneAction(BossSkill& skill) {
    skill.Play("attack01_ready");
    skill.Play("attack01_idle");
    const Span attack = skill.Play("attack01_fire");
    skill.Play("attack01");
    // The landing points are drawn in the capture, so they are settled as the skill begins and not
    // at the hit. Moving the call into the body would draw them at the hit instead, from the stage
    // as it is then.
    skill.After(attack.Hit(), [positions = DropPositions(skill.Present(), StoneCount, ThornStone.Radius)](Cast& cast) {
        for (const Vec2 at : positions)
            DropThornRock(cast, at, StoneWarning, ThornStone);
    });
}

void EraMix_Boss_SorajinHomingProjectileAction(BossSkill& skill) {
    static constexpr int CircleFireAmount = 10;
    static constexpr float HomingProjectileDamageRatio = 1;
    static constexpr Homing Slash{.Body = "Stages/Projectiles/KazemonSlashHomingProjectile",
                                  .Radius = 0.8f,
                                  .Speed = 15,
                                  .HomingPower = 2,
                                  .LifeTime = 8,
                                  .HitChances = 1,
                                  .FacesItsWay = true};
    skill.Play("attack02_ready");
    // The slashes are timed from the hit of this middle clip; the clip played after it only closes
    // the skill.
    const Span attack = skill.Play("attack02_idle");
    skill.Play("attack02");
    skill.After(attack.Hit(), [](Cast& cast) {
        // Taken at the hit and shared by the whole ring, so all ten slashes start from one point
        // even if he has moved since the skill began.
        const Vec2 from = cast.Center();
        for (const Vec2 direction : Ring({.Count = CircleFireAmount}))
            Fire(cast, Slash, from, direction, cast.SpecialAttack() * HomingProjectileDamageRatio);
    });
}

}  // namespace

// A const at namespace scope is private to its file unless declared extern, so the keyword lets
// other files name this row. CoolTime is not set here and keeps the default of BossRow.
extern const BossRow EraMixSorajinBoss{
    .Name = "EraMix_Boss_Sorajin",
    .AIType = MonsterAIType::EraMix_Boss_SorajinAI,
    .Family = BossFamily::StaticList,
    .Skills = {{"SorajinCircleReflectionObjectAction", SorajinCircleReflectionObjectAction},
               {"EraMix_Boss_SorajinOutsideDashProjectileAction", EraMix_Boss_SorajinOutsideDashProjectileAction},
               {"EraMix_Boss_SorajinRandomDropStoneAction", EraMix_Boss_SorajinRandomDropStoneAction},
               {"EraMix_Boss_SorajinHomingProjectileAction", EraMix_Boss_SorajinHomingProjectileAction}}};

}  // namespace Vexel

// Jouzen: two strings of beads that spiral out of his rosary far beyond the arena, a fan of five great orbs that
// burst into fours, and three rings of red balls, each turned a little further. He can also bring rocks down all over
// the stage, a skill that no strategy of his draws.
#include <algorithm>

#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/bosses/kit/attacks/FallingRocks.h"
#include "client/bosses/sengoku/SengokuSkills.h"
#include "client/stage/area_effects/monster/bodies/BeadsAndLasers.h"
#include "client/stage/characters/CombatSystem.h"
#include "client/stage/monsters/Monster.h"
#include "client/stage/objects/projectiles/ProjectileObject.h"
#include "client/stage/runtime/Stage.h"
#include "engine/scene/Node.h"
#include "shared/static_data/stages/StageStaticDataRepository.h"

namespace Vexel {
namespace {

// Both strings leave the rosary's centre at the hit, the one to the right and the other to the left, winding
// counter-clockwise ever faster until they are three stage widths out.
void JouzenSpinBeadsAction(BossSkill& skill) {
    static constexpr const char* ATTACK_BONE_NAME = "ball_center";
    static constexpr float DAMAGE_COEFFICIENT = 1.0f, RADIUS_UP_SPEED = 3.0f, ANGLE_UP_SPEED = 100;
    static constexpr float RADIUS_UP_ACCELERATION = 1.0f, ANGLE_UP_ACCELERATION = 30, ATTACK_RADIUS = 1.5f;
    static constexpr float SizeUpDurations[] = {0.3f, 0.5f};
    skill.Owner().StopMovement();
    const Span ready = skill.Play("attack01_ready");
    skill.Play("attack01");
    skill.After(ready.End + skill.MeasureHit("attack01"), [](Cast& cast) {
        const Vec2 from = cast.Bone(ATTACK_BONE_NAME);
        const Vec2 directions[] = {Vec2::Right, Vec2::Left};
        for (int i = 0; i < 2; ++i) {
            auto& beads =
                CreateJouzenSpinBeads(cast.GetStage(), {.Owner = &cast.Owner(),
                                                        .Damage = cast.SpecialAttack() * DAMAGE_COEFFICIENT,
                                                        .StartPosition = from,
                                                        .Spiral = {.Direction = directions[i],
                                                                   .RadiusUpSpeed = RADIUS_UP_SPEED,
                                                                   .AngleUpSpeed = ANGLE_UP_SPEED,
                                                                   .RadiusUpAccelration = RADIUS_UP_ACCELERATION,
                                                                   .AngleUpAccelration = ANGLE_UP_ACCELERATION,
                                                                   .MaxRadius = 3 * cast.GetStage().StaticData().Width},
                                                        .AttackRadius = ATTACK_RADIUS});
            GrowIn(beads.GetNode(), SizeUpDurations[i]);
        }
    });
}

// Five orbs 22.5 degrees apart, aimed from his feet, each bursting into four.
void JouzenSectorSplitingProjectilesAction(BossSkill& skill) {
    static constexpr SplitFan Fan{.Amount = 5, .AngleInterval = 22.5f, .SplitAmount = 4};
    const Cast now = skill.Present();
    skill.Owner().StopMovement();
    skill.Face(now.TargetPos() - now.Feet());
    skill.Play("attack02_ready");
    const Span attack = skill.Play("attack02");
    skill.After(attack.Hit(), [](Cast& cast) { ThrowSplitFan(cast, Fan); });
}

// The rocks are spread as the skill starts over 90 % of the stage about its middle, whatever fence stands, on cells
// twice their average radius across: no two in one cell or in cells side by side, until 100 draws are spent and the
// rest go anywhere on the grid. The first lands at the attack's hit and the others follow at equal steps through the
// rest of the skill but one warning's time; each blinks for its second before it lands, at a size of its own between
// half and one and a half of the average. No strategy passes the rocks, so he drops eight of 3 on average, dealing his
// range attack, as Kurogane does.
void JouzenFallingRocksAction(BossSkill& skill) {
    static constexpr int AreaEffectAmount = 8;
    static constexpr float AverageRockRadius = 3, IndicatorDuration = 1;
    const float areaEffectDamage = skill.Owner().RangeAttackPower();
    const Span ready = skill.Play("attack03_ready");
    const Span attack = skill.Play("attack03");
    const float hitTimeOnAnimation = ready.Length() + skill.MeasureHit("attack03");
    const float hitAt = skill.Start() + hitTimeOnAnimation - IndicatorDuration;
    const Cast begun = skill.Present();
    const StageStaticData& stage = begun.GetStage().StaticData();
    const std::vector<Vec2> drops =
        CombatSystem::GetRandomInsideRectPositions({-stage.Width / 2, -stage.Height / 2, stage.Width, stage.Height},
                                                   AverageRockRadius, AreaEffectAmount, begun.Dice());
    const float step = (ready.Length() + attack.Length() - hitTimeOnAnimation - IndicatorDuration) /
                       static_cast<float>(std::max<std::size_t>(drops.size(), 1));
    // The drops are taken in turn, so one whose moment is already past waits for the one before it.
    float dropAt = hitAt;
    for (std::size_t i = 0; i < drops.size(); ++i) {
        dropAt = std::max(dropAt, hitAt + step * static_cast<float>(i));
        skill.After(dropAt, [drop = drops[i], areaEffectDamage](Cast& cast) {
            const float radius = cast.Dice().Range(0.5f * AverageRockRadius, 1.5f * AverageRockRadius);
            DropBlinkingIceRock(cast, drop, radius, IndicatorDuration, areaEffectDamage);
        });
    }
}

}  // namespace

// Sixteen balls a ring, the first along the x axis; each of the three rings 0.2 s after the last and turned a third
// of the spacing further. An attack clip that ends less than 0.4 s after its hit ends the skill before the last ring,
// which is lost.
void JouzenCircleProjectilesAction(BossSkill& skill) {
    static constexpr float PROJECTILES_COUNT = 3, PROJECTILES_AMOUNT = 16, PROJECTILES_TIME_INTERVAL = 0.2f;
    static constexpr float PROJECTILE_DAMAGE_COEFFICIENT = 0.5f;
    static constexpr Straight RedBall{.Body = "Stages/Projectiles/RedBallSmallRadius0_3",
                                      .Radius = 0.3f,
                                      .Speed = 15,
                                      .Acceleration = 0,
                                      .KnockBack = 0,
                                      .AliveDistance = 20,
                                      .HitChances = 1,
                                      .RemovableBySpinBlade = true};
    skill.Owner().StopMovement();
    skill.Play("attack03_ready");
    const Span attack = skill.Play("attack03");
    for (float k = 0; k < PROJECTILES_COUNT; ++k)
        skill.After(
            attack.Hit() + PROJECTILES_TIME_INTERVAL * k,
            [k](Cast& cast) {
                const float angleOffset = 360 / PROJECTILES_AMOUNT * k / PROJECTILES_COUNT;
                for (const Vec2 direction :
                     Ring({.Count = static_cast<int>(PROJECTILES_AMOUNT), .Offset = angleOffset, .From = Vec2::Right}))
                    Fire(cast, RedBall, cast.Center(), direction, cast.SpecialAttack() * PROJECTILE_DAMAGE_COEFFICIENT);
            },
            LateStep::Dropped);
}

// No strategy of his drops the rocks, but the skill can still be started by name.
extern const SkillDefinition JouzenFallingRocks{"JouzenFallingRocksAction", JouzenFallingRocksAction};

extern const BossRow JouzenBoss{.Name = "Jouzen",
                                .AIType = MonsterAIType::SengokuJouzenAI,
                                .Family = BossFamily::StaticList,
                                .Skills = {{"SpinBeads", JouzenSpinBeadsAction},
                                           {"SectorSplitingProjectiles", JouzenSectorSplitingProjectilesAction},
                                           {"CircleProjectiles", JouzenCircleProjectilesAction}}};

}  // namespace Vexel

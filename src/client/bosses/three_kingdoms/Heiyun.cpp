// Heiyun: seven burning arrows shot from far outside along lanes that cross near the hero, a dash that ends in a
// slash of the circle round him and a fan of three bursting orbs, and a slash that looses six bouncing blades.
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/bosses/three_kingdoms/ChapterNineSkills.h"
#include "client/stage/area_effects/monster/bodies/SplittingBodies.h"
#include "client/stage/characters/CombatSystem.h"
#include "client/stage/characters/MonsterAnimationController.h"
#include "client/stage/characters/StatusEffect.h"
#include "client/stage/characters/TargetAreas.h"
#include "client/stage/monsters/Monster.h"
#include "client/stage/objects/indicators/AreaIndicatorManager.h"
#include "client/stage/runtime/Stage.h"
#include "engine/animation/Rig.h"
#include "engine/scene/GameTime.h"
#include "engine/scene/Node.h"
#include "shared/static_data/stages/StageStaticDataRepository.h"

namespace Vexel {

// Spread is left at its default, Ring, so Sector plays no part and the six blades leave 60 degrees
// apart. At speed 10 for 12 s a blade covers about 120 units of path, bounces included.
extern const BladeSlash HeiyunAreaAttack{.Ready = "attack03_ready",
                                         .Attack = "attack03",
                                         .AttackRadius = 8,
                                         .ReadyEffect = "Stages/AttackActionEffects/ThreeKingdom_Heiyun_eff",
                                         .SlashEffectScale = 1,
                                         .SlashAgainstFacing = true,
                                         .Type = AreaEffectType::HeiyunReflectionObject,
                                         .Amount = 6,
                                         .Speed = 10,
                                         .Radius = 1,
                                         .LifeTime = 12};

namespace {

// Gives the body's horizontal scale, whose sign tells which way it is turned. The cast is
// unchecked, so the owner must have a skeletal animation controller. The value is that of the
// moment, so call it after any turn that should count.
float FacingOf(const Cast& cast) {
    return static_cast<SkeletalMonsterAnimationController&>(cast.Owner().AnimationController()).Body().ScaleX;
}

// Each lane runs through a point within 5 of the hero from a stage's width away on a random side; the lanes warn
// from the start and the arrows all leave at the hit, from the lanes' far ends.
void BossHeiyunArrowSkillAction(BossSkill& skill) {
    static constexpr int ProjectileAmount = 7;
    static constexpr float TargetRadius = 5, ReadyAnimationDuration = 1, BurnDuration = 3;
    const float damage = skill.Owner().RangeAttackPower();
    // An arrow of 100 damage lays a burn of 30 for 3 s.
    const float burnDamage = 0.3f * damage;
    skill.Loop("attack01_ready", ReadyAnimationDuration);
    const Span attack = skill.Play("attack01");
    const Cast now = skill.Present();
    const float width = now.GetStage().StaticData().Width;
    // Covers the one-second ready loop and the time to the hit within the attack clip.
    const float warning = attack.Hit() - skill.Start();
    auto& indicators = now.GetStage().Extension<AreaIndicatorManager>();
    struct Lane {
        Vec2 Start;
        Vec2 Direction;
    };
    // Lanes are settled once, at the start, and reused at the hit, so the arrows keep to the
    // warned lanes wherever the hero has gone since.
    std::vector<Lane> lanes;
    for (int i = 0; i < ProjectileAmount; ++i) {
        const Vec2 aim = now.TargetPos() + now.Dice().InsideUnitCircle() * TargetRadius;
        // The start is at most one width from the aim, so the aim falls in the first half of a
        // lane two widths long. With width 30, aim (2, 0) and a random offset of (0.6, 0), the
        // start is (-16, 0) and the direction (1, 0).
        const Vec2 start = aim - now.Dice().InsideUnitCircle() * width;
        const Vec2 direction = (aim - start).Normalized();
        lanes.push_back({start, direction});
        // This indicator is placed by its middle, one width ahead of the start: in the same
        // example it is centred on (14, 0) and reaches from -16 to 44. The directional one below
        // takes the start itself.
        indicators.CreateSquareAttackRangeIndicator(start + direction * width, 2 * width, 0.5f, direction.Angle(),
                                                    warning);
        indicators.CreateDirectionalIndicator(start, direction, 2 * width, width, 0.5f, warning);
    }
    skill.At(attack.Hit(), [lanes, damage, burnDamage, width](Cast& cast) {
        // The flight is as long as the drawn lane. With width 30 an arrow covers 60 units at speed
        // 25, which takes 2.4 s.
        const Straight arrow{.Body = "Stages/Projectiles/FireArrowRadius0_4",
                             .Radius = 0.4f,
                             .Speed = 25,
                             .AliveDistance = 2 * width,
                             .RemovableBySpinBlade = false};
        for (const Lane& lane : lanes)
            Fire(cast, arrow, lane.Start, lane.Direction, damage,
                 [burnDamage, maker = cast.Owner().Type](Stage& stage, Character& hit) {
                     // The call can give back no effect, hence the check. The maker's type was
                     // copied as the arrow left, so a hit does not have to reach back to the boss.
                     if (StatusEffect* laid = hit.StatusEffects().AddOrUpdateStatusEffect(
                             stage, hit, StatusEffectType::Burn, BurnDuration, GameTime::Now(), burnDamage))
                         laid->RememberMaker(maker);
                 });
    });
}

// The dash runs from the hit of "attack02" until 0.2 s before it ends, aimed as it starts; the slash and the fan of
// orbs 60 degrees apart come at the hit of "attack02_2".
void BossHeiyunDashSlashSectorProjectileAction(BossSkill& skill) {
    static constexpr float DashSpeed = 15, AreaAttackRadius = 8, SectorAngle = 60, ProjectileSizeUpDuration = 0.25f;
    static constexpr int ProjectileAmount = 3;
    static constexpr Splitting Orb{
        .Type = AreaEffectType::HeiyunSplitObject,
        .Radius = 1,
        .Speed = 6,
        .Bounces = false,
        .AliveDistance = 18,
        .Shards = {
            .Amount = 4, .Radius = 0.5f, .Speed = 10, .Acceleration = 1, .KnockBack = 0.1f, .AliveDistance = 50}};
    const float slashDamage = skill.Owner().CollisionAttackPower();
    const float damage = skill.Owner().RangeAttackPower();
    skill.Play("attack02_ready");
    const Span dash = skill.Play("attack02");
    skill.Play("attack02_ready2");
    const Span attack = skill.Play("attack02_2");
    // Ending early leaves a short stretch of the clip with the boss standing still: a clip ending
    // at 1.5 s moves him until 1.3 s.
    const float dashEnd = dash.End - 0.2f;

    Engine::Node& trail = skill.Hold("Stages/CommonAttackEffect/Pen_effect");
    // As a child of the boss's node the trail travels with the dash. The slash below has no such
    // parent and is placed once, at the hit.
    trail.SetParent(&skill.Owner().GetNode());
    trail.SetLocalPosition({0, -0.2f});
    trail.SetLocalScale(1);
    Engine::Node& slash = skill.Hold("Stages/AttackActionEffects/ThreeKingdom_Heiyun_eff");
    // Gives scale 1 at radius 8 and keeps the picture in step with the radius: 12 would give 1.5.
    slash.SetLocalScale(AreaAttackRadius * 0.125f);

    // Shared by the calls of the dash callback, so the aim taken in the first one holds for the
    // rest. A zero vector means not aimed yet.
    auto direction = std::make_shared<Vec2>();
    skill.During({.Start = dash.Hit(), .End = dashEnd, .FromStart = true}, [&skill, &trail, direction](Cast& cast) {
        // Runs until an aim has been stored, normally once. Facing the aim comes before FacingOf
        // is read, or the trail would take the old side.
        if (direction->SqrMagnitude() < 1e-10f) {
            *direction = cast.AimFromFeet();
            skill.Face(*direction);
            trail.SetActive(true);
            auto& rig = trail.GetComponent<Engine::Rig>();
            rig.SetAnimation(0, "dash", true);
            rig.ScaleX = FacingOf(cast);
        }
        // Scaled by the frame's time, so the distance does not hang on the frame rate: 0.8 s of
        // dash covers 12 units.
        cast.Owner().GetNode().Translate(*direction * (DashSpeed * cast.Delta));
    });
    skill.At(dashEnd, [&trail](Cast&) { trail.SetActive(false); });
    // The centre is read at the hit, after the dash, so the slash and the orbs start from where
    // the boss ended up.
    skill.At(attack.Hit(), [slashDamage, damage, &slash](Cast& cast) {
        slash.SetActive(true);
        slash.SetPosition(cast.Center());
        auto& rig = slash.GetComponent<Engine::Rig>();
        rig.SetAnimation(0, "attack02_2_eff", false);
        rig.ScaleX = FacingOf(cast);
        CombatSystem::HitOnTargetArea(cast.GetStage(), CircularTargetArea(cast.Center(), AreaAttackRadius),
                                      cast.Owner(), {.Damage = slashDamage, .KnockBackPivot = {0, 0}});
        // A fresh aim at the hero, apart from the dash's direction, since either may have passed
        // the other by now.
        const Vec2 aim = (cast.TargetCenter() - cast.Center()).Normalized();
        for (const Vec2 way : SteppedFan(aim, ProjectileAmount, SectorAngle))
            GrowIn(Fire(cast, Orb, cast.Center(), way, damage, damage).GetNode(), ProjectileSizeUpDuration);
    });
}

// Binds the slash's settings, because the skill table takes functions of a single BossSkill
// argument.
void BossHeiyunAreaAttackCircleReflectionProjectileAction(BossSkill& skill) {
    SlashAndBlades(skill, HeiyunAreaAttack);
}

}  // namespace

// A const at namespace scope is private to its source file unless declared extern, and the row has
// to be reachable by name from elsewhere.
extern const BossRow HeiyunBoss{.Name = "Heiyun",
                                .AIType = MonsterAIType::ThreekingdomsHeiyunAI,
                                .Skills = {{"ArrowSkill", BossHeiyunArrowSkillAction},
                                           {"DashSlashSectorSkill", BossHeiyunDashSlashSectorProjectileAction},
                                           {"AreaAttackSkill", BossHeiyunAreaAttackCircleReflectionProjectileAction}}};

}  // namespace Vexel

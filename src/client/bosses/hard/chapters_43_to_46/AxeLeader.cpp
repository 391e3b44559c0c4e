// The axe leader of the hard era throws three axes that rebound from the arena's edges at the hero before flying
// home, swings three times into sectors before him each loosing a fan of bouncing axes, and sends out three rings
// of axes spiralling from him, turning one way, the other and back.
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BorrowedSkills.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/foundation/EngineGlobal.h"
#include "client/stage/area_effects/monster/bodies/BouncingBodies.h"
#include "client/stage/characters/CharacterAnimationController.h"
#include "client/stage/characters/CombatSystem.h"
#include "client/stage/characters/TargetAreas.h"
#include "client/stage/monsters/Monster.h"
#include "client/stage/objects/indicators/AreaIndicatorManager.h"
#include "client/stage/runtime/Stage.h"

namespace Vexel {

extern const BossRow EraMixAxeLeaderBoss;

namespace {

// The wind-up and three blows, and the moment of each blow's hit.
std::vector<Span> ThreeBlows(BossSkill& skill) {
    skill.Play("attack02_ready");
    return {skill.Play("attack02_1"), skill.Play("attack02_2"), skill.Play("attack02_3")};
}

// An axe at each blow's hit, from his centre at the hero; each rebounds at the hero off the arena's edges four
// times and then flies home.
void EraHard_Boss_AxeLeaderBoomerangAction(BossSkill& skill) {
    static constexpr float DamageRatio = 1;
    for (const Span& blow : ThreeBlows(skill))
        skill.After(blow.Hit(), [](Cast& cast) {
            CreateReflectionHomingBoomerangObject(
                cast.GetStage(), {.Body = {.Owner = &cast.Owner(),
                                           .Target = cast.LastTarget(),
                                           .ObjectRadius = 0.75f,
                                           .StartPosition = cast.Center(),
                                           .MovingDirection = cast.AimFrom(cast.Center()),
                                           .MovingSpeed = 8,
                                           .RotatingSpeed = 720,
                                           .Damage = cast.SpecialAttack() * DamageRatio,
                                           .MoveRect = cast.Arena(),
                                           .BodyImagePath = "Stages/AreaEffects/VikingAxeLeader/AxeBoomerang"},
                                  .ReflectionCount = 4,
                                  .AttackPeriod = 0.25f});
        });
}

// Each swing marks the sector of 6 towards the hero as its blow begins, strikes it at the hit and looses three
// bouncing axes from where he stands then, spread over the sector's angle, its outer ones at its very edges; the
// third swing is twice as wide.
void EraHard_Boss_AxeLeaderReflectingAxesAction(BossSkill& skill) {
    static constexpr float Range = 6, FireAngle = 60, LastFireAngle = 120, DamageCoefficient = 1;
    static constexpr Reflecting Axe{
        .Type = AreaEffectType::AxeLeaderReflectingAxe, .Radius = 1, .Speed = 10, .LifeTime = 8, .RotateSpeed = 1080};
    skill.Owner().StopMovement();
    const std::vector<Span> blows = ThreeBlows(skill);
    for (std::size_t i = 0; i < blows.size(); ++i) {
        const float angle = i + 1 == blows.size() ? LastFireAngle : FireAngle;
        // Where he stood and which way the hero was as the swing began.
        auto centre = std::make_shared<Vec2>();
        auto direction = std::make_shared<Vec2>();
        skill.After(blows[i].Start, [centre, direction, angle, warning = blows[i].Hit() - blows[i].Start](Cast& cast) {
            *centre = cast.Feet();
            const Vec2 way = cast.TargetPos() - *centre;
            *direction = way.Magnitude() > 1e-5f ? way / way.Magnitude() : Vec2{};
            cast.GetStage().Extension<AreaIndicatorManager>().CreateCircularSectorAttackRangeIndicator(
                *centre, *direction, angle, Range, warning);
        });
        skill.After(blows[i].Hit(), [centre, direction, angle](Cast& cast) {
            const CircularSectorTargetArea sector(*centre, *direction, Range, angle);
            CombatSystem::HitOnTargetArea(cast.GetStage(), sector, cast.Owner(),
                                          {.Damage = cast.ContactAttack(), .KnockBackPivot = sector.Center()});
            // The stroke opens to the right of its apex, so it is mirrored for a swing that points left, as every
            // chief's is; the other way round it would open from the far end of the reach back towards him.
            const float scale = Range * 0.5f;
            EngineGlobal::SpriteAnimations().CreateAndPlaySpriteAnimation(
                "Stages/AttackActionEffects/AXE_Human_Attackeffect", sector.Center() + sector.Direction() * scale,
                {sector.Direction().X < 0 ? -scale : scale, scale});
            cast.Owner().AnimationController().UpdateBodyDirectionByMoveDirection(*direction);
            for (const Vec2 axe : EdgeFan(*direction, {.Count = 3, .Sector = angle}))
                Fire(cast, Axe, cast.Feet(), axe, cast.RangeAttack() * DamageCoefficient);
        });
    }
}

void EraMixAxeLeaderSpinMoveObjectAction(BossSkill& skill) {
    RunBorrowedSkill(skill, EraMixAxeLeaderBoss, "EraMixAxeLeaderSpinMoveObjectAction");
}

}  // namespace

extern const BossRow HardAxeLeaderBoss{
    .Name = "EraHard_Boss_AxeLeader",
    .AIType = MonsterAIType::EraHard_Boss_AxeLeaderAI,
    .Family = BossFamily::StaticList,
    .CoolTime = 1,
    .Skills = {{"EraHard_Boss_AxeLeaderBoomerangAction", EraHard_Boss_AxeLeaderBoomerangAction},
               {"EraHard_Boss_AxeLeaderReflectingAxesAction", EraHard_Boss_AxeLeaderReflectingAxesAction},
               {"EraMixAxeLeaderSpinMoveObjectAction", EraMixAxeLeaderSpinMoveObjectAction}}};

}  // namespace Vexel

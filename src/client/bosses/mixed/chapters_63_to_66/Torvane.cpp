// Torvane of the mixed-era chapters: his old dash among explosions, three bombardments of six explosions on
// spread-out points, twice a turning square of sixteen bodies about him with four bouncing bullets, and five mummies
// with an elite field gun.
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BorrowedSkills.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/bosses/kit/Points.h"
#include "client/bosses/kit/Summons.h"
#include "client/bosses/kit/attacks/SpinSquares.h"
#include "client/bosses/mixed/MixedShapes.h"
#include "client/foundation/EngineGlobal.h"
#include "client/foundation/SpriteAnimations.h"
#include "client/stage/area_effects/monster/bodies/SpinMoveBodies.h"
#include "client/stage/monsters/Monster.h"
#include "client/stage/runtime/Stage.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/stages/MonsterStaticDataRepository.h"

namespace Vexel {

extern const BossRow TorvaneBoss;

namespace {

void TorvaneDashAreaEffectAction(BossSkill& skill) {
    RunBorrowedSkill(skill, TorvaneBoss, "TorvaneDashAreaEffectAction");
}

// The bombardments come from the skill's start, half a second apart, each on points drawn anew and warned for 3 s.
void EraMixTorvaneMultipleRandomAreaEffectAction(BossSkill& skill) {
    static constexpr int AttackCount = 3, AreaEffectAmount = 6;
    static constexpr float AttackDelay = 0.5f, DAMAGE_COEFFICIENT = 1;
    static constexpr Blast Explosion{.Radius = 3, .Warning = 3, .Delay = 0};
    skill.Play("PeriodicExecutionBegin");
    skill.Loop("PeriodicExecutionRepeat", AttackDelay * AttackCount);
    skill.Play("PeriodicExecutionEnd");
    skill.Times({.First = skill.Start(), .Count = AttackCount, .Period = AttackDelay, .Strict = true},
                [](Cast& cast, int) {
                    for (const Vec2 at : DropPositions(cast, AreaEffectAmount, Explosion.Radius))
                        Strike(cast, Explosion, at, cast.SpecialAttack() * DAMAGE_COEFFICIENT);
                });
}

// A frame of four sides of four bodies 1.4 apart about the point, which turns counter-clockwise as it widens.
void CreateSquareFiring(const Cast& cast, Vec2 at) {
    static constexpr int SideProjectileAmount = 4;
    static constexpr float AttackRadius = 0.7f, DAMAGE_COEFFICIENT = 1;
    static constexpr SpinSquare Square{.Type = AreaEffectType::EraMixTorvaneSpinObject,
                                       .PerSide = SideProjectileAmount,
                                       .AttackRadius = AttackRadius,
                                       .LifeTime = 15,
                                       .Body = "",
                                       .Spiral = {.StartRadius = 1,
                                                  .RadiusUpSpeed = 3,
                                                  .AngleUpSpeed = 45,
                                                  .RadiusUpAcceleration = 1,
                                                  .AngleUpAcceleration = 1,
                                                  .BodyRotatingSpeed = 0,
                                                  .MaxRadius = 9999,
                                                  .MaxRadiusUpSpeed = 9999,
                                                  .MaxAngleUpSpeed = 9999}};
    FireSpinSquare(cast, Square, at, true, Vec2{-1, 0}, cast.SpecialAttack() * DAMAGE_COEFFICIENT);
}

// A second into the hold, the square and four bullets along the diagonals; a second later, another square and four
// straight up, left, down and right. Each leaves from where he stands then.
void EraMixTorvaneSpinObjectAction(BossSkill& skill) {
    static constexpr float WaitDuration = 1, PROJECTILE_DAMAGE_COEFFICIENT = 1;
    static constexpr Reflecting Bullet{.Type = AreaEffectType::EraMixTorvaneReflectionObject,
                                       .Radius = 1,
                                       .Speed = 10,
                                       .LifeTime = 8,
                                       .KnockBack = 0.1f,
                                       .RotateSpeed = 720};
    const Span ready = skill.Play("PeriodicExecutionBegin");
    skill.Loop("PeriodicExecutionRepeat", WaitDuration * 2);
    skill.Play("PeriodicExecutionEnd");
    for (const auto& [moment, offset] :
         {std::pair{ready.End + WaitDuration, 45.0f}, std::pair{ready.End + 2 * WaitDuration, 0.0f}})
        skill.After(moment, [offset](Cast& cast) {
            const Vec2 centre = cast.Center();
            CreateSquareFiring(cast, centre);
            for (const Vec2 direction : Ring({.Count = 4, .Offset = offset}))
                Fire(cast, Bullet, centre, direction, cast.SpecialAttack() * PROJECTILE_DAMAGE_COEFFICIENT);
        });
}

// Five mummies and a field gun at points drawn over the whole arena, the mummies' first: warned of from the start,
// circled as the wind-up ends and called in half a second later, appearing for as long as the close lasts.
void EraMixTorvaneSummonAction(BossSkill& skill) {
    static constexpr float SummonTime = 0.5f;
    static const SummonRecord Mummy{.Type = CharacterType::EraMix_CentralMummy,
                                    .HpWeight = 2255,
                                    .AttackPowerWeight = 287.5f,
                                    .Strategy = MonsterAIType::MultipleRangeAttackOnDieAI,
                                    .Smoke = "Stages/ETCEffects/SummonSmokeChapter4"};
    static const SummonRecord FieldGun{.Type = CharacterType::EraMix_EliteFieldArtillery,
                                       .HpWeight = 2232,
                                       .AttackPowerWeight = 287,
                                       .Strategy = MonsterAIType::TurretReflectionRangeAttackAI,
                                       .Smoke = "Stages/ETCEffects/SummonSmokeChapter4"};
    const Span ready = skill.Play("SummonExecutionBegin");
    skill.Loop("SummonExecutionRepeat", SummonTime);
    const Span end = skill.Play("SummonExecutionEnd");
    const Cast now = skill.Present();
    const std::vector<Vec2> mummies = PointsInRect(now.Arena(), 5, now.Dice());
    const std::vector<Vec2> guns = PointsInRect(now.Arena(), 1, now.Dice());
    skill.After(skill.Start(), [mummies, guns, warnFor = ready.Length() + SummonTime](Cast& cast) {
        MarkSummons(cast, Mummy, mummies, warnFor);
        MarkSummons(cast, FieldGun, guns, warnFor);
    });
    skill.After(ready.End, [mummies, guns](Cast& cast) {
        for (const auto& [record, points] : {std::pair{&Mummy, &mummies}, std::pair{&FieldGun, &guns}}) {
            const float size = cast.GetStage().Data().Monsters().Get(record->Type).ColliderRadius * 1.5f;
            for (const Vec2 point : *points)
                EngineGlobal::SpriteAnimations().CreateAndPlaySpriteAnimation(
                    "Stages/SkillEffects/SummonChapter4Circle", point, {size, size});
        }
    });
    skill.After(ready.End + SummonTime, [mummies, guns, appear = end.Length()](Cast& cast) {
        Summon(cast, Mummy, mummies, appear);
        Summon(cast, FieldGun, guns, appear);
    });
}

}  // namespace

extern const BossRow EraMixTorvaneBoss{
    .Name = "EraMix_Torvane",
    .AIType = MonsterAIType::EraMix_TorvaneAI,
    .Family = BossFamily::StaticList,
    .CoolTime = 2,
    .Skills = {{"TorvaneDashAreaEffectAction", TorvaneDashAreaEffectAction},
               {"EraMixTorvaneMultipleRandomAreaEffectAction", EraMixTorvaneMultipleRandomAreaEffectAction},
               {"EraMixTorvaneSpinObjectAction", EraMixTorvaneSpinObjectAction},
               {"EraMixTorvaneSummonAction", EraMixTorvaneSummonAction}}};

}  // namespace Vexel

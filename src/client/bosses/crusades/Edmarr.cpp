// Edmarr: a warned dash that drops rings of thorns, two fans of bouncing shields, a smash beside him on the hero's side
// that throws out a ring of thorns, and a templar called in somewhere in the arena.
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/bosses/kit/Summons.h"
#include "client/foundation/EngineGlobal.h"
#include "client/stage/characters/CombatSystem.h"
#include "client/stage/characters/MonsterAnimationController.h"
#include "client/stage/characters/TargetAreas.h"
#include "client/stage/monsters/Monster.h"
#include "client/stage/objects/indicators/IndicatorPool.h"
#include "client/stage/runtime/Stage.h"

namespace Vexel {
namespace {

constexpr const char* ThornBody = "Stages/Projectiles/BlackThorn_Radius0_4";

// Thorns all round the point, the first to the right and the others counter-clockwise.
void ThornRing(const Cast& cast, const Straight& thorn, Vec2 from, int amount) {
    static constexpr float DamageCoefficient = 0.5f;
    for (const Vec2 way : Ring({.Count = amount, .From = {1, 0}}))
        Fire(cast, thorn, from, way, cast.RangeAttack() * DamageCoefficient);
}

// A dash of 1.2 s at 18, warned through the wind-up; a ring of eight thorns leaves from his centre as it starts and
// every 0.4 s after, the last as it ends.
void EdmarrDashAndProjectilesAction(BossSkill& skill) {
    static constexpr float DashSpeed = 18, DashDuration = 1.2f, ProjectilesTimeInterval = 0.4f;
    static constexpr int ProjectilesAmount = 8;
    static constexpr Straight Thorn{
        .Body = ThornBody, .Radius = 0.4f, .Speed = 12, .AliveDistance = 30, .RemovableBySpinBlade = false};
    skill.Owner().StopMovement();
    const DashSpan run = skill.Dash({.Speed = DashSpeed,
                                     .Duration = DashDuration,
                                     .Ready = "attack01_ready",
                                     .Move = "attack01_dash",
                                     .Landing = "attack01_finish",
                                     .Aim = DashAim::FirstMoveOnce,
                                     .WarnsAtFirstFrame = true});
    const int rings = static_cast<int>(DashDuration / ProjectilesTimeInterval) + 1;
    skill.Times({.First = run.Start, .Count = rings, .Period = ProjectilesTimeInterval, .Strict = true},
                [](Cast& cast, int) { ThornRing(cast, Thorn, cast.Center(), ProjectilesAmount); });
}

// Two throws, each at its own hit a fan of three shields 45 degrees apart at where the hero stands, bouncing about
// the arena for 5 s.
void EdmarrRangeAttacksAction(BossSkill& skill) {
    static constexpr int ProjectilesCount = 2, ProjectilesAmount = 3;
    static constexpr float ProjectilesAngleInterval = 45, DamageCoefficient = 1, ProjectileSpeed = 12;
    static constexpr Reflecting Shield{.Radius = 1.2f,
                                       .Speed = ProjectileSpeed,
                                       .LifeTime = 5,
                                       .KnockBack = ProjectileSpeed,
                                       .RotateSpeed = 360,
                                       .Body = "Stages/Projectiles/EdmarrShield"};
    skill.Owner().StopMovement();
    for (int throwing = 0; throwing < ProjectilesCount; ++throwing) {
        const Span ready = skill.Play("attack02_ready");
        const Span attack = skill.Play("attack02");
        skill.After(ready.Start, [](Cast& cast) {
            cast.Owner().AnimationController().UpdateBodyDirectionByMoveDirection(cast.TargetPos() - cast.Feet());
        });
        skill.After(attack.Hit(), [](Cast& cast) {
            for (const Vec2 way : SteppedFan(cast.AimFromFeet(), ProjectilesAmount, ProjectilesAngleInterval))
                Fire(cast, Shield, cast.Feet(), way, cast.RangeAttack() * DamageCoefficient);
        });
    }
}

// A smash of radius 6 centred 6 beside him, to the left when the hero stands left of him and otherwise to the right,
// warned at once; at its hit a ring of eight thorns leaves its centre.
void EdmarrAreaAttackAction(BossSkill& skill) {
    static constexpr float AreaAttackOffset = 6, AreaAttackRadius = 6, DamageCoefficient = 1;
    static constexpr int ProjectilesAmount = 8;
    static constexpr Straight Thorn{
        .Body = ThornBody, .Radius = 0.4f, .Speed = 15, .AliveDistance = 75, .RemovableBySpinBlade = false};
    skill.Owner().StopMovement();
    const Cast now = skill.Present();
    skill.Face(now.TargetPos() - now.Feet());
    const Span ready = skill.Play("attack03_ready");
    const Span attack = skill.Play("attack03");
    const Vec2 centre = now.Feet() + Vec2{now.TargetPos().X < now.Feet().X ? -AreaAttackOffset : AreaAttackOffset, 0};
    CreateCircularAttackRangeIndicator(now.GetStage(), centre, AreaAttackRadius, attack.Hit() - ready.Start);
    skill.After(attack.Hit(), [centre](Cast& cast) {
        CombatSystem::HitOnTargetArea(
            cast.GetStage(), CircularTargetArea(centre, AreaAttackRadius), cast.Owner(),
            {.Damage = cast.SpecialAttack() * DamageCoefficient, .KnockBackPivot = cast.Feet()});
        ThornRing(cast, Thorn, centre, ProjectilesAmount);
    });
}

// One templar at a point of the arena at least 3 from its edges, warned as the call begins; it comes at the summoning
// clip's hit, appearing for the rest of that clip.
void EdmarrSummonAction(BossSkill& skill) {
    static constexpr float ReadyDuration = 1, EdgeMargin = 3, MarkerRadius = 2;
    skill.Owner().StopMovement();
    const Cast now = skill.Present();
    skill.Face(now.TargetPos() - now.Feet());
    skill.Loop("attack04_ready", ReadyDuration);
    const Span summoning = skill.Play("attack04");
    const Rect arena = now.Arena();
    Random& dice = now.Dice();
    const float x = dice.Range(arena.XMin() + EdgeMargin, arena.XMin() + arena.Width - EdgeMargin);
    const float y = dice.Range(arena.YMin() + EdgeMargin, arena.YMin() + arena.Height - EdgeMargin);
    const SummonRecord templar{.Type = Shared::CharacterType::Crusades_EliteTemplar,
                               .HpWeight = 115,
                               .AttackPowerWeight = 215,
                               .MarkerRadius = MarkerRadius,
                               .AppearTime = summoning.End - summoning.Hit(),
                               .Strategy = MonsterAIType::MeleeAttackAI,
                               .Smoke = "Stages/ETCEffects/SummonSmokeChapter4",
                               .SmokeScale = 1};
    SummonAt(skill, summoning.Hit(), templar, {{x, y}}, SummonMarks::AsItBegins);
}

}  // namespace

extern const BossRow EdmarrBoss{.Name = "BossEdmarr",
                                .AIType = MonsterAIType::CrusadesEdmarrAI,
                                .Family = BossFamily::StaticList,
                                .Skills = {{"EdmarrDashAndProjectilesAction", EdmarrDashAndProjectilesAction},
                                           {"EdmarrRangeAttacksAction", EdmarrRangeAttacksAction},
                                           {"EdmarrAreaAttackAction", EdmarrAreaAttackAction},
                                           {"EdmarrSummonAction", EdmarrSummonAction}}};

// Edmarr of the dungeon calls nobody in.
extern const BossRow DungeonEdmarrBoss{.Name = "Dungeon_Boss_Edmarr",
                                       .AIType = MonsterAIType::Dungeon_Boss_EdmarrAI,
                                       .Family = BossFamily::StaticList,
                                       .CoolTime = 1.2f,
                                       .Skills = {{"EdmarrDashAndProjectilesAction", EdmarrDashAndProjectilesAction},
                                                  {"EdmarrRangeAttacksAction", EdmarrRangeAttacksAction},
                                                  {"EdmarrAreaAttackAction", EdmarrAreaAttackAction}}};

}  // namespace Vexel

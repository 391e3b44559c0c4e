// The bomb master: three throws of five bombs round the hero, and a dash ending in eight bombs round himself; his
// hard twin also throws eight bombs one after another onto a circle round the hero.
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/attacks/Bombs.h"
#include "client/stage/monsters/Monster.h"

namespace Vexel {
namespace {

constexpr float BOMB_DAMAGE_COEFFICIENT = 1;
constexpr Lobbed Dynamite{.AttackRadius = 1.5f, .Wait = 1.5f};

// At each loop's hit, five bombs anywhere within 7 units of the hero.
void BombMasterBombThrowAction(BossSkill& skill) {
    DynamiteVolleys(skill, "PeriodicExecutionRepeat2");
}

// After the dash, eight bombs anywhere within 5 units of wherever it left him.
void BombMasterDashAction(BossSkill& skill) {
    static constexpr BombScatter Scatter{.Amount = 8, .Radius = 5};
    skill.Dash({.Speed = 20, .Duration = 1, .WarnsAtFirstFrame = true});
    const Span throwing = skill.Play("PeriodicExecutionRepeat");
    skill.Play("PeriodicExecutionEnd");
    skill.After(throwing.Hit(), [](Cast& cast) {
        ThrowScattered(cast, Dynamite, cast.Center(), Scatter, cast.SpecialAttack() * BOMB_DAMAGE_COEFFICIENT);
    });
}

// From the throw's hit to its end, eight bombs evenly spread, clockwise from straight above the hero on a circle of
// 4 round wherever the hero is at each, every one waiting 0.1 s longer than the one before.
void BombMasterHardBombCircleThrowAction(BossSkill& skill) {
    static constexpr int BombThrowAmount = 8;
    static constexpr float BombThrowRadius = 4, BombAttackRadius = 1.5f, BombExplosionWaitDuration = 1.2f,
                           BombExplosionDelay = 0.1f;
    skill.Play("PeriodicExecutionBegin");
    const Span attack = skill.Play("PeriodicExecutionRepeat2");
    skill.Play("PeriodicExecutionEnd");
    const float first = attack.Hit();
    skill.Times(
        {.First = first, .Count = BombThrowAmount, .Period = (attack.End - first) / BombThrowAmount, .Strict = true},
        [](Cast& cast, int n) {
            const Vec2 direction = Vec2{0, 1}.Rotated(-360.0f / BombThrowAmount * static_cast<float>(n));
            Throw(cast,
                  {.AttackRadius = BombAttackRadius,
                   .Wait = BombExplosionWaitDuration + BombExplosionDelay * static_cast<float>(n)},
                  cast.Center(), cast.TargetCenter() + direction * BombThrowRadius,
                  cast.SpecialAttack() * BOMB_DAMAGE_COEFFICIENT);
        });
}

}  // namespace

extern const BossRow BombMasterBoss{.Name = "WesternBombMaster",
                                    .AIType = MonsterAIType::WesternBombMasterAI,
                                    .Family = BossFamily::StaticList,
                                    .Skills = {{"BombMasterDashAction", BombMasterDashAction},
                                               {"BombMasterBombThrowAction", BombMasterBombThrowAction}}};

extern const BossRow BombMasterHardBoss{
    .Name = "WesternBombMasterHard",
    .AIType = MonsterAIType::WesternBombMasterHardAI,
    .Family = BossFamily::StaticList,
    .Skills = {{"BombMasterDashAction", BombMasterDashAction},
               {"BombMasterBombThrowAction", BombMasterBombThrowAction},
               {"BombMasterHardBombCircleThrowAction", BombMasterHardBombCircleThrowAction}}};

}  // namespace Vexel

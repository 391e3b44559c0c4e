// The two hard Rongbaos. The first strikes round himself and rings himself with sixteen dark slashes twice, raises
// rings of slashes round himself that fly at the hero or hunt it, drops three closing rings of stones on the hero and
// charges shedding slashes; the second sends out a star of six slow slashes that each burst into eight.
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/bosses/kit/attacks/ClosingRings.h"
#include "client/bosses/three_kingdoms/SlashSkills.h"
#include "client/stage/area_effects/monster/strikes/ThrownAndFallingStrikes.h"
#include "client/stage/monsters/Monster.h"

namespace Vexel {
namespace {

void EraHard_Boss_RongbaoAreaEffectProjectileAction(BossSkill& skill) {
    StrikeAndRing(skill, {.Ready = "PeriodicExecutionBegin",
                          .Attack = "PeriodicExecutionRepeat",
                          .End = "PeriodicExecutionEnd",
                          .Volleys = 2,
                          .AreaAttackRadius = 8,
                          .SlashAgainstFacing = true,
                          .SlashBody = "Stages/Projectiles/BlackSlash_Radius1_2",
                          .SlashRadius = 1.2f,
                          .SlashSpeed = 13,
                          .RingTurn = 5});
}

// Sixteen points on a ring of 6 round him, each aiming from where it stands: the even ones fly straight, the odd
// ones hunt.
void EraHard_Boss_RongbaoCircleProjectileAction(BossSkill& skill) {
    static constexpr int FireCount = 4, CircleFireAmount = 16;
    static constexpr float CircleRadius = 6;
    static constexpr Straight Slash{.Body = "Stages/Projectiles/BlackSlash_Radius0_75",
                                    .Radius = 0.75f,
                                    .Speed = 14,
                                    .Acceleration = 1,
                                    .AliveDistance = 60,
                                    .RemovableBySpinBlade = false};
    static constexpr Homing Blade{.Body = "Stages/Projectiles/RedSlashObject_Radius0_75",
                                  .Radius = 0.75f,
                                  .Speed = 14,
                                  .HomingPower = 1.6f,
                                  .LifeTime = 12};
    skill.Play("PeriodicExecutionBegin");
    const Span repeat = skill.LoopTimes("PeriodicExecutionRepeat", FireCount);
    skill.Play("PeriodicExecutionEnd");
    skill.AtEachHit(repeat, [](Cast& cast, int) {
        const std::vector<Vec2> ring = Ring({.Count = CircleFireAmount});
        for (int parity = 0; parity < 2; ++parity)
            for (std::size_t k = parity; k < ring.size(); k += 2) {
                const Vec2 at = cast.Center() + ring[k] * CircleRadius;
                if (parity == 0)
                    Fire(cast, Slash, at, cast.AimFrom(at), cast.RangeAttack());
                else
                    Fire(cast, Blade, at, cast.AimFrom(at), cast.RangeAttack() * 0.35f);
            }
    });
}

// Rings at 12, 8 and 4 units round where the hero stood at the first, half a second apart; the centre is kept once
// taken, unless the hero stood exactly on the middle of the arena. The last ring comes a second after the hit: when
// the rest of the clips are shorter, it is lost.
void EraHard_Boss_RongbaoOutsideInAreaEffectAction(BossSkill& skill) {
    static constexpr int DropCount = 3, DropAmount = 8;
    static constexpr float DropDelay = 0.5f, DropStoneDiameter = 4;
    skill.Play("PeriodicExecutionBegin");
    const float hit = skill.Play("PeriodicExecutionRepeat").Hit();
    skill.Play("PeriodicExecutionEnd");
    CloseInRings(skill,
                 {.First = hit,
                  .Interval = DropDelay,
                  .Count = DropCount,
                  .Members = DropAmount,
                  .Spacing = DropStoneDiameter,
                  .IfLate = LateStep::Dropped},
                 [](Cast& cast, Vec2 at) {
                     CreateFallingRockAreaEffect(cast.GetStage(), {.Owner = &cast.Owner(),
                                                                   .Position = at,
                                                                   .IndicatorTime = 1,
                                                                   .DropTime = 0.5f,
                                                                   .Damage = cast.SpecialAttack(),
                                                                   .Radius = 2});
                 });
}

void RongbaoProjectileDashAction(BossSkill& skill) {
    RongbaoProjectileDashAction(
        skill, {.DashDuration = 1, .DashSpeed = 22, .ProjectileSpeed = 14, .LastProjectileAmount = 10});
}

// The star's first slash always goes straight up.
void EraHard_Boss_Rongbao2CrossSplitObjectAction(BossSkill& skill) {
    skill.Play("PeriodicExecutionBegin");
    const float hit = skill.Play("PeriodicExecutionRepeat").Hit();
    skill.Play("PeriodicExecutionEnd");
    skill.After(hit, [](Cast& cast) { FireCrossOfGreatSlashes(cast); });
}

}  // namespace

extern const BossRow HardRongbaoBoss{
    .Name = "EraHard_Boss_Rongbao",
    .AIType = MonsterAIType::EraHard_Boss_RongbaoAI,
    .Family = BossFamily::StaticList,
    .CoolTime = 1,
    .Skills = {{"EraHard_Boss_RongbaoAreaEffectProjectileAction", EraHard_Boss_RongbaoAreaEffectProjectileAction},
               {"EraHard_Boss_RongbaoCircleProjectileAction", EraHard_Boss_RongbaoCircleProjectileAction},
               {"EraHard_Boss_RongbaoOutsideInAreaEffectAction", EraHard_Boss_RongbaoOutsideInAreaEffectAction},
               {"RongbaoProjectileDashAction", RongbaoProjectileDashAction}}};

extern const BossRow HardRongbao2Boss{
    .Name = "EraHard_Boss_Rongbao2",
    .AIType = MonsterAIType::EraHard_Boss_Rongbao2AI,
    .Family = BossFamily::StaticList,
    .CoolTime = 1,
    .Skills = {{"EraHard_Boss_Rongbao2CrossSplitObjectAction", EraHard_Boss_Rongbao2CrossSplitObjectAction},
               {"EraHard_Boss_RongbaoAreaEffectProjectileAction", EraHard_Boss_RongbaoAreaEffectProjectileAction},
               {"RongbaoProjectileDashAction", RongbaoProjectileDashAction},
               {"EraHard_Boss_RongbaoCircleProjectileAction", EraHard_Boss_RongbaoCircleProjectileAction}}};

}  // namespace Vexel

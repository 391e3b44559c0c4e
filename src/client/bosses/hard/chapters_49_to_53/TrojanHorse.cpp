// The hard Trojan horse: thirty fire arrows from beyond the arena that all fly after two seconds, two series of
// turning rings of five fireballs, forty rocks that follow the hero about, and a call for an elite phalanx that ends
// with ten soldiers pouring out of the horse. It always faces left, walking forwards or backing away.
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/bosses/kit/Points.h"
#include "client/bosses/kit/Summons.h"
#include "client/bosses/troy/TroySkills.h"
#include "client/stage/area_effects/monster/strikes/ThrownAndFallingStrikes.h"
#include "client/stage/monsters/Monster.h"
#include "client/stage/objects/indicators/IndicatorPool.h"
#include "client/stage/runtime/Stage.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/stages/MonsterStaticDataRepository.h"

namespace Vexel {
namespace {

// Each arrow from 10 to 15 beyond a side at its own point of the arena, its line shown until they all fly.
void EraHard_Boss_TrojanHorseConcentratedFireAction(BossSkill& skill) {
    static constexpr int ProjectileAmount = 30;
    static constexpr float AttackAnimationDuration = 2;
    static constexpr BeyondTheSides Spawn{.Near = 10, .Far = 15, .Overhang = 15};
    static constexpr Straight Arrow{.Body = "Stages/Projectiles/FireArrowRadius0_2",
                                    .Radius = 0.2f,
                                    .Speed = 25,
                                    .Acceleration = 1,
                                    .KnockBack = 0.1f,
                                    .AliveDistance = 100,
                                    .RemovableBySpinBlade = false};
    const float fire = skill.Stretch("attack1", AttackAnimationDuration).End;
    skill.SetLength(AttackAnimationDuration + 0.1f);
    const Cast now = skill.Present();
    const Rect arena = now.Arena();
    std::vector<std::pair<Vec2, Vec2>> arrows;
    for (int i = 0; i < ProjectileAmount; ++i) {
        const Vec2 aim = PointsInRect(arena, 1, now.Dice())[0];
        const Vec2 from = PointBeyondASide(arena, Spawn, now.Dice());
        const Vec2 way = (aim - from).Normalized();
        arrows.emplace_back(from, way);
        CreateDirectionalSquareRangeIndicator(
            now.GetStage(), from, way,
            {.Thickness = 3 * Arrow.Radius, .Distance = Arrow.AliveDistance, .Duration = AttackAnimationDuration});
    }
    skill.After(fire, [arrows = std::move(arrows)](Cast& cast) {
        for (const auto& [from, way] : arrows)
            Fire(cast, Arrow, from, way, cast.RangeAttack());
    });
}

// Two series over the attack clip with a pause of 0.8 s between; every ring is turned 15 degrees on from the last,
// across both series.
void EraHard_Boss_TrojanHorseMultiCircleProjectileAction(BossSkill& skill) {
    static constexpr int FireCount = 10;
    static constexpr float FireDelay = 0.8f, RotationAngle = 15;
    static constexpr Straight Fireball{.Body = "Stages/Projectiles/FireBall_Radius1",
                                       .Radius = 1,
                                       .Speed = 15,
                                       .Acceleration = 1,
                                       .KnockBack = 0.1f,
                                       .AliveDistance = 50,
                                       .RemovableBySpinBlade = false};
    const Span attack = skill.Play("attack1");
    const float interval = (attack.Length() - FireDelay) / (FireCount * 2);
    auto angle = std::make_shared<float>(0);
    const auto ring = [angle](Cast& cast, int) {
        for (const Vec2 direction : Ring({.Count = 5, .Offset = *angle}))
            Fire(cast, Fireball, cast.Center(), direction, cast.RangeAttack());
        *angle += RotationAngle;
    };
    skill.Every({.First = attack.Start, .Duration = FireCount * interval, .Period = interval}, ring);
    // The second series ends with the skill: each of its rings in the first frame past its moment, but the last, which
    // comes in the skill's final frame.
    skill.Times({.First = attack.Start + FireCount * interval + FireDelay,
                 .Count = FireCount,
                 .Period = interval,
                 .Strict = true},
                ring);
    skill.At(attack.End, [ring](Cast& cast) { ring(cast, FireCount); });
}

// A rock every 0.15 s within 12 of the hero's centre of the moment, each warned for the two seconds it falls.
void EraHard_Boss_TrojanHorseRandomMultipleAreaEffectAction(BossSkill& skill) {
    static constexpr int AreaEffectAmount = 40;
    static constexpr float AttackDelay = 0.15f, Radius = 2.5f, IndicatorDuration = 2;
    skill.Loop("idle", AttackDelay * AreaEffectAmount);
    skill.Times({.First = skill.Start(), .Count = AreaEffectAmount, .Period = AttackDelay, .Strict = true},
                [](Cast& cast, int) {
                    const Vec2 direction = cast.Dice().InsideUnitCircle().Normalized();
                    const float distance = cast.Dice().Range(0.0f, 12.0f);
                    const Vec2 at = cast.TargetCenter() + direction * distance;
                    CreateCircularAttackRangeIndicator(cast.GetStage(), at, Radius, IndicatorDuration);
                    CreateIceFallingRockAreaEffect(cast.GetStage(), {.Owner = &cast.Owner(),
                                                                     .Position = at,
                                                                     .DropTime = IndicatorDuration,
                                                                     .Damage = cast.SpecialAttack(),
                                                                     .Radius = Radius});
                });
}

// The phalanx comes halfway through the clip and stays in its arrival until the clip's end; only a call that runs
// its whole length lets the soldiers out, 1.5 below each of ten bones, straight at the hero, each drawn in its place
// among the others from the frame it comes.
void EraHard_Boss_TrojanHorseSummonAction(BossSkill& skill) {
    static constexpr const char* SoldierABones[] = {"Sol_ud2", "Sol_ud3", "Sol_ud4", "Sol_ud5", "Sol_ud6"};
    static constexpr const char* SoldierBBones[] = {"SolB_ud2", "SolB_ud4", "SolB_ud6", "SolB_ud8", "SolB_ud10"};
    static constexpr float SummonTime = 1;
    const Span call = skill.Play("attack2");
    const Cast now = skill.Present();
    const auto elite = Shared::CharacterType::EraHard_ElitePhalanx;
    const float radius = now.GetStage().Data().Monsters().Get(elite).ColliderRadius * 1.5f;
    const std::vector<Vec2> at = PointsInRect(now.Arena(), 1, now.Dice());
    skill.After(skill.Start(), [at, radius, warnFor = 0.5f * call.Length() + SummonTime](Cast& cast) {
        CreateCircularAttackRangeIndicator(cast.GetStage(), at[0], radius, warnFor);
    });
    skill.After(call.At(0.5f), [at, elite, appear = 0.5f * call.Length()](Cast& cast) {
        Summon(cast,
               {.Type = elite,
                .InheritWeights = true,
                .MarkerRadius = -1,
                .Strategy = MonsterAIType::EliteReflectionRangeAttackAndSummonerAI,
                .Smoke = "Stages/ETCEffects/SummonSmokeChapter3"},
               at, appear);
    });
    skill.OnFinish([](Cast& cast) {
        for (const auto& [bones, type] :
             {std::pair{SoldierABones, Shared::CharacterType::EraHard_GreekSoldier},
              std::pair{SoldierBBones, Shared::CharacterType::EraHard_TrojanAssaultSoldier}})
            for (int i = 0; i < 5; ++i)
                Summon(cast,
                       {.Type = type,
                        .InheritWeights = true,
                        .MarkerRadius = -1,
                        .AppearTime = 0,
                        .ChasesTarget = true,
                        .SortsAtOnce = true},
                       {cast.Bone(bones[i]) - Vec2{0, 1.5f}});
    });
}

}  // namespace

extern const BossRow HardTrojanHorseBoss{
    .Name = "EraHard_Boss_TrojanHorse",
    .AIType = MonsterAIType::EraHard_Boss_TrojanHorseAI,
    .Family = BossFamily::StaticList,
    .CoolTime = 1,
    .Skills = {{"EraHard_Boss_TrojanHorseSummonAction", EraHard_Boss_TrojanHorseSummonAction},
               {"EraHard_Boss_TrojanHorseConcentratedFireAction", EraHard_Boss_TrojanHorseConcentratedFireAction},
               {"EraHard_Boss_TrojanHorseRandomMultipleAreaEffectAction",
                EraHard_Boss_TrojanHorseRandomMultipleAreaEffectAction},
               {"EraHard_Boss_TrojanHorseMultiCircleProjectileAction",
                EraHard_Boss_TrojanHorseMultiCircleProjectileAction}},
    .Mover = BossMover::Own,
    .MoveBetween = MoveTrojanHorse};

}  // namespace Vexel

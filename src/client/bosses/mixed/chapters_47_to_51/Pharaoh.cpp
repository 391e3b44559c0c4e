// The pharaoh of the mixed-era chapters, who never walks: a six-second diagonal rain across the arena, twelve sand
// fields on cells kept apart, and fifteen mummies rising on summoning circles all over it.
#include <memory>
#include <vector>

#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Points.h"
#include "client/bosses/kit/Summons.h"
#include "client/bosses/mixed/MixedShapes.h"
#include "client/foundation/EngineGlobal.h"
#include "client/foundation/SpriteAnimations.h"
#include "client/stage/area_effects/monster/ground/GroundFields.h"
#include "client/stage/area_effects/monster/strikes/VolleySpawners.h"
#include "client/stage/monsters/Monster.h"
#include "client/stage/runtime/Stage.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/stages/MonsterStaticDataRepository.h"

namespace Vexel {
namespace {

// The closing idle counts 0.2 s whatever its length.
constexpr float EndDuration = 0.2f;

// The rain falls for 6 s from the attack's hit, long after the skill, unless the pharaoh dies first.
void EraMixPharaohDiagonalMultipleProjectileAction(BossSkill& skill) {
    static constexpr float DAMAGE_COEFFICIENT = 1;
    skill.Play("attack_ready");
    const Span attack = skill.Play("attack_start");
    skill.Play("idle");
    skill.SetLength(attack.End - skill.Start() + EndDuration);
    skill.After(attack.Hit(), [](Cast& cast) {
        CreateDiagonalProjectileCreateObject(
            cast.GetStage(), {.Owner = &cast.Owner(),
                              .FireCount = 70,
                              .FireDuration = 6,
                              .HorizontalWidth = 16,
                              .FireLineCount = 7,
                              .BodyProjectileResourcePath = "Stages/Projectiles/BossRa_ProjectileRadius0_5",
                              .BaseDamage = cast.SpecialAttack() * DAMAGE_COEFFICIENT,
                              .Speed = 8,
                              .Acceleration = 0.1f,
                              .CollidingRadius = 0.5f,
                              .AliveDistance = 50,
                              .IsRemovableBySpinBladeObject = false});
    });
}

// The places are drawn in the skill's first frame; the fields come only at the loop's hit.
void EraMixPharaohRandomAreaEffectAction(BossSkill& skill) {
    static constexpr float DAMAGE_COEFFICIENT = 1, AreaEffectRadius = 2.5f, IndicatorDuration = 2,
                           AreaEffectDuration = 5;
    static constexpr int AreaEffectAmount = 12;
    skill.Play("attack_ready");
    const Span attack = skill.Play("attack_loop");
    skill.Play("idle");
    auto sand = std::make_shared<std::vector<Vec2>>();
    skill.After(skill.Start(), [sand](Cast& cast) { *sand = DropPositions(cast, AreaEffectAmount, AreaEffectRadius); });
    skill.After(attack.Hit(), [sand](Cast& cast) {
        for (const Vec2 at : *sand)
            CreateSandAreaEffectObject(cast.GetStage(), {.Owner = &cast.Owner(),
                                                         .Delay = 0,
                                                         .IndicatorDuration = IndicatorDuration,
                                                         .Damage = cast.SpecialAttack() * DAMAGE_COEFFICIENT,
                                                         .AttackPeriod = 0.25f,
                                                         .LifeTime = AreaEffectDuration,
                                                         .ObjectRadius = AreaEffectRadius,
                                                         .Position = at});
    });
}

// The points are drawn as the skill is chosen and warned of from its first frame; circles open under them as the
// wind-up ends, and the mummies come half a second later and rise over the idle.
void EraMixPharaohSummonAction(BossSkill& skill) {
    static constexpr float SummonTime = 0.5f;
    static constexpr int SummonAmount = 15;
    static const SummonRecord Mummy{.Type = CharacterType::EraMix_CentralMummy,
                                    .HpWeight = 465,
                                    .AttackPowerWeight = 287.5f,
                                    .Strategy = MonsterAIType::MultipleRangeAttackOnDieAI,
                                    .Smoke = "Stages/ETCEffects/SummonSmokeChapter4"};
    const Span ready = skill.Play("attack_ready");
    skill.Loop("attack_loop", SummonTime);
    const float rise = skill.Play("idle").Length();
    skill.SetLength(ready.Length() + SummonTime + EndDuration);
    const Cast now = skill.Present();
    const std::vector<Vec2> points = PointsInRect(now.Arena(), SummonAmount, now.Dice());
    skill.After(skill.Start(), [points, warnFor = ready.Length() + SummonTime](Cast& cast) {
        MarkSummons(cast, Mummy, points, warnFor);
    });
    skill.After(ready.End, [points](Cast& cast) {
        const float scale = cast.GetStage().Data().Monsters().Get(Mummy.Type).ColliderRadius * 1.5f;
        for (const Vec2 at : points)
            EngineGlobal::SpriteAnimations().CreateAndPlaySpriteAnimation("Stages/SkillEffects/SummonChapter4Circle",
                                                                          {.Position = at, .Scale = {scale, scale}});
    });
    skill.After(ready.End + SummonTime, [points, rise](Cast& cast) { Summon(cast, Mummy, points, rise); });
}

}  // namespace

extern const BossRow EraMixPharaohBoss{
    .Name = "EraMix_Pharaoh",
    .AIType = MonsterAIType::EraMix_PharaohAI,
    .Family = BossFamily::StaticList,
    .Skills = {{"EraMixPharaohDiagonalMultipleProjectileAction", EraMixPharaohDiagonalMultipleProjectileAction},
               {"EraMixPharaohRandomAreaEffectAction", EraMixPharaohRandomAreaEffectAction},
               {"EraMixPharaohSummonAction", EraMixPharaohSummonAction}},
    .Mover = BossMover::Stand};

}  // namespace Vexel

// AbandonedSpeciMen: three rings of ten drops spiralling out from it, the middle ring the other way round, and six
// poison balls lobbed at well-spread spots around it. It aims at nobody.
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Points.h"
#include "client/bosses/kit/attacks/SpiralVolleys.h"
#include "client/stage/area_effects/monster/ground/PoisonousAreaEffectObject.h"
#include "client/stage/monsters/Monster.h"

namespace Vexel {
namespace {

// Volleys half a second apart from the end of the wind-up; each drop of a ring starts 1 unit out, the first to the
// left of the boss and the rest every 36 degrees counter-clockwise, and every odd volley is mirrored.
void AbandonedSpeciMenSpinAreaEffectAction(BossSkill& skill) {
    FireSpiralVolleys(skill, {.Count = 3,
                              .Period = 0.5f,
                              .Ring = {.Type = AreaEffectType::AbandoneSpecimenSpinAreaEffect,
                                       .Count = 10,
                                       .AttackRadius = 0.5f,
                                       .LifeTime = 10,
                                       .Spiral = {.StartRadius = 1,
                                                  .RadiusUpSpeed = 4,
                                                  .AngleUpSpeed = 60,
                                                  .RadiusUpAcceleration = 1,
                                                  .AngleUpAcceleration = 1,
                                                  .BodyRotatingSpeed = 0}},
                              .DamageRatio = 1});
}

// All six spots are marked as the skill begins; the balls leave 0.075 s apart from the swing's hit. Spots lie within
// 10 units of the boss, at least one and a half pool radii apart where room is found, and may lie outside the arena.
void AbandonedSpeciMenThrowPoisonAction(BossSkill& skill) {
    static constexpr float DamageCoefficient = 1;
    static constexpr float AreaEffectDuration = 5;
    static constexpr float AreaEffectRadius = 2.5f;
    static constexpr int AreaEffectAmount = 6;
    static constexpr float ThrowDistance = 10;
    static constexpr float ThrowDelay = 0.075f;
    static constexpr int SpacingTries = 50;
    const Span attack = SingleExecution(skill);
    const Cast now = skill.Present();
    const std::vector<Vec2> spots =
        SpacedInDisc(now.Center(), ThrowDistance, AreaEffectAmount, AreaEffectRadius * 1.5f, SpacingTries, now.Dice());
    for (std::size_t i = 0; i < spots.size(); ++i)
        CreatePoisonBall(now.GetStage(), {.Owner = &now.Owner(),
                                          .StartPosition = now.Center(),
                                          .EndPosition = spots[i],
                                          .WaitTime = attack.Hit() - skill.Start() + ThrowDelay * static_cast<float>(i),
                                          .AttackRadius = AreaEffectRadius,
                                          .Damage = now.SpecialAttack() * DamageCoefficient,
                                          .AttackDuration = AreaEffectDuration});
}

}  // namespace

extern const BossRow AbandonedSpeciMenBoss{
    .Name = "Steampunk_AbandonedSpeciMen",
    .AIType = MonsterAIType::Steampunk_AbandonedSpeciMenAI,
    .Family = BossFamily::StaticList,
    .Skills = {{"AbandonedSpeciMenSpinAreaEffectAction", AbandonedSpeciMenSpinAreaEffectAction},
               {"AbandonedSpeciMenThrowPoisonAction", AbandonedSpeciMenThrowPoisonAction}},
    .Mover = BossMover::Stand};

}  // namespace Vexel

// The hard Qiuran: every other stripe of the arena flashes and fills with lightning three seconds later, three times
// across and along; twelve militiamen called onto random points; and his orb throws, faster and in a larger ring.
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Points.h"
#include "client/bosses/kit/Summons.h"
#include "client/bosses/three_kingdoms/QiuranSkills.h"
#include "client/stage/area_effects/monster/strikes/LightningStrikes.h"
#include "client/stage/monsters/Monster.h"
#include "client/stage/objects/indicators/IndicatorPool.h"

namespace Vexel {
namespace {

// One pattern of the seven stripes, up the arena when `vertical`, else across it: stripes 0, 2, 4, 6 or 1, 3, 5 flash
// for 0.5 s, each holding a column of touching strikes from its near edge that land 3 s on. The last strike of a
// stripe may reach past the far edge.
void StripesOfLightning(const Cast& cast, bool vertical) {
    static constexpr int IndicatorGridAmount = 7;
    static constexpr float AreaEffectDamageCoefficient = 10, AreaEffectDelay = 3, IndicatorDuration = 0.5f;
    const bool isInversed = cast.Dice().Range(0.0f, 1.0f) < 0.5f;
    const Rect arena = cast.Arena();
    const float across = vertical ? arena.Width : arena.Height;
    const float along = vertical ? arena.Height : arena.Width;
    const float stripe = across / IndicatorGridAmount, radius = stripe / 2;
    const auto place = [&](float a, float b) {
        return vertical ? Vec2{arena.X + a, arena.Y + b} : Vec2{arena.X + b, arena.Y + a};
    };
    for (int c = isInversed ? 1 : 0; c < IndicatorGridAmount; c += 2) {
        const float middle = stripe * static_cast<float>(c) + radius;
        CreateSquareAttackRangeIndicator(cast.GetStage(), {.Center = place(middle, along / 2),
                                                           .Width = vertical ? stripe : along,
                                                           .Height = vertical ? along : stripe,
                                                           .Duration = IndicatorDuration});
        for (int k = 0; static_cast<float>(k) < along / (2 * radius); ++k)
            CreateZeusLightningAreaEffectObject(
                cast.GetStage(), {.Owner = &cast.Owner(),
                                  .AttackPosition = place(middle, radius + 2 * radius * static_cast<float>(k)),
                                  .AttackRadius = radius,
                                  .Damage = cast.SpecialAttack() * AreaEffectDamageCoefficient,
                                  .Delay = AreaEffectDelay});
    }
}

// Up, across, up again, a second apart, each with its own first stripe.
void EraHard_Boss_QiuranGridAreaEffectAction(BossSkill& skill) {
    static constexpr float IndicatorInterval = 1, WaitAnimationDuration = 5;
    skill.Stretch("attack02", WaitAnimationDuration);
    for (int pattern = 0; pattern < 3; ++pattern)
        skill.After(skill.Start() + IndicatorInterval * static_cast<float>(pattern),
                    [pattern](Cast& cast) { StripesOfLightning(cast, pattern != 1); });
}

// The militia stay in their arrival until the clip is over.
void EraHard_Boss_QiuranSummonAction(BossSkill& skill) {
    static constexpr int SummonAmount = 12;
    const Span call = skill.Play("_attack01_ready");
    const Cast now = skill.Present();
    SummonAt(skill, call.Hit(),
             {.Type = Shared::CharacterType::EraHard_YellowMilitia,
              .InheritWeights = true,
              .MarkerRadius = 1,
              .AppearTime = call.End - call.Hit(),
              .Strategy = MonsterAIType::MeleeAttackAI,
              .Smoke = "Stages/ETCEffects/SummonSmokeChapter4",
              .SmokeScale = 1},
             PointsInRect(now.Arena(), SummonAmount, now.Dice()), SummonMarks::AsItBegins);
}

void QiuranProjectileSectorAction(BossSkill& skill) {
    QiuranProjectileSectorAction(skill, {.Speed = 13});
}

void QiuranProjectileCircleAction(BossSkill& skill) {
    QiuranProjectileCircleAction(skill, {.Amount = 8, .Speed = 10, .LifeTime = 8});
}

}  // namespace

extern const BossRow HardQiuranBoss{
    .Name = "EraHard_Boss_Qiuran",
    .AIType = MonsterAIType::EraHard_Boss_QiuranAI,
    .Family = BossFamily::StaticList,
    .CoolTime = 1,
    .Skills = {{"EraHard_Boss_QiuranSummonAction", EraHard_Boss_QiuranSummonAction},
               {"EraHard_Boss_QiuranGridAreaEffectAction", EraHard_Boss_QiuranGridAreaEffectAction},
               {"QiuranProjectileSectorAction", QiuranProjectileSectorAction},
               {"QiuranProjectileCircleAction", QiuranProjectileCircleAction}}};

}  // namespace Vexel

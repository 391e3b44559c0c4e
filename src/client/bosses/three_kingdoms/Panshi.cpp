// Panshi: a slash of the circle round him that looses eight blades, a smaller slash that throws four at the hero, and
// fire pillars on cells of a grid over the whole stage that never share a side.
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/three_kingdoms/ChapterNineSkills.h"
#include "client/stage/monsters/Monster.h"
#include "client/stage/runtime/Stage.h"
#include "shared/static_data/stages/StageStaticDataRepository.h"

namespace Vexel {
namespace {

void BossPanshiSlashCircleProjectileAction(BossSkill& skill) {
    SlashAndBlades(skill, {.AttackRadius = 8, .SlashEffectScale = 8 * 0.125f, .Amount = 8});
}

// Four blades over 45 degrees, the fan leaning one step clockwise of the hero.
void BossPanshiSlashSectorProjectileAction(BossSkill& skill) {
    SlashAndBlades(
        skill,
        {.AttackRadius = 6, .SlashEffectScale = 6 * 0.125f, .Spread = BladeSpread::Fan, .Amount = 4, .Sector = 45});
}

// Seven to eleven pillars on a grid of cells of 5 over the stage's own size round the origin, fewer when the cells
// run out; they are set at the hit and burn three seconds later.
void BossPanshiFireAreaAction(BossSkill& skill) {
    static constexpr float AttackRadius = 2.5f, IndicatorDuration = 3;
    const float damage = skill.Owner().RangeAttackPower();
    const Cast now = skill.Present();
    const auto& stage = now.GetStage().StaticData();
    const FireField field{.Area = Rect::FromCenter({0, 0}, {stage.Width, stage.Height}),
                          .CellSize = 2 * AttackRadius,
                          .Radius = AttackRadius,
                          .Count = now.Dice().Range(7, 12),
                          .Damage = damage,
                          .BurnDamage = 0.1f * damage};
    const std::vector<Vec2> points = FirePillarPoints(field, now.Dice());
    skill.Play("attack01_ready");
    const Span attack = skill.Play("attack01");
    skill.At(attack.Hit(), [field, points](Cast& cast) { SetFirePillars(cast, field, points, IndicatorDuration); });
}

}  // namespace

extern const BossRow PanshiBoss{.Name = "Panshi",
                                .AIType = MonsterAIType::ThreekingdomsPanshiAI,
                                .CoolTime = 2.5f,
                                .Skills = {{"SlashCircleProjectileSkill", BossPanshiSlashCircleProjectileAction},
                                           {"SlashSectorProjectileSkill", BossPanshiSlashSectorProjectileAction},
                                           {"FireAreaSkill", BossPanshiFireAreaAction}}};

}  // namespace Vexel

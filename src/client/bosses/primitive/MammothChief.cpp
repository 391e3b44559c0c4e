// The mammoth chief: three charges, each re-aimed as it winds up, and a half-moon slash in front of it.
#include "client/bosses/kit/BossStrategy.h"
#include "client/foundation/EngineGlobal.h"
#include "client/foundation/Log.h"
#include "client/stage/characters/CombatSystem.h"
#include "client/stage/characters/TargetAreas.h"
#include "client/stage/monsters/Monster.h"
#include "client/stage/objects/indicators/AreaIndicatorManager.h"
#include "client/stage/runtime/Stage.h"

namespace Vexel {
namespace {

void MammothChiefDashAction(BossSkill& skill) {
    static constexpr int DashCount = 3;
    for (int dash = 0; dash < DashCount; ++dash)
        skill.Dash({.Speed = 15,
                    .Duration = 1,
                    .Ready = dash == 0 ? "dash_ready" : "dash_ready_02",
                    .Move = "dash",
                    .Frames = DashFrames::ThroughEnd,
                    .Landing = "dash_end",
                    .Aim = DashAim::WindUp,
                    .Warning = DashWarning::Strip,
                    .WarnsAtFirstFrame = true,
                    .WarningWidth = 2.3f});
}

// A sector of 180 degrees towards the hero, as far as the chief's own reach, struck at the swing's hit.
void WereWolfAreaAttackAction(BossSkill& skill) {
    static constexpr float AnimationDuration = 1.625f;
    static constexpr float Angle = 180;
    const Cast now = skill.Present();
    const CircularSectorTargetArea area(now.Feet(), now.AimFromFeet(),
                                        skill.Owner().StaticData.SpecialAttack1EffectiveRange, Angle);
    const Span swing = skill.Stretch("attack", AnimationDuration);
    if (swing.Hit() == swing.Start)
        Log::I().Warn(skill.Owner().GetNode().Name() + "의 Hit Event를 찾을 수 없습니다. 추가해주세요");
    skill.GetStage().Extension<AreaIndicatorManager>().CreateCircularSectorAttackRangeIndicator(
        area, swing.Hit() - swing.Start);
    skill.At(swing.Hit(), [area](Cast& cast) {
        CombatSystem::HitOnTargetArea(cast.GetStage(), area, cast.Owner(),
                                      {.Damage = cast.RangeAttack(), .KnockBackPivot = area.Center()});
        const float size = area.Radius() * 0.5f;
        EngineGlobal::SpriteAnimations().CreateAndPlaySpriteAnimation(
            "Stages/AttackActionEffects/AXE_Human_Attackeffect", area.Center() + area.Direction() * size,
            {area.Direction().X < 0 ? -size : size, size}, &cast.Owner().GetNode());
    });
}

}  // namespace

extern const BossRow MammothChiefBoss{
    .Name = "MammothChief",
    .AIType = MonsterAIType::MammothChiefAI,
    .Skills = {{"DashSkill", MammothChiefDashAction}, {"HalfMoonSlashSkill", WereWolfAreaAttackAction}}};

// The mammoth chief of the dungeon, with the same charges and slash and a shorter pause between them.
extern const BossRow DungeonMammothChiefBoss{
    .Name = "Dungeon_Boss_MammothChief",
    .AIType = MonsterAIType::Dungeon_Boss_MammothChiefAI,
    .Family = BossFamily::StaticList,
    .CoolTime = 1.5f,
    .Skills = {{"DoMammothChiefDashAction", MammothChiefDashAction}, {"DoAreaAttackAction", WereWolfAreaAttackAction}}};

}  // namespace Vexel

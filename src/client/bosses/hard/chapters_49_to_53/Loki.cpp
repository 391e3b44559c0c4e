// The hard Loki: three spears in a fan that hunt the hero in eight legs, four runs from right to left between two
// portals at the hero's height that leave fire pillars on both sides, and a vanishing that brings him down on the
// hero with a strike and twelve magic circles.
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/bosses/viking/VikingSkills.h"
#include "client/stage/area_effects/monster/bodies/BossSpears.h"
#include "client/stage/area_effects/monster/ground/GroundFields.h"
#include "client/stage/area_effects/monster/strikes/TelegraphedStrikes.h"
#include "client/stage/characters/CombatSystem.h"
#include "client/stage/characters/MonsterAnimationController.h"
#include "client/stage/characters/TargetAreas.h"
#include "client/stage/monsters/Monster.h"
#include "client/stage/objects/indicators/IndicatorPool.h"
#include "client/stage/runtime/Stage.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Node.h"

namespace Vexel {
namespace {

// At −45, 0 and +45 degrees from the way to the hero's centre, each with legs and pauses of its own length.
void EraHard_Boss_LokiHomingSpearAction(BossSkill& skill) {
    static constexpr int FireAmount = 3;
    static constexpr float FireSectorAngle = 90;
    skill.Play("attack01_ready");
    const float hit = skill.Play("attack01").Hit();
    skill.After(hit, [](Cast& cast) {
        if (!cast.LastTarget())
            return;
        const Vec2 hand = cast.Bone("hand_r");
        const Vec2 aim = (cast.TargetCenter() - hand).Normalized();
        for (const Vec2 way : EdgeFan(aim, {.Count = FireAmount, .Sector = FireSectorAngle})) {
            const float moveDuration = cast.Dice().Range(0.8f, 1.2f);
            const float waitDuration = cast.Dice().Range(0.5f, 0.7f);
            CreateLokiSpearAreaEffectObject(cast.GetStage(), {.Target = cast.LastTarget(),
                                                              .Owner = &cast.Owner(),
                                                              .AttackPosition = hand,
                                                              .TargetDirection = way,
                                                              .Damage = cast.RangeAttack(),
                                                              .Speed = 12,
                                                              .MoveDuration = moveDuration,
                                                              .WaitDuration = waitDuration,
                                                              .MoveCount = 8});
        }
    });
}

// Open-ended. Each run starts 7 right of the right portal at the hero's height and goes on 10 beyond the left one,
// across 0.9 of the stage's width about the middle, the fence or not; the boss can be hurt only between the portals,
// hurts each hero once a run with his body, and leaves pillars 4 above and below his way every 0.2 s. Unlike the
// Viking Loki's runs, each run's moments are known as the skill begins.
void EraHard_Boss_LokiPortalDashAndAreaEffectAction(BossSkill& skill) {
    static constexpr int DashCount = 4;
    static constexpr float DashSpeed = 18, DashDelay = LokiPortals::DashDelay, DashStartXOffset = 7,
                           DashEndXOffset = 10, AreaEffectCreateInterval = 0.2f;
    skill.OpenEnded();
    const float dashDamage = skill.Owner().SpecialAttackPower();
    const float start = skill.Measure("attack03_ready");
    const float end = skill.Measure("attack03_end");
    const LokiPortals portals = LokiPortals::Hold(skill);
    const float runTime = (portals.Distance + DashStartXOffset + DashEndXOffset) / DashSpeed;
    portals.StepIn(skill);

    auto hitted = std::make_shared<CombatSystem::CharacterSet>();
    for (int i = 0; i < DashCount; ++i) {
        const float ready = skill.Start() + start + (DashDelay + runTime) * static_cast<float>(i);
        const float run = ready + DashDelay / 2;
        const bool last = i == DashCount - 1;
        skill.After(ready, [&skill, portals](Cast& cast) { portals.Open(skill, cast); });
        skill.During({.Start = run, .End = run + runTime}, [portals, hitted, dashDamage](Cast& cast) {
            cast.Owner().SetCheckHitOnCollisionArea(false);
            portals.Run(cast, DashSpeed, dashDamage, *hitted);
        });
        skill.Every({.First = run, .Duration = runTime, .Period = AreaEffectCreateInterval}, [](Cast& cast, int) {
            LokiFirePillars(cast, cast.Feet(), {-1, 0});
        });
        skill.After(run + runTime, [&skill, portals, hitted, last](Cast& cast) {
            hitted->clear();
            portals.SpeedLine->SetActive(false);
            if (!last) {
                portals.Scale(1, 0);
                return;
            }
            // Out of the left portal, moved to the right: still out of reach until the skill is over.
            portals.StepOut(skill, cast);
        });
    }
    skill.After(skill.Start() + start + DashCount * (DashDelay + runTime) - DashDelay / 2 + end,
                [&skill](Cast&) { skill.Finish(); });
}

// Gone for 0.3 s of the hiding clip, then down within 10 of the hero, inside the arena, striking a circle of 8 round
// where he lands and scattering the circles; out of reach and harmless to touch until the strike.
void EraHard_Boss_LokiRandomPosAttackAction(BossSkill& skill) {
    static constexpr float WaitDuration = 0.3f, RandomPositionRange = 10, CircleRadius = 8;
    const float hidden = skill.Measure("hide");
    const float vanish = skill.Play("die").End;
    skill.Loop("hide", WaitDuration);
    const Span attack = skill.Play("attack02");
    const float end = skill.Play("idle").End;
    skill.SetLength(end - skill.Start() - WaitDuration + hidden);
    // Out of reach from the skill's first frame, not from the moment it is chosen.
    skill.After(skill.Start(), [&skill](Cast&) {
        skill.SwitchOffCollider();
        skill.NoContactDamage();
        skill.Immune();
    });
    auto landing = std::make_shared<Vec2>();
    skill.After(vanish + WaitDuration, [landing, warnFor = attack.Hit() - attack.Start](Cast& cast) {
        const Rect arena = cast.Arena();
        const Vec2 p = cast.TargetPos() + cast.Dice().InsideUnitCircle() * RandomPositionRange;
        *landing = {std::clamp(p.X, arena.XMin(), arena.XMax()), std::clamp(p.Y, arena.YMin(), arena.YMax())};
        CreateCircularAttackRangeIndicator(cast.GetStage(), *landing, CircleRadius, warnFor);
        cast.Owner().GetNode().SetPosition(*landing);
    });
    skill.After(attack.Hit(), [landing, &skill](Cast& cast) {
        CombatSystem::HitOnTargetArea(
            cast.GetStage(), CircularTargetArea(*landing, CircleRadius), cast.Owner(),
            {.Damage = cast.SpecialAttack(), .KnockBackPivot = *landing, .KnockBackPower = 0.1f});
        for (const Vec2 at : CombatSystem::GetRandomInsideRectPositions(cast.Arena(), 2, 12, cast.Dice()))
            CreateFreyaMagicCircleAreaEffectObject(cast.GetStage(), {.Owner = &cast.Owner(),
                                                                     .IndicatorDuration = 1,
                                                                     .Damage = cast.SpecialAttack(),
                                                                     .AttackPeriod = 0.25f,
                                                                     .LifeTime = 9,
                                                                     .ObjectRadius = 2,
                                                                     .Position = at});
        // Back within reach as he strikes, not only once the idle is over.
        Monster& loki = cast.Owner();
        if (auto* collider = loki.GetNode().FindComponent<Engine::CircleCollider>())
            collider->SetEnabled(true);
        loki.SetCheckHitOnCollisionArea(true);
        loki.UnsetImmuneToHit();
    });
}

}  // namespace

extern const BossRow HardLokiBoss{
    .Name = "EraHard_Boss_Loki",
    .AIType = MonsterAIType::EraHard_Boss_LokiAI,
    .Family = BossFamily::StaticList,
    .CoolTime = 1,
    .Skills = {{"EraHard_Boss_LokiHomingSpearAction", EraHard_Boss_LokiHomingSpearAction},
               {"EraHard_Boss_LokiRandomPosAttackAction", EraHard_Boss_LokiRandomPosAttackAction, 5},
               {"EraHard_Boss_LokiPortalDashAndAreaEffectAction", EraHard_Boss_LokiPortalDashAndAreaEffectAction}},
    .Picker = BossPicker::AnyReady};

}  // namespace Vexel

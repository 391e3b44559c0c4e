// Illaro of the mixed-era chapters: his old dash that sheds shots, a ring of ten homing stones, eight falling stones
// that land in rings of thorns, a tentacle under the hero once a second, and eight archers called in.

#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BorrowedSkills.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/bosses/kit/Points.h"
#include "client/bosses/kit/Summons.h"
#include "client/bosses/mixed/MixedShapes.h"
#include "client/bosses/mixed/SecondSeriesSkills.h"
#include "client/stage/area_effects/monster/strikes/ClosestTargetSpawners.h"
#include "client/stage/monsters/Monster.h"

namespace Vexel {

// Lays out four skills as timelines, borrows a fifth, and lists all five in one row. The four put
// their clips one after another on the BossSkill, then hang callbacks on times taken from the
// spans those clips return. A callback runs later with its own Cast, so centre, hero position and
// attack power are those of that moment. Points drawn through skill.Present() are instead fixed
// while the timeline is laid, and captured. The row declared here is read for the dash.
extern const BossRow IllaroBoss;

namespace {

void IllaroDashProjectileAction(BossSkill& skill) {
    // The string picks the skill out of IllaroBoss, so it has to match the name listed there. That
    // row is read when the skill runs, not while this file's own row is being built, so the order
    // in which the two are initialised does not matter.
    RunBorrowedSkill(skill, IllaroBoss, "IllaroDashProjectileAction");
}

void EraMix_Boss_IllaroCircleHomingProjectileAction(BossSkill& skill) {
    static constexpr int CircleFireAmount = 10;
    static constexpr float HomingProjectileDamageRatio = 1;
    // Static, so the callback can use it without a capture: it runs after this function's ordinary
    // locals are gone.
    static constexpr Homing Stone{.Body = "Stages/Projectiles/Stone_Radius0_4",
                                  .Radius = 0.4f,
                                  .Speed = 10,
                                  .HomingPower = 2,
                                  .LifeTime = 10,
                                  .HitChances = 1,
                                  .FacesItsWay = true};
    skill.Play("attack02_ready");
    skill.Play("attack02_ready_idle");
    // Of the three clips just this span is kept, as its hit times the ring. The two ready clips
    // come before it on the same timeline, so lengthening either one delays the stones as well.
    const Span attack = skill.Play("attack02_finish");
    skill.After(attack.Hit(), [](Cast& cast) {
        // Read once at the hit, so all ten stones leave from one point.
        const Vec2 from = cast.Center();
        for (const Vec2 direction : Ring({.Count = CircleFireAmount}))
            Fire(cast, Stone, from, direction, cast.SpecialAttack() * HomingProjectileDamageRatio);
    });
}

// The stones come as the waiting clip's own length is over, though the close waits a second whatever that length: a
// waiting clip longer than that second and the close together leaves no stones at all.
void EraMix_Boss_IllaroRandomDropStoneAction(BossSkill& skill) {
    static constexpr float WaitAnimationDuration = 1;
    static constexpr int StoneCount = 8;
    static constexpr float IndicatorTime = 5;
    static constexpr ThornRock Stone{.DropTime = 1,
                                     .Radius = 2,
                                     .DamageRatio = 1,
                                     .Thorns = 8,
                                     .Thorn = StoneThorn("Stages/Projectiles/BlackThorn_Radius0_4", 0.4f),
                                     .ThornDamageRatio = 1};
    const Span ready = skill.Play("attack03_ready");
    // Measure gives the length of one pass of the clip and adds nothing to the timeline; the Loop
    // below is what places it, for its own fixed second.
    const float wait = skill.Measure("attack03_idle");
    skill.Loop("attack03_idle", WaitAnimationDuration);
    skill.Play("attack03_finish");
    // Counted from the end of the ready clip. With a waiting clip of 0.5 s the stones are called
    // halfway through the one-second wait. With one of 1.6 s and a close of 0.5 s they would be
    // due 0.1 s after the skill's end, and LateStep::Dropped discards them.
    skill.After(
        ready.End + wait,
        [positions = DropPositions(skill.Present(), StoneCount, Stone.Radius)](Cast& cast) {
            // The points were drawn when the lambda was made, with the stone's own radius of 2, so
            // nothing is drawn here.
            for (const Vec2 at : positions)
                DropThornRock(cast, at, IndicatorTime, Stone);
        },
        LateStep::Dropped);
}

void EraMix_Boss_IllaroSummonAction(BossSkill& skill) {
    static constexpr float SummonTime = 1;
    static constexpr int SummonAmount = 8;
    static const SummonRecord Archer{.Type = CharacterType::EraMix_IncaArcher,
                                     .HpWeight = 2804.4f,
                                     .AttackPowerWeight = 471,
                                     .Strategy = MonsterAIType::MultipleHorizontalRangeAttackAI,
                                     .Smoke = "Stages/ETCEffects/SummonSmokeChapter3"};
    const Span ready = skill.Play("attack03_ready");
    skill.Loop("attack03_idle", SummonTime);
    const Span end = skill.Play("attack03_finish");
    const Cast now = skill.Present();
    // Drawn once and copied into both callbacks, so that each archer comes where its mark was
    // shown. Drawing again in the second callback would part the marks from the arrivals.
    const std::vector<Vec2> points = PointsInRect(now.Arena(), SummonAmount, now.Dice());
    // The marks last for the ready clip and the wait together, which is just when the close
    // starts. A ready clip of 0.5 s gives marks of 1.5 s and archers at 1.5 s.
    skill.After(skill.Start(), [points, warnFor = ready.Length() + SummonTime](Cast& cast) {
        MarkSummons(cast, Archer, points, warnFor);
    });
    skill.After(end.Start, [points, arrival = end.Length()](Cast& cast) { Summon(cast, Archer, points, arrival); });
}

// A tentacle under the hero every second from one whole repeat clip into the loop; those that would come after the
// skill's end never do.
void EraMix_Boss_IllaroTentacleAreaEffectAction(BossSkill& skill) {
    static constexpr float AreaEffectCount = 5, AreaEffectDamageRatio = 1, TentacleAttackRadius = 2,
                           IndicatorDuration = 0.5f, AreaEffectCreateInterval = 1;
    const Span ready = skill.Play("attack03_ready");
    const float repeat = skill.Measure("attack03_idle");
    // The same product, 5 * 1 = 5 s, sets the loop here and the span of the strikes below, so a
    // changed count or interval moves both.
    skill.Loop("attack03_idle", AreaEffectCount * AreaEffectCreateInterval);
    skill.Play("attack03_finish");
    // Starting one repeat clip late pushes the strikes past the loop by that much. With a clip of
    // 1 s they come 1, 2, 3, 4 and 5 s after the ready clip, the fifth as the loop ends; a later
    // one needs the closing clip to last long enough.
    skill.Every({.First = ready.End + repeat,
                 .Duration = AreaEffectCount * AreaEffectCreateInterval,
                 .Period = AreaEffectCreateInterval,
                 .IfLate = LateStep::Dropped},
                [](Cast& cast, int) {
                    // The hero's place is read anew at each strike, so the tentacles trail him.
                    // The warning of 0.5 s is half the interval, and is over before the next one
                    // shows.
                    CreateIntiTentacleObject(cast.GetStage(), {.Owner = &cast.Owner(),
                                                               .Position = cast.TargetPos(),
                                                               .Radius = TentacleAttackRadius,
                                                               .IndicatorDuration = IndicatorDuration,
                                                               .Damage = cast.SpecialAttack() * AreaEffectDamageRatio});
                });
}

}  // namespace

// A const at namespace scope is private to its file by default; extern lets other files refer to
// this row.
extern const BossRow EraMixIllaroBoss{
    .Name = "EraMix_Boss_Illaro",
    .AIType = MonsterAIType::EraMix_Boss_IllaroAI,
    .Family = BossFamily::StaticList,
    .Skills = {{"IllaroDashProjectileAction", IllaroDashProjectileAction},
               {"EraMix_Boss_IllaroCircleHomingProjectileAction", EraMix_Boss_IllaroCircleHomingProjectileAction},
               {"EraMix_Boss_IllaroRandomDropStoneAction", EraMix_Boss_IllaroRandomDropStoneAction},
               {"EraMix_Boss_IllaroTentacleAreaEffectAction", EraMix_Boss_IllaroTentacleAreaEffectAction},
               {"EraMix_Boss_IllaroSummonAction", EraMix_Boss_IllaroSummonAction}}};

}  // namespace Vexel

// Gekkou: three fans of seven bouncing red blades, three great orbs that burst into sixes, eight naginata soldiers
// called in one after another who all wake together and go for the hero, and two dashes through the arena from
// outside it under his moonlight cut.
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/bosses/kit/Summons.h"
#include "client/bosses/kit/attacks/OutsideDash.h"
#include "client/bosses/sengoku/SengokuSkills.h"
#include "client/stage/area_effects/monster/bodies/ReflectionAreaEffectObject.h"
#include "client/stage/monsters/Monster.h"
#include "client/stage/runtime/Stage.h"
#include "engine/animation/Rig.h"
#include "engine/scene/Node.h"
#include "shared/static_data/stages/StageStaticDataRepository.h"

namespace Vexel {
namespace {

constexpr const char* EFFECT_PATH = "Stages/CommonAttackEffect/Sengoku-BossGekkou_eff";
constexpr const char* READY_ANIMATION_NAME = "attack01_03_ready";
constexpr float READY_DURATION = 0.6f;

// The cut he carries plays once, mirrored to the side it faces.
void PlayEffect(Engine::Node& effect, const char* clip, bool facesLeft) {
    effect.SetActive(true);
    auto& rig = effect.GetComponent<Engine::Rig>();
    rig.SetAnimation(0, clip, false);
    rig.ScaleX = facesLeft ? 1 : -1;
}

// The aim is taken as the quickened wind-up ends and kept for all three fans; each fan leaves from his centre of its
// own moment, 25 degrees between blades, the middle one along the aim. An attack clip that ends less than 0.4 s after
// its hit ends the skill before the last fan, which is lost.
void GekkouReflectingProjectilesAction(BossSkill& skill) {
    static constexpr int PROJECTILES_COUNT = 3, PROJECTILES_AMOUNT = 7;
    static constexpr float PROJECTILES_TIME_INTERVAL = 0.2f, PROJECTILES_ANGLE_INTERVAL = 25;
    static constexpr float PROJECTILE_DAMAGE_COEFFICIENT = 0.5f;
    static constexpr Reflecting Blade{.Type = AreaEffectType::ReflectionObject,
                                      .Radius = 0.5f,
                                      .Speed = 15,
                                      .LifeTime = 5,
                                      .KnockBack = 0,
                                      .RotateSpeed = 1080,
                                      .Body = "Stages/Projectiles/RedSlashObject_Radius0_5"};
    Engine::Node& effect = skill.HoldOnBoss(EFFECT_PATH);
    const Cast now = skill.Present();
    skill.Owner().StopMovement();
    skill.Face(now.TargetPos() - now.Feet());
    const Span ready = skill.Stretch(READY_ANIMATION_NAME, READY_DURATION);
    const Span attack = skill.Play("attack01");
    auto fireDirection = std::make_shared<Vec2>();
    skill.After(ready.End, [&skill, fireDirection](Cast& cast) {
        *fireDirection = cast.TargetPos() - cast.Feet();
        skill.Face(*fireDirection);
    });
    skill.After(attack.Hit(),
                [&effect, fireDirection](Cast&) { PlayEffect(effect, "attack01_eff", fireDirection->X < 0); });
    skill.Times({.First = attack.Hit(),
                 .Count = PROJECTILES_COUNT,
                 .Period = PROJECTILES_TIME_INTERVAL,
                 .Strict = true,
                 .IfLate = LateStep::Dropped},
                [fireDirection](Cast& cast, int) {
                    for (const Vec2 direction :
                         SteppedFan(fireDirection->Normalized(), PROJECTILES_AMOUNT, PROJECTILES_ANGLE_INTERVAL))
                        Fire(cast, Blade, cast.Center(), direction,
                             cast.SpecialAttack() * PROJECTILE_DAMAGE_COEFFICIENT);
                });
}

// Three orbs 60 degrees apart at the hit, each bursting into six, under the cut.
void GekkouSplitingProjectilesAction(BossSkill& skill) {
    static constexpr SplitFan Fan{.Amount = 3, .AngleInterval = 60, .SplitAmount = 6};
    Engine::Node& effect = skill.HoldOnBoss(EFFECT_PATH);
    const Cast now = skill.Present();
    skill.Owner().StopMovement();
    skill.Face(now.TargetPos() - now.Feet());
    skill.Stretch(READY_ANIMATION_NAME, READY_DURATION);
    const Span attack = skill.Play("attack03_finish");
    skill.After(attack.Hit(),
                [&effect](Cast& cast) { PlayEffect(effect, "attack03_eff", cast.TargetPos().X < cast.Feet().X); });
    skill.After(attack.Hit(), [](Cast& cast) { ThrowSplitFan(cast, Fan); });
}

// Spots anywhere within 45 % of the stage's size about its middle, fence or not; a monster comes every 0.25 s from
// the wind-up's end, and all of them wake 0.1 s after the closing clip begins.
void SummonInTheMiddle(BossSkill& skill, const SummonRecord& summon, int count) {
    static constexpr float _summonDelay = 0.25f, ActiveMargin = 0.1f;
    const float summonWait = _summonDelay * static_cast<float>(count);
    const Span ready = skill.Play("attack02_ready");
    skill.Loop("attack02_idle", summonWait);
    const Span end = skill.Play("attack02_finish");
    const Cast now = skill.Present();
    const float width = now.GetStage().StaticData().Width, height = now.GetStage().StaticData().Height;
    const float grounds = ready.Length() + summonWait + end.Length();
    std::vector<Vec2> spots;
    for (int i = 0; i < count; ++i) {
        const float x = now.Dice().Range(-0.45f * width, 0.45f * width);
        spots.push_back({x, now.Dice().Range(-0.45f * height, 0.45f * height)});
        MarkSummonGround(skill, spots.back(), 0.3f, grounds);
    }
    MarkSummonGround(skill, now.Feet(), 0.9f, grounds);
    SummonOneByOne(
        skill, {.First = ready.End, .Count = count, .Period = _summonDelay}, summon,
        [spots](const Cast&, int index) { return spots[static_cast<std::size_t>(index)]; },
        ready.End + summonWait + ActiveMargin);
}

void GekkouSummonAction(BossSkill& skill) {
    static const SummonRecord Naginata{.Type = CharacterType::Gekkou_Summon_Naginata,
                                       .HpWeight = 241,
                                       .AttackPowerWeight = 153,
                                       .MarkerRadius = -1,
                                       .ChasesTarget = true,
                                       .Smoke = "Stages/ETCEffects/SummonSmokeChapter4",
                                       .SmokeScale = 1};
    SummonInTheMiddle(skill, Naginata, 8);
}

// The dungeon's call: ten cave bats, weighted as Gekkou is.
void Dungeon_Boss_GekkouSummonAction(BossSkill& skill) {
    static const SummonRecord Bat{.Type = CharacterType::Dungeon_Fast,
                                  .InheritWeights = true,
                                  .MarkerRadius = -1,
                                  .ChasesTarget = true,
                                  .Smoke = "Stages/ETCEffects/SummonSmokeChapter4",
                                  .SmokeScale = 1};
    SummonInTheMiddle(skill, Bat, 10);
}

}  // namespace

// He walks backwards out of the arena, dashes through it twice at the hero along ways fixed as each warning shows,
// and dashes back to the middle.
void GekkouOutsideDashAction(BossSkill& skill) {
    DashInFromOutside(skill, {.Ready = "attack04_ready",
                              .Out = "attack04_out",
                              .Dash = "attack04_dash",
                              .Finish = "attack04_finish",
                              .OutsideSpeed = 25,
                              .DashSpeed = 50,
                              .DashCount = 2,
                              .IndicatorDuration = 0.5f,
                              .Aim = DashAim::WindUp,
                              .Effect = EFFECT_PATH,
                              .EffectClip = "attack04_eff"});
}

extern const BossRow GekkouBoss{.Name = "Gekkou",
                                .AIType = MonsterAIType::SengokuGekkouAI,
                                .Family = BossFamily::StaticList,
                                .Skills = {{"ReflectingProjectiles", GekkouReflectingProjectilesAction},
                                           {"SplitingProejctiles", GekkouSplitingProjectilesAction},
                                           {"Summon", GekkouSummonAction},
                                           {"OutsideDash", GekkouOutsideDashAction}}};

// Gekkou of the dungeon calls cave bats in place of his soldiers.
extern const BossRow DungeonGekkouBoss{
    .Name = "Dungeon_Boss_Gekkou",
    .AIType = MonsterAIType::Dungeon_Boss_GekkouAI,
    .Family = BossFamily::StaticList,
    .CoolTime = 1.2f,
    .Skills = {{"GekkouReflectingProjectilesAction", GekkouReflectingProjectilesAction},
               {"GekkouSplitingProjectilesAction", GekkouSplitingProjectilesAction},
               {"DoGekkouOutsideDashAction", GekkouOutsideDashAction},
               {"Dungeon_Boss_GekkouSummonAction", Dungeon_Boss_GekkouSummonAction}}};

}  // namespace Vexel

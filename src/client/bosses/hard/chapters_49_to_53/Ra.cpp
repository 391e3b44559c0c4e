// The hard Ra: two rushes at the hero unwarned, a faster-shedding run, rapid rings of sixteen lava balls turning
// clockwise into spiral arms, the mixed era's sand, and, once down to 60 % of his hit points, a clone of himself in
// the middle of the arena whose hits fall on him and who dies with him.
#include "client/bosses/egypt/RaSkills.h"
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BorrowedSkills.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Clones.h"
#include "client/bosses/kit/Directions.h"
#include "client/stage/monsters/Monster.h"

namespace Vexel {

extern const BossRow EraMixRaBoss;

namespace {

void RaMultiDash(BossSkill& skill) {
    BossRaMultiDashAction(skill, {.DashSpeed = 18, .DashCount = 2, .IsCreateIndicator = false});
}

void RaProjectileDash(BossSkill& skill) {
    BossRaProjectileDashAction(skill, {.ProjectileSpeed = 12, .ProjectilePeriod = 0.15f});
}

// Rings every 0.1 s for half a second after the wind-up, each turned 5 degrees clockwise from the last: six of them,
// the sixth on the loop's very end, since the rings are counted by index and no drift of summed periods drops it.
void EraHard_Boss_RaMultiCircleProjectileAction(BossSkill& skill) {
    static constexpr int FireCount = 5;
    static constexpr float RotateAngle = -5, FireInterval = 0.1f;
    static constexpr Straight Ball{.Body = "Stages/Projectiles/LavaBallRadius0_5",
                                   .Radius = 0.5f,
                                   .Speed = 10,
                                   .Acceleration = 1,
                                   .AliveDistance = 100,
                                   .RemovableBySpinBlade = false};
    const float ready = skill.Play("_attack_2_ready").End;
    skill.Loop("_attack_2_loop", FireInterval * FireCount);
    skill.Play("PeriodicExecutionEnd");
    skill.Every({.First = ready, .Duration = FireInterval * FireCount, .Period = FireInterval},
                [](Cast& cast, int ring) {
                    for (const Vec2 way : Ring({.Count = 16, .Offset = RotateAngle * static_cast<float>(ring)}))
                        Fire(cast, Ball, cast.Center(), way, cast.RangeAttack());
                });
}

void EraMixRaSandAreaEffectAction(BossSkill& skill) {
    RunBorrowedSkill(skill, EraMixRaBoss, "EraMixRaSandAreaEffectAction");
}

const std::vector<SkillDefinition> Skills{
    {"BossRaMultiDashAction", RaMultiDash},
    {"BossRaProjectileDashAction", RaProjectileDash},
    {"EraHard_Boss_RaMultiCircleProjectileAction", EraHard_Boss_RaMultiCircleProjectileAction},
    {"EraMixRaSandAreaEffectAction", EraMixRaSandAreaEffectAction}};

}  // namespace

extern const BossRow HardRaCloneBoss;

std::unique_ptr<BossHook> MakeRaClones() {
    static constexpr BossClone Clone{.Threshold = 0.6f, .CloneRow = &HardRaCloneBoss};
    return MakeCloneHook(Clone);
}

extern const BossRow HardRaBoss{.Name = "EraHard_Boss_Ra",
                                .AIType = MonsterAIType::EraHard_Boss_RaAI,
                                .Family = BossFamily::StaticList,
                                .CoolTime = 1,
                                .Skills = Skills,
                                .Hook = MakeRaClones};

// The clone fights with the same four skills and never splits.
extern const BossRow HardRaCloneBoss{
    .Name = "EraHard_Boss_RaClone", .Family = BossFamily::StaticList, .CoolTime = 1, .Skills = Skills};

}  // namespace Vexel

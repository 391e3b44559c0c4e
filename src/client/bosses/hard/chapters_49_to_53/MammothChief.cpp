// The hard mammoth chief: three charges re-aimed each time, the last ending in a fan of ten black thorns; the mixed
// era's ice rocks and bouncing fan; and, once down to 40 % of his hit points, a clone of himself in the middle of the
// arena whose hits fall on him and who dies with him.
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BorrowedSkills.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Clones.h"
#include "client/bosses/kit/Directions.h"
#include "client/bosses/mixed/MammothChiefSwing.h"
#include "client/stage/monsters/Monster.h"
#include "client/stage/runtime/Stage.h"

namespace Vexel {

extern const BossRow EraMixMammothChiefBoss;

namespace {

// Ready, charge, stop, three times, the later wind-ups their own clip; the thorns leave his centre at the end of the
// last charge towards where the hero is then.
void EraHard_Boss_MammothChiefDashSectorFireProjectileAction(BossSkill& skill) {
    static constexpr int DashCount = 3;
    static constexpr FanShape Fan{.Count = 10, .Sector = 150};
    static constexpr Straight Thorn{.Body = "Stages/Projectiles/BlackThorn_Radius0_4",
                                    .Radius = 0.4f,
                                    .Speed = 15,
                                    .Acceleration = 1,
                                    .AliveDistance = 45,
                                    .RemovableBySpinBlade = false};
    DashSpan run;
    for (int dash = 0; dash < DashCount; ++dash)
        run = skill.Dash({.Speed = 18,
                          .Duration = 1,
                          .Ready = dash == 0 ? "dash_ready" : "dash_ready_02",
                          .Move = "dash",
                          .Landing = "dash_end",
                          .Warning = DashWarning::None,
                          .WarnsAtFirstFrame = true});
    skill.After(run.End, [](Cast& cast) {
        const Vec2 centre = cast.Center();
        for (const Vec2 way : CentredFan((cast.TargetPos() - centre).Normalized(), Fan))
            Fire(cast, Thorn, centre, way, cast.RangeAttack());
    });
}

void EraMixMammothChiefMultipleRandomAreaEffectAction(BossSkill& skill) {
    RunBorrowedSkill(skill, EraMixMammothChiefBoss, "EraMixMammothChiefMultipleRandomAreaEffectAction");
}

// His own eight rocks fall just as the mixed era's do.
void EraHard_Boss_MammothChiefMultipleRandomAreaEffectAction(BossSkill& skill) {
    EraMixMammothChiefMultipleRandomAreaEffectAction(skill);
}

// His five bouncing rocks push nobody, unlike the mixed era's, and the axe's picture stays where it struck.
void EraHard_Boss_MammothChiefSectorReflectionObjectAction(BossSkill& skill) {
    SwingMammothChiefAxe(skill, {.RockKnockBack = 0, .StrokeFollowsBoss = false});
}

void EraMixMammothChiefSectorReflectionObjectAction(BossSkill& skill) {
    RunBorrowedSkill(skill, EraMixMammothChiefBoss, "EraMixMammothChiefSectorReflectionObjectAction");
}

const std::vector<SkillDefinition> Skills{
    {"EraHard_Boss_MammothChiefDashSectorFireProjectileAction",
     EraHard_Boss_MammothChiefDashSectorFireProjectileAction},
    {"EraMixMammothChiefMultipleRandomAreaEffectAction", EraMixMammothChiefMultipleRandomAreaEffectAction},
    {"EraMixMammothChiefSectorReflectionObjectAction", EraMixMammothChiefSectorReflectionObjectAction}};

}  // namespace

// His own rocks and swing are not on his list, which takes the mixed era's; the drive and the tests start them by name.
extern const SkillDefinition HardMammothChiefRocks{"EraHard_Boss_MammothChiefMultipleRandomAreaEffectAction",
                                                   EraHard_Boss_MammothChiefMultipleRandomAreaEffectAction};
extern const SkillDefinition HardMammothChiefSwing{"EraHard_Boss_MammothChiefSectorReflectionObjectAction",
                                                   EraHard_Boss_MammothChiefSectorReflectionObjectAction};

extern const BossRow HardMammothChiefCloneBoss;

std::unique_ptr<BossHook> MakeMammothChiefClones() {
    static constexpr BossClone Clone{.Threshold = 0.4f, .CloneRow = &HardMammothChiefCloneBoss};
    return MakeCloneHook(Clone);
}

extern const BossRow HardMammothChiefBoss{.Name = "EraHard_Boss_MammothChief",
                                          .AIType = MonsterAIType::EraHard_Boss_MammothChiefAI,
                                          .Family = BossFamily::StaticList,
                                          .CoolTime = 1,
                                          .Skills = Skills,
                                          .Hook = MakeMammothChiefClones};

// The clone fights with the same three skills and never splits.
extern const BossRow HardMammothChiefCloneBoss{
    .Name = "EraHard_Boss_MammothChiefClone", .Family = BossFamily::StaticList, .CoolTime = 1, .Skills = Skills};

}  // namespace Vexel

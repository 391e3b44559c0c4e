// The axe leader of the mixed-era chapters: his old bouncing axes, three axes thrown one after another that bounce
// off the edges towards the hero four times and fly home, and three rings of eight axes spiralling out from him,
// turning clockwise, counter-clockwise and clockwise again. Each throw acts at its own clip's hit.
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BorrowedSkills.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/mixed/FirstSeriesSkills.h"
#include "client/stage/monsters/Monster.h"

namespace Vexel {

extern const BossRow AxeLeaderBoss;

namespace {

// The wind-up and the three throws; a step at each throw's hit, with its index.
void ThreeThrows(BossSkill& skill, const IndexedStep& step) {
    skill.Play("attack02_ready");
    int index = 0;
    for (const char* attack : {"attack02_1", "attack02_2", "attack02_3"})
        skill.After(skill.Play(attack).Hit(), [step, i = index++](Cast& cast) { step(cast, i); });
}

void AxeLeaderReflectingAxesAction(BossSkill& skill) {
    RunBorrowedSkill(skill, AxeLeaderBoss, "ReflectingAxes");
}

// Each axe from his centre at the hero's feet.
void EraMixAxeLeaderBoomerangAction(BossSkill& skill) {
    static constexpr float ReflectionHomingBoomerangDamageRatio = 1;
    static constexpr HomingBoomerang Axe{.Radius = 0.75f,
                                         .Speed = 10,
                                         .RotateSpeed = 720,
                                         .ReflectionCount = 4,
                                         .AttackPeriod = 0.25f,
                                         .Body = "Stages/AreaEffects/VikingAxeLeader/AxeBoomerang"};
    ThreeThrows(skill, [](Cast& cast, int) {
        Throw(cast, Axe, cast.Center(), cast.AimFromCenter(),
              cast.SpecialAttack() * ReflectionHomingBoomerangDamageRatio);
    });
}

// Each ring from where he stands at its throw; the axes' pictures spin the same way in every ring.
void EraMixAxeLeaderSpinMoveObjectAction(BossSkill& skill) {
    static constexpr float DAMAGE_COEFFICIENT = 1;
    static constexpr SpiralRing Axes{.Body = "Stages/AreaEffects/VikingAxeLeader/AxeBoomerangRadius1_0",
                                     .Count = 8,
                                     .AttackRadius = 1,
                                     .LifeTime = 15,
                                     .Spiral = {.StartRadius = 1,
                                                .RadiusUpSpeed = 3,
                                                .AngleUpSpeed = 45,
                                                .RadiusUpAcceleration = 1,
                                                .AngleUpAcceleration = 1,
                                                .BodyRotatingSpeed = 720,
                                                .MaxRadius = 9999,
                                                .MaxRadiusUpSpeed = 9999,
                                                .MaxAngleUpSpeed = 9999}};
    ThreeThrows(skill, [](Cast& cast, int i) {
        const bool isLeftRotate = i == 1;
        FireSpiralRing(cast, Axes, cast.Center(), !isLeftRotate, cast.SpecialAttack() * DAMAGE_COEFFICIENT);
    });
}

}  // namespace

extern const BossRow EraMixAxeLeaderBoss{
    .Name = "EraMix_AxeLeader",
    .AIType = MonsterAIType::EraMix_Boss_AxeLeaderAI,
    .Family = BossFamily::StaticList,
    .CoolTime = 2.5f,
    .Skills = {{"AxeLeaderReflectingAxesAction", AxeLeaderReflectingAxesAction},
               {"EraMixAxeLeaderBoomerangAction", EraMixAxeLeaderBoomerangAction},
               {"EraMixAxeLeaderSpinMoveObjectAction", EraMixAxeLeaderSpinMoveObjectAction}}};

}  // namespace Vexel

// The earth-guardian soldiers and officers: SolderMan's narrowing fans, the soldiers called in to marks over the
// arena, and a call cut short.
#include <gtest/gtest.h>

#include "client/bosses/BossArena.h"
#include "client/stage/characters/MonsterAnimationController.h"
#include "client/stage/monsters/strategies/VolleyStrategies.h"
#include "engine/scene/GameTime.h"

namespace Vexel {
namespace {

// Runs one boss skill at a time on a stage shared through the base fixture and checks what it
// leaves there: the angles and number of shots, who is called in, or the boss's walking direction.
// The tests spawn a boss, start a skill by its name, then step frames until something appears or
// the action goes idle, and measure at that moment. Since bodies move on with each frame, fans are
// measured in the frame they are first seen. Tests that go through a table clear the boss away and
// let time pass before the next row.
class EarthGuardianMilitaryTest : public testing::Test, public BossRowArena {
protected:
    std::vector<Character*> Called(CharacterType type) const {
        std::vector<Character*> found;
        for (Character* character : TheStage->CharactersOf(AllianceType::Monsters))
            if (character->Type == type)
                found.push_back(character);
        return found;
    }
};

TEST_F(EarthGuardianMilitaryTest, SolderManFiresThreeFansOfNineThatNarrowByFiveDegrees) {
    Monster& boss = Spawn(MonsterAIType::EarthGuardianSolderManAI);
    Start(boss, "DashAndMultiProjectileSkill");
    // The fans leave one loop apart; each is caught as it leaves, before the next comes.
    std::vector<std::vector<float>> fans;
    // The count only ever rises, so a new fan shows as more shots within 40 units than at any time
    // before. The 0.6 radius then keeps the older fans, already further out, from being measured
    // with it.
    std::size_t seen = 0;
    while (!boss.Action().IsIdle()) {
        const Vec2 centre = boss.CenterPos();
        Frames(1);
        const std::vector<Vec2> shots = ShotsWithin(centre, 40);
        if (shots.size() > seen) {
            const std::vector<Vec2> near = ShotsWithin(boss.CenterPos(), 0.6f);
            fans.push_back(SortedAnglesFrom(Hero->Pos() - boss.CenterPos(), boss.CenterPos(), near));
            seen = shots.size();
        }
    }
    ASSERT_EQ(fans.size(), 3u);
    for (std::size_t fan = 0; fan < 3; ++fan) {
        ASSERT_EQ(fans[fan].size(), 9u) << fan;
        // Nine members of an odd fan, symmetric about the aim.
        const float step = (170 - 5 * static_cast<float>(fan)) / 9;
        // The spread is divided by nine, not by the eight gaps. The first fan's step is 170 / 9,
        // about 18.9 degrees, so its outermost shots lie about 75.6 degrees from the aim, and the
        // fifth, at i = 4, lies on it.
        for (int i = 0; i < 9; ++i)
            EXPECT_NEAR(fans[fan][i], step * static_cast<float>(i - 4), 1.5f) << fan << " " << i;
    }
}

TEST_F(EarthGuardianMilitaryTest, SolderManCallsOneFixingManInsideTheArenaAsHisEndClipBegins) {
    Monster& boss = Spawn(MonsterAIType::EarthGuardianSolderManAI);
    BossSkill& skill = Start(boss, "SummonSkill");
    // The call is due one second after the opening clip ends. Checking 0.02 s short of that and
    // again three frames later pins the arrival from both sides.
    const float arrival = skill.Start() + skill.Measure("SummonExecutionBegin") + 1;
    while (GameTime::Now() < arrival - 0.02f)
        Frames(1);
    EXPECT_TRUE(Called(CharacterType::EarthGuardian_Elite_FixingMan).empty());
    Frames(3);
    const std::vector<Character*> called = Called(CharacterType::EarthGuardian_Elite_FixingMan);
    ASSERT_EQ(called.size(), 1u);
    EXPECT_TRUE(TheStage->WalkableArea().Contains(called[0]->Pos()));
    // It comes one end clip before the skill is over.
    EXPECT_NEAR(skill.Start() + skill.Duration() - GameTime::Now(), skill.Measure("SummonExecutionEnd"), 0.05f);
}

// Angles of the fan from the aim at the hero's feet, as the bodies leave the boss's centre.
TEST_F(EarthGuardianMilitaryTest, TheFanAndBlastSkillsFanOneMoreBodyClockwiseThanCounterClockwise) {
    // Four bodies 26.25 degrees apart still keep one on the aim, which leaves two on the negative
    // side and one on the positive. Five bodies come out even, two to each side.
    const struct {
        MonsterAIType Boss;
        const char* Skill;
        std::vector<float> Angles;
    } cases[] = {{MonsterAIType::EarthGuardianAssaultLeaderAI, "ProjectileSkill", {-52.5f, -26.25f, 0, 26.25f}},
                 {MonsterAIType::EarthGuardianSuppressionCaptainAI, "ProjectileFiveSkill", {-24, -12, 0, 12, 24}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Skill);
        Hero->GetNode().SetPosition({6, -6});
        Monster& boss = Spawn(c.Boss);
        Start(boss, c.Skill);
        std::vector<Vec2> bodies;
        // Both projectiles and area effects are gathered, so one loop serves either kind of body.
        while (!boss.Action().IsIdle() && bodies.empty()) {
            Frames(1);
            bodies = ShotsWithin(boss.CenterPos(), 1);
            for (const Vec2 at : AreaEffectsWithin(boss.CenterPos(), 1))
                bodies.push_back(at);
        }
        const std::vector<float> angles = SortedAnglesFrom(Hero->Pos() - boss.Pos(), boss.CenterPos(), bodies);
        ASSERT_EQ(angles.size(), c.Angles.size());
        for (std::size_t i = 0; i < angles.size(); ++i)
            EXPECT_NEAR(angles[i], c.Angles[i], 1) << i;
        // Anything still within 1 unit of the next boss would be counted into its fan.
        TheStage->KillAllMonsterAllianceCharacters();
        Seconds(15);
    }
}

TEST_F(EarthGuardianMilitaryTest, TheSuppressionCaptainsChargeDropsThreeRingsOfEight) {
    Monster& boss = Spawn(MonsterAIType::EarthGuardianSuppressionCaptainAI);
    Start(boss, "DashProjectileSkill");
    // Once the charge has its aim the hero steps out of the rings' way.
    const Vec2 from = boss.Pos();
    while (boss.Pos() == from)
        Frames(1);
    Hero->GetNode().SetPosition({20, 20});
    while (!boss.Action().IsIdle())
        Frames(1);
    // Three rings of eight make 24. They are counted only once the charge is over, so the radius
    // is wide enough to take in the earliest ring too.
    EXPECT_EQ(ShotsWithin(boss.Pos(), 200).size(), 24u);
}

TEST_F(EarthGuardianMilitaryTest, OnlyTheFirstSixCallersStopWalkingForTheirCall) {
    const struct {
        MonsterAIType Type;
        const char* Skill;
        bool Stops;
    } cases[] = {
        {MonsterAIType::EarthGuardianXxperManAI, "SummonSkill", true},
        {MonsterAIType::EarthGuardianSolderManAI, "SummonSkill", true},
        {MonsterAIType::EarthGuardian_MonoEyeAI, "MonoEyeSummonAction", false},
        {MonsterAIType::EarthGuardian_Dr_KimHard2AI, "DrKimSummonAction", false},
    };
    for (const auto& c : cases) {
        Monster& boss = Spawn(c.Type);
        // Set before the skill starts and read right after, with no frame stepped in between, so a
        // zero direction comes from the start itself and not from later movement.
        boss.MoveDir = {1, 0};
        Start(boss, c.Skill);
        EXPECT_EQ(boss.MoveDir, (c.Stops ? Vec2{} : Vec2{1, 0})) << c.Skill;
        boss.ForceKillSelf(*TheStage);
        Seconds(3);
    }
}

TEST_F(EarthGuardianMilitaryTest, CaptainLovesGunnerComesAlreadyFightingTheHeroTheCallWasAimedAt) {
    Monster& boss = Spawn(MonsterAIType::EarthGuardian_CaptainLoveAI);
    Start(boss, "CaptainLoveSummonAction");
    std::vector<Character*> called;
    while (called.empty() && !boss.Action().IsIdle()) {
        Frames(1);
        called = Called(CharacterType::EarthGuardian_Elite_PigeonEye);
    }
    ASSERT_EQ(called.size(), 1u);
    // It takes the fight up once it has come, before any search of its own.
    while (called[0]->Action().IsBeingSummoned())
        Frames(1);
    Frames(1);
    const auto* gunner = static_cast<Monster*>(called[0])->Controller()->Current();
    // The strategy's type shows that it is already in combat, and the pointer comparison below
    // that its target is this very hero.
    EXPECT_NE(dynamic_cast<const VolleyCombatAIStrategy*>(gunner), nullptr);
    EXPECT_EQ(gunner->Target(), Hero);
}

TEST_F(EarthGuardianMilitaryTest, ACallCutShortBringsNobody) {
    Monster& boss = Spawn(MonsterAIType::EarthGuardianSolderManAI);
    Start(boss, "SummonSkill");
    // The call is due more than a second in, so this cut falls while it is still pending. The
    // three seconds afterwards give a call that outlived its skill time to show itself.
    Seconds(0.5f);
    boss.Action().ChangeTo(TheStage.get(), std::make_unique<StunAction>(boss.AnimationController(), 1));
    Seconds(3);
    EXPECT_TRUE(Called(CharacterType::EarthGuardian_Elite_FixingMan).empty());
}

}  // namespace
}  // namespace Vexel

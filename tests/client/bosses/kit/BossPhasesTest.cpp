// The strategy rows of the later bosses: skills with cool times of their own, and a second list below a share of
// the boss's hit points that the boss keeps for the rest of its life.
#include <gtest/gtest.h>

#include "client/bosses/BossArena.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/stage/runtime/DelayedCalls.h"
#include "engine/scene/GameTime.h"

namespace Vexel {
namespace {

// Which skill started when, in order.
std::vector<std::pair<char, float>> Starts;

void OneSecond(BossSkill& skill, char name) {
    skill.SetLength(1);
    Starts.emplace_back(name, skill.Start());
}
void SkillA(BossSkill& skill) {
    OneSecond(skill, 'A');
}
void SkillB(BossSkill& skill) {
    OneSecond(skill, 'B');
}
void SkillE(BossSkill& skill) {
    OneSecond(skill, 'E');
}

class BossPhasesTest : public testing::Test, public BossArena {
protected:
    BossPhasesTest() { Starts.clear(); }

    const BossRow& Golem() const { return *FindBoss(MonsterAIType::IceGolemAI); }

    int Warnings(const std::string& call) const { return static_cast<int>(std::ranges::count(Recorder.Calls, call)); }

    bool StartedSince(char name, std::size_t from) const {
        return std::any_of(Starts.begin() + static_cast<std::ptrdiff_t>(from), Starts.end(),
                           [name](const auto& start) { return start.first == name; });
    }
    // Where that skill first started from `from` on, or the number of starts when it never did.
    std::size_t FirstStartOf(char name, std::size_t from) const {
        while (from < Starts.size() && Starts[from].first != name)
            ++from;
        return from;
    }
    bool OnlySince(char name, std::size_t from) const {
        return std::all_of(Starts.begin() + static_cast<std::ptrdiff_t>(from), Starts.end(),
                           [name](const auto& start) { return start.first == name; });
    }
};

TEST_F(BossPhasesTest, ASkillWithItsOwnCoolTimeWaitsItFromItsStartWhileOthersMayComeBackToBack) {
    // A second of skill, a second of common cool time, and A no sooner than 6 s after it began.
    static const BossRow row{.Name = "Ready",
                             .AIType = MonsterAIType::IceGolemAI,
                             .Family = BossFamily::StaticList,
                             .CoolTime = 1,
                             .Skills = {{"A", SkillA, 6}, {"B", SkillB, 0}},
                             .Picker = BossPicker::AnyReady,
                             .Mover = BossMover::Stand};
    SpawnBoss(Golem(), CreateBossIdleStrategy(row));
    Seconds(60);
    ASSERT_GE(Starts.size(), 20u);
    float lastA = -100;
    bool repeatedB = false;
    for (std::size_t i = 0; i < Starts.size(); ++i) {
        const auto [name, at] = Starts[i];
        if (i > 0) {
            EXPECT_GE(at - Starts[i - 1].second, 2);
            EXPECT_LT(at - Starts[i - 1].second, 2.05f);
            repeatedB = repeatedB || (name == 'B' && Starts[i - 1].first == 'B');
        }
        if (name == 'A') {
            EXPECT_GE(at - lastA, 6);
            lastA = at;
        }
    }
    EXPECT_TRUE(repeatedB);
    // Every third start at most is A: it is ready again on the third choice after it.
    EXPECT_GE(std::ranges::count_if(Starts, [](const auto& start) { return start.first == 'A'; }), 5);
}

const BossRow EnragedRow{.Name = "Enraged",
                         .AIType = MonsterAIType::IceGolemAI,
                         .Family = BossFamily::StaticList,
                         .CoolTime = 1,
                         .Skills = {{"E", SkillE}},
                         .Mover = BossMover::Stand};

TEST_F(BossPhasesTest, AnEnragedPhaseStartsOnceAtItsThresholdAndSurvivesATripToIdle) {
    const struct {
        BossEnrage Enrage;
        // Skills of the first list that may come after the warning, before the enraged list.
        int FirstListAfterWarning;
    } cases[] = {
        {{.Row = &EnragedRow, .Threshold = 0.6f}, 1},
        {{.Row = &EnragedRow, .Threshold = 0.6f, .ActsOnWarningFrame = false}, 0},
    };
    for (const auto& c : cases) {
        Starts.clear();
        Recorder.Calls.clear();
        const BossRow row{.Name = "Rages",
                          .AIType = MonsterAIType::IceGolemAI,
                          .Family = BossFamily::StaticList,
                          .CoolTime = 1,
                          .Skills = {{"A", SkillA}, {"B", SkillB}},
                          .Mover = BossMover::Stand,
                          .Enrage = &c.Enrage};
        Monster& boss = SpawnBoss(Golem(), CreateBossIdleStrategy(row));
        Seconds(6);
        ASSERT_FALSE(StartedSince('E', 0));
        // Just above the threshold nothing changes.
        boss.SetCurrnetHP(boss.MaxHP() * 0.61f);
        Seconds(4);
        EXPECT_FALSE(StartedSince('E', 0));
        EXPECT_EQ(Warnings("BeginBossEnragedWarning"), 0);

        boss.SetCurrnetHP(boss.MaxHP() * 0.6f);
        const std::size_t before = Starts.size();
        Seconds(6);
        EXPECT_EQ(Warnings("BeginBossEnragedWarning"), 1);
        EXPECT_EQ(Warnings("EndWarning"), 1);
        const std::size_t firstEnraged = FirstStartOf('E', before);
        ASSERT_LT(firstEnraged, Starts.size());
        EXPECT_LE(static_cast<int>(firstEnraged - before), c.FirstListAfterWarning + 1);
        EXPECT_TRUE(OnlySince('E', firstEnraged));

        // Nobody to hit, idle, and back: the enraged list at once, with no second warning.
        Hero->SetImmuneToHit();
        Seconds(1.5f);
        const std::size_t idle = Starts.size();
        Seconds(2.5f);
        EXPECT_EQ(Starts.size(), idle);
        Hero->UnsetImmuneToHit();
        const std::size_t back = Starts.size();
        Seconds(6);
        ASSERT_GT(Starts.size(), back);
        EXPECT_TRUE(OnlySince('E', back));
        EXPECT_EQ(Warnings("BeginBossEnragedWarning"), 1);
        TheStage->KillAllMonsterAllianceCharacters();
        Seconds(3);
    }
}

TEST_F(BossPhasesTest, ADelayedPhaseFightsOnThroughTheBannerAndIsWarnedOfAgainAfterATripToIdle) {
    static constexpr BossEnrage Enrage{.Row = &EnragedRow, .Threshold = 0.4f, .Delay = 2};
    static const BossRow row{.Name = "Slow",
                             .AIType = MonsterAIType::IceGolemAI,
                             .Family = BossFamily::StaticList,
                             .CoolTime = 1,
                             .Skills = {{"A", SkillA}, {"B", SkillB}},
                             .Mover = BossMover::Stand,
                             .Enrage = &Enrage};
    Monster& boss = SpawnBoss(Golem(), CreateBossIdleStrategy(row));
    Seconds(3);
    boss.SetCurrnetHP(boss.MaxHP() * 0.4f);
    Seconds(0.5f);
    ASSERT_EQ(Warnings("BeginBossEnragedWarning"), 1);
    // Nobody to hit while the banner shows: the boss goes idle, and the change that banner announced never comes.
    Hero->SetImmuneToHit();
    const std::size_t idleFrom = Starts.size();
    Seconds(3);
    EXPECT_LE(Starts.size(), idleFrom + 1);
    EXPECT_EQ(Warnings("EndWarning"), 1);
    Hero->UnsetImmuneToHit();
    float warnedAgainAt = 0;
    for (int frame = 0; frame < 500 && Warnings("BeginBossEnragedWarning") < 2; ++frame) {
        Frames(1);
        warnedAgainAt = GameTime::Now();
    }
    ASSERT_EQ(Warnings("BeginBossEnragedWarning"), 2) << "the next fight warns again";
    Seconds(8);
    EXPECT_EQ(Warnings("BeginBossEnragedWarning"), 2);
    EXPECT_EQ(Warnings("EndWarning"), 2);
    // The first list up to and through the second banner, then only the enraged one.
    const std::size_t firstEnraged = FirstStartOf('E', idleFrom);
    ASSERT_LT(firstEnraged, Starts.size());
    EXPECT_GE(Starts[firstEnraged].second, warnedAgainAt + 2 - 0.05f);
    EXPECT_TRUE(std::any_of(Starts.begin() + static_cast<std::ptrdiff_t>(idleFrom),
                            Starts.begin() + static_cast<std::ptrdiff_t>(firstEnraged),
                            [&](const auto& start) { return start.second >= warnedAgainAt - 0.05f; }))
        << "it fights on with its first list while the banner shows";
    EXPECT_TRUE(OnlySince('E', firstEnraged));

    // Enraged once, it stays so across idle without another warning.
    Hero->SetImmuneToHit();
    Seconds(4);
    Hero->UnsetImmuneToHit();
    const std::size_t back = Starts.size();
    Seconds(6);
    ASSERT_GT(Starts.size(), back);
    EXPECT_TRUE(OnlySince('E', back));
    EXPECT_EQ(Warnings("BeginBossEnragedWarning"), 2);
}

TEST_F(BossPhasesTest, TheBannerClosesOnTheUnscaledClockAndNothingIsLeftWaitingWhenTheStageEnds) {
    static constexpr BossEnrage Enrage{.Row = &EnragedRow, .Threshold = 0.4f, .Delay = 2};
    static const BossRow row{.Name = "Paused",
                             .AIType = MonsterAIType::IceGolemAI,
                             .Family = BossFamily::StaticList,
                             .Skills = {{"A", SkillA}, {"B", SkillB}},
                             .Mover = BossMover::Stand,
                             .Enrage = &Enrage};
    Monster& boss = SpawnBoss(Golem(), CreateBossIdleStrategy(row));
    Seconds(3);
    boss.SetCurrnetHP(boss.MaxHP() * 0.3f);
    Seconds(0.1f);
    ASSERT_EQ(Warnings("BeginBossEnragedWarning"), 1);
    EXPECT_EQ(TheStage->UnscaledDelays().PendingCount(), 2);
    GameTime::SetScale(0);
    Seconds(2.5f);
    GameTime::SetScale(1);
    EXPECT_EQ(Warnings("EndWarning"), 1);
    EXPECT_EQ(TheStage->UnscaledDelays().PendingCount(), 0);

    boss.SetCurrnetHP(boss.MaxHP());
    TheStage->KillAllMonsterAllianceCharacters();
    Seconds(3);
    Monster& second = SpawnBoss(Golem(), CreateBossIdleStrategy(row));
    Seconds(3);
    second.SetCurrnetHP(second.MaxHP() * 0.3f);
    Seconds(0.1f);
    ASSERT_EQ(TheStage->UnscaledDelays().PendingCount(), 2);
    TheStage->ClearBeforeChangingScene(TheStage->RelatedScene());
    EXPECT_EQ(TheStage->UnscaledDelays().PendingCount(), 0);
}

}  // namespace
}  // namespace Vexel

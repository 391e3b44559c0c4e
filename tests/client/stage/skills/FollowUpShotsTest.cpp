#include <gtest/gtest.h>

#include <vector>

#include "client/stage/area_effects/hero/attacks/IronFistAreaEffects.h"
#include "client/stage/area_effects/hero/level_up/MeteorAreaEffectObject.h"
#include "client/stage/heroes/CustomParameterManager.h"
#include "client/stage/runtime/DelayedCalls.h"
#include "client/stage/skills/SkillTestKit.h"
#include "engine/scene/GameTime.h"

namespace Vexel {
namespace {

using P = CustomParameterType;
using Shared::SkillId;

// Doduz's explosive fists, Direraz's meteors and Gum's extra gums come a moment after the attack that throws them.
// That moment is the player's: the speed button does not bunch them up, and a pause does not hold them back.
class FollowUpShotsTest : public HeroSkillTest {
protected:
    ~FollowUpShotsTest() override { GameTime::SetScale(1); }
    // A new object of the level, which reads the hero's tuning as it is now.
    void Relearn(PlayerCharacter& hero, SkillId skill, int level) {
        Skills.ForceAcquireSkill(skill, level == 1 ? 2 : 1, hero, *TheStage);
        Skills.ForceAcquireSkill(skill, level, hero, *TheStage);
    }
    // The unscaled times, counted from the first, at which a live T came up, frame by frame for `seconds` of the
    // player's time.
    template <class T>
    std::vector<float> Arrivals(float seconds) {
        std::vector<float> at;
        int before = Alive<T>();
        for (const float end = GameTime::UnscaledNow() + seconds; GameTime::UnscaledNow() < end;) {
            Step();
            for (int now = Alive<T>(); before < now; ++before)
                at.push_back(GameTime::UnscaledNow());
            before = Alive<T>();
        }
        const float first = at.empty() ? 0 : at.front();
        for (float& time : at)
            time -= first;
        return at;
    }
    // The first arrivals, each within a frame of its time.
    static void ExpectArrivals(std::vector<float> arrivals, const std::vector<float>& expected) {
        ASSERT_GE(arrivals.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i)
            EXPECT_NEAR(arrivals[i], expected[i], 0.021f) << i;
    }
};

// Three volleys a quarter of a second apart, though the game runs twice as fast.
TEST_F(FollowUpShotsTest, ExplosiveFistsKeepThePlayersClockAtDoubleSpeed) {
    PlayerCharacter& hero = SpawnHero({}, Shared::HeroType::Doduz);
    hero.CustomParameters().ChangeParameterValue(P::ExplosiveIronFistCount, 3);
    Relearn(hero, SkillId::IronFist, 1);
    Dummy({0, 4});
    GameTime::SetScale(2);
    ExpectArrivals(Arrivals<IronFistAreaEffectObject>(0.6f), {0, 0.25f, 0.5f});
}

// The three meteors of the top level, a tenth of a second apart.
TEST_F(FollowUpShotsTest, MeteorsKeepThePlayersClockAtDoubleSpeed) {
    PlayerCharacter& hero = SpawnHero({}, Shared::HeroType::Direraz);
    hero.CustomParameters().ChangeParameterValue(P::CreateMeteorIgnitionWaveStackCount, 1);
    Relearn(hero, SkillId::IgnitionWave, 6);
    Dummy({0, 2});
    GameTime::SetScale(2);
    ExpectArrivals(Arrivals<MeteorAreaEffectObject>(0.3f), {0, 0.1f, 0.2f});
}

TEST_F(FollowUpShotsTest, ExtraGumsAreThrownDuringAPause) {
    PlayerCharacter& hero = SpawnHero({}, Shared::HeroType::Gum);
    hero.CustomParameters().ChangeParameterValue(P::BubbleGumAdditionalFireCount, 2);
    Relearn(hero, SkillId::BubbleGum, 1);
    Dummy({0, 12});
    const int before = TheStage->AliveProjectileCount();
    while (TheStage->AliveProjectileCount() == before)
        Step();
    ASSERT_EQ(TheStage->UnscaledDelays().PendingCount(), 2);
    GameTime::SetScale(0);
    RunFor(0.5f);
    GameTime::SetScale(1);
    EXPECT_EQ(TheStage->UnscaledDelays().PendingCount(), 0);
    // The first gum is still in flight: the pause held it, but not the two that followed it.
    Step();
    EXPECT_EQ(TheStage->AliveProjectileCount(), before + 3);
}

}  // namespace
}  // namespace Vexel

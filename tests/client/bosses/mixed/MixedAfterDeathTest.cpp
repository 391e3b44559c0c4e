// What the mixed-era bosses leave in the arena goes on once they have fallen and their bodies are gone: the thunder
// warrior's hammer and Susanoo's ball ring their bolts, the second pharaoh's great stone its pebbles, Raizen's great
// shuriken its homing shurikens and his lightning shurikens their strikes, and Odin's portals rain their balls.
#include <gtest/gtest.h>

#include <cstddef>
#include <functional>

#include "client/bosses/BossArena.h"
#include "client/stage/area_effects/monster/bodies/HomingBodies.h"
#include "client/stage/area_effects/monster/strikes/LightningStrikes.h"

namespace Vexel {
namespace {

class MixedAfterDeathTest : public testing::Test, public BossRowArena {
protected:
    void KillAndTakeAway(Monster& boss) {
        const CharacterHandle handle(boss);
        boss.ForceKillSelf(*TheStage);
        while (handle.Get())
            Frames(1);
    }

    // Whether anything new of the kind came over the seconds: its count rose from one frame to the next.
    bool AnyCame(const std::function<std::size_t()>& count, float seconds) {
        std::size_t last = count();
        for (int frame = 0; frame < static_cast<int>(seconds * 50); ++frame) {
            Frames(1);
            const std::size_t now = count();
            if (now > last)
                return true;
            last = now;
        }
        return false;
    }
};

TEST_F(MixedAfterDeathTest, RidersGoOnFiringOnceTheirBossIsGone) {
    const auto projectiles = [this] { return static_cast<std::size_t>(TheStage->AliveProjectileCount()); };
    const auto homing = [this] { return AreaEffectsOf<HomingProjectileAreaEffectObject>().size(); };
    const auto strikes = [this] { return AreaEffectsOf<ZeusLightningAreaEffectObject>().size(); };
    const struct {
        MonsterAIType Type;
        const char* Skill;
        std::function<std::size_t()> Count;
        // Seconds from the skill's start at which the boss falls, and seconds its carriers wait at most between two
        // runs after that.
        float FallsAt;
        float Within;
    } cases[] = {
        // The hammer rings every second of its 12.
        {MonsterAIType::EraMix_Boss_ThunderWarriorAI, "EraMixThunderWarriorFollowUpAttackObjectAction", projectiles,
         1.5f, 1.1f},
        // Susanoo's ball rings every second of its 12.
        {MonsterAIType::EraMix_BossSusanooAI, "EraMix_BossSusanooFollowUpAttackReflectionObjectAction", projectiles,
         2.5f, 1.1f},
        // The great stone rings every second of its 12.
        {MonsterAIType::EraMix_Boss_Pharaoh2AI, "EraMixPharaoh2FollowUpReflectionObjectAction", projectiles, 2, 1.1f},
        // The great shuriken rings every 1.5 s of its 8.
        {MonsterAIType::EraMix_BossRaizenAI, "EraMix_BossRaizenCreateHomingObjectReflectionObjectAction", homing, 3.5f,
         1.6f},
        // The lightning shurikens call a strike every 0.2 s of the 70 / 12 s they could fly.
        {MonsterAIType::EraMix_BossRaizenAI, "EraMix_BossRaizenSectorFollowUpAttackObjectAction", strikes, 2.5f, 0.3f},
        // The portals open from a second past the act clip's hit and drop a ball every 0.2 s for 2.3 s.
        {MonsterAIType::EraMix_Boss_OdinAI, "EraMixOdinPortalProjectileAction", projectiles, 2.5f, 0.3f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Skill);
        Hero->GetNode().SetPosition({10, -10});
        Monster& boss = Spawn(c.Type);
        Start(boss, c.Skill);
        Seconds(c.FallsAt);
        KillAndTakeAway(boss);
        EXPECT_TRUE(AnyCame(c.Count, c.Within));
        Seconds(15);
    }
}

}  // namespace
}  // namespace Vexel

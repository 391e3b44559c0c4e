// The Egypt bosses: the stone statue's stones come out at their own size whichever shard used them last, and its
// stamp plays both of its pictures; the snake druid's volleys leave one shot a frame, along a line there is; the
// side-firing runs turn to the hero only as they start to move; the sphinx's column arrows come in its sweep's first
// frame, its paw's picture plays as the hand strikes and goes back however the sweep ends, and a right hand slower than
// the left hand's clips strikes after the skill and throws nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "client/bosses/BossArena.h"
#include "client/stage/area_effects/monster/bodies/ReflectionAreaEffectObject.h"
#include "client/stage/characters/TargetAreas.h"
#include "engine/animation/Rig.h"
#include "engine/scene/GameTime.h"
#include "engine/scene/Node.h"

namespace Vexel {
namespace {

class EgyptBossesTest : public testing::Test, public BossRowArena {
protected:
    // The boss's stones alive now, within reach of the arena.
    std::vector<Engine::Node*> Stones() const {
        std::vector<IStageProjectile*> found;
        TheStage->FindAliveProjectilesInArea(AllianceType::Monsters, CircularTargetArea({0, 0}, 100), found);
        std::vector<Engine::Node*> nodes;
        for (IStageProjectile* projectile : found)
            nodes.push_back(&projectile->SceneObject());
        return nodes;
    }

    // Runs the skill until its stones leave, and gives them as they first are.
    std::vector<Engine::Node*> FirstStonesOf(Monster& statue, const char* skill) {
        Start(statue, skill);
        std::vector<Engine::Node*> stones;
        for (int frame = 0; frame < 200 && stones.empty(); ++frame) {
            Frames(1);
            stones = Stones();
        }
        return stones;
    }

    // Until the skill is over and every stone and shard has gone back to the pool.
    void UntilAllLanded(Monster& statue) {
        for (int frame = 0; frame < 1000 && (!statue.Action().IsIdle() || !Stones().empty()); ++frame)
            Frames(1);
        ASSERT_TRUE(Stones().empty());
    }
};

TEST_F(EgyptBossesTest, TheStoneStatuesStonesComeOutFullSizeAfterItsShardsUsedThem) {
    // A thrown stone bursts into three shards at 0.7 of its size; they share the pool with every stone of the boss.
    Monster& statue = Spawn(MonsterAIType::EgyptStoneStatueAI);
    Hero->GetNode().SetPosition({10, 4});
    Start(statue, "Projectile");
    std::vector<Engine::Node*> shards;
    for (int frame = 0; frame < 400 && shards.size() < 3; ++frame) {
        Frames(1);
        shards = Stones();
    }
    ASSERT_EQ(shards.size(), 3u);
    for (const Engine::Node* shard : shards)
        EXPECT_NEAR(shard->LocalScale().X, 0.7f, 1e-5f);
    UntilAllLanded(statue);

    const std::vector<Engine::Node*> ring = FirstStonesOf(statue, "AreaAttack");
    ASSERT_EQ(ring.size(), 16u);
    for (const Engine::Node* stone : ring) {
        EXPECT_FLOAT_EQ(stone->LocalScale().X, 1);
        EXPECT_FLOAT_EQ(stone->LocalScale().Y, 1);
    }
    UntilAllLanded(statue);

    // The next thrown stone is full size again, and so its shards are 0.7, not 0.49.
    const std::vector<Engine::Node*> thrown = FirstStonesOf(statue, "Projectile");
    ASSERT_EQ(thrown.size(), 1u);
    EXPECT_FLOAT_EQ(thrown[0]->LocalScale().X, 1);
}

TEST_F(EgyptBossesTest, TheStoneStatuesStampPlaysBothOfItsPicturesAtItsFeet) {
    Monster& statue = Spawn(MonsterAIType::EgyptStoneStatueAI);
    std::vector<Engine::Node*> pictures;
    // Lent to the pool, so that the skill takes these very ones.
    for (const char* path :
         {"Stages/AreaEffects/Egypt_BossStoneStatue_FX_A", "Stages/AreaEffects/Egypt_BossStoneStatue_FX_A2"}) {
        Engine::Node& picture = ResourcePool::Instance().InstantiateFromResource(path);
        ResourcePool::Instance().PutBackInstance(path, picture);
        pictures.push_back(&picture);
    }
    Start(statue, "AreaAttack");
    for (Engine::Node* picture : pictures) {
        EXPECT_TRUE(picture->IsActive());
        EXPECT_EQ(picture->Position(), statue.Pos());
        EXPECT_EQ(FirstTrackClip(*picture), "A");
    }
}

// On a sped-up game a frame may pass over two shots of a volley; they still leave one a frame, and none is lost.
TEST_F(EgyptBossesTest, TheSnakeDruidsVolleysFireOneShotAFrameThoughAFramePassesOverTwo) {
    const struct {
        const char* Skill;
        float Speed;  // a frame of 0.02 s times this
        std::size_t Shots;
    } cases[] = {
        {"SlowProjectileSkill", 40, 4},  // 0.8 s frames, shots 0.5 s apart
        {"FastProjectileSkill", 10, 6},  // 0.2 s frames, shots 0.15 s apart
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Skill);
        Monster& druid = Spawn(MonsterAIType::EgyptSnakeDruidProjectileAI, {0, 4});
        Hero->GetNode().SetPosition({0, -14});
        Start(druid, c.Skill);
        GameTime::SetScale(c.Speed);
        std::set<const IStageAreaEffect*> seen;
        std::size_t most = 0;
        while (!druid.Action().IsIdle()) {
            Frames(1);
            std::size_t came = 0;
            TheStage->ForAllAliveAreaEffects([&](IStageAreaEffect& effect) {
                if (dynamic_cast<ReflectionAreaEffectObject*>(&effect) && seen.insert(&effect).second)
                    ++came;
                return true;
            });
            most = std::max(most, came);
        }
        GameTime::SetScale(1);
        EXPECT_EQ(seen.size(), c.Shots);
        EXPECT_EQ(most, 1u);
        druid.ForceKillSelf(*TheStage);
        Seconds(13);
    }
}

// A hero on the druid's mouth gives the fast volley no line yet: the shots that follow look for one again, and all of
// them then keep it.
TEST_F(EgyptBossesTest, TheSnakeDruidsFastVolleyTakesItsLineFromTheFirstShotThatHasOne) {
    Monster& druid = Spawn(MonsterAIType::EgyptSnakeDruidProjectileAI, {0, 4});
    const Engine::RigBone& bone =
        *static_cast<SkeletalMonsterAnimationController&>(druid.AnimationController()).Body().FindBone("s_mouth_r2");
    // Nothing pushes the hero off the mouth, and the shots pass through it.
    Hero->EnableColliders(false);
    Start(druid, "FastProjectileSkill");
    // The mouth moves with the chant: the hero keeps to it until the first shot.
    Vec2 mouth;
    for (int frame = 0; frame < 100 && TheStage->AliveAreaEffectCount() == 0; ++frame) {
        mouth = bone.WorldPosition();
        Hero->GetNode().SetPosition(mouth);
        Frames(1);
    }
    ASSERT_EQ(TheStage->AliveAreaEffectCount(), 1);
    Hero->GetNode().SetPosition(mouth + Vec2{12, 0});
    // The other five, 0.15 s apart.
    Seconds(0.8f);
    std::vector<Vec2> leaving;
    for (const Vec2 snake : AreaEffectsOf<ReflectionAreaEffectObject>())
        if (snake.X > mouth.X + 0.5f)
            leaving.push_back(snake);
    ASSERT_EQ(leaving.size(), 5u);
    for (const Vec2 snake : leaving)
        EXPECT_NEAR(snake.Y, mouth.Y, 0.01f);
}

// The hard mask's rush and Ra's slow-then-fast run wind up facing the way they did; each turns to the hero as it
// first moves. The hard Ra and his clone share the dungeon's and the first Ra's run.
TEST_F(EgyptBossesTest, TheSideFiringRunsTurnToTheHeroAsTheyStartToMove) {
    const struct {
        MonsterAIType Type;
        const char* Skill;
        const char* Ready;
    } runs[] = {
        {MonsterAIType::EgyptAnubisMaskHardAI, "Dash", "attack_ready"},
        {MonsterAIType::EgyptRaAI, "ProjectileDash", "DashBegin"},
        {MonsterAIType::Dungeon_Boss_RaAI, "DoRaProjectileDashAction", "DashBegin"},
        {MonsterAIType::EraHard_Boss_RaAI, "BossRaProjectileDashAction", "DashBegin"},
    };
    Hero->SetImmuneToHit();
    for (const auto& run : runs) {
        SCOPED_TRACE(run.Skill);
        Monster& boss = Spawn(run.Type);
        // Far to his right, out of reach of the run; the art faces left.
        Hero->GetNode().SetPosition(boss.Pos() + Vec2{40, 0});
        const auto& animator = static_cast<SkeletalMonsterAnimationController&>(boss.AnimationController());
        ASSERT_FALSE(animator.Body().IsFlippedX());
        const float ready = animator.FindAnimation(run.Ready)->Duration;
        Start(boss, run.Skill);
        EXPECT_FALSE(animator.Body().IsFlippedX());
        Seconds(ready - 0.06f);
        EXPECT_FALSE(animator.Body().IsFlippedX());
        Seconds(0.08f);
        EXPECT_TRUE(animator.Body().IsFlippedX());
        TheStage->KillAllMonsterAllianceCharacters();
        Seconds(2);
    }
}

// The arrows over the sphinx's columns come in the sweep's first frame, not as it begins: seven across the 22 units
// of the half on the hero's side, 3 apart from 1.5 in.
TEST_F(EgyptBossesTest, TheSphinxsColumnArrowsComeInTheSweepsFirstFrame) {
    Monster& sphinx = Spawn(MonsterAIType::EgyptSphinxAI);
    const auto& indicators = TheStage->Extension<AreaIndicatorManager>();
    const int before = indicators.AliveCount();
    Start(sphinx, "FenceHalfProjectileSkill");
    EXPECT_EQ(indicators.AliveCount(), before);
    Frames(1);
    EXPECT_EQ(indicators.AliveCount(), before + 7);
}

// The paw's picture plays its clip once as the hand strikes and the strikes set off, and its track is emptied as the
// sweep ends, so the picture goes back to the pool with nothing playing.
TEST_F(EgyptBossesTest, TheSphinxsPawPlaysItsClipAsTheHandStrikesAndStopsAsTheSweepEnds) {
    static constexpr const char* Paw = "Stages/SkillEffects/Egypt_BossSphinx_eff2";
    Hero->SetImmuneToHit();
    Monster& sphinx = Spawn(MonsterAIType::EgyptSphinxAI);
    Engine::Node& lent = ResourcePool::Instance().InstantiateFromResource(Paw);
    ResourcePool::Instance().PutBackInstance(Paw, lent);
    Start(sphinx, "FenceHalfProjectileSkill");
    for (int frame = 0; frame < 200 && !lent.IsActive(); ++frame) {
        EXPECT_EQ(FirstTrackClip(lent), "");
        Frames(1);
    }
    ASSERT_TRUE(lent.IsActive());
    EXPECT_EQ(FirstTrackClip(lent), "attacK_eff");
    const Engine::TrackEntry* entry = lent.GetComponent<Engine::Rig>().GetCurrent(0);
    ASSERT_NE(entry, nullptr);
    EXPECT_FALSE(entry->Loop);
    for (int frame = 0; frame < 400 && !sphinx.Action().IsIdle(); ++frame)
        Frames(1);
    ASSERT_TRUE(sphinx.Action().IsIdle());
    EXPECT_EQ(FirstTrackClip(lent), "");
    EXPECT_EQ(TakeStageErrors(), std::vector<std::string>{});
}

// A sweep cut short by the sphinx's fall gives the paw's picture back to the pool, hidden and with nothing playing,
// whether the hand had struck or not; one cut short in its wind-up drops no strikes at all.
TEST_F(EgyptBossesTest, ASweepCutShortGivesThePawsPictureBack) {
    static constexpr const char* Paw = "Stages/SkillEffects/Egypt_BossSphinx_eff2";
    Hero->SetImmuneToHit();
    for (const bool struck : {false, true}) {
        SCOPED_TRACE(struck ? "after the strike" : "in the wind-up");
        Monster& sphinx = Spawn(MonsterAIType::EgyptSphinxAI);
        Engine::Node& lent = ResourcePool::Instance().InstantiateFromResource(Paw);
        ResourcePool::Instance().PutBackInstance(Paw, lent);
        Start(sphinx, "FenceHalfProjectileSkill");
        Frames(1);
        for (int frame = 0; frame < 200 && struck && !lent.IsActive(); ++frame)
            Frames(1);
        ASSERT_EQ(lent.IsActive(), struck);
        const int before = TheStage->AliveAreaEffectCount();
        TheStage->KillAllMonsterAllianceCharacters();
        Seconds(3);
        EXPECT_FALSE(lent.IsActive());
        EXPECT_EQ(FirstTrackClip(lent), "");
        if (!struck) {
            EXPECT_LE(TheStage->AliveAreaEffectCount(), before);
        }
        Engine::Node& next = ResourcePool::Instance().InstantiateFromResource(Paw);
        EXPECT_EQ(&next, &lent);
        ResourcePool::Instance().PutBackInstance(Paw, next);
    }
    EXPECT_EQ(TakeStageErrors(), std::vector<std::string>{});
}

// Both of the sphinx's one-handed skills last as long as the left hand's clips, whichever hand strikes: a right hand
// slow to wind up strikes past the skill's end, so nothing leaves and the skill ends as any other.
TEST_F(EgyptBossesTest, ASlowRightHandOfTheSphinxStrikesPastItsSkillAndNothingLeaves) {
    // The sweep strikes with its right hand at a hero on its left; the shards leave it for one on its right.
    const struct {
        const char* Skill;
        const char* WindUp;
        Vec2 At;
    } cases[] = {{"FenceHalfProjectileSkill", "PrepareSingleExecutionBegin_r", {6, 4}},
                 {"ReflectionProjectileSkill", "PeriodicExecutionBegin_r", {-6, 4}}};
    Hero->SetImmuneToHit();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Skill);
        Monster& sphinx = Spawn(MonsterAIType::EgyptSphinxAI, c.At);
        ReplaceClip(sphinx, {.Name = c.WindUp, .Duration = 20});
        const int before = TheStage->AliveAreaEffectCount();
        Start(sphinx, c.Skill);
        for (int frame = 0; frame < 50 * 20 && !sphinx.Action().IsIdle(); ++frame)
            Frames(1);
        ASSERT_TRUE(sphinx.Action().IsIdle());
        EXPECT_EQ(TheStage->AliveAreaEffectCount(), before);
        EXPECT_EQ(TakeStageErrors(), std::vector<std::string>{});
        KillAndTakeAway(sphinx);
    }
}

}  // namespace
}  // namespace Vexel

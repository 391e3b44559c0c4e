// Skills of the champions who return to the mixed-era chapters, where their timing or their shape is easy to get
// wrong (what goes by the clip's own length and what by the time it is given, where the shots start, how many come),
// and what they must give back or keep up however they end.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "client/bosses/BossArena.h"
#include "client/stage/area_effects/monster/bodies/SpinMoveBodies.h"
#include "client/stage/area_effects/monster/ground/GroundFields.h"
#include "client/stage/area_effects/monster/strikes/LightningStrikes.h"
#include "client/stage/area_effects/monster/strikes/TelegraphedStrikes.h"
#include "client/stage/area_effects/monster/strikes/ThrownAndFallingStrikes.h"
#include "client/stage/characters/MonsterAnimationController.h"
#include "client/stage/characters/StatusEffect.h"
#include "engine/animation/Rig.h"

namespace Vexel {

extern const SkillDefinition EraMixRaizen2SpinBlade;

namespace {

class MixedChampionsTest : public testing::Test, public BossRowArena {
protected:
    void CutShort(Monster& boss) {
        boss.Action().ChangeTo(TheStage.get(), std::make_unique<StunAction>(boss.AnimationController(), 1));
    }
};

// The stand-in rig plays every clip for 1 s with its "hit" at 0.3 s.
constexpr float Clip = 1, Hit = 0.3f;

TEST_F(MixedChampionsTest, TheHardWaffenSSSweepsEighteenShotsOfThreeOverTwoPointSevenSeconds) {
    Monster& boss = Spawn(MonsterAIType::EraMix_Boss_WaffenSSHardAI);
    BossSkill& skill = Start(boss, "EraMix_Boss_WaffenSSHardRotateSectorProjectileAction");
    EXPECT_NEAR(skill.Duration(), 3 * Clip + 18 * 0.15f, 1e-4f) << "the close follows 2.7 s of loops";
    const int before = TheStage->AliveProjectileCount();
    // The first shot comes 0.3 x 0.15 s into the loops, the second 0.15 s after it.
    Seconds(2 * Clip + Hit * 0.15f + 0.06f);
    EXPECT_EQ(TheStage->AliveProjectileCount() - before, 3);
    Seconds(0.15f);
    EXPECT_EQ(TheStage->AliveProjectileCount() - before, 6);
    Seconds(3);
    EXPECT_EQ(TheStage->AliveProjectileCount() - before, 54);
}

TEST_F(MixedChampionsTest, TheHardWaffenSSStrikesTheEvenColumnsThenTheOddOnesThenTheEvenAgain) {
    Monster& boss = Spawn(MonsterAIType::EraMix_Boss_WaffenSSHardAI);
    const Rect arena = TheStage->WalkableArea();
    const float radius = arena.Width / 14;
    const int perColumn = static_cast<int>(std::ceil(arena.Height / (2 * radius)));
    Start(boss, "EraMix_Boss_WaffenSSHardVerticalGridAreaEffectAction");
    Seconds(Clip + 0.1f);
    EXPECT_EQ(AreaEffectsOf<ExplosionAreaEffect>().size(), 4u * perColumn) << "four even columns";
    Seconds(1);
    const std::vector<Vec2> twoWaves = AreaEffectsOf<ExplosionAreaEffect>();
    EXPECT_EQ(twoWaves.size(), 7u * perColumn) << "and the three odd ones";
    for (const Vec2 at : twoWaves) {
        const float column = (at.X - arena.XMin() - radius) / (2 * radius);
        EXPECT_NEAR(column, std::round(column), 1e-3f) << "at a column's middle";
        EXPECT_GE(at.Y, arena.YMin() + radius - 1e-3f);
    }
    Seconds(1);
    EXPECT_EQ(AreaEffectsOf<ExplosionAreaEffect>().size(), 11u * perColumn);
}

TEST_F(MixedChampionsTest, TheWatchmansBulletsStartBeyondTheArenaAndLeaveTogetherAsTheirLinesEnd) {
    Monster& boss = Spawn(MonsterAIType::EraMix_Boss_WatchManAI);
    const int lines = TheStage->AliveIndicatorCount();
    Start(boss, "EraMix_Boss_WatchManConcentratedProjectileAction");
    Frames(1);
    EXPECT_EQ(TheStage->AliveIndicatorCount() - lines, 30);
    const int before = TheStage->AliveProjectileCount();
    Seconds(2 * Clip - 0.1f);
    EXPECT_EQ(TheStage->AliveProjectileCount(), before) << "not before the first two clips are over";
    Seconds(0.12f);
    const std::vector<Vec2> bullets = ShotsWithin({0, 0}, 200);
    ASSERT_EQ(bullets.size(), 30u);
    const Rect arena = TheStage->WalkableArea();
    for (const Vec2 at : bullets)
        EXPECT_FALSE(arena.Expanded(9).Contains(at)) << at.X << ", " << at.Y;
}

// Each 1.5 s dash plays its run clip once, slowed to last it: 1.2 s in, the stand-in's 1 s clip is four fifths
// through, and halfway at 0.75 s.
TEST_F(MixedChampionsTest, TheRunClipIsOneSlowedPassOverEachDash) {
    const struct {
        MonsterAIType Type;
        const char* Skill;
        float IntoTheRun, Through;
    } cases[] = {
        {MonsterAIType::EraMix_Boss_RongbaoAI, "EraMix_Boss_RongbaoDashProjectileAction", 1.2f, 0.8f},
        {MonsterAIType::EraMix_Boss_DustreyAI, "EraMix_Boss_DustreyDashProjectileAction", 0.75f, 0.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Skill);
        Monster& boss = Spawn(c.Type);
        Start(boss, c.Skill);
        Seconds(Clip + c.IntoTheRun);
        const Engine::TrackEntry* run = BodyTrack(boss);
        ASSERT_EQ(run->Clip->Name, "DashRepeat");
        EXPECT_NEAR(run->TimeScale, 1 / 1.5f, 1e-4f);
        EXPECT_NEAR(run->TrackTime, c.Through, 0.03f);
        KillAndTakeAway(boss);
    }
}

TEST_F(MixedChampionsTest, RongbaosRockRingsCloseInOnWhereTheHeroStoodAtTheFirstRing) {
    Monster& boss = Spawn(MonsterAIType::EraMix_Boss_RongbaoAI);
    Start(boss, "EraMix_Boss_RongbaoOutsideInAreaEffectAction");
    Seconds(Clip + Hit + 0.05f);
    const Vec2 centre = Hero->CenterPos();
    EXPECT_EQ(AreaEffectsOf<FallingRockAreaEffectObject>().size(), 8u) << "the outer ring first";
    Hero->GetNode().SetPosition(Hero->Pos() + Vec2{6, 0});
    Seconds(1);
    const std::vector<Vec2> rocks = AreaEffectsOf<FallingRockAreaEffectObject>();
    ASSERT_EQ(rocks.size(), 24u);
    int onEachRing[3] = {};
    for (const Vec2 at : rocks)
        for (int ring = 0; ring < 3; ++ring)
            if (std::abs(Distance(at, centre) - 4.0f * static_cast<float>(ring + 1)) < 1e-3f)
                ++onEachRing[ring];
    EXPECT_EQ(onEachRing[0], 8);
    EXPECT_EQ(onEachRing[1], 8);
    EXPECT_EQ(onEachRing[2], 8);
}

// Ra's sand rings keep the centre the first of them took, unless the hero stood on the very origin then: a centre of
// nothing counts as not yet taken, and the next ring looks again.
TEST_F(MixedChampionsTest, RasSandRingsLookAgainForAHeroWhoStoodOnTheOrigin) {
    const auto fields = [this] { return AreaEffectsOf<SkeletalBodyAreaEffectObject>(); };
    const auto onRing = [](const std::vector<Vec2>& at, Vec2 centre, float distance) {
        return std::count_if(at.begin(), at.end(),
                             [&](Vec2 field) { return std::abs(Distance(field, centre) - distance) < 1e-3f; });
    };
    Monster& boss = Spawn(MonsterAIType::EraMix_Boss_RaAI, {0, 6});
    Hero->GetNode().SetPosition({0, 0});
    Start(boss, "EraMixRaSandAreaEffectAction");
    for (int frame = 0; frame < 250 && fields().size() < 8; ++frame)
        Frames(1);
    ASSERT_EQ(fields().size(), 8u);
    EXPECT_EQ(onRing(fields(), {0, 0}, 12), 8);

    Hero->GetNode().SetPosition({6, 0});
    for (int frame = 0; frame < 250 && fields().size() < 16; ++frame)
        Frames(1);
    ASSERT_EQ(fields().size(), 16u);
    EXPECT_EQ(onRing(fields(), {6, 0}, 8), 8) << "the second ring looks again";

    Hero->GetNode().SetPosition({-6, 0});
    for (int frame = 0; frame < 250 && fields().size() < 24; ++frame)
        Frames(1);
    ASSERT_EQ(fields().size(), 24u);
    EXPECT_EQ(onRing(fields(), {6, 0}, 4), 8) << "the third keeps the centre the second took";
}

TEST_F(MixedChampionsTest, MarshdenThrowsASixthBulletIntoHisCloseWhenTheShotsHitComesBeforeItEnds) {
    Monster& boss = Spawn(MonsterAIType::EraMix_Boss_MarshdenAI);
    EXPECT_FLOAT_EQ(Start(boss, "EraMix_Boss_MarshdenBoomerangAction").Duration(), 8 * Clip);
    int thrown = 0;
    for (int frame = 0, alive = TheStage->AliveAreaEffectCount(); frame < 50 * 10 && !boss.Action().IsIdle(); ++frame) {
        Frames(1);
        thrown += std::max(0, TheStage->AliveAreaEffectCount() - alive);
        alive = TheStage->AliveAreaEffectCount();
    }
    EXPECT_EQ(thrown, 6);
}

TEST_F(MixedChampionsTest, ThorsBandOfLightningKeepsItsTopRowInsideTheArenaAndSpansItsWidth) {
    const Rect arena = TheStage->WalkableArea();
    Monster& boss = Spawn(MonsterAIType::EraMix_Boss_ThorAI, {0, arena.YMax() - 3});
    Start(boss, "EraMixThorWideSequenceAreaEffectAction");
    Seconds(Clip + Hit + 0.05f);
    const std::vector<Vec2> strikes = AreaEffectsOf<ZeusLightningAreaEffectObject>();
    const int columns = static_cast<int>(arena.Width / 4);
    ASSERT_EQ(strikes.size(), static_cast<std::size_t>(columns * 5));
    float top = -1e9f, bottom = 1e9f, left = 1e9f, right = -1e9f;
    for (const Vec2 at : strikes) {
        top = std::max(top, at.Y);
        bottom = std::min(bottom, at.Y);
        left = std::min(left, at.X);
        right = std::max(right, at.X);
    }
    EXPECT_FLOAT_EQ(top, arena.YMax() - 2) << "moved down from 8 above his centre";
    EXPECT_FLOAT_EQ(bottom, arena.YMax() - 2 - 16);
    EXPECT_FLOAT_EQ(left, arena.XMin() + 2);
    EXPECT_FLOAT_EQ(right, arena.XMin() + 2 + 4 * static_cast<float>(columns - 1));
}

TEST_F(MixedChampionsTest, TheHardLumericsBallsRingOutBoltsAfterHisDeath) {
    Monster& boss = Spawn(MonsterAIType::EraMix_Boss_LumericHardAI);
    Start(boss, "EraMix_Boss_LumericHardSpinAreaEffectAction");
    Seconds(Clip + 0.1f);
    ASSERT_EQ(TheStage->AliveProjectileCount(), 4 * 6) << "each ball's first ring at once";
    TheStage->KillAllMonsterAllianceCharacters();
    // The boss's body goes back to its pool and may serve another monster; the balls fly on.
    int fired = 0;
    for (int frame = 0, alive = TheStage->AliveProjectileCount(); frame < 50 * 2.5f; ++frame) {
        Frames(1);
        fired += std::max(0, TheStage->AliveProjectileCount() - alive);
        alive = TheStage->AliveProjectileCount();
    }
    EXPECT_EQ(fired, 4 * 6) << "the second rings, 2 s after the first, came after his death";
}

TEST_F(MixedChampionsTest, TheHardLumericsSummoningGroundGoesBackToItsPoolWhenHeIsCutShort) {
    static constexpr const char* Ground = "Stages/ETCEffects/ThreeKingdom_Summon";
    // The pool hands out what it was given back last, so the skill takes this very ground.
    Engine::Node& lent = ResourcePool::Instance().InstantiateFromResource(Ground);
    ResourcePool::Instance().PutBackInstance(Ground, lent);
    Monster& boss = Spawn(MonsterAIType::EraMix_Boss_LumericHardAI);
    Start(boss, "EraMix_Boss_LumericHardSummonAction");
    Seconds(0.5f);
    EXPECT_TRUE(lent.IsActive()) << "shown from the start";
    CutShort(boss);
    EXPECT_FALSE(lent.IsActive());
    Engine::Node& next = ResourcePool::Instance().InstantiateFromResource(Ground);
    EXPECT_EQ(&next, &lent) << "back in the pool";
    ResourcePool::Instance().PutBackInstance(Ground, next);
    Seconds(2);
    EXPECT_EQ(TheStage->CharactersOf(AllianceType::Monsters).size(), 1u) << "and no coil came";
}

TEST_F(MixedChampionsTest, TheHardSusanooCutShortOutsideTheArenaComesBackInWithHisColliderOn) {
    Monster& boss = Spawn(MonsterAIType::EraMix_Boss_SusanooHardAI);
    const Rect arena = TheStage->WalkableArea();
    const Vec2 start = boss.Pos();
    Start(boss, "EraMix_Boss_SusanooHardOutsideDashProjectileAction");
    float farthest = 0;
    for (int frame = 0; frame < 50 * 30 && !boss.Action().IsIdle(); ++frame) {
        Frames(1);
        farthest = std::max(farthest, std::abs(boss.Pos().X - start.X));
    }
    EXPECT_TRUE(boss.Action().IsIdle()) << "three dashes and back";
    EXPECT_GT(farthest, arena.Width * 0.9f) << "out to twice the arena about where he stood";
    EXPECT_NEAR(Distance(boss.Pos(), start), 0, 1e-3f) << "back where he started";
    for (const float cutAt : {1.5f, 3.0f, 5.0f}) {
        SCOPED_TRACE(cutAt);
        Start(boss, "EraMix_Boss_SusanooHardOutsideDashProjectileAction");
        Seconds(cutAt);
        CutShort(boss);
        EXPECT_TRUE(arena.Contains(boss.Pos()));
        EXPECT_TRUE(boss.IsCheckHitOnCollisionArea());
        Seconds(1.2f);
    }
    // Cut short in the first frame he is past the arena's edge, he stands just inside it, not his width inside.
    Start(boss, "EraMix_Boss_SusanooHardOutsideDashProjectileAction");
    for (int frame = 0; frame < 50 * 10 && arena.Contains(boss.Pos()); ++frame)
        Frames(1);
    ASSERT_FALSE(arena.Contains(boss.Pos()));
    const bool pastTheRight = boss.Pos().X > arena.XMax();
    CutShort(boss);
    EXPECT_NEAR(boss.Pos().X, pastTheRight ? arena.XMax() - 0.1f : arena.XMin() + 0.1f, 1e-4f);
    EXPECT_TRUE(arena.Contains(boss.Pos()));
    // After the third dash he waits where he left the check rectangle, past it, for the warning of his return: cut
    // short there, he still comes back inside the arena.
    Seconds(1.2f);
    const Vec2 from = boss.Pos();
    const Rect check = Rect::FromCenter(from, {2 * arena.Width, 2 * arena.Height});
    Start(boss, "EraMix_Boss_SusanooHardOutsideDashProjectileAction");
    // Between dashes he waits just inside the check rectangle; only after the last one does he stand past it.
    int stillFrames = 0;
    Vec2 last = boss.Pos();
    for (int frame = 0; frame < 50 * 30 && stillFrames < 5 && !boss.Action().IsIdle(); ++frame) {
        Frames(1);
        const bool still = !check.Contains(boss.Pos()) && Distance(boss.Pos(), last) < 1e-5f;
        last = boss.Pos();
        stillFrames = still ? stillFrames + 1 : 0;
    }
    ASSERT_EQ(stillFrames, 5) << "waiting past the check rectangle for his return";
    ASSERT_FALSE(arena.Contains(boss.Pos()));
    CutShort(boss);
    EXPECT_TRUE(arena.Contains(boss.Pos()));
    EXPECT_TRUE(boss.IsCheckHitOnCollisionArea());
}

// A boss standing on the hero as the charge starts has no way to go, and keeps none for the rest of the charge even
// when the hero steps away: the hard Dravin's one charge and the first of the hard Crooner's two.
TEST_F(MixedChampionsTest, AHardChargerOnTheHeroAsHisChargeStartsStaysWhereHeIs) {
    const struct {
        MonsterAIType Type;
        const char* Skill;
        float Run;
    } cases[] = {
        {MonsterAIType::EraMix_Boss_DravinHardAI, "EraMix_Boss_DravinHardDashSlashAction", 0.3f},
        {MonsterAIType::EraMix_Boss_CroonerHardAI, "EraMix_Boss_CroonerHardMultiDashAction", 0.8f},
    };
    Hero->SetImmuneToHit();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Skill);
        Monster& boss = Spawn(c.Type);
        // With the boss's body switched off the crowd does not push the hero off him.
        boss.EnableColliders(false);
        Start(boss, c.Skill);
        const Vec2 start = boss.Pos();
        // The wind-up lasts the stand-in's clip; the charge then runs its time.
        for (int frame = 0; frame < static_cast<int>((Clip + 0.06f) * 50); ++frame) {
            Hero->GetNode().SetPosition(boss.Pos());
            Frames(1);
        }
        Hero->GetNode().SetPosition(start + Vec2{5, 0});
        Seconds(c.Run + 0.1f);
        EXPECT_NEAR(Distance(boss.Pos(), start), 0, 1e-4f);
        KillAndTakeAway(boss);
        Hero->GetNode().SetPosition({});
    }
}

// With the hero's middle on the boss's at the first shot there is no aim yet: the next shot takes it. The first
// shot's bullets, left on the hero, are gone by then.
TEST_F(MixedChampionsTest, TheHardWaffenSSTakesHisAimAtTheNextShotWhenTheFirstHasNone) {
    Monster& boss = Spawn(MonsterAIType::EraMix_Boss_WaffenSSHardAI);
    Hero->SetImmuneToHit();
    // With the boss's body switched off the crowd does not push the hero off him.
    boss.EnableColliders(false);
    const Vec2 heroMiddle = Hero->CenterPos() - Hero->Pos();
    const Vec2 centre = boss.CenterPos();
    Start(boss, "EraMix_Boss_WaffenSSHardRotateSectorProjectileAction");
    // The first shot comes 0.3 x 0.15 s into the loops, the second 0.15 s after it.
    for (int frame = 0; frame < static_cast<int>((2 * Clip + Hit * 0.15f + 0.06f) * 50); ++frame) {
        Hero->GetNode().SetPosition(centre - heroMiddle);
        Frames(1);
    }
    Hero->GetNode().SetPosition(centre + Vec2{5, 0} - heroMiddle);
    Seconds(0.15f);
    std::vector<float> angles;
    for (const Vec2 at : ShotsWithin(centre, 3))
        angles.push_back(Distance(at, centre) > 0.01f ? (at - centre).Angle() : NAN);
    std::sort(angles.begin(), angles.end());
    // The second shot turns the aim 20 degrees clockwise; its fan of three spans -30 to +10 degrees about that.
    ASSERT_EQ(angles.size(), 3u);
    const float expected[] = {-50, -30, -10};
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_NEAR(angles[i], expected[i], 0.5f);
}

std::string PlayingClip(Monster& boss) {
    const Engine::RigClip* clip =
        static_cast<SkeletalMonsterAnimationController&>(boss.AnimationController()).Body().CurrentAnimation(3);
    return clip ? clip->Name : "";
}

TEST_F(MixedChampionsTest, TheVikingLeaderClosesHisRingsOfRocksOneAndAHalfSecondsIntoTheLoop) {
    Monster& boss = Spawn(MonsterAIType::EraMix_Boss_VikingLeaderAI);
    BossSkill& skill = Start(boss, "EraMix_Boss_VikingLeaderOutsideInAreaEffectAction");
    EXPECT_NEAR(skill.Duration(), 3 * Clip + 1.5f, 1e-4f) << "a whole loop is counted besides the 1.5 s";
    Seconds(Clip + 1.4f);
    EXPECT_EQ(PlayingClip(boss), "SummonExecutionRepeat");
    Seconds(0.2f);
    EXPECT_EQ(PlayingClip(boss), "SummonExecutionEnd");
}

TEST_F(MixedChampionsTest, TheHardWaffenSSPlaysHisEighteenQuickenedShotClipsForTheWholeTwoPointSevenSeconds) {
    Monster& boss = Spawn(MonsterAIType::EraMix_Boss_WaffenSSHardAI);
    Start(boss, "EraMix_Boss_WaffenSSHardRotateSectorProjectileAction");
    Seconds(2 * Clip + 2.6f);
    EXPECT_EQ(PlayingClip(boss), "SingleExecutionAction2") << "the close waits for the last of the quickened loops";
    Seconds(0.2f);
    EXPECT_EQ(PlayingClip(boss), "SingleExecutionEnd");
}

TEST_F(MixedChampionsTest, TheShootingChampionsLaneBoltsHurtBeforeTheyStun) {
    Monster& boss = Spawn(MonsterAIType::EraMix_Boss_ShootingChampionAI, {0, 10});
    const Rect arena = TheStage->WalkableArea();
    bool struck = false;
    // One lane in five is spared at random; the hero stands in the middle one until a use strikes it.
    for (int use = 0; use < 12 && !struck; ++use) {
        Hero->GetNode().SetPosition({arena.Center().X, arena.YMin() + 4});
        Start(boss, "EraMix_Boss_ShootingChampionVerticalGridProjectileAction");
        for (int frame = 0; frame < 50 * 4 && !struck; ++frame) {
            const float before = Hero->CurrentHP();
            Step();
            struck = Hero->StatusEffects().HasStatusEffect(StatusEffectType::Stun);
            if (struck) {
                EXPECT_LT(Hero->CurrentHP(), before) << "the bolt that stuns also hurts";
            }
            Hero->RecoverHP(*TheStage, Hero->MaxHP());
        }
        Seconds(1);
    }
    EXPECT_TRUE(struck);
}

TEST_F(MixedChampionsTest, RaizensNinjasComeInThreeRoundsOfFourAndThrowThreeShurikensEach) {
    Monster& boss = Spawn(MonsterAIType::EraMix_Boss_RaizenAI);
    Start(boss, "EraMix_Boss_RaizenNinjaAttackAction");
    int thrown = 0;
    for (int frame = 0, alive = TheStage->AliveAreaEffectCount(); frame < 50 * 8; ++frame) {
        Frames(1);
        thrown += std::max(0, TheStage->AliveAreaEffectCount() - alive);
        alive = TheStage->AliveAreaEffectCount();
    }
    EXPECT_EQ(thrown, 3 * 4 * 3);
}

// Raizen's circling stones, which no strategy of his draws: six come a quarter second in, 60 degrees apart about his
// centre, each hitting within 0.4; a hero who steps onto one is shoved straight away from him, and they all go when he
// falls.
TEST_F(MixedChampionsTest, RaizensSixStonesCircleHimShoveTheHeroAwayAndGoWhenHeFalls) {
    Hero->GetNode().SetPosition({12, -12});
    Monster& raizen = Spawn(MonsterAIType::EraMix_Boss_RaizenAI);
    const BossSkill& skill = StartBossSkill(*TheStage, raizen, Hero, EraMixRaizen2SpinBlade);
    EXPECT_FLOAT_EQ(skill.Duration(), 0.5f);
    const auto stones = [this] {
        std::vector<const MonsterInfinitySpinBladeObject*> found;
        TheStage->ForAllAliveAreaEffects([&](IStageAreaEffect& effect) {
            if (const auto* stone = dynamic_cast<const MonsterInfinitySpinBladeObject*>(&effect))
                found.push_back(stone);
            return true;
        });
        return found;
    };
    Seconds(0.2f);
    EXPECT_TRUE(stones().empty());
    Seconds(0.1f);
    const std::vector<const MonsterInfinitySpinBladeObject*> six = stones();
    ASSERT_EQ(six.size(), 6u);
    std::vector<Vec2> at;
    for (const MonsterInfinitySpinBladeObject* stone : six) {
        EXPECT_FLOAT_EQ(stone->ObjectRadius(), 0.4f);
        at.push_back(stone->Position());
    }
    const std::vector<float> angles = SortedAnglesFrom({1, 0}, raizen.CenterPos(), at);
    for (std::size_t i = 1; i < angles.size(); ++i)
        EXPECT_NEAR(angles[i] - angles[i - 1], 60, 0.5f) << i;

    const Vec2 centre = raizen.CenterPos();
    Hero->GetNode().SetPosition(six.front()->Position());
    const Vec2 from = Hero->Pos();
    const Vec2 away = (Hero->CenterPos() - centre).Normalized();
    Frames(1);
    EXPECT_TRUE(Hero->StatusEffects().HasStatusEffect(StatusEffectType::PushedBack));
    Frames(5);
    const Vec2 moved = Hero->Pos() - from;
    EXPECT_GT(moved.Magnitude(), 0.3f);
    EXPECT_GT(Dot(moved.Normalized(), away), 0.98f) << "shoved along the line from his centre";

    raizen.ForceKillSelf(*TheStage);
    Frames(1);
    EXPECT_TRUE(stones().empty());
    EXPECT_EQ(TakeStageErrors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Vexel

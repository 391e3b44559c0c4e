// Hard-era skills shot by shot: Thor's hammer that he must catch to end his skill, his sweep's free bands, the
// lightning waves whose rings of sparks must all come before his clip ends, the lava boss's last ring on his skill's
// very end, the snake druid's pools on the real clock and after his fall, the horse's soldiers and rocks, Fengsha's
// charges that have no way yet, where the axe leader's axes leave, the aims of Odin's spears and Minglu's rays, the
// steps that wait for a skill's first frame, the lanes that the sphinx's and the thunder warrior's sweeps leave
// free, the mammoth chief's own swing and rocks, and the colour Zeus's portals go back with.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "client/bosses/BossArena.h"
#include "client/stage/area_effects/monster/MakerMemory.h"
#include "client/stage/area_effects/monster/bodies/IceAndEgyptBodies.h"
#include "client/stage/area_effects/monster/bodies/ReflectionAreaEffectObject.h"
#include "client/stage/area_effects/monster/ground/PoisonousAreaEffectObject.h"
#include "client/stage/area_effects/monster/strikes/LightningStrikes.h"
#include "client/stage/area_effects/monster/strikes/TelegraphedStrikes.h"
#include "client/stage/area_effects/monster/strikes/ThrownAndFallingStrikes.h"
#include "client/stage/characters/CharacterEventHandlers.h"
#include "client/stage/characters/MonsterAnimationController.h"
#include "client/stage/characters/actions/ActionBase.h"
#include "client/stage/runtime/DelayedCalls.h"
#include "engine/animation/Rig.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameTime.h"

namespace Vexel {

std::vector<int> ThorHitRows(Random& random);
extern const SkillDefinition HardMammothChiefRocks;
extern const SkillDefinition HardMammothChiefSwing;

namespace {

const Engine::RigClip* Playing(Monster& boss) {
    return static_cast<SkeletalMonsterAnimationController&>(boss.AnimationController()).Body().CurrentAnimation(3);
}

TEST(HardThor, HisSweepAlwaysLeavesOneUpperAndOneLowerBandFree) {
    Random random{11};
    std::set<int> freeTop, freeBottom;
    for (int draw = 0; draw < 200; ++draw) {
        const std::vector<int> rows = ThorHitRows(random);
        ASSERT_EQ(rows.size(), 5u);
        ASSERT_TRUE(std::ranges::is_sorted(rows));
        std::vector<int> free;
        for (int band = 0; band < 7; ++band)
            if (std::ranges::find(rows, band) == rows.end())
                free.push_back(band);
        ASSERT_EQ(free.size(), 2u);
        EXPECT_LT(free[0], 3);
        EXPECT_GE(free[1], 3);
        freeTop.insert(free[0]);
        freeBottom.insert(free[1]);
    }
    EXPECT_EQ(freeTop, (std::set<int>{0, 1, 2}));
    EXPECT_EQ(freeBottom, (std::set<int>{3, 4, 5, 6}));
}

// The skill has no length: it ends only once the catch has played out, and a hammer coming back to a Thor stunned
// meanwhile neither makes him catch it nor ends the stun.
TEST(HardThor, TheBoomerangEndsWithTheCatchAndLeavesAStunnedThorAlone) {
    for (const bool stunned : {false, true}) {
        SCOPED_TRACE(stunned ? "stunned" : "whole");
        BossRowArena arena;
        arena.Hero->GetNode().SetPosition({0, -4});
        Monster& thor = arena.Spawn(MonsterAIType::EraHard_Boss_ThorAI);
        arena.Start(thor, "EraHard_Boss_ThorMjolnirBoomerangAction");
        // Thrown at 1.3 s; a loop of diameter 14 at 22 takes 14π / 22 ≈ 2 s.
        arena.Seconds(1.4f);
        ASSERT_EQ(arena.TheStage->AliveAreaEffectCount(), 1);
        if (stunned)
            thor.Action().ChangeTo(arena.TheStage.get(), std::make_unique<StunAction>(thor.AnimationController(), 3));
        arena.Seconds(1.8f);
        EXPECT_FALSE(thor.Action().IsIdle());
        arena.Seconds(0.3f);  // back at about 3.3 s
        EXPECT_EQ(arena.TheStage->AliveAreaEffectCount(), 0);
        const Engine::RigClip* playing = Playing(thor);
        EXPECT_EQ(playing && playing->Name == "attack03_end", !stunned);
        EXPECT_FALSE(thor.Action().IsIdle());  // catching, or still stunned
        arena.Seconds(1.5f);
        EXPECT_TRUE(thor.Action().IsIdle());
        EXPECT_EQ(arena.TakeStageErrors(), std::vector<std::string>{});
    }
}

// Five waves of 1 to 5 strikes; each strike's ring of five sparks comes a second after it, the last 1.8 s after the
// attack clip's hit, which its clip of 2.5 s outlasts.
TEST(HardThor, EveryStrikeOfHisLightningWavesSendsOutItsRing) {
    BossRowArena arena;
    arena.Hero->SetImmuneToHit();
    Monster& thor = arena.Spawn(MonsterAIType::EraHard_Boss_ThorAI);
    arena.Start(thor, "EraHard_Boss_ThorSectorLightningAttackAction");
    arena.Seconds(1.34f);
    arena.Hero->GetNode().SetPosition({40, 40});  // out of the sparks' way once the waves are aimed
    arena.Seconds(1.8f);
    EXPECT_FALSE(thor.Action().IsIdle());
    EXPECT_EQ(arena.TheStage->AliveProjectileCount(), 15 * 5);
    arena.Seconds(0.4f);
    EXPECT_TRUE(thor.Action().IsIdle());
}

// Rings at the hit and every half second up to the skill's end, the last falling on the end itself.
TEST(HardLava, FiresFourRingsOfTenThoughHisCountIsThree) {
    BossRowArena arena;
    arena.Hero->SetImmuneToHit();
    Monster& lava = arena.Spawn(MonsterAIType::EraHard_Boss_LavaAI);
    arena.Start(lava, "EraHard_Boss_LavaCirculerProjectileAction");
    while (!lava.Action().IsIdle())
        arena.Frames(1);
    EXPECT_EQ(arena.TheStage->AliveAreaEffectCount(), 40);
    EXPECT_EQ(arena.TakeStageErrors(), std::vector<std::string>{});
}

// The pools keep real time: with the game stopped they still come two seconds after their marks.
TEST(HardSnakeDruid, HisPoolsComeTwoRealSecondsAfterTheMarksEvenWithTheGameStopped) {
    BossRowArena arena;
    arena.Hero->SetImmuneToHit();
    Monster& druid = arena.Spawn(MonsterAIType::EraHard_Boss_SnakeDruidAI);
    arena.Start(druid, "EraHardBoss_SnakeDruidMultipleRandomAreaEffectAction");
    arena.Seconds(2.32f);  // the marks at the end clip's hit, 2.3 s in
    ASSERT_TRUE(arena.AreaEffectsOf<PoisonousAreaEffectObject>().empty());
    ASSERT_EQ(arena.TheStage->UnscaledDelays().PendingCount(), 1);
    GameTime::SetScale(0);
    arena.Seconds(1.9f);
    EXPECT_TRUE(arena.AreaEffectsOf<PoisonousAreaEffectObject>().empty());
    arena.Seconds(0.2f);
    EXPECT_EQ(arena.TheStage->UnscaledDelays().PendingCount(), 0);
    GameTime::SetScale(1);
    arena.Frames(1);  // a stopped stage takes in what was made only once it runs again
    EXPECT_EQ(arena.AreaEffectsOf<PoisonousAreaEffectObject>().size(), 20u);
}

// Cut short before its end, the horse's call lets no soldier out; run to its end, it lets ten out besides the
// phalanx.
TEST(HardTrojanHorse, OnlyAWholeCallLetsTheSoldiersOut) {
    for (const bool stunned : {false, true}) {
        SCOPED_TRACE(stunned ? "stunned" : "whole");
        BossRowArena arena;
        Monster& horse = arena.Spawn(MonsterAIType::EraHard_Boss_TrojanHorseAI);
        arena.Start(horse, "EraHard_Boss_TrojanHorseSummonAction");
        arena.Seconds(0.7f);  // the phalanx comes halfway through the clip of 1 s
        if (stunned)
            horse.Action().ChangeTo(arena.TheStage.get(), std::make_unique<StunAction>(horse.AnimationController(), 1));
        arena.Seconds(0.5f);
        EXPECT_EQ(arena.TheStage->CharactersOf(AllianceType::Monsters).size(), stunned ? 2u : 12u);
    }
}

// A charge takes its way from the first frame that has one: with the hero on his feet it has none, so Fengsha stands
// and throws no slashes; with the hero away each of the three charges throws its six pairs.
TEST(HardFengsha, HisChargesThrowNoSlashesWhileTheyHaveNoWay) {
    for (const bool onHisFeet : {true, false}) {
        SCOPED_TRACE(onHisFeet ? "on his feet" : "away");
        BossRowArena arena;
        arena.Hero->SetImmuneToHit();
        // Nor is he pushed off the boss.
        arena.Hero->GetNode().FindComponent<Engine::CircleCollider>()->SetEnabled(false);
        Monster& fengsha = arena.Spawn(MonsterAIType::EraHard_Boss_FengshaAI);
        arena.Start(fengsha, "EraHard_Boss_FengshaDashFireProjectileAction");
        int thrown = 0;
        while (!fengsha.Action().IsIdle()) {
            if (onHisFeet)
                arena.Hero->GetNode().SetPosition(fengsha.Pos());
            const int before = arena.TheStage->AliveProjectileCount();
            arena.Frames(1);
            thrown += std::max(0, arena.TheStage->AliveProjectileCount() - before);
        }
        EXPECT_EQ(thrown, onHisFeet ? 0 : 36);
    }
}

// The soldiers of the hard horse, of the Troy one before him and of the mixed-era one, are sorted by their height in
// the frame they come out, before the stage has given any of them an update: they are looked for among the scene's
// nodes, which have them from the moment they are made.
TEST(TrojanHorses, TheirSoldiersAreDrawnInTheirPlacesFromTheFrameTheyComeOut) {
    const struct {
        MonsterAIType Horse;
        const char* Skill;
        Shared::CharacterType Soldiers[2];
    } cases[] = {
        {MonsterAIType::EraHard_Boss_TrojanHorseAI,
         "EraHard_Boss_TrojanHorseSummonAction",
         {Shared::CharacterType::EraHard_GreekSoldier, Shared::CharacterType::EraHard_TrojanAssaultSoldier}},
        {MonsterAIType::TroyTrojanHorseAI,
         "SummonArmySkill",
         {Shared::CharacterType::Summon_GreekSoldier, Shared::CharacterType::Summon_TrojanAssaultSoldier}},
        {MonsterAIType::EraMix_BossTrojanHorseAI,
         "EraMix_BossTrojanHorseSummonAction",
         {Shared::CharacterType::Summon_GreekSoldier, Shared::CharacterType::Summon_TrojanAssaultSoldier}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Skill);
        BossRowArena arena;
        arena.Hero->SetImmuneToHit();
        Monster& horse = arena.Spawn(c.Horse);
        arena.Start(horse, c.Skill);
        const auto soldiers = [&arena, &c] {
            std::vector<Monster*> found;
            for (const auto& root : arena.TheStage->RelatedScene().Roots())
                for (Monster* monster : root->ComponentsInChildren<Monster>())
                    if (monster->GetNode().IsActive() &&
                        (monster->Type == c.Soldiers[0] || monster->Type == c.Soldiers[1]))
                        found.push_back(monster);
            return found;
        };
        for (int frame = 0; frame < 200 && soldiers().empty(); ++frame)
            arena.Frames(1);
        const std::vector<Monster*> out = soldiers();
        ASSERT_EQ(out.size(), 10u);
        for (Monster* soldier : out)
            EXPECT_EQ(soldier->AnimationController().SortingOrder(), static_cast<int>(soldier->Pos().Y * -100));
    }
}

// Below 40 % he splits once, on a frame he stands free: the clone comes some 3.2 real seconds later in the middle of
// the arena. A trip to idle does not split him again, and his death takes the clone with it.
TEST(HardMammothChief, SplitsOnceAtFortyPercentAndHisCloneDiesWithHim) {
    BossArena arena;
    const BossRow& row = *FindBoss(MonsterAIType::EraHard_Boss_MammothChiefAI);
    Monster& chief = arena.SpawnBoss(row, CreateBossIdleStrategy(row));
    const auto chiefs = [&arena] {
        int count = 0;
        for (Character* monster : arena.TheStage->CharactersOf(AllianceType::Monsters))
            count += monster->Type == Shared::CharacterType::EraHard_Boss_MammothChief && !monster->IsDead();
        return count;
    };
    arena.Seconds(3);
    chief.SetCurrnetHP(chief.MaxHP() * 0.41f);
    arena.Seconds(5);
    EXPECT_EQ(chiefs(), 1);
    chief.SetCurrnetHP(chief.MaxHP() * 0.4f);
    arena.Seconds(8);
    ASSERT_EQ(chiefs(), 2);
    const Vec2 home = arena.Hero->Pos();
    arena.Hero->GetNode().SetPosition({0, 200});  // out of reach: back to idle
    arena.Seconds(4);
    arena.Hero->GetNode().SetPosition(home);
    chief.SetCurrnetHP(chief.MaxHP() * 0.2f);
    arena.Seconds(8);
    EXPECT_EQ(chiefs(), 2);
    chief.ForceKillSelf(*arena.TheStage);
    arena.Seconds(1);
    EXPECT_EQ(chiefs(), 0);
}

// The slashing charge takes its way once, in its first frame, from the wolf's centre to the hero's: a hero right on
// that centre leaves it none, and it stands for the whole charge though the hero then steps aside.
TEST(HardDireWolfChief, HisSlashingChargeKeepsTheWayOfItsFirstFrameEvenWhenThatIsNone) {
    for (const bool onItsCentre : {true, false}) {
        SCOPED_TRACE(onItsCentre ? "on its centre" : "aside");
        BossRowArena arena;
        arena.Hero->SetImmuneToHit();
        arena.Hero->GetNode().FindComponent<Engine::CircleCollider>()->SetEnabled(false);
        Monster& wolf = arena.Spawn(MonsterAIType::EraHard_Boss_DireWolfChiefAI);
        auto& animator = static_cast<SkeletalMonsterAnimationController&>(wolf.AnimationController());
        const float ready = animator.FindAnimation("dash_ready")->Duration;
        const Vec2 aside = wolf.Pos() + Vec2{10, 0};
        const auto placeHero = [&] {
            const Vec2 heroCentreOffset = arena.Hero->CenterPos() - arena.Hero->Pos();
            arena.Hero->GetNode().SetPosition(onItsCentre ? wolf.CenterPos() - heroCentreOffset : aside);
        };
        placeHero();
        arena.Start(wolf, "EraHard_Boss_DireWolfChiefDashSectorAreaAttackAction");
        for (int frame = 0; frame < static_cast<int>((ready + 0.1f) * 50); ++frame) {
            placeHero();
            arena.Frames(1);
        }
        const Vec2 early = wolf.Pos();
        arena.Hero->GetNode().SetPosition(aside);
        arena.Seconds(0.8f);
        // 0.8 s at 18 units a second.
        EXPECT_NEAR(Distance(wolf.Pos(), early), onItsCentre ? 0 : 14.4f, 0.5f);
    }
}

// The sector is marked where the axe leader stood as his swing began, but the axes leave from where he stands as it
// lands.
TEST(HardAxeLeader, HisBouncingAxesLeaveFromWhereHeStandsAtTheBlow) {
    BossRowArena arena;
    arena.Hero->SetImmuneToHit();  // no axe is spent on him
    Monster& leader = arena.Spawn(MonsterAIType::EraHard_Boss_AxeLeaderAI);
    auto& animator = static_cast<SkeletalMonsterAnimationController&>(leader.AnimationController());
    const float ready = animator.FindAnimation("attack02_ready")->Duration;
    const float hit = SkeletalMonsterAnimationController::FindHitTime(animator.FindAnimation("attack02_1"));
    arena.Start(leader, "EraHard_Boss_AxeLeaderReflectingAxesAction");
    arena.Seconds(ready + 0.5f * hit);
    const Vec2 before = leader.Pos(), after = before + Vec2{4, 0};
    leader.GetNode().SetPosition(after);
    arena.Seconds(0.5f * hit + 0.08f);
    std::vector<Vec2> axes;
    arena.TheStage->ForAllAliveAreaEffects([&](IStageAreaEffect& effect) {
        axes.push_back(effect.Position());
        return true;
    });
    ASSERT_EQ(axes.size(), 3u);
    for (const Vec2 at : axes) {
        EXPECT_LT(Distance(at, after), 1.0f);
        EXPECT_GT(Distance(at, before), 3.0f);
    }
}

// The hard Fengsha's wind-up is stretched to 0.8 s, the hard Tiehan's to 0.75 s.
TEST(HardRings, TheWindUpAndItsCircleComeInTheSkillsFirstFrame) {
    const OpeningClip rings[] = {
        {MonsterAIType::EraHard_Boss_FengshaAI, "EraHard_Boss_FengshaAreaEffectProjectileAction", "attack_ready", 0.8f,
         true},
        {MonsterAIType::EraHard_Boss_TiehanAI, "EraHard_Boss_TiehanAreaEffectProjectileAction", "attack_ready", 0.75f,
         true},
        {MonsterAIType::EraHard_Boss_WuyanAI, "EraHard_Boss_WuyanReflectionAreaEffectObjectAction",
         "attack_slash_ready", 0, true},
        {MonsterAIType::EraHard_Boss_RongbaoAI, "EraHard_Boss_RongbaoAreaEffectProjectileAction",
         "PeriodicExecutionBegin", 0, true},
        {MonsterAIType::EraHard_Boss_Rongbao2AI, "EraHard_Boss_RongbaoAreaEffectProjectileAction",
         "PeriodicExecutionBegin", 0, true},
    };
    for (const OpeningClip& ring : rings)
        ExpectTheFirstClipInTheSkillsFirstFrame(ring);
}

// A dash that opens its skill turns him to the hero, and lays its lane where it has one, in the skill's first frame:
// a step at the moment a skill begins comes in the frame after.
TEST(HardDashes, AWindUpThatOpensTheSkillComesInItsFirstFrame) {
    const struct {
        MonsterAIType Type;
        const char* Skill;
    } cases[] = {
        {MonsterAIType::EraHard_Boss_HectorAI, "EraHard_Boss_HectorMultiDashAction"},
        {MonsterAIType::EraHard_Boss_TiehanAI, "EraHard_Boss_TiehanDashSlashAction"},
        {MonsterAIType::EraHard_Boss_TiehanAI, "EraHard_Boss_TiehanProjectileDashAction"},
        {MonsterAIType::EraHard_Boss_FreyaAI, "EraHard_Boss_FreyaDashSplitObjectAction"},
        {MonsterAIType::EraHard_Boss_DireWolfChiefAI, "EraHard_Boss_DireWolfDashFireProjectileAction"},
        {MonsterAIType::EraHard_Boss_AresAI, "EraHard_Boss_AresDashProjectileAction"},
        {MonsterAIType::EraHard_Boss_AresAI, "EraHard_Boss_AresDashSectorSplitObjectAction"},
        {MonsterAIType::EraHard_Boss_AnubisMaskAI, "EraHard_Boss_AnubisMaskDashReflectionObjectAction"},
        {MonsterAIType::EraHard_Boss_AchillesAI, "EraHard_Boss_AchillesMultiDashAction"},
        {MonsterAIType::EraHard_Boss_AchillesAI, "EraHard_Boss_AchillesEnragedMultiDashAction"},
        {MonsterAIType::EraHard_Boss_LeaderAI, "EraHard_Boss_LeaderDashSideSplitProjectileAction"},
        {MonsterAIType::EraHard_Boss_MammothChiefAI, "EraHard_Boss_MammothChiefDashSectorFireProjectileAction"},
        {MonsterAIType::EraHard_Boss_TriceratopsAI, "EraHard_Boss_TriceratopsDoubleDashFireHomingProjectileAction"},
        {MonsterAIType::EraHard_Boss_ThunderWarriorAI, "EraHard_Boss_ThunderWarriorDashAndFireDualLightningAction"},
        {MonsterAIType::EraHard_Boss_HeiyunAI, "EraHard_Boss_HeiyunDashAreaEffectAction"},
        {MonsterAIType::EraHard_Boss_TrickWarriorAI, "EraHard_Boss_TrickWarriorDashAreaEffectAction"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Skill);
        BossRowArena arena;
        arena.Hero->SetImmuneToHit();
        Monster& boss = arena.Spawn(c.Type);
        arena.Hero->GetNode().SetPosition(boss.Pos() + Vec2{10, 0});  // to his right; the art faces left
        const Engine::Rig& body = static_cast<SkeletalMonsterAnimationController&>(boss.AnimationController()).Body();
        ASSERT_FALSE(body.IsFlippedX());
        arena.Start(boss, c.Skill);
        EXPECT_FALSE(body.IsFlippedX());
        arena.Frames(1);
        EXPECT_TRUE(body.IsFlippedX());
    }
}

// After his two bursts he plays his idle once, not looping, and the skill ends 0.3 s into it.
TEST(HardAnubisMask, TheIdleAfterHisBurstsPlaysOnceForThreeTenthsOfASecond) {
    const struct {
        MonsterAIType Type;
        const char* Skill;
    } cases[] = {
        {MonsterAIType::EraHard_Boss_AnubisMaskAI, "EraHard_Boss_AnubisMaskMultiProjectileAction"},
        {MonsterAIType::EraHard_Boss_AnubisMask2AI, "EraHard_Boss_AnubisMask2MultiProjectileAction"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Skill);
        BossRowArena arena;
        Monster& mask = arena.Spawn(c.Type);
        auto& animator = static_cast<SkeletalMonsterAnimationController&>(mask.AnimationController());
        const float bursts =
            animator.FindAnimation("attacK2_ready")->Duration + 2 * animator.FindAnimation("attacK2")->Duration;
        BossSkill& skill = arena.Start(mask, c.Skill);
        EXPECT_NEAR(skill.Duration(), bursts + 0.3f, 1e-4f);
        arena.Seconds(bursts + 0.1f);
        const Engine::TrackEntry* idle = BodyTrack(mask);
        ASSERT_NE(idle, nullptr);
        ASSERT_NE(idle->Clip, nullptr);
        EXPECT_EQ(idle->Clip->Name, "idle");
        EXPECT_FALSE(idle->Loop);
    }
}

// The circle on Baolin plays its clip once and is then emptied, while he is still calling his soldiers.
TEST(HardBaolin, TheCircleOnHimIsEmptiedOnceItHasPlayed) {
    static constexpr const char* Path = "Stages/ETCEffects/ThreeKingdom_Summon";
    BossRowArena arena;
    Monster& baolin = arena.Spawn(MonsterAIType::EraHard_Boss_BaolinAI);
    // Lent to the pool, so that the skill takes this very one.
    Engine::Node& circle = ResourcePool::Instance().InstantiateFromResource(Path);
    ResourcePool::Instance().PutBackInstance(Path, circle);
    const float length = circle.GetComponent<Engine::Rig>().FindAnimation("summon")->Duration;
    arena.Start(baolin, "EraHard_Boss_BaolinSummonAction");
    arena.Seconds(0.5f * length);
    EXPECT_EQ(FirstTrackClip(circle), "summon");
    arena.Seconds(0.5f * length + 0.1f);
    ASSERT_FALSE(baolin.Action().IsIdle());
    EXPECT_EQ(FirstTrackClip(circle), "");
}

// Each wave of Baolin's grid marks its lanes with the stage's own flashing rectangles, three or four of seven, gone
// after half a second and long before the lightning.
TEST(HardBaolin, HisGridMarksItsLanesWithTheStagesRectangles) {
    BossRowArena arena;
    arena.Hero->SetImmuneToHit();
    Monster& baolin = arena.Spawn(MonsterAIType::EraHard_Boss_BaolinAI);
    const auto& managed = arena.TheStage->Extension<AreaIndicatorManager>();
    const int managedBefore = managed.AliveCount();
    const int pooledBefore = arena.TheStage->AliveIndicatorCount();
    arena.Start(baolin, "EraHard_Boss_BaolinGridAreaEffectAction");
    arena.Seconds(0.1f);
    const int lanes = arena.TheStage->AliveIndicatorCount() - pooledBefore;
    EXPECT_TRUE(lanes == 3 || lanes == 4) << lanes;
    EXPECT_EQ(managed.AliveCount(), managedBefore);
    arena.Seconds(0.6f);
    EXPECT_EQ(arena.TheStage->AliveIndicatorCount(), pooledBefore);
}

// The wind-up of his second charge is a step of his skill's timeline: a frame that lands on its moment leaves it to
// the next frame.
TEST(HardHector, HisSecondChargeWindsUpInTheFirstFramePastItsMoment) {
    BossRowArena arena;
    arena.Hero->SetImmuneToHit();
    Monster& hector = arena.Spawn(MonsterAIType::EraHard_Boss_HectorAI);
    auto& animator = static_cast<SkeletalMonsterAnimationController&>(hector.AnimationController());
    const float cycle =
        animator.FindAnimation("DashBegin")->Duration + 0.8f + animator.FindAnimation("DashEnd")->Duration;
    arena.Hero->GetNode().SetPosition(hector.Pos() + Vec2{30, 0});
    BossSkill& skill = arena.Start(hector, "EraHard_Boss_HectorMultiDashAction");
    const float windUp = skill.Start() + cycle;
    for (float now = skill.Start() + 0.02f; now < windUp; now += 0.02f)
        skill.Update(arena.TheStage.get(), 0.02f, now);
    ASSERT_TRUE(animator.Body().IsFlippedX());  // facing the hero on his right after the first charge
    arena.Hero->GetNode().SetPosition(hector.Pos() - Vec2{30, 0});
    skill.Update(arena.TheStage.get(), 0.02f, windUp);
    EXPECT_TRUE(animator.Body().IsFlippedX());
    skill.Update(arena.TheStage.get(), 0.02f, std::nextafter(windUp, windUp + 1));
    EXPECT_FALSE(animator.Body().IsFlippedX());
}

// The druid falls as his twenty marks blink: the pools still come two real seconds after them, and hurt in nobody's
// name, yet they still know that he made them.
TEST(HardSnakeDruid, HisPoolsComeThoughHeFallsBeforeThem) {
    BossRowArena arena;
    arena.Hero->SetImmuneToHit();
    Monster& druid = arena.Spawn(MonsterAIType::EraHard_Boss_SnakeDruidAI);
    const CharacterType druidType = druid.Type;
    std::vector<std::optional<CharacterType>> makers;
    arena.Hero->EventHandlers().AddOnHittedHandler([&](Stage& stage, Character&, Character* attacker, float, Vec2) {
        if (!attacker)
            makers.push_back(MakerOfHitInProgress(stage));
    });
    auto& blinks = arena.TheStage->Extension<AreaIndicatorManager>();
    const int before = blinks.AliveCount();
    arena.Start(druid, "EraHardBoss_SnakeDruidMultipleRandomAreaEffectAction");
    while (blinks.AliveCount() < before + 20)
        arena.Frames(1);
    arena.KillAndTakeAway(druid);
    arena.Seconds(2.1f);
    const std::vector<Vec2> pools = arena.AreaEffectsOf<PoisonousAreaEffectObject>();
    ASSERT_EQ(pools.size(), 20u);
    arena.Seconds(1.5f);  // done appearing
    arena.Hero->UnsetImmuneToHit();
    arena.Hero->GetNode().SetPosition(pools.front());
    const float full = arena.Hero->CurrentHP();
    arena.Step(25);
    EXPECT_LT(arena.Hero->CurrentHP(), full);
    ASSERT_FALSE(makers.empty());
    for (const std::optional<CharacterType>& maker : makers)
        EXPECT_EQ(maker, druidType);
    EXPECT_EQ(MakerOfHitInProgress(*arena.TheStage), std::nullopt);
}

// Each rock of the horse's rain takes its direction from the dice first and its distance after, so a seeded fight
// drops it where this order puts it.
TEST(HardTrojanHorse, EachRockDrawsItsDirectionBeforeItsDistance) {
    BossRowArena arena;
    arena.Hero->SetImmuneToHit();
    Monster& horse = arena.Spawn(MonsterAIType::EraHard_Boss_TrojanHorseAI);
    Random dice = arena.TheStage->GetRandom();
    arena.Start(horse, "EraHard_Boss_TrojanHorseRandomMultipleAreaEffectAction");
    const Vec2 centre = arena.Hero->CenterPos();
    arena.Frames(1);
    const Vec2 direction = dice.InsideUnitCircle().Normalized();
    const float distance = dice.Range(0.0f, 12.0f);
    const std::vector<Vec2> rocks = arena.AreaEffectsOf<FallingRockAreaEffectObject>();
    ASSERT_EQ(rocks.size(), 1u);
    EXPECT_NEAR(rocks[0].X, centre.X + direction.X * distance, 1e-4f);
    EXPECT_NEAR(rocks[0].Y, centre.Y + direction.Y * distance, 1e-4f);
}

// Odin's spears and Minglu's rays leave along the way from the boss's middle to the hero's middle, not to his feet.
// The hero stands 3 to the right of the boss's middle, so his own middle lies well above that level; each shot of a
// volley falls at its own angle (a spear) or within its own slice (a ray) of the centre-to-centre aim.
TEST(HardAims, OdinsSpearsAndMinglusRaysGoFromTheBossesMiddleToTheHeros) {
    const struct {
        MonsterAIType Type;
        const char* Skill;
        // The pillars of the rays, or else the spears.
        bool Pillars;
        int Volleys;
        std::vector<std::pair<float, float>> Angles;
    } cases[] = {
        {MonsterAIType::EraHard_Boss_OdinAI,
         "EraHard_Boss_OdinSectorFollowupProjectileAction",
         false,
         1,
         {{-60, -60}, {-30, -30}, {0, 0}, {30, 30}, {60, 60}}},
        {MonsterAIType::EraHard_Boss_MingluAI,
         "FirePillarWaveSkill",
         true,
         3,
         {{-60, -30}, {-30, 0}, {0, 30}, {30, 60}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Skill);
        BossRowArena arena;
        arena.Hero->SetImmuneToHit();
        Monster& boss = arena.Spawn(c.Type);
        arena.Hero->GetNode().SetPosition(boss.CenterPos() + Vec2{3, 0});
        ASSERT_GT(arena.Hero->CenterPos().Y - arena.Hero->Pos().Y, 0.3f);
        // What came near the boss's middle, frame by frame: the spears as they leave, the first pillar of each ray.
        const std::function<std::vector<const void*>()> near = [&] {
            std::vector<const void*> found;
            if (c.Pillars) {
                arena.TheStage->ForAllAliveAreaEffects([&](IStageAreaEffect& effect) {
                    if (dynamic_cast<FirePillarAreaEffectObject*>(&effect) &&
                        Distance(effect.Position(), boss.CenterPos()) < 3.5f)
                        found.push_back(&effect);
                    return true;
                });
            } else {
                std::vector<IStageProjectile*> shots;
                arena.TheStage->FindAliveProjectilesInArea(AllianceType::Monsters,
                                                           CircularTargetArea(boss.CenterPos(), 3.5f), shots);
                found.assign(shots.begin(), shots.end());
            }
            return found;
        };
        arena.Start(boss, c.Skill);
        // A pooled body may come back as a later one, so new is what the frame before lacked.
        std::set<const void*> before;
        int volleys = 0;
        while (!boss.Action().IsIdle()) {
            arena.Frames(1);
            const std::vector<const void*> now = near();
            std::vector<Vec2> volley;
            for (const void* thing : now)
                if (!before.contains(thing))
                    volley.push_back(c.Pillars ? static_cast<const IStageAreaEffect*>(thing)->Position()
                                               : static_cast<const IStageProjectile*>(thing)->Position());
            before = {now.begin(), now.end()};
            if (volley.empty())
                continue;
            ++volleys;
            const Vec2 aim = arena.Hero->CenterPos() - boss.CenterPos();
            const std::vector<float> angles = SortedAnglesFrom(aim, boss.CenterPos(), volley);
            ASSERT_EQ(angles.size(), c.Angles.size());
            for (std::size_t i = 0; i < angles.size(); ++i) {
                EXPECT_GE(angles[i], c.Angles[i].first - 0.05f);
                EXPECT_LE(angles[i], c.Angles[i].second + 0.05f);
            }
        }
        EXPECT_EQ(volleys, c.Volleys);
    }
}

// Steps that come in a skill's first frame, not as it is chosen: Loki goes out of reach, the horse marks the
// phalanx's spot, the snake druid draws his points and Heiyun marks his two lines.
TEST(HardFirstFrames, TheirStepsWaitForTheSkillsFirstFrame) {
    const auto dice = [](BossRowArena& arena, Monster&) {
        Random copy = arena.TheStage->GetRandom();
        return static_cast<float>(copy.NextBits() % 1000000);
    };
    const struct {
        MonsterAIType Type;
        const char* Skill;
        std::function<float(BossRowArena&, Monster&)> Measure;
    } cases[] = {
        {MonsterAIType::EraHard_Boss_LokiAI, "EraHard_Boss_LokiRandomPosAttackAction",
         [](BossRowArena&, Monster& loki) {
             const auto* collider = loki.GetNode().FindComponent<Engine::CircleCollider>();
             return (loki.IsImmuneToHit() ? 1.0f : 0.0f) + (collider->IsEnabled() ? 0.0f : 2.0f) +
                    (loki.IsCheckHitOnCollisionArea() ? 0.0f : 4.0f);
         }},
        {MonsterAIType::EraHard_Boss_TrojanHorseAI, "EraHard_Boss_TrojanHorseSummonAction",
         [](BossRowArena& arena, Monster&) { return static_cast<float>(arena.LaidCircles()); }},
        {MonsterAIType::EraHard_Boss_SnakeDruidAI, "EraHardBoss_SnakeDruidMultipleRandomAreaEffectAction", dice},
        {MonsterAIType::EraHard_Boss_HeiyunAI, "EraHard_Boss_HeiyunFirePillarAction",
         [](BossRowArena& arena, Monster&) {
             return static_cast<float>(arena.Laid({IndicatorType::SquareAttackRange}));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Skill);
        BossRowArena arena;
        arena.Hero->SetImmuneToHit();
        Monster& boss = arena.Spawn(c.Type);
        const float before = c.Measure(arena, boss);
        arena.Start(boss, c.Skill);
        EXPECT_EQ(c.Measure(arena, boss), before);
        arena.Frames(1);
        EXPECT_NE(c.Measure(arena, boss), before);
    }
}

// The lanes that each sweep strikes, by the frame its bodies came in: the sphinx's strips run down six of eight
// lanes, one lane of each half left free, anew for each of his two sweeps; the thunder warrior's columns of strikes
// run down nine of twelve lanes, a strike every 2 units from the top, any three lanes left free.
struct Sweep {
    std::set<int> Lanes;
    std::size_t Bodies = 0;
};
template <class Body>
std::vector<Sweep> LanesStruck(BossRowArena& arena, Monster& boss, int lanes) {
    const Rect area = MonsterBodies::ArenaOf(*arena.TheStage);
    const float laneWidth = area.Width / static_cast<float>(lanes);
    std::vector<Sweep> sweeps;
    std::set<const IStageAreaEffect*> seen;
    while (!boss.Action().IsIdle()) {
        arena.Frames(1);
        Sweep sweep;
        arena.TheStage->ForAllAliveAreaEffects([&](IStageAreaEffect& effect) {
            if (!dynamic_cast<Body*>(&effect) || !seen.insert(&effect).second)
                return true;
            sweep.Lanes.insert(static_cast<int>(std::lround((effect.Position().X - area.XMin()) / laneWidth - 0.5f)));
            ++sweep.Bodies;
            return true;
        });
        if (sweep.Bodies > 0)
            sweeps.push_back(std::move(sweep));
    }
    return sweeps;
}

TEST(HardLanes, EachSweepLeavesItsOwnLanesFree) {
    BossRowArena arena;
    arena.Hero->SetImmuneToHit();
    Monster& sphinx = arena.Spawn(MonsterAIType::EraHard_Boss_SphinxAI);
    for (int use = 0; use < 4; ++use) {
        arena.Start(sphinx, "EraHard_Boss_SphinxTopDownVerticalProjectilesAction");
        const std::vector<Sweep> sweeps = LanesStruck<EgyptSphinxVerticalAreaEffect>(arena, sphinx, 8);
        ASSERT_EQ(sweeps.size(), 2u);
        for (const Sweep& sweep : sweeps) {
            const std::set<int>& struck = sweep.Lanes;
            ASSERT_EQ(struck.size(), 6u);
            EXPECT_EQ(sweep.Bodies, 6u);
            EXPECT_GE(*struck.begin(), 0);
            EXPECT_LE(*struck.rbegin(), 7);
            const auto leftHalf = std::ranges::count_if(struck, [](int lane) { return lane < 4; });
            EXPECT_EQ(leftHalf, 3) << "one lane of each half is free";
        }
        arena.Seconds(16);
    }
    Monster& warrior = arena.Spawn(MonsterAIType::EraHard_Boss_ThunderWarriorAI);
    const Rect area = MonsterBodies::ArenaOf(*arena.TheStage);
    for (int use = 0; use < 4; ++use) {
        arena.Start(warrior, "EraHard_Boss_ThunderWarriorLightningObjectAction");
        const std::vector<Sweep> sweeps = LanesStruck<ZeusLightningAreaEffectObject>(arena, warrior, 12);
        ASSERT_EQ(sweeps.size(), 1u);
        EXPECT_EQ(sweeps[0].Lanes.size(), 9u);
        EXPECT_GE(*sweeps[0].Lanes.begin(), 0);
        EXPECT_LE(*sweeps[0].Lanes.rbegin(), 11);
        EXPECT_EQ(sweeps[0].Bodies, 9 * static_cast<std::size_t>(area.Height / 2));
        arena.Seconds(5);
    }
}

// The hard mammoth chief's own swing and rocks, which only their names start: five bouncing rocks out of the
// half-disc, the middle one at the hero, and eight falling rocks.
TEST(HardMammothChief, HisOwnSwingThrowsFiveRocksAndHisOwnRocksFallEight) {
    {
        BossRowArena arena;
        Monster& chief = arena.Spawn(MonsterAIType::EraHard_Boss_MammothChiefAI);
        ASSERT_GT(Distance(arena.Hero->Pos(), chief.CenterPos()), 9.0f) << "beyond the axe's reach";
        StartBossSkill(*arena.TheStage, chief, arena.Hero, HardMammothChiefSwing);
        const auto rocks = [&] { return arena.AreaEffectsOf<ReflectionAreaEffectObject>().size(); };
        for (int frame = 0; frame < 3 * 50 && rocks() < 5; ++frame)
            arena.Frames(1);
        ASSERT_EQ(rocks(), 5u);
        for (int frame = 0; frame < 5 * 50 && rocks() == 5; ++frame)
            arena.Frames(1);
        EXPECT_EQ(rocks(), 4u) << "one is spent on him";
        EXPECT_TRUE(chief.Action().IsIdle());
        EXPECT_EQ(arena.TakeStageErrors(), std::vector<std::string>{});
    }
    BossRowArena arena;
    arena.Hero->SetImmuneToHit();
    Monster& chief = arena.Spawn(MonsterAIType::EraHard_Boss_MammothChiefAI);
    StartBossSkill(*arena.TheStage, chief, arena.Hero, HardMammothChiefRocks);
    EXPECT_EQ(arena.CountUntilIdle(chief).AreaEffects, 8u);
    EXPECT_EQ(arena.TakeStageErrors(), std::vector<std::string>{});
}

// A portal goes back to its pool white and opaque, whatever colour it came with.
TEST(HardZeus, HisPortalsGoBackWhite) {
    static constexpr const char* Path =
        "Stages/Characters/SkeletalSkeletons/Viking/Viking_BossFreya/Viking_BossFreya_eff";
    BossRowArena arena;
    arena.Hero->SetImmuneToHit();
    Monster& zeus = arena.Spawn(MonsterAIType::EraHard_Boss_ZeusAI);
    // Lent and given back at once, so that the skill's first portal is this one.
    Engine::Node& portal = ResourcePool::Instance().InstantiateFromResource(Path);
    ResourcePool::Instance().PutBackInstance(Path, portal);
    portal.GetComponent<Engine::Rig>().SetColor({0.5f, 0.2f, 0.1f, 0.3f});
    arena.Start(zeus, "EraHard_Boss_ZeusCreateFireProjectilePortalsAction");
    arena.Frames(1);
    ASSERT_TRUE(portal.IsActive());
    for (int frame = 0; frame < 20 * 50 && !zeus.Action().IsIdle(); ++frame)
        arena.Frames(1);
    ASSERT_TRUE(zeus.Action().IsIdle());
    EXPECT_FALSE(portal.IsActive());
    const Color colour = portal.GetComponent<Engine::Rig>().GetColor();
    EXPECT_EQ((std::vector<float>{colour.R, colour.G, colour.B, colour.A}), (std::vector<float>{1, 1, 1, 1}));
}

}  // namespace
}  // namespace Vexel

// The Sengoku bosses: Raizen's cut and ninjas, Kurogane's rings, and the strategy that all of the chapter's bosses
// share.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <utility>
#include <vector>

#include "client/bosses/BossArena.h"
#include "client/foundation/EngineGlobal.h"
#include "client/foundation/ResourcePool.h"
#include "client/stage/area_effects/monster/bodies/ReflectionAreaEffectObject.h"
#include "client/stage/area_effects/monster/strikes/ThrownAndFallingStrikes.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameTime.h"
#include "engine/scene/Node.h"
#include "shared/static_data/stages/StageStaticDataRepository.h"

namespace Vexel {

extern const SkillDefinition SusanooEliteSummon, RaizenDashAndSlash, JouzenFallingRocks;

namespace {

class SengokuBossesTest : public testing::Test, public BossRowArena {};

TEST_F(SengokuBossesTest, RaizenDashesHisSevenAndAHalfUnitsAndThrowsEightSlashesFromStraightUp) {
    Monster& raizen = Spawn(MonsterAIType::SengokuRaizenAI, {0, 4});
    Hero->GetNode().SetPosition({0, -10});
    const Vec2 start = raizen.Pos();
    Start(raizen, "DashAndProjectile");
    // The hero steps aside during the wind-up: the dash goes where the boss looks as the wind-up ends.
    Seconds(0.5f);
    Hero->GetNode().SetPosition({10, 4});
    std::vector<Vec2> ring;
    for (int frame = 0; frame < 150 && ring.size() < 8; ++frame) {
        Frames(1);
        ring = ShotsWithin(raizen.CenterPos(), 1.5f);
    }
    EXPECT_NEAR(Distance(raizen.Pos(), start), 7.5f, 0.4f);
    EXPECT_GT(raizen.Pos().X, start.X + 7);
    const std::vector<float> angles = SortedAnglesFrom({0, 1}, raizen.CenterPos(), ring);
    ASSERT_EQ(angles.size(), 8u);
    for (std::size_t k = 0; k < 8; ++k)
        EXPECT_NEAR(angles[k], -180 + 45.0f * static_cast<float>(k), 2) << k;
}

// His way is taken once, as the wind-up ends: standing on the hero then, he has none, and keeps to it through the
// dash even when the hero steps off at once.
TEST_F(SengokuBossesTest, RaizenOnTheHeroAsTheWindUpEndsStaysPutThroughTheDash) {
    Hero->SetImmuneToHit();
    Hero->GetNode().FindComponent<Engine::CircleCollider>()->SetEnabled(false);
    Monster& raizen = Spawn(MonsterAIType::SengokuRaizenAI, {0, 4});
    const BossSkill& skill = Start(raizen, "DashAndProjectile");
    const float windUpEnds = skill.Start() + skill.Measure("attack01_02_ready");
    while (GameTime::Now() <= windUpEnds) {
        Hero->GetNode().SetPosition(raizen.Pos());
        Frames(1);
    }
    const Vec2 stood = raizen.Pos();
    Hero->GetNode().SetPosition(stood + Vec2{10, 0});
    while (GameTime::Now() < windUpEnds + 0.6f)
        Frames(1);
    EXPECT_LT(Distance(raizen.Pos(), stood), 1e-3f);
}

TEST_F(SengokuBossesTest, RaizensNinjasStandInAFanBeforeHimAndEachThrowsAtTheHero) {
    Monster& raizen = Spawn(MonsterAIType::SengokuRaizenAI, {0, 4});
    Hero->GetNode().SetPosition({0, -6});
    const int before = EngineGlobal::SpriteAnimations().AliveCount();
    Start(raizen, "NinjaAttack");
    int ninjas = 0;
    for (int frame = 0; frame < 150 && ninjas == 0; ++frame) {
        Frames(1);
        ninjas = EngineGlobal::SpriteAnimations().AliveCount() - before;
    }
    EXPECT_EQ(ninjas, 4);
    // Each shuriken leaves 4.5 above its ninja, the ninjas 4 units from the boss at 15 and 45 degrees off the aim.
    std::vector<Vec2> shurikens;
    for (int frame = 0; frame < 100 && shurikens.size() < 4; ++frame) {
        Frames(1);
        shurikens = AreaEffectsWithin(raizen.Pos(), 12);
    }
    ASSERT_EQ(shurikens.size(), 4u);
    std::vector<Vec2> ninjaSpots;
    for (const Vec2 at : shurikens)
        ninjaSpots.push_back(at - Vec2{0, 4.5f});
    const std::vector<float> angles = SortedAnglesFrom({0, -1}, raizen.Pos(), ninjaSpots);
    const float expected[] = {-45, -15, 15, 45};
    for (std::size_t k = 0; k < 4; ++k)
        EXPECT_NEAR(angles[k], expected[k], 8) << k;
}

// Raizen is gone as his four ninjas appear: they are only pictures, and each still throws its shuriken at the hero.
TEST_F(SengokuBossesTest, RaizensNinjasThrowOnceHeHasFallen) {
    Monster& raizen = Spawn(MonsterAIType::SengokuRaizenAI, {0, 4});
    Hero->GetNode().SetPosition({0, -6});
    const Vec2 at = raizen.Pos();
    const int before = EngineGlobal::SpriteAnimations().AliveCount();
    Start(raizen, "NinjaAttack");
    for (int frame = 0; frame < 150 && EngineGlobal::SpriteAnimations().AliveCount() < before + 4; ++frame)
        Frames(1);
    ASSERT_EQ(EngineGlobal::SpriteAnimations().AliveCount(), before + 4);
    ASSERT_TRUE(AreaEffectsWithin(at, 12).empty());
    // His body would lie longer than the ninjas wait; here it is taken away at once.
    const CharacterHandle handle(raizen);
    raizen.ForceKillSelf(*TheStage);
    raizen.WillBeRemovedFromStageAt = TheStage->Now();
    Frames(1);
    ASSERT_EQ(handle.Get(), nullptr);
    std::vector<Vec2> shurikens;
    for (int frame = 0; frame < 100 && shurikens.size() < 4; ++frame) {
        Frames(1);
        shurikens = AreaEffectsWithin(at, 12);
    }
    EXPECT_EQ(shurikens.size(), 4u);
}

// Raizen's ninja waves and Kazemon's swings are state machines whose states each begin in the frame after the one
// that switched to them: the first wind-up shows in the skill's first frame, and the second wave winds up only in
// the frame after the first one that is past the first wave's end.
TEST_F(SengokuBossesTest, TheNextNinjaWaveOrSwingBeginsInTheFrameAfterTheOnePastTheLastOnesEnd) {
    struct Waves {
        MonsterAIType Boss;
        const char* Skill;
        const char* WindUp;
        const char* Attack;
    };
    for (const Waves& waves :
         {Waves{MonsterAIType::SengokuRaizenAI, "NinjaAttack", "attack01_02_ready", "attack02"},
          Waves{MonsterAIType::SengokuKazemonAI, "ContinuousRangeSlashes", "attack01_ready", "attack01_at1"}}) {
        SCOPED_TRACE(waves.Skill);
        Monster& boss = Spawn(waves.Boss, {0, 4});
        Hero->GetNode().SetPosition({0, -6});
        Hero->SetInvincible(true);
        BossSkill& skill = Start(boss, waves.Skill);
        const float waveLength = skill.Measure(waves.WindUp) + skill.Measure(waves.Attack);
        EXPECT_NE(BodyClip(boss), waves.WindUp) << "nothing shows before the skill's first frame";
        Frames(1);
        ASSERT_EQ(BodyClip(boss), waves.WindUp);
        const float firstWaveEnd = GameTime::Now() + waveLength;
        float before = GameTime::Now(), last = before;
        bool left = false;
        for (int frame = 0; frame < 10 * 50; ++frame) {
            before = last;
            last = GameTime::Now();
            Frames(1);
            left = left || BodyClip(boss) != waves.WindUp;
            if (left && BodyClip(boss) == waves.WindUp)
                break;
        }
        ASSERT_EQ(BodyClip(boss), waves.WindUp);
        EXPECT_GT(last, firstWaveEnd) << "the frame before the second wind-up is past the first wave's end";
        EXPECT_LE(before, firstWaveEnd + 1e-4f) << "and it is the first such frame";
        KillAndTakeAway(boss);
        Seconds(3);
    }
}

TEST_F(SengokuBossesTest, SorajinWalksOutOfTheArenaDashesBackToWhereTheHeroStoodAndEndsHimself) {
    Monster& sorajin = Spawn(MonsterAIType::SengokuSorajinAI, {0, 4});
    Hero->GetNode().SetPosition({3, -6});
    Hero->SetInvincible(true);
    Start(sorajin, "SurpriseAttack");
    bool leftTheArena = false;
    for (int frame = 0; frame < 15 * 50 && !sorajin.Action().IsIdle(); ++frame) {
        Frames(1);
        leftTheArena = leftTheArena || !TheStage->WalkableArea().Contains(sorajin.Pos());
    }
    EXPECT_TRUE(leftTheArena);
    ASSERT_TRUE(sorajin.Action().IsIdle());
    EXPECT_LT(Distance(sorajin.Pos(), {3, -6}), 1);
    EXPECT_TRUE(sorajin.GetNode().FindComponent<Engine::CircleCollider>()->IsEnabled());
}

// Each state of the surprise attack starts in the frame after the one that switched to it: the walk-out moves him
// only from the frame after its clip starts, and he is handed back to idle in the frame after the cut is over.
TEST_F(SengokuBossesTest, SorajinsWalkOutAndHandBackEachWaitForTheFrameAfterTheirSwitch) {
    Monster& sorajin = Spawn(MonsterAIType::SengokuSorajinAI, {0, 4});
    Hero->GetNode().SetPosition({3, -6});
    Hero->SetInvincible(true);
    BossSkill& skill = Start(sorajin, "SurpriseAttack");
    const float slashLength = skill.Measure("attack03_finish");
    int frames = 0;
    const auto frameUntil = [&](const std::function<bool()>& done) {
        while (!done() && frames++ < 15 * 50)
            Frames(1);
        return done();
    };
    Vec2 before = sorajin.Pos();
    ASSERT_TRUE(frameUntil([&] {
        if (BodyClip(sorajin) == "attack03_move")
            return true;
        before = sorajin.Pos();
        return false;
    }));
    EXPECT_EQ(sorajin.Pos(), before) << "the frame that starts the walk-out does not move him";
    Frames(1);
    EXPECT_NEAR(Distance(sorajin.Pos(), before), 30 * 0.02f, 1e-3f);

    ASSERT_TRUE(frameUntil([&] { return BodyClip(sorajin) == "attack03_finish"; }));
    const float finishAt = GameTime::Now() + slashLength;
    ASSERT_TRUE(frameUntil([&] { return GameTime::Now() > finishAt; }));
    EXPECT_FALSE(sorajin.Action().IsIdle()) << "the frame past the cut only ends it";
    Frames(1);
    EXPECT_TRUE(sorajin.Action().IsIdle());
}

TEST_F(SengokuBossesTest, SorajinsRocksFallThreeSecondsAfterTheirWarningUnlessHeDiesMeanwhile) {
    for (const bool dies : {false, true}) {
        SCOPED_TRACE(dies);
        Monster& sorajin = Spawn(MonsterAIType::SengokuSorajinAI, {0, 4});
        Hero->SetInvincible(true);
        Start(sorajin, "ExplosionAttack");
        auto& indicators = TheStage->Extension<AreaIndicatorManager>();
        const int quiet = indicators.AliveCount();
        for (int frame = 0; frame < 200 && indicators.AliveCount() < quiet + 5; ++frame)
            Frames(1);
        ASSERT_GE(indicators.AliveCount(), quiet + 5);
        if (dies)
            TheStage->KillAllMonsterAllianceCharacters();
        Seconds(2.2f);
        EXPECT_EQ(AreaEffectsWithin(Hero->Pos(), 30).size(), dies ? 0u : 5u);
        Seconds(3);
    }
}

// The dungeon's Susanoo wears the same fire.
TEST_F(SengokuBossesTest, SusanooWearsOneAuraThroughEveryReturnToIdleAndLosesItAsHeDies) {
    static constexpr std::string_view Aura =
        "Stages/Characters/SkeletalSkeletons/Sengoku/Sengoku-BossSusanoo_fire.prefab";
    for (const MonsterAIType type : {MonsterAIType::SengokuSusanooAI, MonsterAIType::Dungeon_Boss_SusanooAI}) {
        SCOPED_TRACE(Base::EnumName(type));
        const BossRow& row = *FindBoss(type);
        Monster& susanoo = SpawnBoss(row, CreateBossIdleStrategy(row));
        Hero->SetInvincible(true);
        const auto auras = [&] {
            int count = 0;
            for (const auto& child : susanoo.GetNode().Children())
                count += child->Name() == Aura && child->IsActive() ? 1 : 0;
            return count;
        };
        EXPECT_EQ(auras(), 1);
        for (int round = 0; round < 3; ++round) {
            // Out of reach he falls back to idle once his skill is over, and fights again when the hero returns.
            Hero->GetNode().SetPosition({0, 60});
            Seconds(12);
            Hero->GetNode().SetPosition({0, -8});
            Seconds(4);
            EXPECT_EQ(auras(), 1) << round;
        }
        TheStage->KillAllMonsterAllianceCharacters();
        Frames(1);
        EXPECT_EQ(auras(), 0);
    }
}

TEST_F(SengokuBossesTest, SusanooSetsOffStillInADiagonalAndBouncesOffTheEdgeHePassed) {
    // He walks at his move speed between skills; a long cool time keeps him rolling.
    static const BossRow row = [] {
        BossRow rolling = *FindBoss(MonsterAIType::SengokuSusanooAI);
        rolling.CoolTime = 100;
        return rolling;
    }();
    Monster& susanoo = SpawnBoss(*FindBoss(MonsterAIType::SengokuSusanooAI));
    Hero->SetInvincible(true);
    susanoo.MoveDir = {};
    susanoo.Controller()->ChangeTo(*TheStage, CreateBossIdleStrategy(row));
    // The first skill comes at once; then the cool time.
    for (int frame = 0; frame < 50 * 30 && susanoo.Action().IsIdle(); ++frame)
        Frames(1);
    for (int frame = 0; frame < 50 * 30 && !susanoo.Action().IsIdle(); ++frame)
        Frames(1);
    susanoo.MoveDir = {};
    Frames(2);
    const float angle = SignedAngle(Vec2::Up, susanoo.MoveDir);
    bool diagonal = false;
    for (const float expected : {40.f, 130.f, -140.f, -50.f})
        diagonal = diagonal || std::abs(angle - expected) < 1;
    EXPECT_TRUE(diagonal) << angle;
    // Pushed past the left edge he is put back on it, heading right, in the same update.
    const float left = -TheStage->StaticData().Width / 2 + susanoo.ColliderRadius();
    susanoo.GetNode().SetPosition({left - 3, 0});
    susanoo.MoveDir = Vec2{-1, 1}.Normalized();
    Frames(1);
    EXPECT_GT(susanoo.MoveDir.X, 0);
    EXPECT_GT(susanoo.MoveDir.Y, 0);
    EXPECT_NEAR(susanoo.Pos().X, left, 0.5f);
}

TEST_F(SengokuBossesTest, YukimonsFirstCutWithTheHeroOnHisLeftLiesUpperLeftAndSendsItsBladesDownAlongIt) {
    Monster& yukimon = Spawn(MonsterAIType::SengokuYukimonAI, {0, 4});
    Hero->GetNode().SetPosition({-12, 4});
    Hero->SetInvincible(true);
    Start(yukimon, "TripleSlashes");
    std::vector<Vec2> blades;
    for (int frame = 0; frame < 150 && blades.empty(); ++frame) {
        Frames(1);
        blades = AreaEffectsWithin(yukimon.Pos(), 14);
    }
    ASSERT_EQ(blades.size(), 3u);
    // The side's middle lies 15 / (2 sqrt 3) + 2.5 from him, at 150 degrees.
    const Vec2 middle = Vec2{0, 4} + Vec2::FromAngle(150) * (15 * 0.28867513f + 2.5f);
    std::ranges::sort(blades, [](Vec2 a, Vec2 b) { return a.Y > b.Y; });
    EXPECT_LT(Distance(blades[1], middle), 0.6f);
    Frames(10);
    const std::vector<Vec2> later = AreaEffectsWithin(middle, 8);
    ASSERT_FALSE(later.empty());
    Vec2 lowest = later.front();
    for (const Vec2 at : later)
        lowest = at.Y < lowest.Y ? at : lowest;
    // Counter-clockwise round the triangle: the lowest blade has run on towards its lower left corner.
    EXPECT_NEAR(SignedAngle(Vec2::FromAngle(-120), (lowest - blades[2]).Normalized()), 0, 5);
}

TEST_F(SengokuBossesTest, HibikisFanOfFourLeavesTheHeroInAGapOfFortyFiveDegrees) {
    Monster& hibiki = Spawn(MonsterAIType::SengokuHibikiAI, {0, 4});
    Hero->GetNode().SetPosition({0, -14});
    Hero->SetInvincible(true);
    Start(hibiki, "SectorProjectiles");
    std::vector<Vec2> blades;
    for (int frame = 0; frame < 150 && blades.empty(); ++frame) {
        Frames(1);
        blades = AreaEffectsWithin(hibiki.CenterPos(), 3);
    }
    Frames(5);
    blades = AreaEffectsWithin(hibiki.CenterPos(), 6);
    const std::vector<float> angles = SortedAnglesFrom({0, -1}, hibiki.CenterPos(), blades);
    ASSERT_EQ(angles.size(), 4u);
    const float expected[] = {-67.5f, -22.5f, 22.5f, 67.5f};
    for (std::size_t k = 0; k < 4; ++k)
        EXPECT_NEAR(angles[k], expected[k], 3) << k;
}

// With his collider off for the dashes others walk through him, but his touch still hurts: a dash through the hero
// hits him, and the collider is back once Gekkou has come home to the middle.
TEST_F(SengokuBossesTest, GekkousDashesFromOutsideHurtByTouchThoughHisColliderIsOff) {
    Monster& gekkou = Spawn(MonsterAIType::SengokuGekkouAI, {0, 4});
    Hero->GetNode().SetPosition({0, -2});
    auto* collider = gekkou.GetNode().FindComponent<Engine::CircleCollider>();
    ASSERT_NE(collider, nullptr);
    int touchesWhileOff = 0;
    const auto handler =
        Hero->EventHandlers().AddOnHittedHandler([&](Stage&, Character&, Character* attacker, float, Vec2) {
            touchesWhileOff += attacker == &gekkou && !collider->IsEnabled() ? 1 : 0;
        });
    Start(gekkou, "OutsideDash");
    for (int frame = 0; frame < 30 * 50 && !gekkou.Action().IsIdle(); ++frame)
        Frames(1);
    Hero->EventHandlers().RemoveOnHittedHandler(handler);
    ASSERT_TRUE(gekkou.Action().IsIdle());
    EXPECT_GT(touchesWhileOff, 0);
    EXPECT_TRUE(collider->IsEnabled());
    EXPECT_LT(gekkou.Pos().Magnitude(), 1);
}

TEST_F(SengokuBossesTest, GekkousSoldiersComeAQuarterSecondApartAndAllWakeInOneFrame) {
    Monster& gekkou = Spawn(MonsterAIType::SengokuGekkouAI, {0, 4});
    Hero->SetInvincible(true);
    Start(gekkou, "Summon");
    const auto soldiers = [&] {
        std::vector<const Character*> found;
        for (const Character* monster : TheStage->CharactersOf(AllianceType::Monsters))
            if (monster->Type == CharacterType::Gekkou_Summon_Naginata)
                found.push_back(monster);
        return found;
    };
    std::vector<float> comings;
    int awake = 0, wakingFrames = 0;
    for (int frame = 0; frame < 200 && awake < 8; ++frame) {
        Frames(1);
        const auto now = soldiers();
        while (comings.size() < now.size())
            comings.push_back(GameTime::Now());
        int awakeNow = 0;
        for (const Character* soldier : now)
            awakeNow += soldier->Action().IsBeingSummoned() ? 0 : 1;
        wakingFrames += awakeNow > awake ? 1 : 0;
        awake = awakeNow;
    }
    ASSERT_EQ(comings.size(), 8u);
    EXPECT_NEAR(comings.back() - comings.front(), 7 * 0.25f, 0.03f);
    EXPECT_EQ(awake, 8);
    EXPECT_EQ(wakingFrames, 1);
}

// The wind god comes on his left and the lightning god on his right, 8 units off; a side past the stage's edge moves 8
// below him in the upper half and 8 above him otherwise. Both come a second after the call, weighted as he is, and go
// for the hero once the close is over.
TEST_F(SengokuBossesTest, SusanoosGodsComeBesideHimOrAboveOrBelowHimAtTheStagesEdge) {
    const float w = TheStage->StaticData().Width;
    const struct {
        Vec2 Boss;
        Vec2 WindGod;
        Vec2 LightningGod;
    } cases[] = {
        {{0, 4}, {-8, 4}, {8, 4}},
        {{-w / 2 + 3, 4}, {-w / 2 + 3, -4}, {-w / 2 + 11, 4}},
        {{w / 2 - 3, 4}, {w / 2 - 11, 4}, {w / 2 - 3, -4}},
        {{-w / 2 + 3, 0}, {-w / 2 + 3, 8}, {-w / 2 + 11, 0}},  // the middle line counts as the lower half
        {{w / 2 - 3, -2}, {w / 2 - 11, -2}, {w / 2 - 3, 6}},
    };
    Hero->SetInvincible(true);
    for (const auto& c : cases) {
        Monster& susanoo = Spawn(MonsterAIType::SengokuSusanooAI, c.Boss);
        susanoo.InitialHPWeight = 3;
        ASSERT_NEAR(Distance(susanoo.Pos(), c.Boss), 0, 0.01f) << c.Boss.X << " " << c.Boss.Y;
        // Near enough that no god comes out of the hero's sight, where the stage would bring it back to him.
        Hero->GetNode().SetPosition(c.Boss + Vec2{0, -4});
        const float startedAt = GameTime::Now();
        BossSkill& skill = StartBossSkill(*TheStage, susanoo, Hero, SusanooEliteSummon);
        const float comeAfter = skill.Measure("attack03_04_ready") + 1;
        const float appearFor = skill.Measure("attack03_finish");
        EXPECT_NEAR(skill.Duration(), comeAfter + appearFor, 1e-4f);
        const auto godOf = [&](CharacterType type) -> Character* {
            for (Character* monster : TheStage->CharactersOf(AllianceType::Monsters))
                if (monster->Type == type && !monster->IsDead())
                    return monster;
            return nullptr;
        };
        while (!godOf(CharacterType::Susanoo_Summon_WindGod) && GameTime::Now() - startedAt < 5)
            Frames(1);
        Character* wind = godOf(CharacterType::Susanoo_Summon_WindGod);
        Character* lightning = godOf(CharacterType::Susanoo_Summon_LightningGod);
        ASSERT_NE(wind, nullptr);
        ASSERT_NE(lightning, nullptr);
        EXPECT_NEAR(GameTime::Now() - startedAt, comeAfter, 0.021f);
        EXPECT_NEAR(Distance(wind->Pos(), c.WindGod), 0, 0.01f) << c.Boss.X << " " << c.Boss.Y;
        EXPECT_NEAR(Distance(lightning->Pos(), c.LightningGod), 0, 0.01f) << c.Boss.X << " " << c.Boss.Y;
        EXPECT_EQ(static_cast<Monster*>(wind)->InitialHPWeight, 3);
        EXPECT_EQ(static_cast<Monster*>(lightning)->InitialHPWeight, 3);
        EXPECT_TRUE(wind->Action().IsBeingSummoned());
        // Once the close is over they walk at the hero.
        const float before = Distance(wind->Pos(), Hero->Pos());
        Seconds(appearFor + 1);
        EXPECT_FALSE(wind->Action().IsBeingSummoned());
        EXPECT_LT(Distance(wind->Pos(), Hero->Pos()), before - 0.5f);
        EXPECT_TRUE(susanoo.Action().IsIdle());
        TheStage->KillAllMonsterAllianceCharacters();
        Seconds(1);
    }
}

// The idle takes over a second into the call, whatever the call's own length, and the close follows one pass of the
// idle; the gods still come a second after the call's length, and the skill lasts that and the close.
TEST_F(SengokuBossesTest, SusanoosCallGivesWayToTheIdleAfterASecondAndTheCloseToOnePassOfIt) {
    const struct {
        float Ready;
        float Idle;
        // Seconds into the skill and the clip that plays then.
        std::vector<std::pair<float, const char*>> Clips;
    } cases[] = {
        // A short call holds its last frame until the idle takes over; the close begins before the gods come.
        {0.6f,
         0.4f,
         {{0.3f, "attack03_04_ready"},
          {0.9f, "attack03_04_ready"},
          {1.2f, "attack03_idle"},
          {1.5f, "attack03_finish"}}},
        // A long one is cut short.
        {1.5f, 0.4f, {{0.9f, "attack03_04_ready"}, {1.2f, "attack03_idle"}, {1.5f, "attack03_finish"}}},
    };
    static constexpr float Finish = 0.5f;
    Hero->SetInvincible(true);
    for (const auto& c : cases) {
        Monster& susanoo = Spawn(MonsterAIType::SengokuSusanooAI);
        ReplaceClip(susanoo, {.Name = "attack03_04_ready", .Duration = c.Ready});
        ReplaceClip(susanoo, {.Name = "attack03_idle", .Duration = c.Idle});
        ReplaceClip(susanoo, {.Name = "attack03_finish", .Duration = Finish});
        const float startedAt = GameTime::Now();
        BossSkill& skill = StartBossSkill(*TheStage, susanoo, Hero, SusanooEliteSummon);
        EXPECT_NEAR(skill.Duration(), c.Ready + 1 + Finish, 1e-4f);
        for (const auto& [at, clip] : c.Clips) {
            while (GameTime::Now() - startedAt < at)
                Frames(1);
            EXPECT_EQ(BodyClip(susanoo), clip) << c.Ready << " s call, " << at << " s in";
        }
        int gods = 0;
        while (gods == 0 && GameTime::Now() - startedAt < 5) {
            Frames(1);
            gods = static_cast<int>(TheStage->CharactersOf(AllianceType::Monsters).size()) - 1;
        }
        EXPECT_EQ(gods, 2);
        EXPECT_NEAR(GameTime::Now() - startedAt, c.Ready + 1, 0.021f) << c.Ready << " s call";
        TheStage->KillAllMonsterAllianceCharacters();
        Seconds(1);
    }
}

// The dash is aimed at where the hero stands as the skill starts and covers 10 units whatever he does next; the cut
// reaches 9 round where it ended, and its picture is mirrored for a dash to the left.
TEST_F(SengokuBossesTest, RaizensDashAndSlashRunsTenUnitsAtTheHerosFirstSpotAndCutsNineRoundItsEnd) {
    const struct {
        Vec2 Hero;
        Vec2 Way;
        float PictureScaleX;
    } cases[] = {
        {{20, 4}, {1, 0}, 1},
        {{-6, -4}, Vec2{-6, -8}.Normalized(), -1},
        {{0, 4}, {0, 0}, 1},  // on his very spot he cuts where he stands
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Way.X);
        Monster& raizen = Spawn(MonsterAIType::SengokuRaizenAI, {0, 4});
        Hero->GetNode().SetPosition(c.Hero);
        const Vec2 start = raizen.Pos();
        const float startedAt = GameTime::Now();
        auto& indicators = TheStage->Extension<AreaIndicatorManager>();
        const int quiet = indicators.AliveCount();
        BossSkill& skill = StartBossSkill(*TheStage, raizen, Hero, RaizenDashAndSlash);
        const float ready = skill.Measure("attack01_02_ready");
        const float hit = skill.MeasureHit("attack01_finish");
        EXPECT_NEAR(skill.Duration(), ready + 10.0f / 15 + skill.Measure("attack01_finish"), 1e-4f);
        // The strip and the arrow lie along the dash through the wind-up.
        Frames(2);
        EXPECT_EQ(indicators.AliveCount(), quiet + 2);
        EXPECT_EQ(BodyClip(raizen), "attack01_02_ready");
        Hero->GetNode().SetPosition({-c.Hero.X, -c.Hero.Y});
        while (BodyClip(raizen) != "attack01_finish" && GameTime::Now() - startedAt < 5)
            Frames(1);
        EXPECT_EQ(indicators.AliveCount(), quiet + 1) << "the blinking circle in place of the strip and the arrow";
        const Vec2 end = raizen.Pos();
        // A frame's move of slack: the last frame of the dash runs past its end.
        EXPECT_NEAR(Distance(end, start + c.Way * 10), 0, 0.31f);
        // The hero stands just inside the cut as it comes.
        Hero->SetInvincible(false);
        Hero->GetNode().SetPosition(end + Vec2{0, 8.5f});
        HitsTaken inside(*Hero);
        while (GameTime::Now() < startedAt + ready + 10.0f / 15 + hit + 0.05f)
            Frames(1);
        EXPECT_EQ(inside.Hits.size(), 1u);
        Engine::Node* picture = nullptr;
        for (const auto& root : TheStage->RelatedScene().Roots())
            if (FirstTrackClip(*root) == "slash_eff" && root->IsActive())
                picture = root.get();
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->GetComponent<Engine::Rig>().ScaleX, c.PictureScaleX);
        EXPECT_NEAR(Distance(picture->Position(), end), 0, 1e-3f);
        Seconds(skill.Duration());
        EXPECT_TRUE(raizen.Action().IsIdle());
        EXPECT_FALSE(picture->IsActive()) << "the picture goes back as the skill ends";
        TheStage->KillAllMonsterAllianceCharacters();
        Seconds(1);
    }
}

// The cut's picture goes back to the pool with nothing playing on it, whether the skill runs out or is cut short while
// the picture still shows.
TEST_F(SengokuBossesTest, RaizensCutPictureGoesBackHoweverTheDashAndSlashEnds) {
    static constexpr const char* Path = "Stages/AttackActionEffects/Tiehan_Pen_effect";
    for (const bool cutShort : {false, true}) {
        SCOPED_TRACE(cutShort);
        // The pool hands the skill this very picture, as it was the last put back.
        Engine::Node& picture = ResourcePool::Instance().InstantiateFromResource(Path);
        ResourcePool::Instance().PutBackInstance(Path, picture);
        Monster& raizen = Spawn(MonsterAIType::SengokuRaizenAI, {0, 4});
        Hero->GetNode().SetPosition({12, 4});
        BossSkill& skill = StartBossSkill(*TheStage, raizen, Hero, RaizenDashAndSlash);
        const float cutAt = skill.Start() + skill.Measure("attack01_02_ready") + 10.0f / 15 +
                            skill.MeasureHit("attack01_finish") + 0.05f;
        while (GameTime::Now() < cutAt)
            Frames(1);
        ASSERT_TRUE(picture.IsActive());
        EXPECT_EQ(FirstTrackClip(picture), "slash_eff");
        if (cutShort)
            raizen.Action().ChangeTo(TheStage.get(), std::make_unique<StunAction>(raizen.AnimationController(), 0.5f));
        else
            Seconds(skill.Duration());
        EXPECT_FALSE(picture.IsActive());
        EXPECT_EQ(FirstTrackClip(picture), "");
        TheStage->KillAllMonsterAllianceCharacters();
        Seconds(1);
    }
}

// Eight rocks on cells of 6 over 90 % of the stage about its middle: none in a cell beside another's, each within a
// quarter cell of its cell's corner plus 3. The first is called down a second before the attack's hit, so that it
// lands on it, and the others follow at equal steps through the rest of the skill but that second.
TEST_F(SengokuBossesTest, JouzensRocksFallOnSpacedCellsFromTheAttacksHitAtEqualSteps) {
    static constexpr float Radius = 3, Cell = 6, Warning = 1;
    Monster& jouzen = Spawn(MonsterAIType::SengokuJouzenAI, {0, 4});
    Hero->SetInvincible(true);
    BossSkill& skill = StartBossSkill(*TheStage, jouzen, Hero, JouzenFallingRocks);
    const float ready = skill.Measure("attack03_ready"), attack = skill.Measure("attack03");
    const float hit = ready + skill.MeasureHit("attack03");
    EXPECT_NEAR(skill.Duration(), ready + attack, 1e-4f);
    struct Drop {
        Vec2 At;
        float Time;
    };
    std::vector<Drop> drops;
    std::set<std::pair<float, float>> seen;
    while (!jouzen.Action().IsIdle()) {
        Frames(1);
        for (const Vec2 at : AreaEffectsOf<FallingRockAreaEffectObject>())
            if (seen.insert({at.X, at.Y}).second)
                drops.push_back({at, GameTime::Now() - skill.Start()});
    }
    ASSERT_EQ(drops.size(), 8u);
    const float step = (ready + attack - hit - Warning) / 8;
    float due = hit - Warning;
    const float w = TheStage->StaticData().Width, h = TheStage->StaticData().Height;
    std::vector<std::pair<int, int>> cells;
    for (std::size_t i = 0; i < drops.size(); ++i) {
        SCOPED_TRACE(i);
        due = std::max(due, hit - Warning + step * static_cast<float>(i));
        EXPECT_GT(drops[i].Time, due);
        EXPECT_LE(drops[i].Time, std::max(due, 0.0f) + 0.021f);
        const float column = (drops[i].At.X + 0.45f * w - Radius) / Cell;
        const float row = (drops[i].At.Y + 0.45f * h - Radius) / Cell;
        const auto cell = std::pair{static_cast<int>(std::lround(column)), static_cast<int>(std::lround(row))};
        EXPECT_LE(std::abs(column - static_cast<float>(cell.first)) * Cell, Radius / 2 + 1e-3f);
        EXPECT_LE(std::abs(row - static_cast<float>(cell.second)) * Cell, Radius / 2 + 1e-3f);
        EXPECT_GE(cell.first, 0);
        EXPECT_LE(static_cast<float>(cell.first), std::ceil((0.9f * w - Cell) / Cell));
        for (const auto& other : cells) {
            const int dx = other.first - cell.first, dy = other.second - cell.second;
            EXPECT_GT(dx * dx + dy * dy, 1);
        }
        cells.push_back(cell);
    }
}

TEST_F(SengokuBossesTest, TheChaptersStrategyStartsTheNextSkillAsSoonAsItsCoolTimeIsOver) {
    // Raizen waits a second after each skill; the next may start in the very frame the second is over.
    Hero->SetInvincible(true);
    Monster& raizen = SpawnBoss(*FindBoss(MonsterAIType::SengokuRaizenAI),
                                CreateBossIdleStrategy(*FindBoss(MonsterAIType::SengokuRaizenAI)));
    float endedAt = -1, gap = -1;
    for (int frame = 0; frame < 50 * 30 && gap < 0; ++frame) {
        const bool wasIdle = raizen.Action().IsIdle();
        Frames(1);
        if (!wasIdle && raizen.Action().IsIdle())
            endedAt = GameTime::Now();
        if (endedAt >= 0 && wasIdle && !raizen.Action().IsIdle())
            gap = GameTime::Now() - endedAt;
    }
    ASSERT_GT(gap, 0);
    EXPECT_GE(gap, 1 - 0.001f);
    EXPECT_LT(gap, 1.03f);
}

// Kurogane's rings are polled: each comes in the frame that lands on its loop's hit, the second turned 5 degrees
// from the first. A stage frame after each update takes in what it made; its clock stays far short of the moments.
TEST_F(SengokuBossesTest, KuroganesRingsComeInTheFrameThatLandsOnEachHit) {
    Monster& kurogane = Spawn(MonsterAIType::SengokuKuroganeAI);
    BossSkill& skill = Start(kurogane, "CircleReflectionObjectSkill");
    const float ready = skill.Start() + skill.Measure("attack02_ready");
    const float hits[] = {ready + skill.MeasureHit("attack02_s"),
                          ready + skill.Measure("attack02_s") + skill.MeasureHit("attack02_s")};
    const Vec2 centre = kurogane.CenterPos();
    std::set<IStageAreaEffect*> seen;
    // The stones that the update at that moment made, by their angle from straight up about the boss's middle.
    const auto newStonesAt = [&](float now) {
        skill.Update(TheStage.get(), 0.02f, now);
        Frames(1);
        std::vector<Vec2> stones;
        TheStage->ForAllAliveAreaEffects([&](IStageAreaEffect& effect) {
            if (dynamic_cast<ReflectionAreaEffectObject*>(&effect) && seen.insert(&effect).second)
                stones.push_back(effect.Position());
            return true;
        });
        return SortedAnglesFrom({0, 1}, centre, stones);
    };
    for (int ring = 0; ring < 2; ++ring) {
        SCOPED_TRACE(ring);
        EXPECT_TRUE(newStonesAt(hits[ring] - 0.01f).empty());
        const std::vector<float> angles = newStonesAt(hits[ring]);
        ASSERT_EQ(angles.size(), 16u);
        for (std::size_t i = 0; i < 16; ++i)
            EXPECT_NEAR(angles[i], -180 + 22.5f * static_cast<float>(i) + 5.0f * static_cast<float>(ring), 0.5f);
    }
}

}  // namespace
}  // namespace Vexel

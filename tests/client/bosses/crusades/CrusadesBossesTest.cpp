// The crusades bosses: Hochmeister's and Zaydun's shock waves shove the hero away from them, Zaydun's ballista comes
// near him on the hero's side, Hochmeister's hard twin adds red slashes to both skills, the straight dashes keep the
// way they took as they started, Kadirun's rings and arrow
// lines fall where they should, the battering ram's ram throws out four rings, not five, and Corvain's three strikes
// scatter eighteen fields about him; the eastern-empire ship's hull hurts once a period, its hull pieces pass their
// hits on to it and go with it, and its stones grow from half their size; a dash that opens a skill winds up in its
// first frame, and the captain and Theodrin turn only as each run starts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "client/bosses/BossArena.h"
#include "client/stage/area_effects/monster/bodies/ReflectionAreaEffectObject.h"
#include "client/stage/area_effects/monster/ground/GroundFields.h"
#include "client/stage/characters/StatusEffect.h"

namespace Vexel {
namespace {

class CrusadesBossesTest : public testing::Test, public BossRowArena {};

TEST_F(CrusadesBossesTest, ShockWavesShoveOnlyWhoeverIsWithinTen) {
    // The hero stands at (0, -8): 6 from a boss at (0, -2), 12 from one at (0, 4).
    const struct {
        MonsterAIType Type;
        const char* Skill;
        Vec2 At;
        bool Shoved;
    } cases[] = {
        {MonsterAIType::CrusadesHochmeisterAI, "HochmeisterAreaAttackAction", {0, -2}, true},
        {MonsterAIType::CrusadesHochmeisterAI, "HochmeisterAreaAttackAction", {0, 4}, false},
        {MonsterAIType::Crusades_ZaydunAI, "ZaydunAreaAttackAction", {0, -2}, true},
        {MonsterAIType::Crusades_ZaydunAI, "ZaydunAreaAttackAction", {0, 4}, false},
    };
    for (const auto& shock : cases) {
        Hero->GetNode().SetPosition({0, -8});
        Monster& boss = Spawn(shock.Type, shock.At);
        BossSkill& skill = Start(boss, shock.Skill);
        const float length = skill.Duration();
        bool stunned = false;
        float farthest = 0;
        for (float t = 0; t < length; t += 0.02f) {
            Frames(1);
            stunned = stunned || Hero->StatusEffects().HasStatusEffect(StatusEffectType::PushedBack);
            farthest = std::max(farthest, Distance(Hero->Pos(), shock.At));
        }
        EXPECT_EQ(stunned, shock.Shoved) << Row->Name << " at " << shock.At.Y;
        if (shock.Shoved)
            EXPECT_GT(farthest, 6.5f) << "carried away from the boss";
        else
            EXPECT_NEAR(Distance(Hero->Pos(), shock.At), 12, 0.01f);
        TheStage->KillAllMonsterAllianceCharacters();
        Seconds(2);
    }
}

// The shock wave is a one-off of the skill's timeline: a frame that lands on its moment is not yet past it.
TEST_F(CrusadesBossesTest, ZaydunsShockWaveLandsOnlyOnceTheFrameIsPastItsMoment) {
    Hero->GetNode().SetPosition({0, -2});
    Monster& boss = Spawn(MonsterAIType::Crusades_ZaydunAI, {0, 4});
    BossSkill& skill = Start(boss, "ZaydunAreaAttackAction");
    const float hit = skill.Start() + skill.Measure("attack04_ready") + 0.5f + skill.MeasureHit("attack04");
    const auto shoved = [this] { return Hero->StatusEffects().HasStatusEffect(StatusEffectType::PushedBack); };
    skill.Update(TheStage.get(), 0.02f, hit);
    EXPECT_FALSE(shoved());
    skill.Update(TheStage.get(), 0.02f, hit + 0.01f);
    EXPECT_TRUE(shoved());
}

// A warning at a skill's start is laid in its first frame, where the boss stands then, not as the skill begins.
TEST_F(CrusadesBossesTest, WarningsAtTheStartComeInTheSkillsFirstFrame) {
    const struct {
        MonsterAIType Type;
        const char* Skill;
        IndicatorType Kind;
    } cases[] = {
        {MonsterAIType::Crusades_ZaydunAI, "ZaydunAreaAttackAction", IndicatorType::CircularAttackRange},
        {MonsterAIType::Crusades_CorvainAI, "CorvainAreaAttackAction", IndicatorType::CircularAttackRange},
        {MonsterAIType::Crusades_CorvainAI, "CorvainMaceThrowAction", IndicatorType::BoneToTarget},
    };
    for (const auto& c : cases) {
        Monster& boss = Spawn(c.Type, {0, 4});
        const int before = Laid({c.Kind});
        Start(boss, c.Skill);
        EXPECT_EQ(Laid({c.Kind}), before) << c.Skill << " as it begins";
        Frames(1);
        EXPECT_EQ(Laid({c.Kind}), before + 1) << c.Skill << " after its first frame";
        TheStage->KillAllMonsterAllianceCharacters();
        Seconds(6);
    }
}

// Hochmeister's blinking warning comes in the skill's first frame, not as it begins.
TEST_F(CrusadesBossesTest, HochmeistersWaveIsWarnedFromTheSkillsFirstFrame) {
    const struct {
        MonsterAIType Type;
        const char* Skill;
    } cases[] = {
        {MonsterAIType::CrusadesHochmeisterAI, "HochmeisterAreaAttackAction"},
        {MonsterAIType::CrusadesHochmeisterHardAI, "HochmeisterHardAreaAttackAction"},
    };
    auto& blinking = TheStage->Extension<AreaIndicatorManager>();
    for (const auto& c : cases) {
        Monster& boss = Spawn(c.Type, {0, 4});
        const int before = blinking.AliveCount();
        Start(boss, c.Skill);
        EXPECT_EQ(blinking.AliveCount(), before) << c.Skill << " as it begins";
        Frames(1);
        EXPECT_EQ(blinking.AliveCount(), before + 1) << c.Skill << " after its first frame";
        TheStage->KillAllMonsterAllianceCharacters();
        Seconds(6);
    }
}

TEST_F(CrusadesBossesTest, ZaydunsBallistaComesWithinEightOnTheHerosSide) {
    Monster& zaydun = Spawn(MonsterAIType::Crusades_ZaydunAI, {0, 4});
    const Vec2 towardsHero = (Hero->Pos() - zaydun.Pos()).Normalized();
    for (int call = 0; call < 8; ++call) {
        Start(zaydun, "ZaydunSummonAction");
        // Looked at in the frame it comes, before it walks or is pushed by anyone.
        const auto& monsters = TheStage->CharactersOf(AllianceType::Monsters);
        const std::set<Character*> before(monsters.begin(), monsters.end());
        for (int frame = 0; frame < 150 && monsters.size() == before.size(); ++frame)
            Step();
        ASSERT_EQ(monsters.size(), before.size() + 1);
        const Character* ballista = *std::ranges::find_if(monsters, [&](Character* c) { return !before.contains(c); });
        const Vec2 offset = ballista->Pos() - zaydun.Pos();
        EXPECT_LE(offset.Magnitude(), 8.001f);
        EXPECT_GE(offset.Magnitude(), zaydun.ColliderRadius() - 0.001f);
        EXPECT_GE(Dot(offset, towardsHero), -0.001f);
        Seconds(2);
    }
}

TEST_F(CrusadesBossesTest, OnlyTheHardHochmeisterThrowsSlashes) {
    // The stand-in's wind-up lasts 1 s: the wave comes then, and the first dash runs from then for 1.5 s.
    const struct {
        MonsterAIType Type;
        const char* AreaAttack;
        const char* Dashes;
        std::size_t Ring;
        std::size_t FirstDash;
    } cases[] = {
        {MonsterAIType::CrusadesHochmeisterAI, "HochmeisterAreaAttackAction", "HochmeisterMultipleDashesAction", 0, 0},
        {MonsterAIType::CrusadesHochmeisterHardAI, "HochmeisterHardAreaAttackAction",
         "HochmeisterHardMultipleDashesAction", 8, 10},
    };
    for (const auto& c : cases) {
        Monster& boss = Spawn(c.Type, {0, 4});
        Start(boss, c.AreaAttack);
        Seconds(1.1f);
        const std::vector<Vec2> ring = ShotsWithin(boss.CenterPos(), 3);
        EXPECT_EQ(ring.size(), c.Ring) << Row->Name;
        if (!ring.empty()) {
            const std::vector<float> angles = SortedAnglesFrom({0, 1}, boss.CenterPos(), ring);
            for (std::size_t i = 0; i < angles.size(); ++i)
                EXPECT_NEAR(angles[i], -180 + 45 * static_cast<float>(i), 1) << i;
        }
        Seconds(6);
        // Five pairs in the first dash, 0.3 s apart from its start, each square to its way.
        Start(boss, c.Dashes);
        Hero->SetImmuneToHit();
        Seconds(2.45f);
        EXPECT_EQ(static_cast<std::size_t>(TheStage->AliveProjectileCount()), c.FirstDash) << Row->Name;
        Hero->UnsetImmuneToHit();
        TheStage->KillAllMonsterAllianceCharacters();
        Seconds(6);
    }
}

// The straight dashes of Hochmeister, Edmarr and Kadirun take their way once, as they start: a hero standing on the
// boss's feet then gives none, and the boss stays put for the whole run, wherever the hero goes.
TEST_F(CrusadesBossesTest, AStraightDashThatStartsOnTheHeroStaysPut) {
    const struct {
        MonsterAIType Type;
        const char* Skill;
    } cases[] = {
        {MonsterAIType::CrusadesHochmeisterAI, "HochmeisterMultipleDashesAction"},
        {MonsterAIType::CrusadesHochmeisterHardAI, "HochmeisterHardMultipleDashesAction"},
        {MonsterAIType::CrusadesEdmarrAI, "EdmarrDashAndProjectilesAction"},
        {MonsterAIType::CrusadesKadirunAI, "KadirunDashAndProjectilesAction"},
    };
    for (const auto& c : cases) {
        Monster& boss = Spawn(c.Type, {0, 4});
        Hero->SetImmuneToHit();
        BossSkill& skill = Start(boss, c.Skill);
        const float start = skill.Start() + skill.Measure("attack01_ready");
        skill.Update(TheStage.get(), 0.02f, start - 0.01f);
        const Vec2 stand = boss.Pos();
        Hero->GetNode().SetPosition(stand);
        skill.Update(TheStage.get(), 0.02f, start + 0.01f);
        Hero->GetNode().SetPosition({0, -8});
        for (float t = start + 0.03f; t < start + 1; t += 0.02f)
            skill.Update(TheStage.get(), 0.02f, t);
        EXPECT_LT(Distance(boss.Pos(), stand), 1e-4f) << Row->Name;
        Hero->UnsetImmuneToHit();
        boss.ForceKillSelf(*TheStage);
        TheStage->KillAllMonsterAllianceCharacters();
        Seconds(6);
    }
}

TEST_F(CrusadesBossesTest, KadirunsTwoRingsLeaveInFifteenDegreeSteps) {
    Monster& kadirun = Spawn(MonsterAIType::CrusadesKadirunAI, {0, 4});
    Start(kadirun, "KadirunCircleProjectilesAction");
    // The stand-in's wind-up lasts 1 s; the rings leave then and 0.4 s later.
    Seconds(1.5f);
    const std::vector<Vec2> slashes = ShotsWithin(kadirun.CenterPos(), 20);
    ASSERT_EQ(slashes.size(), 24u);
    const std::vector<float> angles = SortedAnglesFrom({1, 0}, kadirun.CenterPos(), slashes);
    for (std::size_t i = 0; i < angles.size(); ++i)
        EXPECT_NEAR(angles[i], -180 + 15 * static_cast<float>(i), 1) << i;
}

TEST_F(CrusadesBossesTest, KadirunsArrowsCrossWithinFiveOfWhereTheHeroStoodAsHeBegan) {
    Monster& kadirun = Spawn(MonsterAIType::CrusadesKadirunAI, {0, 4});
    const Vec2 hero = Hero->Pos();
    Start(kadirun, "KadirunRandomRangeAttacksAction");
    Hero->GetNode().SetPosition({8, -8});
    // The arrows leave in the first frame past the shot's hit, 1.3 s in, 35 behind their points; a frame later each
    // has flown one unit.
    Seconds(1.3f);
    Frames(1);
    const std::vector<Vec2> starts = ShotsWithin(hero, 100);
    ASSERT_EQ(starts.size(), 7u);
    Frames(1);
    const std::vector<Vec2> next = ShotsWithin(hero, 100);
    ASSERT_EQ(next.size(), 7u);
    for (const Vec2 start : starts) {
        EXPECT_NEAR(Distance(start, hero), 35, 5.1f);
        const Vec2 on = *std::ranges::min_element(next, {}, [&](Vec2 p) { return Distance(p, start); });
        const Vec2 way = (on - start).Normalized();
        const Vec2 toHero = hero - start;
        EXPECT_LE(std::abs(way.X * toHero.Y - way.Y * toHero.X), 5.01f) << "the line misses the hero's circle";
        EXPECT_GT(Dot(way, toHero), 0) << "flies away from the hero";
    }
}

TEST_F(CrusadesBossesTest, TheBatteringRamThrowsFourRingsOfArrowsInItsTwoSecondRam) {
    Monster& ram = Spawn(MonsterAIType::Crusades_BatteringRamAI, {0, 4});
    Start(ram, "BatteringRamProjectileDashAction");
    Hero->SetImmuneToHit();
    // The stand-in's wind-up lasts 1 s; rings leave 0, 0.5, 1 and 1.5 s into the ram, and none as it ends at 2 s.
    // Each is caught just after it leaves, still about the ram's centre.
    Seconds(1.04f);
    for (const std::size_t ring : {8u, 8u, 8u, 8u, 0u}) {
        EXPECT_EQ(ShotsWithin(ram.CenterPos(), 1.5f).size(), ring);
        Seconds(0.5f);
    }
}

// The ramming clip plays once at its own speed and the finish follows it while the ram runs on; the skill lasts the
// wind-up, the 2 s ram and the finish.
TEST_F(CrusadesBossesTest, TheBatteringRamsClipPlaysOnceAndTheFinishFollowsItMidRam) {
    Monster& ram = Spawn(MonsterAIType::Crusades_BatteringRamAI, {0, 4});
    BossSkill& skill = Start(ram, "BatteringRamProjectileDashAction");
    EXPECT_NEAR(skill.Duration(), 1 + 2 + 1, 1e-4f);
    Seconds(1.5f);
    EXPECT_EQ(BodyTrack(ram)->Clip->Name, "attack01");
    EXPECT_FALSE(BodyTrack(ram)->Loop);
    const Vec2 before = ram.Pos();
    Seconds(0.8f);
    EXPECT_EQ(BodyTrack(ram)->Clip->Name, "attack01_finish");
    EXPECT_NEAR(Distance(ram.Pos(), before), 12 * 0.8f, 0.3f) << "still ramming";
}

// The ship's summoning finish follows its wait clip played in full, not the wait that the skill counts.
TEST_F(CrusadesBossesTest, TheShipsSummonFinishesOnlyAfterItsWaitClip) {
    Monster& ship = Spawn(MonsterAIType::Crusades_EasternEmpireShipAI, {0, 4});
    BossSkill& skill = Start(ship, "EasternEmpireShipSummonAction");
    EXPECT_NEAR(skill.Duration(), 1 + 0.3f + 1, 1e-4f);
    Seconds(1.9f);
    EXPECT_EQ(BodyTrack(ship)->Clip->Name, "attack03_idle");
    Seconds(0.2f);
    EXPECT_EQ(BodyTrack(ship)->Clip->Name, "attack03_finish");
}

// The ship's volleys come between the firing clip's hit and its end: seven as a rule, none when the hit is its end.
TEST_F(CrusadesBossesTest, TheShipsCannonsFireSevenVolleysUnlessTheHitEndsTheClip) {
    const BossRow& row = *FindBoss(MonsterAIType::Crusades_EasternEmpireShipAI);
    for (const float hit : {0.3f, 1.0f}) {
        Monster& ship = SpawnBoss(row, std::make_unique<StillStrategy>(), {0, 4});
        ReplaceClip(ship, {.Name = "attaCK04_fire", .Duration = 1, .Events = {{.Name = "hit", .Time = hit}}});
        Hero->GetNode().SetPosition({-12, -12});
        StartBossSkill(*TheStage, ship, Hero, SkillNamed(row, "EasternEmpireShipReflectionObjectAction"));
        while (!ship.Action().IsIdle())
            Frames(1);
        EXPECT_EQ(AreaEffectsOf<ReflectionAreaEffectObject>().size(), hit < 1 ? 14u : 0u) << hit;
        TheStage->KillAllMonsterAllianceCharacters();
        Seconds(13);
    }
}

// Each stone is thrown at half its size and grows to it in a quarter of a second; its size is its colliding radius
// over 0.7.
TEST_F(CrusadesBossesTest, TheShipsStonesGrowFromHalfTheirSize) {
    Monster& ship = Spawn(MonsterAIType::Crusades_EasternEmpireShipAI);
    Hero->GetNode().SetPosition({-12, -12});
    Start(ship, "EasternEmpireShipStoneProjectileAction");
    const auto stones = [&] {
        std::vector<IStageProjectile*> found;
        TheStage->FindAliveProjectilesInArea(AllianceType::Monsters, CircularTargetArea({0, 0}, 1000), found);
        return found;
    };
    while (stones().empty() && !ship.Action().IsIdle())
        Frames(1);
    const auto shares = [&] {
        std::vector<float> found;
        for (IStageProjectile* stone : stones())
            found.push_back(stone->SceneObject().LocalScale().X / (stone->CollidingRadius() / 0.7f));
        return found;
    };
    ASSERT_EQ(stones().size(), 8u);
    for (const float share : shares()) {
        EXPECT_GE(share, 0.5f);
        EXPECT_LT(share, 0.7f) << "one frame into a growth of 0.25 s";
    }
    Seconds(0.3f);
    for (const float share : shares())
        EXPECT_NEAR(share, 1, 1e-4f);
}

// The stone burst shows its own clip where each slam lands: Zaydun's shock wave, the Anubis mask's circle and the hard
// Dr. Lee's landing.
TEST_F(CrusadesBossesTest, EachSlamShowsTheStoneBurstPlayingItsClip) {
    const struct {
        MonsterAIType Type;
        const char* Skill;
    } cases[] = {
        {MonsterAIType::Crusades_ZaydunAI, "ZaydunAreaAttackAction"},
        {MonsterAIType::EgyptAnubisMaskAI, "AreaAttack"},
        {MonsterAIType::EarthGuardian_DrLeeHardAI, "DrLeeHardDashAction"},
    };
    for (const auto& slam : cases) {
        Hero->GetNode().SetPosition({0, -8});
        Monster& boss = Spawn(slam.Type, {0, 4});
        Engine::Node& burst = LentBurst();
        ASSERT_NE(burst.FindComponent<Engine::Rig>(), nullptr);
        Start(boss, slam.Skill);
        while (!burst.IsActive() && !boss.Action().IsIdle())
            Frames(1);
        EXPECT_TRUE(burst.IsActive()) << Row->Name;
        EXPECT_EQ(FirstTrackClip(burst), "attacK2_effu") << Row->Name;
        TheStage->KillAllMonsterAllianceCharacters();
        Seconds(6);
    }
}

TEST_F(CrusadesBossesTest, CorvainsThreeStrikesScatterEighteenFieldsWithinFifteenOfHim) {
    Monster& corvain = Spawn(MonsterAIType::Crusades_CorvainAI, {0, 4});
    Engine::Node& burst = LentBurst();
    Start(corvain, "CorvainAreaAttackAction");
    // Wind-up and three strikes of 1 s each with the stand-in; the burst plays its clip from the first strike on.
    Seconds(1.4f);
    EXPECT_TRUE(burst.IsActive());
    EXPECT_EQ(FirstTrackClip(burst), "attacK2_effu");
    Seconds(2.65f);
    const std::vector<Vec2> fields = AreaEffectsOf<SkeletalBodyAreaEffectObject>();
    ASSERT_EQ(fields.size(), 18u);
    for (const Vec2 field : fields)
        EXPECT_LE(Distance(field, corvain.CenterPos()), 15.001f);
}

TEST_F(CrusadesBossesTest, TheShipsHullPiecesPassTheirHitsOnAndDieWithIt) {
    const BossRow& row = *FindBoss(MonsterAIType::Crusades_EasternEmpireShipAI);
    Monster& ship = SpawnBoss(row, CreateBossIdleStrategy(row, true), {0, 4});
    const auto pieces = [this] {
        std::vector<Character*> found;
        for (Character* character : TheStage->CharactersOf(AllianceType::Monsters))
            if (character->Type == CharacterType::Crusades_EasternEmpireShip_Collider && !character->IsDead())
                found.push_back(character);
        return found;
    };
    EXPECT_TRUE(pieces().empty()) << "none while it waits";
    // Past its first wait of 2 s it fights, and two pieces come.
    Seconds(2.5f);
    ASSERT_EQ(pieces().size(), 2u);
    Character& piece = *pieces().front();
    const float shipHp = ship.CurrentHP(), pieceHp = piece.CurrentHP();
    piece.Hitted(*TheStage, Hero, 100, false, {}, piece.Pos(), "");
    EXPECT_LT(ship.CurrentHP(), shipHp);
    EXPECT_FLOAT_EQ(piece.CurrentHP(), pieceHp);
    ship.ForceKillSelf(*TheStage);
    Seconds(1);
    EXPECT_TRUE(pieces().empty()) << "the pieces go with the ship";
}

// The hull hurts whoever stands in it once a period, 1 over the ship's contact speed or 10 s without one. The
// crusades ship hurts as soon as it begins to wait, the dungeon's one period later. The hero stands in the hull but
// out of the ship's own reach, and the 1.9 s watched lie inside the first wait.
TEST_F(CrusadesBossesTest, TheShipsHullHurtsOnceAPeriodFromItsFirstWait) {
    const struct {
        MonsterAIType Type;
        Vec2 At;
        float ContactSpeed;
        std::size_t Hits;
    } cases[] = {
        {MonsterAIType::Crusades_EasternEmpireShipAI, {4, -10}, 2, 4},
        {MonsterAIType::Crusades_EasternEmpireShipAI, {4, -10}, 0, 1},
        {MonsterAIType::Crusades_EasternEmpireShipAI, {4, -10}, -1, 1},
        {MonsterAIType::Dungeon_Boss_EasternEmpireShipAI, {4, -8}, 2, 3},
        {MonsterAIType::Dungeon_Boss_EasternEmpireShipAI, {4, -8}, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.Type) << " at contact speed " << c.ContactSpeed);
        const BossRow& row = *FindBoss(c.Type);
        Monster& ship = SpawnBoss(row, std::make_unique<StillStrategy>(), c.At);
        ship.StaticData.CollisionAttackSpeed = c.ContactSpeed;
        const HitsTaken hits(*Hero);
        ship.Controller()->InitializeWith(ship, *TheStage, CreateBossIdleStrategy(row, true));
        Seconds(1.9f);
        EXPECT_EQ(hits.Hits.size(), c.Hits);
        for (const HitsTaken::Hit& hit : hits.Hits)
            EXPECT_EQ(hit.Attacker, &ship);
        ship.ForceKillSelf(*TheStage);
        Seconds(1);
    }
}

// Both ships are drawn from their feet up, and their hulls hurt there: from the feet to the height of the hit box,
// not below the drawn boat. The hero stands beside the hull, out of the ship's own reach.
TEST_F(CrusadesBossesTest, TheShipsHullHurtsFromItsFeetUpWhereTheBoatIsDrawn) {
    const struct {
        float AboveFeet;
        bool Hurts;
    } spots[] = {{-2, false}, {1, true}, {4, true}, {6, false}};
    for (const MonsterAIType type :
         {MonsterAIType::Crusades_EasternEmpireShipAI, MonsterAIType::Dungeon_Boss_EasternEmpireShipAI}) {
        for (const auto& spot : spots) {
            SCOPED_TRACE(testing::Message() << Base::EnumName(type) << " at " << spot.AboveFeet << " above the feet");
            const BossRow& row = *FindBoss(type);
            const Vec2 feet{0, 4};
            Monster& ship = SpawnBoss(row, std::make_unique<StillStrategy>(), feet);
            ship.StaticData.CollisionAttackSpeed = 2;
            const Vec2 beside = feet + Vec2{4.4f, spot.AboveFeet};
            Hero->GetNode().SetPosition(beside);
            const HitsTaken hits(*Hero);
            ship.Controller()->InitializeWith(ship, *TheStage, CreateBossIdleStrategy(row, true));
            for (int frame = 0; frame < 95; ++frame) {
                Frames(1);
                Hero->GetNode().SetPosition(beside);
            }
            EXPECT_EQ(!hits.Hits.empty(), spot.Hurts);
            ship.ForceKillSelf(*TheStage);
            Seconds(1);
        }
    }
}

// The captain's wind-up only warns: he turns as each run begins.
TEST(CrusadesDashes, ADashThatOpensTheSkillWindsUpInItsFirstFrame) {
    const OpeningDash dashes[] = {
        {MonsterAIType::Crusades_CrusadesCaptainAI, "CrusadesCaptainMultiDashAction", true, false},
        {MonsterAIType::CrusadesKadirunAI, "KadirunDashAndProjectilesAction"},
        {MonsterAIType::CrusadesEdmarrAI, "EdmarrDashAndProjectilesAction"},
        {MonsterAIType::CrusadesHochmeisterAI, "HochmeisterMultipleDashesAction"},
        {MonsterAIType::CrusadesHochmeisterHardAI, "HochmeisterHardMultipleDashesAction"},
        {MonsterAIType::Crusades_BatteringRamAI, "BatteringRamProjectileDashAction"},
    };
    for (const OpeningDash& dash : dashes)
        ExpectTheWindUpInItsFirstFrame(dash);
}

// Theodrin's wind-up only warns: he turns to the hero as the run starts.
TEST_F(CrusadesBossesTest, TheodrinTurnsToTheHeroAsHisRunStarts) {
    Hero->SetImmuneToHit();
    Monster& theodrin = Spawn(MonsterAIType::Crusades_TheodrinAI);
    Hero->GetNode().SetPosition(theodrin.Pos() + Vec2{10, 0});  // to his right; the art faces left
    const auto& animator = static_cast<SkeletalMonsterAnimationController&>(theodrin.AnimationController());
    const float ready = animator.FindAnimation("DashBegin")->Duration;
    const int indicators = TheStage->AliveIndicatorCount();
    Start(theodrin, "TheodrinDashAction");
    Frames(1);
    EXPECT_EQ(TheStage->AliveIndicatorCount(), indicators + 1);
    Seconds(ready - 0.06f);
    EXPECT_FALSE(animator.Body().IsFlippedX());
    Seconds(0.08f);
    EXPECT_TRUE(animator.Body().IsFlippedX());
}

}  // namespace
}  // namespace Vexel

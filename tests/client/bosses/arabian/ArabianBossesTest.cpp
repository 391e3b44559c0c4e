// Sinbad's potions, which all fly in from beyond the left edge of the arena, and his veteran warriors, who come at
// strengths of their own whatever his; Qasimir's warriors, who come at his; the witch queen's orbs, which leave her
// staff in a circle, a cross or a fan; Duvedudor's sand, which follows the hero; Aladdin's ring of pillars; the black
// cyclops's smashes on the side he last moved to, their points taken in the skill's first frame as Ruvovuru's is;
// Ruvovuru's eighteen fields about one point; the strewn sand's way and distance; Sinbad's and Duvedudor's rings of
// homing shots, which leave straight up whatever the hero does; and the dashes that open a skill, which wind up in its
// first frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "client/bosses/BossArena.h"
#include "client/stage/area_effects/monster/bodies/GroundLeavingBodies.h"
#include "client/stage/area_effects/monster/bodies/HomingBodies.h"
#include "client/stage/area_effects/monster/bodies/SplittingBodies.h"
#include "client/stage/area_effects/monster/ground/GroundFields.h"
#include "client/stage/area_effects/monster/ground/PoisonousAreaEffectObject.h"
#include "client/stage/area_effects/monster/strikes/TelegraphedStrikes.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/stages/MonsterStaticDataRepository.h"

namespace Vexel {
namespace {

class ArabianBossesTest : public testing::Test, public BossArena {
protected:
    Monster& SpawnSinbad(Vec2 at, float hpWeight = 1) { return Spawn(MonsterAIType::Arabian_SinbadAI, at, hpWeight); }

    Monster& Spawn(MonsterAIType type, Vec2 at, float hpWeight = 1) {
        _row = FindBoss(type);
        Monster& boss = CreateMonster(
            *TheStage, {.Type = BossBodyOf(*TheStage, *_row),
                        .Data = MonsterInstanceInitialData::CreateForStageMonster(at, hpWeight, 1, 0, 0, {}),
                        .IsBoss = true});
        boss.Controller()->InitializeWith(boss, *TheStage, std::make_unique<StillStrategy>());
        while (boss.Action().IsAppearing())
            Frames(1);
        return boss;
    }

    void Start(Monster& boss, const std::string& name) {
        StartBossSkill(*TheStage, boss, Hero, SkillNamed(*_row, name));
    }

    std::vector<Vec2> Potions() const {
        std::vector<Vec2> found;
        TheStage->ForAllAliveAreaEffects([&](IStageAreaEffect& effect) {
            if (dynamic_cast<PoisonPotion*>(&effect))
                found.push_back(effect.Position());
            return true;
        });
        return found;
    }

    const BossRow* _row = nullptr;
};

TEST_F(ArabianBossesTest, EveryPotionWaitsFiveUnitsBeyondTheArenasLeftEdgeAtItsMidHeight) {
    const Rect arena = TheStage->FenceRect().value_or(TheStage->WalkableArea());
    const Vec2 start{arena.XMin() - 5, arena.YMin() + arena.Height * 0.5f};
    const struct {
        const char* Skill;
        Vec2 At;
        std::size_t PerThrow;
    } cases[] = {
        {"SinbadMultiPoisonPotionThrowAction", {4, 4}, 6},  // right of the middle
        {"SinbadPoisonPotionThrowAction", {-4, 4}, 1},      // left of it
    };
    for (const auto& c : cases) {
        Monster& sinbad = SpawnSinbad(c.At);
        Start(sinbad, c.Skill);
        // Caught in the frame the first throw appears, while its potions still wait hidden.
        std::vector<Vec2> potions;
        while (potions.empty() && !sinbad.Action().IsIdle()) {
            Frames(1);
            potions = Potions();
        }
        ASSERT_EQ(potions.size(), c.PerThrow) << c.Skill;
        for (const Vec2 potion : potions)
            EXPECT_LT(Distance(potion, start), 0.01f) << c.Skill;
        while (!sinbad.Action().IsIdle())
            Frames(1);
        sinbad.ForceKillSelf(*TheStage);
        Seconds(8);
    }
}

TEST_F(ArabianBossesTest, TheVeteranWarriorsComeAtTheirOwnWeightsNotSinbads) {
    Monster& sinbad = SpawnSinbad({0, 4}, 5);
    Start(sinbad, "SinbadSummonAction");
    while (!sinbad.Action().IsIdle())
        Frames(1);
    std::vector<Character*> warriors;
    for (Character* character : TheStage->CharactersOf(AllianceType::Monsters))
        if (character->Type == CharacterType::Arabian_EliteVeteranWarrior)
            warriors.push_back(character);
    ASSERT_EQ(warriors.size(), 2u);
    const float baseHp = TheStage->Data().Monsters().Get(CharacterType::Arabian_EliteVeteranWarrior).MaxHP;
    for (const Character* warrior : warriors)
        EXPECT_FLOAT_EQ(warrior->MaxHP(), baseHp * 238.22f);
}

TEST_F(ArabianBossesTest, QasimirsWarriorsComeAsStrongAsHeIs) {
    Monster& qasimir = Spawn(MonsterAIType::Arabian_QasimirAI, {0, 4}, 5);
    Start(qasimir, "QasimirSummonAction");
    while (!qasimir.Action().IsIdle())
        Frames(1);
    std::vector<Character*> warriors;
    for (Character* character : TheStage->CharactersOf(AllianceType::Monsters))
        if (character->Type == CharacterType::Arabian_Warrior)
            warriors.push_back(character);
    ASSERT_EQ(warriors.size(), 2u);
    const float baseHp = TheStage->Data().Monsters().Get(CharacterType::Arabian_Warrior).MaxHP;
    for (const Character* warrior : warriors)
        EXPECT_FLOAT_EQ(warrior->MaxHP(), baseHp * 5);
}

TEST_F(ArabianBossesTest, TheWitchQueensOrbsLeaveHerStaffInOneFrame) {
    const struct {
        const char* Skill;
        bool AtTheHero;
        std::vector<float> Angles;
    } cases[] = {
        {"WitchQueenCircleSplitObjectAction", false, {-180, -120, -60, 0, 60, 120}},
        {"WitchQueenCrossSplitObjectAction", false, {-180, -90, 0, 90}},
        {"WitchQueenSectorSplitObjectAction", true, {-48, -24, 0, 24, 48}},
    };
    for (const auto& c : cases) {
        Monster& queen = Spawn(MonsterAIType::Arabian_WitchQueenAI, {0, 4});
        Start(queen, c.Skill);
        while (AreaEffectsOf<SplitAreaEffectObject>().empty() && !queen.Action().IsIdle())
            Frames(1);
        const CharacterHandle hero(Hero);
        const Vec2 staff = Cast(*TheStage, queen, hero, 0, 0).Bone("fire");
        ASSERT_GT(Distance(staff, queen.CenterPos()), 1) << "the stand-in's staff should stand clear of her body";
        const std::vector<Vec2> thrown = AreaEffectsOf<SplitAreaEffectObject>();
        ASSERT_EQ(thrown.size(), c.Angles.size()) << c.Skill;
        // A tenth of a second later, at 10 units a second, each is one unit out from the tip.
        Seconds(0.1f);
        const std::vector<Vec2> flying = AreaEffectsOf<SplitAreaEffectObject>();
        ASSERT_EQ(flying.size(), c.Angles.size()) << c.Skill;
        for (const Vec2 orb : flying)
            EXPECT_NEAR(Distance(orb, staff), 1, 0.25f) << c.Skill;
        const Vec2 axis = c.AtTheHero ? (Hero->Pos() - staff).Normalized() : Vec2{0, 1};
        const std::vector<float> angles = SortedAnglesFrom(axis, staff, flying);
        for (std::size_t i = 0; i < angles.size(); ++i)
            EXPECT_NEAR(angles[i], c.Angles[i], 1) << c.Skill << " " << i;
        queen.ForceKillSelf(*TheStage);
        Seconds(6);
    }
}

TEST_F(ArabianBossesTest, TheHomingRingsLeaveTheCentreStraightUpAndEvery45Degrees) {
    const struct {
        MonsterAIType Boss;
        const char* Skill;
    } cases[] = {
        {MonsterAIType::Arabian_SinbadAI, "SinbadHomingObjectAction"},
        {MonsterAIType::Arabian_DuvedudorAI, "DuvedudorHomingObjectAction"},
    };
    for (const auto& c : cases) {
        Monster& boss = Spawn(c.Boss, {0, 4});
        // The hero stands to the right, so that a ring turned at the hero would start there.
        Hero->GetNode().SetPosition({12, 4});
        Start(boss, c.Skill);
        while (AreaEffectsOf<HomingProjectileAreaEffectObject>().empty() && !boss.Action().IsIdle())
            Frames(1);
        const Vec2 centre = boss.CenterPos();
        // 0.05 s at 12 units a second: each has left 0.6 out and has barely begun to turn.
        Seconds(0.05f);
        const std::vector<Vec2> shots = AreaEffectsOf<HomingProjectileAreaEffectObject>();
        ASSERT_EQ(shots.size(), 8u) << c.Skill;
        for (const Vec2 shot : shots)
            EXPECT_NEAR(Distance(shot, centre), 0.6f, 0.2f) << c.Skill;
        const std::vector<float> angles = SortedAnglesFrom({0, 1}, centre, shots);
        for (std::size_t i = 0; i < angles.size(); ++i)
            EXPECT_NEAR(angles[i], -180 + 45 * static_cast<float>(i), 5) << c.Skill << " " << i;
        boss.ForceKillSelf(*TheStage);
        Seconds(9);
    }
}

// The ball that leaves the Genie while the hero is down still chases the hero, who may get back up; with no one to
// chase it would hang where it was thrown.
TEST_F(ArabianBossesTest, TheGeniesBallThrownAtAFallenHeroChasesTheHero) {
    Monster& genie = Spawn(MonsterAIType::Arabian_GenieAI, {0, 4});
    Hero->GetNode().SetPosition({12, 4});
    Start(genie, "GenieHomingSandObjectAction");
    Frames(1);
    Hero->Action().ChangeTo(TheStage.get(), std::make_unique<DeadAction>(Vec2{}, *Hero, Hero->AnimationController()));
    while (AreaEffectsOf<GenieSandHomingObject>().empty() && !genie.Action().IsIdle())
        Frames(1);
    ASSERT_EQ(AreaEffectsOf<GenieSandHomingObject>().size(), 1u);
    const Vec2 thrown = AreaEffectsOf<GenieSandHomingObject>()[0];
    Seconds(1);
    ASSERT_EQ(AreaEffectsOf<GenieSandHomingObject>().size(), 1u);
    const Vec2 ball = AreaEffectsOf<GenieSandHomingObject>()[0];
    // 6 units a second, turning from a standstill towards the hero on the right.
    EXPECT_GT(ball.X - thrown.X, 1);
    EXPECT_LT(Distance(ball, Hero->Pos()), Distance(thrown, Hero->Pos()));
}

TEST_F(ArabianBossesTest, DuvedudorsSandFallsWhereTheHeroStoodAtEachHit) {
    Monster& duvedudor = Spawn(MonsterAIType::Arabian_DuvedudorAI, {0, 4});
    Start(duvedudor, "DuvedudorAreaEffectAction");
    // The stand-in's wind-up and each loop of the attack last 1 s, the hit 0.3 s into a loop.
    const Vec2 spots[] = {{-6, -8}, {0, -10}, {6, -8}};
    Seconds(0.5f);
    for (const Vec2 spot : spots) {
        Hero->GetNode().SetPosition(spot);
        Seconds(1);
    }
    std::vector<Vec2> fields = AreaEffectsOf<SkeletalBodyAreaEffectObject>();
    ASSERT_EQ(fields.size(), 3u);
    std::ranges::sort(fields, [](Vec2 a, Vec2 b) { return a.X < b.X; });
    for (std::size_t i = 0; i < fields.size(); ++i)
        EXPECT_LT(Distance(fields[i], spots[i]), 0.01f) << i;
}

TEST_F(ArabianBossesTest, AladdinsPillarsStandFiveFromHisCentreTheFirstStraightAbove) {
    Monster& aladdin = Spawn(MonsterAIType::Arabian_AladdinAI, {0, 4});
    Start(aladdin, "AladdinFireAreaEffectAction");
    // The stand-in's wind-up lasts 1 s and the attack's hit falls 0.3 s into it.
    Seconds(1.4f);
    const std::vector<Vec2> pillars = AreaEffectsOf<FirePillarAreaEffectObject>();
    ASSERT_EQ(pillars.size(), 6u);
    for (const Vec2 pillar : pillars)
        EXPECT_NEAR(Distance(pillar, aladdin.CenterPos()), 5, 1e-3f);
    const std::vector<float> angles = SortedAnglesFrom({0, 1}, aladdin.CenterPos(), pillars);
    for (std::size_t i = 0; i < angles.size(); ++i)
        EXPECT_NEAR(angles[i], -180 + 60 * static_cast<float>(i), 0.1f) << i;
}

TEST_F(ArabianBossesTest, TheCyclopsSmashesSixToTheSideHeLastMovedToAndThreeBelow) {
    const struct {
        Vec2 MoveDir;
        float Side;
    } cases[] = {{{1, 0}, 6}, {{-1, 0}, -6}, {{0, 1}, -6}, {{0, 0}, -6}};
    for (const auto& c : cases) {
        Monster& cyclops = Spawn(MonsterAIType::Arabian_BlackCyclopsAI, {0, 4});
        cyclops.MoveDir = c.MoveDir;
        const Vec2 smash = cyclops.CenterPos() + Vec2{c.Side, -3};
        Start(cyclops, "BlackCyclopsCircleProjectileAction");
        // Wind-up, wait and the smash's hit: 2.3 s with the stand-in; the slashes leave the smash point.
        Seconds(2.32f);
        EXPECT_EQ(ShotsWithin(smash, 1.5f).size(), 8u) << c.MoveDir.X << "," << c.MoveDir.Y;
        cyclops.ForceKillSelf(*TheStage);
        Seconds(6);
    }
}

// A smash point is a step of the skill's start: it is taken and warned in the skill's first frame, beside where the
// boss stands then, on the side he last moved to by then.
TEST_F(ArabianBossesTest, SmashPointsAreTakenAndWarnedInTheSkillsFirstFrame) {
    const struct {
        MonsterAIType Type;
        const char* Skill;
        float Side;
    } cases[] = {
        {MonsterAIType::Arabian_BlackCyclopsAI, "BlackCyclopsCircleProjectileAction", 6},
        {MonsterAIType::Arabian_BlackCyclopsAI, "BlackCyclopsSplitObjectAction", 6},
        {MonsterAIType::Arabian_RuvovuruAI, "RuvovuruMultiAreaEffectAction", 5},
    };
    const auto circles = [this] {
        std::vector<Vec2> found;
        for (const auto& root : TheStage->RelatedScene().Roots())
            for (const IndicatorObjectBase* indicator : root->ComponentsInChildren<IndicatorObjectBase>())
                if (indicator->PoolKey() == IndicatorType::CircularAttackRange && !indicator->IsInPool() &&
                    indicator->GetNode().IsActive())
                    found.push_back(indicator->GetNode().Position());
        return found;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Skill);
        Monster& boss = Spawn(c.Type, {0, 4});
        boss.MoveDir = {-1, 0};
        Start(boss, c.Skill);
        EXPECT_TRUE(circles().empty()) << "as it begins";
        boss.GetNode().SetPosition({-3, 2});
        boss.MoveDir = {1, 0};
        Frames(1);
        const std::vector<Vec2> laid = circles();
        ASSERT_EQ(laid.size(), 1u);
        EXPECT_LT(Distance(laid[0], boss.CenterPos() + Vec2{c.Side, -3}), 1e-3f);
        boss.ForceKillSelf(*TheStage);
        Seconds(6);
    }
}

// Sand strewn about a point takes, for each field, a way as a point of the unit disc made unit, then a distance
// uniform up to the reach, drawn in that order.
TEST_F(ArabianBossesTest, StrewnSandTakesAWayFromTheDiscThenADistance) {
    const struct {
        MonsterAIType Type;
        const char* Skill;
        float Reach;
    } cases[] = {
        {MonsterAIType::Arabian_AladdinAI, "AladdinMultiSandAreaEffectAction", 8},
        {MonsterAIType::Arabian_GenieAI, "GenieMultiSandAreaEffectAction", 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Skill);
        Monster& boss = Spawn(c.Type, {0, 4});
        Start(boss, c.Skill);
        std::optional<Vec2> predicted;
        for (int frame = 0; frame < 500 && !predicted; ++frame) {
            Random copy = TheStage->GetRandom();
            const Vec2 centre = Hero->Pos();
            Frames(1);
            if (AreaEffectsOf<SkeletalBodyAreaEffectObject>().empty())
                continue;
            const Vec2 way = copy.InsideUnitCircle().Normalized();
            predicted = centre + way * copy.Range(0.0f, c.Reach);
        }
        ASSERT_TRUE(predicted);
        const std::vector<Vec2> fields = AreaEffectsOf<SkeletalBodyAreaEffectObject>();
        EXPECT_TRUE(std::ranges::any_of(fields, [&](Vec2 at) { return Distance(at, *predicted) < 1e-3f; }));
        boss.ForceKillSelf(*TheStage);
        Seconds(10);
    }
}

TEST_F(ArabianBossesTest, RuvovurusThreeSmashesScatterEighteenFieldsAboutOnePoint) {
    Monster& ruvovuru = Spawn(MonsterAIType::Arabian_RuvovuruAI, {0, 4});
    const Vec2 point = ruvovuru.CenterPos() + Vec2{-5, -3};
    Engine::Node& burst = LentBurst();
    Start(ruvovuru, "RuvovuruMultiAreaEffectAction");
    Frames(1);
    // The boss walks off once the point is taken: it stays where it was, and the burst shows there with its clip.
    ruvovuru.GetNode().SetPosition({8, 4});
    Seconds(1.38f);
    EXPECT_TRUE(burst.IsActive());
    EXPECT_EQ(FirstTrackClip(burst), "attacK2_effu");
    EXPECT_LT(Distance(burst.Position(), point), 0.01f);
    Seconds(2.7f);
    const std::vector<Vec2> fields = AreaEffectsOf<SkeletalBodyAreaEffectObject>();
    ASSERT_EQ(fields.size(), 18u);
    for (const Vec2 field : fields)
        EXPECT_LE(Distance(field, point), 15.001f);
}

TEST(ArabianDashes, ADashThatOpensTheSkillWindsUpInItsFirstFrame) {
    const OpeningDash dashes[] = {
        {MonsterAIType::Arabian_AladdinAI, "AladdinDashAction"},
        {MonsterAIType::Arabian_GenieAI, "GenieDashAction", false},
        {MonsterAIType::Arabian_AlibabaAI, "AlibabaMultiDashAction"},
        {MonsterAIType::Arabian_BlackCyclopsAI, "BlackCyclopsDashAction"},
        {MonsterAIType::Arabian_RuvovuruAI, "RuvovuruDashHomingObjectAction"},
    };
    for (const OpeningDash& dash : dashes)
        ExpectTheWindUpInItsFirstFrame(dash);
}

}  // namespace
}  // namespace Vexel

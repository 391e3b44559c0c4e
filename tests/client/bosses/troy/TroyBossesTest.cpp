// The Troy bosses: the horse's stars of spears, its army and gait, Achilles's lopsided fans, Ares's vanishing leap and
// Zeus's lightning; Achilles's spray and the general's call take their aim in the skill's first frame, spears and
// shields keep the arena of the skill's start, the dashes of Achilles and Hector take their way once, and the clips
// set by steps show from the skill's first frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "client/bosses/BossArena.h"
#include "client/stage/area_effects/monster/strikes/LightningStrikes.h"
#include "client/stage/characters/MonsterAnimationController.h"
#include "client/stage/characters/TargetAreas.h"
#include "client/stage/runtime/StageObjects.h"
#include "engine/animation/Rig.h"
#include "engine/scene/Node.h"

namespace Vexel {
namespace {

class TroyBossesTest : public testing::Test, public BossRowArena {
protected:
    static Vec2 BoneOf(Monster& boss, const char* name) {
        auto& animator = static_cast<SkeletalMonsterAnimationController&>(boss.AnimationController());
        return animator.Body().FindBone(name)->WorldPosition();
    }
};

TEST_F(TroyBossesTest, TheHorsesStarsOfSpearsTurnTenDegreesAVolley) {
    Monster& horse = Spawn(MonsterAIType::TroyTrojanHorseAI);
    const Vec2 bone = BoneOf(horse, "spear02");
    Start(horse, "ProjectileSkill");
    // Volley a leaves 0.1 + 0.5a s in; the spears fly 10 a second, so a new star is the one still by the bone.
    const struct {
        float At;
        float Offset;
    } volleys[] = {{0.12f, 0}, {0.62f, 10}, {1.12f, 20}, {1.62f, 30}, {2.12f, 40}, {2.62f, 50}};
    float elapsed = 0;
    for (const auto& volley : volleys) {
        Seconds(volley.At - elapsed);
        elapsed = volley.At;
        const std::vector<float> angles = SortedAnglesFrom({0, 1}, bone, ShotsWithin(bone, 1));
        std::vector<float> expected;
        for (int i = 0; i < 8; ++i) {
            const float angle = volley.Offset + 45.0f * static_cast<float>(i);
            expected.push_back(angle >= 180 ? angle - 360 : angle);
        }
        std::ranges::sort(expected);
        ASSERT_EQ(angles.size(), 8u) << volley.At;
        for (std::size_t i = 0; i < 8; ++i)
            EXPECT_NEAR(angles[i], expected[i], 1) << volley.At << " " << i;
    }
}

TEST_F(TroyBossesTest, TheHorsesArmyComesOutBelowItsBonesOnlyWhenTheClipRunsOut) {
    const auto soldiers = [this](CharacterType type) {
        std::vector<Vec2> found;
        for (Character* character : TheStage->CharactersOf(AllianceType::Monsters))
            if (character->Type == type)
                found.push_back(character->Pos());
        return found;
    };
    {
        Monster& horse = Spawn(MonsterAIType::TroyTrojanHorseAI);
        Start(horse, "SummonArmySkill");
        Seconds(1);
        horse.Action().ChangeTo(TheStage.get(), std::make_unique<StunAction>(horse.AnimationController(), 1));
        Seconds(1.5f);
        EXPECT_TRUE(soldiers(CharacterType::Summon_GreekSoldier).empty());
        EXPECT_TRUE(soldiers(CharacterType::Summon_TrojanAssaultSoldier).empty());
    }
    Monster& horse = Spawn(MonsterAIType::TroyTrojanHorseAI, {0, 8});
    std::vector<Vec2> expectedA, expectedB;
    for (const char* bone : {"Sol_ud2", "Sol_ud3", "Sol_ud4", "Sol_ud5", "Sol_ud6"})
        expectedA.push_back(BoneOf(horse, bone) - Vec2{0, 1.5f});
    for (const char* bone : {"SolB_ud2", "SolB_ud4", "SolB_ud6", "SolB_ud8", "SolB_ud10"})
        expectedB.push_back(BoneOf(horse, bone) - Vec2{0, 1.5f});
    Start(horse, "SummonArmySkill");
    while (!horse.Action().IsIdle())
        Frames(1);
    Frames(1);
    const struct {
        CharacterType Type;
        std::vector<Vec2>& Expected;
    } cases[] = {{CharacterType::Summon_GreekSoldier, expectedA},
                 {CharacterType::Summon_TrojanAssaultSoldier, expectedB}};
    for (const auto& c : cases) {
        const std::vector<Vec2> found = soldiers(c.Type);
        ASSERT_EQ(found.size(), 5u);
        // Those that land inside the horse are pushed out of its body at once.
        for (const Vec2 at : c.Expected)
            EXPECT_TRUE(std::ranges::any_of(found, [at](Vec2 p) { return Distance(p, at) < 1; })) << at.X;
    }
}

TEST_F(TroyBossesTest, TheHorseWalksForwardsToTheLeftBacksToTheRightAndAlwaysFacesLeft) {
    Monster& horse = Spawn(MonsterAIType::TroyTrojanHorseAI);
    auto& animator = static_cast<SkeletalMonsterAnimationController&>(horse.AnimationController());
    const struct {
        Vec2 Way;
        const char* Clip;
    } cases[] = {{{5, 0}, "move_b"}, {{-5, 0}, "move_f"}, {{0, 5}, "move_f"}, {{3, -4}, "move_b"}};
    for (const auto& c : cases) {
        const Vec2 before = horse.Pos();
        animator.UpdateBodyDirectionByMoveDirection({1, 0});
        Row->MoveBetween(*TheStage, horse, c.Way);
        EXPECT_EQ(animator.GetCurrentAnimation(), animator.FindAnimation(c.Clip)) << c.Clip;
        EXPECT_GT(Dot(horse.Pos() - before, c.Way), 0);
        // The rig is drawn facing left.
        EXPECT_FALSE(animator.IsFlippedX());
    }
}

TEST_F(TroyBossesTest, AchillesThrowsLopsidedFansOfTenAlongTheWayToTheHeroAsTheThrowBegins) {
    Monster& achilles = Spawn(MonsterAIType::TroyAchillesAI, {-6, 6});
    Start(achilles, "DashAndRangeAttacks");
    // The dash lasts its ready clip, a second and its landing clip; the first fan leaves a clip later.
    while (ShotsWithin(achilles.CenterPos(), 2).empty() && !achilles.Action().IsIdle())
        Frames(1);
    ASSERT_FALSE(achilles.Action().IsIdle());
    const Vec2 aim = (Hero->Pos() - achilles.Pos()).Normalized();
    const std::vector<float> angles = SortedAnglesFrom(aim, achilles.CenterPos(), ShotsWithin(achilles.CenterPos(), 2));
    ASSERT_EQ(angles.size(), 10u);
    for (int i = 0; i < 10; ++i)
        EXPECT_NEAR(angles[static_cast<std::size_t>(i)], 15.0f * static_cast<float>(i - 5), 1) << i;
}

TEST_F(TroyBossesTest, AresCannotBeSeenOrHitInTheAirAndLandsOnTheMarkedSpot) {
    for (const bool cutShort : {true, false}) {
        SCOPED_TRACE(cutShort);
        Monster& ares = Spawn(MonsterAIType::TroyAresAI, {cutShort ? -6.0f : 6.0f, 4});
        const Vec2 takeOff = ares.Pos();
        Start(ares, "LandingAttackSkill");
        Seconds(0.9f);  // past the 0.8 s jump
        EXPECT_TRUE(ares.IsImmuneToHit());
        EXPECT_FALSE(ares.GetNode().IsActive());
        if (cutShort) {
            ares.Action().ChangeTo(TheStage.get(), std::make_unique<StunAction>(ares.AnimationController(), 1));
            EXPECT_TRUE(ares.GetNode().IsActive());
            EXPECT_FALSE(ares.IsImmuneToHit());
            EXPECT_NEAR(Distance(ares.Pos(), takeOff), 0, 0.01f);
        } else {
            const Vec2 spot = Hero->CenterPos();
            Seconds(1.3f);  // the landing's hit, 0.2 s into it, a second after the jump
            EXPECT_TRUE(ares.GetNode().IsActive());
            EXPECT_FALSE(ares.IsImmuneToHit());
            EXPECT_NEAR(Distance(ares.Pos(), spot), 0, 0.3f);
        }
        Seconds(1.5f);
    }
}

TEST_F(TroyBossesTest, AresRunsOnIntoHisLandingThreeUnitsPastTheWarnedLane) {
    Monster& ares = Spawn(MonsterAIType::TroyAresAI, {0, 12});
    const Vec2 start = ares.Pos();
    Start(ares, "DashSkill");
    Hero->SetImmuneToHit();  // so that the run is not stopped by a hit
    while (!ares.Action().IsIdle())
        Frames(1);
    // 1.2 s warned at 15, and 0.2 s more into the landing clip.
    EXPECT_NEAR(Distance(ares.Pos(), start), 15 * 1.4f, 0.4f);
}

TEST_F(TroyBossesTest, TheGreekGeneralHeadsForAPointOnHisSideOfTheHeroReaimingOncePerSecond) {
    Row = FindBoss(MonsterAIType::TroyGreekGeneralAI);
    Monster& general = SpawnBoss(*Row, CreateBossIdleStrategy(*Row), {0, 12});
    // Wait out his first skill, then watch the cool time between it and the next.
    while (general.Action().IsIdle())
        Frames(1);
    while (!general.Action().IsIdle())
        Frames(1);
    int turns = 0;
    Vec2 last = general.Pos(), heading;
    for (int frame = 0; frame < 70 && general.Action().IsIdle(); ++frame) {
        Frames(1);
        const Vec2 step = general.Pos() - last;
        last = general.Pos();
        if (step.SqrMagnitude() < 1e-8f)
            continue;
        const Vec2 way = step.Normalized();
        if (heading.SqrMagnitude() > 0 && Dot(way, heading) < 0.9999f)
            ++turns;
        heading = way;
    }
    // The first heading is chosen as the cool time begins, the second a second later; 1.5 s allows no third.
    EXPECT_LE(turns, 1);
    // From 20 away he comes closer, towards about 8 from the hero.
    EXPECT_LT(Distance(general.Pos(), Hero->Pos()), 20);
}

TEST_F(TroyBossesTest, ZeusRainsTenStrikesNearTheHeroAndRingsEightRoundWhereItStood) {
    Monster& zeus = Spawn(MonsterAIType::TroyZeusAI);
    Start(zeus, "RandomLightningSkill");
    const Vec2 heroCentre = Hero->CenterPos();
    while (!zeus.Action().IsIdle())
        Frames(1);
    const std::vector<Vec2> rain = AreaEffectsOf<ZeusLightningAreaEffectObject>();
    ASSERT_EQ(rain.size(), 10u);
    for (const Vec2 spot : rain)
        EXPECT_LE(Distance(spot, heroCentre), 6.01f);

    Start(zeus, "CircleLightningSkill");
    Hero->GetNode().Translate({3, 0});  // the ring stays where the hero stood
    while (!zeus.Action().IsIdle())
        Frames(1);
    std::vector<Vec2> ring;
    for (const Vec2 spot : AreaEffectsOf<ZeusLightningAreaEffectObject>())
        if (std::ranges::find(rain, spot) == rain.end())
            ring.push_back(spot);
    ASSERT_EQ(ring.size(), 8u);
    const std::vector<float> angles = SortedAnglesFrom({0, 1}, heroCentre, ring);
    for (int i = 0; i < 8; ++i) {
        EXPECT_NEAR(Distance(ring[static_cast<std::size_t>(i)], heroCentre), 5, 0.01f);
        EXPECT_NEAR(angles[static_cast<std::size_t>(i)], -180 + 45.0f * static_cast<float>(i), 0.1f);
    }
}

// Achilles turns and takes the spray's aim in the skill's first frame, as a step at the skill's start does, not as it
// begins: a hero who steps to his right, where the art does not face, as the skill begins is sprayed where he went.
TEST_F(TroyBossesTest, AchillesSpraysRoundWhereTheHeroIsInTheSkillsFirstFrame) {
    Hero->SetImmuneToHit();
    Hero->EnableColliders(false);
    Monster& achilles = Spawn(MonsterAIType::TroyAchillesAI);
    const Engine::Rig& body = static_cast<SkeletalMonsterAnimationController&>(achilles.AnimationController()).Body();
    ASSERT_FALSE(body.IsFlippedX());
    Start(achilles, "RandomRangeAttacks");
    EXPECT_FALSE(body.IsFlippedX());
    Hero->GetNode().SetPosition(achilles.Pos() + Vec2{10, 0});
    Frames(1);
    EXPECT_TRUE(body.IsFlippedX());
    std::set<IStageProjectile*> thorns;
    while (!achilles.Action().IsIdle()) {
        Frames(1);
        std::vector<IStageProjectile*> found;
        TheStage->FindAliveProjectilesInArea(AllianceType::Monsters, CircularTargetArea(achilles.CenterPos(), 1),
                                             found);
        thorns.insert(found.begin(), found.end());
    }
    // Caught as each leaves, within a unit of his middle; half a second on, every one of the fifteen has gone right.
    ASSERT_EQ(thorns.size(), 15u);
    Seconds(0.5f);
    for (IStageProjectile* thorn : thorns)
        EXPECT_GT(thorn->SceneObject().Position().X - achilles.CenterPos().X, 0);
}

// The general draws his soldiers' points in the skill's first frame, inside the arena of that frame: a fence put up
// as the skill begins holds both.
TEST_F(TroyBossesTest, TheGeneralsSoldiersComeInsideTheArenaOfTheSkillsFirstFrame) {
    const Rect fence = Rect::FromCenter({0, -2}, {6, 6});
    Monster& general = Spawn(MonsterAIType::TroyGreekGeneralAI);
    Start(general, "Summon");
    TheStage->SetFenceRect(fence);
    const auto& monsters = TheStage->CharactersOf(AllianceType::Monsters);
    std::set<Character*> seen(monsters.begin(), monsters.end());
    std::vector<Vec2> soldiers;
    while (!general.Action().IsIdle()) {
        Frames(1);
        for (Character* monster : monsters)
            if (seen.insert(monster).second)
                soldiers.push_back(monster->Pos());
    }
    ASSERT_EQ(soldiers.size(), 2u);
    for (const Vec2 soldier : soldiers)
        EXPECT_TRUE(fence.Contains(soldier)) << soldier.X << ", " << soldier.Y;
}

// The spears and the shields turn back at the arena as it was when the skill began: a fence put up afterwards,
// before the first throw, does not stop them.
TEST_F(TroyBossesTest, SpearsAndShieldsKeepTheArenaOfTheSkillsStart) {
    const struct {
        MonsterAIType Type;
        const char* Skill;
    } throws[] = {
        {MonsterAIType::TroyGreekGeneralAI, "ReturningSpear"},
        {MonsterAIType::TroyHectorAI, "LinearReflectiveShields"},
    };
    Hero->SetImmuneToHit();
    Hero->EnableColliders(false);
    for (const auto& thrown : throws) {
        SCOPED_TRACE(thrown.Skill);
        TheStage->SetFenceRect(std::nullopt);
        Monster& boss = Spawn(thrown.Type);
        Hero->GetNode().SetPosition(boss.Pos() + Vec2{10, 0});
        Start(boss, thrown.Skill);
        TheStage->SetFenceRect(Rect::FromCenter(boss.Pos(), {10, 10}));
        std::set<IStageAreaEffect*> beyondTheFence;
        for (int frame = 0; frame < 200; ++frame) {
            Frames(1);
            TheStage->ForAllAliveAreaEffects([&](IStageAreaEffect& effect) {
                if (effect.Position().X > boss.Pos().X + 6)
                    beyondTheFence.insert(&effect);
                return true;
            });
        }
        EXPECT_EQ(beyondTheFence.size(), 3u);
        TheStage->KillAllMonsterAllianceCharacters();
        Seconds(8);
    }
}

// The dashes of Achilles and Hector take their way once, as the run starts: a hero standing on the boss's feet then
// gives none, and the boss stays put for the whole run, wherever the hero goes.
TEST_F(TroyBossesTest, ADashThatStartsOnTheHeroStaysPut) {
    const struct {
        MonsterAIType Type;
        const char* Skill;
    } cases[] = {
        {MonsterAIType::TroyAchillesAI, "Dash"},
        {MonsterAIType::TroyAchillesAI, "DashAndRangeAttacks"},
        {MonsterAIType::TroyHectorAI, "MultipleDash"},
    };
    Hero->SetImmuneToHit();
    Hero->EnableColliders(false);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Skill);
        Monster& boss = Spawn(c.Type);
        BossSkill& skill = Start(boss, c.Skill);
        const float start = skill.Start() + skill.Measure("DashBegin");
        skill.Update(TheStage.get(), 0.02f, start - 0.01f);
        const Vec2 stand = boss.Pos();
        Hero->GetNode().SetPosition(stand);
        skill.Update(TheStage.get(), 0.02f, start + 0.01f);
        Hero->GetNode().SetPosition(stand + Vec2{8, 0});
        for (float t = start + 0.03f; t < start + 0.7f; t += 0.02f)
            skill.Update(TheStage.get(), 0.02f, t);
        EXPECT_LT(Distance(boss.Pos(), stand), 1e-4f);
        EXPECT_EQ(TakeStageErrors(), std::vector<std::string>{});
        boss.ForceKillSelf(*TheStage);
        TheStage->KillAllMonsterAllianceCharacters();
        Seconds(3);
    }
}

// The Troy skills that set each clip by a step of their own show the first from the skill's first frame.
TEST(TroyClips, ThoseSetByStepsShowFromTheSkillsFirstFrame) {
    const OpeningClip throws[] = {
        {MonsterAIType::TroyHectorAI, "FanShapeReflectiveShields", "PrepareSingleExecutionBegin"},
        {MonsterAIType::TroyHectorAI, "LinearReflectiveShields", "PrepareSingleExecutionBegin"},
        {MonsterAIType::TroyHectorAI, "MultipleDash", "DashBegin"},
        {MonsterAIType::TroyGreekGeneralAI, "ReturningSpear", "attack_1", 0.5f},
        {MonsterAIType::TroyGreekGeneralAI, "Summon", "attack_2", 0, 2},
    };
    for (const OpeningClip& thrown : throws)
        ExpectTheFirstClipInTheSkillsFirstFrame(thrown);
}

}  // namespace
}  // namespace Vexel

// The sea bosses' own ways of standing: the Kraken's tentacles that block the way while it fights and go with it,
// and the giant octopus's mirrored partner that shares its life.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <set>
#include <string>

#include "client/bosses/BossArena.h"
#include "client/foundation/CameraController.h"
#include "client/stage/area_effects/monster/bodies/BeadsAndLasers.h"
#include "client/stage/characters/MonsterAnimationController.h"
#include "engine/animation/Rig.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Host.h"
#include "engine/render/Camera.h"
#include "engine/render/Viewport.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace Vexel {
namespace {

class SeaBossesTest : public testing::Test, public BossArena {
protected:
    Engine::Node* Tentacle(const char* bone) const {
        Engine::Node* node = TheStage->RelatedScene().FindRoot(bone);
        return node && !node->IsDestroyed() ? node : nullptr;
    }

    // Whether the picture differs from the one before at that place in the world; nothing for a place outside the
    // view or the arena, where nothing is drawn.
    std::optional<bool> SeenDrawn(const Bitmap& before, const Bitmap& after, Vec2 world) const {
        const Engine::Camera& camera = GetOrCreateMainCamera(TheStage->RelatedScene());
        const Vec2 pixel = Engine::Viewport{after.Width(), after.Height()}.ToOutput(camera.WorldToCanvas(world));
        const int x = static_cast<int>(pixel.X), y = static_cast<int>(pixel.Y);
        if (x < 0 || y < 0 || x >= after.Width() || y >= after.Height() || !TheStage->WalkableArea().Contains(world))
            return std::nullopt;
        const Pixel was = before.At(x, y), is = after.At(x, y);
        return std::abs(was.R - is.R) + std::abs(was.G - is.G) + std::abs(was.B - is.B) > 30;
    }
    bool IsDrawn(const Bitmap& before, const Bitmap& after, Vec2 world) const {
        const std::optional<bool> drawn = SeenDrawn(before, after, world);
        EXPECT_TRUE(drawn.has_value()) << "out of sight: " << world.X << "," << world.Y;
        return drawn.value_or(false);
    }

    std::vector<Monster*> Octopuses() const {
        std::vector<Monster*> found;
        for (Character* character : TheStage->CharactersOf(AllianceType::Monsters))
            if (character->Type == CharacterType::Viking_BossGiantOctopus)
                found.push_back(static_cast<Monster*>(character));
        return found;
    }
};

TEST_F(SeaBossesTest, TheKrakensTentaclesBlockTheWayOnlyWhileItFightsAndDieWithIt) {
    const BossRow& row = *FindBoss(MonsterAIType::VikingKrakenAI);
    Monster& kraken = SpawnBoss(row, CreateBossIdleStrategy(row));
    Hero->SetImmuneToHit();
    Seconds(1);
    EXPECT_EQ(Tentacle("arm_rb7"), nullptr);  // idle: its body alone hurts
    Seconds(1.2f);
    Engine::Node* tip = Tentacle("arm_rb7");
    ASSERT_NE(tip, nullptr);
    const auto* wall = tip->FindComponent<Engine::CircleCollider>();
    ASSERT_NE(wall, nullptr);
    EXPECT_EQ(wall->Layer(), Engine::PhysicsLayer::LowWall);
    Frames(1);
    auto& body = static_cast<SkeletalMonsterAnimationController&>(kraken.AnimationController()).Body();
    EXPECT_LT(Distance(tip->Position(), body.FindBone("arm_rb7")->WorldPosition()), 1e-3f);

    kraken.ForceKillSelf(*TheStage);
    Frames(1);
    EXPECT_EQ(Tentacle("arm_rb7"), nullptr);
    EXPECT_EQ(Tentacle("hand_ra2"), nullptr);
}

TEST_F(SeaBossesTest, TheGiantOctopusCallsInItsMirrorOnceAndThePairShareOneLife) {
    const BossRow& row = *FindBoss(MonsterAIType::VikingGiantOctopusAI);
    Monster& octopus = SpawnBoss(row, CreateBossIdleStrategy(row), {-6, 2});
    Hero->SetImmuneToHit();
    Frames(2);
    std::vector<Monster*> pair = Octopuses();
    ASSERT_EQ(pair.size(), 2u);
    Monster& partner = *(pair[0] == &octopus ? pair[1] : pair[0]);
    EXPECT_EQ(partner.Pos(), Vec2(6, 2));
    Seconds(4);  // both in combat by now, and no third octopus
    EXPECT_EQ(Octopuses().size(), 2u);

    const float before = octopus.CurrentHP(), partnerBefore = partner.CurrentHP();
    partner.Hitted(*TheStage, Hero, 100, false, {}, partner.Pos(), "");
    EXPECT_LT(octopus.CurrentHP(), before);
    EXPECT_EQ(partner.CurrentHP(), partnerBefore);

    octopus.ForceKillSelf(*TheStage);
    EXPECT_TRUE(partner.IsDead());
}

TEST_F(SeaBossesTest, TheKrakensTentaclesSlamInTurnTheFourthAlwaysLastAndEachSlamThrowsThreeThorns) {
    const BossRow& row = *FindBoss(MonsterAIType::VikingKrakenAI);
    std::set<std::string> firsts;
    Hero->SetImmuneToHit();
    Monster& kraken = SpawnBoss(row);
    auto& body = static_cast<SkeletalMonsterAnimationController&>(kraken.AnimationController()).Body();
    for (int run = 0; run < 12; ++run) {
        SCOPED_TRACE(run);
        StartBossSkill(*TheStage, kraken, Hero, row.Skills[0]);
        // Ready 1 s, then a slam every quarter of a leg's 1 s, each at its 0.3 s hit; each leg waits for its turn.
        Seconds(1.1f);
        EXPECT_NE(body.CurrentAnimation(3), nullptr);
        for (int track = 4; track <= 6; ++track)
            EXPECT_EQ(body.CurrentAnimation(track), nullptr) << "track " << track;
        Seconds(1);
        ASSERT_NE(body.CurrentAnimation(6), nullptr);
        EXPECT_EQ(body.CurrentAnimation(6)->Name, "attack01_d");
        firsts.insert(body.CurrentAnimation(3)->Name);
        EXPECT_EQ(TheStage->AliveProjectileCount(), 12);
        Seconds(2);  // the thorns are spent
    }
    EXPECT_EQ(firsts.size(), 3u);  // a, b and c each open
}

// The skills an octopus starts over the seconds, in order.
std::vector<std::string> SkillsOver(BossArena& arena, Monster& octopus, float seconds) {
    std::vector<std::string> started;
    const ActionBase* seen = nullptr;
    for (int frame = 0; frame < static_cast<int>(seconds * 50); ++frame) {
        arena.Frames(1);
        const auto* skill = dynamic_cast<const BossSkill*>(&octopus.Action().CurrentAction());
        if (skill && skill != seen)
            started.push_back(skill->Name());
        seen = skill;
    }
    return started;
}

TEST_F(SeaBossesTest, TheGiantOctopusGlidesAfterAHeroCloseInFrontBeforeItsSkillsAndOnlyThen) {
    const BossRow& row = *FindBoss(MonsterAIType::VikingGiantOctopusAI);
    // Closer than 5 across it glides first; at 5 exactly, as further off, it only uses its skills.
    for (const float ahead : {4.0f, 5.0f, 6.0f}) {
        SCOPED_TRACE(ahead);
        BossArena arena;
        arena.Hero->SetImmuneToHit();
        arena.Hero->GetNode().SetPosition({-10.5f + ahead, 0});
        Monster& octopus = arena.SpawnBoss(row, CreateBossIdleStrategy(row), {-10.5f, 0});
        const std::vector<std::string> started = SkillsOver(arena, octopus, 25);
        ASSERT_GE(started.size(), 4u);
        EXPECT_EQ(started[0], "Move");  // to a height of its own as the fight begins
        const auto moves = std::count(started.begin() + 1, started.end(), "Move");
        if (ahead < 5) {
            EXPECT_GE(moves, 2);
            for (std::size_t i = 1; i + 1 < started.size(); ++i)
                EXPECT_FALSE(started[i] != "Move" && started[i + 1] != "Move") << "two skills without a glide";
        } else {
            EXPECT_EQ(moves, 0);
        }
    }
}

// Pushed a hair's breadth off the height it glides to, too near to give a way to step along, it still arrives and
// ends the glide, the first octopus and the hard one alike.
TEST_F(SeaBossesTest, TheGiantOctopusEndsAGlideThatStopsAHairsBreadthShortOfItsGoal) {
    for (const MonsterAIType type : {MonsterAIType::VikingGiantOctopusAI, MonsterAIType::EraHard_Boss_GiantOctopusAI}) {
        const BossRow& row = *FindBoss(type);
        SCOPED_TRACE(row.Name);
        BossArena arena;
        arena.Hero->SetImmuneToHit();
        arena.Hero->GetNode().SetPosition({0, -6});
        Monster& octopus = arena.SpawnBoss(row, std::make_unique<StillStrategy>(), {-10.5f, -6 + 4e-6f});
        const auto move = std::ranges::find(row.Skills, std::string("Move"), &SkillDefinition::Name);
        ASSERT_NE(move, row.Skills.end());
        StartBossSkill(*arena.TheStage, octopus, arena.Hero, *move);
        arena.Frames(3);
        EXPECT_TRUE(octopus.Action().IsIdle());
        EXPECT_EQ(octopus.Pos().Y, -6);
    }
}

// Each of the pair slams a circle of 7 whose centre lies 10 in front of it, towards the middle of the arena, so the
// mirror's warning lies beside the octopus that called it in: the warning is shown over the circle the slam hits,
// whichever way the octopus faces, the first one and the hard one alike.
TEST_F(SeaBossesTest, TheGiantOctopusesSlamTheCircleTheyWarnOfTenInFrontOfTheWayTheyFace) {
    // From the octopus along the way it faces; a hero is hit as its body touches the circle, so the one past the far
    // edge stands clear of it by more than its own size. Nearer than the circle the octopus's own body is in the way.
    struct Spot {
        float Ahead;
        bool Hurt;
    };
    const float clear = 17 + Hero->ColliderRadius() + 0.5f;
    const Spot spots[] = {{4, true}, {10, true}, {16, true}, {clear, false}, {-10, false}};
    for (const MonsterAIType type : {MonsterAIType::VikingGiantOctopusAI, MonsterAIType::EraHard_Boss_GiantOctopusAI})
        for (const float side : {-1.0f, 1.0f}) {
            const BossRow& row = *FindBoss(type);
            SCOPED_TRACE(row.Name + (side < 0 ? " on the left" : " on the right"));
            const Vec2 facing{-side, 0};
            for (const Spot& spot : spots) {
                SCOPED_TRACE(spot.Ahead);
                BossArena arena;
                Monster& octopus = arena.SpawnBoss(row, std::make_unique<StillStrategy>(), {10.5f * side, 2});
                octopus.AnimationController().UpdateBodyDirectionByMoveDirection(facing);
                const Vec2 hero = octopus.Pos() + facing * spot.Ahead;
                arena.Hero->GetNode().SetPosition(hero);
                const HitsTaken hits(*arena.Hero);
                StartBossSkill(*arena.TheStage, octopus, arena.Hero, row.Skills[0]);
                arena.Frames(1);
                std::vector<Vec2> warned;
                for (const auto& root : arena.TheStage->RelatedScene().Roots())
                    for (const auto* circle : root->ComponentsInChildren<CircularAttackRangeIndicator>())
                        if (!circle->IsInPool() && circle->GetNode().IsActive())
                            warned.push_back(circle->GetNode().Position());
                ASSERT_EQ(warned.size(), 1u);
                EXPECT_LT(Distance(warned[0], octopus.Pos() + facing * 10), 1e-4f);
                for (int frame = 0; frame < 50 * 5 && !octopus.Action().IsIdle(); ++frame)
                    arena.Frames(1);
                ASSERT_TRUE(octopus.Action().IsIdle());
                EXPECT_EQ(arena.Hero->Pos(), hero);
                EXPECT_EQ(!hits.Hits.empty(), spot.Hurt);
            }
        }
}

// The hard octopus's slam draws its pace from the stage's random as it begins, and the next skill is drawn after
// that: with the hero too far off for a glide, the skill after a first slam is the one the second of the frame's two
// draws picks from the other two.
TEST_F(SeaBossesTest, TheHardGiantOctopusDrawsItsNextSkillOnlyOnceItsSlamHasBegun) {
    const BossRow& row = *FindBoss(MonsterAIType::EraHard_Boss_GiantOctopusAI);
    int checked = 0, tellingApart = 0;
    for (std::uint64_t seed = 1; seed <= 40 && tellingApart < 3; ++seed) {
        SCOPED_TRACE(seed);
        BossArena arena;
        arena.Rng = Random(seed);
        arena.Hero->SetImmuneToHit();
        Monster& octopus = arena.SpawnBoss(row, CreateBossIdleStrategy(row), {-10.5f, 0});
        // Frames until the octopus begins a skill other than a glide; the random as that frame began.
        const ActionBase* seen = &octopus.Action().CurrentAction();
        Random before = arena.Rng;
        const auto nextSkill = [&] {
            for (int frame = 0; frame < 50 * 20; ++frame) {
                before = arena.Rng;
                arena.Frames(1);
                const auto* skill = dynamic_cast<const BossSkill*>(&octopus.Action().CurrentAction());
                const bool begun = skill && skill != seen;
                seen = skill;
                if (begun && skill->Name() != "Move")
                    return skill->Name();
            }
            return std::string();
        };
        if (nextSkill() != row.Skills[0].Name)
            continue;
        // Only a frame in which nothing else drew tells the order: its two draws are the slam's and the next skill's.
        Random twoOn = before, after = arena.Rng;
        twoOn.NextBits();
        twoOn.NextBits();
        if (twoOn.NextBits() != after.NextBits())
            continue;
        Random draws = before;
        const std::size_t first = Random(before).Index(2);
        draws.NextBits();
        const std::size_t second = draws.Index(2);
        EXPECT_EQ(nextSkill(), row.Skills[1 + second].Name);
        ++checked;
        tellingApart += first != second ? 1 : 0;
    }
    EXPECT_GE(tellingApart, 3) << checked << " slams checked";
}

TEST_F(SeaBossesTest, TheGiantOctopusGivesItsLaserBeamBackWhetherTheSweepRunsOutOrIsCutShort) {
    const BossRow& row = *FindBoss(MonsterAIType::VikingGiantOctopusAI);
    const SkillDefinition& laser = row.Skills[1];
    ASSERT_EQ(laser.Name, "WaterLaser");
    Monster& octopus = SpawnBoss(row);
    const std::size_t parts = octopus.GetNode().Children().size();
    for (const bool cut : {false, true}) {
        SCOPED_TRACE(cut ? "cut" : "whole");
        StartBossSkill(*TheStage, octopus, Hero, laser);
        Frames(1);
        EXPECT_EQ(octopus.GetNode().Children().size(), parts + 1);  // the beam rides on it
        if (cut)
            octopus.Action().ChangeTo(TheStage.get(), std::make_unique<StunAction>(octopus.AnimationController(), 1));
        Seconds(cut ? 1.2f : 5);
        EXPECT_TRUE(octopus.Action().IsIdle());
        EXPECT_EQ(octopus.GetNode().Children().size(), parts);
    }
}

// The first Kraken checks its moment each frame and fires on a frame landing on the hit; the hard one fires from its
// timeline, on the frame after. A stage frame after each update takes in what the update made; its clock stays far
// short of the hit.
TEST_F(SeaBossesTest, TheHardKrakensWaterLaserComesOnlyPastItsHitWhereTheFirstKrakensComesAtIt) {
    struct Case {
        MonsterAIType Type;
        const char* Skill;
        float Hold;
        std::size_t BeamsOnTheHit;
    };
    static constexpr float Ready = 0.5f, Attack = 1, Hit = 0.25f;
    for (const Case& c : {Case{MonsterAIType::VikingKrakenAI, "WaterLaser", 1, 1},
                          Case{MonsterAIType::EraHard_Boss_KrakenAI, "EraHard_Boss_KrakenWaterLaserAction", 0.3f, 0}}) {
        SCOPED_TRACE(c.Skill);
        const BossRow& row = *FindBoss(c.Type);
        Monster& kraken = SpawnBoss(row);
        ReplaceClip(kraken, {.Name = "attack02-03-04_ready", .Duration = Ready});
        ReplaceClip(kraken, {.Name = "attack02", .Duration = Attack, .Events = {{.Name = "hit", .Time = Hit}}});
        BossSkill& running = StartBossSkill(*TheStage, kraken, Hero, SkillNamed(row, c.Skill));
        float hit = running.Start() + Ready;
        hit += c.Hold;
        hit += Hit;
        const auto beamsAfterUpdateAt = [&](float now) {
            running.Update(TheStage.get(), 0.02f, now);
            Frames(1);
            return AreaEffectsOf<LaserAreaEffectObject>().size();
        };
        EXPECT_EQ(beamsAfterUpdateAt(hit - 0.02f), 0u);
        EXPECT_EQ(beamsAfterUpdateAt(hit), c.BeamsOnTheHit);
        EXPECT_EQ(beamsAfterUpdateAt(hit + 0.02f), 1u);
        kraken.ForceKillSelf(*TheStage);
        Seconds(8);
    }
}

// The water jet is the Kraken's effect rig, parented to it; the laser that hurts has no picture of its own. The jet
// leaves the mouth and lies along the laser as it sweeps, and nowhere else; the first Kraken's is the same.
TEST_F(SeaBossesTest, TheKrakensWaterJetIsDrawnAlongItsLaserAsItSweeps) {
    Hero->GetNode().SetPosition({5, -9});
    struct Case {
        MonsterAIType Type;
        const char* Skill;
        Vec2 At;    // where it faces the most of the arena
        float Far;  // near the end of a long laser, seen only where the view and the arena allow; 0 for none
    };
    int farSeen = 0;
    for (const auto& [type, skill, at, far] :
         {Case{MonsterAIType::EraHard_Boss_KrakenAI, "EraHard_Boss_KrakenWaterLaserAction", {5.5f, -2}, 0},
          Case{MonsterAIType::VikingKrakenAI, "WaterLaser", {5.5f, -2}, 0},
          Case{MonsterAIType::VikingGiantOctopusAI, "WaterLaser", {-5, -2}, 15},
          Case{MonsterAIType::EraHard_Boss_GiantOctopusAI, "DoGiantOctopusWaterLaserAction", {-5, -2}, 15}}) {
        SCOPED_TRACE(skill);
        const BossRow& row = *FindBoss(type);
        Monster& kraken = SpawnBoss(row, std::make_unique<StillStrategy>(), at);
        Frames(2);
        const Bitmap floor = Engine::CaptureWorld({540, 960});
        StartBossSkill(*TheStage, kraken, Hero, SkillNamed(row, skill));
        const LaserAreaEffectObject* laser = nullptr;
        for (int frame = 0; frame < 50 * 10 && !laser; ++frame) {
            Frames(1);
            TheStage->ForAllAliveAreaEffects([&laser](IStageAreaEffect& effect) {
                laser = laser ? laser : dynamic_cast<const LaserAreaEffectObject*>(&effect);
                return true;
            });
        }
        ASSERT_NE(laser, nullptr);
        // Early in the sweep, half-way and near its end.
        for (const int frames : {5, 30, 25}) {
            Frames(frames);
            ASSERT_TRUE(laser->IsAlive());
            const Bitmap picture = Engine::CaptureWorld({540, 960});
            const auto isDrawn = [&](Vec2 world) { return IsDrawn(floor, picture, world); };
            const Vec2 mouth = laser->Position();
            const float facing = laser->GetNode().Rotation();
            SCOPED_TRACE(facing);
            for (const float reach : {4.0f, 7.0f, 9.0f})
                EXPECT_TRUE(isDrawn(mouth + Vec2::Right.Rotated(facing) * reach))
                    << "along the laser, " << reach << " out";
            for (const float off : {-25.0f, 25.0f})
                EXPECT_FALSE(isDrawn(mouth + Vec2::Right.Rotated(facing + off) * 7)) << off << " degrees off it";
            if (const std::optional<bool> drawn =
                    SeenDrawn(floor, picture, mouth + Vec2::Right.Rotated(facing) * far)) {
                EXPECT_TRUE(*drawn) << "along the laser, " << far << " out";
                ++farSeen;
            }
        }
        for (Monster* octopus : Octopuses())
            octopus->ForceKillSelf(*TheStage);
        kraken.ForceKillSelf(*TheStage);
        Seconds(8);
    }
    EXPECT_GE(farSeen, 2);
}

constexpr const char* TentacleBones[] = {
    "arm_rb",   "arm_rb2",  "arm_rb3",  "arm_rb4",  "arm_rb5",  "arm_rb6",  "arm_rb7",  "arm_rb8",  "arm_rb9",
    "arm_ra",   "arm_ra2",  "arm_ra3",  "arm_ra4",  "arm_ra5",  "arm_ra6",  "hand_r",   "hand_ra",  "arm_ra7",
    "arm_ra8",  "arm_ra9",  "arm_ra10", "arm_ra11", "arm_ra12", "hand_r2",  "hand_ra2", "arm_rb10", "arm_rb11",
    "arm_rb12", "arm_rb13", "arm_rb14", "arm_rb15", "arm_rb16", "arm_rb17", "arm_rb18"};

// Its tentacles hurt and block along its arm and hand bones, each a circle of 1.2, up to 8 units from its feet: each
// is drawn there, for every Kraken and either way it faces, and nothing is drawn past the tips.
TEST_F(SeaBossesTest, TheKrakensTentaclesAreDrawnWhereTheyHurtAndBlock) {
    Hero->GetNode().SetPosition({0, -11});
    for (const MonsterAIType type :
         {MonsterAIType::VikingKrakenAI, MonsterAIType::EraHard_Boss_KrakenAI, MonsterAIType::Dungeon_Boss_KrakenAI}) {
        for (const float facing : {1.0f, -1.0f}) {
            SCOPED_TRACE(testing::Message() << static_cast<int>(type) << " facing " << facing);
            Frames(2);
            const Bitmap floor = Engine::CaptureWorld({540, 960});
            const Vec2 feet{facing * 3.5f, 3};
            Monster& kraken = SpawnBoss(*FindBoss(type), std::make_unique<StillStrategy>(), feet);
            auto& body = static_cast<SkeletalMonsterAnimationController&>(kraken.AnimationController()).Body();
            kraken.AnimationController().UpdateBodyDirectionByMoveDirection({-facing, 0});
            Frames(2);
            ASSERT_EQ(body.ScaleX, facing);
            const Bitmap picture = Engine::CaptureWorld({540, 960});
            for (const char* name : TentacleBones) {
                const Engine::RigBone* bone = body.FindBone(name);
                ASSERT_NE(bone, nullptr) << name;
                const Vec2 at = bone->WorldPosition();
                // Across the circle, not only at its centre.
                for (const Vec2 off : {Vec2{}, Vec2{0.8f, 0}, Vec2{0, -0.8f}})
                    EXPECT_TRUE(IsDrawn(floor, picture, at + off))
                        << name << " at " << at.X << "," << at.Y << " + " << off.X << "," << off.Y;
            }
            for (const Vec2 beyond : {Vec2{-9.4f, 1.2f}, Vec2{2.4f, -9.2f}, Vec2{-6.5f, -5}})
                EXPECT_FALSE(IsDrawn(floor, picture, feet + Vec2{facing * beyond.X, beyond.Y}))
                    << beyond.X << "," << beyond.Y;
            kraken.ForceKillSelf(*TheStage);
            Seconds(8);
        }
    }
}

}  // namespace
}  // namespace Vexel

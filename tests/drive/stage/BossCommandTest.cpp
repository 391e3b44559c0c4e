// vexel-drive's boss command: a run with pictures ends once each skill has its three, a fallen boss ends the fight
// unless another boss still stands, a boss does not fall before it has shown every skill, the view keeps the boss in
// sight off the arena's floor too, and a giant octopus and its mirror come in apart, as their stage brings them in.
// The pictures of a skill are timed by what its own boss lays out, not by its mirror's, and show the arena whole
// while ink narrows the hero's sight.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "base/Format.h"
#include "client/bosses/kit/BossSkill.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/UncalledSkills.h"
#include "client/foundation/CameraController.h"
#include "client/stage/characters/Character.h"
#include "client/stage/characters/StatusEffect.h"
#include "client/stage/heroes/PlayerCharacter.h"
#include "client/stage/monsters/Monster.h"
#include "client/stage/objects/indicators/IndicatorPool.h"
#include "client/stage/runtime/Stage.h"
#include "client/stage/skills/SkillSet.h"
#include "drive/BossCommand.h"
#include "drive/TestHomes.h"
#include "drive/UnattendedStage.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Camera.h"
#include "engine/render/ShapeRenderers.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameTime.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace Vexel {
namespace {

// Looks at the stage after every frame of a fight, once the command has moved the view, and may act on it. The boss
// fought is null once its body has left the stage.
class FightWatcher final : public Engine::Component {
public:
    using Look = std::function<void(Stage& stage, Character* boss, float seconds)>;
    explicit FightWatcher(Look look) : _look(std::move(look)) {}

    void LateUpdate() override {
        Stage* stage = Stage::Current();
        if (!stage)
            return;
        if (_boss.IsStale() && !_begunAt) {
            for (Character* monster : stage->CharactersOf(AllianceType::Monsters))
                if (monster->IsBoss()) {
                    _boss = CharacterHandle(*monster);
                    _begunAt = GameTime::Now();
                    break;
                }
        }
        if (_begunAt)
            _look(*stage, _boss.Get(), GameTime::Now() - *_begunAt);
    }

private:
    Look _look;
    CharacterHandle _boss;
    std::optional<float> _begunAt;
};

class BossCommandTest : public testing::Test {
protected:
    const BossRow& Row(const std::string& name) const {
        for (const BossRow* row : RegisteredBosses())
            if (row->Name == name)
                return *row;
        throw ArgumentException("There is no boss \"" + name + "\".");
    }

    // Fights the boss with the watcher looking on.
    BossReport Fight(const std::string& name, FightWatcher::Look look = {}, const std::filesystem::path& shots = {}) {
        Engine::Node& watcher = World.StageScene().CreateNode("FightWatcher");
        if (look)
            watcher.AddComponent<FightWatcher>(std::move(look));
        const BossReport report = FightBoss(World, 1, Row(name), shots);
        watcher.Destroy();
        return report;
    }

    HeadlessStageWorld World{{.Home = FreshHome("boss-command")}, 1};
};

// A boss that the standing hero wears down over minutes, and one whose opening glide gives way to its next skill
// before its halfway mark: each skill gets its three pictures, and the run ends soon after the last, where a run held
// to the fight's limit lasts 300 s.
TEST_F(BossCommandTest, ARunWithPicturesEndsOnceEachSkillHasItsThree) {
    for (const char* name : {"EraMix_TrojanHorse", "GiantOctopus"}) {
        SCOPED_TRACE(name);
        const std::filesystem::path shots = FreshHome(Format("boss-shots-{0}", name));
        const BossReport report = Fight(name, {}, shots);
        const BossRow& row = Row(name);
        std::set<std::string> expected;
        for (const std::vector<const SkillDefinition*>& skills : {SkillsOf(row), UncalledSkillsOf(row)})
            for (const SkillDefinition* skill : skills)
                for (int picture = 1; picture <= 3; ++picture)
                    expected.insert(Format("{0}_{1}_{2}.png", name, skill->Name, picture));
        std::set<std::string> drawn;
        for (const auto& file : std::filesystem::directory_iterator(shots))
            drawn.insert(file.path().filename().string());
        EXPECT_EQ(drawn, expected);
        EXPECT_EQ(report.SkillsUsed * 3, static_cast<int>(expected.size()));
        EXPECT_LT(report.FightSeconds, 60);
        EXPECT_EQ(report.Errors, 0);
        EXPECT_TRUE(report.PoolsAtBaseline);
    }
}

// Felled 5 s in, the octopus takes its mirror down with it and the fight ends there; a boss that outlives the one
// fought keeps it going until it falls too.
TEST_F(BossCommandTest, AFallenBossEndsTheFightUnlessAnotherBossStillStands) {
    static constexpr float FellsAt = 5, SecondFallsAt = 8;
    const BossReport mirrored = Fight("GiantOctopus", [](Stage& stage, Character* boss, float seconds) {
        if (seconds >= FellsAt && boss && !boss->IsDead())
            boss->ForceKillSelf(stage);
    });
    EXPECT_GE(mirrored.FightSeconds, FellsAt);
    EXPECT_LT(mirrored.FightSeconds, FellsAt + 0.5f);
    EXPECT_EQ(mirrored.Errors, 0);

    CharacterHandle second;
    const BossReport outlived = Fight("Lava", [&second](Stage& stage, Character* boss, float seconds) {
        if (seconds >= FellsAt && boss && !boss->IsDead()) {
            second =
                CreateMonster(stage, {.Type = static_cast<Monster&>(*boss).Type,
                                      .Data = MonsterInstanceInitialData::CreateForStageMonster({6, 4}, 1, 1, 0, 0, {}),
                                      .IsBoss = true});
            boss->ForceKillSelf(stage);
        }
        if (seconds >= SecondFallsAt)
            if (Character* standing = second.Get(); standing && !standing->IsDead())
                standing->ForceKillSelf(stage);
    });
    EXPECT_GE(outlived.FightSeconds, SecondFallsAt);
    EXPECT_LT(outlived.FightSeconds, SecondFallsAt + 0.5f);
}

// Beaten down to a sliver of life every frame, the shooting champion would fall to the hero's next blow after his
// first skill; he keeps enough to go on until he has drawn all four, and the fight ends there.
TEST_F(BossCommandTest, ABossWornDownFastStillShowsEverySkill) {
    const std::string name = "EraMix_Boss_ShootingChampion";
    const BossReport report = Fight(name, [](Stage&, Character* boss, float) {
        if (boss && !boss->IsDead())
            boss->SetCurrnetHP(1);
    });
    EXPECT_EQ(report.SkillsUsed, static_cast<int>(SkillsOf(Row(name)).size()));
    EXPECT_EQ(report.SkillsUsed, 4);
    EXPECT_LT(report.FightSeconds, 300);
    EXPECT_EQ(report.Errors, 0);
}

// The valor ranger's dash is not held to the arena, and at the end of one he stands off its floor; the view still
// shows him there, as it does everywhere else.
TEST_F(BossCommandTest, TheViewKeepsTheBossInSightOffTheArenasFloorToo) {
    int offTheFloor = 0, outOfSight = 0;
    Fight("ValorRanger", [&](Stage& stage, Character* boss, float) {
        if (!boss || boss->IsDead())
            return;
        offTheFloor += !stage.WalkableArea().Contains(boss->Pos());
        outOfSight += !CameraController::Current().MainCamera().VisibleRect().Contains(boss->CenterPos());
    });
    EXPECT_GT(offTheFloor, 0);
    EXPECT_EQ(outOfSight, 0);
}

// Their walled stage brings the octopus in at one side and its mirror at the other.
TEST_F(BossCommandTest, AGiantOctopusAndItsMirrorComeInAtEitherSide) {
    for (const char* name : {"GiantOctopus", "EraHard_Boss_GiantOctopus"}) {
        SCOPED_TRACE(name);
        std::vector<Vec2> pair;
        Fight(name, [&pair](Stage& stage, Character* boss, float) {
            if (!pair.empty() || !boss)
                return;
            std::vector<Vec2> standing;
            for (const Character* monster : stage.CharactersOf(AllianceType::Monsters))
                if (monster->IsBoss() && !monster->IsDead())
                    standing.push_back(monster->Pos());
            if (standing.size() == 2 && standing[0] == boss->Pos())
                pair = standing;
        });
        ASSERT_EQ(pair.size(), 2u);
        EXPECT_FLOAT_EQ(pair[0].X, -10.5f);
        EXPECT_FLOAT_EQ(pair[1].X, 10.5f);
        EXPECT_FLOAT_EQ(pair[0].Y, pair[1].Y);
    }
}

// Half a second into the octopus's slam its mirror lays out a circle of its own, in front of it and nearer the
// middle than the slam's. The slam laid out its one circle as it began and loses it at the blow, so its first two
// pictures come a moment after its start and the third once that circle has gone, within the skill; counted as the
// slam's, the mirror's circle would have taken the second half a second later.
TEST_F(BossCommandTest, ASkillsPicturesAreTimedByWhatItsOwnBossLaysOut) {
    static constexpr float Settle = 0.2f, Frames = 3.0f / 60, MirrorLaysOutAt = 0.5f;
    static const SkillDefinition MirrorsCircle{
        "MirrorsCircle", [](BossSkill& skill) {
            skill.SetLength(2);
            CreateCircularAttackRangeIndicator(skill.GetStage(), skill.Owner().Pos() + Vec2{-10, 0}, 7, 1.5f);
        }};
    const std::filesystem::path shots = FreshHome("boss-shots-timing");
    std::optional<float> slamStart, slamEnd;
    bool mirrorLaidOut = false;
    std::map<std::string, float> savedAt;
    float lastFrame = 0;
    Fight(
        "GiantOctopus",
        [&](Stage& stage, Character* boss, float) {
            // What the command saved after the last frame is found in this one.
            if (std::filesystem::exists(shots))
                for (const auto& file : std::filesystem::directory_iterator(shots))
                    savedAt.try_emplace(file.path().stem().string(), lastFrame);
            lastFrame = GameTime::Now();
            const auto* skill = boss ? dynamic_cast<const BossSkill*>(&boss->Action().CurrentAction()) : nullptr;
            if (skill && skill->Name() == "TentacleShockWave" && !slamStart) {
                slamStart = skill->Start();
                slamEnd = skill->Start() + skill->Duration();
            }
            if (!slamStart || mirrorLaidOut || GameTime::Now() < *slamStart + MirrorLaysOutAt)
                return;
            for (Character* monster : stage.CharactersOf(AllianceType::Monsters))
                if (monster->IsBoss() && monster != boss && !monster->IsDead()) {
                    StartBossSkill(stage, static_cast<Monster&>(*monster), stage.PC(), MirrorsCircle);
                    mirrorLaidOut = true;
                }
        },
        shots);
    ASSERT_TRUE(slamStart);
    EXPECT_TRUE(mirrorLaidOut);
    ASSERT_EQ(savedAt.count("GiantOctopus_TentacleShockWave_3"), 1u);
    for (const char* picture : {"GiantOctopus_TentacleShockWave_1", "GiantOctopus_TentacleShockWave_2"}) {
        SCOPED_TRACE(picture);
        EXPECT_GE(savedAt[picture], *slamStart + Settle);
        EXPECT_LE(savedAt[picture], *slamStart + Settle + Frames);
    }
    EXPECT_GT(savedAt["GiantOctopus_TentacleShockWave_3"], *slamStart + MirrorLaysOutAt + Settle);
    EXPECT_LE(savedAt["GiantOctopus_TentacleShockWave_3"], *slamEnd + Settle + Frames);
}

// With the hero's sight narrowed to a circle from the first frame to the last, no picture of the hard octopus's skills
// is mostly dark: the darkness is left out of them, and only of them.
TEST_F(BossCommandTest, PicturesShowTheArenaWholeWhileInkNarrowsTheHerosSight) {
    const std::filesystem::path shots = FreshHome("boss-shots-ink");
    int darkFrames = 0;
    Fight(
        "EraHard_Boss_GiantOctopus",
        [&darkFrames](Stage& stage, Character*, float) {
            PlayerCharacter* hero = stage.PC();
            if (!hero->StatusEffects().HasStatusEffect(StatusEffectType::VisionRestriction))
                hero->StatusEffects().TryAddStatusEffect(stage, *hero, StatusEffectType::VisionRestriction, 600,
                                                         stage.Now(), 6, 0);
            darkFrames += hero->GetNode().FindComponentInChildren<Engine::DarknessRenderer>() != nullptr;
        },
        shots);
    EXPECT_GT(darkFrames, 0);
    int pictures = 0;
    for (const auto& file : std::filesystem::directory_iterator(shots)) {
        SCOPED_TRACE(file.path().filename().string());
        const Engine::Bitmap picture = Engine::Bitmap::Load(file.path());
        const auto dark = std::ranges::count_if(
            picture.Pixels(), [](const Engine::Pixel& pixel) { return pixel.R < 24 && pixel.G < 24 && pixel.B < 24; });
        EXPECT_LT(dark * 4, std::ssize(picture.Pixels()));
        ++pictures;
    }
    EXPECT_EQ(pictures, 12);
}

}  // namespace
}  // namespace Vexel

/*
 * Shows the HUD as each kind of stage fills it and checks that no two of its pieces overlap and
 * none leaves the screen. Each StageKind in the list at the end becomes a test of its own: Show
 * turns its fields into calls on the stage's UI root and lets the animations settle, then the test
 * gathers the boxes of the visible pieces and compares them in pairs. A picture of each kind is
 * drawn as well, for looking at. A new HUD widget is covered only once its name is in Pieces.
 */
#include <string>
#include <vector>

#include "client/ui/stage/hud/AutoPlayHUDGroup.h"
#include "client/ui/stage/hud/ObjectivePanels.h"
#include "client/ui/stage/hud/StageChattingWindow.h"
#include "engine/render/Bitmap.h"
#include "engine/render/DrawList.h"
#include "engine/support/Pictures.h"
#include "engine/tween/Tweens.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/heroes/SkillStaticDataRepository.h"
#include "shared/static_data/modes/DefenceStaticDataRepository.h"

#include "client/ui/stage/StageSceneUIRootFixture.h"

namespace Vexel {
namespace {

// What a stage kind shows on top of the common counters once its hero has come in.
struct StageKind {
    // Also the test's suffix and part of the picture's name, so it must be unique and hold only
    // letters, digits and underscores, as GoogleTest asks of parameter names.
    const char* Name;
    StageType Type;
    bool Challenge = false;
    int QuestRows = 0;
    bool Defence = false;
    bool SpecialDefence = false;
    int Allies = 0;
    bool Boss = false;
    // Used only when Boss is set. A long name makes the boss bar's text wrap, which is a case of
    // its own below.
    const char* BossName = "Kraken";
    bool BossTimeAttack = false;
    bool AutoPlay = false;
    // Applied for every kind, so one that doesn't name a position has the chat window hidden.
    StageChattingWindowPosition Chat = StageChattingWindowPosition::Hide;
};

// GoogleTest finds this by argument-dependent lookup and prints the name in its messages; without
// it a failure would show the struct's raw bytes.
void PrintTo(const StageKind& kind, std::ostream* out) {
    *out << kind.Name;
}

// As many skills of each kind as the auto-play panel has slots for, which makes its rows their longest.
std::vector<Shared::SkillKey> EverySlotFilled() {
    std::vector<Shared::SkillKey> keys;
    const std::pair<Shared::SkillType, int> kinds[] = {{Shared::SkillType::Active, AcquiredSkillGroup::ActiveSlots},
                                                       {Shared::SkillType::Passive, AcquiredSkillGroup::PassiveSlots},
                                                       {Shared::SkillType::Watch, AcquiredSkillGroup::WatchSlots}};
    for (const auto& [type, slots] : kinds) {
        int taken = 0;
        // Skills are keyed by id and level, so taking level 1 alone counts each skill once. The
        // count stops at the number of slots, and a kind with fewer skills in the data simply
        // gives fewer keys.
        for (const auto& [key, row] : Shared::StaticDataRepository::Instance().Skills().Skills())
            if (key.Level == 1 && row.skillType == type && taken < slots) {
                keys.push_back(key);
                ++taken;
            }
    }
    return keys;
}

// The canvas box of a widget, in the root's units, y up.
Rect CanvasRect(const Widget& widget) {
    const Rect box = widget.LocalRect();
    const Vec2 a = widget.TransformPoint({box.XMin(), box.YMin()});
    const Vec2 b = widget.TransformPoint({box.XMin() + box.Width, box.YMin() + box.Height});
    // A mirrored widget swaps its corners: a box from -50 to 50, scaled by -1 and placed at 100,
    // gives a.X = 150 and b.X = 50, and sorting makes it 50 to 150 again. Two opposite corners
    // describe the box only while the widget isn't turned by an odd angle.
    return Rect::FromCorners({std::min(a.X, b.X), std::min(a.Y, b.Y)}, {std::max(a.X, b.X), std::max(a.Y, b.Y)});
}

class HUDLayoutTest : public StageSceneUIRootTest, public ::testing::WithParamInterface<StageKind> {
protected:
    void Show(const StageKind& kind) {
        // Comes first, as the calls below add to or fill the HUD that this sets up for the stage
        // type.
        StageRoot->Initialize(SceneType::Stage, Shared::HeroType::Zavod, kind.Type, 1, 1);
        StageRoot->ShowHUDForPreview(23, 0.4f, 214);
        StageRoot->FindDescendant("_stagePCStatGroup")->SetActive(true);
        if (kind.Challenge) {
            StageRoot->InitializeChallengeObjectiveDisplayer(Shared::ChallengeObjectiveType::EliminateMonsters, 600,
                                                             Shared::SkillId::Invalid);
            StageRoot->SetChallengeObjectiveAmountText(12, 600);
        }
        // The second row is made with the other flag, so two quest rows cover both kinds of
        // displayer.
        for (int i = 0; i < kind.QuestRows; ++i)
            StageRoot->DisplayCreateQuest(StageRoot->AddQuestDisplayer(i == 1), {}, true, "Rescue the scientist",
                                          GameTime::Now(), 30);
        if (kind.SpecialDefence)
            StageRoot->InitializeSpecialDefenceAssignmentDisplayer({.TargetAmount = 3, .Description = "Collect cores"});
        if (kind.Defence)
            StageRoot->InitializeDefenceAssignmentDisplayer(
                {.TargetAmount = 30, .TimeLimit = 20, .Description = "Hold"});
        // An ally's panel as it stands; the ally behind it plays no part in where it goes.
        for (int i = 0; i < kind.Allies; ++i)
            Resources.InstantiateFromResource<AllyCharacterDisplayer>(AllyCharacterDisplayer::TEMPLATE_PATH)
                .SetParent(StageRoot->FindDescendant("_allyCharacterGroup"), Keep::Local);
        if (kind.Boss) {
            // The bar is brought in by the event before it is filled, here to 700 of 1000.
            StageRoot->OnBossStageEventBegin(kind.BossName);
            StageRoot->UpdateBossHPBar(700, 1000);
        }
        if (kind.BossTimeAttack) {
            StageRoot->ShowBossTimeAttackTimer();
            StageRoot->UpdateBossTimeAttackTimer(48, false);
        }
        if (kind.AutoPlay) {
            StageRoot->FindDescendant("_autoPlayButton")->SetActive(true);
            // Full rows of skills make the panel as large as it gets, the hardest case for its
            // neighbours.
            StageRoot->AutoPlayPanel().Initialize(true, EverySlotFilled());
            // As for a player who owns a watch.
            StageRoot->FindDescendant("_watchSkills")->SetActive(true);
        }
        StageRoot->ChattingWindow().ApplyPosition(kind.Chat);
        StepSeconds(4);  // the objective and the auto-play figures are in, and the hint shows
        // Puts the acceleration widget at the end of any tween still running on it, so that it is
        // measured in its final state and not somewhere along the way.
        Tweens::Complete(StageRoot->Acceleration());
        Step();
        // The step may have moved or resized things, so the layout is brought up to date before
        // any box is read.
        Input.UpdateLayout();
    }
};

// The widgets that stand on the HUD, the auto-play hint among them. Left out: the stage title and the warning banner,
// which cross the HUD for a few seconds on purpose; the joystick, whose area is the lower screen; and the arrows, stat
// numbers and buff texts, which follow things on the field.
const char* const Pieces[] = {"_expBarGroup",
                              "_bossHPBarGroup",
                              "_killCount",
                              "_stageTimer",
                              "_bossTimeAttackTimer",
                              "_wallet",
                              "_stagePCStatGroup",
                              "_challengeObjectiveDisplayer",
                              "_specialDefenceAssignmentDisplayer",
                              "_defenceAssignmentDisplayer",
                              "_questDisplayerGroup",
                              "_allyCharacterGroup",
                              "_pauseButton",
                              "_accelerationButton",
                              "_autoPlayButton",
                              "_dps",
                              "_maxDps",
                              "_activeSkillPiece",
                              "_passiveSkillPiece",
                              "_watchSkills",
                              "_stageChattingWindow",
                              "_descriptionBackground"};

TEST_P(HUDLayoutTest, NothingOfTheHUDOverlaps) {
    const StageKind& kind = GetParam();
    Show(kind);
    struct Placed {
        std::string Name;
        Rect Box;
    };
    std::vector<Placed> placed;
    for (const char* name : Pieces) {
        Node* node = StageRoot->FindDescendant(name);
        // Every name has to exist even where its piece is hidden. A renamed widget therefore fails
        // here instead of dropping out of the check unnoticed.
        ASSERT_NE(node, nullptr) << name;
        const Widget* widget = node->FindComponent<Widget>();
        // Hidden pieces and groups with no area take no room, so they can't collide with anything.
        if (!widget->IsActiveInHierarchy() || widget->LocalRect().Width <= 0 || widget->LocalRect().Height <= 0)
            continue;
        placed.push_back({name, CanvasRect(*widget)});
    }
    // At least the bars, the counters, the stat row and the pause button.
    EXPECT_GE(placed.size(), 6u);
    // Centred on the origin, like the root's own units, so the boxes can be compared with it
    // directly.
    const Rect canvas = Rect::FromCenter({}, {CanvasWidth, CanvasHeight});
    for (std::size_t i = 0; i < placed.size(); ++i) {
        // A box wholly on the canvas comes back unchanged from the intersection. One that stands
        // 10 units past the right edge comes back 10 narrower and fails.
        EXPECT_EQ(canvas.Intersection(placed[i].Box), placed[i].Box) << placed[i].Name << " leaves the screen";
        // Starting at i + 1 takes each pair once and spares a piece from being compared with
        // itself. With all 22 pieces showing that would be 231 pairs.
        for (std::size_t j = i + 1; j < placed.size(); ++j) {
            // Needed only for the message, which tells how large the shared area is.
            const Rect both = placed[i].Box.Intersection(placed[j].Box);
            EXPECT_FALSE(placed[i].Box.Overlaps(placed[j].Box))
                << placed[i].Name << " and " << placed[j].Name << " share " << both.Width << " x " << both.Height;
        }
    }
    // The expectations above don't end the test, so the picture is also made for a layout that
    // failed, when it is of most use. Nothing is checked against it.
    DrawList list(Viewport{540, 960});
    Input.Draw(list);
    KeepPicture(Rasterize(list), std::string("hud_") + kind.Name);
}

// Fields left out keep the defaults of StageKind, so each entry names only what its stage adds.
// The lambda at the end turns Name into the test's suffix, so the second entry runs as
// StageKinds/HUDLayoutTest.NothingOfTheHUDOverlaps/chapter_boss and can be picked by a filter.
INSTANTIATE_TEST_SUITE_P(
    StageKinds, HUDLayoutTest,
    ::testing::Values(
        StageKind{.Name = "chapter", .Type = StageType::Chapter, .AutoPlay = true},
        StageKind{.Name = "chapter_boss", .Type = StageType::Chapter, .Boss = true, .AutoPlay = true},
        StageKind{.Name = "challenge",
                  .Type = StageType::ChapterChallenge,
                  .Challenge = true,
                  .QuestRows = 2,
                  .AutoPlay = true},
        // A name that wraps in the clock's room.
        StageKind{.Name = "challenge_boss",
                  .Type = StageType::ChapterChallenge,
                  .Challenge = true,
                  .QuestRows = 2,
                  .Boss = true,
                  .BossName = "Kraken, Terror of the Sunken Trench",
                  .AutoPlay = true},
        StageKind{.Name = "raid",
                  .Type = StageType::Raid,
                  .Allies = 2,
                  .AutoPlay = true,
                  .Chat = StageChattingWindowPosition::Left},
        StageKind{.Name = "raid_boss", .Type = StageType::Raid, .Allies = 2, .Boss = true, .AutoPlay = true},
        StageKind{.Name = "defence",
                  .Type = StageType::Defence,
                  .Defence = true,
                  .SpecialDefence = true,
                  .Allies = 1,
                  .AutoPlay = true,
                  .Chat = StageChattingWindowPosition::Right},
        StageKind{.Name = "defence_boss",
                  .Type = StageType::Defence,
                  .Defence = true,
                  .Allies = 1,
                  .Boss = true,
                  .AutoPlay = true},
        StageKind{.Name = "dungeon", .Type = StageType::Dungeon, .Allies = 2},
        StageKind{.Name = "dungeon_boss", .Type = StageType::Dungeon, .Boss = true, .BossTimeAttack = true},
        StageKind{.Name = "laboratory", .Type = StageType::Laboratory},
        StageKind{.Name = "laboratory_boss", .Type = StageType::Laboratory, .Boss = true}),
    [](const ::testing::TestParamInfo<StageKind>& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace Vexel

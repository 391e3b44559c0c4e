/*
 * Drives the developer screens of the client through taps, typed text and pointer events, then
 * checks the widgets together with the objects behind them. Each test launches on an emptied home
 * folder, and the viewer tests open their tool from the starter scene and step frames until the
 * wanted scene or widget is there. The damage viewer is checked by comparing its recorded hits
 * with the HP the dummies lost, the character viewer by its list, camera and animation clips. The
 * client's error count closes several tests, so a fault that shows on no widget can still fail
 * them.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <limits>
#include <thread>

#include <unistd.h>

#include "app/AnsweredFrames.h"
#include "app/App.h"
#include "base/Clock.h"
#include "base/Enum.h"
#include "base/Format.h"
#include "client/devtools/DPSViewerScene.h"
#include "client/foundation/CameraController.h"
#include "client/foundation/EngineGlobal.h"
#include "client/scenes/CharacterViewerCanvas.h"
#include "client/scenes/LobbyScene.h"
#include "client/scenes/StageScene.h"
#include "client/scenes/StartUpScenes.h"
#include "client/services/ClientSettings.h"
#include "client/stage/characters/CharacterAnimationController.h"
#include "client/stage/heroes/PlayerCharacter.h"
#include "client/stage/monsters/Monster.h"
#include "client/ui/common/cards/CharacterCardButton.h"
#include "client/ui/framework/UIServices.h"
#include "engine/animation/Rig.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameTime.h"
#include "engine/scene/Scene.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UIProbe.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/heroes/HeroStaticDataRepository.h"
#include "shared/static_data/stages/MonsterStaticDataRepository.h"

namespace Vexel {
namespace {

// The developer tools in the whole client without a window, reached the way a developer reaches them.
class DevToolsTest : public testing::Test {
protected:
    void Launch(bool development, std::optional<std::string> sampleAccount = std::nullopt) {
        Home = std::filesystem::path(testing::TempDir()) / ("dev-tools-test-" + std::to_string(getpid())) /
               testing::UnitTest::GetInstance()->current_test_info()->name();
        // The old client goes before the folder is emptied: closing it writes out its log, which
        // would otherwise land in the new run's folder. A second Launch in one test therefore
        // starts without the first one's data.
        Client.reset();
        std::filesystem::remove_all(Home);
        Client = std::make_unique<App>(
            AppOptions{.Home = Home, .Headless = true, .Development = development, .SampleAccount = sampleAccount},
            &Host);
    }
    void TearDown() override { Client.reset(); }

    bool RunUntil(const std::function<bool()>& condition, float seconds = 30) {
        for (int frame = 0; frame < seconds * FrameClock::TargetFrameRate; ++frame) {
            if (condition())
                return true;
            StepAndTakeAnswers(Host, *Client);
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return condition();
    }
    // The condition is never met, so the full count of frames runs, whatever the game's time scale
    // is; the result of false is expected and dropped.
    void Frames(float seconds) {
        RunUntil([] { return false; }, seconds);
    }
    // Waits for up to 30 seconds of frames, so a check with it can move the game on. If the widget
    // is already there, it returns without stepping.
    bool Shows(const char* name) {
        return RunUntil([name] { return UIProbe::Find(name) != nullptr; });
    }
    // Uses EXPECT because ASSERT returns without a value and cannot stand in a function that
    // returns a pointer. After a failure the result can be null, so callers assert it before use.
    template <class T>
    T* OpenFromStarter(const char* button) {
        EXPECT_TRUE(Shows(button)) << UIProbe::DumpTree();
        UIProbe::Tap(button);
        EXPECT_TRUE(RunUntil([] { return EngineGlobal::Scenes().GetCurrentScene<T>() != nullptr; }));
        return EngineGlobal::Scenes().GetCurrentScene<T>();
    }
    // Replaces what the field holds.
    void Type(const char* field, const std::string& text) {
        // The cast to a reference throws if the widget is no InputField. The field is emptied
        // first and tapped for the keyboard before the text is typed, and the last step lets the
        // client handle it.
        dynamic_cast<InputField&>(UIProbe::Get(field)).SetText("");
        UIProbe::Tap(field);
        UIProbe::Type(text);
        Host.Step(*Client);
    }

    std::filesystem::path Home;
    HeadlessHost Host;
    std::unique_ptr<App> Client;
};

TEST_F(DevToolsTest, OnlyADevelopmentRunOffersTheStarterTheViewersAndTheStageCommands) {
    Launch(false);
    // Holds for this run only: the next Launch destroys the client, so the code after it asks
    // EngineGlobal::Scenes() again.
    const SceneChanger& scenes = EngineGlobal::Scenes();
    EXPECT_NE(scenes.GetCurrentScene<SplashScene>(), nullptr);
    for (SceneType tool : {SceneType::DevelopmentStarter, SceneType::DPSViewer, SceneType::CharacterViewer})
        EXPECT_FALSE(scenes.HasScene(tool)) << EnumName(tool);
    // An empty function in a production run; calling it is only possible after a development
    // launch, as the chapter test does.
    EXPECT_FALSE(UIServices::Current().RunStageCommand);

    Launch(true);
    EXPECT_EQ(EngineGlobal::Scenes().GetCurrentScene()->GetSceneType(), SceneType::DevelopmentStarter);
    for (SceneType tool : {SceneType::DPSViewer, SceneType::CharacterViewer})
        EXPECT_TRUE(EngineGlobal::Scenes().HasScene(tool)) << EnumName(tool);
    EXPECT_TRUE(UIServices::Current().RunStageCommand);
    // The normal start-up is one tap away.
    UIProbe::Tap("_startGameButton");
    EXPECT_TRUE(RunUntil([] { return EngineGlobal::Scenes().GetCurrentScene<SplashScene>() != nullptr; }));
}

TEST_F(DevToolsTest, TheLoginPopupsStageCommandsEnterTheDevelopmentAndTestChapters) {
    // The popup is opened by a player who is logged in.
    Launch(true, "mid");
    ASSERT_TRUE(Shows("_startGameButton"));
    UIProbe::Tap("_startGameButton");
    // The lobby can be the current scene while loading still goes on, so both are asked before a
    // command is run.
    ASSERT_TRUE(RunUntil(
        [] { return EngineGlobal::Scenes().GetCurrentScene<LobbyScene>() && !EngineGlobal::Scenes().IsLoading(); },
        60));
    // The commands as the shipped settings name them for the first two developer logins.
    const auto& logins = UIServices::Current().Settings->DeveloperLogins;
    for (const auto& [account, chapter] : {std::pair{"qualimopr@zyk", -2}, std::pair{"plomikvaryb@jw", -1}}) {
        // Looked up by account name, so the order of the settings does not matter. The first
        // command is run from the lobby and the second from the first one's stage, so entering a
        // chapter has to work from both.
        const auto login = std::ranges::find(logins, std::string(account), &DeveloperLogin::AccountName);
        ASSERT_NE(login, logins.end()) << account;
        const std::string& command = login->Command;
        UIServices::Current().RunStageCommand(command);
        ASSERT_TRUE(RunUntil([] {
            auto* scene = EngineGlobal::Scenes().GetCurrentScene<StageScene>();
            return scene && scene->CurrentStage() && !EngineGlobal::Scenes().IsLoading();
        })) << command;
        EXPECT_EQ(EngineGlobal::Scenes().GetCurrentScene<StageScene>()->CurrentStage()->ChapterNumber(), chapter);
    }
    EXPECT_EQ(Client->ErrorCount(), 0);
}

// Every recorded hit, of the basic attack or of a skill, is damage a dummy lost, and the windows hold every hit up to
// their last boundary.
TEST_F(DevToolsTest, TheDamageViewersWindowsAddUpToTheDamageTheDummiesTook) {
    Launch(true);
    DPSViewerScene* scene = OpenFromStarter<DPSViewerScene>("_dpsViewerButton");
    ASSERT_NE(scene, nullptr);
    ASSERT_TRUE(Shows("_Zavod"));
    // A character card for each hero, in the order of the hero types, as a fresh hero of grade D: stars, no level.
    const Widget& grid = UIProbe::Get("_cardGrid");
    std::vector<Shared::HeroType> listed;
    for (const auto& child : grid.Children()) {
        const auto* card = dynamic_cast<const CharacterCardButton*>(child.get());
        ASSERT_NE(card, nullptr) << child->Name();
        listed.push_back(card->CharacterData().HeroType);
        EXPECT_EQ(card->CharacterData().Grade, Shared::Grade::D);
        EXPECT_EQ(card->CharacterData().Level, 1);
        EXPECT_TRUE(card->_characterGradeStarDisplayer->IsActive());
        EXPECT_FALSE(card->_levelText->IsActive());
        EXPECT_FALSE(card->_lockScreen->IsActive());
        EXPECT_FALSE(card->_selectStatusIcon->IsActive());
    }
    std::vector<Shared::HeroType> heroTypes;
    // Invalid is an enum value without a card. Comparing the two vectors then catches a missing
    // hero, a doubled one and a wrong order alike.
    for (const Shared::HeroType heroType : EnumValues<Shared::HeroType>())
        if (heroType != Shared::HeroType::Invalid)
            heroTypes.push_back(heroType);
    EXPECT_EQ(listed, heroTypes);
    // The grade is chosen before the hero's card is tapped, as the hero enters the stage with the
    // grade selected by then; its loadout is checked for S below.
    UIProbe::Tap("_characterGradeDropDown");
    Host.Step(*Client);
    UIProbe::Tap("Option6");  // S
    UIProbe::Tap("_Zavod");
    ASSERT_TRUE(Shows("_spawnMonsterButton"));
    // The viewer's row of buttons stands clear of the stage screen's pause and speed buttons.
    const Rect row = UIProbe::Get("_dpsViewerButtons").CanvasRect();
    for (const char* hud : {"_pauseButton", "_accelerationButton"})
        EXPECT_FALSE(row.Overlaps(UIProbe::Get(hud).CanvasRect())) << hud;
    ASSERT_NE(scene->Hero(), nullptr);
    EXPECT_EQ(scene->Hero()->Loadout().HeroData.Grade, Shared::Grade::S);
    // A hero made just now.
    EXPECT_LE(SystemClock().UtcNow() - scene->Hero()->Loadout().HeroData.CreatedAt, TimeSpan::FromMinutes(1));
    EXPECT_EQ(scene->Hero()->Loadout().GuildRank, std::numeric_limits<std::int64_t>::max());
    // The end of the recording relies on this: the hero's HP must still be at its maximum there.
    EXPECT_TRUE(scene->Hero()->IsInvincible());
    // Skills that strike from thrown, falling and lingering bodies, besides the basic attack.
    UIProbe::Tap("_learnSkillButton");
    // The path goes through the panel and the skill's own entry to its button, for example
    // LearnSkillGroup/_Meteor/_button, as _button alone would not tell the skills apart.
    for (const char* skill : {"_Meteor", "_Tornado", "_RuneTrap", "_BouncingClaw"})
        UIProbe::Tap(UIProbe::Get(Format("LearnSkillGroup/{0}/_button", skill)));
    UIProbe::Tap("LearnSkillGroup/_continueButton");

    UIProbe::Tap("_spawnMonsterButton");
    EXPECT_EQ(GameTime::Scale(), 0);
    Type("_inputField", "six");
    UIProbe::Tap("_spawnButton");  // refused: no whole number
    // Type empties the field first, so it now holds 6 and not six6. The refused text before it
    // spawned nothing, which the count of exactly 6 dummies confirms.
    Type("_inputField", "6");
    UIProbe::Tap("_spawnButton");
    UIProbe::Tap("SpawnMonsterGroup/_continueButton");
    EXPECT_GT(GameTime::Scale(), 0);
    Frames(1);
    const auto dummies = [&] { return scene->CurrentStage()->CharactersOf(AllianceType::Monsters); };
    ASSERT_EQ(dummies().size(), 6u);
    // The hero may already have hit dummies before recording starts, so that loss is taken off
    // later. With 500 lost before and 2000 at the end, the record should hold about 1500.
    float lostBefore = 0;
    for (const Character* dummy : dummies())
        lostBefore += dummy->MaxHP() - dummy->CurrentHP();

    UIProbe::Tap("_dpsRecordButton");
    Host.Step(*Client);
    EXPECT_EQ(UIProbe::TextOf(UIProbe::Get("_dpsRecordTimeText")), "0.0\nsec");  // no hit yet
    Frames(8);
    UIProbe::Tap("_dpsStopRecrodButton");
    // Summed right after the stop, before the test steps another frame: a later hit would count
    // here but be missing from the record.
    float lost = 0;
    for (const Character* dummy : dummies())
        lost += dummy->MaxHP() - dummy->CurrentHP();
    const DPSChecker& checker = scene->GetDPSChecker();
    ASSERT_GT(checker.Hits().size(), 3u);
    float recorded = 0;
    for (const DPSCheckingData& hit : checker.Hits())
        recorded += hit.HitDamage;
    // A dummy's HP is so large that each hit it takes is rounded to the float spacing there.
    const float maxHP = dummies().front()->MaxHP();
    // The gap between maxHP and the next larger float. Around 1000000 it is 0.0625, so 40 hits may
    // differ by 2.5 in total. One dummy's HP stands for all of them here.
    const float spacing = std::nextafter(maxHP, 2 * maxHP) - maxHP;
    EXPECT_NEAR(recorded, lost - lostBefore, spacing * static_cast<float>(checker.Hits().size()));
    EXPECT_EQ(scene->Hero()->CurrentHP(), scene->Hero()->MaxHP());

    UIProbe::Tap("_showRecordDataButton");
    // No slice length has been applied yet, so there are no windows. The label still starts at 1,
    // and there is nothing to page to in either direction.
    EXPECT_EQ(UIProbe::TextOf(UIProbe::Get("_dataIndexStateText")), "1 / 0");
    EXPECT_EQ(UIProbe::Find("_prevButton"), nullptr);
    EXPECT_EQ(UIProbe::Find("_nextButton"), nullptr);
    Type("_sliceSecondInputField", "2");
    UIProbe::Tap("_sliceButton");
    const int windows = checker.GetSliceDataCount();
    ASSERT_GE(windows, 2);
    // Windows are counted from the first hit, not from the start of the recording. With a first
    // hit at 1.5 and 3 windows of 2 seconds the last boundary is 7.5: a hit at 7.5 is included,
    // one at 8 is in no closed window.
    const float lastBoundary = checker.Hits().front().HitTime + 2.0f * static_cast<float>(windows);
    float windowed = 0, closed = 0;
    for (int i = 0; i < windows; ++i)
        windowed += checker.GetSliceTotalDamage(i);
    for (const DPSCheckingData& hit : checker.Hits())
        if (hit.HitTime <= lastBoundary)
            closed += hit.HitDamage;
    // The tolerance is a thousandth of the sum, so a total of 20000 may be off by 20 through float
    // rounding.
    EXPECT_NEAR(windowed, closed, 1e-3f * closed);
    EXPECT_EQ(UIProbe::TextOf(UIProbe::Get("_dataIndexStateText")), Format("1 / {0}", windows));
    EXPECT_NE(UIProbe::Find("_nextButton"), nullptr);
    UIProbe::Tap("_nextButton");
    // The label counts windows from 1 but GetSliceTotalDamage from 0, so one tap on the next
    // button shows index 1, the second window.
    EXPECT_EQ(UIProbe::TextOf(UIProbe::Get("_totalDamageText")),
              Format("TotalDamage\n{0}", checker.GetSliceTotalDamage(1)));

    // A length that would never close a window changes nothing.
    Type("_sliceSecondInputField", "0");
    UIProbe::Tap("_sliceButton");
    // The refused length must leave both the old windows and the old length of 2 in place.
    EXPECT_EQ(checker.GetSliceDataCount(), windows);
    EXPECT_EQ(checker.SliceSecond(), 2);
    UIProbe::Tap("_closeButton");
    EXPECT_GT(GameTime::Scale(), 0);
    EXPECT_EQ(Client->ErrorCount(), 1);  // the unreadable count
}

// The skill panel offers a hero its own basic skill but no other hero's, which only that hero's kit can fire, and every
// skill it offers is learned and used without an error.
TEST_F(DevToolsTest, TheDamageViewerOffersAHeroOnlySkillsItCanUse) {
    Launch(true);
    DPSViewerScene* scene = OpenFromStarter<DPSViewerScene>("_dpsViewerButton");
    ASSERT_NE(scene, nullptr);
    ASSERT_TRUE(Shows("_Yoyo"));
    UIProbe::Tap("_Yoyo");
    ASSERT_TRUE(Shows("_learnSkillButton"));
    UIProbe::Tap("_learnSkillButton");
    ASSERT_TRUE(Shows("LearnSkillGroup"));
    // Searched inside the panel, so a widget of the same name elsewhere on the screen cannot
    // decide the result.
    EXPECT_NE(UIProbe::Find("LearnSkillGroup/_BattleYoYo"), nullptr);
    for (const char* otherHeros : {"_BubbleGum", "_AlphaGatling", "_ZavodSweep", "_IgnitionWave"})
        EXPECT_EQ(UIProbe::Find(Format("LearnSkillGroup/{0}", otherHeros)), nullptr) << otherHeros;
    int offered = 0;
    // Every button of both areas is tapped while the loop walks its children, which relies on a
    // tap leaving that list as it is. Children that are no widgets are skipped.
    for (Widget* area : {&UIProbe::Get("_activeSkillArea"), &UIProbe::Get("_passiveSkillArea")})
        for (const auto& child : area->Children())
            if (auto* button = dynamic_cast<Widget*>(child.get())) {
                UIProbe::Tap(UIProbe::Get(button->Name() + "/_button"));
                ++offered;
            }
    // Keeps the test from passing on an empty or nearly empty panel, where no skill would have
    // been tried.
    EXPECT_GT(offered, 20);
    UIProbe::Tap("LearnSkillGroup/_continueButton");
    // Gives the learned skills game time to fire, so the error count covers their use as well as
    // the learning.
    Frames(3);
    EXPECT_EQ(Client->ErrorCount(), 0);
}

TEST_F(DevToolsTest, TheCharacterViewerShowsAMonsterAndItsCameraDragsAndZooms) {
    Launch(true);
    auto* viewer = OpenFromStarter<CharacterViewerSceneRoot>("_characterViewerButton");
    ASSERT_NE(viewer, nullptr);
    ASSERT_TRUE(Shows("_characterSearchInputField"));
    Type("_characterSearchInputField", "raptor");
    UIProbe::Tap("_Primitive_Raptor");
    Host.Step(*Client);
    CharacterViewerScene& scene = viewer->Canvas().Viewer();
    ASSERT_NE(scene.Shown(), nullptr);
    EXPECT_FALSE(scene.AnimationNames().empty());
    // Its rows of buttons stand clear of each other.
    EXPECT_EQ(UIProbe::FindCrowdedButtons(), std::vector<std::string>{});
    Camera& camera = GetOrCreateMainCamera(viewer->GetScene());
    const Vec2 before = camera.GetNode().Position();
    const float size = camera.OrthographicSize;

    // Dragging to the right moves the view to the left, by no more than the movement times the frames.
    UIProbe::Drag({-200, 0}, {200, 0});
    const Vec2 after = camera.GetNode().Position();
    EXPECT_LT(after.X, before.X);
    // The drag covers 400 units. At a frame delta of 1/60 the view may move by at most 400 * 2 /
    // 60, about 13.3 units.
    EXPECT_GE(after.X, before.X - 400 * 2 * FrameClock::TargetDelta);
    EXPECT_FLOAT_EQ(after.Y, before.Y);
    EXPECT_FALSE(scene.IsPressed());
    // A pointer that is not held moves nothing.
    Host.Send({.Type = InputEventType::PointerMove, .Position = {100, 100}});
    Host.Step(*Client);
    EXPECT_EQ(camera.GetNode().Position(), after);

    Host.Send({.Type = InputEventType::Wheel, .Position = {0, 0}, .WheelDelta = {0, 2}});
    Host.Step(*Client);
    // Each wheel unit changes the size by 0.2 the other way: 2 takes off 0.4, and -100 adds 20.
    // The 500 sent last would take off 100, so the size stops at the minimum instead of going
    // below it.
    EXPECT_FLOAT_EQ(camera.OrthographicSize, size - 0.4f);
    Host.Send({.Type = InputEventType::Wheel, .Position = {0, 0}, .WheelDelta = {0, -100}});
    Host.Step(*Client);
    EXPECT_FLOAT_EQ(camera.OrthographicSize, size - 0.4f + 20);
    Host.Send({.Type = InputEventType::Wheel, .Position = {0, 0}, .WheelDelta = {0, 500}});
    Host.Step(*Client);
    EXPECT_FLOAT_EQ(camera.OrthographicSize, CharacterViewerScene::MinimumOrthographicSize);
    EXPECT_EQ(Client->ErrorCount(), 0);
    // The shown monster has its row's numbers, so its spawn warns of no bad weight.
    Client.reset();
    std::ifstream log(Home / "Logs" / "vexel.log");
    const std::string lines{std::istreambuf_iterator<char>(log), std::istreambuf_iterator<char>()};
    // An unreadable or empty log would pass the search below without proving anything. The client
    // has to be closed before the file is read, since that writes the log out.
    EXPECT_FALSE(lines.empty());
    EXPECT_EQ(lines.find("Weight 가"), std::string::npos) << lines;
}

TEST_F(DevToolsTest, TheCharacterViewerListsEveryHeroAndMonsterAndPlaysAHerosClipOnItsWholeBody) {
    Launch(true);
    auto* viewer = OpenFromStarter<CharacterViewerSceneRoot>("_characterViewerButton");
    ASSERT_NE(viewer, nullptr);
    const Shared::StaticDataRepository& data = Shared::StaticDataRepository::Instance();
    CharacterViewerCanvas& canvas = viewer->Canvas();
    // Heroes and monsters share one list, with the heroes in front; no search text has been typed
    // yet, so nothing is filtered out.
    EXPECT_EQ(canvas.List().ListedNames().size(),
              data.Heroes().HeroStaticDatas().size() + data.Monsters().Monsters().size());
    EXPECT_EQ(canvas.List().ListedNames().front(), "Zavod");

    Type("_characterSearchInputField", "raptor");
    UIProbe::Tap("_Primitive_Raptor");
    Host.Step(*Client);
    CharacterViewerScene& scene = canvas.Viewer();
    Node& raptor = scene.Shown()->GetNode();
    // Kept as a number because the scene's names change once the hero is shown.
    const std::size_t raptorClips = scene.AnimationNames().size();

    Type("_characterSearchInputField", "ZAV");
    // The search ignores case and accepts part of a name: ZAV is enough to find Zavod and leaves
    // nothing else listed.
    EXPECT_EQ(canvas.List().ListedNames(), std::vector<std::string>{"Zavod"});
    UIProbe::Tap("_Zavod");
    EXPECT_TRUE(raptor.IsDestroyed());  // read before the frame's end frees it
    Host.Step(*Client);
    auto* hero = dynamic_cast<PlayerCharacter*>(scene.Shown());
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(dynamic_cast<InputField&>(UIProbe::Get("_inputHitBoxSizeY")).Text(),
              Format("{0}", hero->GetHitBoxSize().Y));
    // It stands whole in the open view between the two panels, from its collision circle to its hit box's top.
    const Camera& camera = GetOrCreateMainCamera(viewer->GetScene());
    // WorldToCanvas measures from the canvas centre and the panels' rectangles do not, so the
    // centre's height is added before comparing. Y grows upwards: the list panel lies above the
    // hero and the tool panel below.
    const float middle = canvas.CanvasRect().Center().Y;
    EXPECT_LT(camera.WorldToCanvas({0, hero->GetHitBoxOffset().Y + hero->GetHitBoxSize().Y}).Y + middle,
              UIProbe::Get("_listPanel").CanvasRect().YMin());
    EXPECT_GT(camera.WorldToCanvas({0, -hero->ColliderRadius()}).Y + middle,
              UIProbe::Get("_toolPanel").CanvasRect().YMax());
    auto& rig = *hero->Body().FindComponentInChildren<Rig>();
    const std::vector<std::string> clips = rig.Definition().ClipNames();
    // The hero needs more clips than the raptor, or its last row would not vanish at the end. With
    // 12 clips against 8, last is _clip11, while the raptor fills only _clip0 to _clip7.
    ASSERT_GT(clips.size(), raptorClips);
    const std::string last = Format("_clip{0}", clips.size() - 1);
    EXPECT_EQ(UIProbe::TextOf(UIProbe::Get(last)), clips.back());
    UIProbe::Tap(last);
    // Compares the animation playing on the whole-body track itself, so a clip started on another
    // track would not pass.
    EXPECT_EQ(rig.CurrentAnimation(ToNumber(BodyAnimationTrack::WholeBody)), rig.FindAnimation(clips.back()));

    // Back to the monster: its shorter list hides the hero's last clips.
    Type("_characterSearchInputField", "raptor");
    UIProbe::Tap("_Primitive_Raptor");
    // Asked before the step, as with the raptor; after it neither hero nor rig may be used,
    // because the frame's end frees them.
    EXPECT_TRUE(hero->GetNode().IsDestroyed());
    Host.Step(*Client);
    EXPECT_EQ(UIProbe::Find(last), nullptr);
    Frames(1);
    EXPECT_EQ(Client->ErrorCount(), 0);
}

}  // namespace
}  // namespace Vexel

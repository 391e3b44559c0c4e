// A stage without a window: the sample data, a recording host in place of the stage screen, a scripted joystick and
// keyboard, and stand-in monsters with neither art nor AI. Each frame runs as in the game: the hero's controller,
// then the stage's update.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "base/Format.h"
#include "client/foundation/support/FoundationTest.h"
#include "client/stage/characters/Character.h"
#include "client/stage/heroes/HeroAbilities.h"
#include "client/stage/heroes/PlayerCharacter.h"
#include "client/stage/heroes/PlayerCharacterController.h"
#include "client/stage/runtime/Stage.h"
#include "client/stage/runtime/StageObjects.h"
#include "engine/support/WorldTest.h"
#include "shared/protocols/ChapterOperations.h"

namespace Vexel {

// Everything the stage shows, asks, stores and reports, written down in order.
class RecordingStageHost final : public IStageView,
                                 public IStagePrompts,
                                 public IStageProgressStore,
                                 public IStageReporter {
public:
    // The same object fills all four roles of the host, so it has to outlive the stage that is
    // given it.
    StageHost Host() { return {*this, *this, *this, *this}; }

    // Each update is appended as given, so back() is the latest total and the size is the number
    // of updates.
    void UpdateKillCount(std::int64_t count) override { KillCounts.push_back(count); }
    void UpdateLevel(const PlayerCharacter& hero) override;
    // Only counted: the hero is not stored, and a test that needs its experience asks the hero.
    void UpdateExp(const PlayerCharacter&) override { ++ExpUpdates; }
    void UpdateGold(std::int64_t gold) override { Golds.push_back(gold); }
    void UpdateGem(std::int64_t gem) override { Gems.push_back(gem); }
    void PlayResurrectSequence(const PlayerCharacter&) override { Calls.push_back("PlayResurrectSequence"); }
    void ShowStageResult(Stage&, StagePlayResult result) override { Results.push_back(result); }
    // Keeps the text but not which hero it was for.
    void DisplayPlayerCharacterBuff(const PlayerCharacter&, const std::string& text) override {
        BuffTexts.push_back(text);
    }

    // The objective panels, as "what: values".
    void InitializeDefenceAssignmentDisplayer(const Shared::DefenceAssignmentStaticData&) override {
        Objectives.push_back("defence panel");
    }
    void SetDefenceAssignmentAmountText(float achieved, float target) override {
        // The special panel uses the same form with "special" in front, so both can share one list
        // and still be told apart.
        Objectives.push_back(Format("amount: {0}/{1}", achieved, target));
    }
    void SetDefenceAssignmentRemainingTimeText(int secondsLeft) override {
        // For example "seconds left: 12", one line for each call, even if the number has not
        // changed.
        Objectives.push_back("seconds left: " + std::to_string(secondsLeft));
    }
    void FinalizeDefenceAssignment(bool achieved) override { Objectives.push_back(achieved ? "achieved" : "failed"); }
    void InitializeSpecialDefenceAssignmentDisplayer(const Shared::SpecialDefenceAssignmentStaticData&) override {
        Objectives.push_back("special panel");
    }
    void SetSpecialDefenceAssignmentAmountText(float achieved, float target) override {
        Objectives.push_back(Format("special amount: {0}/{1}", achieved, target));
    }
    // Writes the same "amount: " prefix as the defence panel, so 3 of 10 gives "amount: 3/10" and
    // the line alone does not say which panel it came from.
    void SetChallengeObjectiveAmountText(int achieved, int target) override {
        Objectives.push_back("amount: " + std::to_string(achieved) + "/" + std::to_string(target));
    }
    int AddQuestDisplayer(bool isSpecial) override {
        Objectives.push_back(isSpecial ? "special quest" : "quest");
        // The number is the length of the list after the push: with two lines already noted, the
        // new quest gets 3. It is never 0, and it stays unique as long as a test does not shorten
        // the list.
        return static_cast<int>(Objectives.size());
    }
    void DisplayStartQuest(int, const std::string&, float, float questTime) override {
        // The time is cut to whole seconds, so 29.9 is noted as 29. The quest's number is left
        // out, so the lines of two quests differ only by their time and order.
        Objectives.push_back("quest started: " + std::to_string(static_cast<int>(questTime)));
    }
    void DisplayFinishQuest(int, bool success) override {
        Objectives.push_back(success ? "quest cleared" : "quest failed");
    }
    void AddAllyCharacterDisplayer(Character&, const std::string& portraitPath, Color) override {
        Objectives.push_back("ally: " + portraitPath);
    }

    // Stored as a pair, the current value first and the highest second.
    void UpdateDPS(float currentDPS, float maxDPS) override { DamagePerSecond.emplace_back(currentDPS, maxDPS); }

    void ShowBossTimeAttackTimer() override { Calls.push_back("ShowBossTimeAttackTimer"); }
    // Both directions go to Calls, so their order against the other noted calls can be checked.
    void SetHeroControl(bool isOn) override { Calls.push_back(isOn ? "HeroControlOn" : "HeroControlOff"); }
    // Overwritten and not appended: only the latest value can be read.
    void UpdateBossTimeAttackTimer(float remainingSeconds, bool) override { BossTimeAttackLeft = remainingSeconds; }
    void HideBossTimeAttackTimer() override { Calls.push_back("HideBossTimeAttackTimer"); }
    void BeginBossEnragedWarning() override { Calls.push_back("BeginBossEnragedWarning"); }
    // The warning's row is part of the text, so a comparison has to include it after the space.
    void BeginScheduledWarning(Shared::StageEventType warningRow) override {
        Calls.push_back(Format("BeginScheduledWarning {0}", warningRow));
    }
    void EndWarning() override { Calls.push_back("EndWarning"); }
    // Stays at -1 until the first update, which tells a timer that was never updated from one that
    // reached 0.
    float BossTimeAttackLeft = -1;

    // An open popup stays open until the test closes it.
    void AskSkillChoice(PlayerCharacter&, const std::vector<std::vector<Shared::SkillKey>>& offers) override;
    void AskResurrection(PlayerCharacter&, std::function<void(bool)> answer) override;
    void OpenSkillBox(PlayerCharacter&, int selectSkillCount) override;
    // Both answers come from public flags, so a test closes a popup, or makes one seem open, by
    // setting the flag.
    bool IsSkillBoxOpen() const override { return SkillBoxOpen; }
    bool IsSkillChoiceOpen() const override { return SkillChoiceOpen; }
    // Noted without any open state: unlike the skill box, there is nothing to close afterwards.
    void OpenGoldRoulette(PlayerCharacter&, std::int64_t defaultGoldAmount) override {
        GoldRoulettes.push_back(defaultGoldAmount);
    }
    void OpenOneOffEffectChoice(PlayerCharacter&, const std::vector<OneOffEffectId>& offers) override {
        OneOffEffectOffers.push_back(offers);
    }
    // The choice stays open until the test answers it.
    void ChooseCharacter(CharacterChoice choice, const PlayerCharacter&,
                         std::function<void(PlayerCharacter&)> onChosen) override {
        // Choices pile up, but only one answer is held, so a second request replaces the first
        // one's callback.
        CharacterChoices.push_back(choice);
        CharacterChoiceAnswer = std::move(onChosen);
    }
    // Open for as long as a callback is held. Calling it does not empty it, so a test that answers
    // must also set CharacterChoiceAnswer to nullptr to close the choice.
    bool IsCharacterChoiceOpen() const override { return CharacterChoiceAnswer != nullptr; }
    int AddNavigationArrow(Engine::Node& target, const std::string& arrowTemplatePath, bool showAlways,
                           const std::string& iconText) override;
    // Both maps drop the entry together, so they list the same arrows. An unknown number changes
    // nothing.
    void RemoveNavigationArrow(int arrowId) override {
        NavigationArrows.erase(arrowId);
        NavigationArrowLooks.erase(arrowId);
    }

    // Each save is kept as its own copy, so a test can compare successive records; clearing the
    // progress is noted in Calls and leaves Saved as it is.
    void WriteCurrentStageProgress(const StageProgressRecord& record) override { Saved.push_back(record); }
    void ClearCurrentStageProgress() override { Calls.push_back("ClearCurrentStageProgress"); }
    void FinishChapterWithoutStageResultPopup(const StageReport& report) override;
    // Leaves no line in Calls, unlike FinishChapterWithoutStageResultPopup, which writes to both.
    void ReportStageResult(const StageReport& report) override { Reports.push_back(report); }
    // The reason follows the name after a space, so an empty reason still leaves the trailing
    // space.
    void LeaveForLobby(const std::string& reason) override { Calls.push_back("LeaveForLobby " + reason); }
    // The answer waits until the test gives it.
    void ReportMonsterBaseStats(
        const Shared::GetDynamicMonsterBaseStatsRequest& request,
        std::function<void(const Shared::GetDynamicMonsterBaseStatsResponse&)> onAnswered) override;

    // The calls that have no list of their own, in the order they came. Order is kept within one
    // list only; two different lists do not show which call came first.
    std::vector<std::string> Calls;
    std::vector<std::string> Objectives;
    std::vector<std::pair<float, float>> DamagePerSecond;
    std::vector<std::int64_t> KillCounts;
    std::vector<int> Levels;
    int ExpUpdates = 0;
    std::vector<std::int64_t> Golds;
    std::vector<std::int64_t> Gems;
    std::vector<StagePlayResult> Results;
    std::vector<std::string> BuffTexts;
    // Three levels deep: the askings, the groups within one asking, and the keys within one group.
    std::vector<std::vector<std::vector<Shared::SkillKey>>> SkillOffers;
    // The number of skills to select for each box opened, in order.
    std::vector<int> SkillBoxes;
    std::vector<std::int64_t> GoldRoulettes;
    std::vector<std::vector<OneOffEffectId>> OneOffEffectOffers;
    std::vector<CharacterChoice> CharacterChoices;
    // Null while no choice is open; IsCharacterChoiceOpen reads just this.
    std::function<void(PlayerCharacter&)> CharacterChoiceAnswer;
    // What each arrow on screen points at, and how it looks.
    std::map<int, Engine::Node*> NavigationArrows;
    // Kept apart from the target, so a test can check where an arrow points without naming its
    // look.
    struct ArrowLook {
        std::string TemplatePath;
        bool ShowAlways = false;
        std::string IconText;
    };
    std::map<int, ArrowLook> NavigationArrowLooks;
    // Only ever counts up, so a removed arrow's number does not come back for another one.
    int NextNavigationArrow = 1;
    std::vector<StageProgressRecord> Saved;
    std::vector<StageReport> Reports;
    std::vector<Shared::GetDynamicMonsterBaseStatsRequest> MonsterBaseStatsReports;
    // The callback of the latest request. It stays null until a request comes, and calling an
    // empty one throws std::bad_function_call.
    std::function<void(const Shared::GetDynamicMonsterBaseStatsResponse&)> MonsterBaseStatsAnswer;
    // One callback for each request, oldest first; calling one does not remove it.
    std::vector<std::function<void(bool)>> ResurrectionAnswers;
    bool SkillChoiceOpen = false;
    bool SkillBoxOpen = false;
};

// Damage numbers, popups, particles and carried animations, counted instead of drawn.
class RecordingVisuals final : public IStageVisuals {
public:
    // The isAttack flag picks the list, so a heal of 5 lands in Heals and does not disturb a sum
    // over Damages. The character and the positions are not kept.
    void CreateDamagePopup(Character*, Vec2, float damage, Vec2, bool isAttack, bool) override {
        (isAttack ? Damages : Heals).push_back(damage);
    }
    void CreateFatalBleedingPopup(Vec2) override { ++FatalBleedings; }
    void CreateAvoidPopup(Vec2, Vec2) override { ++Avoids; }
    int AttachEffectAnimation(const std::string& address, Character&, Vec2, float, float alpha) override;
    void DetachEffectAnimation(int id) override;
    // Only the path is kept, so the same particle on two characters gives two equal entries.
    void CreateParticle(const std::string& address, Character&, bool) override { Particles.push_back(address); }

    std::vector<float> Damages;
    std::vector<float> Heals;
    int FatalBleedings = 0;
    int Avoids = 0;
    std::vector<std::string> Particles;
    // Those still carried, by number, and the alpha each was given.
    std::map<int, std::string> Attached;
    // Entries here and in the two maps below outlast the detaching, unlike those in Attached.
    std::map<int, float> AttachedAlpha;
    // Where under its owner and at what size each was carried.
    std::map<int, Vec2> AttachedAt;
    std::map<int, float> AttachedScale;
    int Detached = 0;
    // Counts detachments of numbers not attached at that moment. Zero means each animation was let
    // go at most once.
    int DetachedTwice = 0;

private:
    // Starts at 1, so 0 is never the number of an animation.
    int _nextId = 1;
};

class ScriptedInput final : public IStageInput {
public:
    // The same direction is returned until the test changes it, so a push lasts over all the
    // frames run in between.
    Vec2 JoystickDirection() const override { return Joystick; }
    // A key counts as held for as long as it is in the set; a test releases it by erasing it.
    bool IsKeyHeld(Engine::Key key) const override { return Held.contains(key); }

    Vec2 Joystick;
    std::set<Engine::Key> Held;
};

// The stage's timed events, run by hand.
class ScriptedSchedule final : public IStageSchedule {
public:
    // Only moves the clock, by the frame's game time and not by the value passed in, and starts no
    // event. A test can also set RunningTime directly to jump ahead.
    void Update(Stage&, float) override { RunningTime += GameTime::Delta(); }
    // Does not follow from the running time: passing 600 s ends nothing until a test sets
    // Finished.
    bool IsFinished() const override { return Finished; }
    float StageRunningTime() const override { return RunningTime; }
    float MaxStageTime() const override { return 600; }

    bool Finished = false;
    float RunningTime = 0;
};

// A pickup that counts its collections: put one on the floor with `StageFixture::DropPickup`.
// Notes what a hero tells its conditional effects.
class RecordingEffects final : public IHeroConditionalEffects {
public:
    // The overrides with empty bodies leave no line in Calls, so a test comparing the whole list
    // need not allow for them.
    void EnterredIntoStage(PlayerCharacter&, Stage&) override {}
    void OnSkillSetInitialized(PlayerCharacter&, Stage&) override {}
    void UpdateConditionalEffects(PlayerCharacter&, Stage&, float) override {}
    void ExitingFromStage(PlayerCharacter&, Stage&) override {}
    // Only the name is noted; the enemy and the damage are dropped, so repeated attacks give equal
    // lines.
    void AttackedEnemy(PlayerCharacter&, Stage&, Character&, float) override { Calls.push_back("AttackedEnemy"); }
    void KilledEnemy(PlayerCharacter&, Stage&, Character&) override { Calls.push_back("KilledEnemy"); }
    void KilledBoss(PlayerCharacter&, Stage&, Character&) override { Calls.push_back("KilledBoss"); }
    void KilledStunnedEnemy(PlayerCharacter&, Stage&, Character&) override { Calls.push_back("KilledStunnedEnemy"); }
    // The attacker comes as a pointer here, and it is not looked at.
    void HittedByEnemy(PlayerCharacter&, Stage&, Character*, float) override { Calls.push_back("HittedByEnemy"); }
    void OnShieldDecreased(PlayerCharacter&, Stage&) override { Calls.push_back("OnShieldDecreased"); }
    void AcquiredHeart(PlayerCharacter&, Stage&) override {}
    void OnLevelUp(Stage&, PlayerCharacter&) override {}
    void OnResurrected(PlayerCharacter&, Stage&) override { Calls.push_back("OnResurrected"); }
    void OnItemBoxBroken(PlayerCharacter&, Stage&) override { Calls.push_back("OnItemBoxBroken"); }
    void EnterredIntoBossStageEvent(PlayerCharacter&, Stage&, const Shared::MonsterStaticData&) override {
        Calls.push_back("EnterredIntoBossStageEvent");
    }
    void OnBossAppeared(PlayerCharacter&, Stage&, const Shared::MonsterStaticData&) override {
        Calls.push_back("OnBossAppeared");
    }

    // In the order the hero told them. To fill it, the object must be set as the fixture's
    // HeroEffects before the hero is spawned.
    std::vector<std::string> Calls;
};

// A component on its own node, so its position is the node's and moving the node moves the pickup.
class TestPickup final : public Component, public IStageAcquirableItem {
public:
    explicit TestPickup(Shared::DropItemType type) : Type(type) {}
    Node& SceneObject() const override { return GetNode(); }
    // Counts and does nothing else: the node stays in the scene, and a value above 1 shows that it
    // was put back more than once.
    void PutBackToPool() override { ++PutBacks; }
    Shared::DropItemType ItemType() const override { return Type; }
    Vec2 Position() const override { return GetNode().Position(); }
    bool IsReserved() const override { return Reserved; }
    // Sets a flag that nothing in this class takes back, so a reserved pickup stays reserved.
    void ReserveToPutBack() override { Reserved = true; }
    void UpdateLogic(Stage&) override {}
    // Gives the hero nothing; a test sees the collection by the count alone.
    void OnAcquired(PlayerCharacter&, Stage&) override { ++Acquired; }

    Shared::DropItemType Type;
    bool Reserved = false;
    int Acquired = 0;
    int PutBacks = 0;
};

// A monster body for tests: it fights with its base stats alone and leaves no corpse behind.
class TestMonster final : public Character {
public:
    float RangeAttackPower() const override;
    // The popup ends here and is not passed on to the stage's visuals, so hits on this monster are
    // read from its own counter.
    void CreateDamagePopup(Stage&, Character*, Vec2, float, Vec2, bool) override { ++DamagePopups; }
    Shield& CreateShield() override;
    // May be called again on a monster already on the stage, as a test does to turn an ordinary
    // one into a boss or an elite.
    void Initialize(const BaseStats& stats, bool isBoss = false, bool isElite = false);

    // In effect the number of hits taken since the last Initialize, whatever their damage.
    int DamagePopups = 0;

protected:
    std::unique_ptr<CharacterAnimationController> CreateCharacterAnimationController(Node& body,
                                                                                     const std::string&) override;
};

// Does not depend on the test framework's base class, so it can be combined with other bases;
// StageTest adds that part.
struct StageFixture : HeadlessFoundation {
    // Stage 4 of the sample data: a 44 x 44 arena on which the hero may revive.
    explicit StageFixture(int stageNumber = 4, StageType stageType = StageType::Chapter, int chapterNumber = 1,
                          bool isSpawnUserStatue = false, bool isPlayerEffectWeakActivated = false,
                          std::optional<Shared::ElementType> stageElement = std::nullopt);
    ~StageFixture();

    // The player's hero, entered at the point and done appearing, with auto-play off.
    // Its default kit unless one is given.
    PlayerCharacter& SpawnHero(Vec2 at = {}, Shared::HeroType heroType = Shared::HeroType::Zavod,
                               Shared::DisguiseKitId kit = Shared::DisguiseKitId::Invalid);
    // Ordinary by default, and on the stage without a frame having run.
    TestMonster& SpawnMonster(Vec2 at, BaseStats stats = {.MaxHP = 100, .AttackPower = 10, .MoveSpeed = 1},
                              CharacterType type = CharacterType::Primitive_Caveman);
    TestPickup& DropPickup(Vec2 at, Shared::DropItemType type = Shared::DropItemType::ExpS);
    void Step(int frames = 1);
    void RunFor(float seconds);
    // The errors logged since the last call.
    std::vector<std::string> TakeStageErrors();

    // The fixed seed makes random choices repeat from run to run. This member and those down to
    // Level are declared before TheStage, so they are built before the stage and destroyed after
    // it.
    Random Rng{7};
    RecordingStageHost Recorder;
    RecordingVisuals Visuals;
    ScriptedInput Input;
    // Shared by every hero this fixture spawns, so they use the same calculator.
    std::shared_ptr<LevelCalculator> Level;
    std::unique_ptr<Stage> TheStage;
    // Null until the first hero is spawned, and the update hook then skips it.
    std::unique_ptr<PlayerCharacterController> Controller;
    // Owned by the stage, so it must not be used once TheStage has been reset.
    ScriptedSchedule* Schedule = nullptr;
    // Given to the heroes spawned from then on.
    IHeroConditionalEffects* HeroEffects = nullptr;
    // Not owned: the object must outlive the heroes that were given it. Setting it after SpawnHero
    // does not reach a hero already there.
    IHeroSkillSet* HeroSkills = nullptr;
};

// The framework's base comes first, so it is built before the stage and destroyed after it.
class StageTest : public testing::Test, public StageFixture {
protected:
    using StageFixture::StageFixture;

    using Lines = std::vector<std::string>;

    // Each logged error that a test has not taken fails it, so a test that expects one calls
    // TakeStageErrors itself. This runs before the fixture's destructor, while the stage is
    // usually still there.
    void TearDown() override { EXPECT_EQ(TakeStageErrors(), Lines{}); }
};

}  // namespace Vexel

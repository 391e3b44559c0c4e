// What a stage run by the driver needs from a player who is not there: a screen, prompts, a store and reports that
// take the first offer, decline revivals and keep nothing, and a joystick that is never touched.
#pragma once

#include "app/App.h"
#include "client/stage/heroes/PlayerCharacterController.h"
#include "client/stage/runtime/StageHost.h"
#include "drive/DriveClock.h"
#include "engine/platform/Host.h"
#include "engine/scene/Scene.h"

namespace Vexel {

// The stage's screen, prompts, store and reports, for a run that nobody watches: a level-up takes one of the cards
// offered at random, as the skill selector does on auto-play, a skill box grants what it draws, a one-off choice takes
// its first effect, revivals are declined, and nothing is kept. Choices wait for the next `Settle`, as a popup waits
// for the next frame.
class UnattendedStageHost final : public IStageView,
                                  public IStagePrompts,
                                  public IStageProgressStore,
                                  public IStageReporter {
public:
    StageHost Host() { return {*this, *this, *this, *this}; }
    void UpdateKillCount(std::int64_t) override {}
    void UpdateLevel(const PlayerCharacter&) override {}
    void UpdateExp(const PlayerCharacter&) override {}
    void UpdateGold(std::int64_t) override {}
    void UpdateGem(std::int64_t) override {}
    void PlayResurrectSequence(const PlayerCharacter&) override {}
    void ShowStageResult(Stage&, StagePlayResult) override {}
    void DisplayPlayerCharacterBuff(const PlayerCharacter&, const std::string&) override {}
    void AskSkillChoice(PlayerCharacter& hero, const std::vector<std::vector<Shared::SkillKey>>& offers) override;
    void AskResurrection(PlayerCharacter&, std::function<void(bool)> answer) override { answer(false); }
    void OpenSkillBox(PlayerCharacter& hero, int count) override;
    bool IsSkillBoxOpen() const override { return _pending.Kind == Choice::SkillBox; }
    bool IsSkillChoiceOpen() const override {
        return _pending.Kind == Choice::Skill || _pending.Kind == Choice::OneOffEffect;
    }
    void OpenGoldRoulette(PlayerCharacter&, std::int64_t) override {}
    void OpenOneOffEffectChoice(PlayerCharacter& hero, const std::vector<OneOffEffectId>& offers) override;
    void ChooseCharacter(CharacterChoice, const PlayerCharacter&, std::function<void(PlayerCharacter&)>) override {}
    bool IsCharacterChoiceOpen() const override { return false; }
    int AddNavigationArrow(Engine::Node&, const std::string&, bool, const std::string&) override { return 0; }
    void RemoveNavigationArrow(int) override {}
    void WriteCurrentStageProgress(const StageProgressRecord&) override {}
    void ClearCurrentStageProgress() override {}
    void FinishChapterWithoutStageResultPopup(const StageReport&) override {}
    void ReportStageResult(const StageReport&) override {}
    void ReportMonsterBaseStats(const Shared::GetDynamicMonsterBaseStatsRequest&,
                                std::function<void(const Shared::GetDynamicMonsterBaseStatsResponse&)>) override {}

    // Makes the choice that waits, if any; once a level-up is answered, the levels gained meanwhile ask again.
    void Settle(Stage& stage);

private:
    struct Pending {
        enum class Choice { None, Skill, SkillBox, OneOffEffect } Kind = Choice::None;
        Handle<PlayerCharacter> Hero;
        std::vector<Shared::SkillKey> Skills;
        int Count = 0;
        OneOffEffectId Effect{};
    };
    using Choice = Pending::Choice;
    Pending _pending;
};

class NoInput final : public IStageInput {
public:
    Vec2 JoystickDirection() const override { return {}; }
    bool IsKeyHeld(Engine::Key) const override { return false; }
};

class SkillSet;

// A world for one stage with no window: the app on a headless host, on simulated time with its own seed, every
// monster, generic AI and boss registered, and an empty stage scene started for the stage to fill.
class HeadlessStageWorld {
public:
    HeadlessStageWorld(AppOptions options, std::uint64_t seed);
    HeadlessStageWorld(const HeadlessStageWorld&) = delete;
    HeadlessStageWorld& operator=(const HeadlessStageWorld&) = delete;

    void Step() {
        _host.Step(_app);
        _clock.Advance();
    }
    App& Application() { return _app; }
    Engine::Scene& StageScene() { return *_scene; }
    StageHost Host() { return _unattended.Host(); }
    // Answers the stage's prompts; call once a frame before the stage updates.
    void Settle(Stage& stage) { _unattended.Settle(stage); }

private:
    DriveClock _clock;
    HeadlessHost _host;
    App _app;
    Engine::Scene* _scene = nullptr;
    UnattendedStageHost _unattended;
};

// The hero of that name at level 1, with its default kit, entered into the stage.
PlayerCharacter& EnterHero(Stage& stage, const std::string& heroName, SkillSet& skills);

// A hash of the stage's state after that many frames; the same seed gives the same hash.
std::uint64_t StateHash(const Stage& stage, std::int64_t frames);

}  // namespace Vexel

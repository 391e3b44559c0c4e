// What a stage run by the driver needs from a player who is not there: a screen, prompts, a store and reports that
// take the first offer, decline revivals and keep nothing, and a joystick that is never touched.
#pragma once

#include "app/App.h"
#include "client/stage/heroes/PlayerCharacterController.h"
#include "client/stage/runtime/StageHost.h"
#include "engine/platform/Host.h"
#include "engine/scene/Scene.h"

namespace Vexel {

// The stage's screen, prompts, store and reports, for a run that nobody watches: choices take the first offer,
// revivals are declined, and nothing is kept.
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
    void AskSkillChoice(PlayerCharacter&, const std::vector<std::vector<Shared::SkillKey>>&) override {}
    void AskResurrection(PlayerCharacter&, std::function<void(bool)> answer) override { answer(false); }
    void OpenSkillBox(PlayerCharacter&, int) override {}
    bool IsSkillBoxOpen() const override { return false; }
    bool IsSkillChoiceOpen() const override { return false; }
    void OpenGoldRoulette(PlayerCharacter&, std::int64_t) override {}
    void OpenOneOffEffectChoice(PlayerCharacter&, const std::vector<OneOffEffectId>&) override {}
    void ChooseCharacter(CharacterChoice, std::function<void(PlayerCharacter&)>) override {}
    bool IsCharacterChoiceOpen() const override { return false; }
    int AddNavigationArrow(Engine::Node&, const std::string&, bool, const std::string&) override { return 0; }
    void RemoveNavigationArrow(int) override {}
    void WriteCurrentStageProgress(const StageProgressRecord&) override {}
    void ClearCurrentStageProgress() override {}
    void FinishChapterWithoutStageResultPopup(const StageReport&) override {}
    void ReportStageResult(const StageReport&) override {}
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

    void Step() { _host.Step(_app); }
    App& Application() { return _app; }
    Engine::Scene& StageScene() { return *_scene; }
    StageHost Host() { return _unattended.Host(); }

private:
    HeadlessHost _host;
    App _app;
    Engine::Scene* _scene = nullptr;
    UnattendedStageHost _unattended;
};

// The hero of that name at level 1, with its default kit, entered into the stage.
PlayerCharacter& EnterHero(Stage& stage, const std::string& heroName, SkillSet& skills);

}  // namespace Vexel

/*
 * Runs the opening cartoon and then changes to the scene it was given. The scene root lays out
 * three pages when it is constructed, Initialize stores where to go next and sets up the cartoon
 * group, and repeated UpdateLogic calls start a step, move on once it has completed and make the
 * switch at the end.
 */
#include "client/ui/common/story/IntroGroup.h"

#include "client/foundation/EngineGlobal.h"
#include "client/ui/framework/UIServices.h"
#include "engine/platform/Preferences.h"

namespace Vexel {

void IntroGroup::Initialize(const IntroSceneInitialData& initialData) {
    _sceneInitialData = initialData;
    CartoonGroup::Initialize(nullptr);
}

void IntroGroup::ReportProgress(int stepKey) const {
    // Does nothing when there are no UI services or no progress hook is set, so the intro can run
    // without either.
    if (const UIServices* services = UIServices::TryCurrent(); services && services->LogIntroCutSceneProgressChanged)
        services->LogIntroCutSceneProgressChanged(stepKey);
}

void IntroGroup::UpdateLogic() {
    if (!HasSteps())
        return;
    if (isIntroEnd) {
        // The last key has to be read before the steps are cleared. With the steps gone, the
        // HasSteps check stops later calls, so the scene change is asked for once. The preference
        // is saved before leaving.
        ReportProgress(LastStepKey());
        ClearSteps();
        Preferences::Current().SetInt(SceneChanger::LoadingStoryKey, 1);
        Preferences::Current().Save();
        EngineGlobal::Scenes().ChangeTo(_sceneInitialData.NextSceneType, _sceneInitialData.NextSceneInitialData,
                                        "Intro 종료");
        return;
    }
    Step* step = CurrentStep();
    if (!IsPlayingSequences(step->Sequences) && !IsCompleteSequences(step->Sequences)) {
        ReportProgress(step->Key);
        RestartCompleteSequences(step->Sequences);
    } else if (IsCompleteSequences(step->Sequences)) {
        KillCurrentAndAdvance();
    }
}

namespace {

using enum CartoonEffectType;

}  // namespace

IntroSceneUIRoot::IntroSceneUIRoot() {
    _introGroup = &AddChild<IntroGroup>("_introGroup");
    AddCartoonPage(*_introGroup, {.PageIndex = 1, .Duration = 0.5f, .Delay = 0.8f},
                   {{{FadeIn, 1, 0.2f, 0.8f, 0.4f}, "Intros/Cuts/DeepSpace", "INTRO_CUT_1_1", {60, 170, 960, 800}},
                    {{FadeIn, 2, 0.1f, 0.6f, 0.4f}, "Intros/Cuts/HungryZavod", "INTRO_CUT_1_2", {60, 1010, 960, 770}}});
    // The pirate ship's shake takes number 2 on this page, so the second cut carries 3.
    AddCartoonPage(*_introGroup, {.PageIndex = 2, .Duration = 0.5f, .Delay = 0.8f},
                   {{{FadeIn, 1, 0.2f, 0.5f, 0},
                     "Intros/Cuts/PirateShip",
                     "INTRO_CUT_2_1",
                     {60, 170, 960, 800},
                     CartoonCut::Timing{Shake, 2, 0, 0.6f, 0.3f}},
                    {{FadeIn, 3, 0.1f, 0.5f, 0.4f}, "Intros/Cuts/EmptyPantry", "INTRO_CUT_2_2", {60, 1010, 960, 770}}});
    AddCartoonPage(*_introGroup, {.PageIndex = 3, .Duration = 0.6f, .Delay = 1.2f},
                   {{{FadeIn, 1, 0.2f, 0.6f, 0.3f}, "Intros/Cuts/AngryZavod", "INTRO_CUT_3_1", {60, 170, 960, 1610}}});
}

void IntroSceneUIRoot::Initialize(const IntroSceneInitialData& initialData) {
    InitializeBase(SceneType::Intro);
    _introGroup->Initialize(initialData);
    _introGroup->SetActive(true);
}

void BuildIntroSceneUI(Scene& scene) {
    scene.CreateNode<IntroSceneUIRoot>(ISceneUIRoot::NodeName);
}

}  // namespace Vexel

#include "client/ui/common/story/IntroGroup.h"
#include "client/ui/support/UITesting.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Bitmap.h"
#include "shared/support/SampleData.h"

namespace Vexel {
namespace {

struct FirstChapterData final : ISceneInitialData {};

class IntroTest : public UITest {
protected:
    IntroTest() {
        SampleData();
        // The hook and the stage scene are both in place before intro.Initialize() at the end, so
        // that nothing the intro does from its start on goes unrecorded.
        Services.LogIntroCutSceneProgressChanged = [this](int progress) { Reported.push_back(progress); };
        EngineGlobal::Scenes().RegisterScene(SceneType::Stage, [this](Scene& scene) -> BaseScene& {
            auto& stage = scene.CreateNode("@Scene").AddComponent<EnteredScene>(SceneType::Stage);
            stage.Entered = &Entered;
            return stage;
        });
        auto& intro = Root->GetScene().CreateNode<IntroSceneUIRoot>("Intro");
        Intro = Handle<IntroSceneUIRoot>(intro);
        Data.NextSceneInitialData = std::make_shared<FirstChapterData>();
        intro.Initialize(Data);
    }

    struct EnteredScene : BaseScene {
        using BaseScene::BaseScene;
        // The base runs first, then the data pointer is stored. Entered is set by the scene
        // factory right after the component is made, so it must not be read in a constructor.
        void Initialize(const SceneInitialDataPtr& data) override {
            BaseScene::Initialize(data);
            Entered->push_back(data);
        }
        std::vector<SceneInitialDataPtr>* Entered = nullptr;
    };

    // The intro scene calls the root every frame.
    void Play(float seconds) {
        for (float t = 0; t < seconds && Entered.empty(); t += FrameClock::TargetDelta) {
            // The handle is asked again on each frame because a step may destroy the intro.
            if (IntroSceneUIRoot* intro = Intro.Get(); intro && !intro->IsDestroyed() && intro->IsActiveInHierarchy())
                intro->UpdateLogic();
            Step();
        }
    }

    Handle<IntroSceneUIRoot> Intro;
    IntroSceneInitialData Data;
    std::vector<int> Reported;
    std::vector<SceneInitialDataPtr> Entered;
};

TEST_F(IntroTest, ReportsEveryStepAndHandsOverToTheFirstChapter) {
    const std::vector<int> steps{1000, 1001, 1002, 1999, 2000, 2001, 2002, 2003, 2999, 3000, 3001, 3999};
    // Cleared first, so that the 1 read at the end can only come from this run.
    Preferences::Current().SetInt(SceneChanger::LoadingStoryKey, 0);
    Play(2.5f);
    if (const char* folder = std::getenv("VEXEL_PICTURES"))
        SavePicture(std::filesystem::path(folder) / "Intro.png");
    Play(30);
    ASSERT_EQ(Entered.size(), 1u);
    // Shared pointers compare by address: the stage must receive the very object given to the
    // intro, not an equal one.
    EXPECT_EQ(Entered[0], Data.NextSceneInitialData);
    std::vector<int> expected = steps;
    expected.push_back(3999);  // the end repeats the last step
    EXPECT_EQ(Reported, expected);
    EXPECT_EQ(Preferences::Current().GetInt(SceneChanger::LoadingStoryKey), 1);
}

TEST_F(IntroTest, SkippingEveryStepStillReportsEachAndChangesSceneOnce) {
    for (int frame = 0; frame < 200 && Entered.empty(); ++frame) {
        if (IntroSceneUIRoot* intro = Intro.Get(); intro && !intro->IsDestroyed())
            intro->Group().SkipSequence();
        // A single frame: t starts at 0 and reaches TargetDelta after one round.
        Play(FrameClock::TargetDelta);
    }
    ASSERT_EQ(Entered.size(), 1u);
    EXPECT_EQ(Reported.back(), 3999);
    EXPECT_EQ(std::ranges::count(Reported, 3999), 2);
    Play(1);
    EXPECT_EQ(Entered.size(), 1u);
}

}  // namespace
}  // namespace Vexel

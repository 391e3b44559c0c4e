// The intro that a new player sees before the first chapter: the cartoon player on the game's clock, reporting each
// step it starts, and handing over to the scene that follows when it ends.
#pragma once

#include "client/foundation/scenes/ISceneUIRoot.h"
#include "client/ui/common/story/CartoonGroup.h"
#include "client/ui/framework/BaseSceneUIRoot.h"

namespace Vexel {

using IntroPage = CartoonPage;
using IntroCut = CartoonCut;
using IntroEffectType = CartoonEffectType;

class IntroGroup : public CartoonGroup {
public:
    IntroGroup() : CartoonGroup(false) {}

    void Initialize(const IntroSceneInitialData& initialData);
    void UpdateLogic();

private:
    void ReportProgress(int stepKey) const;

    IntroSceneInitialData _sceneInitialData;
};

class IntroSceneUIRoot : public BaseSceneUIRoot, public IIntroSceneUIRoot {
public:
    // Lays out the intro's pages.
    IntroSceneUIRoot();

    void Initialize(const IntroSceneInitialData& initialData) override;
    void UpdateLogic() override { _introGroup->UpdateLogic(); }

    IntroGroup& Group() const { return *_introGroup; }

private:
    IntroGroup* _introGroup;
};

// Fills the intro scene with its UI root.
void BuildIntroSceneUI(Scene& scene);

}  // namespace Vexel

/*
 * Registers previews of the evolution page by building a lobby for a made-up player and putting
 * the page into one chosen state. In each preview the player data goes through OpenEvolutionPage,
 * the lambda opens a popup if it wants one, and Settle then finishes the animations. The evolution
 * numbers passed to the Find calls are picked against the sample player's highest researched ones,
 * 20 basic and 4 special, so changing SamplePlayer changes what the previews show.
 */
#include "client/ui/lobby/evolution/EvolutionScreenPreviews.h"

#include "client/foundation/ScreenPreviews.h"
#include "client/ui/lobby/evolution/EvolutionChartWidgets.h"
#include "client/ui/lobby/evolution/EvolutionResearchPage.h"
#include "client/ui/lobby/evolution/EvolutionResearchPopup.h"
#include "client/ui/lobby/shell/LobbyScreenPreviews.h"
#include "engine/tween/Tweens.h"

namespace Vexel {

namespace {

// Account level 12 with the first twenty basic and four special evolutions researched, gold for the next basic one
// and special DNA short of the next special one.
Shared::UserGameData SamplePlayer() {
    Shared::UserGameData data;
    data.Nickname = "Starfarer#4821";
    data.AccountLevel = 12;
    data.Gold = 9800;
    data.SpecialDNA = 3;
    data.ClearedHighestChapter = 5;
    data.HighestBasicEvolutionID = 20;
    data.HighestSpecialEvolutionID = 4;
    return data;
}

// The cast is unchecked: it relies on the lobby keeping an EvolutionResearchPage under this page
// type. The page belongs to the lobby, so callers only borrow it.
EvolutionResearchPage& OpenEvolutionPage(Scene& scene, const Shared::UserGameData& data = SamplePlayer()) {
    LobbySceneUIRoot& root = SignedInPreviewLobby(scene, data);
    root.ChangeToPage(LobbyPageType::EvolutionPage);
    return static_cast<EvolutionResearchPage&>(*root.PageOf(LobbyPageType::EvolutionPage));
}

// Runs after the popup has been opened, since it can only complete tweens that already exist. The
// popup is completed separately from the page.
void Settle(EvolutionResearchPage& page) {
    Tweens::Complete(page, true);
    Tweens::Complete(page.ResearchPopup(), true);
}

}  // namespace

void RegisterEvolutionScreenPreviews(ScreenPreviews& previews) {
    previews.Register(EvolutionResearchPage::TEMPLATE_PATH, [](Scene& scene) { Settle(OpenEvolutionPage(scene)); });
    // Short of the next basic evolution's gold, its badge and the navigation bar's are out.
    previews.Register(std::string(EvolutionResearchPage::TEMPLATE_PATH) + "/BadgesCleared", [](Scene& scene) {
        Shared::UserGameData data = SamplePlayer();
        data.Gold = 100;
        Settle(OpenEvolutionPage(scene, data));
    });
    // Basic evolution 21 follows the sample's highest, 20, so this is the next one to research.
    previews.Register(std::string(EvolutionResearchPopup::TEMPLATE_PATH) + "/Basic", [](Scene& scene) {
        EvolutionResearchPage& page = OpenEvolutionPage(scene);
        page.OnBasicEvolutionButtonClick(
            *static_cast<BasicEvolutionResearchButton*>(page.FindBasicEvolutionButton(21)));
        Settle(page);
    });
    previews.Register(std::string(EvolutionResearchPopup::TEMPLATE_PATH) + "/Special", [](Scene& scene) {
        Shared::UserGameData data = SamplePlayer();
        // Replaces the sample's 3 special DNA, which falls short of special evolution 5, the one
        // after the highest researched, 4.
        data.SpecialDNA = 40;
        EvolutionResearchPage& page = OpenEvolutionPage(scene, data);
        page.OpenSpecialEvolutionResearchPopup(
            *static_cast<SpecialEvolutionResearchButton*>(page.FindSpecialEvolutionButton(5)));
        Settle(page);
    });
    // Special evolution 6 is two past the highest researched, 4, so it is not the next one and
    // number 5 still stands before it.
    previews.Register(std::string(EvolutionResearchPopup::TEMPLATE_PATH) + "/Ahead", [](Scene& scene) {
        EvolutionResearchPage& page = OpenEvolutionPage(scene);
        page.OpenSpecialEvolutionResearchPopup(
            *static_cast<SpecialEvolutionResearchButton*>(page.FindSpecialEvolutionButton(6)));
        Settle(page);
    });
    // A special evolution already researched, in the popup's researched look.
    previews.Register(EvolutionResearchPopup::RESEARCHED_BACKGROUND_PATH, [](Scene& scene) {
        EvolutionResearchPage& page = OpenEvolutionPage(scene);
        page.OpenSpecialEvolutionResearchPopup(
            *static_cast<SpecialEvolutionResearchButton*>(page.FindSpecialEvolutionButton(3)));
        Settle(page);
    });
    // The hint to the special evolution that the player can research while its button lies above the chart's view.
    previews.Register(SpecialEvolutionNavigationPopup::TEMPLATE_PATH, [](Scene& scene) {
        Shared::UserGameData data = SamplePlayer();
        data.SpecialDNA = 40;
        EvolutionResearchPage& page = OpenEvolutionPage(scene, data);
        auto* next = static_cast<SpecialEvolutionResearchButton*>(page.FindSpecialEvolutionButton(5));
        page.OpenSpecialEvolutionNavigationPopup(next->ButtonSpecialEvolutionStaticData(), true);
        Settle(page);
        // Settle covers the page and the research popup but not this one, so its tweens are
        // completed here.
        Tweens::Complete(*page._specialEvolutionNavigationPopup, true);
    });
    // Basic evolution 19 lies below the highest researched, 20, so its popup opens for one that is
    // already done.
    previews.Register(std::string(EvolutionResearchPopup::TEMPLATE_PATH) + "/Researched", [](Scene& scene) {
        EvolutionResearchPage& page = OpenEvolutionPage(scene);
        page.OnBasicEvolutionButtonClick(
            *static_cast<BasicEvolutionResearchButton*>(page.FindBasicEvolutionButton(19)));
        Settle(page);
    });
}

}  // namespace Vexel

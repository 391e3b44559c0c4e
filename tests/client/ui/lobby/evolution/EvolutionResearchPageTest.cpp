#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "base/Clock.h"
#include "client/services/GameClient.h"
#include "client/ui/lobby/LobbyFixture.h"
#include "client/ui/lobby/avatar/CharacterPopups.h"
#include "client/ui/lobby/evolution/EvolutionResearchPage.h"
#include "client/ui/lobby/evolution/EvolutionResearchPopup.h"
#include "client/ui/lobby/shell/InsufficientItemPopup.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UIProbe.h"
#include "network/api/Http.h"
#include "shared/protocols/HeroOperations.h"
#include "shared/static_data/StaticDataRepository.h"

namespace Vexel {
namespace {

class EvolutionResearchPageTest : public LobbyFixture {
protected:
    EvolutionResearchPageTest() { RegisterEvolutionFeature(Features, Resources); }

    EvolutionResearchPage& OpenPage(const Shared::UserGameData& data) {
        OpenLobby(data);
        EXPECT_TRUE(Lobby->ChangeToPage(LobbyPageType::EvolutionPage));
        Step();
        return static_cast<EvolutionResearchPage&>(*Lobby->PageOf(LobbyPageType::EvolutionPage));
    }

    static Shared::UserGameData Researcher(int accountLevel, int highestBasic, int highestSpecial) {
        Shared::UserGameData data = Player(5);
        data.AccountLevel = accountLevel;
        data.Gold = 100000;
        data.SpecialDNA = 100;
        data.HighestBasicEvolutionID = highestBasic;
        data.HighestSpecialEvolutionID = highestSpecial;
        return data;
    }

    // The client speaks to the server through the transport, signed in with the player's data as its copy.
    void SignIn(GameClient& client, IHttpTransport& server, const Shared::UserGameData& data) {
        client.Initialize({.Logger = &Logger, .Transport = &server, .Clock = &Clock});
        client.CS().SetSessionInfo(1234, "GV_a", "token");
        client.CS().ReplaceCache(std::make_unique<Shared::UserGameData>(data), std::nullopt, std::nullopt, 100);
    }

    static int LastBasicLevel() {
        const auto& basics = Shared::StaticDataRepository::Instance().BasicEvolutions().BasicEvolutionStaticDatas();
        int level = 0;
        for (const auto& [id, record] : basics)
            level = record.learnLevel;
        return level;
    }

    ManualClock Clock{DateTime(2026, 3, 4, 9, 0, 0)};
};

// The last group of basic evolutions has no label of its own: an account at that level, and a special evolution of
// that level, stand beside the label below it instead of breaking the chart.
TEST_F(EvolutionResearchPageTest, ALevelWithoutALabelTakesTheNearestLowerOne) {
    const int last = LastBasicLevel();
    EvolutionResearchPage& page = OpenPage(Researcher(last, 0, 0));
    ASSERT_FALSE(page._researchLevelLabelsByLevel.contains(last));
    const ResearchLevelLabel* below = page._researchLevelLabelsByLevel.rbegin()->second;
    EXPECT_EQ(page.LabelForLevel(last), below);
    EXPECT_EQ(page.LabelForLevel(last + 40), below);
    ASSERT_NE(page._canResearchLine, nullptr);
    EXPECT_EQ(page._canResearchLine->AnchoredPosition().Y, below->AnchoredPosition().Y);
    for (SpecialEvolutionResearchButton* button : page._specialEvolutionButtons) {
        const int level = button->ButtonSpecialEvolutionStaticData().learnLevel;
        const ResearchLevelLabel* label = page.LabelForLevel(level);
        ASSERT_NE(label, nullptr) << level;
        EXPECT_EQ(button->AnchoredPosition().Y, label->AnchoredPosition().Y) << level;
    }
}

TEST_F(EvolutionResearchPageTest, AnAccountBelowTheFirstLevelHasNoCanResearchLineEvenAfterARefresh) {
    EvolutionResearchPage& page = OpenPage(Researcher(1, 0, 0));
    EXPECT_EQ(page._canResearchLine, nullptr);
    page.RefreshEvolutionResearchPage({0, 0}, 1, 0);
    EXPECT_EQ(page._canResearchLine, nullptr);
    // With nothing researched the wave is one pitch high and the line shows its minimum.
    EXPECT_EQ(page._evolutionWave->Size().Y, EvolutionResearchPage::BasicEvolutionButtonHeight);
    EXPECT_EQ(page._basicEvolutionLineSlider->Value(), page._basicEvolutionLineSlider->MinValue());
}

// The progress line is a gauge up the basic column: its fill runs from the line's foot to just under the highest
// researched button, and climbs to the next one after a research.
TEST_F(EvolutionResearchPageTest, TheProgressLineFillsUpTheBasicColumnToTheHighestResearch) {
    EvolutionResearchPage& page = OpenPage(Researcher(10, 5, 0));
    Slider& line = *page._basicEvolutionLineSlider;
    auto expectFilledTo = [&](int id) {
        page.RebuildLayout();
        const Rect track = line.CanvasRect();
        const Rect fill = line.FillImage().CanvasRect();
        const Rect button = page.FindBasicEvolutionButton(id)->CanvasRect();
        EXPECT_NEAR(fill.Width, track.Width, 0.5f) << id;
        EXPECT_NEAR(fill.YMin(), track.YMin(), 0.5f) << id;
        EXPECT_NEAR(fill.YMax(), button.Center().Y - 37, 0.5f) << id;
    };
    expectFilledTo(5);
    page.UpdateBasicEvolutionResearchPage(6, 10, 100000);
    Tweens::Complete(page, true);
    expectFilledTo(6);
}

// The hint stands at the edge of the chart that its arrow points past, inside the chart's view and beside the basic
// column.
TEST_F(EvolutionResearchPageTest, TheHintStandsAtTheEdgeItsArrowPointsTo) {
    EvolutionResearchPage& page = OpenPage(Researcher(10, 5, 0));
    const auto& data = page._specialEvolutionButtons.front()->ButtonSpecialEvolutionStaticData();
    for (const bool up : {true, false}) {
        page.OpenSpecialEvolutionNavigationPopup(data, up);
        Tweens::Complete(page, true);
        page.RebuildLayout();
        const Rect view = page._scrollRect->CanvasRect();
        const Rect hint = page._specialEvolutionNavigationPopup->CanvasRect();
        EXPECT_GE(hint.YMin(), view.YMin()) << up;
        EXPECT_LE(hint.YMax(), view.YMax()) << up;
        EXPECT_EQ(hint.Center().Y > view.Center().Y, up);
        // Nor does it cover the basic buttons.
        EXPECT_GT(hint.XMin(), page.FindBasicEvolutionButton(1)->CanvasRect().XMax()) << up;
        page.CloseSpecialEvolutionNavigationPopup();
        Tweens::Complete(page, true);
    }
}

// What the popup shows for each kind of record: the costs that matter, red where short, and the research button only
// for the next research whose level is reached.
TEST_F(EvolutionResearchPageTest, ThePopupShowsTheCostsAndTheButtonThatTheRecordCallsFor) {
    const Color red{1, 0, 0, 1};
    const Color white{1, 1, 1, 1};
    // Level 4 with basic 1 to 6 (levels 2 and 3) and specials 1 (level 3) done.
    EvolutionResearchPage& page = OpenPage(Researcher(4, 6, 1));
    EvolutionResearchPopup& popup = page.ResearchPopup();
    const auto shown = [](const Widget* widget) { return widget->IsActive(); };

    page.OnBasicEvolutionButtonClick(*static_cast<BasicEvolutionResearchButton*>(page.FindBasicEvolutionButton(7)));
    EXPECT_TRUE(shown(popup._researchButtonParent));
    EXPECT_TRUE(popup.ResearchButton().Interactable());
    EXPECT_FALSE(shown(popup._researchLevelInfo));
    EXPECT_TRUE(shown(popup._researchGoldInfo));
    EXPECT_EQ(popup.BasicEvolutionStaticData->basicEvolutionID, 7);
    EXPECT_EQ(popup.SpecialEvolutionStaticData, nullptr);

    // Next after 9 is 10 (level 5): above the account, so the level shows in red and nothing can be pressed.
    page.UpdateBasicEvolutionResearchPage(9, 4, 100000);
    page.OnBasicEvolutionButtonClick(*static_cast<BasicEvolutionResearchButton*>(page.FindBasicEvolutionButton(10)));
    EXPECT_FALSE(shown(popup._researchButtonParent));
    EXPECT_TRUE(shown(popup._researchLevelInfo));
    EXPECT_EQ(popup._researchLevelInfoText->Style().Tint, red);
    EXPECT_EQ(popup._researchGoldInfoText->Style().Tint, white);
    EXPECT_FALSE(shown(popup._specialEvolutionNavigationGroup));

    page.OnBasicEvolutionButtonClick(*static_cast<BasicEvolutionResearchButton*>(page.FindBasicEvolutionButton(3)));
    EXPECT_FALSE(shown(popup._researchIngredientGroup));
    EXPECT_FALSE(shown(popup._researchButtonParent));

    // Special 3 (level 7) with the level reached but special 2 still to do: every cost and the way to special 2.
    page.UpdateBasicEvolutionResearchPage(9, 8, 100000);
    page.UpdateSpecialEvolutionResearchPage(1, 8, 100000, 100);
    page.OpenSpecialEvolutionResearchPopup(
        *static_cast<SpecialEvolutionResearchButton*>(page.FindSpecialEvolutionButton(3)));
    EXPECT_EQ(popup.SpecialEvolutionStaticData->specialEvolutionID, 3);
    EXPECT_EQ(popup.BasicEvolutionStaticData, nullptr);
    EXPECT_FALSE(shown(popup._researchButtonParent));
    EXPECT_TRUE(shown(popup._specialEvolutionNavigationGroup));
    EXPECT_TRUE(shown(popup._researchLevelInfo) && shown(popup._researchGoldInfo) &&
                shown(popup._researchSpecialDNAInfo));
    EXPECT_EQ(popup._spacingLayoutElement->Size().X, EvolutionResearchPopup::SpecialNavigationWidth);
    popup._specialEvolutionNavigationButton->onClick().Invoke();
    StepSeconds(0.3f);
    EXPECT_FALSE(page.IsEvolutionResearchPopupOpen());
}

TEST_F(EvolutionResearchPageTest, TheFirstOpeningGrowsFromAThirdAndLaterOnesFromNothing) {
    EvolutionResearchPage& page = OpenPage(Researcher(4, 6, 1));
    EvolutionResearchPopup& popup = page.ResearchPopup();
    EXPECT_FLOAT_EQ(popup.LocalScale().X, 0.3f);
    auto& button = *static_cast<BasicEvolutionResearchButton*>(page.FindBasicEvolutionButton(7));
    page.OnBasicEvolutionButtonClick(button);
    StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(popup.LocalScale().X, 1.0f);
    page.CloseEvolutionResearchPopup();
    StepSeconds(0.3f);
    EXPECT_FALSE(popup.IsActive());
    EXPECT_FLOAT_EQ(popup.LocalScale().X, 0.0f);
}

// The chart scrolls a button high up into sight before its popup opens over it, the popup standing just above the
// button, clear of it; a tap on the page beside the popup, also on another button, closes it.
TEST_F(EvolutionResearchPageTest, APopupOpensInSightAboveItsButtonAndATapBesideItClosesIt) {
    EvolutionResearchPage& page = OpenPage(Researcher(LastBasicLevel(), 0, 0));
    SpecialEvolutionResearchButton& top = *page._specialEvolutionButtons.back();
    page.OpenSpecialEvolutionResearchPopup(top);
    StepSeconds(0.5f);
    const Rect view = page._scrollRect->CanvasRect();
    const Rect button = top._button->CanvasRect();
    const Rect popup = page.ResearchPopup().CanvasRect();
    EXPECT_TRUE(view.Contains(button.Center())) << "the button stands out of sight";
    EXPECT_GE(popup.Y, button.YMax() - 1) << "the popup covers its own button";
    EXPECT_LE(popup.YMax(), view.YMax());

    // Beside the popup, the basic column's buttons lie under the chart's tap area while it is open.
    BasicEvolutionResearchButton* hidden = nullptr;
    for (BasicEvolutionResearchButton* basic : page._basicEvolutionButtons)
        if (view.Contains(basic->_button->CanvasRect().Center()))
            hidden = basic;
    ASSERT_TRUE(hidden);
    UIProbe::TapAt(hidden->_button->CanvasRect().Center());
    StepSeconds(0.5f);
    EXPECT_FALSE(page.IsEvolutionResearchPopupOpen());
    // Closed, the chart's buttons take taps again.
    UIProbe::Tap(*top._button);
    StepSeconds(0.5f);
    EXPECT_TRUE(page.IsEvolutionResearchPopupOpen());
}

// The chart is three buttons shorter than its column of basic buttons, which would leave the top ones above its top
// and out of reach; it keeps the least room that reaches the top button and then the research popup opened over it,
// however tall that popup is for the account.
TEST_F(EvolutionResearchPageTest, TheChartKeepsTheLeastRoomThatReachesItsTopButtonAndItsPopup) {
    const int count = static_cast<int>(
        Shared::StaticDataRepository::Instance().BasicEvolutions().BasicEvolutionStaticDatas().Count());
    ASSERT_GT(count, 3);
    const struct {
        const char* Account;
        Shared::UserGameData Data;
    } cases[] = {
        {"none researched, the top one ahead", Researcher(1, 0, 0)},
        {"the top one researchable", Researcher(LastBasicLevel(), count - 1, 0)},
        {"all researched", Researcher(LastBasicLevel(), count, 0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Account);
        EvolutionResearchPage& page = OpenPage(c.Data);
        // The top button's middle stands at 1.5 h + (count - 1) h, and it is 220 high.
        EXPECT_FLOAT_EQ(page._contentTransform->Size().Y, 400.0f * static_cast<float>(count) + 200 + 110);
        BasicEvolutionResearchButton& top = *page._basicEvolutionButtons.back();
        page.OnBasicEvolutionButtonClick(top);
        StepSeconds(0.5f);
        const EvolutionResearchPopup& popup = page.ResearchPopup();
        EXPECT_FLOAT_EQ(page._contentTransform->Size().Y, std::max(popup.AnchoredPosition().Y + popup.Size().Y,
                                                                   400.0f * static_cast<float>(count) + 310));
        const Rect view = page._scrollRect->CanvasRect();
        EXPECT_TRUE(view.Contains(top._button->CanvasRect().Center()));
        EXPECT_LE(popup.CanvasRect().YMax(), view.YMax() + 0.01f) << "the popup runs out of sight";
        if (popup.ResearchButton().IsActiveInHierarchy()) {
            EXPECT_TRUE(view.Contains(popup.ResearchButton().CanvasRect().Center()));
        }
        DestroyLobby();
    }
}

// A button of the chart never slides under the wallet bar's shop buttons, where a tap would open a shop instead.
TEST_F(EvolutionResearchPageTest, TheChartBeginsUnderTheWalletBar) {
    EvolutionResearchPage& page = OpenPage(Researcher(LastBasicLevel(), 0, 0));
    const LobbyWalletBarGroup& wallet = Lobby->WalletBarGroup();
    ASSERT_TRUE(wallet.IsActiveInHierarchy());
    const Rect view = page._scrollRect->CanvasRect();
    for (const Button* shop : {wallet._gemShopButton, wallet._goldShopButton})
        EXPECT_LE(view.YMax(), shop->CanvasRect().Y) << shop->Name();
}

// Whatever a popup shows, its bubble stands wholly on the canvas beside its button, the widest one too: a special
// evolution still ahead, with its level, gold and special DNA in one row.
TEST_F(EvolutionResearchPageTest, EveryKindOfPopupStandsWithinTheCanvas) {
    // Level 5 with basic 1 to 6 and special 1 done: basic 7 can be researched and basic 10 lies ahead; special 2
    // (level 5) can be researched and special 3 waits for level 7.
    EvolutionResearchPage& page = OpenPage(Researcher(5, 6, 1));
    const Rect canvas = Lobby->CanvasRect();
    const struct {
        const char* shows;
        std::function<void()> open;
    } cases[] = {
        {"a basic research",
         [&] {
             page.OnBasicEvolutionButtonClick(
                 *static_cast<BasicEvolutionResearchButton*>(page.FindBasicEvolutionButton(7)));
         }},
        {"a basic research ahead",
         [&] {
             page.OnBasicEvolutionButtonClick(
                 *static_cast<BasicEvolutionResearchButton*>(page.FindBasicEvolutionButton(10)));
         }},
        {"a researched basic evolution",
         [&] {
             page.OnBasicEvolutionButtonClick(
                 *static_cast<BasicEvolutionResearchButton*>(page.FindBasicEvolutionButton(3)));
         }},
        {"a special research",
         [&] {
             page.OpenSpecialEvolutionResearchPopup(
                 *static_cast<SpecialEvolutionResearchButton*>(page.FindSpecialEvolutionButton(2)));
         }},
        {"a special research ahead",
         [&] {
             page.OpenSpecialEvolutionResearchPopup(
                 *static_cast<SpecialEvolutionResearchButton*>(page.FindSpecialEvolutionButton(3)));
         }},
        {"the last special research",
         [&] { page.OpenSpecialEvolutionResearchPopup(*page._specialEvolutionButtons.back()); }},
    };
    for (const auto& each : cases) {
        each.open();
        StepSeconds(0.5f);
        const Rect popup = page.ResearchPopup().CanvasRect();
        EXPECT_GE(popup.X, canvas.X) << each.shows;
        EXPECT_LE(popup.XMax(), canvas.XMax()) << each.shows;
        page.CloseEvolutionResearchPopup();
        StepSeconds(0.3f);
    }
}

// Line i joins special i + 1 and i + 2 (counting from 1) and lights once the upper one is researched; a research
// lights the line that ends at it and no other.
TEST_F(EvolutionResearchPageTest, ASpecialLineLightsWhenTheEvolutionItLeadsToIsResearched) {
    EvolutionResearchPage& page = OpenPage(Researcher(20, 30, 3));
    const auto lit = [&page] {
        std::vector<bool> lines;
        for (const Image* line : page._specialEvolutionResearchLines)
            lines.push_back(line->GetSprite() == ResourcePool::Instance().LoadResource<Sprite>(
                                                     "Lobbys/UIs/EvolutionPages/Special_Evolution_ON02"));
        return lines;
    };
    std::vector<bool> expected(page._specialEvolutionResearchLines.size(), false);
    expected[0] = expected[1] = true;
    EXPECT_EQ(lit(), expected);
    page.UpdateSpecialEvolutionResearchPage(4, 20, 100000, 100);
    expected[2] = true;
    EXPECT_EQ(lit(), expected);
}

// The navigation button lights for the next research of either kind that the player can pay for, and for no other.
TEST_F(EvolutionResearchPageTest, TheNavigationBadgeLightsForAResearchThePlayerCanPayFor) {
    const auto& specials = Shared::StaticDataRepository::Instance().SpecialEvolutions();
    const int specialGold = specials.FindSpecialEvolutionStaticData(1)->requiredGold;
    const struct {
        int Level, HighestBasic;
        std::int64_t Gold, SpecialDNA;
        RedDotStatus Expected;
    } cases[] = {
        {2, 0, 100000, 0, RedDotStatus::Updated},  // basic 1
        {2, 0, 0, 0, RedDotStatus::None},          // no gold for it
        {2, 6, 100000, 100, RedDotStatus::None},   // level 2 done, special 1 needs level 3
        {3, 9, specialGold, 100, RedDotStatus::Updated},
        {3, 9, specialGold, 0, RedDotStatus::None},
    };
    for (const auto& c : cases) {
        Shared::UserGameData data = Researcher(c.Level, c.HighestBasic, 0);
        data.Gold = c.Gold;
        data.SpecialDNA = c.SpecialDNA;
        OpenLobby(data);
        // The page opens at account level 2, once the lobby has announced it.
        while (Lobby->CheckAndOpenContentUnlockPopup()) {
        }
        EXPECT_EQ(CheckEvolutionNavigation(*Lobby), c.Expected) << c.Level << " " << c.HighestBasic << " " << c.Gold;
        DestroyLobby();
    }
}

// Answers every research with a refused session.
struct SessionRefuser final : IHttpTransport {
    Task<HttpResponse> Send(HttpRequest request) override {
        const std::string url = request.Url.ToString();
        if (url.find("ResearchBasicEvolution") != std::string::npos)
            co_return HttpResponse{.Body = ToJsonText(Shared::ResearchBasicEvolutionResponse{
                                       .ResultCode = Shared::ResearchBasicEvolutionResultCode::InvalidSessionInfo})};
        if (url.find("ResearchSpecialEvolution") != std::string::npos)
            co_return HttpResponse{.Body = ToJsonText(Shared::ResearchSpecialEvolutionResponse{
                                       .ResultCode = Shared::ResearchSpecialEvolutionResultCode::InvalidSessionInfo})};
        throw HttpRequestException("offline");
    }
};

// A refused session is one more code that the research screen cannot explain: the popup closes and the fixed failure
// message shows, as for a system error, with nothing logged and no restart.
TEST_F(EvolutionResearchPageTest, ARefusedSessionEndsInTheFixedFailureMessage) {
    // Level 8 with basic 1 to 9 and special 1 done: basic 10 and special 2 are next.
    const Shared::UserGameData data = Researcher(8, 9, 1);
    EvolutionResearchPage& page = OpenPage(data);
    SessionRefuser server;
    GameClient client;
    SignIn(client, server, data);
    const std::function<void()> opens[] = {
        [&] {
            page.OnBasicEvolutionButtonClick(
                *static_cast<BasicEvolutionResearchButton*>(page.FindBasicEvolutionButton(10)));
        },
        [&] {
            page.OpenSpecialEvolutionResearchPopup(
                *static_cast<SpecialEvolutionResearchButton*>(page.FindSpecialEvolutionButton(2)));
        },
    };
    for (const auto& open : opens) {
        open();
        ASSERT_TRUE(page.ResearchPopup().ResearchButton().Interactable());
        page.ResearchPopup().ResearchButton().onClick().Invoke();
        AnswerRequests(client);
        StepSeconds(0.3f);
        EXPECT_FALSE(page.IsEvolutionResearchPopupOpen());
        EXPECT_EQ(UIProbe::TextOf(UIProbe::Get("_messageText")), "시스템 오류 확인이 필요한 에러 코드입니다.");
        for (BasePopup* popup : Root->Popups())
            Root->CloseAndDestroyPopup(*popup, nullptr, true);
        StepSeconds(0.3f);
    }
}

// A research that the player cannot pay for is refused before it leaves, and the shortfall popup names what is
// missing: the gold of a basic evolution, the gold or the special DNA of a special one.
TEST_F(EvolutionResearchPageTest, AResearchThePlayerCannotPayForNamesWhatIsMissing) {
    const auto& evolutions = Shared::StaticDataRepository::Instance();
    const auto& basic = *evolutions.BasicEvolutions().FindBasicEvolutionStaticData(10);
    const auto& special = *evolutions.SpecialEvolutions().FindSpecialEvolutionStaticData(2);
    const struct {
        bool Special;
        std::int64_t Gold;
        std::int64_t SpecialDNA;
        std::string Text;
    } cases[] = {
        {false, basic.requiredGold - 7, 100, "You are 7 gold short."},
        {true, special.requiredGold - 30, special.requiredSpecialDNA, "You are 30 gold short."},
        {true, special.requiredGold, special.requiredSpecialDNA - 2, "You are 2 special DNA short."},
    };
    for (const auto& c : cases) {
        // Level 8 with basic 1 to 9 and special 1 done: basic 10 and special 2 are next.
        Shared::UserGameData data = Researcher(8, 9, 1);
        data.Gold = c.Gold;
        data.SpecialDNA = c.SpecialDNA;
        EvolutionResearchPage& page = OpenPage(data);
        SessionRefuser server;
        GameClient client;
        SignIn(client, server, data);
        if (c.Special)
            page.OpenSpecialEvolutionResearchPopup(
                *static_cast<SpecialEvolutionResearchButton*>(page.FindSpecialEvolutionButton(2)));
        else
            page.OnBasicEvolutionButtonClick(
                *static_cast<BasicEvolutionResearchButton*>(page.FindBasicEvolutionButton(10)));
        page.ResearchPopup().ResearchButton().onClick().Invoke();
        AnswerRequests(client);
        StepSeconds(0.3f);
        auto* popup = dynamic_cast<InsufficientItemPopup*>(UIProbe::Find(InsufficientItemPopup::TEMPLATE_PATH));
        ASSERT_NE(popup, nullptr) << c.Text;
        EXPECT_EQ(UIProbe::TextOf(*popup->_descriptionText), c.Text);
        DestroyLobby();
    }
}

// Grants every basic research it is asked for, as the next one in line.
struct ResearchGranter final : IHttpTransport {
    Task<HttpResponse> Send(HttpRequest request) override {
        if (request.Url.ToString().find("ResearchBasicEvolution") != std::string::npos)
            co_return HttpResponse{.Body = ToJsonText(Shared::ResearchBasicEvolutionResponse{
                                       .ResultCode = Shared::ResearchBasicEvolutionResultCode::Success,
                                       .HighestBasicEvolutionID = Granted,
                                       .ResultGold = 50000,
                                       .UpdatedAchievements = Shared::AchievementUpdates{}})};
        throw HttpRequestException("offline");
    }
    int Granted = 0;
};

// The gain rises from under the user-info bar, beside the picture. Tenacity and Restoration are percents in the
// sheet (0.5 is 0.5 %), so they rise by that percent, not by a hundred times it; strength rises by its whole amount.
TEST_F(EvolutionResearchPageTest, AResearchsGainRisesFromTheUserBarsStartPointInTheStatsOwnUnit) {
    const struct {
        int HighestBefore;
        int AccountLevel;
        const char* Text;
    } cases[] = {
        {0, 2, "▲ (+5)"},    // Strength 5
        {2, 2, "▲ (+1)"},    // Restoration 1 %
        {5, 3, "▲ (+0.5)"},  // Tenacity 0.5 %
    };
    // The floater is the avatar page's.
    RegisterCharacterPopupTemplates(Resources);
    for (const auto& c : cases) {
        const Shared::UserGameData data = Researcher(c.AccountLevel, c.HighestBefore, 0);
        EvolutionResearchPage& page = OpenPage(data);
        ResearchGranter server;
        server.Granted = c.HighestBefore + 1;
        GameClient client;
        SignIn(client, server, data);
        page.OnBasicEvolutionButtonClick(
            *static_cast<BasicEvolutionResearchButton*>(page.FindBasicEvolutionButton(server.Granted)));
        ASSERT_TRUE(page.ResearchPopup().ResearchButton().Interactable()) << c.Text;
        page.ResearchPopup().ResearchButton().onClick().Invoke();
        AnswerRequests(client);
        const auto* floater =
            dynamic_cast<StatChangeAnimationPopup*>(UIProbe::Find(StatChangeAnimationPopup::TEMPLATE_PATH));
        ASSERT_NE(floater, nullptr) << c.Text;
        EXPECT_EQ(floater->ParentWidget(), Lobby->UserInfoGroup()._statUpStartTransform) << c.Text;
        EXPECT_EQ(UIProbe::TextOf(*floater->_changeAmountStatText), c.Text);
        if (c.HighestBefore == 5)
            if (const char* folder = std::getenv("VEXEL_PICTURES")) {
                StepSeconds(0.3f);
                SavePicture(std::filesystem::path(folder) / "EvolutionPageJustAfterATenacityResearch.png");
            }
        StepSeconds(2);
        DestroyLobby();
    }
}

}  // namespace
}  // namespace Vexel

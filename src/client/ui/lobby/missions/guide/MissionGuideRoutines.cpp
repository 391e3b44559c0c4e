/*
 * Turns a mission id into a selector that answers which guide step applies right now.
 * MakeMissionGuideRoutine picks a builder; the builder adds its steps up front, usually with a
 * function that finds the widget to point at, and returns a function that reads the lobby's state
 * and answers with one of them. The selectors built here keep no progress of their own, so a
 * player who closes a popup or changes page is led on from where they stand. Routed settles the
 * page before a builder's own rule runs, while GuideEnterMainChapter handles pages itself. Steps
 * hold the scene root by reference, so it must outlive them.
 */
#include "client/ui/lobby/missions/guide/MissionGuideRoutines.h"

#include "client/foundation/Localize.h"
#include "client/ui/lobby/battle/BattlePage.h"
#include "client/ui/lobby/battle_entry/ChallengePage.h"
#include "client/ui/lobby/battle_entry/DeployCharactersPopup.h"
#include "client/ui/lobby/battle_entry/SpaceDefenceGroup.h"
#include "client/ui/lobby/battle_entry/SurvivalRewardPopup.h"
#include "client/ui/lobby/evolution/EvolutionResearchPage.h"
#include "client/ui/lobby/evolution/EvolutionResearchPopup.h"
#include "client/ui/lobby/kits/pieces_shop/CharacterPiecePopup.h"
#include "client/ui/lobby/kits/pieces_shop/PiecesShopPopup.h"
#include "client/ui/lobby/missions/guide/MissionGuideHarvestRoutines.h"
#include "client/ui/lobby/shell/LobbySceneUIRoot.h"
#include "client/ui/lobby/shop/ShopPage.h"

namespace Vexel {

namespace GuideRoutines {

Widget* NavigationButton(LobbySceneUIRoot& root, LobbyPageType page) {
    return root.NavigationBar().ButtonOf(page);
}

// Finds the button by its node name, so renaming the node in the layout breaks the step without a
// compile error. The result is null when no descendant has that name or the one found is not a
// Widget.
Widget* MainPageButton(LobbySceneUIRoot& root, const char* name) {
    return dynamic_cast<Widget*>(root.MainPage().FindDescendant(name));
}

// Null when the lobby has no battle page to give or the page is of another type, so callers can
// ask at any time.
Widget* BattlePageBackButton(LobbySceneUIRoot& root) {
    auto* page = dynamic_cast<BattlePage*>(root.PageOf(LobbyPageType::BattlePage));
    return page ? page->_backButton : nullptr;
}

const Step* AddCloseBattlePage(Chain& chain) {
    LobbySceneUIRoot& root = chain.Root;
    return chain.Add([&root] { return BattlePageBackButton(root); }, 225);
}

const Step* AddGoToPage(Chain& chain, LobbyPageType page) {
    LobbySceneUIRoot& root = chain.Root;
    // Evolution and challenge get 315, and other pages get 225. For example, a step to ShopPage
    // uses 225 and one to EvolutionPage uses 315.
    const bool onTheRight = page == LobbyPageType::EvolutionPage || page == LobbyPageType::ChallengePage;
    return chain.Add([&root, page] { return NavigationButton(root, page); }, onTheRight ? 315.0f : 225.0f);
}

// Passes on its own shared pointer to the Chain, so the selector stays usable after the local
// MainChain of the builder is gone.
MissionGuide::StepSelector MainChain::Route(Rule rule) const {
    return Routed(Steps, CloseBattlePage, LobbyPageType::MainLobbyPage, GoToMainLobbyPage, std::move(rule));
}

// Adds the two steps that main page routines share, closing the battle page and going to the main
// page, before the caller adds its own. Callers keep adding to the same Chain through Steps and
// finish with Route.
MainChain StartMainChain(MissionGuide& guide) {
    auto chain = std::make_shared<Chain>(guide);
    const Step* close = AddCloseBattlePage(*chain);
    return {chain, close, AddGoToPage(*chain, LobbyPageType::MainLobbyPage)};
}

// Wraps a rule so that it runs only while workingPage is the current page. With ShopPage as the
// working page, a player on the battle page gets closeBattlePage, one on the main page gets goTo,
// and one in the shop gets whatever the rule answers. Rules may therefore take the page for
// granted.
MissionGuide::StepSelector Routed(std::shared_ptr<Chain> chain, const Step* closeBattlePage, LobbyPageType workingPage,
                                  const Step* goTo, Rule rule) {
    // The captured shared pointer keeps the Chain alive for as long as the selector or a copy of
    // it exists.
    return [chain, closeBattlePage, workingPage, goTo, rule = std::move(rule)]() -> const Step* {
        const LobbyPageType page = chain->Root.CurrentPage();
        // This test has to come before the next one. The battle page also differs from the working
        // page, so in the other order the player would be sent to goTo and never told to close it.
        if (page == LobbyPageType::BattlePage)
            return closeBattlePage;
        if (page != workingPage)
            return goTo;
        return rule();
    };
}

namespace {

// One button of the main page, pointed at whenever the player is there.
MissionGuide::StepSelector GuideMainPageButton(MissionGuide& guide, const char* button, float angle) {
    MainChain chain = StartMainChain(guide);
    LobbySceneUIRoot& root = chain.Steps->Root;
    // The lambda keeps only the pointer to the name, not a copy of the text. Callers must pass a
    // string that lives as long as the step, as the literals below do.
    const Step* press = chain.Steps->Add([&root, button] { return MainPageButton(root, button); }, angle);
    return chain.Route([press] { return press; });
}

MissionGuide::StepSelector GuideParticipateInRankingSeason(MissionGuide& guide) {
    return GuideMainPageButton(guide, "_rankingButton", 225);
}

MissionGuide::StepSelector GuideEnterAnyMainChapter(MissionGuide& guide) {
    return GuideMainPageButton(guide, "_battleStartButton", 225);
}

// Two steps on the main page chain: the button that opens the popup, then the popup's acquire
// button. The rule chooses by whether SurvivalRewardPopup is found, so it returns to the first
// step if the popup is closed without taking the reward.
MissionGuide::StepSelector GuideAcquireConquestRewardTime(MissionGuide& guide) {
    MainChain chain = StartMainChain(guide);
    LobbySceneUIRoot& root = chain.Steps->Root;
    const Step* openConquestRewardPopup =
        chain.Steps->Add([&root] { return MainPageButton(root, "_conquestRewardButton"); }, 135);
    const Step* acquireConquestReward = chain.Steps->Add(
        [&root]() -> Widget* {
            auto* popup = Open<SurvivalRewardPopup>(root);
            return popup ? &popup->RewardAcquireButton() : nullptr;
        },
        90);
    return chain.Route(
        [=, &root] { return Open<SurvivalRewardPopup>(root) ? acquireConquestReward : openConquestRewardPopup; });
}

MissionGuide::StepSelector GuideBuyCharacterPiece(MissionGuide& guide) {
    MainChain chain = StartMainChain(guide);
    LobbySceneUIRoot& root = chain.Steps->Root;
    // The last callback of the buy step reaches the guide through this pointer, so the guide must
    // outlive its steps.
    MissionGuide* owner = &guide;
    const Step* openPiecesShopPopup =
        chain.Steps->Add([&root] { return MainPageButton(root, "_piecesShopButton"); }, 135);
    // The player picks a hero in the shop; there is no one button to point at.
    const Step* openCharacterPiecePopup = chain.Steps->Add(nullptr, 0);
    const Step* buyCharacterPiece = chain.Steps->Add(
        [&root]() -> Widget* {
            auto* popup = Open<CharacterPiecePopup>(root);
            return popup ? &popup->BuyButton() : nullptr;
        },
        90, {}, {},
        [owner] {
            // The pointer is fetched when the callback runs and may be null. It is moved behind
            // its siblings in order, which changes its place in the hierarchy but not its parent.
            if (Widget* pointer = owner->Pointer())
                pointer->SetAsLastSibling();
        });
    // Checks the popups from the outer one inwards. With the shop open and no piece popup, the
    // answer is the step without a target, so the guide waits there until the player has picked a
    // hero.
    return chain.Route([=, &root]() -> const Step* {
        if (!Open<PiecesShopPopup>(root))
            return openPiecesShopPopup;
        if (!Open<CharacterPiecePopup>(root))
            return openCharacterPiecePopup;
        return buyCharacterPiece;
    });
}

// A field that still has the focus counts as unfinished even if it holds text. This keeps the
// guide on it while the player types, instead of moving on after the first character.
bool IsBeingEditedOrEmpty(const InputField& field) {
    return field.IsFocused() || field.Text().empty();
}

// The options wait behind the main page's menu: its group is opened first, then its option button.
MissionGuide::StepSelector GuideSetUpRecoveryEmail(MissionGuide& guide) {
    MainChain chain = StartMainChain(guide);
    LobbySceneUIRoot& root = chain.Steps->Root;
    // A null result is read as the popup not being there, both by the steps' targets and by the
    // rule. The lambda is copied into each of them, which is fine because it holds nothing but the
    // reference to the root.
    const auto option = [&root] { return root.OpenOptionPopup(); };
    const Step* opnMenuGroup = chain.Steps->Add([&root]() -> Widget* { return root.MainPage()._menuButton; }, 45);
    const Step* openOptionPoup = chain.Steps->Add([&root]() -> Widget* { return root.MainPage()._optionButton; }, 45);
    // Builds a step for one member of OptionPopup. The parameter is generic because the members
    // differ in type, buttons and input fields, and each instantiation converts its member to
    // Widget*. The outer lambda captures by reference and is used only inside this function; the
    // inner one, which outlives it, copies what it needs.
    const auto optionStep = [&](auto field) {
        return chain.Steps->Add(
            [option, field]() -> Widget* {
                OptionPopup* popup = option();
                return popup ? popup->*field : nullptr;
            },
            315);
    };
    const Step* openAccountTab = optionStep(&OptionPopup::_accountTabButton);
    const Step* enterRecoveryEmailAndPassword = optionStep(&OptionPopup::_settingEmailButton);
    const Step* enterEmail = optionStep(&OptionPopup::_emailInputField);
    const Step* enterPassword = optionStep(&OptionPopup::_newPasswordInputField);
    const Step* confirmPassword = optionStep(&OptionPopup::_confirmPasswordInputField);
    const Step* setUpRecoveryEmail = optionStep(&OptionPopup::_okEmailButton);
    // The checks follow the order in which the player gets through the screens, and the first one
    // not yet met decides the step. Later checks read fields of the popup, so they must stay below
    // the null test.
    return chain.Route([=, &root]() -> const Step* {
        if (!root.MainPage().IsMenuGroupOpen())
            return opnMenuGroup;
        OptionPopup* popup = option();
        if (!popup)
            return openOptionPoup;
        if (!popup->IsAccountTabOpen())
            return openAccountTab;
        // The email field being visible in the hierarchy serves as the sign that the recovery form
        // is showing. Until then the guide points at the button that leads to it.
        if (!popup->_emailInputField->IsActiveInHierarchy())
            return enterRecoveryEmailAndPassword;
        if (IsBeingEditedOrEmpty(*popup->_emailInputField))
            return enterEmail;
        if (IsBeingEditedOrEmpty(*popup->_newPasswordInputField))
            return enterPassword;
        if (IsBeingEditedOrEmpty(*popup->_confirmPasswordInputField))
            return confirmPassword;
        if (popup->_okEmailButton->IsActive())
            return setUpRecoveryEmail;
        // Reached when all three fields are filled and left but the OK button is still inactive.
        // If the passwords match, the email is the field left to correct; if they differ, say
        // "abc" and "abd", the player is sent to the confirmation field.
        if (popup->_newPasswordInputField->Text() == popup->_confirmPasswordInputField->Text())
            return enterEmail;
        return confirmPassword;
    });
}

// A routine of the shop page.
struct ShopChain {
    // Held as a shared pointer so that Route can hand a share of it to the selector.
    std::shared_ptr<Chain> Steps;
    const Step* CloseBattlePage;
    const Step* GoToShopPage;

    MissionGuide::StepSelector Route(Rule rule) const {
        return Routed(Steps, CloseBattlePage, LobbyPageType::ShopPage, GoToShopPage, std::move(rule));
    }
};

// The cast gives null when the page is absent or of another type. Each target function in the shop
// routines calls this again instead of keeping the page.
ShopPage* Shop(LobbySceneUIRoot& root) {
    return dynamic_cast<ShopPage*>(root.PageOf(LobbyPageType::ShopPage));
}

void ScrollShopTo(LobbySceneUIRoot& root, ShopPageGroup group) {
    if (ShopPage* page = Shop(root))
        page->ScrollTo(group);
}

// Points at the daily shop button whose product id matches. The buttons are searched on each call,
// so a list that is rebuilt is followed, and the result is null when no button carries the id.
MissionGuide::StepSelector GuideBuyDailyShopProduct(MissionGuide& guide, Shared::DailyShopProductId productId) {
    auto chain = std::make_shared<Chain>(guide);
    LobbySceneUIRoot& root = chain->Root;
    // Braced initialisation evaluates from left to right, so the closing step is added to the
    // chain before the step to the shop, and both before the buying step.
    ShopChain shop{chain, AddCloseBattlePage(*chain), AddGoToPage(*chain, LobbyPageType::ShopPage)};
    const Step* buyProduct = chain->Add(
        [&root, productId]() -> Widget* {
            if (ShopPage* page = Shop(root))
                for (DailyShopProductButton* button : page->GetAllDailyShopProductButtons())
                    if (button->ProductId() == productId)
                        return button;
            return nullptr;
        },
        225, [&root] { ScrollShopTo(root, ShopPageGroup::DailyShop); });
    return shop.Route([buyProduct] { return buyProduct; });
}

MissionGuide::StepSelector GuideBuyLegendarySupplyBox10(MissionGuide& guide) {
    auto chain = std::make_shared<Chain>(guide);
    LobbySceneUIRoot& root = chain->Root;
    ShopChain shop{chain, AddCloseBattlePage(*chain), AddGoToPage(*chain, LobbyPageType::ShopPage)};
    const Step* buy10LegendaryBox = chain->Add(
        [&root]() -> Widget* {
            ShopPage* page = Shop(root);
            return page ? &page->LegendaryPackageBuy10ButtonTransform() : nullptr;
        },
        315, [&root] { ScrollShopTo(root, ShopPageGroup::LegendarySupplyBox); });
    return shop.Route([buy10LegendaryBox] { return buy10LegendaryBox; });
}

// Ends the tutorial's dialog and dimming, then raises the shop's button and the supply box's above a dimmed lobby. The
// guide's start may have closed them already; only what is still out goes, so nothing warns of a missing popup.
MissionGuide::StepSelector GuideConsumeSupplyBox(MissionGuide& guide) {
    guide.EndTutorial();
    auto chain = std::make_shared<Chain>(guide);
    LobbySceneUIRoot& root = chain->Root;
    MissionGuide* owner = &guide;
    const Step* closeBattlePage = AddCloseBattlePage(*chain);
    // Kept as a function because it is used twice, as the step's target and as what
    // EmphasizeTarget is given. Both look the button up when called, so neither holds on to a
    // widget found here.
    const auto shopButton = [&root] { return NavigationButton(root, LobbyPageType::ShopPage); };
    // Written out instead of using AddGoToPage, because that helper takes no callbacks and this
    // step has to emphasise its target. The first callback emphasises and the second undoes it, so
    // they must be kept as a pair.
    const Step* goToShopPage = chain->Add(
        shopButton, 225,
        [owner, shopButton] { owner->EmphasizeTarget(shopButton, Localize("FIRST_GROWTH_GUIDE_MOVE_TO_SHOP")); },
        [owner] { owner->Deemphasize(); });
    const auto supplyBoxButton = [&root]() -> Widget* {
        ShopPage* page = Shop(root);
        return page ? &page->NormalSupplyBoxBuyButtonTransform() : nullptr;
    };
    // Carries the same pair of callbacks as the step before it, plus a last one that scrolls the
    // shop to the supply box group, where the button sits.
    const Step* openSupplyBox = chain->Add(
        supplyBoxButton, 225,
        [owner, supplyBoxButton] {
            owner->EmphasizeTarget(supplyBoxButton, Localize("FIRST_GROWTH_GUIDE_OPEN_SUPPLY_BOX"));
        },
        [owner] { owner->Deemphasize(); }, [&root] { ScrollShopTo(root, ShopPageGroup::SupplyBox); });
    // The handmade step takes the place of the usual one, so the normal shop routing applies:
    // leave the battle page, go to the shop, then open the box.
    ShopChain shop{chain, closeBattlePage, goToShopPage};
    return shop.Route([openSupplyBox] { return openSupplyBox; });
}

EvolutionResearchPage* Evolution(LobbySceneUIRoot& root) {
    return dynamic_cast<EvolutionResearchPage*>(root.PageOf(LobbyPageType::EvolutionPage));
}

// The evolution to research next is the one after the guide's count of researched ones.
template <bool Special>
MissionGuide::StepSelector GuideResearchEvolution(MissionGuide& guide) {
    auto chain = std::make_shared<Chain>(guide);
    LobbySceneUIRoot& root = chain->Root;
    MissionGuide* owner = &guide;
    const Step* closeBattlePage = AddCloseBattlePage(*chain);
    const Step* goToEvolutionPage = AddGoToPage(*chain, LobbyPageType::EvolutionPage);
    // Read from the guide on each call, not once when the routine is built, so the target moves on
    // as evolutions are researched. With 2 achieved, it gives 3. The number is used as an
    // evolution id, so this relies on ids that run on from 1 without gaps.
    const auto next = [owner] { return static_cast<int>(owner->AchievedAmount() + 1); };
    const Step* openEvolutionResearchPopup = chain->Add(
        [&root, next]() -> Widget* {
            EvolutionResearchPage* page = Evolution(root);
            if (!page)
                return nullptr;
            // Special is a template argument, but both calls are still compiled, so the two
            // finders must return types that share a common pointer type.
            return Special ? page->FindSpecialEvolutionButton(next()) : page->FindBasicEvolutionButton(next());
        },
        135);
    const Step* researchEvolution = chain->Add(
        [&root]() -> Widget* {
            EvolutionResearchPage* page = Evolution(root);
            return page ? &page->ResearchPopup().ResearchButton() : nullptr;
        },
        135);
    return Routed(chain, closeBattlePage, LobbyPageType::EvolutionPage, goToEvolutionPage, [=, &root]() -> const Step* {
        // The page is used without a null test, relying on Routed to call this rule only while
        // EvolutionPage is the current page.
        EvolutionResearchPage* page = Evolution(root);
        if (!page->IsEvolutionResearchPopupOpen())
            return openEvolutionResearchPopup;
        const EvolutionResearchPopup& popup = page->ResearchPopup();
        // An open popup may be showing a different evolution. If it shows id 2 while the next one
        // is 3, the player is sent back to the evolution's button instead of to the research
        // button. The static data pointer is tested first, and a null one counts as not showing
        // the next.
        const bool showsNext =
            Special ? popup.SpecialEvolutionStaticData && popup.SpecialEvolutionStaticData->specialEvolutionID == next()
                    : popup.BasicEvolutionStaticData && popup.BasicEvolutionStaticData->basicEvolutionID == next();
        return showsNext ? researchEvolution : openEvolutionResearchPopup;
    });
}

MissionGuide::StepSelector GuideResearchBasicEvolution(MissionGuide& guide) {
    return GuideResearchEvolution<false>(guide);
}

MissionGuide::StepSelector GuideResearchSpecialEvolution(MissionGuide& guide) {
    return GuideResearchEvolution<true>(guide);
}

BattlePage* Battle(LobbySceneUIRoot& root) {
    return dynamic_cast<BattlePage*>(root.PageOf(LobbyPageType::BattlePage));
}

// Its own way round: the main page's chapter card opens the battle page, where the strip is turned to the chapter.
MissionGuide::StepSelector GuideEnterMainChapter(MissionGuide& guide, int chapterNumber) {
    auto chain = std::make_shared<Chain>(guide);
    LobbySceneUIRoot& root = chain->Root;
    // No closing step is added here, since the battle page is a station on this route and not
    // something to leave.
    const Step* goToMainLobbyPage = AddGoToPage(*chain, LobbyPageType::MainLobbyPage);
    const Step* goToBattlePage = chain->Add([&root]() -> Widget* { return root.MainPage()._chapterButton; }, 225);
    // Gives the left side of the chapter strip for true and the right side for false, or null
    // without a battle page. The two scrolling steps share it.
    const auto stripSide = [&root](bool left) -> Widget* {
        BattlePage* page = Battle(root);
        return page ? (left ? &page->_battlePageStageScroll->LeftSide() : &page->_battlePageStageScroll->RightSide())
                    : nullptr;
    };
    const Step* scrollToPreviousChapter = chain->Add([stripSide] { return stripSide(true); }, 225);
    const Step* scrollToNextChapter = chain->Add([stripSide] { return stripSide(false); }, 315);
    const Step* selectChapter = chain->Add(
        [&root]() -> Widget* {
            BattlePage* page = Battle(root);
            return page ? page->_selectButton : nullptr;
        },
        270);
    const Step* enterChapter = chain->Add([&root] { return MainPageButton(root, "_battleStartButton"); }, 225);
    // Does the page routing itself instead of going through Routed, because it works on two pages.
    // Any page besides those two leads back to the main page first.
    return [=, &root]() -> const Step* {
        switch (root.CurrentPage()) {
            case LobbyPageType::MainLobbyPage:
                // The main page is both the start and the end of the route. If the wanted chapter
                // is already selected, the battle page is skipped and the start button is shown.
                return root.SeletedChapterNumber() == chapterNumber ? enterChapter : goToBattlePage;
            case LobbyPageType::BattlePage: {
                // The strip's chapter is compared afresh on each call. For chapter 1 with 3 shown,
                // the left side is pointed at until 1 is shown, and then the select button.
                const int shown = Battle(root)->_battlePageStageScroll->GetCurrentSelectedChapterNumber();
                if (chapterNumber < shown)
                    return scrollToPreviousChapter;
                if (chapterNumber > shown)
                    return scrollToNextChapter;
                return selectChapter;
            }
            default: return goToMainLobbyPage;
        }
    };
}

ChallengePage* Challenge(LobbySceneUIRoot& root) {
    return dynamic_cast<ChallengePage*>(root.PageOf(LobbyPageType::ChallengePage));
}

// The first sub hero's deploy button that no sector has taken yet.
Widget* FreeDeployButton(DeployCharactersPopup& popup) {
    for (VexelButton* button : popup._subHeroButtons) {
        // A button without a "_dimmedScreen" child counts as free, as does one whose child is
        // inactive. If the first button is dimmed, the second inactive and the third active and
        // undimmed, the third is returned; null means that none is free.
        const Node* dimmed = button->FindChild("_dimmedScreen");
        if (button->IsActive() && !(dimmed && dimmed->IsActive()))
            return button;
    }
    return nullptr;
}

MissionGuide::StepSelector GuideEnterDefence(MissionGuide& guide) {
    auto chain = std::make_shared<Chain>(guide);
    LobbySceneUIRoot& root = chain->Root;
    const Step* closeBattlePage = AddCloseBattlePage(*chain);
    const Step* goToChallengePage = AddGoToPage(*chain, LobbyPageType::ChallengePage);
    // Points at the same navigation button as goToChallengePage, but for a player who is already
    // on the page and looking at another group.
    const Step* scrollToSelectChallengeGroup =
        chain->Add([&root] { return NavigationButton(root, LobbyPageType::ChallengePage); }, 315);
    const Step* scrollToSpaceDefenceGroup = chain->Add(
        [&root]() -> Widget* {
            ChallengePage* page = Challenge(root);
            return page ? page->_spaceDefenceButton->_button : nullptr;
        },
        90);
    // Shared by the targets and by the rule. It goes through the page on each call and is null
    // when there is no challenge page.
    const auto defence = [&root]() -> SpaceDefenceGroup* {
        ChallengePage* page = Challenge(root);
        return page ? &page->GetSpaceDefenceGroup() : nullptr;
    };
    const Step* findAvailableSpaceDefence =
        chain->Add([defence]() -> Widget* { return defence() ? defence()->_minusButton : nullptr; }, 135);
    const Step* openDeployCharactersPopup =
        chain->Add([defence]() -> Widget* { return defence() ? defence()->_deployCharactersButton : nullptr; }, 225);
    const Step* deploySubCharacter = chain->Add(
        [&root]() -> Widget* {
            auto* popup = Open<DeployCharactersPopup>(root);
            return popup ? FreeDeployButton(*popup) : nullptr;
        },
        315);
    const Step* enterSpaceDefence = chain->Add(
        [&root]() -> Widget* {
            auto* popup = Open<DeployCharactersPopup>(root);
            return popup ? popup->_enterDefenceStageButton : nullptr;
        },
        315);
    return Routed(chain, closeBattlePage, LobbyPageType::ChallengePage, goToChallengePage, [=, &root]() -> const Step* {
        // Chooses first by the group the page is showing, and only the defence group goes on to
        // look at buttons and the popup. Groups without a case of their own are led to the
        // challenge button.
        switch (Challenge(root)->CurrentGroup()) {
            case ChallengePage::Group::SelectChallengeGroup: return scrollToSpaceDefenceGroup;
            case ChallengePage::Group::SpaceDefenceGroup: {
                // An inactive deploy button means the stage now shown cannot be entered, so the
                // minus button is offered to step to another.
                if (!defence()->_deployCharactersButton->IsActive())
                    return findAvailableSpaceDefence;
                auto* popup = Open<DeployCharactersPopup>(root);
                if (!popup)
                    return openDeployCharactersPopup;
                // The enter button's state decides whether enough has been deployed. While it is
                // inactive the guide keeps pointing at the next free sub hero, one after another.
                return popup->_enterDefenceStageButton->IsActive() ? enterSpaceDefence : deploySubCharacter;
            }
            default: return scrollToSelectChallengeGroup;
        }
    });
}

}  // namespace

}  // namespace GuideRoutines

// Builds a fresh routine on each call, adding steps to the guide given. Missions that differ only
// in their level share a builder, while others pass the slot, hero, product or chapter as an
// argument.
MissionGuide::StepSelector MakeMissionGuideRoutine(MissionGuide& guide, Shared::NormalMissionId missionId) {
    using namespace GuideRoutines;
    using Id = Shared::NormalMissionId;
    using Shared::EquipmentSlot;
    switch (missionId) {
        case Id::Lifetime_AcquireHarvestReward_Level1: return GuideAcquireHarvestReward(guide);
        case Id::Lifetime_EquipArmor_OnlyOnce: return GuideEquipEquipment(guide, EquipmentSlot::Armor);
        case Id::Lifetime_EquipGloves_OnlyOnce: return GuideEquipEquipment(guide, EquipmentSlot::Gloves);
        case Id::Lifetime_ReinforcedHighestAlphaLevel_Level1:
            return GuideReinforceCharacterLevel(guide, HeroType::Alpha);
        case Id::Lifetime_ReinforcedHighestArmorLevel_Level1:
            return GuideReinforceEquipmentLevel(guide, EquipmentSlot::Armor);
        case Id::Lifetime_ReinforcedHighestGlovesLevel_Level1:
            return GuideReinforceEquipmentLevel(guide, EquipmentSlot::Gloves);
        // The levels need no argument of their own, because the routine works out which evolution
        // is next from the guide's achieved amount.
        case Id::Lifetime_ResearchBasicEvolution_Level1:
        case Id::Lifetime_ResearchBasicEvolution_Level2:
        case Id::Lifetime_ResearchBasicEvolution_Level3: return GuideResearchBasicEvolution(guide);
        case Id::Lifetime_ResearchSpecialEvolution_Level1:
        case Id::Lifetime_ResearchSpecialEvolution_Level2:
        case Id::Lifetime_ResearchSpecialEvolution_Level3: return GuideResearchSpecialEvolution(guide);
        case Id::Lifetime_SelectAlpha_OnlyOnce: return GuideSelectCharacter(guide, HeroType::Alpha);
        case Id::Lifetime_SelectDireraz_OnlyOnce: return GuideSelectCharacter(guide, HeroType::Direraz);
        case Id::Lifetime_AcquireConquestReward_Level1:
        case Id::Lifetime_AcquireConquestReward_Level2:
        case Id::Lifetime_AcquireConquestReward_Level3:
        case Id::Lifetime_AcquireConquestReward_Level4:
        case Id::Lifetime_AcquireConquestReward_Level5:
        case Id::Lifetime_AcquireConquestReward_Level6:
        case Id::Lifetime_AcquireConquestReward_Level7:
        case Id::Lifetime_AcquireConquestReward_Level8:
        case Id::Lifetime_AcquireConquestReward_Level9: return GuideAcquireConquestRewardTime(guide);
        // Requires chapter 1 to be the selected one, unlike the ClearMainChapter mission below,
        // which accepts whichever chapter is selected.
        case Id::Lifetime_HighestChapter1SurvivalTime_Level1: return GuideEnterMainChapter(guide, 1);
        case Id::Lifetime_ParticipatedRankingSeasonCount_Level1: return GuideParticipateInRankingSeason(guide);
        case Id::Lifetime_AcquireQuickHarvestReward_Level1: return GuideAcquireQuickHarvestReward(guide);
        case Id::Lifetime_CombineEquipment_Level1: return GuideCombineEquipment(guide);
        case Id::Lifetime_ReinforecHighestZavodLevel_Level1:
            return GuideReinforceCharacterLevel(guide, HeroType::Zavod);
        case Id::Lifetime_BuyLegendarySupplyBox_Level1: return GuideBuyLegendarySupplyBox10(guide);
        case Id::Lifetime_BuyCharacterPiece_Level1: return GuideBuyCharacterPiece(guide);
        case Id::Lifetime_BuyDailyShopFreeStarCandy_OnlyOnce:
            return GuideBuyDailyShopProduct(guide, Shared::DailyShopProductId::FirstStarCandy);
        case Id::Lifetime_EquipRing_OnlyOnce: return GuideEquipEquipment(guide, EquipmentSlot::Ring);
        case Id::Lifetime_EquipNecklace_OnlyOnce: return GuideEquipEquipment(guide, EquipmentSlot::Necklace);
        case Id::Lifetime_EquipShoes_OnlyOnce: return GuideEquipEquipment(guide, EquipmentSlot::Shoes);
        case Id::Lifetime_ReinforcedHighestShoesLevel_Level1:
            return GuideReinforceEquipmentLevel(guide, EquipmentSlot::Shoes);
        case Id::Lifetime_ReinforcedHighestNecklaceLevel_Level1:
            return GuideReinforceEquipmentLevel(guide, EquipmentSlot::Necklace);
        case Id::Lifetime_ReinforcedHighestRingLevel_Level1:
            return GuideReinforceEquipmentLevel(guide, EquipmentSlot::Ring);
        case Id::Lifetime_BuyDailyShopFreeGem_OnlyOnce:
            return GuideBuyDailyShopProduct(guide, Shared::DailyShopProductId::FreeGem);
        case Id::Lifetime_SelectDice_OnlyOnce: return GuideSelectCharacter(guide, HeroType::Dice);
        case Id::Lifetime_EquipEpicEquipment_OnlyOnce: return GuideEquipEpicEquipment(guide);
        case Id::Lifetime_RecoveryEmail_OnlyOnce: return GuideSetUpRecoveryEmail(guide);
        case Id::Lifetime_ConsumeSupplyBox_Level1: return GuideConsumeSupplyBox(guide);
        case Id::Lifetime_ClearMainChapter_Level1: return GuideEnterAnyMainChapter(guide);
        case Id::Lifetime_SelectedSubHeroes_Level1: return GuideSelectSubCharacter(guide);
        case Id::Lifetime_EnterDefence_Level1: return GuideEnterDefence(guide);
        case Id::Lifetime_ReinforceHero_OnlyOnce: return GuideReinforceMainCharacterLevel(guide);
        // A mission with no case here gets a null selector, so callers must test the result before
        // calling it.
        default: return nullptr;
    }
}

}  // namespace Vexel

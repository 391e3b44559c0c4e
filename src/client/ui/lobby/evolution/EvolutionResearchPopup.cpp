/*
 * Fills one reusable popup for either a basic or a special evolution and sends the research
 * request from it. The constructor builds every row once; the two initializers then only set
 * texts, switch rows on and off, swap the button's click handler and fit the width and height. A
 * click sends the request under the button lock, and the reply closes the popup before it either
 * refreshes the page with the new progress or tells the player what was lacking. The money held
 * before sending is noted first, so that a successful reply can be compared with it.
 */
#include "client/ui/lobby/evolution/EvolutionResearchPopup.h"

#include <cmath>

#include "base/Format.h"
#include "base/Math.h"
#include "client/foundation/Localize.h"
#include "client/foundation/ResourcePool.h"
#include "client/services/AnalyticsClient.h"
#include "client/services/GameClient.h"
#include "client/ui/common/requests/RequestButtonLock.h"
#include "client/ui/framework/SceneActions.h"
#include "client/ui/framework/ScreenKit.h"
#include "client/ui/lobby/avatar/CharacterPopups.h"
#include "client/ui/lobby/evolution/EvolutionResearchPage.h"
#include "shared/protocols/HeroOperations.h"
#include "shared/static_data/StaticDataRepository.h"

namespace Vexel {

using namespace ScreenKit;

namespace {

// Builds an icon and a number as one unit, so that hiding the returned row takes both out of the
// cost row. The number's label is handed back through the reference parameter for later updates.
Widget& CostInfo(Widget& row, const std::string& name, const char* icon, Label*& text) {
    Widget& info = Theme::AddRow(row, name);
    Image& picture = AddImage(info, name + "Icon", {.Size = {64, 64}, .Input = false});
    picture.SetSprite(ResourcePool::Instance().LoadResource<Sprite>(icon));
    text = &AddText(info, name + "Text", "", BodyText().OnOneLine(), {.Size = {200, 64}, .Input = false});
    return info;
}

// Shows the price itself, never the amount owned; only the colour tells whether it is covered.
// With need 500 and have 300 the text is 500 in red. The order here is need, have, the reverse of
// CostColor, and since both are plain integers a swapped call would still compile.
void SetCost(Label& text, std::int64_t need, std::int64_t have) {
    text.SetText(std::to_string(need));
    text.SetStyle(text.Style().Tinted(CostColor(have, need)));
}

void ShowSystemErrorMessage() {
    ShowCommonMessage("실패", "시스템 오류 확인이 필요한 에러 코드입니다.", "확인");
}

// The insufficient-item popup for what the player still lacks.
void ShowShortfall(EvolutionResearchPage* page, InsufficientItemType type, std::int64_t required, std::int64_t owned) {
    // The popup receives the missing part, not the price: 500 required with 300 owned gives 200.
    // Without a page there is no root to open it on, so nothing is shown.
    if (page)
        page->Root().AddInsufficientItemPopup(type, static_cast<int>(required - owned));
}

void ShowLevelMessage() {
    ShowCommonMessage(Localize("UI_FAILED"), Localize("UI_LACKING_IN_COUQUERING_LEVEL"), Localize("UI_OK"));
}

// The stat that the basic evolution just researched raises, floating up from the player's info.
void ShowBasicEvolutionGain(EvolutionResearchPage* page, int basicEvolutionID) {
    const auto* gained =
        Shared::StaticDataRepository::Instance().BasicEvolutions().FindBasicEvolutionStaticData(basicEvolutionID);
    // Both are needed: the static data for the amount, the page for the place where the number
    // starts. If either is missing the animation is skipped, while the research itself stands.
    if (!gained || !page)
        return;
    // Tenacity and Restoration are kept in percent, as their texts and the stage read them (0.5 is 0.5 %), and the
    // floater shows that percent: +0.5, not +50. It is taken to hundredths, or the float's 0.29 would show as
    // 0.28999999. The other stats rise by whole units.
    const bool isRate = gained->basicEvolutionType == Shared::EvolutionType::Tenacity ||
                        gained->basicEvolutionType == Shared::EvolutionType::Restoration;
    const double value =
        isRate ? std::round(gained->param1 * 100.0) / 100.0 : static_cast<double>(ToInt(gained->param1));
    // Strength alone gets the attack icon; every other type, the two percent stats included,
    // floats up with the HP icon.
    const char* icon = gained->basicEvolutionType == Shared::EvolutionType::Strength ? "Commons/Icon/AttackPower_Icon"
                                                                                     : "Commons/Icon/HP_Icon";
    PlayStatChangeAnimation(*page->Root().UserInfoGroup()._statUpStartTransform,
                            {.IconPath = icon, .From = 0, .To = value, .Offset = {}, .PlayTime = 1.5f});
}

}  // namespace

// An exact match counts as enough, so 500 of 500 stays white and 499 turns red.
Color CostColor(std::int64_t have, std::int64_t need) {
    return have >= need ? Color{1, 1, 1, 1} : Color{1, 0, 0, 1};
}

// Creates all rows for both kinds of evolution in the order they stack, top to bottom. The
// background and the two tails opt out of the layout, so the column does not place them and
// FitHeight does not count them.
EvolutionResearchPopup::EvolutionResearchPopup() {
    SetSize({ResearchWidth, 420});
    SetChildLayout({.Kind = LayoutKind::Column,
                    .Spacing = 14,
                    .Padding = Insets(SidePadding / 2, 24),
                    .Horizontal = Align::Center});
    _backgroundImage = &AddImage(*this, "_backgroundImage", {.Input = true});
    _backgroundImage->SetIgnoresLayout(true);
    _backgroundImage->StretchOverParent();
    _backgroundImage->BlocksPointer = true;
    _basicEvolutionPopupTailObject = &AddImage(*this, "_basicEvolutionPopupTailObject", {.Input = false});
    _basicEvolutionPopupTailObject->SetIgnoresLayout(true);
    static_cast<Image*>(_basicEvolutionPopupTailObject)
        ->SetSprite(ResourcePool::Instance().LoadResource<Sprite>("Lobbys/UIs/EvolutionPages/PopupTail"));
    // The tails are pinned to opposite bottom corners with mirrored offsets, 171 in from the side
    // and 30 below the edge, so they keep their place at the corner when the popup's width or
    // height changes. The initializers show one of them at a time.
    Place(*_basicEvolutionPopupTailObject, {.Size = {60, 40}, .Pin = {Anchor::BottomLeft, {171, -30}}});
    _specialEvolutionPopupTailObject = &AddImage(*this, "_specialEvolutionPopupTailObject", {.Input = false});
    _specialEvolutionPopupTailObject->SetIgnoresLayout(true);
    static_cast<Image*>(_specialEvolutionPopupTailObject)
        ->SetSprite(ResourcePool::Instance().LoadResource<Sprite>("Lobbys/UIs/EvolutionPages/PopupTail"));
    Place(*_specialEvolutionPopupTailObject, {.Size = {60, 40}, .Pin = {Anchor::BottomRight, {-171, -30}}});

    _titleText = &AddText(*this, "_titleText", "", TitleText().OnOneLine(), {.Size = {560, 70}, .Input = false});
    _messageText = &AddText(*this, "_messageText", "", BodyText(), {.Size = {560, 100}, .Input = false});
    // A thin strip that takes part in the column and also carries a width:
    // InitializeFromBasicEvolution widens it to the cost row and then reads it back to size the
    // popup.
    _spacingLayoutElement = &Place(AddChild<Widget>("_spacingLayoutElement"), {.Size = {ResearchWidth, 4}});
    _researchIngredientGroup = &Theme::AddRow(*this, "_researchIngredientGroup");
    _researchLevelInfo = &CostInfo(*_researchIngredientGroup, "_researchLevelInfo",
                                   "Lobbys/UIs/EvolutionPages/LevelIcon", _researchLevelInfoText);
    _researchGoldInfo =
        &CostInfo(*_researchIngredientGroup, "_researchGoldInfo", "Commons/Icon/Gold_Icon", _researchGoldInfoText);
    _researchSpecialDNAInfo = &CostInfo(*_researchIngredientGroup, "_researchSpecialDNAInfo",
                                        "Commons/Icon/SpecialDNAIcon", _researchSpecialDNAInfoText);
    // The button sits centred in this fixed-size holder. The holder is the row the column sees, so
    // switching the holder off removes the button together with its 130 units of height.
    _researchButtonParent = &Place(AddChild<Widget>("_researchButtonParent"), {.Size = {400, 130}});
    _researchButton =
        &Place(PrimaryButton(*_researchButtonParent, "_researchButton"), {.Size = {380, 120}, .Pin = Anchor::Center});
    _specialEvolutionNavigationGroup = &Theme::AddRow(*this, "_specialEvolutionNavigationGroup");
    _specialEvolutionNavigationText =
        &AddText(*_specialEvolutionNavigationGroup, "_specialEvolutionNavigationText", "",
                 CaptionText().Tinted(Theme::Colors::TextDim), {.Size = {500, 90}, .Input = false});
    _specialEvolutionNavigationButton =
        &Place(SecondaryButton(*_specialEvolutionNavigationGroup, "_specialEvolutionNavigationButton", "⤵"),
               {.Size = {160, 100}});
}

// The bubble grows with the rows it shows.
void EvolutionResearchPopup::FitHeight() {
    // The first pass settles the row sizes that are summed below; the second places the rows again
    // within the new height.
    RebuildLayout();
    // The 24 above and below and the 14 between rows repeat the constructor's padding and spacing
    // and must change together with them. With title, message, strip, cost row and button shown at
    // their built sizes, the height is 48 + 70 + 100 + 4 + 130 + 4 * 14 = 408 plus the cost row's
    // own height.
    float height = 2 * 24;
    int rows = 0;
    for (const auto& node : Children())
        if (auto* child = Widget::Of(node.get()); child && child->IsActive() && !child->IgnoresLayout()) {
            height += child->Size().Y;
            ++rows;
        }
    // There is one gap fewer than there are rows; the lower bound of 0 keeps an empty popup from
    // getting a negative gap.
    SetHeight(height + 14 * static_cast<float>(std::max(rows - 1, 0)));
    RebuildLayout();
}

void EvolutionResearchPopup::SetBackground(const char* path) {
    _backgroundImage->SetSprite(ResourcePool::Instance().LoadResource<Sprite>(path));
}

// Brings the button back from whatever state the previous evolution left it in, holder included,
// since the other branches switch the holder off. The old click handler must be cleared first: the
// popup is reused, and a leftover handler would request the earlier evolution as well.
void EvolutionResearchPopup::ShowResearchButton(std::function<void()> research) {
    _researchButtonParent->SetActive(true);
    _researchButton->SetActive(true);
    _researchButton->SetEnabled(true);
    _researchButton->SetInteractable(true);
    _researchButton->ButtonText()->SetText(Localize("UI_EVOLUTION_POPUP_OK"));
    _researchButton->onClick().Clear();
    _researchButton->onClick().Add(std::move(research));
}

// A hidden strip keeps its old width, so callers check that it is active before they count that
// width.
void EvolutionResearchPopup::ShowSpacing(bool show, float width) {
    _spacingLayoutElement->SetActive(show);
    if (show)
        _spacingLayoutElement->SetWidth(width);
}

// Shows one of three states: researchable with a button, already researched without costs, or
// locked with level and gold costs but no button. Gold does not decide the state; a player short
// of it still gets the button, sees a red price, and learns the shortfall from the reply.
void EvolutionResearchPopup::InitializeFromBasicEvolution(const Shared::BasicEvolutionStaticData& data,
                                                          int highestBasicEvolutionID, int accountLevel,
                                                          std::int64_t goldAmount,
                                                          std::function<void()> closeEvolutionResearchPopup) {
    // At most one of the two data pointers is set, which tells what kind of evolution the popup
    // shows. Only the address is kept, here and in the click handler, so the data must outlive the
    // popup's use of it.
    BasicEvolutionStaticData = &data;
    SpecialEvolutionStaticData = nullptr;
    _basicEvolutionPopupTailObject->SetActive(true);
    _specialEvolutionPopupTailObject->SetActive(false);
    _titleText->SetText(data.BasicEvolutionName);
    _messageText->SetText(data.BasicEvolutionDescription);
    SetCost(*_researchLevelInfoText, data.learnLevel, accountLevel);
    SetCost(*_researchGoldInfoText, data.requiredGold, goldAmount);
    // Only the direct successor of the highest researched evolution qualifies. With highest 5 and
    // account level 10, evolution 6 with learn level 8 is researchable; evolution 7 is not,
    // whatever its level.
    const bool researchable = data.basicEvolutionID == highestBasicEvolutionID + 1 && accountLevel >= data.learnLevel;
    _specialEvolutionNavigationGroup->SetActive(false);
    _researchSpecialDNAInfo->SetActive(false);
    if (researchable) {
        SetBackground(RESEARCH_BACKGROUND_PATH);
        // The handler runs long after this call has ended, so it keeps its own copy of the close
        // callback and the account level as it was when the popup was filled.
        ShowResearchButton([this, &data, accountLevel, close = closeEvolutionResearchPopup] {
            ResearchBasicEvolutionRequest(data, accountLevel, close);
        });
        _researchIngredientGroup->SetActive(true);
        // The level is already reached in this branch, so only the price is left to show.
        _researchLevelInfo->SetActive(false);
        _researchGoldInfo->SetActive(true);
        ShowSpacing(true, ResearchWidth);
    } else {
        const bool researched = data.basicEvolutionID <= highestBasicEvolutionID;
        SetBackground(researched ? RESEARCHED_BACKGROUND_PATH : RESEARCH_BACKGROUND_PATH);
        // For a researched evolution the whole cost row goes, so the level and gold entries
        // switched on below stay invisible with it.
        _researchIngredientGroup->SetActive(!researched);
        _researchLevelInfo->SetActive(true);
        _researchGoldInfo->SetActive(true);
        ShowSpacing(!researched, ResearchWidth);
        _researchButtonParent->SetActive(false);
    }
    // The cost row's entries have just been switched on or off, so its width is only right after
    // this pass. ShowSpacing has reset the strip to ResearchWidth before this, so a wide row from
    // an earlier evolution does not linger in the maximum.
    RebuildLayout();
    // The cost row sets the width once it is laid out; the popup is never narrower than its spacing.
    if (_researchIngredientGroup->IsActive())
        _spacingLayoutElement->SetWidth(std::max(_spacingLayoutElement->Size().X, _researchIngredientGroup->Size().X));
    // A researched evolution has no strip and gets exactly ResearchWidth; otherwise the strip's
    // width plus the side padding counts.
    SetWidth(std::max(ResearchWidth,
                      _spacingLayoutElement->IsActive() ? _spacingLayoutElement->Size().X + SidePadding : 0.0f));
    FitHeight();
}

// Works like the basic initializer with special DNA as a second price, but its locked state can
// also offer a way to another evolution. The width comes from fixed constants here and is not
// measured from the cost row.
void EvolutionResearchPopup::InitializeFromSpecialEvolution(const Shared::SpecialEvolutionStaticData& data,
                                                            int highestSpecialEvolutionID, int accountLevel,
                                                            std::int64_t goldAmount, std::int64_t specialDNAAmount,
                                                            std::function<void()> onClickNavigationButton,
                                                            std::function<void()> closeEvolutionResearchPopup) {
    SpecialEvolutionStaticData = &data;
    BasicEvolutionStaticData = nullptr;
    _basicEvolutionPopupTailObject->SetActive(false);
    _specialEvolutionPopupTailObject->SetActive(true);
    _titleText->SetText(data.SpecialEvolutionName);
    // The description is a template; the evolution's two parameters fill its placeholders.
    _messageText->SetText(Format(data.SpecialEvolutionDescription, data.param1, data.param2));
    _specialEvolutionNavigationText->SetText(Localize("UI_EVOLUTION_POPUP_SPECIALEVOLUTION_NAVIGATION"));
    SetCost(*_researchLevelInfoText, data.learnLevel, accountLevel);
    SetCost(*_researchGoldInfoText, data.requiredGold, goldAmount);
    SetCost(*_researchSpecialDNAInfoText, data.requiredSpecialDNA, specialDNAAmount);
    const bool researchable =
        data.specialEvolutionID == highestSpecialEvolutionID + 1 && accountLevel >= data.learnLevel;
    float width = ResearchWidth;
    if (researchable) {
        SetBackground(RESEARCH_BACKGROUND_PATH);
        _specialEvolutionNavigationGroup->SetActive(false);
        ShowResearchButton([this, &data, accountLevel, close = closeEvolutionResearchPopup] {
            ResearchSpecialEvolutionRequest(data, accountLevel, close);
        });
        _researchIngredientGroup->SetActive(true);
        _researchLevelInfo->SetActive(false);
        _researchGoldInfo->SetActive(true);
        _researchSpecialDNAInfo->SetActive(true);
        ShowSpacing(true, ResearchWidth);
    } else if (data.specialEvolutionID > highestSpecialEvolutionID) {
        SetBackground(RESEARCH_BACKGROUND_PATH);
        const bool levelReached = accountLevel >= data.learnLevel;
        // An evolution that is locked although its level is reached must be further than one step
        // ahead, so an earlier one is still missing and the navigation row has a purpose. With
        // highest 3 and account level 20, evolution 5 at learn level 15 shows the row; evolution 4
        // at learn level 25 lacks only the level and hides it.
        _specialEvolutionNavigationGroup->SetActive(levelReached);
        // Cleared even when the row stays hidden, so that no handler of a previously shown
        // evolution remains on the button.
        _specialEvolutionNavigationButton->onClick().Clear();
        if (levelReached) {
            // Navigation is registered ahead of closing. Both callbacks can be moved because they
            // are this call's own copies and nothing after this point uses them.
            _specialEvolutionNavigationButton->onClick().Add(std::move(onClickNavigationButton));
            _specialEvolutionNavigationButton->onClick().Add(std::move(closeEvolutionResearchPopup));
        }
        _researchIngredientGroup->SetActive(true);
        _researchLevelInfo->SetActive(true);
        _researchGoldInfo->SetActive(true);
        _researchSpecialDNAInfo->SetActive(true);
        // The wider size applies to every locked special evolution, whether or not the navigation
        // row is shown.
        width = SpecialNavigationWidth;
        ShowSpacing(true, width);
        _researchButtonParent->SetActive(false);
    } else {
        SetBackground(RESEARCHED_BACKGROUND_PATH);
        _specialEvolutionNavigationGroup->SetActive(false);
        _researchIngredientGroup->SetActive(false);
        ShowSpacing(false, 0);
        _researchButtonParent->SetActive(false);
    }
    SetWidth(std::max(ResearchWidth, _spacingLayoutElement->IsActive() ? width + SidePadding : 0.0f));
    FitHeight();
}

// Sends the request and handles its reply. The outer callback borrows this call's locals by
// reference, while the reply arrives later, so the inner one holds its own copies of everything
// except the static data, which it refers to directly.
void EvolutionResearchPopup::ResearchBasicEvolutionRequest(const Shared::BasicEvolutionStaticData& data,
                                                           int accountLevel,
                                                           std::function<void()> closeEvolutionResearchPopup) {
    // Taken before sending, because the success branch compares it with the player's money after
    // the reply.
    const auto noted = NotedMoney::Of(GameClient::CachedPlayerData());
    RequestButtonLock::TrySend(*_researchButton, [&](std::function<void()> unlock) {
        Shared::ResearchBasicEvolutionRequest request;
        request.ResearchBasicEvolutionID = data.basicEvolutionID;
        GameClient::Instance().CS().Call(
            std::move(request),
            [this, handle = Handle<EvolutionResearchPopup>(this), &data, accountLevel, noted, unlock,
             close = std::move(closeEvolutionResearchPopup)](Shared::ResearchBasicEvolutionResponse& response) {
                using Code = Shared::ResearchBasicEvolutionResultCode;
                // The unlock comes before the check on the popup, so the button lock is released
                // even when the popup is gone by the time the reply arrives. Past the check, the
                // members may be used.
                unlock();
                if (!handle.Get())
                    return;
                // Closes on every result code, before any message or shortfall popup opens.
                close();
                const Shared::UserGameData* player = GameClient::CachedPlayerData();
                switch (response.ResultCode) {
                    case Code::Success:
                        AnalyticsClient::CheckAndLogMoneyChanged(
                            MoneyChangeReason::BasicEvolution, MoneyChangeCategory::Content,
                            std::to_string(data.basicEvolutionID), data.basicEvolutionID, noted, player);
                        // The page takes the new progress from the reply and not from the
                        // requested ID. A reply without a gold total is passed on as 0.
                        if (_page)
                            _page->UpdateBasicEvolutionResearchPage(response.HighestBasicEvolutionID, accountLevel,
                                                                    response.ResultGold.value_or(0));
                        ShowBasicEvolutionGain(_page, response.HighestBasicEvolutionID);
                        break;
                    case Code::InsufficientGold:
                        // Without cached player data the owned amount counts as 0, so the full
                        // price is reported as missing.
                        ShowShortfall(_page, InsufficientItemType::Gold, data.requiredGold, player ? player->Gold : 0);
                        break;
                    case Code::InsufficientAccountLevel: ShowLevelMessage(); break;
                    default: ShowSystemErrorMessage(); break;
                }
            },
            GameClient::StandardOnError(), GameClient::StandardWaitBeforeRetry());
    });
}

// The same sequence as for a basic evolution, with two currencies to refresh and to run short of.
// No stat gain floats up on success.
void EvolutionResearchPopup::ResearchSpecialEvolutionRequest(const Shared::SpecialEvolutionStaticData& data,
                                                             int accountLevel,
                                                             std::function<void()> closeEvolutionResearchPopup) {
    const auto noted = NotedMoney::Of(GameClient::CachedPlayerData());
    RequestButtonLock::TrySend(*_researchButton, [&](std::function<void()> unlock) {
        Shared::ResearchSpecialEvolutionRequest request;
        request.ResearchSpecialEvolutionID = data.specialEvolutionID;
        GameClient::Instance().CS().Call(
            std::move(request),
            [this, handle = Handle<EvolutionResearchPopup>(this), &data, accountLevel, noted, unlock,
             close = std::move(closeEvolutionResearchPopup)](Shared::ResearchSpecialEvolutionResponse& response) {
                using Code = Shared::ResearchSpecialEvolutionResultCode;
                // As in the basic request, the lock is released first and only then is the popup
                // checked for still being there.
                unlock();
                if (!handle.Get())
                    return;
                close();
                const Shared::UserGameData* player = GameClient::CachedPlayerData();
                switch (response.ResultCode) {
                    case Code::Success:
                        AnalyticsClient::CheckAndLogMoneyChanged(
                            MoneyChangeReason::SpecialEvolution, MoneyChangeCategory::Content,
                            std::to_string(data.specialEvolutionID), data.specialEvolutionID, noted, player);
                        if (_page)
                            _page->UpdateSpecialEvolutionResearchPage(response.HighestSpecialEvolutionID, accountLevel,
                                                                      response.ResultGold.value_or(0),
                                                                      response.ResultSpecialDNA.value_or(0));
                        break;
                    case Code::InsufficientGold:
                        ShowShortfall(_page, InsufficientItemType::Gold, data.requiredGold, player ? player->Gold : 0);
                        break;
                    // Each currency has its own result code, so the popup names the one that was
                    // refused and counts the shortfall from that currency's price.
                    case Code::InsufficientSpecialDNA:
                        ShowShortfall(_page, InsufficientItemType::SpecialDNA, data.requiredSpecialDNA,
                                      player ? player->SpecialDNA : 0);
                        break;
                    case Code::InsufficientAccountLevel: ShowLevelMessage(); break;
                    default: ShowSystemErrorMessage(); break;
                }
            },
            GameClient::StandardOnError(), GameClient::StandardWaitBeforeRetry());
    });
}

}  // namespace Vexel

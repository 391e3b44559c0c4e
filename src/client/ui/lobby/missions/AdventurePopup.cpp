/*
 * Shows one adventure at a time as a list of reward rows in a normal, an advanced and a premium
 * column, and handles claiming rewards and buying the two paid columns. Choosing a goal sets up
 * the numbered tabs, and choosing a tab leads through DisplayAdventure to UpdateAdventure, which
 * rebuilds the list from static data and the player's status. Claims and purchases answer
 * asynchronously, look their widget up through a handle and end in UpdateAdventure again. Store
 * prices may arrive late, so Update asks for them until both are known. The free functions at the
 * top hold the claim rules that the badges share.
 */
#include "client/ui/lobby/missions/AdventurePopup.h"

#include "client/foundation/EngineGlobal.h"
#include "client/foundation/Localize.h"
#include "client/foundation/Log.h"
#include "client/foundation/ResourcePool.h"
#include "client/services/GameClient.h"
#include "client/services/StoreService.h"
#include "client/ui/common/requests/RequestReactions.h"
#include "client/ui/framework/SceneActions.h"
#include "client/ui/framework/UIServices.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/ScrollView.h"
#include "shared/game_logic/ShopLogic.h"
#include "shared/protocols/MissionOperations.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/items/ItemWrapperStaticDataRepository.h"

namespace Vexel {

using namespace ScreenKit;
using Shared::AdventureGoal;
using Shared::AdventureId;
using Shared::AdventureType;

namespace {

const Shared::AdventureStaticDataRepository& Adventures() {
    return Shared::StaticDataRepository::Instance().Adventures();
}

const Sprite* SpriteAt(const char* address) {
    return ResourcePool::Instance().LoadResource<Sprite>(address);
}

// Returns a copy. An adventure the player has no entry for gets a fresh status, which is not
// stored in the map.
Shared::AdventureStatusData StatusOf(const OrderedMap<AdventureId, Shared::AdventureStatusData>& statuses,
                                     AdventureId id) {
    const Shared::AdventureStatusData* status = statuses.Find(id);
    return status ? *status : Shared::AdventureStatusData::CreateNew(id);
}

// The normal column is free and therefore always counts as bought.
bool HasBought(const Shared::AdventureStatusData& status, AdventureType type) {
    switch (type) {
        case AdventureType::Normal: return true;
        case AdventureType::Advanced: return status.HasBoughtAdvancedAdventure;
        case AdventureType::Premium: return status.HasBoughtPremiumAdventure;
    }
    return false;
}

// An adventure opens once the player's progress towards its goal reaches its StartValue.
bool IsOpen(const Shared::UserGameData& data, const Shared::AdventureStaticData& adventure) {
    return Shared::AdventureGoalExtension::HasAchievedAdventureTargetAmount(data, adventure.AdventureGoal,
                                                                            adventure.StartValue);
}

// One reward per row and column, gold before gems: (500, 10, 0) gives 500 gold and no gems, (0,
// 30, 20) gives 50 gems with paid and free added up. A missing entry or all zeros gives none.
std::optional<Shared::RewardItemData> RowReward(const Shared::AdventureRewardStaticData& row, AdventureType type) {
    const auto* amounts = row.Rewards.Find(type);
    if (!amounts)
        return std::nullopt;
    const auto& [golds, paid, free] = *amounts;
    if (golds > 0)
        return Shared::RewardItemData::Create(RewardItemType::Gold, golds);
    if (paid + free >= 1)
        return Shared::RewardItemData::Create(RewardItemType::Gem, paid + free);
    return std::nullopt;
}

// LevelAdventure_02 with advanced set gives "UI_LEVEL_ADVENTURE_ADVANCED_VALUE_02". An id without
// a case here throws, and UpdateAdventure calls this for whatever adventure it displays, so a new
// id needs its case before it can be shown.
std::string ValueKey(AdventureId id, bool advanced) {
    const char* kind = advanced ? "ADVANCED" : "PREMIUM";
    switch (id) {
        case AdventureId::LevelAdventure_01: return Format("UI_LEVEL_ADVENTURE_{0}_VALUE_01", kind);
        case AdventureId::LevelAdventure_02: return Format("UI_LEVEL_ADVENTURE_{0}_VALUE_02", kind);
        case AdventureId::LevelAdventure_03: return Format("UI_LEVEL_ADVENTURE_{0}_VALUE_03", kind);
        case AdventureId::LevelAdventure_04: return Format("UI_LEVEL_ADVENTURE_{0}_VALUE_04", kind);
        case AdventureId::LevelAdventure_05: return Format("UI_LEVEL_ADVENTURE_{0}_VALUE_05", kind);
        case AdventureId::ChapterAdventure_01: return Format("UI_CHAPTER_ADVENTURE_{0}_VALUE_01", kind);
        case AdventureId::ChapterAdventure_02: return Format("UI_CHAPTER_ADVENTURE_{0}_VALUE_02", kind);
        case AdventureId::ChapterAdventure_03: return Format("UI_CHAPTER_ADVENTURE_{0}_VALUE_03", kind);
        case AdventureId::ChapterAdventure_04: return Format("UI_CHAPTER_ADVENTURE_{0}_VALUE_04", kind);
        case AdventureId::ChapterAdventure_05: return Format("UI_CHAPTER_ADVENTURE_{0}_VALUE_05", kind);
        case AdventureId::ChapterAdventure_06: return Format("UI_CHAPTER_ADVENTURE_{0}_VALUE_06", kind);
    }
    throw NotImplementedException(Format(
        advanced ? "AdventureId {0} advanced text not localization" : "AdventureId {0} premium text not localization",
        EnumName(id)));
}

// An adventure without a purchase reward passes null and counts as 0 gems.
std::int64_t BonusGems(const Shared::ItemWrapperStaticData* reward) {
    return reward ? reward->GetTotalGemAmount() : 0;
}

// A looping swell of a bubble: shown for five seconds, hidden for five, starting shown or hidden.
Tween BubbleLoop(Widget& bubble, bool startsShown) {
    // One round takes 0.3 + 5 + 0.3 + 5 + 0.3 = 10.9 s and ends at the scale it began with, so the
    // repeat does not jump. Two loops with opposite starts take turns. The tween comes back
    // paused; ShowBubbles starts it.
    const float first = startsShown ? 1.0f : 0.0f;
    const float second = startsShown ? 0.0f : 1.0f;
    return Tweens::Sequence(bubble)
        .Append(Tweens::Scale(bubble, first, 0.3f))
        .AppendInterval(5)
        .Append(Tweens::Scale(bubble, second, 0.3f))
        .AppendInterval(5)
        .Append(Tweens::Scale(bubble, first, 0.3f))
        .SetLoops(-1)
        .Pause();
}

// Every answer of a reward claim but success, from a row's button or from the claim after an upgrade.
void HandleAdventureRewardFailure(const char* name, Shared::AcquireAdventureRewardResultCode code) {
    using Code = Shared::AcquireAdventureRewardResultCode;
    // InvalidAdventureId is logged and also handed to ReactToAbuse; codes without a case of their
    // own are just logged.
    switch (code) {
        case Code::InvalidSession: ReactToInvalidSession(name); return;
        case Code::SystemError: ReactToSystemError(name); return;
        case Code::InvalidAdventureId:
            Log::I().Warn(Format("모험 보상 획득 실패. 결과 코드: [{0}]", EnumName(code)));
            ReactToAbuse(name);
            return;
        default: Log::I().Warn(Format("획득가능한 모험보상이 없습니다. [{0}]", EnumName(code))); return;
    }
}

}  // namespace

// Progress per column is this one number: rows with a target amount up to it count as claimed,
// rows above it do not.
std::int64_t AcquiredHighestTargetAmount(const Shared::AdventureStatusData& status, AdventureType type) {
    switch (type) {
        case AdventureType::Normal: return status.AcquiredNormalRewardsHighestTargetAmount;
        case AdventureType::Advanced: return status.AcquiredAdvancedRewardsHighestTargetAmount;
        case AdventureType::Premium: return status.AcquiredPremiumRewardsHighestTargetAmount;
    }
    return 0;
}

// True if some column has a reached row that is bought and not yet claimed.
bool HasAcquirableAdventureReward(const Shared::UserGameData& data, const Shared::AdventureStaticData& adventure) {
    const auto* rows = Adventures().FindAdventureRewardsById(adventure.Id);
    if (!rows)
        return false;
    const Shared::AdventureStatusData status = StatusOf(data.AdventureStatusesData, adventure.Id);
    for (const Shared::AdventureRewardStaticData& row : *rows) {
        // Stops at the first unreached row, which relies on rows sorted by rising target amount:
        // with progress 25 and rows 10, 20, 30, the check ends at 30.
        if (!Shared::AdventureGoalExtension::HasAchievedAdventureTargetAmount(data, adventure.AdventureGoal,
                                                                              row.TargetAmount))
            return false;
        // With 20 claimed in the normal column and an advanced column bought but claimed only to
        // 10, row 20 makes this true through the advanced column.
        for (const AdventureType type : {AdventureType::Normal, AdventureType::Advanced, AdventureType::Premium})
            if (HasBought(status, type) && AcquiredHighestTargetAmount(status, type) < row.TargetAmount)
                return true;
    }
    return false;
}

// Goes through the adventures of one goal and stops at the first with something to claim. A goal
// without adventures gives false.
bool HasAcquirableAdventureReward(const Shared::UserGameData& data, AdventureGoal goal) {
    if (const auto* adventures = Adventures().FindAdventuresByGoal(goal))
        for (const Shared::AdventureStaticData* adventure : *adventures)
            if (HasAcquirableAdventureReward(data, *adventure))
                return true;
    return false;
}

bool HasAcquirableAdventureReward(const Shared::UserGameData& data) {
    // The goals are listed by hand, so a further goal has to be added here to light the lobby
    // button's badge.
    return HasAcquirableAdventureReward(data, AdventureGoal::AccountLevel) ||
           HasAcquirableAdventureReward(data, AdventureGoal::MainChapter);
}

// Rewards of one column above what was already claimed, up to and including the target. With rows
// 10, 20, 30, 40, a claimed amount of 10 and a target of 30, the rows 20 and 30 are returned. Rows
// that give nothing in this column are left out.
std::vector<Shared::RewardItemData> AdventureRewardsUpTo(const std::vector<Shared::AdventureRewardStaticData>& rows,
                                                         AdventureType type, std::int64_t acquiredHighest,
                                                         std::int64_t targetAmount) {
    std::vector<Shared::RewardItemData> rewards;
    for (const Shared::AdventureRewardStaticData& row : rows)
        if (row.TargetAmount >= acquiredHighest + 1 && row.TargetAmount <= targetAmount)
            if (const auto reward = RowReward(row, type))
                rewards.push_back(*reward);
    return rewards;
}

AdventureListLayout LayOutAdventureList(float rowHeight, float topPadding, float spacing, int reachedRows,
                                        int rowCount) {
    // Bottom edge of the last reached row: there is one gap fewer than there are rows, hence the
    // subtracted spacing. With rows 150 high, padding and spacing of 10 and 5 reached rows, it is
    // 10 - 10 + 160 * 5 = 800.
    const float reached = topPadding - spacing + (rowHeight + spacing) * static_cast<float>(reachedRows);
    // The top is given as a negative offset, -800 in that example. The scroll position keeps the
    // last three reached rows in view: 160 * 2 = 320 skips the first two rows. Below three reached
    // rows it turns negative, and the caller has to clamp it.
    return {.LockedBackgroundTop = -reached,
            .ShowsLockedBackground = reachedRows < rowCount,
            .ContentY = topPadding - spacing + (rowHeight + spacing) * static_cast<float>(reachedRows - 3)};
}

// The icons for locked and claimed are both created here; Initialize decides which of them show.
AdventureRewardButton::AdventureRewardButton() {
    SetSize({200, 150});
    _backgroundImage =
        &AddImage(*this, "_backgroundImage", {.Size = {150, 150}, .Pin = Anchor::Center, .Input = false});
    _button = &Place(AddChild<VexelButton>("_button"), {.Size = {150, 150}, .Pin = Anchor::Center});
    // The button's own face is fully transparent, so the gold or gem background behind it stays
    // visible.
    _button->SetShape(Shape{.Top = {0, 0, 0, 0}});
    _iconImage =
        &AddImage(*_button, "_iconImage", {.Size = {96, 96}, .Pin = {Anchor::Center, {0, 12}}, .Input = false});
    _amountText = &AddText(*_button, "_amountText", "", NumberText().Sized(30).OnOneLine(),
                           {.Size = {140, 40}, .Pin = {Anchor::Bottom, {0, 4}}, .Input = false});
    _lockIcon = &AddText(*this, "_lockIcon", "🔒", CaptionText(),
                         {.Size = {50, 50}, .Pin = {Anchor::TopLeft, {20, 0}}, .Input = false});
    _checkIcon = &AddText(*this, "_checkIcon", "✔", HeadingText().Tinted(Colors::Positive),
                          {.Size = {80, 80}, .Pin = Anchor::Center, .Input = false});
    _redDotSensor = &AddBadge(*_button, {});
}

// Keeps pointers to the popup and the row and no copies, so both must outlive the button's use.
// The rows come from the static data repository.
void AdventureRewardButton::Initialize(AdventurePopup& popup, const Shared::AdventureRewardStaticData& row,
                                       AdventureType type, bool hasAchieved, bool hasBought,
                                       std::int64_t acquiredHighestTargetAmount) {
    _popup = &popup;
    _row = &row;
    _type = type;
    _acquiredHighestTargetAmount = acquiredHighestTargetAmount;
    if (const auto* amounts = row.Rewards.Find(type)) {
        const auto& [golds, paid, free] = *amounts;
        // Same order as in RowReward, gold before gems, so the button shows what the claim will
        // later list.
        if (golds > 0) {
            _backgroundImage->SetSprite(SpriteAt(GOLD_BACKGROUND_PATH));
            _iconImage->SetSprite(SpriteAt(GOLD_ICON_PATH));
            _amountText->SetPlainText(Format("{0}", golds));
        } else if (paid + free > 0) {
            _backgroundImage->SetSprite(SpriteAt(GEM_BACKGROUND_PATH));
            _iconImage->SetSprite(SpriteAt(GEM_ICON_PATH));
            _amountText->SetPlainText(Format("{0}", paid + free));
        }
    }
    // With 20 as the highest claimed amount, rows 10 and 20 show the check mark and row 30 does
    // not.
    const bool claimed = acquiredHighestTargetAmount >= row.TargetAmount;
    const bool interactable = hasAchieved && hasBought && !claimed;
    _button->SetInteractable(interactable, claimed);
    // The lock stays on until the row is both reached and bought. In the normal column, which
    // counts as bought, it depends on reaching the row alone.
    _lockIcon->SetActive(!(hasAchieved && hasBought));
    _checkIcon->SetActive(claimed);
    _redDotSensor->Initialize([button = _button] { return button->IsActive(); });
    // The rows are pooled and initialized again and again; without clearing, one press would send
    // a request for each earlier use.
    _button->onClick().Clear();
    _button->onClick().Add([this] { RequestAcquireAdventureReward(); });
}

// Claims up to this row, not just the row itself: with 10 claimed, pressing row 30 presents the
// rewards of rows 20 and 30 together.
void AdventureRewardButton::RequestAcquireAdventureReward() {
    // Disabled while the request is under way, so repeated presses do not send it again.
    _button->SetInteractable(false);
    Shared::AcquireAdventureRewardRequest request;
    request.TargetAdventureId = _row->TargetAdventureId;
    request.TargetAdventureType = _type;
    request.TargetAmount = _row->TargetAmount;
    // The claimed range is copied into the callback, because the popup may rebuild its list before
    // the answer arrives and give this button another row.
    auto onCompleted = [self = Handle<AdventureRewardButton>(this), id = _row->TargetAdventureId, type = _type,
                        from = _acquiredHighestTargetAmount,
                        to = _row->TargetAmount](Shared::AcquireAdventureRewardResponse& response) {
        AdventureRewardButton* button = self.Get();
        // Enabled again before the result is looked at, so a failed claim can be tried once more.
        // After a success, UpdateAdventure sets the state afresh.
        if (button)
            button->_button->SetInteractable(true);
        if (response.ResultCode != Shared::AcquireAdventureRewardResultCode::Success) {
            HandleAdventureRewardFailure("RequestAcquireAdventureReward", response.ResultCode);
            return;
        }
        if (!button)
            return;
        AdventurePopup& popup = *button->_popup;
        const auto* rows = Adventures().FindAdventureRewardsById(id);
        // The rewards shown are worked out from the static rows with the copied range and are not
        // read from the response.
        popup.Root().AddRewardDisplayerPopup(rows ? AdventureRewardsUpTo(*rows, type, from, to)
                                                  : std::vector<Shared::RewardItemData>{});
        // Has to be last: it returns this button's own row to the pool, so the button must not be
        // used after this call. The popup reference was taken beforehand for that reason.
        popup.UpdateAdventure();
    };
    GameClient::Instance().CS().Call(std::move(request), std::move(onCompleted), GameClient::StandardOnError(),
                                     GameClient::StandardWaitBeforeRetry());
}

AdventureRewardDisplayer::AdventureRewardDisplayer() {
    SetSize({900, Height});
    _targetAmountBackground = &AddImage(*this, "_targetAmountBackground",
                                        {.Size = {150, 110}, .Pin = {Anchor::Left, {10, 0}}, .Input = false});
    _targetAmountText = &AddText(*_targetAmountBackground, "_targetAmountText", "", HeadingText().OnOneLine(),
                                 {.Size = {140, 100}, .Pin = Anchor::Center, .Input = false});
    const char* names[] = {"_normalRewardButton", "_advancedRewardButton", "_premiumRewardButton"};
    // The columns start at x = 180, 420 and 660 in a row 900 wide; the space to their left holds
    // the target amount.
    for (std::size_t i = 0; i < _buttons.size(); ++i)
        _buttons[i] = &Place(AddChild<AdventureRewardButton>(names[i]),
                             {.Pin = {Anchor::Left, {180 + 240 * static_cast<float>(i), 0}}});
}

void AdventureRewardDisplayer::Initialize(AdventurePopup& popup, const Shared::AdventureRewardStaticData& row,
                                          const Shared::AdventureStatusData& status, bool hasAchieved) {
    // Must keep the order in which the constructor made the buttons, since the index alone links a
    // button to its type.
    constexpr AdventureType types[] = {AdventureType::Normal, AdventureType::Advanced, AdventureType::Premium};
    for (std::size_t i = 0; i < _buttons.size(); ++i)
        _buttons[i]->Initialize(popup, row, types[i], hasAchieved, HasBought(status, types[i]),
                                AcquiredHighestTargetAmount(status, types[i]));
    _targetAmountBackground->SetSprite(
        SpriteAt(hasAchieved ? UNLOCKED_TARGET_AMOUNT_BACKGROUND_PATH : LOCKED_TARGET_AMOUNT_BACKGROUND_PATH));
    _targetAmountText->SetPlainText(std::to_string(row.TargetAmount));
}

namespace {

// The labels of one column of totals. Description and Bonus stay null unless the column was made
// for the first page, so they need a check or that knowledge before use.
struct TotalColumn {
    Label* Title;
    Label* Description;
    Label* Amount;
    Label* Bonus;
    Label* Value;
};

// A first-page column has five lines: 44 + 36 + 50 + 36 + 36 = 202, plus four gaps of 2, which
// makes the height of 210 that the constructor reserves.
TotalColumn AddTotalColumn(Widget& parent, const std::string& name, bool firstPage) {
    Widget& column = Theme::AddColumn(parent, name);
    column.EditChildLayout()->Spacing = 2;
    TotalColumn texts{};
    texts.Title = &AddText(column, "_titleText", "", BodyText().OnOneLine().Tinted(Colors::Gold), {.Size = {420, 44}});
    if (firstPage)
        texts.Description = &AddText(column, "_descriptionText", "", CaptionText().OnOneLine(), {.Size = {420, 36}});
    texts.Amount = &AddText(column, "_amountText", "", NumberText().OnOneLine(), {.Size = {420, 50}});
    if (firstPage)
        texts.Bonus = &AddText(column, "_bonusText", "", CaptionText().OnOneLine(), {.Size = {420, 36}});
    texts.Value = &AddText(column, "_valueText", "", CaptionText().OnOneLine(), {.Size = {420, 36}});
    return texts;
}

}  // namespace

// Creates the whole frame once. What depends on the adventure is filled in by UpdateAdventure, and
// the reward rows are taken from the pool there.
AdventurePopup::AdventurePopup() {
    StretchOverParent();
    Image& panel = PopupPanel(*this, "_panel", 980);
    panel.SetChildLayout({.Kind = LayoutKind::Column, .Spacing = 12, .Padding = Padding, .Horizontal = Align::Center});
    Widget& header = Place(panel.AddChild<Widget>("_header"), {.Size = {900, 100}});
    _adventureNameText = &AddText(header, "_adventureNameText", "", HeadingText().OnOneLine(),
                                  {.Size = {760, 100}, .Pin = {Anchor::Left, {}}, .Input = false});
    _closeButton = &Place(SecondaryButton(header, "_closeButton", "X"), {.Size = {110, 100}, .Pin = Anchor::Right});
    _closeButton->SetMinSize({});
    Widget& goals = Theme::AddRow(panel, "_goalToggles");
    _levelToggle = &Place(AddToggle(goals, "_levelToggle"), {.Size = {430, 90}});
    _chapterToggle = &Place(AddToggle(goals, "_chapterToggle"), {.Size = {430, 90}});
    // The captions keep clear of the badges in the toggles' corners.
    for (ThemedToggle* toggle : {_levelToggle, _chapterToggle})
        toggle->Caption().StretchOverParent({30, 0, 46, 8});
    Widget& orders = Theme::AddRow(panel, "_orderToggles");
    orders.EditChildLayout()->Spacing = 10;
    // A fixed set of tabs is made up front and reused for both goals; SetAdventureOrderToggles
    // shows those it needs.
    for (int i = 0; i < MaxOrderTabs; ++i)
        _orderToggles.push_back(&Place(AddToggle(orders, Format("_orderToggle{0}", i)), {.Size = {130, 80}}));
    _adventureDescriptionText =
        &AddText(panel, "_adventureDescriptionText", "", CaptionText().Tinted(Colors::TextDim), {.Size = {900, 60}});

    // The bonus bubbles take the top of this area, above the columns of totals rather than over their titles: the
    // first page's columns stand 210 high, and a gap keeps the bubbles off the "Advanced" and "Premium" headings.
    constexpr float BubbleHeight = 90;
    Widget& totals = Place(panel.AddChild<Widget>("_totals"), {.Size = {900, BubbleHeight + 14 + 210}});
    // This group and _firstPageGroups occupy the same place, so just one of them may be active;
    // UpdateAdventure switches between them.
    _totalGroups = &Place(Theme::AddRow(totals, "_totalGroups"), {.Pin = Anchor::Bottom});
    const TotalColumn advancedTotal = AddTotalColumn(*_totalGroups, "_advancedTotalGroup", false);
    const TotalColumn premiumTotal = AddTotalColumn(*_totalGroups, "_premiumTotalGroup", false);
    _firstPageGroups = &Place(Theme::AddRow(totals, "_firstPageGroups"), {.Pin = Anchor::Bottom});
    const TotalColumn advancedFirst = AddTotalColumn(*_firstPageGroups, "_advancedFirstPageGroup", true);
    const TotalColumn premiumFirst = AddTotalColumn(*_firstPageGroups, "_premiumFirstPageGroup", true);
    _advancedTotalAmountText = advancedTotal.Amount;
    _premiumTotalAmountText = premiumTotal.Amount;
    _advancedValueText = advancedTotal.Value;
    _premiumValueText = premiumTotal.Value;
    _advancedBonusText = advancedFirst.Bonus;
    _advancedFirstPageAmountText = advancedFirst.Amount;
    _premiumFirstPageAmountText = premiumFirst.Amount;
    _advancedFirstPageValueText = advancedFirst.Value;
    _premiumFirstPageValueText = premiumFirst.Value;
    _premiumBonusText = premiumFirst.Bonus;
    // Hands the bubble's text and close button back through the reference parameters, so that one
    // builder can fill the members of both bubbles.
    auto addBubble = [&](const std::string& name, Vec2 at, Label*& text, VexelButton*& close) -> Widget& {
        Image& bubble = AddImage(totals, name, {.Size = {430, BubbleHeight}, .Pin = {at, {}}});
        bubble.SetShape(Theme::CardShape(Colors::Secondary));
        AddText(bubble, "_titleText", Localize("UI_EXTENSION_ADVENTURE_BONUS_TITLE"),
                CaptionText().OnOneLine().Tinted(Colors::Gold),
                {.Size = {330, 36}, .Pin = {Anchor::TopLeft, {14, -4}}, .Input = false});
        text = &AddText(bubble, "_mainText", "", CaptionText().Sized(24),
                        {.Size = {330, 48}, .Pin = {Anchor::BottomLeft, {14, 4}}, .Input = false});
        close = &Place(SecondaryButton(bubble, "_bubbleCloseButton", "X"),
                       {.Size = {80, 80}, .Pin = {Anchor::Right, {-8, 0}}});
        close->SetMinSize({});
        close->EditChildLayout()->Padding = Insets(0, 0, 0, 12);
        return bubble;
    };
    _advancedBubble = &addBubble("_advancedBubble", Anchor::TopLeft, _advancedBubbleText, _advancedBubbleCloseButton);
    _premiumBubble = &addBubble("_premiumBubble", Anchor::TopRight, _premiumBubbleText, _premiumBubbleCloseButton);

    Widget& columns = Theme::AddRow(panel, "_columnTitles");
    columns.EditChildLayout()->Spacing = 10;
    auto addColumnTitle = [&](const std::string& name, const char* titleKey, const char* statusKey) {
        Widget& column = Place(Theme::AddColumn(columns, name), {.Size = {230, 100}});
        column.EditChildLayout()->Spacing = 0;
        AddText(column, "_titleText", Localize(titleKey), BodyText().OnOneLine(), {.Size = {230, 48}});
        AddText(column, "_statusText", Localize(statusKey), CaptionText().OnOneLine().Tinted(Colors::TextDim),
                {.Size = {230, 36}});
    };
    // Empty cell above the target amounts, which moves the three titles over towards their reward
    // columns.
    Place(columns.AddChild<Widget>("_targetTitle"), {.Size = {150, 100}});
    addColumnTitle("_normalColumn", "UI_ADVENTURE_NORMAL", "UI_ADVENTURE_FREE");
    addColumnTitle("_advancedColumn", "UI_ADVENTURE_ADVANCED", "UI_ADVENTURE_BOUGHT");
    addColumnTitle("_premiumColumn", "UI_ADVENTURE_PREMIUM", "UI_ADVENTURE_BOUGHT");

    _rewardsScrollView =
        &Place(panel.AddChild<Engine::ScrollView>("_rewardsScrollView", Axis::Y), {.Size = {900, 500}});
    Widget& content = _rewardsScrollView->Content();
    content.SetChildLayout(
        {.Kind = LayoutKind::Column, .Spacing = 10, .Padding = Insets(0, 10), .Vertical = Align::Start});
    _lockedBackground = &AddImage(content, "_lockedBackground", {.Input = false});
    // Without this the column layout would treat the dark cover as another row and push the
    // rewards aside.
    _lockedBackground->SetIgnoresLayout(true);
    _lockedBackground->SetShape(Shape{.Top = {0, 0, 0, 0.45f}, .Radius = 16});

    Widget& buy = Theme::AddRow(panel, "_buyButtons");
    buy.EditChildLayout()->Spacing = 40;
    // The button's own caption is switched off and replaced by two lines, a fixed caption and the
    // price. The price starts as "-" until the store has delivered it.
    auto addBuy = [&](const std::string& name, Label*& price) -> VexelButton& {
        VexelButton& button = Place(PrimaryButton(buy, name), {.Size = {400, 130}});
        button.ButtonText()->SetActive(false);
        Widget& texts = Place(Theme::AddColumn(button, "_texts"), {.Pin = Anchor::Center, .Input = false});
        AddText(texts, "_captionText", Localize("UI_BUY_PAID_ADVENTURE"), CaptionText().OnOneLine(),
                {.Size = {360, 40}});
        price = &AddText(texts, "_priceText", "-", BodyText().OnOneLine(), {.Size = {360, 50}});
        return button;
    };
    _advancedBuyButton = &addBuy("_advancedBuyButton", _advancedPriceText);
    _premiumBuyButton = &addBuy("_premiumBuyButton", _premiumPriceText);
    for (const TotalColumn& column : {advancedTotal, advancedFirst})
        column.Title->SetText(Localize("UI_ADVENTURE_ADVANCED"));
    for (const TotalColumn& column : {premiumTotal, premiumFirst})
        column.Title->SetText(Localize("UI_ADVENTURE_PREMIUM"));
    // Only the first-page columns appear here, because the other two have no Description label.
    for (const TotalColumn& column : {advancedFirst, premiumFirst})
        column.Description->SetText(Localize("UI_ADVENTURE_BONUS_TITLE"));
}

// Keeps pointers to root and to the status map, so both must outlive the popup. The order matters:
// the last line selects a goal and thereby fills the whole popup, so handlers, loops and buttons
// have to be ready before it.
void AdventurePopup::Initialize(CloseRequester closeRequester, bool isCloseOnOutsideClick, LobbySceneUIRoot& root,
                                OrderedMap<AdventureId, Shared::AdventureStatusData>& adventureStatusesData) {
    InitializeBase(std::move(closeRequester), isCloseOnOutsideClick);
    _root = &root;
    _adventureStatusesData = &adventureStatusesData;
    CloseOnClick(*_closeButton, false);
    _levelToggle->Caption().SetText(Localize("UI_LEVEL_ADVENTURE"));
    _chapterToggle->Caption().SetText(Localize("UI_CHAPTER_ADVENTURE"));
    _advancedBuyButton->onClick().Clear();
    _advancedBuyButton->onClick().Add([this] { RequestBuyPaidAdventure(AdventureType::Advanced); });
    _premiumBuyButton->onClick().Clear();
    _premiumBuyButton->onClick().Add([this] { RequestBuyPaidAdventure(AdventureType::Premium); });
    SetBuyButtons();
    // The scales match the starting states of the two loops: advanced shown, premium hidden.
    _advancedBubble->SetLocalScale(1);
    _premiumBubble->SetLocalScale(0);
    _advancedBubbleLoop = BubbleLoop(*_advancedBubble, true);
    _premiumBubbleLoop = BubbleLoop(*_premiumBubble, false);
    // Closing one bubble ends the alternation for both. The other loop may be stopped while its
    // bubble is at scale 0, so that bubble is scaled up to 1 and then stays.
    auto closeBubble = [this](VexelButton& close, Widget& bubble, Tween& loop, Widget& other, Tween& otherLoop) {
        close.onClick().Clear();
        close.onClick().Add([&close, &bubble, &loop, &other, &otherLoop] {
            // Remains disabled until ShowBubbles enables it again for the next first page.
            close.SetInteractable(false);
            loop.Pause();
            bubble.SetActive(false);
            otherLoop.Pause();
            Tweens::Scale(other, 1.0f, 0.3f);
        });
    };
    closeBubble(*_advancedBubbleCloseButton, *_advancedBubble, _advancedBubbleLoop, *_premiumBubble,
                _premiumBubbleLoop);
    closeBubble(*_premiumBubbleCloseButton, *_premiumBubble, _premiumBubbleLoop, *_advancedBubble, _advancedBubbleLoop);
    _isPriceTextUpdated = false;
    // The two goal toggles act as a pair: switching one on switches the other off and rebuilds the
    // tabs. Being switched off has no effect of its own.
    auto goalToggle = [this](ThemedToggle& toggle, ThemedToggle& other, AdventureGoal goal) {
        toggle.OnValueChanged.Clear();
        toggle.OnValueChanged.Add([this, &other, goal](bool isOn) {
            if (!isOn)
                return;
            other.SetIsOn(false, false);
            SetAdventureOrderToggles(goal);
        });
        toggle.SetIsOn(false, false);
        auto& badge =
            AddBadge(toggle, [this, goal] { return HasAcquirableAdventureReward(_root->PlayerData(), goal); });
        badge.PinTo(Anchor::TopRight, {-6, -6});
    };
    goalToggle(*_levelToggle, *_chapterToggle, AdventureGoal::AccountLevel);
    goalToggle(*_chapterToggle, *_levelToggle, AdventureGoal::MainChapter);
    _levelToggle->SetIsOn(true);
}

// Locks both purchases and shows "-" until SetPriceTexts knows the prices, so nothing can be
// bought without a price on display.
void AdventurePopup::SetBuyButtons() {
    for (auto [button, price] :
         {std::pair{_advancedBuyButton, _advancedPriceText}, {_premiumBuyButton, _premiumPriceText}}) {
        button->SetInteractable(false);
        price->SetPlainText("-");
    }
}

// Reuses the tabs for the chosen goal. All are first hidden, stripped of their handlers and
// switched off, so none still leads to an adventure of the other goal.
void AdventurePopup::SetAdventureOrderToggles(AdventureGoal goal) {
    for (ThemedToggle* toggle : _orderToggles) {
        toggle->SetActive(false);
        toggle->OnValueChanged.Clear();
        toggle->SetIsOn(false, false);
    }
    const auto* adventures = Adventures().FindAdventuresByGoal(goal);
    // Limited by the tabs that exist; adventures beyond that number get none. A goal without
    // adventures gives 0.
    const std::size_t count = adventures ? std::min(adventures->size(), _orderToggles.size()) : 0;
    for (std::size_t i = 0; i < count; ++i) {
        const Shared::AdventureStaticData& adventure = *(*adventures)[i];
        // An adventure that is not open yet stays hidden, but numbering follows the position in
        // the list, so the others keep their numbers.
        if (!IsOpen(_root->PlayerData(), adventure))
            continue;
        ThemedToggle& toggle = *_orderToggles[i];
        toggle.SetActive(true);
        toggle.Caption().SetPlainText(std::to_string(i + 1));
        toggle.OnValueChanged.Add([this, &adventure, &toggle](bool isOn) {
            if (!isOn)
                return;
            // Makes the tabs exclusive: the newly chosen one switches off all the others before
            // its adventure is displayed.
            for (ThemedToggle* other : _orderToggles)
                if (other != &toggle)
                    other->SetIsOn(false, false);
            DisplayAdventure(adventure);
            EngineGlobal::Sounds().PlayBySoundTemplate(VexelButton::ButtonSound);
        });
        if (!toggle.FindChild("_redDotSensor"))
            AddBadge(toggle, [this, &adventure] {
                return HasAcquirableAdventureReward(_root->PlayerData(), adventure);
            }).PinTo(Anchor::TopRight, {-6, -6});
    }
    if (count > 0)
        _orderToggles[0]->SetIsOn(true);
}

void AdventurePopup::DisplayAdventure(const Shared::AdventureStaticData& adventure) {
    // Choosing the adventure already on display does not rebuild the list. After a claim or
    // purchase UpdateAdventure is called directly, since this check would stop the refresh.
    if (_currentAdventure == &adventure)
        return;
    _currentAdventure = &adventure;
    UpdateAdventure();
}

// Rebuilds everything that depends on the adventure or the player's progress. It can be called at
// any time and does nothing until an adventure has been chosen.
void AdventurePopup::UpdateAdventure() {
    if (!_currentAdventure)
        return;
    const Shared::AdventureStaticData& adventure = *_currentAdventure;
    _adventureNameText->SetPlainText(adventure.Name);
    _adventureDescriptionText->SetPlainText(adventure.Description);
    // A copy taken at the start, so the buttons, the rows and the bubbles are all set from the
    // same status.
    const Shared::AdventureStatusData status = StatusOf(*_adventureStatusesData, adventure.Id);
    _advancedBuyButton->SetActive(!status.HasBoughtAdvancedAdventure);
    _premiumBuyButton->SetActive(!status.HasBoughtPremiumAdventure);
    // Another adventure means other products, so the old prices go and Update fetches the new
    // ones.
    SetBuyButtons();
    _isPriceTextUpdated = false;
    // The rows go back to the pool before the list is cleared; from then on their pointers must
    // not be used.
    for (AdventureRewardDisplayer* displayer : _displayers)
        ResourcePool::Instance().PutBackInstance(AdventureRewardDisplayer::TEMPLATE_PATH, *displayer);
    _displayers.clear();
    const auto* rows = Adventures().FindAdventureRewardsById(adventure.Id);
    int reached = 0;
    std::int64_t advancedTotal = 0;
    std::int64_t premiumTotal = 0;
    Widget& content = _rewardsScrollView->Content();
    for (std::size_t i = 0; rows && i < rows->size(); ++i) {
        const Shared::AdventureRewardStaticData& row = (*rows)[i];
        auto& displayer = ResourcePool::Instance().InstantiateFromResource<AdventureRewardDisplayer>(
            AdventureRewardDisplayer::TEMPLATE_PATH);
        displayer.SetName(Format("AdventureRewardDisplayer{0}", row.TargetAmount));
        displayer.SetParent(&content, Keep::Local);
        // A pooled row may still carry the position and scale of its last use, so both are reset
        // under the new parent.
        displayer.SetLocalPosition({});
        displayer.SetLocalScale(1);
        const bool achieved = Shared::AdventureGoalExtension::HasAchievedAdventureTargetAmount(
            _root->PlayerData(), adventure.AdventureGoal, row.TargetAmount);
        displayer.Initialize(*this, row, status, achieved);
        _displayers.push_back(&displayer);
        // Just a count, which the layout below takes to be the rows at the top of the list. That
        // again relies on rising target amounts.
        reached += achieved ? 1 : 0;
        // The totals cover all the rows, whether reached, claimed or neither: they show what the
        // column gives in full.
        advancedTotal += row.GetTotalGemAmountOf(AdventureType::Advanced);
        premiumTotal += row.GetTotalGemAmountOf(AdventureType::Premium);
    }
    const std::string advancedValue = Localize(ValueKey(adventure.Id, true));
    const std::string premiumValue = Localize(ValueKey(adventure.Id, false));
    // The first adventure of either goal is the one with bonus texts and bubbles; the others show
    // plain totals.
    const bool firstPage =
        adventure.Id == AdventureId::LevelAdventure_01 || adventure.Id == AdventureId::ChapterAdventure_01;
    _totalGroups->SetActive(!firstPage);
    _firstPageGroups->SetActive(firstPage);
    for (Label* amount : {_advancedTotalAmountText, _premiumTotalAmountText})
        amount->SetPlainText(std::to_string(amount == _advancedTotalAmountText ? advancedTotal : premiumTotal));
    _advancedValueText->SetPlainText(advancedValue);
    _premiumValueText->SetPlainText(premiumValue);
    if (firstPage) {
        _advancedFirstPageAmountText->SetPlainText(std::to_string(advancedTotal));
        _premiumFirstPageAmountText->SetPlainText(std::to_string(premiumTotal));
        const std::int64_t advancedBonus = BonusGems(adventure.AdvancedAdventurePurchaseReward);
        const std::int64_t premiumBonus = BonusGems(adventure.PremiumAdventurePurchaseReward);
        _advancedBonusText->SetPlainText(Format("+ {0}", advancedBonus));
        _premiumBonusText->SetPlainText(Format("+ {0}", premiumBonus));
        _advancedFirstPageValueText->SetPlainText(advancedValue);
        _premiumFirstPageValueText->SetPlainText(premiumValue);
        const std::string description = Localize("UI_EXTENSION_ADVENTURE_BONUS_DESCRIPTION");
        _advancedBubbleText->SetPlainText(Format("+ {0} ", advancedBonus) + description);
        _premiumBubbleText->SetPlainText(Format("+ {0} ", premiumBonus) + description);
        ShowBubbles(status);
    } else {
        // Pauses the loops as well as hiding the bubbles, so they do not run on unseen;
        // ShowBubbles restarts them when needed.
        _advancedBubble->SetActive(false);
        _advancedBubbleLoop.Pause();
        _premiumBubbleLoop.Pause();
        _premiumBubble->SetActive(false);
    }
    const int rowCount = static_cast<int>(_displayers.size());
    const AdventureListLayout layout =
        LayOutAdventureList(AdventureRewardDisplayer::Height, content.ChildLayout().Padding.Top,
                            content.ChildLayout().Spacing, reached, rowCount);
    // Set by hand from the number of rows: with 8 rows of 150, spacing 10 and padding 10 above and
    // below, it is 20 + 8 * 160 = 1300.
    content.SetHeight(content.ChildLayout().Padding.Top + content.ChildLayout().Padding.Bottom +
                      static_cast<float>(rowCount) *
                          (AdventureRewardDisplayer::Height + content.ChildLayout().Spacing));
    // Lays out the new rows at once, so that the cover and the scroll offset below apply to the
    // new height and not to the former list's.
    content.RebuildLayout();
    // Turns the negative offset back into an inset from the top, so the cover starts under the
    // last reached row and extends to the end of the list.
    _lockedBackground->StretchOverParent(Insets(0, -layout.LockedBackgroundTop, 0, 0));
    _lockedBackground->SetActive(layout.ShowsLockedBackground);
    // The rows were added after the cover and would be drawn over it, so it is moved to the end
    // again on each rebuild.
    _lockedBackground->SetAsLastSibling();
    // With fewer than three reached rows the computed position is negative, and the list simply
    // starts at its top.
    _rewardsScrollView->SetOffset(std::max(0.0f, layout.ContentY));
}

// Each bubble advertises a column that is not bought yet. With both open they alternate, with one
// open it stands still, and with none both stay hidden.
void AdventurePopup::ShowBubbles(const Shared::AdventureStatusData& status) {
    const bool advanced = status.HasBoughtAdvancedAdventure;
    const bool premium = status.HasBoughtPremiumAdventure;
    _advancedBubble->SetActive(!advanced);
    _premiumBubble->SetActive(!premium);
    _advancedBubbleCloseButton->SetInteractable(true);
    _premiumBubbleCloseButton->SetInteractable(true);
    // Both loops are stopped first, whatever the earlier adventure left running, so that a single
    // bubble is not shrunk again by its old loop.
    _advancedBubbleLoop.Pause();
    _premiumBubbleLoop.Pause();
    if (!advanced && !premium) {
        _advancedBubbleLoop.Restart();
        _premiumBubbleLoop.Restart();
    } else if (!premium) {
        // The loop may have left this bubble at scale 0, so it is brought to full size explicitly.
        _premiumBubble->SetLocalScale(1);
    } else if (!advanced) {
        _advancedBubble->SetLocalScale(1);
    }
}

void AdventurePopup::Update() {
    BasePopup::Update();
    // Tried each frame until the prices are in, because the store may become ready only after the
    // popup has opened.
    if (!_isPriceTextUpdated)
        SetPriceTexts();
}

void AdventurePopup::SetPriceTexts() {
    if (!_currentAdventure || !StoreService::Instance().HasInitialized())
        return;
    const std::string advanced =
        StoreService::Instance().GetLocalizedPriceString(_currentAdventure->AdvancedAdventurePlatformProductId);
    const std::string premium =
        StoreService::Instance().GetLocalizedPriceString(_currentAdventure->PremiumAdventurePlatformProductId);
    // Both prices or neither: while one is missing, both buttons stay locked and the next frame
    // tries again.
    if (advanced.empty() || premium.empty())
        return;
    _advancedBuyButton->SetInteractable(true);
    _advancedPriceText->SetPlainText(advanced);
    _premiumBuyButton->SetInteractable(true);
    _premiumPriceText->SetPlainText(premium);
    // Ends the polling until UpdateAdventure resets the flag.
    _isPriceTextUpdated = true;
}

// Accepts the two paid types. Normal and unknown types throw, since they can come only from a
// wrong call in the code and not from the player.
void AdventurePopup::RequestBuyPaidAdventure(AdventureType adventureType) {
    if (!_currentAdventure)
        return;
    if (adventureType == AdventureType::Normal)
        throw LogicErrorException("You can NOT buy Normal Adventure.");
    if (adventureType != AdventureType::Advanced && adventureType != AdventureType::Premium)
        throw NotImplementedException(Format("Adventure Type {0} is NOT implemented.", EnumName(adventureType)));
    // Both are disabled, not just the pressed one, so no second purchase can start while the store
    // is busy.
    _advancedBuyButton->SetInteractable(false);
    _premiumBuyButton->SetInteractable(false);
    const Shared::AdventureStaticData& adventure = *_currentAdventure;
    const bool advanced = adventureType == AdventureType::Advanced;
    const std::string productId =
        advanced ? adventure.AdvancedAdventurePlatformProductId : adventure.PremiumAdventurePlatformProductId;
    // Read before the purchase and copied into the callback, which has the amount ready however
    // long the store takes.
    const std::int64_t bonus =
        BonusGems(advanced ? adventure.AdvancedAdventurePurchaseReward : adventure.PremiumAdventurePurchaseReward);
    StoreService::Instance().Purchase(productId, [self = Handle<AdventurePopup>(this), productId, adventureType,
                                                  bonus](Shared::DeliverStorePurchaseResultCode code) {
        AdventurePopup* popup = self.Get();
        if (!popup)
            return;
        // A failed purchase unlocks both buttons, logs the product and the code, and tells the
        // player in a message popup.
        if (code != Shared::DeliverStorePurchaseResultCode::Success) {
            popup->_advancedBuyButton->SetInteractable(true);
            popup->_premiumBuyButton->SetInteractable(true);
            Log::I().Error(Format("Failed to purchase IAP Item. Product Id: [{0}]. Result Code: [{1}]", productId,
                                  EnumName(code)));
            popup->_root->AddCommonMessagePopup(Localize("UI_PURCHASE_FAILURE_TITLE"),
                                                Localize("UI_PURCHASE_FAILURE_MESSAGE"), Localize("UI_OK"), {});
            return;
        }
        // Refreshes first, so the bought column is unlocked and its buy button gone before the
        // reward popup appears on top.
        popup->UpdateAdventure();
        std::vector<Shared::RewardItemData> rewards{Shared::RewardItemData::Create(RewardItemType::Gem, bonus)};
        popup->ClaimFirstRowAfterPurchase(adventureType, std::move(rewards));
    });
}

// Goes on from a purchase by claiming the first row of the new column, so that its reward and the
// purchase bonus appear in one popup.
void AdventurePopup::ClaimFirstRowAfterPurchase(AdventureType type, std::vector<Shared::RewardItemData> rewards) {
    const Shared::AdventureStaticData& adventure = *_currentAdventure;
    const auto* rows = Adventures().FindAdventureRewardsById(adventure.Id);
    // Without rows, or with the first one not reached yet, there is nothing to claim, and the
    // bonus is shown alone.
    if (!rows || rows->empty() ||
        !Shared::AdventureGoalExtension::HasAchievedAdventureTargetAmount(_root->PlayerData(), adventure.AdventureGoal,
                                                                          rows->front().TargetAmount)) {
        _root->AddRewardDisplayerPopup(rewards);
        return;
    }
    Shared::AcquireAdventureRewardRequest request;
    request.TargetAdventureId = adventure.Id;
    request.TargetAdventureType = type;
    request.TargetAmount = rows->front().TargetAmount;
    // A copy of the row, so the callback depends neither on the list nor on the adventure on
    // display when the answer comes.
    const Shared::AdventureRewardStaticData first = rows->front();
    // Mutable, because the callback appends the row's reward to its own captured list: a bonus of
    // 300 gems and a first row of 200 appear as two entries.
    auto onCompleted = [self = Handle<AdventurePopup>(this), type, first,
                        rewards = std::move(rewards)](Shared::AcquireAdventureRewardResponse& response) mutable {
        if (response.ResultCode != Shared::AcquireAdventureRewardResultCode::Success) {
            HandleAdventureRewardFailure("AcquireAdventureRewardRequest", response.ResultCode);
            return;
        }
        if (AdventurePopup* popup = self.Get()) {
            if (const auto reward = RowReward(first, type))
                rewards.push_back(*reward);
            popup->_root->AddRewardDisplayerPopup(rewards);
            popup->UpdateAdventure();
        }
    };
    GameClient::Instance().CS().Call(std::move(request), std::move(onCompleted), GameClient::StandardOnError(),
                                     GameClient::StandardWaitBeforeRetry());
}

// The close requester is passed in empty and handed on to Initialize after the popup is added. If
// no popup is created, nothing is initialized and null is returned, which callers have to expect.
AdventurePopup* AddAdventurePopup(LobbySceneUIRoot& root) {
    BasePopup::CloseRequester close;
    auto* popup = root.AddPopupOfKind<AdventurePopup>(AdventurePopup::Kind, close);
    if (popup)
        popup->Initialize(close, false, root, root.MutablePlayerData().AdventureStatusesData);
    return popup;
}

// Badge and click handler hold root by reference, so root must outlive the button. The badge
// covers both goals, and thus lights up for a reward behind either toggle of the popup.
Widget& BuildAdventureButton(LobbySceneUIRoot& root, Widget& parent) {
    VexelButton& button = SecondaryButton(parent, "_adventureButton", Localize("UI_ADVENTURE"));
    AddBadge(button, [&root] {
        return HasAcquirableAdventureReward(root.PlayerData());
    }).PinTo(Anchor::TopRight, {-10, -10});
    button.onClick().Add([&root] { AddAdventurePopup(root); });
    return button;
}

}  // namespace Vexel

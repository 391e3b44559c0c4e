/*
 * Runs the popup of one pass, with a rewards tab and a missions tab over a shared "acquire all"
 * button. The constructor builds the widgets once; Initialize binds them to a pass and runs again
 * on the same popup when a new season begins. Each tab's refresh method updates its rows and then
 * gives the shared button its handler, state and badge. Update watches the clock and the store,
 * and closes the popup when the pass ends. Claims and purchases look the popup up through a handle
 * when their answer arrives, since it may have closed meanwhile.
 */
#include "client/ui/lobby/missions/BattlePassPopup.h"

#include "client/ui/lobby/missions/BattlePassButton.h"
#include "client/ui/lobby/missions/MissionBadges.h"
#include "client/ui/lobby/missions/MissionCenterPopup.h"

#include "client/foundation/Localize.h"
#include "client/foundation/Log.h"
#include "client/foundation/ResourcePool.h"
#include "client/services/StoreService.h"
#include "client/ui/common/popups/TitledPopupPanel.h"
#include "client/ui/common/requests/RequestButtonLock.h"
#include "client/ui/framework/ScreenKit.h"
#include "client/ui/framework/UIServices.h"
#include "engine/ui/RigView.h"
#include "engine/ui/ScrollView.h"
#include "shared/static_data/StaticDataRepository.h"

namespace Vexel {

using namespace ScreenKit;
using Shared::BattlePassRewardType;

namespace {

// The lists inside the tabs' background, which keeps a margin of its own round them.
constexpr float ListWidth = 896;
// The missions list takes this height alone; on the rewards tab the list, one gap and the last
// row's box add up to it.
constexpr float ListHeight = 714;
constexpr float BackgroundMargin = 12;

// Dereferences the lookup unchecked, so the status has to name a pass that the static data holds.
// AddBattlePassPopup checks this before it opens the popup.
const Shared::BattlePassStaticData& PassOf(const Shared::BattlePassStatusData& status) {
    return *Shared::StaticDataRepository::Instance().BattlePasses().FindBattlePass(status.TargetBattlePass);
}

}  // namespace

// Stops at zero: an end at 12:00 seen at 12:05 gives no time left, not minus five minutes, so the
// texts built from it show no negative numbers.
TimeSpan BattlePassLeftTime(DateTime endAt, DateTime utcNow) {
    const TimeSpan span = endAt - utcNow;
    return span < TimeSpan{} ? TimeSpan{} : span;
}
BattlePassPopup::BattlePassPopup() {
    const TitledPopupPanel frame = AddTitledPopupPanel(*this, "_titleText", "_closeButton", 1000);
    _titleText = &frame.Title;
    _closeButton = &frame.CloseButton;
    Image& panel = frame.Panel;
    _bannerAnimation = &Place(panel.AddChild<RigView>("_bannerAnimation"), {.Size = {920, 150}, .Input = false});
    // The time left stands in the banner's corner and the two descriptions close together, so that the rewards list
    // keeps room for two rows and more above its pinned last one in a phone's window.
    _leftTimeText =
        &AddText(*_bannerAnimation, "_leftTimeText", "", CaptionText().Aligned(TextAlign::Right).OnOneLine(),
                 {.Size = {420, 44}, .Pin = {Anchor::BottomRight, {-24, 10}}, .Input = false});
    Widget& descriptions = AddColumn(panel, "_descriptions");
    descriptions.EditChildLayout()->Spacing = 0;
    _battlePassRewardsDescriptionText = &AddText(descriptions, "_battlePassRewardsDescriptionText", "", CaptionText(),
                                                 {.Size = {900, 50}, .Input = false});
    _battlePassDescriptionText = &AddText(descriptions, "_battlePassDescriptionText", "",
                                          CaptionText().Tinted(Colors::TextDim), {.Size = {900, 50}, .Input = false});
    Widget& level = AddRow(panel, "_level");
    level.EditChildLayout()->Vertical = Align::Center;
    _battlePassLevelText = &AddText(level, "_battlePassLevelText", "", HeadingText().OnOneLine(), {.Size = {120, 80}});
    _battlePassExpsSlider =
        &Place(level.AddChild<Slider>("_battlePassExpsSlider", 4.0f), {.Size = {420, 44}, .Input = false});
    _battlePassExpsSlider->SetShape(InsetShape());
    _battlePassExpsSlider->FillImage().SetShape(PillShape(Colors::Primary));
    _battlePassExpsText = &AddText(*_battlePassExpsSlider, "_battlePassExpsText", "", CaptionText().OnOneLine(),
                                   {.Size = {420, 44}, .Pin = Anchor::Center, .Input = false});
    _buyButton = &Place(PrimaryButton(level, "_buyButton"), {.Size = {300, SmallButtonHeight}});
    _buyButton->SetMinSize({});
    _priceText = _buyButton->ButtonText();
    // Price and caption are stacked without a gap, 46 and 32 high, so together they take 78 of the
    // button's height.
    _buyButton->EditChildLayout()->Kind = LayoutKind::Column;
    _buyButton->EditChildLayout()->Vertical = Align::Center;
    _buyButton->EditChildLayout()->Spacing = 0;
    _priceText->SetHeight(46);
    _buyText = &AddText(*_buyButton, "_buyText", "", CaptionText().OnOneLine(), {.Size = {220, 32}, .Input = false});
    // As wide as the buy button it takes the place of, so the level row keeps its width when the
    // pass is bought.
    _boughtText =
        &AddText(level, "_boughtText", "", BodyText().Tinted(Colors::Positive).OnOneLine(), {.Size = {300, 80}});
    _battlePassBackground = &AddImage(panel, "_battlePassBackground");
    Image& background = *_battlePassBackground;
    background.SetChildLayout(
        {.Kind = LayoutKind::Column, .Spacing = panel.ChildLayout().Spacing, .Padding = BackgroundMargin});
    Widget& tabs = AddRow(background, "_tabs");
    tabs.EditChildLayout()->Spacing = 12;
    // Two tabs and the gap of 12 fill the list's width exactly: (896 - 12) / 2 is 442, and 442 +
    // 12 + 442 is 896.
    _rewardsButton =
        &Place(SecondaryButton(tabs, "_rewardsButton"), {.Size = {(ListWidth - 12) / 2, SmallButtonHeight}});
    _missionsButton =
        &Place(SecondaryButton(tabs, "_missionsButton"), {.Size = {(ListWidth - 12) / 2, SmallButtonHeight}});
    _rewardsRedDotSensor = &_rewardsButton->AddChild<BattlePassRewardsRedDotSensor>("_rewardsRedDotSensor");
    _missionsRedDotSensor = &_missionsButton->AddChild<BattlePassMissionsRedDotSensor>("_missionsRedDotSensor");
    for (RedDotSensorBase* badge :
         std::initializer_list<RedDotSensorBase*>{_rewardsRedDotSensor, _missionsRedDotSensor})
        badge->PinTo(Anchor::TopRight, {-10, -10});
    _columnHeads = &Place(background.AddChild<Widget>("_columnHeads"), {.Size = {ListWidth, 44}});
    // The heads' strip is as wide as the list, while the rows are narrower and centred in it. The
    // heads move in by half the difference to stand over their columns; rows 800 wide would give
    // 48.
    const float rowLeft = (ListWidth - BattlePassRewardsDisplayer::RowWidth) / 2;
    _freeRewardsText = &AddText(*_columnHeads, "_freeRewardsText", "", CaptionText().OnOneLine(),
                                {.Size = {250, 44},
                                 .Pin = {Anchor::Left, {rowLeft + BattlePassRewardsDisplayer::FreeColumnLeft, 0}},
                                 .Input = false});
    _premiumRewardsText = &AddText(*_columnHeads, "_premiumRewardsText", "", CaptionText().OnOneLine(),
                                   {.Size = {250, 44},
                                    .Pin = {Anchor::Left, {rowLeft + BattlePassRewardsDisplayer::PremiumColumnLeft, 0}},
                                    .Input = false});
    for (Engine::ScrollView** list : {&_rewardsDisplayersScrollView, &_missionDisplayersScrollView}) {
        *list = &background.AddChild<ScrollView>(
            list == &_rewardsDisplayersScrollView ? "_rewardsDisplayersScrollView" : "_missionDisplayersScrollView",
            Axis::Y);
        (*list)->SetShape(InsetShape());
        (*list)->SetSize({ListWidth, ListHeight});
        (*list)->Content().SetChildLayout(
            {.Kind = LayoutKind::Column, .Spacing = 12, .Padding = 12, .Horizontal = Align::Center});
    }
    // The fixed last row sits right under the rewards list, which gives up its height, so that both tabs keep one
    // size; at the list's bottom the pooled rows end just above it. The list holds two whole rows with its gaps, so
    // that at rest no cut row shows above the last one; the box of the last row takes what is left.
    const float rowGap = _rewardsDisplayersScrollView->Content().ChildLayout().Spacing;
    // The three gaps are the padding above the rows, the spacing between them and the padding
    // below, which are all 12. Rows 200 high would make the list 2 * 200 + 36 = 436, and with a
    // background spacing of 10 the box below would get 714 - 436 - 10 = 268. A change to the
    // list's padding or spacing alone breaks this sum.
    const float rewardsListHeight = 2 * BattlePassRewardsDisplayer::LastRowHeight + 3 * rowGap;
    const float lastRowBoxHeight = ListHeight - rewardsListHeight - background.ChildLayout().Spacing;
    _lastRewardsBackground =
        &Place(background.AddChild<Image>("_lastRewardsBackground"), {.Size = {ListWidth, lastRowBoxHeight}});
    // The box was added after both lists; this moves it directly behind the rewards list in the
    // column.
    _lastRewardsBackground->SetSiblingIndex(_rewardsDisplayersScrollView->SiblingIndex() + 1);
    _lastRewardsBackground->SetShape(InsetShape());
    _lastRewardsDisplayer = &Place(
        _lastRewardsBackground->AddChild<BattlePassRewardsDisplayer>("_lastRewardsDisplayer"), {.Pin = Anchor::Center});
    _rewardsDisplayersScrollView->SetHeight(rewardsListHeight);
    // Subscribed here and not in Initialize, which can run more than once on a popup and would add
    // the handler again each time.
    _rewardsDisplayersScrollView->OnValueChanged.Add(
        [this](Vec2 position) { SetLastRewardBackgroundTransparent(position); });
    _acquireAllButton = &Place(PrimaryButton(panel, "_acquireAllButton"), {.Size = {460, SmallButtonHeight}});
    _acquireAllRedDotSensor = &AddBadge(*_acquireAllButton, {});
}

// Also called by Update on an open popup when the season changes. For that reason each button's
// clicks are cleared before new ones are added, and the texts, the price state and the buy button
// are put back to their starting state.
void BattlePassPopup::Initialize(CloseRequester closeRequester, bool isCloseOnOutsideClick, LobbySceneUIRoot& root,
                                 Shared::UserGameData& data, Shared::BattlePassStatusData& battlePassStatus) {
    // Copied before the move into the base below empties the parameter; Update needs both values
    // to initialize the popup again.
    _openedCloseRequester = closeRequester;
    _opensCloseOnOutsideClick = isCloseOnOutsideClick;
    InitializeBase(std::move(closeRequester), isCloseOnOutsideClick);
    _root = &root;
    _data = &data;
    _battlePass = &PassOf(battlePassStatus);
    // The season shown is remembered by its beginning, which Update compares with the season of
    // the current time.
    _seasonBeginAt = _battlePass->SeasonBeginAt(UIServices::Current().UtcNow());
    _isPriceTextUpdated = false;
    _bannerAnimation->Load(_battlePass->BannerAnimationPath);
    _bannerAnimation->Play("animation", true);
    _titleText->SetPlainText(_battlePass->Name);
    _battlePassRewardsDescriptionText->SetPlainText(_battlePass->RewardsDescription);
    _battlePassDescriptionText->SetText(Localize("UI_BATTLE_PASS_DESCRIPTION"));
    _priceText->SetPlainText("-");
    _buyText->SetText(Localize("UI_BATTLE_PASS_BUY_NOW"));
    _freeRewardsText->SetText(Localize("UI_BATTLE_PASS_FREE_REWARDS"));
    _premiumRewardsText->SetText(Localize("UI_BATTLE_PASS_PREMIUM_REWARDS"));
    _boughtText->SetText(Localize("UI_BATTLE_PASS_BOUGHT"));
    _acquireAllButton->ButtonText()->SetText(Localize("UI_ACQUIRE_ALL"));
    _rewardsButton->ButtonText()->SetText(Localize("UI_BATTLE_PASS_REWARDS"));
    _missionsButton->ButtonText()->SetText(Localize("UI_BATTLE_PASS_MISSIONS"));
    // Stays disabled behind a "-" until SetPriceText has a price from the store, so nothing can be
    // bought at an unknown price.
    _buyButton->SetInteractable(false);
    _buyButton->onClick().Clear();
    const bool bought = battlePassStatus.HasPurchasedPremiumBattlePass;
    _buyButton->SetActive(!bought);
    _boughtText->SetActive(bought);
    if (!bought)
        _buyButton->onClick().Add([this] { RequestPurchasePremiumBattlePass(); });
    CloseOnClick(*_closeButton, true);
    // The Ostrel event's banner leaves the close button its own corner.
    if (_battlePass->RewardGroup == Shared::BattlePassRewardGroup::OstrelEvent && !_closeButtonInBannerCorner) {
        // Guards the move below against a second Initialize, which would lift the button by one
        // more parent.
        _closeButtonInBannerCorner = true;
        // The new parent has to be set before the pin, as the corner offset is measured from the
        // parent the button then has.
        _closeButton->SetParent(_closeButton->Parent()->Parent(), Keep::Local);
        _closeButton->PinTo(Anchor::TopRight, {-35, -245});
    }
    _rewardsButton->onClick().Clear();
    _rewardsButton->onClick().Add([this] { DisplayRewards(); });
    _missionsButton->onClick().Clear();
    _missionsButton->onClick().Add([this] { DisplayMissions(); });
    _rewardsRedDotSensor->Initialize(data, battlePassStatus.TargetBattlePass);
    _missionsRedDotSensor->Initialize(data, battlePassStatus.TargetBattlePass);
    SetBattlePassLevelAndExps();
    DisplayRewards();
    SetLeftTime();
}

// The checks run from the end of the pass to the change of season to the texts, and the first two
// return. The lines after them can therefore rely on a pass that is running and on the season the
// rows were built for.
void BattlePassPopup::Update() {
    BasePopup::Update();
    if (IsClosing())
        return;
    // What the popup offers belongs to the season it shows: once that is over, a claim of it would be refused.
    const DateTime now = UIServices::Current().UtcNow();
    // Closes without the animation.
    if (!_battlePass->IsInProgress(now)) {
        Close(true);
        return;
    }
    // A pass can run in seasons, so it may be in progress and yet not in the season shown. If the
    // popup opened in a season that began on the 1st and the next one begins on the 15th, the two
    // beginnings differ from the 15th on. The records are cleared first, so that the lookup below
    // finds the new season's record.
    if (_battlePass->SeasonBeginAt(now) != _seasonBeginAt) {
        Shared::BattlePassStatusDataExtension::CheckAndClearBattlePassStatuses(_data->BattlePassStatuses, now);
        Shared::BattlePassStatusData* status = _data->BattlePassStatuses.Find(_battlePass->Id);
        if (!status) {
            Close(true);
            return;
        }
        // The requester and the flag are passed by value, so Initialize can overwrite the fields
        // they come from.
        Initialize(_openedCloseRequester, _opensCloseOnOutsideClick, *_root, *_data, *status);
        return;
    }
    SetLeftTime();
    SetPriceText();
    // A popup opened again while the first level's premium claim was on its way did not send it, so nothing else
    // tells it of the answer.
    if (_waitsForPremiumFirstLevel && !IsClaimingPremiumFirstLevel(_battlePass->Id)) {
        // On the missions tab dropping the flag is enough, since showing the rewards again runs
        // the same refresh.
        _waitsForPremiumFirstLevel = false;
        if (_showsRewards)
            UpdateRewardsDisplayersAndSetAcquireAllButton();
    }
}

// Called at each update, but works only until a price is shown: the flag then ends it. Before that
// it waits for the store to be initialized, and a bought pass needs no price.
void BattlePassPopup::SetPriceText() {
    const Shared::BattlePassStatusData* status = FindBattlePassStatus(*_data, _battlePass->Id);
    if (_isPriceTextUpdated || !StoreService::Instance().HasInitialized() || !status ||
        status->HasPurchasedPremiumBattlePass)
        return;
    const std::string price = StoreService::Instance().GetLocalizedPriceString(_battlePass->PremiumPassIAPProductId);
    // An empty price counts as not known yet; the flag stays down and the next update asks again.
    if (!price.empty()) {
        _priceText->SetPlainText(price);
        _buyButton->SetInteractable(true);
        _isPriceTextUpdated = true;
    }
}

void BattlePassPopup::SetBattlePassLevelAndExps() {
    const auto& passes = Shared::StaticDataRepository::Instance().BattlePasses();
    const Shared::BattlePassStatusData* found = FindBattlePassStatus(*_data, _battlePass->Id);
    if (!found)
        return;
    const Shared::BattlePassStatusData& status = *found;
    _battlePassLevelText->SetPlainText(std::to_string(status.BattlePassLevel));
    if (status.BattlePassLevel < _battlePass->MaxLevel) {
        // The experience is counted within the current level: 30 of a needed 120 shows "30/120"
        // and fills a quarter of the bar.
        const int need = passes.GetExpsForLevelUp(status.BattlePassLevel);
        _battlePassExpsText->SetPlainText(Format("{0}/{1}", status.BattlePassExps, need));
        _battlePassExpsSlider->SetValue(static_cast<float>(status.BattlePassExps) / static_cast<float>(need), false);
    } else {
        // The highest level has no next one to ask for, so the step that led to it is shown as
        // full. With a highest level of 30 and 100 needed at level 29, the text reads "100/100".
        const int need = passes.GetExpsForLevelUp(_battlePass->MaxLevel - 1);
        _battlePassExpsText->SetPlainText(Format("{0}/{1}", need, need));
        _battlePassExpsSlider->SetValue(1, false);
    }
}

void BattlePassPopup::SetLeftTime() {
    const DateTime now = UIServices::Current().UtcNow();
    const TimeSpan span = BattlePassLeftTime(_battlePass->SeasonEndAt(now), now);
    // With more than a day left the text gives days and hours, such as 2 and 5; below that hours
    // and minutes, such as 5 and 30.
    _leftTimeText->SetText(span > ONE_DAY ? Localize("UI_LEFT_TIME_DAYS_HOURS", span.Days(), span.Hours())
                                          : Localize("UI_LEFT_TIME_HOURS_MINUTES", span.Hours(), span.Minutes()));
    // The premium pass is sold until two hours before the pass ends.
    if (span < TWO_HOURS && _buyButton->IsActive() && _buyButton->Interactable()) {
        // Happens once, since the disabled button no longer passes the condition above. A bought
        // pass does not get here either, because its buy button is inactive.
        _buyButton->onClick().Clear();
        _buyButton->SetInteractable(false);
        _buyText->SetText(Localize("UI_BATTLE_PASS_SALE_ENDED"));
        // Marks the price as settled, which keeps SetPriceText from enabling the button again at
        // the next update.
        _isPriceTextUpdated = true;
    }
}

// Switches what is visible and records the tab for Update. The rows and the shared "acquire all"
// button still belong to the other tab afterwards, so the caller has to fill its own list and
// refresh the button.
void BattlePassPopup::ShowTabButtons(bool rewards) {
    _showsRewards = rewards;
    VexelButton& shown = rewards ? *_rewardsButton : *_missionsButton;
    VexelButton& other = rewards ? *_missionsButton : *_rewardsButton;
    ShowMissionTab(shown, other, *_battlePassBackground, rewards ? BACKGROUND_LEFT_PATH : BACKGROUND_RIGHT_PATH,
                   {.ShownButton = NOT_INTERACTABLE_BUTTON_PATH,
                    .OtherButton = INTERACTABLE_BUTTON_PATH,
                    .ShownColor = NOT_INTERACTABLE_BUTTON_COLOR,
                    .OtherColor = INTERACTABLE_BUTTON_COLOR});
    _rewardsDisplayersScrollView->SetActive(rewards);
    _lastRewardsBackground->SetActive(rewards);
    _columnHeads->SetActive(rewards);
    _missionDisplayersScrollView->SetActive(!rewards);
}

void BattlePassPopup::DisplayRewards() {
    ShowTabButtons(true);
    AddRewardsDisplayers();
}

// Every level below the highest is a pooled row in the list; the highest is the popup's own row under it.
void BattlePassPopup::AddRewardsDisplayers() {
    // The last row is a child of the popup and did not come from the pool, so it must not be
    // handed back with the others.
    for (BattlePassRewardsDisplayer* row : _rewardsDisplayers)
        if (row != _lastRewardsDisplayer)
            ResourcePool::Instance().PutBackInstance(BattlePassRewardsDisplayer::TEMPLATE_PATH, *row);
    _rewardsDisplayers.clear();
    Shared::BattlePassStatusData* status = FindBattlePassStatus(*_data, _battlePass->Id);
    if (!status)
        return;
    // With a highest level of 30 this makes rows for levels 1 to 29. A row's index in the vector
    // is its level minus one, which the scroll position in the refresh relies on.
    for (int level = 1; level < _battlePass->MaxLevel; ++level) {
        auto& row = ResourcePool::Instance().InstantiateFromResource<BattlePassRewardsDisplayer>(
            BattlePassRewardsDisplayer::TEMPLATE_PATH);
        row.SetName(Format("BattlePassRewardsDisplayer{0}", level));
        row.Initialize(*_root, _battlePass->RewardGroup, *status, level,
                       [this] { UpdateRewardsDisplayersAndSetAcquireAllButton(); });
        row.SetParent(&_rewardsDisplayersScrollView->Content(), Keep::Local);
        // A pooled row may still carry the position and scale of its last use, and Keep::Local
        // carries them over to the new parent.
        row.SetLocalPosition({});
        row.SetLocalScale(1);
        _rewardsDisplayers.push_back(&row);
    }
    _lastRewardsDisplayer->Initialize(*_root, _battlePass->RewardGroup, *status, _battlePass->MaxLevel,
                                      [this] { UpdateRewardsDisplayersAndSetAcquireAllButton(); });
    // Added last, so that it is refreshed and counted as claimable like the pooled rows and holds
    // the highest index.
    _rewardsDisplayers.push_back(_lastRewardsDisplayer);
    UpdateRewardsDisplayersAndSetAcquireAllButton();
    // Scrolling is what normally updates the background, so the starting position has to be
    // applied by hand.
    SetLastRewardBackgroundTransparent(_rewardsDisplayersScrollView->NormalizedPosition());
}

// The vertical position is a fraction of the scroll range with 0 at the bottom. There the box
// turns transparent, so the last row looks like the end of the list; further up it is opaque
// again.
void BattlePassPopup::SetLastRewardBackgroundTransparent(Vec2 scrollViewVector) {
    const float height = _rewardsDisplayersScrollView->Content().Size().Y;
    // Allows 10 units of slack, expressed as a share of the content's height: a content of 2000
    // gives 0.005. An empty content gives 0 and avoids the division.
    const float threshold = height > 0 ? 10 / height : 0;
    const Color color = _lastRewardsBackground->GetColor();
    // The alpha can be compared exactly because this method writes only 0 and 1. The comparison
    // also means the colour is set just when it changes, not at each scroll step.
    if (scrollViewVector.Y <= threshold && color.A == 1)
        _lastRewardsBackground->SetColor({1, 1, 1, 0});
    else if (scrollViewVector.Y > threshold && color.A == 0)
        _lastRewardsBackground->SetColor({1, 1, 1, 1});
}

// Needs at least one row, as it measures the front one below; AddRewardsDisplayers has added the
// last row by the time it calls this.
void BattlePassPopup::UpdateRewardsDisplayersAndSetAcquireAllButton() {
    for (BattlePassRewardsDisplayer* row : _rewardsDisplayers)
        row->UpdateRewardsDisplayer();
    // The layout is rebuilt before the offset is set, so the list scrolls over its current
    // content. The speed is zeroed because a fling still under way would carry the list off the
    // chosen row.
    _rewardsDisplayersScrollView->Content().RebuildLayout();
    _rewardsDisplayersScrollView->Velocity = {};
    // The first claimable level comes to the top, a row's height and a gap for every level above it. With none the
    // index is -1, which rests the list at its start; the highest level, outside the list, takes it to its end.
    const auto first = std::ranges::find_if(_rewardsDisplayers, [](auto* row) { return row->CanAcquire(); });
    const bool any = first != _rewardsDisplayers.end();
    const float index = any ? static_cast<float>(first - _rewardsDisplayers.begin()) : -1;
    const float spacing = _rewardsDisplayersScrollView->Content().ChildLayout().Spacing;
    // With rows 200 high, a spacing of 12 and level 4 as the first claimable one, the index is 3
    // and the offset 212 * 3 = 636.
    _rewardsDisplayersScrollView->SetOffset((_rewardsDisplayers.front()->Size().Y + spacing) * index);
    // Claiming all would claim level one a second time while its premium reward, claimed right after the purchase,
    // is on its way: the button waits for that answer.
    _waitsForPremiumFirstLevel = IsClaimingPremiumFirstLevel(_battlePass->Id);
    const bool claimable = any && !_waitsForPremiumFirstLevel;
    _acquireAllButton->SetInteractable(claimable);
    // The missions tab uses the same button. Without the clear, a press would also run the other
    // tab's claim, or this one several times after several refreshes.
    _acquireAllButton->onClick().Clear();
    if (claimable)
        _acquireAllButton->onClick().Add([this] { RequestAcquireAllBattlePassRewards(); });
    // The badge gets a function and not a result, so it reads the rows as they are whenever it
    // asks.
    _acquireAllRedDotSensor->Initialize(
        [this] { return std::ranges::any_of(_rewardsDisplayers, [](auto* row) { return row->CanAcquire(); }); });
}

void BattlePassPopup::DisplayMissions() {
    ShowTabButtons(false);
    for (BattlePassMissionDisplayer* row : _missionDisplayers)
        ResourcePool::Instance().PutBackInstance(BattlePassMissionDisplayer::TEMPLATE_PATH, *row);
    _missionDisplayers.clear();
    const DateTime now = UIServices::Current().UtcNow();
    // Progress and completions that have run out are dropped before the rows are chosen and
    // filled, as both steps read them.
    _data->Achievement.CheckAndClearAchievements(now);
    _data->MissionStatusData.CheckAndClearMissionStatus(now);
    const auto& missions = Shared::StaticDataRepository::Instance().Missions();
    // A pass without a record has completed nothing, so an empty set stands in for it below.
    const auto* completed = _data->MissionStatusData.CompletedBattlePassMissions.Find(_battlePass->Id);
    for (const Shared::BattlePassMissionId id : missions.GetBattlePassMissionsToDisplay(
             _battlePass->MissionGroup, completed ? *completed : std::set<Shared::BattlePassMissionId>{})) {
        auto& row = ResourcePool::Instance().InstantiateFromResource<BattlePassMissionDisplayer>(
            BattlePassMissionDisplayer::TEMPLATE_PATH);
        row.SetName(Format("BattlePassMissionDisplayer{0}", _missionDisplayers.size()));
        // Runs after a row's own claim. The claim paid experience, so the level and its bar are
        // refreshed together with the list.
        row.Initialize(*_root, *missions.FindBattlePassMission(id), _battlePass->Id, *_data, [this] {
            OrderMissionDisplayersAndSetAcquireAllButton();
            SetBattlePassLevelAndExps();
        });
        row.SetParent(&_missionDisplayersScrollView->Content(), Keep::Local);
        row.SetLocalPosition({});
        row.SetLocalScale(1);
        _missionDisplayers.push_back(&row);
    }
    OrderMissionDisplayersAndSetAcquireAllButton();
    // The list goes to its start only when the tab is filled; the reorder after a claim does not
    // reset the scroll position.
    _missionDisplayersScrollView->SetOffset(0);
}

void BattlePassPopup::OrderMissionDisplayersAndSetAcquireAllButton() {
    // Progress comes first, so that the order and the claimable check below work on the current
    // state of each row.
    for (BattlePassMissionDisplayer* row : _missionDisplayers)
        row->UpdateMissionProgressStatus();
    SortByPriority(_missionDisplayers);
    _missionDisplayersScrollView->Content().RebuildLayout();
    const bool any = std::ranges::any_of(_missionDisplayers, [](auto* row) { return row->CanComplete(); });
    _acquireAllButton->SetInteractable(any);
    _acquireAllButton->onClick().Clear();
    if (any)
        _acquireAllButton->onClick().Add([this] { RequestCompleteAllBattlePassMissions(); });
    _acquireAllRedDotSensor->Initialize(
        [this] { return std::ranges::any_of(_missionDisplayers, [](auto* row) { return row->CanComplete(); }); });
}

void BattlePassPopup::RequestAcquireAllBattlePassRewards() {
    // The button's state dates from the last refresh, so the pending claim is looked up again at
    // the press.
    if (IsClaimingPremiumFirstLevel(_battlePass->Id))
        return;
    RequestButtonLock::TrySend(*_acquireAllButton, [this](std::function<void()> unlock) {
        const Shared::BattlePassStatusData* status = FindBattlePassStatus(*_data, _battlePass->Id);
        if (!status) {
            // No request goes out on this path, so no answer would release the button; it has to
            // be done here.
            unlock();
            return;
        }
        OrderedMap<BattlePassRewardType, std::vector<int>> levels;
        levels.Set(BattlePassRewardType::Free, UnclaimedBattlePassLevels(*status, BattlePassRewardType::Free));
        // The premium key is left out altogether while the pass is not bought, so the request then
        // names levels of the free track alone.
        if (status->HasPurchasedPremiumBattlePass)
            levels.Set(BattlePassRewardType::Premium,
                       UnclaimedBattlePassLevels(*status, BattlePassRewardType::Premium));
        SendAcquireBattlePassReward(*_root, _battlePass->Id, std::move(levels), "RequestAcquireAllBattlePassRewards",
                                    BattlePassClaimMoneyLog::Logged,
                                    [unlock, self = Handle<BattlePassPopup>(this)](bool) {
                                        // Released outside the handle's check, so the lock ends
                                        // even if the popup has closed. The claim's outcome is
                                        // ignored, because the rows are read again from the player
                                        // data either way.
                                        unlock();
                                        if (BattlePassPopup* popup = self.Get())
                                            popup->UpdateRewardsDisplayersAndSetAcquireAllButton();
                                    });
    });
}

void BattlePassPopup::RequestCompleteAllBattlePassMissions() {
    // Rows and ids are gathered together before sending, so that on success exactly the rows whose
    // missions were in the request move on.
    std::vector<BattlePassMissionDisplayer*> claimable;
    std::vector<Shared::BattlePassMissionId> ids;
    for (BattlePassMissionDisplayer* row : _missionDisplayers)
        if (row->CanComplete()) {
            claimable.push_back(row);
            ids.push_back(row->BattlePassMissionId());
        }
    if (ids.empty())
        return;
    RequestButtonLock::TrySend(*_acquireAllButton, [this, claimable, ids](std::function<void()> unlock) {
        SendCompleteBattlePassMissions(
            *_root, _battlePass->Id, ids, "RequestCompleteAllBattlePassMissions", PassMissionRefusals::AllAsAbuse,
            std::move(unlock),
            [claimable, self = Handle<BattlePassPopup>(this)] {
                BattlePassPopup* popup = self.Get();
                if (!popup)
                    return;
                // The rows step to their next missions before the refresh, which then reads
                // progress, sorts and sets the button for the missions now shown. The level is
                // updated apart from it, since the list's refresh does not touch the bar.
                popup->SetBattlePassLevelAndExps();
                for (BattlePassMissionDisplayer* row : claimable)
                    row->DisplayNextBattlePassMission();
                popup->OrderMissionDisplayersAndSetAcquireAllButton();
            },
            [self = Handle<BattlePassPopup>(this)] {
                // Another claim got there first, so the rows do not move on here; they are just
                // read and ordered again.
                if (BattlePassPopup* popup = self.Get())
                    popup->OrderMissionDisplayersAndSetAcquireAllButton();
            });
    });
}

void BattlePassPopup::RequestPurchasePremiumBattlePass() {
    RequestButtonLock::TrySend(*_buyButton, [this](std::function<void()> unlock) {
        const std::string product = _battlePass->PremiumPassIAPProductId;
        StoreService::Instance().Purchase(product, [unlock, product, self = Handle<BattlePassPopup>(this)](
                                                       Shared::DeliverStorePurchaseResultCode code) {
            BattlePassPopup* popup = self.Get();
            if (!popup)
                return;
            unlock();
            // Any code but Success ends here with a message. The buy button keeps its handler and
            // its price, so the player can try again.
            if (code != Shared::DeliverStorePurchaseResultCode::Success) {
                Log::I().Error(
                    Format("Failed to purchase IAP Item. SubscriptionId[{0}]. [{1}]", product, EnumName(code)));
                popup->_root->AddCommonMessagePopup(Localize("UI_PURCHASE_FAILURE_TITLE"),
                                                    Localize("UI_PURCHASE_FAILURE_MESSAGE"), Localize("UI_OK"), {});
                return;
            }
            popup->_buyButton->onClick().Clear();
            popup->_buyButton->SetInteractable(false);
            // Hiding the button also takes it out of the sale's end in SetLeftTime, which looks at
            // an active button only.
            popup->_buyButton->SetActive(false);
            popup->_boughtText->SetActive(true);
            // Brings the player to the rewards tab and builds the rows for the bought pass. It
            // comes before the claim, whose refresh then shows level one as waiting.
            popup->DisplayRewards();
            popup->ClaimPremiumFirstLevel();
        });
    });
}

// Claims level one of the premium track and nothing else; further premium levels are left for the
// player to claim.
void BattlePassPopup::ClaimPremiumFirstLevel() {
    OrderedMap<BattlePassRewardType, std::vector<int>> levels;
    levels.Set(BattlePassRewardType::Premium, {1});
    const Shared::BattlePassId pass = _battlePass->Id;
    // The claim is marked as begun while the callback is being built, before the request is sent.
    // A refresh from then on, including the one at the end of this method, finds it pending.
    SendAcquireBattlePassReward(
        *_root, pass, std::move(levels), "RequestAcquireAllBattlePassRewards", BattlePassClaimMoneyLog::NotLogged,
        [pass, claim = BeginPremiumFirstLevelClaim(pass), self = Handle<BattlePassPopup>(this)](bool) {
            // Ends the claim by the pass's id, which the callback holds by value, so it works even
            // when this popup is gone. A popup opened since then notices the end in its Update.
            EndPremiumFirstLevelClaim(pass);
            if (BattlePassPopup* popup = self.Get())
                popup->UpdateRewardsDisplayersAndSetAcquireAllButton();
        });
    // Level one's row and "acquire all" wait for the answer.
    UpdateRewardsDisplayersAndSetAcquireAllButton();
}

void CloseBattlePassPopup(LobbySceneUIRoot& root, bool skipAnimation) {
    root.ClosePopupOfKind(BattlePassPopup::TEMPLATE_PATH, skipAnimation);
}

// Returns null when the pass is unknown, has no record or is not running, and when the lobby gives
// no popup.
BattlePassPopup* AddBattlePassPopup(LobbySceneUIRoot& root, Shared::BattlePassId pass) {
    Shared::UserGameData& data = root.MutablePlayerData();
    const Shared::BattlePassStaticData* battlePass =
        Shared::StaticDataRepository::Instance().BattlePasses().FindBattlePass(pass);
    // A pass that the account as the server sent it again holds no record of opens as a new one, as its badge reads it.
    Shared::BattlePassStatusDataExtension::CheckAndClearBattlePassStatuses(data.BattlePassStatuses,
                                                                           UIServices::Current().UtcNow());
    // Looked up after the clearing above, which may change the records and so the place this
    // pointer refers to.
    Shared::BattlePassStatusData* status = data.BattlePassStatuses.Find(pass);
    if (!battlePass || !status || !battlePass->IsInProgress(UIServices::Current().UtcNow()))
        return nullptr;
    BasePopup::CloseRequester close;
    BattlePassPopup* popup = root.AddPopupOfKind<BattlePassPopup>(BattlePassPopup::Kind, close);
    // The popup is bound to its pass here, before the caller gets it, as its Update already relies
    // on the pass and the data being set.
    if (popup)
        popup->Initialize(close, true, root, data, *status);
    return popup;
}

void RegisterBattlePassTemplates(LobbyFeatures& features, ResourcePool& pool) {
    pool.RegisterTemplate<BattlePassPopup>(BattlePassPopup::TEMPLATE_PATH);
    pool.RegisterTemplate<BattlePassRewardsDisplayer>(BattlePassRewardsDisplayer::TEMPLATE_PATH);
    pool.RegisterTemplate<BattlePassMissionDisplayer>(BattlePassMissionDisplayer::TEMPLATE_PATH);
    for (const char* icon : {BattlePassRewardsDisplayer::LOCK_ICON_PATH, BattlePassRewardsDisplayer::DIMMED_ICON_PATH})
        pool.RegisterTemplate(icon, [&pool, icon]() -> Node& {
            // Both icons share this factory. Comparing the pointers is enough to tell them apart,
            // because the loop takes them from the same constants.
            Image& image =
                Node::Create<Image>(icon == BattlePassRewardsDisplayer::LOCK_ICON_PATH ? "_lockIcon" : "_dimmedIcon");
            image.SetSprite(pool.LoadResource<Sprite>(icon));
            // The icons lie over other widgets and must not catch the presses meant for those.
            image.ReceivesInput = false;
            return image;
        });
    // The build function serves the first setup of the page and the rebuild function later changes
    // to the same row, so both are registered together.
    features.RegisterMainPageButton(MainPageSlot::RightColumn, &BuildBattlePassButtons, &RebuildBattlePassButtons);
}

}  // namespace Vexel

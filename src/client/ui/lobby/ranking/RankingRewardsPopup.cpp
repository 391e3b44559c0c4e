/*
 * Lists the reward ranges of a season or of the champions league, one pooled row per range, and
 * highlights a range that holds the player's rank. RankingRewardsPopup::Initialize picks the
 * ranges from the static data by the flags of the choice and gives each one to a
 * RankingRewardsDisplayer, which fills itself with rank icons and pooled reward cards. Rows and
 * cards of an earlier use go back to the pool before new ones are taken, so both Initialize
 * methods can be called again on the same object. Update then only renews the time left.
 */
#include "client/ui/lobby/ranking/RankingRewardsPopup.h"

#include "client/foundation/Localize.h"
#include "client/foundation/ResourcePool.h"
#include "client/ui/common/popups/TitledPopupPanel.h"
#include "client/ui/framework/UIServices.h"
#include "engine/ui/ScrollView.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/social/RankingStaticDataRepository.h"

namespace Vexel {

using namespace ScreenKit;

RankingRewardsDisplayer::RankingRewardsDisplayer() {
    SetSize({880, 212});
    // From the left, so that the badges and the cards stand in line from row to row whether or not the row ends with
    // the player's own rank.
    SetChildLayout(
        {.Kind = LayoutKind::Row, .Spacing = 10, .Padding = 12, .Horizontal = Align::Start, .Vertical = Align::Center});
    _background = &AddImage(*this, "_background");
    _background->SetIgnoresLayout(true);
    _background->StretchOverParent();
    _background->ReceivesInput = false;
    Widget& ranks = AddColumn(*this, "_ranks");
    // Without spacing the two icons and the mark are 80 + 24 + 80 = 184 high, and with 12 of
    // padding above and below need 208 of the row's 212. Larger icons need a higher row.
    ranks.EditChildLayout()->Spacing = 0;
    _startRankIcon = &ranks.AddChild<RankIcon>("_startRankIcon");
    _startRankIcon->SetSize({80, 80});
    _rangeMark = &AddText(ranks, "_rangeMark", "~", CaptionText().OnOneLine(), {.Size = {80, 24}, .Input = false});
    _endRankIcon = &ranks.AddChild<RankIcon>("_endRankIcon");
    _endRankIcon->SetSize({80, 80});
    _rewardsRect = &AddRow(*this, "_rewardsRect");
    _rewardsRect->EditChildLayout()->Spacing = 8;
    _myRankText = &AddText(*this, "_myRankText", "", CaptionText().Tinted(Colors::Gold), {.Size = {240, 90}});
}

// Sets everything that depends on the range or the rank in both directions, shown or hidden,
// because a pooled row may still carry the state of another range.
void RankingRewardsDisplayer::Initialize(const Shared::RankingRewardStaticData& rankingReward, std::int64_t myRank) {
    _startRankIcon->SetRank(rankingReward.StartRank);
    _endRankIcon->SetRank(rankingReward.EndRank);
    // A range of a single rank shows one icon; the mark and the second icon are hidden.
    const bool isRange = rankingReward.StartRank != rankingReward.EndRank;
    _endRankIcon->SetActive(isRange);
    _rangeMark->SetActive(isRange);
    // The cards belong to the pool under their own path, so they are returned one by one. Clearing
    // the list afterwards keeps the row from holding cards that may be in use elsewhere.
    for (RewardItemCard* card : _rewards)
        ResourcePool::Instance().PutBackInstance(RewardItemCard::TEMPLATE_PATH, *card);
    _rewards.clear();
    RewardItemCard::InitializeRewardItemCardsFromItemWrapperStaticData(*rankingReward.Rewards, _rewards);
    for (RewardItemCard* card : _rewards) {
        // The parent is set first because the position and scale that follow are relative to it.
        card->SetParent(_rewardsRect, Keep::Local);
        card->SetLocalPosition({});
        card->SetLocalScale(1);
        card->SetSize({150, 150});
    }
    _rewardsRect->RebuildLayout();
    // Both ends count, and an EndRank of -1 leaves the range open: 10 to 19 holds rank 12, and 100
    // to -1 holds rank 5000. A negative myRank means no rank and matches no range.
    _isMyRange = myRank >= 0 && rankingReward.StartRank <= myRank &&
                 (myRank <= rankingReward.EndRank || rankingReward.EndRank == -1);
    _background->SetSprite(ResourcePool::Instance().LoadResource<Sprite>(
        _isMyRange ? "Lobbys/UIs/RankingPopups/RankingDisplayerBackgroundForMe.png"
                   : "Lobbys/UIs/RankingPopups/RankingDisplayerBackgroundForOthers.png"));
    _myRankText->SetActive(_isMyRange);
    // Ranks count from 0, so the best player's rank 0 is shown as 1.
    _myRankText->SetText(_isMyRange ? Localize("RANKING_MY_RANK") + ": " + std::to_string(myRank + 1) : std::string());
}

RankingRewardsPopup::RankingRewardsPopup() {
    const TitledPopupPanel frame = AddTitledPopupPanel(*this, "_titleText", "_closeButton", 1000);
    _titleText = &frame.Title;
    // White under its gradient, which alone colours it: orange or the champions league's purple over white.
    _titleText->SetStyle(_titleText->Style().Tinted(Color::White));
    _closeButton = &frame.CloseButton;
    Image& panel = frame.Panel;
    Widget& head = AddRow(panel, "_head");
    _groupBackground = &Place(AddImage(head, "_groupBackground"), {.Size = {380, 80}});
    // White, so that the colour set in Initialize decides how the pill looks: orange for a season,
    // purple for the champions league.
    _groupBackground->SetShape(PillShape(Color::White));
    _groupText = &AddText(*_groupBackground, "_groupText", "", BodyText().OnOneLine(),
                          {.Size = {360, 70}, .Pin = Anchor::Center, .Input = false});
    _rewardsText = &AddText(head, "_rewardsText", "", HeadingText().Tinted(Colors::Gold).OnOneLine(),
                            {.Size = {400, 70}, .Input = false});
    _descriptionText = &AddText(panel, "_descriptionText", "", CaptionText().Tinted(Colors::TextDim),
                                {.Size = {920, 90}, .Input = false});
    _rewardsBackground = &AddList(panel, "_rewardsBackground");
    // With rows 212 high, 8 apart and 8 of padding, four whole rows end at 880 and the fifth shows
    // in part, a hint that the list scrolls.
    _rewardsBackground->SetSize({920, 1000});
    _rewardsBackground->Content().SetChildLayout(
        {.Kind = LayoutKind::Column, .Spacing = 8, .Padding = 8, .Horizontal = Align::Stretch});
    Widget& left = AddRow(panel, "_leftTime");
    _leftTimeCaptionText = &AddText(left, "_leftTimeCaptionText", "", CaptionText().Tinted(Colors::TextDim).OnOneLine(),
                                    {.Size = {460, 50}, .Input = false});
    _leftTimeText = &AddText(left, "_leftTimeText", "", BodyText().Tinted(Colors::Gold).OnOneLine(),
                             {.Size = {360, 50}, .Input = false});
}

// Prepares the popup for one choice and can run again for another. The old rows are returned
// before the new ranges are looked up, and the season end is stored for Update.
void RankingRewardsPopup::Initialize(CloseRequester closeRequester, bool isCloseOnOutsideClick,
                                     const RankingRewardsChoice& choice) {
    InitializeBase(std::move(closeRequester), isCloseOnOutsideClick);
    CloseOnClick(*_closeButton, false);
    _descriptionText->SetText(
        Localize(choice.ShowDailyRewards ? "UI_DAILY_REWARD_DESCRIPTION" : "UI_SEASON_REWARD_DESCRIPTION"));
    _rewardsText->SetPlainText(choice.ShowDailyRewards ? "Daily Rewards" : "Season Rewards");
    for (RankingRewardsDisplayer* row : _rows)
        ResourcePool::Instance().PutBackInstance(RankingRewardsDisplayer::TEMPLATE_PATH, *row);
    _rows.clear();
    const auto& rankings = Shared::StaticDataRepository::Instance().Rankings();
    // The two flags choose among four sets of rewards: daily or season, each for the champions
    // league or the ordinary ranking.
    const std::vector<Shared::RankingRewardStaticData>* ranges =
        choice.ShowDailyRewards
            ? rankings.FindEntireDailyRewardsByRankingSeasonId(choice.RankingSeasonId, choice.IsChampionsLeague)
            : rankings.FindEntireSeasonRewardsByRankingSeasonId(choice.RankingSeasonId, choice.IsChampionsLeague);
    // A missing entry is an error, not an empty list, and the exception leaves the popup without
    // rows because the old ones are already back in the pool. An entry that exists but has no
    // ranges simply yields no rows.
    if (!ranges)
        throw LogicErrorException(
            Format("랭킹 보상을 찾을 수 없습니다. rankingSeasonId[{0}], isChampionsLeague[{1}], showDailyRewards[{2}]",
                   choice.RankingSeasonId, choice.IsChampionsLeague, choice.ShowDailyRewards));
    for (const Shared::RankingRewardStaticData& range : *ranges) {
        auto& row = ResourcePool::Instance().InstantiateFromResource<RankingRewardsDisplayer>(
            RankingRewardsDisplayer::TEMPLATE_PATH);
        row.SetParent(&_rewardsBackground->Content(), Keep::Local);
        row.SetLocalPosition({});
        row.SetLocalScale(1);
        // Every row gets the same rank and decides for itself whether it is the player's range.
        row.Initialize(range, choice.MyRank);
        _rows.push_back(&row);
    }
    // Once after the loop, when all rows are in place, rather than once for each row.
    _rewardsBackground->Content().RebuildLayout();
    _leftTimeCaptionText->SetText(Localize("RANKING_REMAINING_TIME_UNTILE_SEASON_ENDS"));
    _leftTimeText->SetPlainText("");
    _seasonEndAt = choice.SeasonEndAt;
    // The pill names the league here and the player's group in the other branch. RankingGroupId is
    // read only there, so a champions-league choice can leave it at its default of -1.
    if (choice.IsChampionsLeague) {
        _rewardsBackground->SetColor(RankingColors::ChampionsLeague);
        _titleText->SetPlainText("CAMPIONS LEAGUE REWARDS");
        _titleText->SetVerticalGradient(RankingColors::ChampionsLeague, Color::White);
        _groupBackground->SetColor(RankingColors::ChampionsLeague);
        _groupText->SetText(Localize("UI_CHAMPIONS_LEAGUE"));
    } else {
        _titleText->SetPlainText("RANKING REWARDS");
        _titleText->ClearVerticalGradient();
        _groupBackground->SetColor(RankingColors::Normal);
        _groupText->SetText(Localize("RANKING_GROUP", choice.RankingGroupId));
    }
}

void RankingRewardsPopup::Update() {
    // Worked out anew from the clock on each call, so the blank text from Initialize lasts only
    // until the next Update, and after the season's end the text stays at "00:00:00".
    _leftTimeText->SetPlainText(RankingLeftTimeText(_seasonEndAt - UIServices::Current().UtcNow()));
}

}  // namespace Vexel

/*
 * Shows a ranking as a podium and a scrolled table of pooled rows, and reads more ranks from the
 * server near either end. The constructor builds the widgets, Clear brings the popup to a blank
 * waiting state, and InitializeRanking or InitializeChampionsLeague then fills it, so Clear must
 * come before either. The deque of rows keeps the order of the rows on screen, while _startRank
 * and _endRank bound the zero-based ranks asked for so far. Scrolling leads through
 * CheckToDisplayAdditionalRankings to blank rows at one end, which RequestPage fills once the
 * answer arrives.
 */
#include "client/ui/lobby/ranking/RankingPopup.h"

#include "client/foundation/Localize.h"
#include "client/foundation/ResourcePool.h"
#include "client/services/GameClient.h"
#include "client/ui/common/popups/TitledPopupPanel.h"
#include "client/ui/common/requests/RequestReactions.h"
#include "client/ui/framework/UIServices.h"
#include "client/ui/lobby/ranking/RankingOpeners.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/ScrollView.h"
#include "shared/protocols/RankingOperations.h"

namespace Vexel {

using namespace ScreenKit;
using Shared::PublicRankingMemberInfo;

std::string RankingLeftTimeText(TimeSpan left) {
    if (left <= TimeSpan{})
        return "00:00:00";
    const std::string clock = Format("{0:D2}:{1:D2}:{2:D2}", left.Hours(), left.Minutes(), left.Seconds());
    // The day part is put in front only from one whole day on: 23:59:59 stays a bare clock, while
    // 2 days and 03:04:05 gives the localized text for 2, a space and "03:04:05".
    if (left.Days() >= 1)
        return Format(Localize("RANKING_REMAINING_DAYS") + " ", left.Days()) + clock;
    return clock;
}

RankingPopup::RankingPopup() {
    const TitledPopupPanel frame = AddTitledPopupPanel(*this, "_titleText", "_closeButton", 1000);
    _titleText = &frame.Title;
    // White under its gradient, which alone colours it: orange or the champions league's purple over white.
    _titleText->SetStyle(_titleText->Style().Tinted(Color::White));
    _closeButton = &frame.CloseButton;
    Image& panel = frame.Panel;
    _championsLeagueBackground = &AddImage(panel, "_championsLeagueBackground");
    // Outside the layout, so that it covers the panel instead of taking a place in it. As first
    // sibling it lies beneath the other widgets, and without input it takes no clicks from them.
    _championsLeagueBackground->SetIgnoresLayout(true);
    _championsLeagueBackground->StretchOverParent();
    _championsLeagueBackground->SetShape(PanelShape());
    _championsLeagueBackground->SetAsFirstSibling();
    _championsLeagueBackground->ReceivesInput = false;
    Widget& left = AddRow(panel, "_leftTime");
    _leftTimeCaptionText = &AddText(left, "_leftTimeCaptionText", "", CaptionText().Tinted(Colors::TextDim).OnOneLine(),
                                    {.Size = {300, 50}, .Input = false});
    _leftTimeText = &AddText(left, "_leftTimeText", "", BodyText().Tinted(Colors::Gold).OnOneLine(),
                             {.Size = {260, 50}, .Input = false});
    // Wide enough for its caption at a size a player reads, beside the season's time.
    _showChampionsLeagueButton = &Place(SecondaryButton(left, "_showChampionsLeagueButton"), {.Size = {330, 80}});
    _showChampionsLeagueButton->SetMinSize({});
    _showChampionsLeagueButton->ButtonText()->SetStyle(CaptionText().Sized(30).OnOneLine());
    Widget& podium = AddRow(panel, "_podium");
    podium.EditChildLayout()->Vertical = Align::End;
    // The array index is the zero-based rank. Moving the first place to the middle below changes
    // only the sibling order, to 1, 0, 2, so index 0 remains the best player.
    for (std::size_t i = 0; i < _rankingDisplayersForPodium.size(); ++i)
        _rankingDisplayersForPodium[i] =
            &podium.AddChild<RankingDisplayerForPodium>("_rankingDisplayerForPodium" + std::to_string(i));
    // The first place stands in the middle, higher than the other two.
    _rankingDisplayersForPodium[0]->SetSiblingIndex(1);
    _rankingDisplayersForPodium[0]->EditChildLayout()->Padding = {8, 8, 8, 40};
    _rankingTable = &AddList(panel, "_rankingTable");
    // Three whole rows, so that the own row, brought in third from the top, shows its change-nickname button.
    _rankingTable->SetSize({920, 500});
    _rankingTable->Content().SetChildLayout(
        {.Kind = LayoutKind::Column, .Spacing = 8, .Padding = 8, .Horizontal = Align::Stretch});
    _championsLeagueEmptyText = &AddText(*_rankingTable, "_championsLeagueEmptyText", "", BodyText(),
                                         {.Size = {800, 200}, .Pin = Anchor::Center, .Input = false});
    _rankingDisplayerForReward = &panel.AddChild<RankingDisplayerForReward>("_rankingDisplayerForReward");
}

// Takes a row from the pool and adds it at one end of both the content and the deque. The two
// orders must stay equal, because ScrollToMyRankInfo turns a deque index into a scroll offset.
RankingDisplayerForTable& RankingPopup::TakeRow(std::int64_t rank, bool atFront) {
    auto& row = ResourcePool::Instance().InstantiateFromResource<RankingDisplayerForTable>(
        RankingDisplayerForTable::TEMPLATE_PATH);
    // The parent comes first, since the local position and the sibling order below are relative to
    // it. A pooled row may still carry the placement of its last use, hence the resets.
    row.SetParent(&_rankingTable->Content(), Keep::Local);
    row.SetLocalPosition({});
    row.SetLocalScale(1);
    row.SetActive(true);
    row.Clear(rank);
    if (atFront) {
        row.SetAsFirstSibling();
        _rankingDisplayersForTable.push_front(&row);
    } else {
        row.SetAsLastSibling();
        _rankingDisplayersForTable.push_back(&row);
    }
    return row;
}

// Leaves the deque alone: each caller must also drop the row from _rankingDisplayersForTable, or
// the deque would keep a row that the pool can hand out again.
void RankingPopup::PutBack(RankingDisplayerForTable& row) {
    ResourcePool::Instance().PutBackInstance(RankingDisplayerForTable::TEMPLATE_PATH, row);
}

// Distance from the top of one row to the next, measured on the front row, so it holds only while
// all rows share one height. An empty table gives 0 instead of reading a missing front row.
float RankingPopup::RowInterval() const {
    return _rankingDisplayersForTable.empty()
               ? 0
               : _rankingDisplayersForTable.front()->Size().Y + _rankingTable->Content().ChildLayout().Spacing;
}

void RankingPopup::Clear(CloseRequester closeRequester, bool isCloseOnOutsideClick, LobbySceneUIRoot& root,
                         bool showMyRankInfo, bool displayChampionsLeague) {
    InitializeBase(std::move(closeRequester), isCloseOnOutsideClick);
    _root = &root;
    _isRankingInitialized = false;
    _startRank = _endRank = 0;
    _isDisplayingFirst = _isDisplayingLast = false;
    _isRequesting = false;
    _seasonEndAt = DateTime::MinValue();
    CloseOnClick(*_closeButton, false);
    // Cleared before adding, so that a popup used again does not answer one scroll with several
    // handlers.
    _rankingTable->OnValueChanged.Clear();
    _rankingTable->OnValueChanged.Add([this](Vec2 position) { CheckToDisplayAdditionalRankings(position); });
    _leftTimeCaptionText->SetText(Localize("RANKING_REMAINING_TIME_UNTILE_SEASON_ENDS"));
    _leftTimeText->SetPlainText("");
    for (std::size_t i = 0; i < _rankingDisplayersForPodium.size(); ++i)
        _rankingDisplayersForPodium[i]->Clear(static_cast<std::int64_t>(i));
    for (RankingDisplayerForTable* row : _rankingDisplayersForTable)
        PutBack(*row);
    _rankingDisplayersForTable.clear();
    // Blank rows stand in until the data arrives. Their number also matters later:
    // InitializeRankingTable compares the size of the first answer with it to tell whether the
    // ranking ends there.
    for (int i = 0; i < RETRIEVAL_COUNT; ++i)
        TakeRow(-1, false);
    _rankingDisplayerForReward->Clear(-1, showMyRankInfo);
    _displayingChampionsLeague = displayChampionsLeague;
    _titleText->SetPlainText("");
    _titleText->SetVerticalGradient(RankingColors::Normal, Color::White);
    // Starts at alpha 0; the fade in ShowChampionsLeagueTitle raises it to 1.
    _championsLeagueBackground->SetColor(RankingColors::Transparent);
    _championsLeagueEmptyText->SetActive(false);
    _championsLeagueEmptyText->SetText(Localize("UI_CHAMPIONS_LEAGUE_EMPTY"));
    _showChampionsLeagueButton->SetInteractable(false);
    _showChampionsLeagueButton->onClick().Clear();
    _showChampionsLeagueButton->SetActive(false);
    _showChampionsLeagueButton->ButtonText()->SetText(Localize("UI_CHAMPIONS_LEAGUE"));
}

void RankingPopup::InitializeRanking(std::int64_t rankingSeasonId, std::int64_t rankingGroupId,
                                     const PublicRankingMemberInfo& myRankInfo,
                                     const std::vector<PublicRankingMemberInfo>& memberRankInfos,
                                     const std::vector<PublicRankingMemberInfo>& topRankerInfos, DateTime seasonEndAt,
                                     bool isChampionsLeague) {
    InitializeRankingPodium(topRankerInfos);
    InitializeRankingTable(myRankInfo.Rank, memberRankInfos, isChampionsLeague);
    // The callback holds a handle rather than the popup itself, so it does nothing once the popup
    // is gone.
    _rankingDisplayerForReward->Initialize(
        *_root,
        [popup = Handle<RankingPopup>(this)] {
            if (RankingPopup* open = popup.Get())
                open->ScrollToMyRankInfo();
        },
        rankingSeasonId, rankingGroupId, myRankInfo, seasonEndAt, isChampionsLeague);
    // Set only after the table is filled, so that scroll changes raised while filling and
    // positioning it start no page read.
    _isRankingInitialized = true;
    _seasonEndAt = seasonEndAt;
    _displayingChampionsLeague = isChampionsLeague;
    if (isChampionsLeague) {
        ShowChampionsLeagueTitle();
        return;
    }
    _titleText->SetPlainText("RANKING");
    // Chapter 60 is the first that brings up the button; at 59 it stays hidden and has no click
    // handler.
    const bool reachesLeague = myRankInfo.Chapter > 59;
    _showChampionsLeagueButton->SetActive(reachesLeague);
    _showChampionsLeagueButton->SetInteractable(reachesLeague);
    if (reachesLeague)
        _showChampionsLeagueButton->onClick().Add(
            [this, rankingSeasonId, seasonEndAt] { AddChampionsLeaguePopup(*_root, rankingSeasonId, seasonEndAt); });
}

// Fills the popup without an own rank: -1 matches no rank from 0 up, so no row is marked and the
// table does not jump. It leaves _displayingChampionsLeague as Clear set it, so Clear must have
// been given true for further pages to be read from the league.
void RankingPopup::InitializeChampionsLeague(std::int64_t rankingSeasonId,
                                             const std::vector<PublicRankingMemberInfo>& memberRankInfos,
                                             const std::vector<PublicRankingMemberInfo>& topRankerInfos,
                                             DateTime seasonEndAt) {
    InitializeRankingPodium(topRankerInfos);
    InitializeRankingTable(-1, memberRankInfos, true);
    _rankingDisplayerForReward->InitializeChampionsLeagueRewards(*_root, rankingSeasonId, seasonEndAt);
    _seasonEndAt = seasonEndAt;
    _isRankingInitialized = true;
    ShowChampionsLeagueTitle();
}

void RankingPopup::ShowChampionsLeagueTitle() {
    _titleText->SetPlainText("CHAMPIONS LEAGUE");
    // Blends the first gradient colour from orange to purple over two seconds; at t = 0.5 it is
    // 179, 84.5, 105 out of 255. White stays the second colour throughout.
    Tweens::Value(*this, 0, 1, RankingColors::ChampionsLeagueChangeDuration, [this](float t) {
        _titleText->SetVerticalGradient(Lerp(RankingColors::Normal, RankingColors::ChampionsLeague, t), Color::White);
    });
    Tweens::Fade(*_championsLeagueBackground, 1, RankingColors::ChampionsLeagueChangeDuration);
    _showChampionsLeagueButton->SetInteractable(false);
    _showChampionsLeagueButton->onClick().Clear();
    _showChampionsLeagueButton->SetActive(false);
}

// Expects the best players in rank order. With only two of them, the third place is shown as empty
// rather than keeping older content.
void RankingPopup::InitializeRankingPodium(const std::vector<PublicRankingMemberInfo>& topRankerInfos) {
    for (std::size_t i = 0; i < _rankingDisplayersForPodium.size(); ++i)
        if (i < topRankerInfos.size())
            _rankingDisplayersForPodium[i]->Initialize(topRankerInfos[i]);
        else
            _rankingDisplayersForPodium[i]->Empty(static_cast<std::int64_t>(i));
}

// Matches the pooled rows to the first answer, fills them and brings the own row into view. The
// members must come in ascending rank order, because the first and last entries set the bounds.
void RankingPopup::InitializeRankingTable(std::int64_t myRank,
                                          const std::vector<PublicRankingMemberInfo>& memberRankInfos,
                                          bool isChampionsLeague) {
    if (memberRankInfos.empty()) {
        _startRank = _endRank = 0;
        _isDisplayingFirst = _isDisplayingLast = true;
    } else {
        _startRank = memberRankInfos.front().Rank;
        _endRank = memberRankInfos.back().Rank;
        _isDisplayingFirst = _startRank == 0;
        // Fewer members than waiting rows means the ranking ends here. After Clear there are 15
        // rows, so 10 members mark the end, while exactly 15 leave it open and a later, shorter
        // page settles it.
        _isDisplayingLast = memberRankInfos.size() < _rankingDisplayersForTable.size();
    }
    // Removes the blank rows that got no member, five of them for 10 members. The loop below
    // covers the opposite case, an answer longer than the waiting rows.
    while (_rankingDisplayersForTable.size() > memberRankInfos.size() && _isDisplayingLast) {
        PutBack(*_rankingDisplayersForTable.back());
        _rankingDisplayersForTable.pop_back();
    }
    while (_rankingDisplayersForTable.size() < memberRankInfos.size())
        TakeRow(-1, false);
    for (std::size_t i = 0; i < memberRankInfos.size(); ++i)
        _rankingDisplayersForTable[i]->Initialize(*_root, memberRankInfos[i], memberRankInfos[i].Rank == myRank);
    ScrollToMyRankInfo();
    _championsLeagueEmptyText->SetActive(isChampionsLeague && memberRankInfos.empty());
}

void RankingPopup::ScrollToMyRankInfo() {
    for (std::size_t i = 0; i < _rankingDisplayersForTable.size(); ++i)
        if (_rankingDisplayersForTable[i]->IsMyRankInfo()) {
            // The own row as the third from the top.
            _rankingTable->Content().RebuildLayout();
            // Row i starts about i intervals down, so taking off two leaves two rows above it:
            // index 7 scrolls by five intervals. The layout is rebuilt first because the interval
            // is read from a row's size.
            _rankingTable->SetOffset(RowInterval() * (static_cast<float>(i) - 2));
            return;
        }
}

void RankingPopup::CheckToDisplayAdditionalRankings(Vec2 scrollViewVector) {
    // Before the first fill there are no ranks to continue from, and while a page is on its way
    // the bounds already include ranks that may not exist.
    if (!_isRankingInitialized || _isRequesting)
        return;
    const float content = _rankingTable->Content().Size().Y;
    // Five rows as a share of the content height: with 20 rows about 0.25, so the upper page is
    // read above 0.75 and the lower one below 0.25. Empty content gives 0 and avoids a division by
    // zero.
    const float threshold = content > 0 ? RowInterval() * 5 / content : 0;
    if (!_isDisplayingFirst && scrollViewVector.Y > 1 - threshold)
        DisplayAdditionalUpperRankings();
    else if (!_isDisplayingLast && scrollViewVector.Y < threshold)
        DisplayAdditionalLowerRankings();
}

// Puts blank rows above the table at once and asks for their ranks. From _startRank 20 it adds 19
// down to 5; from 10 the page is cut at rank 0 and adds only ten rows.
void RankingPopup::DisplayAdditionalUpperRankings() {
    const std::int64_t old = _startRank;
    std::int64_t first = old - RETRIEVAL_COUNT;
    if (first < 1) {
        first = 0;
        _isDisplayingFirst = true;
    }
    _startRank = first;
    auto page = std::make_shared<Page>();
    // Walks downwards because each row goes to the front. Inserting at the front of the page too
    // keeps it in ascending rank order, so entry i of the answer belongs to entry i of the page.
    for (std::int64_t rank = old - 1; rank >= first; --rank)
        page->insert(page->begin(), Handle<RankingDisplayerForTable>(&TakeRow(rank, true)));
    // The rows on screen stay where they are.
    _rankingTable->Content().RebuildLayout();
    // Shifts by the height added above, 15 intervals for a full page. The rebuild must come first,
    // since RowInterval now measures one of the new rows.
    _rankingTable->AdjustScrollPosition({0, RowInterval() * static_cast<float>(page->size())});
    RequestPage(first, old - 1, page, false);
}

void RankingPopup::DisplayAdditionalLowerRankings() {
    const std::int64_t start = _endRank + 1;
    // Moved on by a full page before the server has confirmed that those ranks exist: from 29 it
    // asks for 30 to 44. RequestPage takes the surplus back when the answer is short.
    _endRank += RETRIEVAL_COUNT;
    auto page = std::make_shared<Page>();
    for (std::int64_t rank = start; rank <= _endRank; ++rank)
        page->emplace_back(&TakeRow(rank, false));
    RequestPage(start, _endRank, page, true);
}

// Reads the ranks from start to end, both included, into the rows of the page. The page is shared
// with the callback, and its handles are checked again there because rows may be gone by then.
void RankingPopup::RequestPage(std::int64_t start, std::int64_t end, std::shared_ptr<Page> page, bool isLower) {
    _isRequesting = true;
    Shared::ReadRankingRequest request;
    request.StartRank = start;
    request.EndRank = end;
    request.ReadChampionsLeague = _displayingChampionsLeague;
    auto onCompleted = [popup = Handle<RankingPopup>(this), page, isLower](Shared::ReadRankingResponse& response) {
        using Code = Shared::ReadRankingResultCode;
        constexpr const char* Name = "ReadRankingRequest";
        RankingPopup* open = popup.Get();
        // Released before the result code is looked at, so that a refused read also lets a later
        // scroll ask again.
        if (open)
            open->_isRequesting = false;
        if (response.ResultCode == Code::InvalidSession) {
            ReactToInvalidSession(Name);
            return;
        }
        // Only a lower page takes this branch; the same code for an upper page falls through to
        // the system error below.
        if (response.ResultCode == Code::InvalidRankRange && isLower) {
            ReactToAbuse(Name);
            return;
        }
        if (response.ResultCode != Code::Success) {
            ReactToSystemError(Name);
            return;
        }
        // Checked only after the error reactions, so that those still run when the popup was
        // closed during the read.
        if (!open)
            return;
        const std::size_t count = response.MemberInfos.size();
        if (isLower && count < static_cast<std::size_t>(RETRIEVAL_COUNT)) {
            open->_isDisplayingLast = true;
            // Takes back the ranks that were not delivered. If 30 to 44 brought four members, 11
            // come off and _endRank is 33, the last rank shown; the loop then returns the 11 blank
            // rows to the pool.
            open->_endRank -= RETRIEVAL_COUNT - static_cast<std::int64_t>(count);
            for (std::size_t i = count; i < page->size(); ++i)
                if (RankingDisplayerForTable* row = (*page)[i].Get()) {
                    std::erase(open->_rankingDisplayersForTable, row);
                    open->PutBack(*row);
                }
            page->resize(count);
        }
        // Bounded by both sizes, so an answer of unexpected length reads past neither. Rows of
        // later pages are never marked as the player's own; only the first fill does that.
        for (std::size_t i = 0; i < count && i < page->size(); ++i)
            if (RankingDisplayerForTable* row = (*page)[i].Get())
                row->Initialize(*open->_root, response.MemberInfos[i], false);
    };
    GameClient::Instance().CS().Call(std::move(request), std::move(onCompleted), GameClient::StandardOnError(),
                                     GameClient::StandardWaitBeforeRetry());
}

void RankingPopup::Update() {
    UpdateLeftTimeText();
}

void RankingPopup::UpdateLeftTimeText() {
    // Until then the season end is DateTime::MinValue, which would show "00:00:00" as if the
    // season were over; the text stays blank instead.
    if (_isRankingInitialized)
        _leftTimeText->SetPlainText(RankingLeftTimeText(_seasonEndAt - UIServices::Current().UtcNow()));
}

}  // namespace Vexel

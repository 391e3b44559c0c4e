/*
 * Shows a ranking page by page, with its first places repeated on a podium. Initialize resets the
 * paging state and asks for the first page; later pages are asked for by the leaderboard's scroll
 * event. A request first adds placeholder rows to the list, then its reply fills them through
 * ApplyPage and returns the surplus to the pool. Ranks count from 0, and _endRank is the last rank
 * asked for, moved back when a page comes up short. The rows of a page are shared between the
 * popup and the pending reply, so either can empty them for both.
 */
#include "client/ui/lobby/shell/UnifiedRankingPopup.h"

#include "client/foundation/Localize.h"
#include "client/foundation/Log.h"
#include "client/foundation/ResourcePool.h"
#include "client/services/GameClient.h"
#include "client/ui/common/popups/TitledPopupPanel.h"
#include "client/ui/common/requests/RequestReactions.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/disguises/DisguiseStaticDataRepository.h"
#include "shared/user_data/LocalizedLogicTime.h"

namespace Vexel {

using namespace ScreenKit;
using Shared::PublicUserInfo;

namespace {

// Names the request in the log and in the reactions to a failed reply.
constexpr const char* RequestName = "GetUserInfosInUnifiedRankingRangeRequest";

Label& RowText(Widget& parent, std::string name, const TextStyle& style, Vec2 size) {
    Label& label = AddText(parent, std::move(name), "", style);
    label.SetSize(size);
    return label;
}

// The short date over the long time, on the device's clock.
std::string LocalTimeText(DateTime utc) {
    // The offset is looked up for the given moment rather than for now, so a time from another
    // season gets the offset of its own day. With nine hours, 23:30:05 UTC reads 08:30:05 under
    // the next day's date.
    const DateTime local = utc + Shared::LocalizedLogicTime::GetLocalUtcOffset(utc);
    return Format("{0}-{1:D2}-{2:D2}<br>{3:D2}:{4:D2}:{5:D2}", local.Year(), local.Month(), local.Day(), local.Hour(),
                  local.Minute(), local.Second());
}

}  // namespace

UserInfoDisplayerForPodium::UserInfoDisplayerForPodium() {
    SetChildLayout({.Kind = LayoutKind::Column, .Spacing = 6, .Padding = 10, .Horizontal = Align::Center});
    _rankIcon = &AddChild<RankIcon>("_rankIcon");
    _characterImage = &AddChild<Image>("_characterImage");
    _characterImage->SetSize({150, 150});
    _characterGradeStarDisplayer = &AddChild<CharacterGradeStarDisplayer>("_characterGradeStarDisplayer");
    _nicknameText = &RowText(*this, "_nicknameText", BodyText().OnOneLine(), {260, 60});
    _valueText = &RowText(*this, "_valueText", CaptionText().Tinted(Colors::Gold).OnOneLine(), {260, 50});
    _timeText = &RowText(*this, "_timeText", CaptionText().Tinted(Colors::TextDim), {260, 90});
}

// Hides the picture through its alpha and keeps the widget active, so it still has its place in
// the layout. Show makes it visible again by setting the colour.
void UserInfoDisplayerForPodium::Clear(std::int64_t rank) {
    _rankIcon->SetRank(rank);
    _characterImage->SetAlpha(0);
    _characterGradeStarDisplayer->SetActive(false);
    _nicknameText->SetPlainText("LOADING...");
    _valueText->SetPlainText("");
    _timeText->SetPlainText("");
}

void UserInfoDisplayerForPodium::Empty(std::int64_t rank) {
    _rankIcon->SetRank(rank);
    _characterImage->SetAlpha(0);
    _characterGradeStarDisplayer->SetActive(false);
    _nicknameText->SetText(Localize("UI_RANKING_PODIUM_VACANT"));
    _valueText->SetPlainText("-");
    _timeText->SetPlainText("-");
}

void UserInfoDisplayerForPodium::Show(const PublicUserInfo& userInfo, const std::string& faceImagePath) {
    _rankIcon->SetRank(userInfo.Rank);
    _characterImage->SetSprite(ResourcePool::Instance().LoadResource<Sprite>(faceImagePath));
    // Undoes the zero alpha left by Clear or Empty; without it the new face would stay invisible.
    _characterImage->SetColor(Color::White);
    _characterGradeStarDisplayer->SetActive(true);
    _characterGradeStarDisplayer->Initialize(userInfo.Grade, false);
    // The nickname is set as plain text, while the time below goes through SetText because it
    // holds a line break tag.
    _nicknameText->SetPlainText(LocalizerExtensions::TrimAndLocalizeNickname(Localizer::Instance(), userInfo.Nickname));
    _valueText->SetPlainText(Format("No. {0}", userInfo.Value));
    _timeText->SetText(LocalTimeText(userInfo.Time));
}

// The podium takes the LD face; the leaderboard's own Initialize takes the SD face and shares the
// rest through Show.
void UserInfoDisplayerForPodium::Initialize(const PublicUserInfo& userInfo) {
    const auto& disguises = Shared::StaticDataRepository::Instance().Disguises();
    Show(userInfo, disguises.GetDisguiseKitImagePath(userInfo.DisguiseKitId).LD_FaceImagePath);
}

// The base constructor has already made the icon, picture, stars and labels in a column. This one
// replaces that layout with a row, then resizes and regroups the same widgets, so the base class's
// methods keep working on them.
UserInfoDisplayerForLeaderboard::UserInfoDisplayerForLeaderboard() {
    // A row lays the podium's pieces out side by side over its background, the stars under the name.
    SetChildLayout(
        {.Kind = LayoutKind::Row, .Spacing = 10, .Padding = 12, .Horizontal = Align::Start, .Vertical = Align::Center});
    _background = &AddChild<Image>("_background");
    _background->SetIgnoresLayout(true);
    _background->StretchOverParent();
    // Added after the base's widgets, the background has to be moved to the front of the sibling
    // order to lie behind them.
    _background->SetAsFirstSibling();
    _rankIcon->SetSize({90, 90});
    _characterImage->SetSize({90, 90});
    Widget& name = AddColumn(*this, "_nameColumn");
    name.EditChildLayout()->Horizontal = Align::Center;
    // Placed by the picture's current index, which already counts the background moved in before
    // it.
    name.SetSiblingIndex(_characterImage->SiblingIndex() + 1);
    _nicknameText->SetParent(&name, Keep::Local);
    _characterGradeStarDisplayer->SetParent(&name, Keep::Local);
    _nicknameText->SetSize({230, 56});
    _valueText->SetSize({120, 50});
    _timeText->SetSize({160, 90});
    Widget& mine = AddColumn(*this, "_myRankColumn");
    mine.EditChildLayout()->Horizontal = Align::Center;
    _myRankArrow = &RowText(mine, "_myRankArrow", BodyText().Tinted(Colors::Gold).OnOneLine(), {40, 50});
    _myRankArrow->SetPlainText("▲");
    _myRankText = &RowText(mine, "_myRankText", CaptionText().Tinted(Colors::Gold).OnOneLine(), {120, 44});
}

// Hides the base method rather than overriding it, as neither is virtual. A call through a base
// pointer would leave the background and the player's mark as the row's last use set them.
void UserInfoDisplayerForLeaderboard::Clear(std::int64_t rank) {
    UserInfoDisplayerForPodium::Clear(rank);
    _background->SetSprite(ResourcePool::Instance().LoadResource<Sprite>(BACKGROUND_FOR_OTHERS));
    _myRankArrow->SetActive(false);
    _myRankText->SetActive(false);
}

void UserInfoDisplayerForLeaderboard::Initialize(const PublicUserInfo& userInfo, bool isMyRank) {
    const auto& disguises = Shared::StaticDataRepository::Instance().Disguises();
    Show(userInfo, disguises.GetDisguiseKitImagePath(userInfo.DisguiseKitId).SD_FaceImagePath);
    _background->SetSprite(
        ResourcePool::Instance().LoadResource<Sprite>(isMyRank ? BACKGROUND_FOR_ME : BACKGROUND_FOR_OTHERS));
    // Set both ways, since a pooled row may last have shown the player's own place.
    _myRankArrow->SetActive(isMyRank);
    _myRankText->SetActive(isMyRank);
    _myRankText->SetText(Localize("RANKING_MY_RANK"));
}

UnifiedRankingPopup::UnifiedRankingPopup() {
    const TitledPopupPanel frame = AddTitledPopupPanel(*this, "_titleText", "_closeButton", 1000);
    _titleText = &frame.Title;
    _closeButton = &frame.CloseButton;
    Widget& podium = AddRow(frame.Panel, "_podium");
    podium.EditChildLayout()->Vertical = Align::End;
    for (int i = 0; i < PodiumSlots; ++i)
        _userInfoDisplayersForPodium.push_back(
            &podium.AddChild<UserInfoDisplayerForPodium>("_userInfoDisplayerForPodium" + std::to_string(i)));
    // The first place stands in the middle, higher than the other two.
    _userInfoDisplayersForPodium[0]->SetSiblingIndex(1);
    _userInfoDisplayersForPodium[0]->EditChildLayout()->Padding = {10, 10, 10, 50};
    _leaderboard = &frame.Panel.AddChild<ScrollView>("_leaderboard", Axis::Y);
    _leaderboard->SetShape(InsetShape());
    // Short enough that the popup, podium and all, stays clear of the navigation bar.
    _leaderboard->SetSize({920, 600});
    // Every row as wide as the list, whether it shows the player's own mark or not.
    _leaderboard->Content().SetChildLayout(
        {.Kind = LayoutKind::Column, .Spacing = 8, .Padding = 8, .Horizontal = Align::Stretch});
}

void UnifiedRankingPopup::Initialize(CloseRequester closeRequester, bool isCloseOnOutsideClick,
                                     const std::string& title, Shared::UnifiedRankingType unifiedRankingType) {
    InitializeBase(std::move(closeRequester), isCloseOnOutsideClick);
    _titleText->SetText(title);
    CloseOnClick(*_closeButton, false);
    // The handler holds the ranking type by value. Left in place, the one from an earlier opening
    // would go on asking for its own type as well.
    _leaderboard->OnValueChanged.Clear();
    _leaderboard->OnValueChanged.Add(
        [this, unifiedRankingType](Vec2 position) { CheckAndAndRankingDisplayers(position, unifiedRankingType); });
    for (std::size_t i = 0; i < _userInfoDisplayersForPodium.size(); ++i)
        _userInfoDisplayersForPodium[i]->Clear(static_cast<std::int64_t>(i));
    // The rows go back to the pool before the list of pages is dropped. Emptying the shared
    // vectors also means that a reply still on its way finds no rows to write to.
    for (const std::shared_ptr<Rows>& rows : _userInfoDisplayersForLeaderboard)
        PutBack(*rows, 0);
    _userInfoDisplayersForLeaderboard.clear();
    _hasEnd = false;
    // With -1 the next request starts at rank 0, so this must be set before the call below.
    _endRank = -1;
    RequestGetUserInfosInUnifiedRankingRange(unifiedRankingType);
}

// Returns the rows from index `from` on to the pool and cuts the vector there, so that a second
// call cannot return them again. Handles that no longer give a row are skipped, and the min keeps
// resize from growing a vector that is already shorter.
void UnifiedRankingPopup::PutBack(Rows& rows, std::size_t from) {
    for (std::size_t i = from; i < rows.size(); ++i)
        if (UserInfoDisplayerForLeaderboard* row = rows[i].Get())
            ResourcePool::Instance().PutBackInstance(UserInfoDisplayerForLeaderboard::TEMPLATE_PATH, *row);
    rows.resize(std::min(from, rows.size()));
}

void UnifiedRankingPopup::RequestGetUserInfosInUnifiedRankingRange(Shared::UnifiedRankingType unifiedRankingType) {
    // The range is claimed before the reply comes: the first call covers 0 to 19 and leaves
    // _endRank at 19, the next covers 20 to 39. Requests that overlap in time thus ask for
    // different ranks.
    const std::int64_t start = _endRank + 1;
    _endRank += RETRIEVAL_COUNT;
    auto rows = std::make_shared<Rows>();
    for (std::int64_t rank = start; rank <= _endRank; ++rank) {
        auto& row = ResourcePool::Instance().InstantiateFromResource<UserInfoDisplayerForLeaderboard>(
            UserInfoDisplayerForLeaderboard::TEMPLATE_PATH);
        row.SetParent(&_leaderboard->Content(), Keep::Local);
        // A pooled row can come back with the position and scale of its last use.
        row.SetLocalPosition({});
        row.SetLocalScale(1);
        row.Clear(rank);
        rows->emplace_back(&row);
    }
    _userInfoDisplayersForLeaderboard.push_back(rows);
    Shared::GetUserInfosInUnifiedRankingRangeRequest request;
    request.UnifiedRankingType = unifiedRankingType;
    request.StartRankInclusive = start;
    request.EndRankInclusive = _endRank;
    GameClient::Instance().CS().Call(
        std::move(request),
        [popup = Handle<UnifiedRankingPopup>(this), rows](Shared::GetUserInfosInUnifiedRankingRangeResponse& response) {
            using Code = Shared::GetUserInfosInUnifiedRankingRangeResultCode;
            // Success and a refused range touch the rows only while the popup still exists. A code
            // without a case of its own leaves the switch and is logged and treated as abuse.
            switch (response.ResultCode) {
                case Code::Success:
                    if (UnifiedRankingPopup* open = popup.Get())
                        open->ApplyPage(rows, response.UserInfos);
                    return;
                case Code::InvalidRankingRange:
                    if (popup.Get())
                        PutBack(*rows, 0);
                    return;
                case Code::InvalidSession: ReactToInvalidSession(RequestName); return;
            }
            Log::I().Error(Format("{0} Result Code: {1}", RequestName, EnumName(response.ResultCode)));
            ReactToAbuse(RequestName);
        },
        GameClient::StandardOnError(), GameClient::StandardWaitBeforeRetry());
}

void UnifiedRankingPopup::ApplyPage(const std::shared_ptr<Rows>& rows, std::vector<PublicUserInfo>& userInfos) {
    const std::size_t count = userInfos.size();
    if (count < static_cast<std::size_t>(RETRIEVAL_COUNT)) {
        _hasEnd = true;
        // A short page marks the end. If the first page brings 7 of 20, _endRank goes from 19 back
        // by 13 to 6, the last rank filled, and rows 7 to 19 return to the pool.
        _endRank -= RETRIEVAL_COUNT - static_cast<std::int64_t>(count);
        PutBack(*rows, count);
    }
    const std::int64_t myId = GameClient::Instance().CS().CachedAccountId();
    // Bounded by both sizes, since the rows may have been emptied by a new opening in the
    // meantime.
    for (std::size_t i = 0; i < rows->size() && i < count; ++i)
        if (UserInfoDisplayerForLeaderboard* row = (*rows)[i].Get())
            row->Initialize(userInfos[i], userInfos[i].Id == myId);
    // Only the page that starts at rank 0 feeds the podium. The count is tested first because
    // front() must not be called on an empty vector.
    if (count == 0 || userInfos.front().Rank != 0)
        return;
    for (std::size_t i = 0; i < _userInfoDisplayersForPodium.size(); ++i) {
        // With two players ranked, places 0 and 1 are filled and place 2 is shown as vacant.
        if (i < count)
            _userInfoDisplayersForPodium[i]->Initialize(userInfos[i]);
        else
            _userInfoDisplayersForPodium[i]->Empty(static_cast<std::int64_t>(i));
    }
}

// Every qualifying scroll asks for the next page at once, even while one is on its way.
void UnifiedRankingPopup::CheckAndAndRankingDisplayers(Vec2 scrollViewVector,
                                                       Shared::UnifiedRankingType unifiedRankingType) {
    if (_hasEnd)
        return;
    // Y is taken as a share of the content's height, so the product is a distance in canvas units.
    // At 0.25 of a content 3000 high it is 750, under the limit of 1000, and the next page is
    // requested.
    if (scrollViewVector.Y * _leaderboard->Content().Size().Y < LoadMoreDistance)
        RequestGetUserInfosInUnifiedRankingRange(unifiedRankingType);
}

}  // namespace Vexel

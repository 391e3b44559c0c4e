/*
 * Shows the guild ranking as a scrolling list that grows page by page, under a panel for the
 * player's own guild or, for a player without one, an offer to create a guild. The constructor
 * builds the widgets once; initializing fills the texts, wires the buttons and returns earlier
 * cards to the pool. Each page first appears as blank pooled cards and is then filled from the
 * server's answer, while scrolling near the end asks for the next. The last rank requested, the
 * end flag and the request flag together decide whether another page may be sent.
 */
#include "client/ui/lobby/guild/popups/GuildRankingPopup.h"

#include "client/foundation/Localize.h"
#include "client/foundation/Log.h"
#include "client/foundation/ResourcePool.h"
#include "client/services/GameClient.h"
#include "client/ui/common/popups/TitledPopupPanel.h"
#include "client/ui/common/requests/RequestReactions.h"
#include "client/ui/lobby/guild/GuildOpeners.h"
#include "client/ui/lobby/guild/GuildTexts.h"
#include "client/ui/lobby/guild/popups/DescriptionBubblePopup.h"
#include "engine/ui/ScrollView.h"
#include "shared/protocols/GuildOperations.h"

namespace Vexel {

using namespace ScreenKit;

// Builds both the own-guild panel and the create panel, since which one applies is known only when
// the popup is initialized.
GuildRankingPopup::GuildRankingPopup() {
    const TitledPopupPanel frame = AddTitledPopupPanel(*this, "_titleText", "_closeButton", 1000);
    _titleText = &frame.Title;
    _closeButton = &frame.CloseButton;
    Image& panel = frame.Panel;
    Widget& tools = AddRow(panel, "_tools");
    _descriptionButton = &Place(SecondaryButton(tools, "_descriptionButton", "?"), {.Size = {90, 90}});
    _descriptionButton->SetMinSize({});
    _guildRankingEffectsButton = &Place(SecondaryButton(tools, "_guildRankingEffectsButton"), {.Size = {420, 90}});
    _guildRankingEffectsButton->ButtonText()->SetStyle(CaptionText().OnOneLine());

    _myGuildPanel = &Place(AddImage(panel, "_myGuildPanel"), {.Size = {920, 190}});
    // The cast holds because the panel was made by AddImage just above; the same goes for the
    // create panel.
    static_cast<Image*>(_myGuildPanel)->SetShape(InsetShape());
    _myGuildPanel->SetChildLayout({.Kind = LayoutKind::Row, .Spacing = 16, .Padding = 16});
    Widget& caption = AddColumn(*_myGuildPanel, "_caption");
    caption.EditChildLayout()->Spacing = 0;
    _myGuildText = &AddText(caption, "_myGuildText", "", CaptionText().Tinted(Colors::TextDim).OnOneLine(),
                            {.Size = {150, 40}, .Input = false});
    _myGuildRankIcon = &caption.AddChild<GuildRankIcon>("_myGuildRankIcon");
    Widget& names = AddColumn(*_myGuildPanel, "_names");
    names.SetChildLayout({.Kind = LayoutKind::Column, .Spacing = 2, .Horizontal = Align::Start});
    // The longest name, sixteen wide letters, shrinks further than other texts to stay in its box.
    TextStyle nameStyle = HeadingText().OnOneLine().Aligned(TextAlign::Left);
    nameStyle.MinScale = 0.4f;
    _myGuildNameText = &AddText(names, "_myGuildNameText", "", nameStyle, {.Size = {380, 66}, .Input = false});
    Widget& facts = AddRow(names, "_facts");
    _myGuildReputationLevelText =
        &AddText(facts, "_myGuildReputationLevelText", "", CaptionText().Tinted(Colors::Gold).OnOneLine(),
                 {.Size = {120, 44}, .Input = false});
    _myGuildMemberCountText =
        &AddText(facts, "_myGuildMemberCountText", "", CaptionText().OnOneLine(), {.Size = {160, 44}, .Input = false});
    _myGuildRankingScoreText =
        &AddText(*_myGuildPanel, "_myGuildRankingScoreText", "", BodyText(), {.Size = {260, 130}, .Input = false});

    // Has the same size as the own-guild panel, so the leaderboard below keeps its place whichever
    // of the two is shown.
    _createPanel = &Place(AddImage(panel, "_createPanel"), {.Size = {920, 190}});
    static_cast<Image*>(_createPanel)->SetShape(InsetShape());
    _createPanel->SetChildLayout({.Kind = LayoutKind::Row, .Spacing = 16, .Padding = 16});
    Widget& notIn = AddColumn(*_createPanel, "_notIn");
    notIn.SetChildLayout({.Kind = LayoutKind::Column, .Spacing = 6, .Horizontal = Align::Start});
    _notInGuildText = &AddText(notIn, "_notInGuildText", "", BodyText().OnOneLine().Aligned(TextAlign::Left),
                               {.Size = {520, 60}, .Input = false});
    _showJoinableGuildsToggle = &AddToggle(notIn, "_showJoinableGuildsToggle", {.Size = {520, 80}});
    _createButton = &Place(PrimaryButton(*_createPanel, "_createButton"), {.Size = {320, 120}});

    _leaderboard = &AddList(panel, "_leaderboard");
    _leaderboard->SetSize({920, 1080});
    _leaderboard->Content().SetChildLayout(
        {.Kind = LayoutKind::Column, .Spacing = 8, .Padding = 8, .Horizontal = Align::Stretch});
    // The podium leads the list and scrolls with it; its cards never page.
    _podium = &AddColumn(_leaderboard->Content(), "_podium");
    _podium->SetChildLayout({.Kind = LayoutKind::Column, .Spacing = 8, .Horizontal = Align::Stretch});
}

// The head must come first: it resets the rank counter and both flags, which the request reads to
// choose its range and to decide whether it may run at all.
void GuildRankingPopup::Initialize(CloseRequester closeRequester, bool isCloseOnOutsideClick, LobbySceneUIRoot& root,
                                   const std::optional<Shared::PublicGuildInfo>& userGuildInfo) {
    InitializeHead(std::move(closeRequester), isCloseOnOutsideClick, root, userGuildInfo);
    RequestGetGuildInfosInRankingRange(userGuildInfo ? std::optional(userGuildInfo->Id) : std::nullopt);
}

// Sets up everything except the ranking data and sends nothing to the server. It can run again on
// the same popup, so listeners are cleared before new ones are added; otherwise one click would
// act twice.
void GuildRankingPopup::InitializeHead(CloseRequester closeRequester, bool isCloseOnOutsideClick,
                                       LobbySceneUIRoot& root,
                                       const std::optional<Shared::PublicGuildInfo>& userGuildInfo) {
    InitializeBase(std::move(closeRequester), isCloseOnOutsideClick);
    _root = &root;
    _titleText->SetText(Localize("UI_GUILD_RANKING"));
    _descriptionButton->onClick().Clear();
    _descriptionButton->onClick().Add(
        [this] { AddDescriptionBubblePopup(*_descriptionButton, "UI_GUILD_RANKING_DESCRIPTION"); });
    CloseOnClick(*_closeButton, false);
    // Ranks count from 0, so -1 stands for a player without a guild.
    const std::int64_t rank = userGuildInfo ? userGuildInfo->Rank : -1;
    _guildRankingEffectsButton->onClick().Clear();
    _guildRankingEffectsButton->onClick().Add([this, rank] { AddGuildEffectPopupForGuildRankingEffect(*_root, rank); });
    _guildRankingEffectsButton->ButtonText()->SetText(Localize("UI_GUILD_RANKING_EFFECTS"));
    // The id is copied because the scroll listener runs long after the referenced guild info may
    // be gone.
    const std::optional<std::int64_t> userGuildId = userGuildInfo ? std::optional(userGuildInfo->Id) : std::nullopt;
    _leaderboard->OnValueChanged.Clear();
    _leaderboard->OnValueChanged.Add(
        [this, userGuildId](Vec2 position) { CheckAndAndRankingDisplayers(position, userGuildId); });

    // Cleared before the branch, so listeners from an earlier showing without a guild do not
    // linger when the player now has one.
    _createButton->onClick().Clear();
    _showJoinableGuildsToggle->OnValueChanged.Clear();
    _myGuildPanel->SetActive(userGuildInfo.has_value());
    _createPanel->SetActive(!userGuildInfo);
    if (userGuildInfo) {
        // Level and member cap are both derived from the reputation points.
        const ReputationProgress reputation = ReputationOf(userGuildInfo->ReputationPoint);
        _myGuildText->SetText(Localize("UI_MY_GUILD"));
        _myGuildRankIcon->Initialize(userGuildInfo->Rank);
        // This text carries a line-break tag, so it goes through SetText, while the guild's name
        // and the figures below are set as plain text.
        _myGuildRankingScoreText->SetText(
            Format("{0}<br>{1}", Localize("UI_RANKING_SCORE"), userGuildInfo->RankingScore));
        _myGuildNameText->SetPlainLine(userGuildInfo->Name);
        _myGuildMemberCountText->SetPlainText(Format("{0} / {1}", userGuildInfo->MemberCount, reputation.MemberCap));
        _myGuildReputationLevelText->SetPlainText(Format("Lv.{0}", reputation.Level));
    } else {
        _notInGuildText->SetText(Localize("UI_NOT_IN_GUILD"));
        _createButton->SetActive(true);
        _createButton->SetInteractable(true);
        _createButton->ButtonText()->SetText(Localize("UI_CREATE"));
        _createButton->onClick().Add([this] { AddCreateGuildPopup(*_root); });
        _showJoinableGuildsToggle->Caption().SetText(Localize("UI_SHOW_JOINABLE_GUILDS"));
        _showJoinableGuildsToggle->OnValueChanged.Add([this](bool) { ApplyJoinableFilter(); });
    }
    // Cards of an earlier showing go back to the pool before the pages are dropped, as the pages
    // are what tracks them for return.
    for (const std::shared_ptr<Page>& page : _pages)
        PutBack(*page, 0);
    _pages.clear();
    // These are bare pointers to cards that were just put back, so they must go together with the
    // pages.
    _guildDisplayers.clear();
    _hasEnd = false;
    // One before the first rank, so that the next page starts at rank 0.
    _endRank = -1;
    _isRequesting = false;
}

// Lists the live cards in page order, podium included, and also those the joinable filter has
// hidden. Cards that no longer exist are skipped.
std::vector<GuildDisplayer*> GuildRankingPopup::Cards() const {
    std::vector<GuildDisplayer*> cards;
    for (const std::shared_ptr<Page>& page : _pages)
        for (const Handle<GuildDisplayer>& card : *page)
            if (GuildDisplayer* shown = card.Get())
                cards.push_back(shown);
    return cards;
}

// Returns the cards from the given index onward to the pool and cuts the page to what is left. For
// a page of 20, from 7 returns 13 cards and keeps 7; from 0 empties it. A start past the end
// changes nothing.
void GuildRankingPopup::PutBack(Page& page, std::size_t from) {
    for (std::size_t i = from; i < page.size(); ++i)
        if (GuildDisplayer* card = page[i].Get())
            ResourcePool::Instance().PutBackInstance(GuildDisplayer::TEMPLATE_PATH, *card);
    page.resize(std::min(from, page.size()));
}

// Claims the next range of ranks and fills it with blank cards before any answer arrives. If
// RETRIEVAL_COUNT were 20, the first call would take ranks 0 to 19 and the second 20 to 39.
std::shared_ptr<GuildRankingPopup::Page> GuildRankingPopup::AddNextPage() {
    const std::int64_t first = _endRank + 1;
    _endRank += RETRIEVAL_COUNT;
    auto page = std::make_shared<Page>();
    for (std::int64_t rank = first; rank <= _endRank; ++rank) {
        auto& card = ResourcePool::Instance().InstantiateFromResource<GuildDisplayer>(GuildDisplayer::TEMPLATE_PATH);
        // The top places go under the podium, the rest directly into the list after it.
        card.SetParent(rank < PodiumPlaces ? _podium : &_leaderboard->Content(), Keep::Local);
        // A pooled card may still carry the position, scale and hidden state of its last use, so
        // all three are reset.
        card.SetLocalPosition({});
        card.SetLocalScale(1);
        card.SetActive(true);
        card.Clear(rank);
        page->emplace_back(&card);
    }
    _pages.push_back(page);
    return page;
}

// One page at a time: a short page moves the end back, which a page sent after it would not know of.
void GuildRankingPopup::RequestGetGuildInfosInRankingRange(std::optional<std::int64_t> userGuildId) {
    if (_isRequesting || _hasEnd)
        return;
    _isRequesting = true;
    // Read before AddNextPage, which moves _endRank to the end of the new page.
    const std::int64_t first = _endRank + 1;
    std::shared_ptr<Page> page = AddNextPage();
    Shared::GetGuildInfosInRankingRangeRequest request;
    request.StartRankInclusive = first;
    request.EndRankInclusive = _endRank;
    // The answer may arrive after the popup is gone, so the popup is held by a handle and checked.
    // The page is shared, so it stays valid even if the popup has dropped it from its list.
    auto onCompleted = [popup = Handle<GuildRankingPopup>(this), page,
                        userGuildId](Shared::GetGuildInfosInRankingRangeResponse& response) {
        using Code = Shared::GetGuildInfosInRankingRangeResultCode;
        constexpr const char* Name = "GetGuildInfosInRankingRangeRequest";
        GuildRankingPopup* open = popup.Get();
        // Released before the result is examined, so every result code lets a later scroll ask
        // again unless the end was reached.
        if (open)
            open->_isRequesting = false;
        switch (response.ResultCode) {
            case Code::Success:
                if (open)
                    open->ApplyPage(*page, response.GuildInfos, userGuildId);
                return;
            case Code::InvalidRankingRange:
                // Past what the server ranks: no blank cards stay and no further page is asked for.
                if (open) {
                    open->PutBack(*page, 0);
                    open->_hasEnd = true;
                }
                return;
            case Code::InvalidSession: ReactToInvalidSession(Name); return;
            // Any other code is logged and handled as abuse, whether or not the popup is still
            // open.
            default: {
                Log::I().Error(Format("{0} Result Code: {1}", Name, EnumName(response.ResultCode)));
                ReactToAbuse(Name);
                return;
            }
        }
    };
    GameClient::Instance().CS().Call(std::move(request), std::move(onCompleted), GameClient::StandardOnError(),
                                     GameClient::StandardWaitBeforeRetry());
}

// Fills the blank cards in the order of the answer. Fewer guilds than asked for means the ranking
// ends here.
void GuildRankingPopup::ApplyPage(Page& page, const std::vector<Shared::PublicGuildInfo>& guildInfos,
                                  std::optional<std::int64_t> userGuildId) {
    const auto count = static_cast<std::int64_t>(guildInfos.size());
    if (count < RETRIEVAL_COUNT) {
        _hasEnd = true;
        // Moves the end back to the last rank that exists: with pages of 20 and 7 guilds received,
        // an end of 19 becomes 6, and the 13 spare cards are put back.
        _endRank -= RETRIEVAL_COUNT - count;
        PutBack(page, guildInfos.size());
    }
    // The toggle keeps its state while its panel is hidden, so the panel is checked too; otherwise
    // a guild member's list could be filtered by a switch they cannot see.
    const bool joinableOnly = _showJoinableGuildsToggle->IsOn() && _createPanel->IsActive();
    // Bounded by both sizes, because the page may hold fewer cards than the answer has guilds.
    for (std::size_t i = 0; i < guildInfos.size() && i < page.size(); ++i) {
        GuildDisplayer* card = page[i].Get();
        if (!card)
            continue;
        card->Initialize(*_root, guildInfos[i], userGuildId);
        // Podium cards are left out of _guildDisplayers, so the joinable filter never hides them.
        if (guildInfos[i].Rank >= PodiumPlaces) {
            card->SetActive(!joinableOnly || card->IsJoinable());
            _guildDisplayers.push_back(card);
        }
    }
}

// Y is taken as a share of the content's height, so the product is a distance: 0.1 of a height of
// 3000 gives 300. Scrolling calls this repeatedly, and calls made while a page is under way are
// dropped by the request itself.
void GuildRankingPopup::CheckAndAndRankingDisplayers(Vec2 scrollViewVector, std::optional<std::int64_t> userGuildId) {
    if (!_hasEnd && scrollViewVector.Y * _leaderboard->Content().Size().Y < LoadMoreDistance)
        RequestGetGuildInfosInRankingRange(userGuildId);
}

// Covers only the cards already filled; pages that arrive later apply the same test in ApplyPage.
// Cards are hidden rather than put back, so switching the toggle off shows them again without a
// new request.
void GuildRankingPopup::ApplyJoinableFilter() {
    const bool joinableOnly = _showJoinableGuildsToggle->IsOn();
    for (GuildDisplayer* card : _guildDisplayers)
        card->SetActive(!joinableOnly || card->IsJoinable());
}

}  // namespace Vexel

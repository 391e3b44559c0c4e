/*
 * Shows one guild to a player and sends the request to join it. The constructor builds the widgets
 * with empty texts; Initialize fills them from a guild's public data and ties the join button to
 * RequestJoinGuild, so it must run before the button can work. Effect icons are borrowed from the
 * resource pool and handed back on the next Initialize. The answer to the request is handled
 * without touching the popup's own members, because it may arrive after the popup is gone. Success
 * leads through a message to the guild's own popup.
 */
#include "client/ui/lobby/guild/popups/JoinGuildPopup.h"

#include "client/foundation/Localize.h"
#include "client/foundation/ResourcePool.h"
#include "client/services/GameClient.h"
#include "client/ui/common/popups/TitledPopupPanel.h"
#include "client/ui/common/requests/RequestButtonLock.h"
#include "client/ui/common/requests/RequestReactions.h"
#include "client/ui/lobby/guild/GuildOpeners.h"
#include "client/ui/lobby/guild/GuildTexts.h"
#include "engine/ui/ScrollView.h"
#include "shared/game_logic/AccountLogic.h"
#include "shared/protocols/GuildOperations.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/disguises/DisguiseStaticDataRepository.h"
#include "shared/static_data/social/GuildStaticDataRepository.h"

namespace Vexel {

using namespace ScreenKit;

namespace {

// The row's height leaves room for icons of 110 with the padding of 12 above and below, 134 of
// 140. Seven icons take 866 of the 920 in width; an eighth would need 988 and is reached by
// scrolling.
ScrollView& IconStrip(Widget& parent, std::string name) {
    ScrollView& strip = AddList(parent, std::move(name), Axis::X);
    strip.SetSize({920, 140});
    strip.Content().SetChildLayout({.Kind = LayoutKind::Row, .Spacing = 12, .Padding = 12});
    return strip;
}

// A pooled icon may still carry the position and scale of its last use, so both are reset once it
// hangs in the strip's content.
GuildEffectIcon& TakeIcon(const char* templatePath, ScrollView& strip) {
    auto& icon = ResourcePool::Instance().InstantiateFromResource<GuildEffectIcon>(templatePath);
    icon.SetParent(&strip.Content(), Keep::Local);
    icon.SetLocalPosition({});
    icon.SetLocalScale(1);
    return icon;
}

}  // namespace

// The member pointers set here refer to widgets of this popup's own tree and stay the same over
// repeated calls of Initialize. Only _root is still null afterwards.
JoinGuildPopup::JoinGuildPopup() {
    const TitledPopupPanel frame = AddTitledPopupPanel(*this, "_titleText", "_closeButton", 1000);
    _titleText = &frame.Title;
    _closeButton = &frame.CloseButton;
    Image& panel = frame.Panel;
    Widget& head = AddRow(panel, "_head");
    _guildRankIcon = &head.AddChild<GuildRankIcon>("_guildRankIcon");
    _guildNameText =
        &AddText(head, "_guildNameText", "", TitleText().OnOneLine(), {.Size = {560, 110}, .Input = false});
    Widget& leader = AddRow(panel, "_leader");
    Widget& face = AddColumn(leader, "_face");
    face.EditChildLayout()->Spacing = 0;
    _leaderCharacterImage = &Place(AddImage(face, "_leaderCharacterImage"), {.Size = {110, 110}, .Input = false});
    _leaderGradeStarDisplayer = &face.AddChild<CharacterGradeStarDisplayer>("_leaderGradeStarDisplayer");
    _leaderNicknameText = &AddText(leader, "_leaderNicknameText", "", BodyText().Aligned(TextAlign::Left),
                                   {.Size = {360, 120}, .Input = false});
    Widget& reputation = AddColumn(leader, "_reputation");
    reputation.EditChildLayout()->Spacing = 4;
    _reputationLevelText =
        &AddText(reputation, "_reputationLevelText", "", HeadingText().Tinted(Colors::Gold).OnOneLine(),
                 {.Size = {360, 60}, .Input = false});
    _reputationPointSlider = &AddReputationSlider(reputation, "_reputationPointSlider", {360, 34});
    _reputationPointText = &AddText(reputation, "_reputationPointText", "", CaptionText().OnOneLine(),
                                    {.Size = {360, 44}, .Input = false});
    _guildRankingEffectsScrollView = &IconStrip(panel, "_guildRankingEffectsScrollView");
    _reputationEffectsScrollView = &IconStrip(panel, "_reputationEffectsScrollView");
    Image& notice = Place(AddImage(panel, "_noticeBackground"), {.Size = {920, 260}});
    notice.SetShape(InsetShape());
    _noticeText = &AddText(notice, "_noticeText", "", BodyText().Sized(30).Aligned(TextAlign::Left),
                           {.Size = {870, 230}, .Pin = Anchor::Center, .Input = false});
    _joinButton = &Place(PrimaryButton(panel, "_joinButton"), {.Size = {420, ButtonHeight}});
}

// Each icon must go back under the template path it was taken with, which is why the two families
// are kept in separate lists although they share a class. Clearing the lists afterwards keeps an
// icon from being returned twice and keeps the effect counts right.
void JoinGuildPopup::PutBackIcons() {
    ResourcePool& pool = ResourcePool::Instance();
    for (GuildEffectIcon* icon : _rankingEffectIcons)
        pool.PutBackInstance(GuildEffectIcon::RANKING_TEMPLATE_PATH, *icon);
    for (GuildEffectIcon* icon : _reputationEffectIcons)
        pool.PutBackInstance(GuildEffectIcon::REPUTATION_TEMPLATE_PATH, *icon);
    _rankingEffectIcons.clear();
    _reputationEffectIcons.clear();
}

// May run again on the same popup for another guild: texts are overwritten, and the icons and the
// click listener of the previous guild are removed before new ones are added.
void JoinGuildPopup::Initialize(CloseRequester closeRequester, bool isCloseOnOutsideClick, LobbySceneUIRoot& root,
                                const Shared::PublicGuildInfo& guildInfo) {
    InitializeBase(std::move(closeRequester), isCloseOnOutsideClick);
    _root = &root;
    _titleText->SetText(Localize("UI_JOIN_GUILD"));
    CloseOnClick(*_closeButton, false);
    _guildRankIcon->Initialize(guildInfo.Rank);
    _guildNameText->SetPlainLine(guildInfo.Name);
    const auto& data = Shared::StaticDataRepository::Instance();
    ShowFace(*_leaderCharacterImage, guildInfo.LeaderInfo.DisguiseKitId);
    _leaderGradeStarDisplayer->Initialize(guildInfo.LeaderInfo.Grade, false);
    // Nicknames hold only letters and digits, so the text's own line break is the only markup here.
    _leaderNicknameText->SetText(Localize("UI_GUILD_LEADER_NICKNAME_WITH_BR",
                                          Shared::AccountLogic::TrimNickname(guildInfo.LeaderInfo.Nickname)));
    const ReputationProgress reputation = ReputationOf(guildInfo.ReputationPoint);
    ShowReputation(reputation, *_reputationLevelText, *_reputationPointSlider, *_reputationPointText);

    PutBackIcons();
    // Ranks count from 0, and RequiredRank is the last rank that still earns the reward. The loop
    // stops at the first reward missed, so the rewards must be ordered from the widest range to
    // the narrowest: with required ranks 99, 9 and 2, a guild of rank 4 gets the first two. A
    // negative rank gets none.
    for (const auto& reward : data.Guilds().GuildRankingRewards()) {
        if (guildInfo.Rank < 0 || reward.RequiredRank < guildInfo.Rank)
            break;
        GuildEffectIcon& icon = TakeIcon(GuildEffectIcon::RANKING_TEMPLATE_PATH, *_guildRankingEffectsScrollView);
        icon.Initialize(reward);
        _rankingEffectIcons.push_back(&icon);
    }
    // Relies on the opposite order, lowest level first. With required levels 1, 3 and 6, a guild
    // of level 5 gets two icons; a level equal to the requirement counts.
    for (const auto& reward : data.Guilds().ReputationLevelRewards()) {
        if (reputation.Level < reward.RequiredLevel)
            break;
        GuildEffectIcon& icon = TakeIcon(GuildEffectIcon::REPUTATION_TEMPLATE_PATH, *_reputationEffectsScrollView);
        icon.Initialize(reward);
        _reputationEffectIcons.push_back(&icon);
    }
    // An empty notice is replaced by a localized line. The guild's own words are set as plain
    // text, so that they are not read as markup.
    if (guildInfo.Notice.empty())
        _noticeText->SetText(Localize("UI_EMPTY_GUILD_NOTICE"));
    else
        _noticeText->SetPlainText(guildInfo.Notice);
    _joinButton->SetInteractable(true);
    _joinButton->ButtonText()->SetText(Localize("UI_JOIN"));
    _joinButton->onClick().Clear();
    // The listener keeps its own copy of the guild data, since the caller's reference need not
    // outlive this call.
    _joinButton->onClick().Add([this, guildInfo] { RequestJoinGuild(guildInfo); });
}

// Works on the data given to Initialize, which may be out of date by the time of the click. A
// guild known to be full, such as 30 members at a cap of 30, is refused here without a request;
// one that filled up in the meantime is refused by the GuildMembersFull answer.
void JoinGuildPopup::RequestJoinGuild(const Shared::PublicGuildInfo& guildInfo) {
    if (guildInfo.MemberCount >= ReputationOf(guildInfo.ReputationPoint).MemberCap) {
        ShowRequestFailure(*_root, "UI_JOIN_GUILD_FAILURE", "UI_GUILD_MEMBERS_FULL");
        return;
    }
    if (!_joinButton->IsActive())
        return;
    RequestButtonLock::TrySend(*_joinButton, [this, guildInfo](std::function<void()> unlock) {
        Shared::JoinGuildRequest request;
        request.GuildId = guildInfo.Id;
        // Holds a handle to the lobby and a copy of the name instead of this, so the answer can be
        // handled after the popup has closed.
        auto onCompleted = [unlock, lobby = Handle<LobbySceneUIRoot>(_root),
                            name = guildInfo.Name](Shared::JoinGuildResponse& response) {
            using Code = Shared::JoinGuildResultCode;
            constexpr const char* Name = "JoinGuildRequest";
            // Comes before the result is looked at, so that every branch below, early returns
            // included, releases the button.
            unlock();
            // The lobby may have been left while the request was retried; then nothing is shown.
            LobbySceneUIRoot* root = lobby.Get();
            const auto fail = [root](const char* key) {
                if (root)
                    ShowRequestFailure(*root, "UI_JOIN_GUILD_FAILURE", key);
            };
            // Refusals show a message of their own under the common failure title. An invalid
            // session and unlisted codes go to the shared reactions instead, which get the
            // request's name.
            switch (response.ResultCode) {
                case Code::Success: {
                    // Done before the lobby is checked: the player is in the guild now, whether or
                    // not there is still a lobby to show it.
                    GameClient::Instance().CheckAndEnterGuildChattingChannel();
                    if (!root)
                        return;
                    // The response is only lent to this callback, while the message's button is
                    // pressed later, so the button's action shares ownership of a copy.
                    auto joined = std::make_shared<Shared::JoinGuildResponse>(response);
                    root->AddCommonMessagePopup(
                        Localize("UI_JOIN_GUILD_SUCCESS"), Localize("UI_JOIN_GUILD_SUCCESS_MESSAGE", name),
                        Localize("UI_OK"), [root, joined] {
                            // This popup and the ranking below it are closed first, and then the
                            // guild popup opens, provided that the response carried the guild's
                            // data.
                            root->ClosePopupOfKind(JoinGuildPopup::TEMPLATE_PATH, true);
                            CloseGuildRankingPopup(*root, true);
                            if (joined->GuildInfo)
                                AddGuildPopup(*root, *joined->GuildInfo, joined->MemberInfos, joined->GuildDailyReward);
                        });
                    return;
                }
                case Code::InvalidSession: ReactToInvalidSession(Name); return;
                case Code::AlreadyInGuild: fail("UI_ALREADY_IN_GUILD"); return;
                case Code::InvalidGuildId: fail("UI_INVALID_GUILD_ID"); return;
                case Code::ClosedGuild: fail("UI_CLOSED_GUILD"); return;
                case Code::GuildMembersFull: fail("UI_GUILD_MEMBERS_FULL"); return;
                case Code::BlockedUser: fail("UI_JOIN_GUILD_BLOCKED_USER"); return;
                default: HandleUnexpectedResult(Name, EnumName(response.ResultCode)); return;
            }
        };
        GameClient::Instance().CS().Call(std::move(request), std::move(onCompleted), GameClient::StandardOnError(),
                                         GameClient::StandardWaitBeforeRetry());
    });
}

}  // namespace Vexel

/*
 * Shows the player's own guild: its figures, a short strip of effects, the member cards and the
 * button to close or leave it. The long Initialize sets up what does not depend on guild data and
 * then calls the short one, which redraws the rest and is also what the member cards call back
 * after a management request. The strip switches between reputation and ranking effects, whose two
 * initializers share the entry widgets and the effects button. Closing or leaving goes from a
 * question over a locked request to OnGuildLeft, which also copes with a lobby that is already
 * gone.
 */
#include "client/ui/lobby/guild/popups/GuildPopup.h"

#include <algorithm>

#include "client/foundation/Localize.h"
#include "client/foundation/Log.h"
#include "client/foundation/ResourcePool.h"
#include "client/services/GameClient.h"
#include "client/ui/common/popups/TitledPopupPanel.h"
#include "client/ui/common/requests/RequestButtonLock.h"
#include "client/ui/common/requests/RequestReactions.h"
#include "client/ui/lobby/guild/GuildOpeners.h"
#include "client/ui/lobby/guild/GuildTexts.h"
#include "client/ui/lobby/guild/popups/DescriptionBubblePopup.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/ScrollView.h"
#include "shared/protocols/GuildOperations.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/social/GuildStaticDataRepository.h"

namespace Vexel {

using namespace ScreenKit;
using Shared::GuildMemberRole;
using Shared::PublicGuildInfo;
using Shared::PublicGuildMemberInfo;

namespace {

// The remembered role is kept per account, so accounts on one device do not mix theirs; -1 takes
// the place of the id when no client is running.
std::string RoleKey() {
    const GameClient* client = RunningClient();
    return Format("PreviousGuildMemberRole_{0}", client ? client->CS().CachedAccountId() : -1);
}

Label& InfoLabel(Widget& parent, std::string name, Vec2 size, const TextStyle& style = CaptionText()) {
    return AddText(parent, std::move(name), "", style.OnOneLine(), {.Size = size, .Input = false});
}

VexelButton& HelpButton(Widget& parent, std::string name) {
    VexelButton& button = Place(SecondaryButton(parent, std::move(name), "?"), {.Size = {84, 84}});
    // Drops the minimum size the button was made with, which could otherwise win over the 84 by 84
    // above.
    button.SetMinSize({});
    button.ButtonText()->SetStyle(HeadingText().OnOneLine());
    return button;
}

void ShowTab(VexelButton& button, const char* sprite) {
    button.ButtonImage().SetSprite(ResourcePool::Instance().LoadResource<Sprite>(sprite));
}

// Three tabs share the panel's width, so a tab keeps only a narrow rim round its caption: at the usual padding of a
// button "Reputation effects" had to shrink well below its neighbours.
VexelButton& TabButton(Widget& parent, std::string name) {
    constexpr float CaptionRim = 14;
    VexelButton& button = Place(SecondaryButton(parent, std::move(name)), {.Size = {290, SmallButtonHeight}});
    // The rim takes 14 on each side, so 290 - 2 * 14 = 262 of the width is left for the caption.
    button.EditChildLayout()->Padding = Insets(CaptionRim, 0, CaptionRim, 12);
    button.ButtonText()->SetStyle(CaptionText().OnOneLine());
    return button;
}

}  // namespace

GuildPopup::GuildPopup() {
    const TitledPopupPanel frame = AddTitledPopupPanel(*this, "_guildText", "_closeButton", 1000);
    _guildText = &frame.Title;
    _closeButton = &frame.CloseButton;
    Image& panel = frame.Panel;

    Widget& top = AddRow(panel, "_overview");
    top.EditChildLayout()->Vertical = Align::Start;
    Widget& info = AddColumn(top, "_info");
    info.EditChildLayout()->Horizontal = Align::Start;
    info.EditChildLayout()->Spacing = 8;
    Widget& nameRow = AddRow(info, "_nameRow");
    _guildNameText = &InfoLabel(nameRow, "_guildNameText", {150, 60});
    // The longest name, sixteen wide letters, shrinks further than other texts to stay in its box.
    TextStyle nameStyle = HeadingText();
    nameStyle.MinScale = 0.3f;
    _guildNameValueText = &InfoLabel(nameRow, "_guildNameValueText", {260, 70}, nameStyle);
    _guildDescriptionButton = &HelpButton(nameRow, "_guildDescriptionButton");
    Widget& countRow = AddRow(info, "_memberCountRow");
    _guildMemberCountText = &InfoLabel(countRow, "_guildMemberCountText", {150, 60});
    _guildMemberCountValueText = &InfoLabel(countRow, "_guildMemberCountValueText", {300, 60}, BodyText());
    Widget& rankRow = AddRow(info, "_rankRow");
    _guildRankText = &InfoLabel(rankRow, "_guildRankText", {150, 60});
    _guildRankValueText = &InfoLabel(rankRow, "_guildRankValueText", {130, 60}, BodyText().Tinted(Colors::Gold));
    _guildRankingButton = &Place(SecondaryButton(rankRow, "_guildRankingButton"), {.Size = {230, 90}});
    _guildRankingButton->ButtonText()->SetStyle(CaptionText().OnOneLine());
    Widget& levelRow = AddRow(info, "_reputationRow");
    _reputationLevelText = &InfoLabel(levelRow, "_reputationLevelText", {300, 60}, BodyText().Tinted(Colors::Gold));
    _reputationDescriptionButton = &HelpButton(levelRow, "_reputationDescriptionButton");
    _reputationPointSlider = &AddReputationSlider(info, "_reputationPointSlider", {540, 40});
    _reputationPointText = &InfoLabel(info, "_reputationPointText", {540, 50});

    _guildEffectSimpleDisplayersBackground =
        &Place(AddImage(top, "_guildEffectSimpleDisplayersBackground"), {.Size = {340, 420}});
    // The cast holds because the widget was created by AddImage in the statement above; whoever
    // replaces it with another kind of widget has to change this line too.
    static_cast<Image*>(_guildEffectSimpleDisplayersBackground)->SetShape(InsetShape());
    // RebuildReputationEffectsLayout puts some entries halfway over the edge; without clipping
    // they would be drawn outside the strip.
    _guildEffectSimpleDisplayersBackground->ClipsChildren = true;
    for (int i = 0; i < EffectStripEntries; ++i) {
        auto& entry = _guildEffectSimpleDisplayersBackground->AddChild<GuildEffectSimpleDisplayer>(
            "_guildEffectSimpleDisplayer" + std::to_string(i));
        // With the anchor on the middle of one edge and the pivot in the entry's centre, the
        // layout only has to give the distance of each centre from that edge.
        entry.SetAnchors({0.5f, 0}, {0.5f, 0});
        entry.SetPivot({0.5f, 0.5f});
        _guildEffectSimpleDisplayers[static_cast<std::size_t>(i)] = &entry;
    }

    Widget& tabs = AddRow(panel, "_effectTabs");
    _reputationEffectsButton = &TabButton(tabs, "_reputationEffectsButton");
    _guildRankingEffectsButton = &TabButton(tabs, "_guildRankingEffectsButton");
    _guildEffectButton = &TabButton(tabs, "_guildEffectButton");

    _guildMembersText = &InfoLabel(panel, "_guildMembersText", {920, 60}, HeadingText());
    _guildMemberDisplayersBackground = &AddList(panel, "_guildMemberDisplayersBackground");
    _guildMemberDisplayersBackground->SetSize({920, 420});
    _guildMemberDisplayersBackground->Content().SetChildLayout(
        {.Kind = LayoutKind::Column, .Spacing = 8, .Padding = 8, .Horizontal = Align::Stretch});

    Widget& bottom = AddRow(panel, "_actions");
    _closeOrLeaveGuildButton = &Place(SecondaryButton(bottom, "_closeOrLeaveGuildButton"), {.Size = {340, 120}});
    _guildChattingButton = &bottom.AddChild<GuildChattingButton>("_guildChattingButton");
}

// Gives no value when the stored text does not parse as a role; ShowRememberedRoleNotice then has
// nothing to compare with.
std::optional<GuildMemberRole> GuildPopup::PreviousGuildMemberRole() {
    return TryParseEnum<GuildMemberRole>(Preferences::Current().GetString(RoleKey()));
}

// The role is stored by its enumerator's name, so renaming an enumerator would make roles saved
// under the old name unreadable.
void GuildPopup::SetPreviousGuildMemberRole(std::optional<GuildMemberRole> role) {
    Preferences::Current().SetString(RoleKey(), role ? EnumName(*role) : std::string());
}

// For opening the popup. _root has to be set before the call at the end, because the short
// overload hands it to the chat button and the member cards.
void GuildPopup::Initialize(CloseRequester closeRequester, bool isCloseOnOutsideClick, LobbySceneUIRoot& root,
                            const PublicGuildInfo& guildInfo, std::vector<PublicGuildMemberInfo> memberInfos,
                            std::int64_t userId) {
    InitializeBase(std::move(closeRequester), isCloseOnOutsideClick);
    _root = &root;
    _guildText->SetText(Localize("UI_GUILD"));
    CloseOnClick(*_closeButton, false);
    // Here and below handlers are cleared before one is added, so that filling the popup again
    // does not make one click act twice.
    _guildDescriptionButton->onClick().Clear();
    _guildDescriptionButton->onClick().Add(
        [this] { AddDescriptionBubblePopup(*_guildDescriptionButton, "UI_GUILD_DESCRIPTION"); });
    _reputationDescriptionButton->onClick().Clear();
    _reputationDescriptionButton->onClick().Add(
        [this] { AddDescriptionBubblePopup(*_reputationDescriptionButton, "UI_GUILD_REPUTATION_DESCRIPTION"); });
    Initialize(guildInfo, std::move(memberInfos), userId);
}

// Also runs on an open popup, with the guild the server returned for a management request.
// Whatever depends on guild data has to be set here and not in the long overload, or it would go
// stale after such a request.
void GuildPopup::Initialize(const PublicGuildInfo& guildInfo, std::vector<PublicGuildMemberInfo> memberInfos,
                            std::int64_t userId) {
    const auto own = std::ranges::find(memberInfos, userId, &PublicGuildMemberInfo::Id);
    // Checked before this overload changes anything: a list that lacks the player, or holds them
    // twice, throws and leaves the figures and cards as they were.
    if (own == memberInfos.end() || std::ranges::count(memberInfos, userId, &PublicGuildMemberInfo::Id) != 1)
        throw LogicErrorException(
            Format("The member list of guild {0} must hold account {1} once.", guildInfo.Id, userId));
    // Copied now, because the sort further down moves the elements and `own` could then point at
    // another member.
    const GuildMemberRole ownRole = own->Role;

    _closeOrLeaveGuildButton->SetInteractable(true);
    _closeOrLeaveGuildButton->onClick().Clear();
    // The guild is captured by value, so the member count tested on the click is the one from this
    // fill.
    _closeOrLeaveGuildButton->onClick().Add(
        [this, guildInfo, ownRole] { RequestCloseOrLeaveGuild(guildInfo, ownRole); });
    _closeOrLeaveGuildButton->ButtonText()->SetText(
        Localize(ownRole == GuildMemberRole::Leader ? "UI_CLOSE_GUILD" : "UI_LEAVE_GUILD"));
    _guildChattingButton->Initialize(*_root);

    _guildNameText->SetText(Localize("UI_GUILD_NAME"));
    _guildNameValueText->SetPlainLine(guildInfo.Name);
    const ReputationProgress reputation = ReputationOf(guildInfo.ReputationPoint);
    _guildMemberCountText->SetText(Localize("UI_GUILD_MEMBERS"));
    // The cap on members comes from the reputation and not from the guild's own data.
    _guildMemberCountValueText->SetPlainText(Format("{0} / {1}", guildInfo.MemberCount, reputation.MemberCap));
    _guildRankingButton->SetInteractable(true);
    _guildRankingButton->onClick().Clear();
    _guildRankingButton->onClick().Add([this, guildInfo] { AddGuildRankingPopup(*_root, guildInfo); });
    _guildRankingButton->ButtonText()->SetText(Localize("UI_OPEN_GUILD_RANKING"));
    _guildRankText->SetText(Localize("UI_GUILD_RANK"));
    // Ranks count from 0, so the guild with rank 0 is shown as number 1.
    _guildRankValueText->SetText(Localize("UI_RANK", guildInfo.Rank + 1));
    ShowReputation(reputation, *_reputationLevelText, *_reputationPointSlider, *_reputationPointText);

    _guildRankingEffectsButton->onClick().Clear();
    _guildRankingEffectsButton->onClick().Add(
        [this, rank = guildInfo.Rank] { InitializeForGuildRankingEffects(rank); });
    _guildRankingEffectsButton->ButtonText()->SetText(Localize("UI_GUILD_RANKING_EFFECTS"));
    _reputationEffectsButton->onClick().Clear();
    _reputationEffectsButton->onClick().Add(
        [this, level = reputation.Level] { InitializeForReputationEffects(level); });
    _reputationEffectsButton->ButtonText()->SetText(Localize("UI_GUILD_REPUTATION_EFFECTS"));
    // Every fill returns to the reputation tab, even if the ranking tab was open before.
    InitializeForReputationEffects(reputation.Level);

    _guildMembersText->SetText(Localize("UI_GUILD_MEMBERS"));
    ResourcePool& pool = ResourcePool::Instance();
    // The cards go back before new ones are taken, so that those just returned can be used again
    // for the new list.
    for (GuildMemberDisplayer* card : _guildMemberDisplayers)
        pool.PutBackInstance(GuildMemberDisplayer::TEMPLATE_PATH, *card);
    _guildMemberDisplayers.clear();
    // The highest weekly contribution comes first. std::ranges::sort is not stable, so members
    // with equal points may change places between two fills.
    std::ranges::sort(memberInfos, std::greater{}, &PublicGuildMemberInfo::WeeklyContributionPoint);
    // The cards keep this callback and it runs only after the player has read an answer, when the
    // popup may be gone; the handle then makes it do nothing. The account id goes along because
    // the new list is searched for the player again.
    const auto reinitialize = [popup = Handle<GuildPopup>(this), userId](
                                  const PublicGuildInfo& info, const std::vector<PublicGuildMemberInfo>& members) {
        if (GuildPopup* open = popup.Get())
            open->Initialize(info, members, userId);
    };
    for (const PublicGuildMemberInfo& member : memberInfos) {
        auto& card = pool.InstantiateFromResource<GuildMemberDisplayer>(GuildMemberDisplayer::TEMPLATE_PATH);
        card.SetParent(&_guildMemberDisplayersBackground->Content(), Keep::Local);
        card.SetLocalPosition({});
        card.SetLocalScale(1);
        card.Initialize(*_root, guildInfo.Id, member, ownRole, reinitialize);
        _guildMemberDisplayers.push_back(&card);
    }
    ShowRememberedRoleNotice(ownRole);
}

// Tells the player that their role has changed since the last fill. The new role is stored before
// any exit, so a change is told once: going from Member to Deputy gives a message now, and the
// next fill finds Deputy on both sides.
void GuildPopup::ShowRememberedRoleNotice(GuildMemberRole ownRole) {
    const std::optional<GuildMemberRole> previous = PreviousGuildMemberRole();
    SetPreviousGuildMemberRole(ownRole);
    // A former leader gets no message, whatever the new role. These exits also give the cases
    // below their meaning: with Leader and an unchanged role ruled out, a present Member must have
    // been a deputy, which is why that case speaks of a dismissal.
    if (!previous || *previous == GuildMemberRole::Leader || *previous == ownRole)
        return;
    const auto [title, message] = [ownRole]() -> std::pair<const char*, const char*> {
        switch (ownRole) {
            case GuildMemberRole::Leader: return {"UI_DELEGATE_GUILD_LEADER", "UI_DELEGATED_AS_LEADER_MESSAGE"};
            case GuildMemberRole::Deputy: return {"UI_APPOINT_GUILD_DEPUTY", "UI_APPOINTED_AS_DEPUTY_MESSAGE"};
            case GuildMemberRole::Member: return {"UI_DISMISS_GUILD_DEPUTY", "UI_DISMISSED_AS_DEPUTY_MESSAGE"};
        }
        // Reached only by a value that none of the cases names. Having no default lets the
        // compiler warn when a role is added without a message.
        ThrowUnknownRole(ownRole);
    }();
    _root->AddCommonMessagePopup(Localize(title), Localize(message), Localize("UI_OK"), {});
}

// Makes reputation the chosen tab. Its button cannot be pressed while its entries are shown, and
// the shared effects button is pointed at the full reputation list.
void GuildPopup::InitializeForReputationEffects(int reputationLevel) {
    _reputationEffectsButton->SetInteractable(false, false);
    ShowTab(*_reputationEffectsButton, TOGGLE_LEFT_ON);
    _guildRankingEffectsButton->SetInteractable(true);
    ShowTab(*_guildRankingEffectsButton, TOGGLE_RIGHT_OFF);
    const auto& guilds = Shared::StaticDataRepository::Instance().Guilds();
    const auto rewards = guilds.ReputationLevelRewards();
    const int n = EffectStripEntries;
    const int levels = guilds.MaxReputationLevel();
    // Puts the window of n entries around the present level and keeps it inside the table. If n
    // were 4 with 20 levels, level 10 would give 10 + 2 - 4 = 8, so two entries up to the level
    // and two beyond it; level 1 would give -1, raised to 0, and level 19 would give 17, lowered
    // to 16. Using the level as a position assumes one reward per level.
    const int start = std::clamp(reputationLevel + n / 2 - n, 0, std::max(0, levels - n));
    for (int i = 0; i < n; ++i) {
        const auto index = static_cast<std::size_t>(start + i);
        GuildEffectSimpleDisplayer& entry = *_guildEffectSimpleDisplayers[static_cast<std::size_t>(i)];
        // An entry past the end of the table is hidden, or it would keep showing an effect from an
        // earlier fill.
        entry.SetActive(index < rewards.size());
        if (index < rewards.size())
            entry.InitializeForReputationEffect(rewards[index], reputationLevel >= rewards[index].RequiredLevel);
    }
    // The first flag says that the window begins at the first reward. The second says that the
    // clamp pulled it back from the end: with n = 4 and 20 levels that is so for level 19, as 20 -
    // 19 < 2, but not for level 18.
    RebuildReputationEffectsLayout(start < 1, levels - reputationLevel < n / 2);
    _guildEffectButton->SetInteractable(true);
    _guildEffectButton->onClick().Clear();
    _guildEffectButton->onClick().Add(
        [this, reputationLevel] { AddGuildEffectPopupForReputationEffect(*_root, reputationLevel); });
    _guildEffectButton->ButtonText()->SetText(Localize("UI_GUILD_EFFECTS"));
}

void GuildPopup::InitializeForGuildRankingEffects(std::int64_t guildRank) {
    _guildRankingEffectsButton->SetInteractable(false, false);
    ShowTab(*_guildRankingEffectsButton, TOGGLE_RIGHT_ON);
    _reputationEffectsButton->SetInteractable(true);
    ShowTab(*_reputationEffectsButton, TOGGLE_LEFT_OFF);
    const auto rewards = Shared::StaticDataRepository::Instance().Guilds().GuildRankingRewards();
    const auto isActive = [guildRank](const Shared::GuildRankingRewardStaticData& reward) {
        // The same test as in GuildEffectPopup::InitializeForGuildRankingEffect; if only one of
        // them changed, the strip and the full list would disagree.
        return guildRank >= 0 && reward.RequiredRank >= guildRank;
    };
    const int n = EffectStripEntries;
    const int count = static_cast<int>(rewards.size());
    // A rank is no position in the table, so the number of active rewards takes the place the
    // level has in the reputation tab. This needs a table with the active rewards in front.
    const int active = static_cast<int>(std::ranges::count_if(rewards, isActive));
    // If n were 4, then 6 active rewards of 10 would give 6 + 2 - 4 = 4, and the strip would show
    // rewards 4 to 7 with 4 and 5 active.
    const int start = std::clamp(active + n / 2 - n, 0, std::max(0, count - n));
    for (int i = 0; i < n; ++i) {
        const auto index = static_cast<std::size_t>(start + i);
        GuildEffectSimpleDisplayer& entry = *_guildEffectSimpleDisplayers[static_cast<std::size_t>(i)];
        entry.SetActive(index < rewards.size());
        if (index < rewards.size())
            entry.InitializeForGuildRankingEffect(rewards[index], isActive(rewards[index]));
    }
    RebuildReputationEffectsLayout(start < 1, count - active < n / 2);
    _guildEffectButton->SetInteractable(true);
    _guildEffectButton->onClick().Clear();
    _guildEffectButton->onClick().Add(
        [this, guildRank] { AddGuildEffectPopupForGuildRankingEffect(*_root, guildRank); });
    _guildEffectButton->ButtonText()->SetText(Localize("UI_GUILD_EFFECTS"));
}

// Spreads the entries evenly along the strip and lets the list seem to run on where it does. An
// end that is flagged shows its entry whole, and an end that is not has its entry cut in half by
// the edge. If both flags are set, the first one decides.
void GuildPopup::RebuildReputationEffectsLayout(bool showFirst, bool showLast) {
    const float stripHeight = _guildEffectSimpleDisplayersBackground->Size().Y;
    const float entryHeight = _guildEffectSimpleDisplayers[0]->Size().Y;
    const auto n = static_cast<float>(EffectStripEntries);
    // c counts the gaps and d the entry heights that are visible. With one whole end there is a
    // gap at that end as well and only half an entry is lost; with two cut ends a whole entry is
    // lost and the gaps lie only between entries.
    const float c = showFirst || showLast ? n : n - 1;
    const float d = showFirst || showLast ? n - 0.5f : n - 1;
    // If n were 4, with entries 100 high in a strip of 420, a flagged end would give 100 + (420 -
    // 350) / 4 = 117.5, and no flag 100 + (420 - 300) / 3 = 140.
    const float step = entryHeight + (stripHeight - entryHeight * d) / c;
    // The offset is to the first entry's centre. In the same example showFirst gives 117.5 - 50 =
    // 67.5, so the centres lie at 67.5, 185, 302.5 and 420, the last one right on the far edge.
    // With 0 the first centre lies on the near edge instead.
    const float base = showFirst ? step - entryHeight / 2 : 0;
    for (int i = 0; i < EffectStripEntries; ++i)
        _guildEffectSimpleDisplayers[static_cast<std::size_t>(i)]->SetAnchoredPosition(
            {0, base + step * static_cast<float>(i)});
}

// A leader can only close the guild and anyone else can only leave it, so the role picks the
// question and the request behind it.
void GuildPopup::RequestCloseOrLeaveGuild(const PublicGuildInfo& guildInfo, GuildMemberRole userRole) {
    if (userRole == GuildMemberRole::Leader) {
        // A leader with other members is turned away here, without a question or a request.
        if (guildInfo.MemberCount != 1) {
            ShowRequestFailure(*_root, "UI_CLOSE_GUILD_FAILURE", "UI_CLOSE_GUILD_HAS_OTHER_MEMBERS");
            return;
        }
        // The question can outlast the popup, so OK looks it up through a handle and sends nothing
        // if it is gone.
        _root->AddOKCancelPopup(Localize("UI_CLOSE_GUILD"), Localize("UI_CLOSE_GUILD_MESSAGE", guildInfo.Name),
                                Localize("UI_OK"),
                                [popup = Handle<GuildPopup>(this), guildInfo] {
                                    if (GuildPopup* open = popup.Get())
                                        open->RequestCloseGuild(guildInfo);
                                },
                                Localize("UI_CANCEL"), {});
        return;
    }
    _root->AddOKCancelPopup(Localize("UI_LEAVE_GUILD"), Localize("UI_LEAVE_GUILD_MESSAGE", guildInfo.Name),
                            Localize("UI_OK"),
                            [popup = Handle<GuildPopup>(this), guildInfo] {
                                if (GuildPopup* open = popup.Get())
                                    open->RequestLeaveGuild(guildInfo);
                            },
                            Localize("UI_CANCEL"), {});
}

void GuildPopup::RequestCloseGuild(const PublicGuildInfo& guildInfo) {
    if (!_closeOrLeaveGuildButton->IsActive())
        return;
    RequestButtonLock::TrySend(*_closeOrLeaveGuildButton, [this, guildInfo](std::function<void()> unlock) {
        Shared::CloseGuildRequest request;
        request.GuildId = guildInfo.Id;
        // The callback holds a copy of the guild and a handle to the lobby but no pointer to the
        // popup, since the answer may arrive after the popup has closed.
        auto onCompleted = [unlock, lobby = Handle<LobbySceneUIRoot>(_root),
                            guildInfo](Shared::CloseGuildResponse& response) {
            using Code = Shared::CloseGuildResultCode;
            constexpr const char* Name = "CloseGuildRequest";
            // Comes before the switch, so every result releases the button, including those that
            // only show a failure.
            unlock();
            // The lobby may have been left while the request was retried; the answer then only ends the chat.
            LobbySceneUIRoot* root = lobby.Get();
            const auto fail = [root](const char* key) {
                if (root)
                    ShowRequestFailure(*root, "UI_CLOSE_GUILD_FAILURE", key);
            };
            switch (response.ResultCode) {
                case Code::Success: OnGuildLeft(root, guildInfo, true); return;
                case Code::InvalidSession: ReactToInvalidSession(Name); return;
                case Code::NotInGuild: fail("UI_NOT_IN_GUILD_MESSAGE"); return;
                case Code::InvalidGuildId: fail("UI_INVALID_GUILD_ID"); return;
                case Code::NotGuildLeader: fail("UI_CLOSE_GUILD_NOT_GUILD_LEADER"); return;
                // Possible despite the test of the member count before the question, because that
                // count dates from the last fill and someone may have joined since.
                case Code::HasOtherMembers: fail("UI_CLOSE_GUILD_HAS_OTHER_MEMBERS"); return;
                default: HandleUnexpectedResult(Name, EnumName(response.ResultCode)); return;
            }
        };
        GameClient::Instance().CS().Call(std::move(request), std::move(onCompleted), GameClient::StandardOnError(),
                                         GameClient::StandardWaitBeforeRetry());
    });
}

// Takes the same course as RequestCloseGuild; a change to the locking or to the handling of the
// answer there most likely belongs here too.
void GuildPopup::RequestLeaveGuild(const PublicGuildInfo& guildInfo) {
    if (!_closeOrLeaveGuildButton->IsActive())
        return;
    RequestButtonLock::TrySend(*_closeOrLeaveGuildButton, [this, guildInfo](std::function<void()> unlock) {
        Shared::LeaveGuildRequest request;
        request.GuildId = guildInfo.Id;
        auto onCompleted = [unlock, lobby = Handle<LobbySceneUIRoot>(_root),
                            guildInfo](Shared::LeaveGuildResponse& response) {
            using Code = Shared::LeaveGuildResultCode;
            constexpr const char* Name = "LeaveGuildRequest";
            unlock();
            // The lobby may have been left while the request was retried; the answer then only ends the chat.
            LobbySceneUIRoot* root = lobby.Get();
            const auto fail = [root](const char* key) {
                if (root)
                    ShowRequestFailure(*root, "UI_LEAVE_GUILD_FAILURE", key);
            };
            switch (response.ResultCode) {
                case Code::Success: OnGuildLeft(root, guildInfo, false); return;
                case Code::InvalidSession: ReactToInvalidSession(Name); return;
                case Code::NotInGuild: fail("UI_NOT_IN_GUILD_MESSAGE"); return;
                case Code::InvalidGuildId: fail("UI_INVALID_GUILD_ID"); return;
                // Possible when the leadership has passed to the player since the last fill, as
                // the popup still treats them by the role it read then.
                case Code::GuildLeader: fail("UI_LEAVE_GUILD_GUILD_LEADER"); return;
                default: HandleUnexpectedResult(Name, EnumName(response.ResultCode)); return;
            }
        };
        GameClient::Instance().CS().Call(std::move(request), std::move(onCompleted), GameClient::StandardOnError(),
                                         GameClient::StandardWaitBeforeRetry());
    });
}

void OnGuildLeft(LobbySceneUIRoot* root, const PublicGuildInfo& guildInfo, bool closed) {
    // The old role must not be carried into the next guild: a deputy who leaves and joins another
    // guild as a plain member would otherwise be told there of a dismissal.
    GuildPopup::SetPreviousGuildMemberRole(std::nullopt);
    if (root)
        root->AddCommonMessagePopup(
            Localize(closed ? "UI_CLOSE_GUILD_SUCCESS" : "UI_LEAVE_GUILD_SUCCESS"),
            Localize(closed ? "UI_CLOSE_GUILD_SUCCESS_MESSAGE" : "UI_LEAVE_GUILD_SUCCESS_MESSAGE", guildInfo.Name),
            Localize("UI_OK"), [root] {
                // Runs when the player confirms the message, so the guild popup stays behind it
                // until then. The ranking opens with no own guild, unlike the call from the
                // popup's ranking button, which passes one.
                CloseGuildPopup(*root, true);
                AddGuildRankingPopup(*root, std::nullopt);
            });
    GameClient& client = GameClient::Instance();
    // The job goes on after this function has returned. It holds the client by reference, which
    // works because the client is the shared instance and not a local.
    client.AsyncDispatcher().RunOrReserveAsyncJob([&client] { return LeaveGuildChattingChannel(client); });
}

// The chat connection is dropped and the messages are marked as read only once the server has
// confirmed the leave. On a refusal the connection stays as it is, and the player sees no message,
// just an entry in the log.
Task<> LeaveGuildChattingChannel(GameClient& client) {
    const CILeaveGuildChattingChannelResponse response = co_await client.CI().LeaveGuildChattingChannelAsync();
    if (response.ResultCode == CILeaveGuildChattingChannelResultCode::Success) {
        client.CI().Disconnect();
        client.MarkReadChattingMessages();
    } else {
        Log::I().Error(Format("Failed LeaveGuildChattingChannelAsync. [{0}]", EnumName(response.ResultCode)));
    }
}

}  // namespace Vexel

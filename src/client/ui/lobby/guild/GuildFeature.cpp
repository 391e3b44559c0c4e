/*
 * Connects the guild screens to the lobby: it registers their templates with the resource pool,
 * then the guild button, its badge and unlock behaviour, and the chat overlay with the lobby's
 * features. The features keep callbacks that receive the lobby root when they run, so no lobby is
 * needed at registration. The button is shared between those callbacks by its node name alone, and
 * a tap on it hands over to AddGuildPopupOrGuildRankingPopup.
 */
#include "client/foundation/Localize.h"
#include "client/foundation/ResourcePool.h"
#include "client/ui/framework/ScreenKit.h"
#include "client/ui/framework/UIServices.h"
#include "client/ui/lobby/guild/GuildOpeners.h"
#include "client/ui/lobby/guild/GuildTexts.h"
#include "client/ui/lobby/guild/chat/GuildChattingOverlay.h"
#include "client/ui/lobby/guild/chat/GuildChattingPopup.h"
#include "client/ui/lobby/guild/popups/ChangeGuildNoticePopup.h"
#include "client/ui/lobby/guild/popups/CreateGuildPopup.h"
#include "client/ui/lobby/guild/popups/DescriptionBubblePopup.h"
#include "client/ui/lobby/guild/popups/GuildDailyRewardPopup.h"
#include "client/ui/lobby/guild/popups/GuildEffectPopup.h"
#include "client/ui/lobby/guild/popups/GuildMemberManagementPopup.h"
#include "client/ui/lobby/guild/popups/GuildPopup.h"
#include "client/ui/lobby/guild/popups/GuildRankingPopup.h"
#include "client/ui/lobby/guild/popups/JoinGuildPopup.h"

namespace Vexel {

namespace {

// The one-argument form is used for types created without extra arguments; those that need
// constructor arguments pass a factory lambda instead.
void RegisterGuildTemplates(ResourcePool& pool) {
    pool.RegisterTemplate<GuildPopup>(GuildPopup::TEMPLATE_PATH);
    pool.RegisterTemplate<GuildMemberDisplayer>(GuildMemberDisplayer::TEMPLATE_PATH);
    pool.RegisterTemplate<GuildMemberManagementPopup>(GuildMemberManagementPopup::TEMPLATE_PATH);
    pool.RegisterTemplate<CreateGuildPopup>(CreateGuildPopup::TEMPLATE_PATH);
    pool.RegisterTemplate<ChangeGuildNoticePopup>(ChangeGuildNoticePopup::TEMPLATE_PATH);
    pool.RegisterTemplate<JoinGuildPopup>(JoinGuildPopup::TEMPLATE_PATH);
    pool.RegisterTemplate<GuildRankingPopup>(GuildRankingPopup::TEMPLATE_PATH);
    pool.RegisterTemplate<GuildDisplayer>(GuildDisplayer::TEMPLATE_PATH);
    pool.RegisterTemplate<GuildEffectPopup>(GuildEffectPopup::TEMPLATE_PATH);
    pool.RegisterTemplate<GuildEffectDisplayer>(GuildEffectDisplayer::TEMPLATE_PATH);
    // One icon class serves two templates, so it is registered once under each path.
    pool.RegisterTemplate<GuildEffectIcon>(GuildEffectIcon::RANKING_TEMPLATE_PATH);
    pool.RegisterTemplate<GuildEffectIcon>(GuildEffectIcon::REPUTATION_TEMPLATE_PATH);
    pool.RegisterTemplate<GuildDailyRewardPopup>(GuildDailyRewardPopup::TEMPLATE_PATH);
    pool.RegisterTemplate<GuildChattingPopup>(GuildChattingPopup::TEMPLATE_PATH);
    pool.RegisterTemplate<GuildChattingSystemMessageDisplayer>(GuildChattingSystemMessageDisplayer::TEMPLATE_PATH);
    // The left and right message templates share a class and differ only in the flag given to its
    // constructor.
    pool.RegisterTemplate(GuildChattingMessageDisplayer::LEFT_TEMPLATE_PATH,
                          []() -> Node& { return Node::Create<GuildChattingMessageDisplayer>({}, false); });
    pool.RegisterTemplate(GuildChattingMessageDisplayer::RIGHT_TEMPLATE_PATH,
                          []() -> Node& { return Node::Create<GuildChattingMessageDisplayer>({}, true); });
    pool.RegisterTemplate<DescriptionBubblePopup>(DescriptionBubblePopup::TEMPLATE_PATH);
    pool.RegisterTemplate(DescriptionBubblePopup::EFFECT_TEMPLATE_PATH,
                          []() -> Node& { return Node::Create<DescriptionBubblePopup>({}, 2); });
}

// Lit from the day after the last daily reward, and while the guild chat holds unread messages.
bool HasGuildButtonBadge(const Shared::UserGameData& data, DateTime utcNow) {
    // Compares calendar days in UTC, not elapsed hours. A reward received at 23:50 lights the
    // badge again at 00:00, ten minutes later, while one received at 00:10 keeps it dark until the
    // next midnight unless chat is unread.
    return data.GuildDailyRewardReceivedAt.Date() < utcNow.Date() || HasUnreadChattingMessages();
}

// Null when the main page has no such node or it is not a VexelButton, so callers must check. The
// name must stay equal to the one given to SecondaryButton in RegisterGuildFeature.
VexelButton* GuildButton(LobbySceneUIRoot& root) {
    return dynamic_cast<VexelButton*>(root.MainPage().FindDescendant("_guildButton"));
}

}  // namespace

void RegisterGuildFeature(LobbyFeatures& features, ResourcePool& pool) {
    RegisterGuildTemplates(pool);
    features.RegisterContentLook(
        Shared::ContentType::Guild,
        [](LobbySceneUIRoot& root, bool unlocked) {
            if (VexelButton* button = GuildButton(root))
                button->SetActive(unlocked);
            // Runs whether or not the button was found, and after its active state has changed, so
            // the groups are updated from the new state.
            root.MainPage().UpdateSideButtonGroups();
        },
        {.Picture = "Lobbys/UIs/Guilds/Sprites/GuildButtonIcon",
         .Target = [](LobbySceneUIRoot& root) { return static_cast<Widget*>(GuildButton(root)); }});
    // A side button of the main page, under the menu on the left, rather than one more row of the centre column.
    features.RegisterMainPageButton(MainPageSlot::LeftColumn, [](LobbySceneUIRoot& root, Widget&) -> Widget& {
        VexelButton& button = ScreenKit::SecondaryButton(root.MainPage(), "_guildButton", Localize("UI_GUILD"));
        // The minimum is cleared before the size is set, so that it cannot hold the button above
        // 190 by 110.
        button.SetMinSize({});
        button.SetSize({190, 110});
        button.ButtonText()->SetStyle(Engine::Theme::CaptionText().OnOneLine());
        button.PinTo(Anchor::TopLeft, {20, -330});
        // The badge condition is a callback that reads the player data and clock whenever it is
        // evaluated, so it follows later changes. It holds the root by reference and must not
        // outlive the lobby.
        AddBadge(button, [&root] { return HasGuildButtonBadge(root.PlayerData(), UIServices::Current().UtcNow()); });
        // Listeners already on the button are dropped first, so a tap runs the guild opener alone.
        button.onClick().Clear();
        button.onClick().Add([&root] { AddGuildPopupOrGuildRankingPopup(root); });
        return button;
    });
    features.RegisterOverlay([](LobbySceneUIRoot& root) -> LobbyOverlay& {
        return root.AddChild<GuildChattingOverlay>("GuildChattingOverlay", root);
    });
}

}  // namespace Vexel

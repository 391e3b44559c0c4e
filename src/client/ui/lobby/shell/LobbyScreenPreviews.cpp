/*
 * Registers one sample screen per path for the lobby and its popups, each built offline from
 * made-up player data. Nothing is built at registration: a preview's function creates its own
 * lobby in the scene it is handed, then opens or fills the popup on top of it. Popups are opened
 * either through the lobby's own methods or as plain children where the sample data alone would
 * not bring them up. Many previews end by completing the popup's tweens, so that the screen stands
 * in its final state rather than at the start of its opening.
 */
#include "client/ui/lobby/shell/LobbyScreenPreviews.h"

#include "client/foundation/Localize.h"
#include "client/foundation/Log.h"
#include "client/foundation/ResourcePool.h"
#include "client/foundation/ScreenPreviews.h"
#include "client/ui/common/PreviewPlayer.h"
#include "client/ui/framework/UIServices.h"
#include "client/ui/lobby/shell/LobbySceneUIRoot.h"
#include "client/ui/lobby/shell/ReviewPopup.h"
#include "client/ui/lobby/shell/UnifiedRankingPopup.h"
#include "client/ui/lobby/shell/WatchAdPopup.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweener.h"
#include "engine/tween/Tweens.h"

namespace Vexel {

namespace {

// A player some chapters in, short of stamina.
Shared::UserGameData SamplePlayer() {
    Shared::UserGameData data;
    data.Nickname = "Starfarer#4821";
    data.AccountLevel = 7;
    data.AccountExp = 120;
    data.Gold = 48250;
    data.FreeGem = 1320;
    data.Stamina = 12;
    // Taken from the clock of the UI services and not a fixed date, so the stamina was last used
    // at the moment the preview is built.
    data.StaminaLastUsedAt = UIServices::Current().UtcNow();
    // The ClearedChapter preview selects chapter 2, which counts as cleared because it is not
    // above this 3.
    data.ClearedHighestChapter = 3;
    data.HighestStageTimeInSeconds = 0;
    // The ids alone; a mail's subject and dates come separately as mail infos, which the mail box
    // preview supplies by hand.
    data.MailListData.UnrewardedMails = {101, 102};
    return data;
}

}  // namespace

// The scene owns the lobby, and the reference is good only as long as that node. The hooks are
// left empty, so a run handed to `PlayStage` goes nowhere and the lobby stays on screen.
LobbySceneUIRoot& PreviewLobby(Scene& scene, const Shared::UserGameData& player) {
    auto& root = scene.CreateNode<LobbySceneUIRoot>(ISceneUIRoot::NodeName);
    root.Initialize(player, {});
    // Comes after `Initialize`, since it works on the built lobby and on the player data that the
    // lobby holds. What the sample player has already reached is opened here without its notices.
    root.MutableLocker().UnlockDueContentsSilently(root, root.PlayerData());
    return root;
}

// The lobby is built first and the player signed in after it, both from the same data, so the two
// agree whichever of them a popup reads.
LobbySceneUIRoot& SignedInPreviewLobby(Scene& scene, const Shared::UserGameData& player) {
    LobbySceneUIRoot& root = PreviewLobby(scene, player);
    SignInPreviewPlayer(scene, player);
    return root;
}

void RegisterLobbyScreenPreviews(ScreenPreviews& previews) {
    previews.Register("Lobbys/LobbySceneUIRoot", [](Scene& scene) { PreviewLobby(scene, SamplePlayer()); });
    // The chapter card on a chapter already cleared, with its mark.
    previews.Register("Lobbys/LobbySceneUIRoot/ClearedChapter",
                      [](Scene& scene) { PreviewLobby(scene, SamplePlayer()).SetSelectedChapterNumer(2); });
    previews.Register("Lobbys/LobbySceneUIRoot/LongName", [](Scene& scene) {
        Shared::UserGameData data = SamplePlayer();
        data.Nickname = "SpacePirate#1234";
        PreviewLobby(scene, data);
    });
    previews.Register(LevelUpPopup::TEMPLATE_PATH, [](Scene& scene) {
        // Added as a child directly, so it shows without the lobby's own check for a new level.
        // Level 8 is one above the sample player's 7.
        auto& popup = PreviewLobby(scene, SamplePlayer()).AddChild<LevelUpPopup>(LevelUpPopup::TEMPLATE_PATH);
        popup.Initialize(8, {});
    });
    previews.Register(OptionPopup::TEMPLATE_PATH, [](Scene& scene) {
        LobbySceneUIRoot& root = SignedInPreviewLobby(scene, SamplePlayer());
        root.AddOptionPopup();
        // `AddOptionPopup` returns nothing, so the popup is fetched back from the lobby; the
        // dereference relies on it having just been opened.
        Tweens::Complete(*root.OpenOptionPopup(), true);
    });
    // The same template as the preview before, in another starting state, so the path takes a
    // suffix to keep the two apart.
    previews.Register("Lobbys/UIs/Option/OptionPopup/RecoveryEmail", [](Scene& scene) {
        LobbySceneUIRoot& root = SignedInPreviewLobby(scene, SamplePlayer());
        root.AddOptionPopup(OptionPopup::InitialState::SetRecoveryEmail);
        Tweens::Complete(*root.OpenOptionPopup(), true);
    });
    previews.Register(ServerSelectorPopup::TEMPLATE_PATH, [](Scene& scene) {
        LobbySceneUIRoot& root = SignedInPreviewLobby(scene, SamplePlayer());
        root.AddOptionPopup();
        OptionPopup& popup = *root.OpenOptionPopup();
        Tweens::Complete(popup, true);
        // Runs the button's click handlers as a tap would, so the account tab is the one behind
        // the server list.
        popup._accountTabButton->OnClick.Invoke();
        Shared::ServiceGroupList servers;
        // A list made here in place of a server's answer. The second entry differs in having an
        // allocation weight of 0, where the first keeps its default.
        servers.ServiceGroups = {{.ServiceNumber = 1, .ServiceName = "Andromeda", .ServiceAddress = "https://a.test/"},
                                 {.ServiceNumber = 2,
                                  .ServiceName = "Cassiopeia",
                                  .ServiceAddress = "https://c.test/",
                                  .AllocationWeight = 0}};
        popup.AddServerSelectorPopup(servers);
    });
    previews.Register(WatchAdPopup::TEMPLATE_PATH, [](Scene& scene) {
        LobbySceneUIRoot& root = PreviewLobby(scene, SamplePlayer());
        root.AddWatchAdPopup("rewarded-high", static_cast<int>(AdContent::QuickEscape), {}, {}, {});
        // The popup just added is the last in the list, which is how the previews reach one that
        // its opening method does not return.
        Tweens::Complete(*root.Popups().back(), true);
    });
    previews.Register(ConfirmPurchasePopup::TEMPLATE_PATH, [](Scene& scene) {
        LobbySceneUIRoot& root = PreviewLobby(scene, SamplePlayer());
        // The price of 980 is below the sample player's 1320 free gems. The purchase action is
        // empty, so confirming buys nothing.
        root.AddConfirmPurchasePopup(
            Localize("UI_SPACE_DEFENCE_BUFF_TITLE"), Localize("UI_CONFIRM_PURCHASE_SPACE_DEFENCE_BUFF"), 980,
            ConfirmPurchasePopup::CurrencyType::Gem,
            [](RewardItemCard& card) { card.Initialize(Shared::RewardItemType::PermanentSpaceCoin, 300); }, {});
        Tweens::Complete(*root.Popups().back(), true);
    });
    previews.Register(MailBoxPopup::TEMPLATE_PATH, [](Scene& scene) {
        Shared::UserGameData player = SamplePlayer();
        // Set before the lobby is built, because the lobby works from the data it is given then.
        // The three ids match those of the mail infos applied below.
        player.MailListData = {.UnrewardedMails = {101, 102, 103}};
        LobbySceneUIRoot& root = PreviewLobby(scene, player);
        const DateTime now = UIServices::Current().UtcNow();
        // The expiry times are spread out on purpose of display: 6.5 days, 5 hours and 20 days
        // from now, so days and hours both occur.
        root.Mails()->ApplyMailInfos({{.Id = 101,
                                       .MailSender = Shared::MailSender::Zavod,
                                       .ValidAt = now - TimeSpan::FromDays(1),
                                       .ExpiredAt = now + TimeSpan::FromDays(6.5),
                                       .RewardItemWrapperId = "PeriodicMail_Weekend",
                                       .Subject = "Welcome aboard, captain!"},
                                      {.Id = 102,
                                       .ValidAt = now - TimeSpan::FromDays(2),
                                       .ExpiredAt = now + TimeSpan::FromHours(5),
                                       .RewardItemWrapperId = "Invalid",
                                       .Subject = "Maintenance is over"},
                                      {.Id = 103,
                                       .MailSender = Shared::MailSender::Gum,
                                       .ValidAt = now - TimeSpan::FromDays(3),
                                       .ExpiredAt = now + TimeSpan::FromDays(20),
                                       .RewardItemWrapperId = "SpaceCoinExchange_Gem",
                                       .Subject = "Sorry for the wait"}});
        // Done before the popup is initialised from the same manager, so mail 102 is already
        // completed when the list is built, beside two that are not.
        root.Mails()->CompleteMail(102, {});
        auto& popup = root.AddChild<MailBoxPopup>(MailBoxPopup::TEMPLATE_PATH);
        popup.Initialize({}, true, *root.Mails());
        Tweens::Complete(popup, true);
    });
    previews.Register(MailInfoPopup::TEMPLATE_PATH, [](Scene& scene) {
        LobbySceneUIRoot& root = PreviewLobby(scene, SamplePlayer());
        const DateTime now = UIServices::Current().UtcNow();
        // Shown as not yet completed. The action given for completing it does nothing and never
        // calls the function it receives.
        root.AddMailInfoPopup({.Id = 101,
                               .MailSender = Shared::MailSender::Zavod,
                               .ValidAt = now,
                               .ExpiredAt = now + TimeSpan::FromDays(7),
                               .RewardItemWrapperId = "PeriodicMail_Weekend",
                               .Subject = "Welcome aboard, captain!",
                               .Body = "Here is a little something to get the engines going."},
                              false, [](std::int64_t, std::function<void()>) {});
        Tweens::Complete(*root.Popups().back(), true);
    });
    previews.Register(UnlockContentPopup::TEMPLATE_PATH, [](Scene& scene) {
        // Names its content and icon outright, so it appears whether or not the sample player's
        // progress would unlock that content.
        auto& popup =
            PreviewLobby(scene, SamplePlayer()).AddChild<UnlockContentPopup>(UnlockContentPopup::TEMPLATE_PATH);
        popup.InitializeForContent(Localize("CONTENT_NAME_RAID"), "Lobbys/UIs/Raids/RaidButtonIcon", nullptr, {});
        Tweens::Complete(popup, true);
    });
    previews.Register(ReviewPopup::TEMPLATE_PATH, [](Scene& scene) {
        LobbySceneUIRoot& root = PreviewLobby(scene, SamplePlayer());
        root.AddReviewPopup();
        Tweens::Complete(*root.Popups().back(), true);
    });
    // Filled by hand, since the pages come from the server for a logged-in account: two players on the podium, the
    // third place vacant, and the player's own row among the others.
    previews.Register(UnifiedRankingPopup::TEMPLATE_PATH, [](Scene& scene) {
        auto& popup =
            PreviewLobby(scene, SamplePlayer()).AddChild<UnifiedRankingPopup>(UnifiedRankingPopup::TEMPLATE_PATH);
        popup._titleText->SetText(Localize("UI_DUNGEON_RANKING"));
        const DateTime now = UIServices::Current().UtcNow();
        // Must stand in rank order, since the podium below uses the index as the place. Ranks
        // count from 0, so Nova with 14 is first and Starfarer with 9 second.
        const std::vector<Shared::PublicUserInfo> entries{{.Rank = 0,
                                                           .Value = 14,
                                                           .Time = now - TimeSpan::FromDays(3),
                                                           .Id = 7,
                                                           .Nickname = "Nova#7",
                                                           .DisguiseKitId = Shared::DisguiseKitId::Zavod_Default,
                                                           .Grade = Shared::Grade::S},
                                                          {.Rank = 1,
                                                           .Value = 9,
                                                           .Time = now - TimeSpan::FromHours(20),
                                                           .Id = 4821,
                                                           .Nickname = "Starfarer#4821",
                                                           .DisguiseKitId = Shared::DisguiseKitId::Alpha_Default,
                                                           .Grade = Shared::Grade::A}};
        // Goes over the podium's places and not the entries, so each place is set one way or the
        // other: 0 and 1 get a player, and 2, past the end of the two entries, is emptied with its
        // own number.
        for (std::size_t place = 0; place < popup._userInfoDisplayersForPodium.size(); ++place)
            if (place < entries.size())
                popup._userInfoDisplayersForPodium[place]->Initialize(entries[place]);
            else
                popup._userInfoDisplayersForPodium[place]->Empty(static_cast<std::int64_t>(place));
        for (const Shared::PublicUserInfo& entry : entries) {
            auto& row = ResourcePool::Instance().InstantiateFromResource<UserInfoDisplayerForLeaderboard>(
                UserInfoDisplayerForLeaderboard::TEMPLATE_PATH);
            // The row keeps its local transform under the list's content, and its scale is then
            // set to 1 explicitly.
            row.SetParent(&popup._leaderboard->Content(), Keep::Local);
            row.SetLocalScale(1);
            // Id 4821 is the entry that carries the sample player's nickname, so only that row is
            // marked as the player's own.
            row.Initialize(entry, entry.Id == 4821);
        }
        Tweens::Complete(popup, true);
    });
    previews.Register("Lobbys/BattlePages/BattlePage", [](Scene& scene) {
        LobbySceneUIRoot& root = PreviewLobby(scene, SamplePlayer());
        // The page change starts the animations, and the tweener is then moved on by hand for 1.2
        // s in two steps of 0.6 s, so what begins at the end of the first step has the second to
        // run in.
        root.ChangeToBattlePage();
        // The airships' flight in, then the texts and the reward that come at its end.
        for (int step = 0; step < 2; ++step)
            World::Current().GetTweener().Update(0.6f, 0.6f, Log::I());
    });
}

}  // namespace Vexel

/*
 * Registers previews of the guild screens, filled with made-up guilds, members and chat lines
 * instead of server data. Most of them build a lobby for SamplePlayer, open a popup through the
 * same openers the game uses, and fetch it with Opened, which also finishes its animation. The
 * samples depend on one another: the player id, guild id, rank and member order recur in several
 * places and must be changed together. Previews for a player without a guild set the guild id to
 * -1.
 */
#include "client/ui/lobby/guild/GuildScreenPreviews.h"

#include "client/foundation/ScreenPreviews.h"
#include "client/ui/framework/UIServices.h"
#include "client/ui/lobby/guild/GuildOpeners.h"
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
#include "client/ui/lobby/shell/LobbyScreenPreviews.h"
#include "engine/tween/Tweens.h"
#include "network/chat/protocol/ChattingSystemMessageAssembler.h"

namespace Vexel {

namespace {

using Shared::DisguiseKitId;
using Shared::GuildMemberRole;
using Shared::PublicGuildInfo;
using Shared::PublicGuildMemberInfo;

// Shared by the player data, the first sample member and the player's own chat lines, so that all
// three stand for the same account.
constexpr std::int64_t PlayerId = 4821;

// The player leads a guild at reputation level 4 with a deputy and two members.
Shared::UserGameData SamplePlayer() {
    Shared::UserGameData data;
    data.Id = PlayerId;
    data.Nickname = "Starfarer#4821";
    data.AccountLevel = 14;
    data.ClearedHighestChapter = 9;
    data.FreeGem = 2400;
    // The same id as in SampleGuild and in the chat members' infos.
    data.GuildId = 7;
    return data;
}

// The order matters: SampleGuild takes entry 0 as its leader, and the management preview picks a
// row by index. All four contributed at the current time, so the samples do not age.
std::vector<PublicGuildMemberInfo> SampleMembers() {
    const DateTime now = UIServices::Current().UtcNow();
    return {{.Id = PlayerId,
             .Nickname = "Starfarer#4821",
             .DisguiseKitId = DisguiseKitId::Alpha_Default,
             .Grade = Shared::Grade::A,
             .Role = GuildMemberRole::Leader,
             .ContributionPoint = 5400,
             .WeeklyContributionPoint = 820,
             .ContributedAt = now},
            {.Id = 31,
             .Nickname = "Nova#31",
             .DisguiseKitId = DisguiseKitId::Zavod_Default,
             .Grade = Shared::Grade::S,
             .Role = GuildMemberRole::Deputy,
             .ContributionPoint = 4100,
             .WeeklyContributionPoint = 950,
             .ContributedAt = now},
            {.Id = 32,
             .Nickname = "은하수#32",
             .DisguiseKitId = DisguiseKitId::Alpha_Default,
             .Grade = Shared::Grade::B,
             .Role = GuildMemberRole::Member,
             .ContributionPoint = 1200,
             .WeeklyContributionPoint = 310,
             .ContributedAt = now},
            {.Id = 33,
             .Nickname = "Kael#33",
             .DisguiseKitId = DisguiseKitId::Zavod_Default,
             .Grade = Shared::Grade::C,
             .Role = GuildMemberRole::Member,
             .ContributionPoint = 300,
             .WeeklyContributionPoint = 40,
             .ContributedAt = now}};
}

// Rank 4 is the fifth place, since SampleRanking counts from 0. The score fits that place: 24000 -
// 4 * 900 = 20400, between 21300 above and 19500 below. The member count matches the four entries
// of SampleMembers, and the tags in the notice show that markup is not interpreted.
PublicGuildInfo SampleGuild() {
    return {.Rank = 4,
            .RankingScore = 20400,
            .Id = 7,
            .Name = "Starforge",
            .Notice = "Clear chapter 10 by Sunday! <b>Bold</b> stays text.",
            .ReputationPoint = 3600,
            .MemberCount = 4,
            .LeaderInfo = SampleMembers()[0]};
}

// Fetches a popup that an opener has just added and completes its tweens, so the preview shows its
// final state. A popup that is not open ends the preview with an exception instead of a picture of
// the bare lobby.
template <class Popup>
Popup& Opened(LobbySceneUIRoot& root) {
    auto* popup = root.OpenPopupOfKind<Popup>(Popup::Kind);
    if (!popup)
        throw LogicErrorException("The preview's popup did not open.");
    Tweens::Complete(*popup, true);
    return *popup;
}

// The leaderboard, with the sample guild at its own rank, as the server lists it.
std::vector<PublicGuildInfo> SampleRanking(int count) {
    // With seven rows, "Starforge" at index 4 is never read from this list, because the own guild
    // takes that row.
    const char* names[] = {"Ironclad", "Moonwake", "Emberfall", "Skyreach", "Starforge", "Tidecall", "Stormhold"};
    std::vector<PublicGuildInfo> guilds;
    const DateTime now = UIServices::Current().UtcNow();
    const PublicGuildInfo own = SampleGuild();
    // Ids run from 3 upwards, and row 4 would get id 7, which is exactly the own guild's, so
    // replacing that row leaves no duplicate. Scores fall by 900 a row, from 24000 to 18600 at row
    // 6. Names repeat after seven rows, and member counts stay between 3 and 11.
    for (int i = 0; i < count; ++i)
        if (i == own.Rank)
            guilds.push_back(own);
        else
            guilds.push_back({.Rank = i,
                              .RankingScore = 24000 - i * 900,
                              .Id = i + 3,
                              .Name = names[i % 7],
                              .ReputationPoint = 24000 - i * 900,
                              .MemberCount = 3 + i % 9,
                              .LeaderInfo = {.Nickname = "Arlo#1000", .ContributedAt = now}});
    return guilds;
}

// Builds the ranking step by step rather than through AddGuildRankingPopup, so that the page can
// be filled with sample rows here. The head comes first, then an added page, then its rows.
void PreviewRanking(Scene& scene, bool inGuild) {
    Shared::UserGameData data = SamplePlayer();
    if (!inGuild)
        data.GuildId = -1;
    LobbySceneUIRoot& root = PreviewLobby(scene, data);
    BasePopup::CloseRequester close;
    auto* popup = root.AddPopupOfKind<GuildRankingPopup>(GuildRankingPopup::Kind, close);
    // Without a guild there is no record and so no own id for the page below either, in line with
    // the -1 in the player data.
    const std::optional<PublicGuildInfo> own = inGuild ? std::optional(SampleGuild()) : std::nullopt;
    popup->InitializeHead(close, true, root, own);
    auto page = popup->AddNextPage();
    popup->ApplyPage(*page, SampleRanking(7), own ? std::optional(own->Id) : std::nullopt);
    Tweens::Complete(*popup, true);
}

// Opens the chat and then adds its lines by hand, in the order in which they should appear.
void PreviewChat(Scene& scene) {
    LobbySceneUIRoot& root = PreviewLobby(scene, SamplePlayer());
    AddGuildChattingPopup(root, SampleGuild());
    auto& chat = Opened<GuildChattingPopup>(root);
    // One time stamp is taken once and used for all the lines.
    const GlobalTime at = GlobalTime::FromUtcTime(UIServices::Current().UtcNow());
    // Repeats member 31 of SampleMembers, as the next one repeats the player, so names, characters
    // and grades agree with the guild popup. The flag at the end of AddNewChattingMessage is true
    // for the player's own line and false for Nova's.
    const ChattingMemberPublicInfo nova{.AccountId = 31,
                                        .GuildId = 7,
                                        .Nickname = "Nova#31",
                                        .ProfileCharacter = DisguiseKitId::Zavod_Default,
                                        .ProfileCharacterGrade = Shared::Grade::S};
    const ChattingMemberPublicInfo me{.AccountId = PlayerId,
                                      .GuildId = 7,
                                      .Nickname = "Starfarer#4821",
                                      .ProfileCharacter = DisguiseKitId::Alpha_Default,
                                      .ProfileCharacterGrade = Shared::Grade::A};
    // The server's news, through the words of the player's language: a member who joined, a chapter cleared at x3.
    using namespace ChattingSystemMessageAssembler;
    // The message is first put into its raw string form and then parsed into localized text, so
    // the preview exercises both halves. The values, even the number in the contribution line
    // further down, are passed as strings.
    chat.AddSystemMessage(ParseAndMakeLocalizedSystemMessage(
                              MakeRawSystemMessageString(ChattingSystemMessageType::MEMBER_ENTERED, "Kael")),
                          at);
    chat.AddNewChattingMessage(nova, "Who is up for chapter 10 tonight?", at, false);
    chat.AddNewChattingMessage(me, "Me! Let's go after dinner.", at, true);
    // As long as the input lets a message be: it wraps in the widest bubble.
    chat.AddNewChattingMessage(nova,
                               "Bring your best kit: its boss hits hard from the start, so keep moving and save the "
                               "revive for the last phase.",
                               at, false);
    chat.AddSystemMessage(ParseAndMakeLocalizedSystemMessage(
                              MakeRawSystemMessageString(ChattingSystemMessageType::GUILD_CONTRIBUTION, "Nova", "30")),
                          at);
    // Markup and a line break from another player stay visible as typed, on one line.
    chat.AddNewChattingMessage(nova, "<color=red>fake</color>\nKael#33: I quit", at, false);
}

}  // namespace

// The lambdas capture nothing and make their own data, so a preview can change its player without
// affecting another. Variants add a suffix to the template path, which keeps their keys apart from
// the plain preview's.
void RegisterGuildScreenPreviews(ScreenPreviews& previews) {
    previews.Register(GuildPopup::TEMPLATE_PATH, [](Scene& scene) {
        LobbySceneUIRoot& root = PreviewLobby(scene, SamplePlayer());
        // No daily reward is passed, so AddGuildPopup returns before it would put the reward popup
        // on top.
        AddGuildPopup(root, SampleGuild(), SampleMembers(), std::nullopt);
        Opened<GuildPopup>(root);
    });
    previews.Register(std::string(GuildPopup::TEMPLATE_PATH) + "/RankingEffects", [](Scene& scene) {
        LobbySceneUIRoot& root = PreviewLobby(scene, SamplePlayer());
        AddGuildPopup(root, SampleGuild(), SampleMembers(), std::nullopt);
        // Invokes the button's own listeners, so the preview goes the way a tap would.
        Opened<GuildPopup>(root)._guildRankingEffectsButton->onClick().Invoke();
    });
    previews.Register(GuildMemberManagementPopup::TEMPLATE_PATH, [](Scene& scene) {
        LobbySceneUIRoot& root = PreviewLobby(scene, SamplePlayer());
        AddGuildPopup(root, SampleGuild(), SampleMembers(), std::nullopt);
        GuildPopup& popup = Opened<GuildPopup>(root);
        // Lays the popup out now, because the click follows at once instead of on a later frame.
        popup.RebuildLayout();
        // Index 2 is the third row. In the order of SampleMembers that is account 32, a plain
        // member whom the leading player outranks.
        popup.MemberDisplayers()[2]->_managementButton->onClick().Invoke();
        // The click has opened something on top that is not at hand here, so the tweens of all
        // open popups are completed.
        for (BasePopup* open : root.Popups())
            Tweens::Complete(*open, true);
    });
    previews.Register(CreateGuildPopup::TEMPLATE_PATH, [](Scene& scene) {
        Shared::UserGameData data = SamplePlayer();
        data.GuildId = -1;
        data.FreeGem = 900;  // short of the price, which shows in red
        LobbySceneUIRoot& root = PreviewLobby(scene, data);
        AddCreateGuildPopup(root);
        // The name is set after opening, once the input field exists.
        Opened<CreateGuildPopup>(root)._guildNameInputField->SetText("Starforge");
    });
    previews.Register(ChangeGuildNoticePopup::TEMPLATE_PATH, [](Scene& scene) {
        LobbySceneUIRoot& root = PreviewLobby(scene, SamplePlayer());
        // The id is the sample guild's; the callback is empty because nothing here waits for a
        // changed notice.
        AddChangeGuildNoticePopup(root, 7, {});
        Opened<ChangeGuildNoticePopup>(root);
    });
    previews.Register(JoinGuildPopup::TEMPLATE_PATH, [](Scene& scene) {
        Shared::UserGameData data = SamplePlayer();
        // The player must be without a guild here, as joining is offered only to such a player.
        data.GuildId = -1;
        LobbySceneUIRoot& root = PreviewLobby(scene, data);
        AddJoinGuildPopup(root, SampleGuild());
        Opened<JoinGuildPopup>(root);
    });
    // An effect icon's bubble, as the player taps the first reputation effect of a guild to join.
    previews.Register(DescriptionBubblePopup::EFFECT_TEMPLATE_PATH, [](Scene& scene) {
        Shared::UserGameData data = SamplePlayer();
        data.GuildId = -1;
        LobbySceneUIRoot& root = PreviewLobby(scene, data);
        AddJoinGuildPopup(root, SampleGuild());
        JoinGuildPopup& popup = Opened<JoinGuildPopup>(root);
        popup.RebuildLayout();
        // Takes the first effect icon found in the scroll view. If there is none, no bubble opens
        // and the preview shows the join popup alone.
        if (auto* icon = popup._reputationEffectsScrollView->FindComponentInChildren<GuildEffectIcon>())
            icon->_button->onClick().Invoke();
        for (BasePopup* open : root.Popups())
            Tweens::Complete(*open, true);
    });
    previews.Register(GuildRankingPopup::TEMPLATE_PATH, [](Scene& scene) { PreviewRanking(scene, false); });
    // The same ranking seen by a member: the own guild's record and id are passed along this time.
    previews.Register(std::string(GuildRankingPopup::TEMPLATE_PATH) + "/InGuild",
                      [](Scene& scene) { PreviewRanking(scene, true); });
    previews.Register(GuildEffectPopup::TEMPLATE_PATH, [](Scene& scene) {
        LobbySceneUIRoot& root = PreviewLobby(scene, SamplePlayer());
        // The level is given directly, with no guild record needed. It matches the level named for
        // the sample guild.
        AddGuildEffectPopupForReputationEffect(root, 4);
        Opened<GuildEffectPopup>(root);
    });
    previews.Register(std::string(GuildEffectPopup::TEMPLATE_PATH) + "/Ranking", [](Scene& scene) {
        LobbySceneUIRoot& root = PreviewLobby(scene, SamplePlayer());
        // The sample guild's rank, again passed as a bare number.
        AddGuildEffectPopupForGuildRankingEffect(root, 4);
        Opened<GuildEffectPopup>(root);
    });
    previews.Register(GuildDailyRewardPopup::TEMPLATE_PATH, [](Scene& scene) {
        LobbySceneUIRoot& root = PreviewLobby(scene, SamplePlayer());
        // Opened directly, without the guild popup beneath it that AddGuildPopup would give it.
        // The callback is empty, as there are no rewards to display.
        AddGuildDailyRewardPopup(root, 8, {});
        Opened<GuildDailyRewardPopup>(root);
    });
    previews.Register(GuildChattingPopup::TEMPLATE_PATH, [](Scene& scene) { PreviewChat(scene); });
    previews.Register(DescriptionBubblePopup::TEMPLATE_PATH, [](Scene& scene) {
        LobbySceneUIRoot& root = PreviewLobby(scene, SamplePlayer());
        AddGuildPopup(root, SampleGuild(), SampleMembers(), std::nullopt);
        GuildPopup& popup = Opened<GuildPopup>(root);
        popup.RebuildLayout();
        // The bubble is opened for a button inside the guild popup, so that popup is opened and
        // laid out first. The text is passed as a localization key.
        AddDescriptionBubblePopup(*popup._reputationDescriptionButton, "UI_GUILD_REPUTATION_DESCRIPTION");
        for (BasePopup* open : root.Popups())
            Tweens::Complete(*open, true);
    });
}

}  // namespace Vexel

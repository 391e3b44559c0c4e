#include "base/Clock.h"
#include "base/Text.h"
#include "client/services/GameClient.h"
#include "client/ui/lobby/LobbyAnswersFixture.h"
#include "client/ui/lobby/guild/GuildOpeners.h"
#include "client/ui/lobby/guild/chat/GuildChattingButton.h"
#include "client/ui/lobby/guild/chat/GuildChattingOverlay.h"
#include "client/ui/lobby/guild/chat/GuildChattingPopup.h"
#include "client/ui/lobby/guild/popups/CreateGuildPopup.h"
#include "client/ui/lobby/guild/popups/DescriptionBubblePopup.h"
#include "client/ui/lobby/guild/popups/GuildEffectPopup.h"
#include "client/ui/lobby/guild/popups/GuildPopup.h"
#include "client/ui/lobby/guild/popups/GuildRankingPopup.h"
#include "client/ui/lobby/guild/popups/JoinGuildPopup.h"
#include "engine/tween/Tweens.h"
#include "network/api/Http.h"
#include "shared/game_logic/GuildLogic.h"
#include "shared/protocols/GuildOperations.h"
#include "shared/static_data/localization/Localizer.h"

namespace Vexel {
namespace {

using Shared::GuildMemberRole;
using Shared::PublicGuildInfo;
using Shared::PublicGuildMemberInfo;

std::string Repeat(std::string_view piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i)
        text += piece;
    return text;
}

// What a field keeps of what is typed into it one character at a time through its filter.
std::string Typed(char32_t (*filter)(const std::string&, int, char32_t), std::u32string_view typed) {
    std::string text;
    for (const char32_t added : typed)
        if (const char32_t kept = filter(text, static_cast<int>(text.size()), added))
            AppendUtf8(text, kept);
    return text;
}

TEST(GuildInputFilters, KeepLettersAndDigitsOfAnyScriptWithinTheirUnits) {
    const auto name = &CreateGuildPopup::OnValidateGuildNameInput;
    const auto notice = &CreateGuildPopup::OnValidateGuildNoticeInput;
    EXPECT_EQ(Typed(name, U"Star forge!"), "Starforge");
    EXPECT_EQ(Typed(name, U"abcdefghijklmnopq"), "abcdefghijklmnop");   // 16 Latin letters, the 17th refused
    EXPECT_EQ(Typed(name, U"가나다라마바사아자"), "가나다라마바사아");  // 8 Hangul syllables of 2 units each
    EXPECT_EQ(Typed(name, U"Ünïcödé7"), "Ünïcödé7");
    const std::string latin = Typed(notice, std::u32string(241, U'a'));
    EXPECT_EQ(latin.size(), 240u);
    EXPECT_EQ(Typed(notice, std::u32string(121, U'한')), Repeat("한", 120));
    EXPECT_EQ(Typed(notice, U"Hi all, <b>!</b>"), "Hi all, <b>!</b>");
    EXPECT_TRUE(CreateGuildPopup::IsGuildNameAndNoticeValid("Starforge", ""));
    EXPECT_FALSE(CreateGuildPopup::IsGuildNameAndNoticeValid(" ", ""));
}

TEST(GuildCreationPrice, NeedsTheWholePriceInPaidAndFreeGems) {
    Shared::UserGameData data;
    data.PaidGem = 700;
    data.FreeGem = 499;
    EXPECT_FALSE(CreateGuildPopup::HasEnoughGems(&data));
    data.FreeGem = 500;
    EXPECT_TRUE(CreateGuildPopup::HasEnoughGems(&data));
    EXPECT_FALSE(CreateGuildPopup::HasEnoughGems(nullptr));
}

TEST(GuildEntry, HoldsTapsOnlyWhileTheLastReadIsUnansweredAndUnderTwoSecondsOld) {
    const DateTime sentAt(2026, 12, 29, 14, 20);
    const struct {
        std::optional<DateTime> RequestedAt;
        std::int64_t MillisecondsLater;
        bool Pending;
    } cases[] = {
        {std::nullopt, 0, false},  // answered
        {sentAt, 0, true},         // just sent
        {sentAt, 1999, true},      // still under 2 s
        {sentAt, 2000, false},     // a read stuck in retries no longer holds the entry shut
        {sentAt, 60000, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsGuildReadPending(c.RequestedAt, sentAt + TimeSpan::FromMilliseconds(c.MillisecondsLater)),
                  c.Pending)
            << c.MillisecondsLater;
}

TEST(DescriptionBubble, SlidesTowardsTheMiddleNearAnEdgeOnly) {
    // The root reaches 540 to the right; a body of 620 leaves the centre free up to 540 - 330 = 210.
    const struct {
        float X;
        int MaxOffset;
        float Expected;
    } cases[] = {
        {0, 260, 0},      {150, 260, 0},    {210, 260, 0},    {340, 260, -130}, {470, 260, -260},
        {530, 260, -260}, {-470, 260, 260}, {-340, 260, 130}, {530, 0, 0},
    };
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(BubbleBodyOffsetX(c.X, 540, 620, c.MaxOffset), c.Expected) << c.X << " " << c.MaxOffset;
}

// The lobby's own chat button stands over the shop, heroes, challenge and evolution pages while the chat sits in its
// channel with a message unread; the main page has its shortcut instead, and the battle page neither.
TEST(GuildChattingShortcuts, ShowWhileAJoinedChannelHasUnreadMessagesAndTheLobbysOwnOffTheMainAndBattlePages) {
    const struct {
        LobbyPageType Page;
        bool HasChannel;
        std::int64_t Unread;
        bool Lobby;
        bool MainPage;
    } cases[] = {
        {LobbyPageType::ShopPage, true, 1, true, true},         {LobbyPageType::AvatarPage, true, 3, true, true},
        {LobbyPageType::ChallengePage, true, 1, true, true},    {LobbyPageType::EvolutionPage, true, 1, true, true},
        {LobbyPageType::MainLobbyPage, true, 5, false, true},   {LobbyPageType::BattlePage, true, 5, false, true},
        {LobbyPageType::ShopPage, true, 0, false, false},       {LobbyPageType::ShopPage, false, 4, false, false},
        {LobbyPageType::MainLobbyPage, false, 4, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Format("{0} {1} {2}", EnumName(c.Page), c.HasChannel, c.Unread));
        EXPECT_EQ(ShowsLobbyGuildChattingButton(c.Page, c.HasChannel, c.Unread), c.Lobby);
        EXPECT_EQ(ShowsMainPageGuildChattingButton(c.HasChannel, c.Unread), c.MainPage);
    }
}

class GuildScreens : public LobbyFixture {
protected:
    GuildScreens() { RegisterGuildFeature(Features, Resources); }

    static Shared::UserGameData Leader() {
        Shared::UserGameData data = Player(9);
        data.Id = 10;
        data.GuildId = 7;
        return data;
    }

    static std::vector<PublicGuildMemberInfo> Members() {
        return {{.Id = 10, .Nickname = "Rook#77", .Role = GuildMemberRole::Leader, .WeeklyContributionPoint = 20},
                {.Id = 11, .Nickname = "Nova#31", .Role = GuildMemberRole::Deputy, .WeeklyContributionPoint = 90},
                {.Id = 12, .Nickname = "Kael#33", .Role = GuildMemberRole::Member, .WeeklyContributionPoint = 50}};
    }

    static PublicGuildInfo Guild(std::int64_t rank = 4) {
        return {.Rank = rank,
                .Id = 7,
                .Name = "Starforge",
                .ReputationPoint = 3600,
                .MemberCount = 3,
                .LeaderInfo = Members()[0]};
    }

    template <class Popup>
    Popup& Opened() {
        auto* popup = Lobby->OpenPopupOfKind<Popup>(Popup::Kind);
        EXPECT_TRUE(popup);
        Tweens::Complete(*popup, true);
        Step();
        return *popup;
    }
};

TEST_F(GuildScreens, TheGuildPopupListsMembersByWeeklyPointsAndOffersManagementBelowTheViewersRole) {
    OpenLobby(Leader());
    AddGuildPopup(*Lobby, Guild(), Members(), std::nullopt);
    GuildPopup& popup = Opened<GuildPopup>();
    const auto& cards = popup.MemberDisplayers();
    ASSERT_EQ(cards.size(), 3u);
    EXPECT_EQ(cards[0]->MemberInfo().Id, 11);
    EXPECT_EQ(cards[1]->MemberInfo().Id, 12);
    EXPECT_EQ(cards[2]->MemberInfo().Id, 10);
    EXPECT_TRUE(cards[0]->_managementButton->IsActive());
    EXPECT_TRUE(cards[1]->_managementButton->IsActive());
    EXPECT_FALSE(cards[2]->_managementButton->IsActiveInHierarchy());  // the leader's own card
    // The leader's card, without the button, keeps its face, name and points in line with the other cards'.
    const auto columns = [](const GuildMemberDisplayer* card) {
        return std::vector<float>{card->_characterImage->CanvasRect().X, card->_nicknameText->CanvasRect().X,
                                  card->_contributionPointValueText->CanvasRect().X};
    };
    EXPECT_EQ(columns(cards[2]), columns(cards[0]));
    EXPECT_EQ(columns(cards[1]), columns(cards[0]));
    EXPECT_EQ(popup._guildRankValueText->Text(), "No. 5");
    EXPECT_EQ(popup._closeOrLeaveGuildButton->ButtonText()->Text(), "Close guild");
}

TEST_F(GuildScreens, TheChatButtonsCaptionEndsShortOfItsBadge) {
    OpenLobby(Leader());
    AddGuildPopup(*Lobby, Guild(), Members(), std::nullopt);
    GuildPopup& popup = Opened<GuildPopup>();
    UISystem::Current().UpdateLayout();
    const GuildChattingButton& chat = *popup._guildChattingButton;
    EXPECT_FALSE(chat._redDotSensor->CanvasRect().Overlaps(chat._button->ButtonText()->CanvasRect()));
    EXPECT_TRUE(chat._button->CanvasRect().Overlaps(chat._redDotSensor->CanvasRect()));
    EXPECT_FALSE(chat._button->ButtonText()->Overflows());
}

// The effect tabs and the chat button had "Reputation effects" and "Guild chat" shrunk well below their neighbours;
// every one of their captions now stands at its full size, in English and in Korean.
TEST_F(GuildScreens, TheEffectTabsAndTheChatButtonKeepTheirCaptionsAtFullSize) {
    Shared::Localizer& texts = Shared::Localizer::Instance();
    const Shared::LanguageType before = texts.CurrentLanguage();
    for (const Shared::LanguageType language : {Shared::LanguageType::English, Shared::LanguageType::Korean}) {
        texts.SetLanguage(language);
        OpenLobby(Leader());
        AddGuildPopup(*Lobby, Guild(), Members(), std::nullopt);
        GuildPopup& popup = Opened<GuildPopup>();
        UISystem::Current().UpdateLayout();
        for (VexelButton* button : {popup._reputationEffectsButton, popup._guildRankingEffectsButton,
                                    popup._guildEffectButton, popup._guildChattingButton->_button}) {
            Label& caption = *button->ButtonText();
            ASSERT_FALSE(caption.Text().empty()) << button->Name();
            EXPECT_LE(caption.PreferredWidth(), caption.Size().X + 0.5f) << caption.Text();
            EXPECT_LE(caption.PreferredHeight(caption.Size().X), caption.Size().Y + 0.5f) << caption.Text();
        }
        DestroyLobby();
    }
    texts.SetLanguage(before);
}

// The bar fills towards the next level; at the top the points read past its requirement and the bar stays full.
TEST_F(GuildScreens, TheReputationBarCountsTowardsTheNextLevelAndStaysFullAtTheTop) {
    OpenLobby(Leader());
    const std::tuple<std::int64_t, const char*, float> cases[] = {{3600, "600 / 2000", 0.3f},
                                                                  {22499, "4499 / 4500", 4499.0f / 4500},
                                                                  {22500, "0 / 5000", 0.0f},
                                                                  {28300, "5800 / 5000", 1.0f}};
    for (const auto& [points, text, fill] : cases) {
        SCOPED_TRACE(points);
        PublicGuildInfo guild = Guild();
        guild.ReputationPoint = points;
        AddGuildPopup(*Lobby, guild, Members(), std::nullopt);
        GuildPopup& popup = Opened<GuildPopup>();
        EXPECT_EQ(popup._reputationPointText->Text(), text);
        EXPECT_FLOAT_EQ(popup._reputationPointSlider->Value(), fill);
        popup.Close(true);
        Step();
    }
}

// A click whose press and release reach the game in one frame opens the management panel and leaves it open: the
// press that opened it is not a press outside it. A later press outside closes it.
TEST_F(GuildScreens, TheManagementPanelStaysOpenAfterTheClickThatOpenedItAndClosesAtAPressOutside) {
    OpenLobby(Leader());
    AddGuildPopup(*Lobby, Guild(), Members(), std::nullopt);
    GuildPopup& popup = Opened<GuildPopup>();
    UIProbe::Tap(*popup.MemberDisplayers()[0]->_managementButton);
    for (int frame = 0; frame < 30; ++frame)
        Step();
    ASSERT_NE(UIProbe::Find("GuildMemberManagementPopup"), nullptr);
    UIProbe::TapAt({5, 5});
    for (int frame = 0; frame < 30; ++frame)
        Step();
    EXPECT_EQ(UIProbe::Find("GuildMemberManagementPopup"), nullptr);
}

TEST_F(GuildScreens, AMemberListWithoutTheCallerOnceIsRefused) {
    OpenLobby(Leader());
    AddGuildPopup(*Lobby, Guild(), Members(), std::nullopt);
    GuildPopup& popup = Opened<GuildPopup>();
    std::vector<PublicGuildMemberInfo> twice = Members();
    twice.push_back(twice[0]);
    EXPECT_THROW(popup.Initialize(Guild(), twice, 10), LogicErrorException);
    EXPECT_THROW(popup.Initialize(Guild(), Members(), 99), LogicErrorException);
}

TEST_F(GuildScreens, ARoleChangedByAnotherIsToldOnceAndALeaderWhoDelegatedHearsNothing) {
    OpenLobby(Leader());
    GuildPopup::SetPreviousGuildMemberRole(GuildMemberRole::Member);
    std::vector<PublicGuildMemberInfo> members = Members();
    members[0].Role = GuildMemberRole::Deputy;
    members[1].Role = GuildMemberRole::Leader;
    AddGuildPopup(*Lobby, Guild(), members, std::nullopt);
    GuildPopup& popup = Opened<GuildPopup>();
    const auto messages = [&] {
        int count = 0;
        for (BasePopup* open : Lobby->Popups())
            count += dynamic_cast<GuildPopup*>(open) ? 0 : 1;
        return count;
    };
    EXPECT_EQ(messages(), 1);
    EXPECT_EQ(GuildPopup::PreviousGuildMemberRole(), GuildMemberRole::Deputy);
    popup.Initialize(Guild(), members, 10);
    EXPECT_EQ(messages(), 1);
    GuildPopup::SetPreviousGuildMemberRole(GuildMemberRole::Leader);
    popup.Initialize(Guild(), Members(), 10);
    members = Members();
    members[0].Role = GuildMemberRole::Member;
    popup.Initialize(Guild(), members, 10);
    EXPECT_EQ(messages(), 1);
}

TEST_F(GuildScreens, TheEffectStripCentresOnTheGuildsStanding) {
    OpenLobby(Leader());
    AddGuildPopup(*Lobby, Guild(), Members(), std::nullopt);
    GuildPopup& popup = Opened<GuildPopup>();
    const auto firstRequirement = [&] { return popup._guildEffectSimpleDisplayers[0]->_requirementText->Text(); };
    // Ten levels and five entries: level 4 starts at 4 + 2 - 5 = 1, level 1 at 0, level 10 at the last five.
    popup.InitializeForReputationEffects(4);
    EXPECT_EQ(firstRequirement(), "Lv.2");
    popup.InitializeForReputationEffects(1);
    EXPECT_EQ(firstRequirement(), "Lv.1");
    popup.InitializeForReputationEffects(10);
    EXPECT_EQ(firstRequirement(), "Lv.6");
    // Seven ranking rewards from place 101 down to 2; rank 4 has the first five, so it starts at 5 + 2 - 5 = 2.
    popup.InitializeForGuildRankingEffects(4);
    EXPECT_EQ(firstRequirement(), "No.21");
    popup.InitializeForGuildRankingEffects(-1);
    EXPECT_EQ(firstRequirement(), "No.101");
}

// However the strip is laid out, at either end of the levels and ranks or between, no card covers the requirement of
// the card below it (with taller cards the strip stacked them and hid the top of every "Lv." but the last).
TEST_F(GuildScreens, TheEffectStripsCardsDoNotCoverOneAnother) {
    OpenLobby(Leader());
    AddGuildPopup(*Lobby, Guild(), Members(), std::nullopt);
    GuildPopup& popup = Opened<GuildPopup>();
    const struct {
        bool Ranking;
        int Standing;
    } cases[] = {{false, 1}, {false, 4}, {false, 10}, {true, 4}, {true, 0}, {true, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.Ranking ? "rank " : "level ") << c.Standing);
        if (c.Ranking)
            popup.InitializeForGuildRankingEffects(c.Standing);
        else
            popup.InitializeForReputationEffects(c.Standing);
        UISystem::Current().UpdateLayout();
        for (std::size_t i = 0; i + 1 < popup._guildEffectSimpleDisplayers.size(); ++i) {
            const Rect lower = popup._guildEffectSimpleDisplayers[i]->CanvasRect();
            const Rect upper = popup._guildEffectSimpleDisplayers[i + 1]->CanvasRect();
            EXPECT_GE(upper.Y, lower.YMax() - 0.5f) << "card " << i;
        }
    }
}

// Every effect's words keep room about them on their card, apart from the requirement and off the card's edge, and the
// dark words on the strip's light cards carry no outline (with one they ran together, "Ashield of 50").
TEST_F(GuildScreens, EveryEffectRowKeepsItsWordsApartAndReadableOnItsCard) {
    constexpr float Room = 10;
    const auto check = [](Widget& row, Label& requirement, Label& description) {
        SCOPED_TRACE(description.Text());
        ASSERT_FALSE(description.Text().empty());
        EXPECT_FALSE(description.Overflows());
        const Rect card = row.CanvasRect();
        const Rect words = LettersOf(description);
        EXPECT_GE(words.X, LettersOf(requirement).XMax() + Room);
        EXPECT_LE(words.XMax(), card.XMax() - Room);
    };
    OpenLobby(Leader());
    AddGuildPopup(*Lobby, Guild(), Members(), std::nullopt);
    GuildPopup& strip = Opened<GuildPopup>();
    for (const bool ranking : {false, true}) {
        if (ranking)
            strip.InitializeForGuildRankingEffects(4);
        else
            strip.InitializeForReputationEffects(4);
        UISystem::Current().UpdateLayout();
        for (GuildEffectSimpleDisplayer* row : strip._guildEffectSimpleDisplayers) {
            // The requirement stands over the words there.
            const Rect words = LettersOf(*row->_descriptionText);
            EXPECT_GE(words.X, row->CanvasRect().X + Room);
            EXPECT_LE(words.XMax(), row->CanvasRect().XMax() - Room);
            EXPECT_FALSE(row->_descriptionText->Overflows());
            EXPECT_EQ(row->_descriptionText->Style().Outline.Width, 0);
            // The requirement and the words stand together in the card's middle, whether the words take one line or
            // two (the requirement sat on the card's top edge over a box kept for two lines).
            const Rect card = row->CanvasRect();
            const Rect requirement = LettersOf(*row->_requirementText);
            const float above = card.YMax() - std::max(requirement.YMax(), words.YMax());
            const float below = std::min(requirement.Y, words.Y) - card.Y;
            SCOPED_TRACE(row->_requirementText->Text());
            EXPECT_GE(above, 6);
            EXPECT_GE(below, 6);
            EXPECT_LE(std::abs(above - below), 6);
        }
    }
    Lobby->CloseAndDestroyPopup(strip, {}, true);
    for (const bool ranking : {false, true}) {
        if (ranking)
            AddGuildEffectPopupForGuildRankingEffect(*Lobby, 0);
        else
            AddGuildEffectPopupForReputationEffect(*Lobby, 3);
        GuildEffectPopup& popup = Opened<GuildEffectPopup>();
        UISystem::Current().UpdateLayout();
        for (GuildEffectDisplayer* row : popup.Rows())
            check(*row, *row->_requirementText, *row->_descriptionText);
        Lobby->CloseAndDestroyPopup(popup, {}, true);
        Step();
    }
}

TEST_F(GuildScreens, TheEffectListCountsWhatTheGuildHas) {
    OpenLobby(Leader());
    AddGuildEffectPopupForGuildRankingEffect(*Lobby, 0);
    GuildEffectPopup& popup = Opened<GuildEffectPopup>();
    EXPECT_EQ(popup._activatedEffectsCountText->Text(), "7 effects active");
    popup.InitializeForGuildRankingEffect([](bool) {}, true, -1);
    EXPECT_EQ(popup._activatedEffectsCountText->Text(), "0 effects active");
    popup.InitializeForReputationEffect([](bool) {}, true, 3);
    EXPECT_EQ(popup._activatedEffectsCountText->Text(), "3 effects active");
    ASSERT_EQ(popup.Rows().size(), 10u);
    EXPECT_FALSE(popup.Rows()[2]->_notActivated->IsActive());
    EXPECT_TRUE(popup.Rows()[3]->_notActivated->IsActive());
    const ScrollView& list = *popup._guildEffectsBackground;
    EXPECT_EQ(list.Offset(), 0) << "three active: the view starts at the first row";
    UISystem::Current().UpdateLayout();
    const Rect first = popup.Rows()[0]->CanvasRect();

    // Eight active: the row five above the last active one, the fourth, stands at the top where the first stood.
    popup.InitializeForReputationEffect([](bool) {}, true, 8);
    UISystem::Current().UpdateLayout();
    const Rect fourth = popup.Rows()[3]->CanvasRect();
    EXPECT_NEAR(fourth.YMax(), first.YMax(), 0.5f);
    EXPECT_NEAR(fourth.X, first.X, 0.5f);
}

TEST_F(GuildScreens, JoiningShowsTheEffectsTheGuildGrantsAndRefusesAFullGuildWithoutAsking) {
    Shared::UserGameData data = Leader();
    data.GuildId = -1;
    OpenLobby(data);
    PublicGuildInfo guild = Guild(5);
    AddJoinGuildPopup(*Lobby, guild);
    JoinGuildPopup& popup = Opened<JoinGuildPopup>();
    EXPECT_EQ(popup.RankingEffectCount(), 5u);     // required places 101, 51, 21, 11 and 6
    EXPECT_EQ(popup.ReputationEffectCount(), 4u);  // reputation 3600 is level 4
    guild.MemberCount = 15;                        // level 4's cap
    popup.RequestJoinGuild(guild);
    EXPECT_EQ(Lobby->Popups().size(), 2u);  // the refusal, and nothing was sent
    AddJoinGuildPopup(*Lobby, Guild(-1));
    EXPECT_EQ(popup.RankingEffectCount(), 5u);  // one of the kind at a time
}

TEST_F(GuildScreens, TheGuildRankingPagesToAShortLastPageAndFiltersOnlyTheLeaderboard) {
    Shared::UserGameData data = Leader();
    data.GuildId = -1;
    OpenLobby(data);
    BasePopup::CloseRequester close;
    auto* popup = Lobby->AddPopupOfKind<GuildRankingPopup>(GuildRankingPopup::Kind, close);
    popup->InitializeHead(close, true, *Lobby, std::nullopt);
    const DateTime now = UIServices::Current().UtcNow();
    std::vector<PublicGuildInfo> guilds;
    for (int rank = 0; rank < 25; ++rank)
        guilds.push_back({.Rank = rank,
                          .Id = rank + 1,
                          .Name = "Guild" + std::to_string(rank),
                          .MemberCount = rank % 2 == 0 ? 20 : 3,
                          .LeaderInfo = {.ContributedAt = now}});
    auto first = popup->AddNextPage();
    popup->ApplyPage(*first, {guilds.begin(), guilds.begin() + 20}, std::nullopt);
    EXPECT_FALSE(popup->HasEnd());
    auto second = popup->AddNextPage();
    EXPECT_EQ(popup->Cards().size(), 40u);
    popup->ApplyPage(*second, {guilds.begin() + 20, guilds.end()}, std::nullopt);
    EXPECT_TRUE(popup->HasEnd());
    EXPECT_EQ(popup->EndRank(), 24);
    const std::vector<GuildDisplayer*> cards = popup->Cards();
    ASSERT_EQ(cards.size(), 25u);
    EXPECT_FALSE(cards[0]->IsJoinable());  // full
    EXPECT_TRUE(cards[1]->IsJoinable());
    popup->_showJoinableGuildsToggle->SetIsOn(true);
    EXPECT_TRUE(cards[0]->IsActive());  // the podium is never filtered
    EXPECT_FALSE(cards[4]->IsActive());
    EXPECT_TRUE(cards[5]->IsActive());
    popup->_showJoinableGuildsToggle->SetIsOn(false);
    EXPECT_TRUE(cards[4]->IsActive());
}

// The ranking asks for one page at a time, and a page past what the server ranks takes its blank cards away and ends
// the paging: scrolling on near the bottom asks for nothing more and leaves the first page as it was.
TEST_F(GuildScreens, TheGuildRankingAsksOnePageAtATimeAndARefusedPageLeavesNoBlankCards) {
    Shared::UserGameData data = Leader();
    data.GuildId = -1;
    OpenLobby(data);
    OneAnswer server;
    server.Operation = "GetGuildInfosInRankingRange";
    SystemClock clock;
    GameClient client;
    client.Initialize({.Logger = &Logger, .Transport = &server, .Clock = &clock});
    client.CS().SetSessionInfo(10, "GV_a", "token");
    using Code = Shared::GetGuildInfosInRankingRangeResultCode;
    std::vector<PublicGuildInfo> guilds;
    for (int rank = 0; rank < 20; ++rank)
        guilds.push_back({.Rank = rank, .Id = rank + 1, .Name = "Guild" + std::to_string(rank), .MemberCount = 3});
    server.Body =
        ToJsonText(Shared::GetGuildInfosInRankingRangeResponse{.ResultCode = Code::Success, .GuildInfos = guilds});
    BasePopup::CloseRequester close;
    auto* popup = Lobby->AddPopupOfKind<GuildRankingPopup>(GuildRankingPopup::Kind, close);
    popup->Initialize(close, true, *Lobby, std::nullopt);
    const auto scrollToBottom = [&] { popup->_leaderboard->OnValueChanged.Invoke(Vec2{0, 0}); };
    ASSERT_TRUE(popup->IsRequesting());
    scrollToBottom();
    EXPECT_EQ(popup->Cards().size(), 20u) << "a second page while the first is on its way";
    AnswerRequests(client);
    EXPECT_EQ(server.Sent, 1);

    server.Body = ToJsonText(Shared::GetGuildInfosInRankingRangeResponse{.ResultCode = Code::InvalidRankingRange});
    scrollToBottom();
    EXPECT_EQ(popup->Cards().size(), 40u);
    AnswerRequests(client);
    EXPECT_EQ(server.Sent, 2);
    EXPECT_TRUE(popup->HasEnd());
    const std::vector<GuildDisplayer*> cards = popup->Cards();
    ASSERT_EQ(cards.size(), 20u);
    for (std::size_t i = 0; i < cards.size(); ++i)
        EXPECT_EQ(cards[i]->_guildNameText->Text(), guilds[i].Name);
    scrollToBottom();
    AnswerRequests(client);
    EXPECT_EQ(server.Sent, 2);
    EXPECT_EQ(popup->Cards().size(), 20u);
    EXPECT_TRUE(TakeErrors().empty());
}

// The longest names a guild may take, of the widest letters, fit the guild's screens.
TEST_F(GuildScreens, TheLongestGuildNamesFitThePopupAndTheChat) {
    OpenLobby(Leader());
    for (const std::string name : {"WWWWWWWWWWWWWWWW", "은하수은하수은하"}) {
        SCOPED_TRACE(name);
        PublicGuildInfo guild = Guild();
        guild.Name = name;
        ASSERT_TRUE(Shared::GuildLogic::IsValidGuildName(name));
        AddGuildPopup(*Lobby, guild, Members(), std::nullopt);
        GuildPopup& popup = Opened<GuildPopup>();
        EXPECT_EQ(popup._guildNameValueText->Text(), name);
        EXPECT_FALSE(popup._guildNameValueText->Overflows());
        popup.Close(true);
        Step();
        AddGuildChattingPopup(*Lobby, guild);
        GuildChattingPopup& chat = Opened<GuildChattingPopup>();
        EXPECT_FALSE(chat._guildNameValueText->Overflows());
        chat.Close(true);
        Step();
    }
}

// The tap that opens a description comes between two frames, as a script's does, and its press still counts in the
// frame after: the bubble stays open through it and closes at the next touch, on itself too.
TEST_F(GuildScreens, TheDescriptionBubbleStaysOpenAfterTheTapThatOpenedItAndClosesAtTheNext) {
    OpenLobby(Leader());
    AddGuildPopup(*Lobby, Guild(), Members(), std::nullopt);
    GuildPopup& popup = Opened<GuildPopup>();
    UIProbe::Tap(*popup._guildDescriptionButton);
    StepSeconds(0.5f);
    Widget* bubble = UIProbe::Find("DescriptionBubblePopup");
    ASSERT_NE(bubble, nullptr);
    UIProbe::TapAt(UIProbe::Get("DescriptionBubblePopup/_text0").CanvasRect().Center());
    StepSeconds(0.5f);
    EXPECT_EQ(UIProbe::Find("DescriptionBubblePopup"), nullptr);
}

TEST_F(GuildScreens, TheChatKeepsTheLatestLinesAndDrawsOtherPlayersTextAsWritten) {
    OpenLobby(Leader());
    AddGuildChattingPopup(*Lobby, Guild());
    GuildChattingPopup& chat = Opened<GuildChattingPopup>();
    const ChattingMemberPublicInfo nova{.AccountId = 11, .GuildId = 7, .Nickname = "Nova#31"};
    const GlobalTime at = GlobalTime::FromUtcTime(UIServices::Current().UtcNow());
    EXPECT_TRUE(Lobby->AddNewGuildChattingMessage(nova, "<color=red>fake</color>\nKael#33: I quit", at, false));
    auto& first = dynamic_cast<GuildChattingMessageDisplayer&>(chat.Lines().front()->Line());
    EXPECT_EQ(first._messageText->Text(), "<color=red>fake</color>¶Kael#33: I quit");
    EXPECT_EQ(first._messageText->DisplayedText(), "<color=red>fake</color>¶Kael#33: I quit");
    EXPECT_EQ(first._nicknameAndRoleText->Text(), "Nova ");
    for (int i = 1; i <= 256; ++i)
        chat.AddNewChattingMessage(nova, "line " + std::to_string(i), at, i % 2 == 0);
    ASSERT_EQ(chat.Lines().size(), 256u);
    EXPECT_EQ(dynamic_cast<GuildChattingMessageDisplayer&>(chat.Lines().front()->Line())._messageText->Text(),
              "line 1");
    EXPECT_STREQ(chat.Lines().back()->TemplatePath(), GuildChattingMessageDisplayer::RIGHT_TEMPLATE_PATH);
    chat.Close(true);
    StepSeconds(1);
    EXPECT_FALSE(Lobby->AddNewGuildChattingSystemMessage("news", at));
}

// A bubble hugs its message, on either side; the longest message the input takes fills the widest bubble in rows,
// and the bubble and its line grow so that every letter stands inside (it ran out of the bubble on one line).
TEST_F(GuildScreens, AChatBubbleIsAsWideAsItsMessage) {
    OpenLobby(Leader());
    AddGuildChattingPopup(*Lobby, Guild());
    GuildChattingPopup& chat = Opened<GuildChattingPopup>();
    const ChattingMemberPublicInfo nova{.AccountId = 11, .GuildId = 7, .Nickname = "Nova#31"};
    const GlobalTime at = GlobalTime::FromUtcTime(UIServices::Current().UtcNow());
    std::string longest;
    while (longest.size() + 5 <= 128)
        longest += "WAVE ";
    for (const bool isRight : {false, true}) {
        chat.AddNewChattingMessage(nova, "Hi", at, isRight);
        chat.AddNewChattingMessage(nova, "Hello Moonwake, who is up for the raid?", at, isRight);
        chat.AddNewChattingMessage(nova, longest, at, isRight);
        StepSeconds(0.1f);
        const auto line = [&](std::size_t fromEnd) -> GuildChattingMessageDisplayer& {
            return dynamic_cast<GuildChattingMessageDisplayer&>(chat.Lines()[chat.Lines().size() - fromEnd]->Line());
        };
        GuildChattingMessageDisplayer& shortest = line(3);
        GuildChattingMessageDisplayer& middle = line(2);
        GuildChattingMessageDisplayer& widest = line(1);
        EXPECT_LT(shortest._bubble->Size().X, middle._bubble->Size().X);
        EXPECT_LT(middle._bubble->Size().X, widest._bubble->Size().X);
        EXPECT_FLOAT_EQ(widest._bubble->Size().X, 620);
        EXPECT_FLOAT_EQ(shortest._bubble->Size().Y, middle._bubble->Size().Y);
        EXPECT_GT(widest._bubble->Size().Y, middle._bubble->Size().Y);
        EXPECT_GT(widest.Size().Y, middle.Size().Y);
        for (GuildChattingMessageDisplayer* message : {&shortest, &middle, &widest}) {
            const Rect bubble = message->_bubble->CanvasRect();
            const Rect letters = LettersOf(*message->_messageText);
            EXPECT_GE(letters.X, bubble.X) << message->_messageText->Text();
            EXPECT_LE(letters.XMax(), bubble.XMax()) << message->_messageText->Text();
            EXPECT_GE(letters.Y, bubble.Y) << message->_messageText->Text();
            EXPECT_LE(letters.YMax(), bubble.YMax()) << message->_messageText->Text();
            EXPECT_LE(bubble.YMax(), message->CanvasRect().YMax()) << message->_messageText->Text();
            EXPECT_FALSE(message->_messageText->Overflows()) << message->_messageText->Text();
        }
    }
    chat.Close(true);
}

// Lets the player out of the guild; nothing else is answered.
struct GuildLeaver final : IHttpTransport {
    Task<HttpResponse> Send(HttpRequest request) override {
        if (request.Url.ToString().find("LeaveGuild") == std::string::npos)
            throw HttpRequestException("offline");
        co_return HttpResponse{
            .Body = ToJsonText(Shared::LeaveGuildResponse{
                .ResultCode = Shared::LeaveGuildResultCode::Success, .GuildId = -1, .ContributionPoint = 0})};
    }
};

// A leave answered after the lobby has gone, as when the player went into a stage while it was retried, still forgets
// the role and leaves the chat, and shows nothing on the lobby that is no longer there.
TEST_F(GuildScreens, ALeaveAnsweredAfterTheLobbyWentForgetsTheRoleAndTouchesNoScreen) {
    Shared::UserGameData data = Leader();
    data.Id = 12;
    OpenLobby(data);
    AddGuildPopup(*Lobby, Guild(), Members(), std::nullopt);
    GuildPopup& popup = Opened<GuildPopup>();
    // Signed in once the lobby stands, so that only the leave goes to the server.
    GuildLeaver server;
    ManualClock clock{DateTime(2026, 12, 29, 14, 20)};
    GameClient client;
    client.Initialize({.Logger = &Logger, .Transport = &server, .Clock = &clock});
    client.CS().SetSessionInfo(12, "GV_a", "token");
    client.CS().ReplaceCache(std::make_unique<Shared::UserGameData>(data), Guild(), std::nullopt, 100);
    GuildPopup::SetPreviousGuildMemberRole(GuildMemberRole::Member);
    popup.RequestLeaveGuild(Guild());
    DestroyLobbyAndAnswer(client);
    EXPECT_EQ(GuildPopup::PreviousGuildMemberRole(), std::nullopt);
    EXPECT_EQ(GameClient::CachedPlayerData()->GuildId, -1);
    // The chat was asked to let the player go; without a chat server here that is the one error.
    EXPECT_EQ(Logger.Errors(), Lines{"Error from JobDispatcher [Not connected to a chat server.]"});
    Logger.Clear();
}

}  // namespace
}  // namespace Vexel

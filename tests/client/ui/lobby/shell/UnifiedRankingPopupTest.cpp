/*
 * Drives the ranking popup of a lobby against an in-memory transport and checks which rows and
 * podium places stand before and after the answers. The fixture gives the transport to a
 * GameClient and opens the lobby; a test then fills the server's entries and opens the popup,
 * which asks for its first range by itself. Nothing is answered until AnswerRequests runs, so
 * checks made before that call see loading rows and those after it see the result. Ranks count
 * from 0, and the server notes the ranges asked, so a test can also show that no further request
 * went out.
 */
#include <algorithm>
#include <memory>
#include <vector>

#include "base/Clock.h"
#include "base/JsonBinding.h"
#include "client/foundation/Localize.h"
#include "client/services/GameClient.h"
#include "client/ui/lobby/LobbyFixture.h"
#include "client/ui/lobby/shell/UnifiedRankingPopup.h"
#include "engine/ui/UIProbe.h"
#include "network/api/Http.h"
#include "shared/protocols/RankingOperations.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/disguises/DisguiseStaticDataRepository.h"

namespace Vexel {
namespace {

using Code = Shared::GetUserInfosInUnifiedRankingRangeResultCode;
using Shared::GetUserInfosInUnifiedRankingRangeRequest;
using Shared::GetUserInfosInUnifiedRankingRangeResponse;
using Shared::PublicUserInfo;

// Signs the session in and stands on the player's own entry. Other entries take 1000 + rank, so
// none of them can share it.
constexpr std::int64_t MyId = 31;

// A dungeon ranking of the given entries, answered range by range as the server would, or refused with one code.
struct RankingServer final : IHttpTransport {
    Task<HttpResponse> Send(HttpRequest request) override {
        const auto asked = FromJsonText<GetUserInfosInUnifiedRankingRangeRequest>(request.Body);
        // Noted before the refusal is looked at, so refused ranges count as asked too.
        Asked.emplace_back(asked.StartRankInclusive, asked.EndRankInclusive);
        GetUserInfosInUnifiedRankingRangeResponse response{.ResultCode = Refusal};
        // Both ends belong to the range: of 23 entries, 20 to 39 yields ranks 20, 21 and 22. A
        // range past the last entry is a success with an empty list, while a refusal carries its
        // code and no entries.
        if (Refusal == Code::Success)
            for (const PublicUserInfo& entry : Entries)
                if (entry.Rank >= asked.StartRankInclusive && entry.Rank <= asked.EndRankInclusive)
                    response.UserInfos.push_back(entry);
        co_return HttpResponse{.Body = ToJsonText(response)};
    }
    // Read when a request is answered, not when the popup opens.
    std::vector<PublicUserInfo> Entries;
    Code Refusal = Code::Success;
    std::vector<std::pair<std::int64_t, std::int64_t>> Asked;
};

class UnifiedRankingPopupTest : public LobbyFixture {
protected:
    void SetUp() override {
        Client.Initialize({.Logger = &Logger, .Transport = &Server, .Clock = &Clock});
        Client.CS().SetSessionInfo(MyId, "GV_a", "token");
        OpenLobby(Player(9));
    }

    // Entries of ranks 0 to count - 1; the player's own entry stands at `mine`, when given.
    void Rank(int count, std::optional<int> mine = std::nullopt) {
        const auto kit = Shared::StaticDataRepository::Instance().Disguises().GetDefaultKitId(HeroType::Zavod);
        // The value falls as the rank grows, so rank 1 holds 99; up to 101 entries it stays at or
        // above 0 and fits the unsigned type. An empty `mine` equals no rank, so then no entry is
        // the player's. Entries are appended, never replaced.
        for (int rank = 0; rank < count; ++rank)
            Server.Entries.push_back({.Rank = rank,
                                      .Value = static_cast<std::uint16_t>(100 - rank),
                                      .Time = UIServices::Current().UtcNow(),
                                      .Id = rank == mine ? MyId : 1000 + rank,
                                      .Nickname = rank == mine ? "Rook#77" : "Nova" + std::to_string(rank),
                                      .DisguiseKitId = kit,
                                      .Grade = Grade::C});
    }

    UnifiedRankingPopup& Open() {
        Lobby->AddUnifiedRankingPopup(Localize("UI_DUNGEON_RANKING"), Shared::UnifiedRankingType::Dungeon);
        auto* popup = Lobby->OpenPopupOfKind<UnifiedRankingPopup>({.TemplatePath = UnifiedRankingPopup::TEMPLATE_PATH});
        // Throws because gtest's ASSERT macros need a function that returns void, and this one
        // returns a reference.
        if (!popup)
            throw std::logic_error("The ranking did not open.");
        return *popup;
    }

    // The rows on the leaderboard, in rank order.
    static std::vector<UserInfoDisplayerForLeaderboard*> RowsOf(UnifiedRankingPopup& popup) {
        // Children of other types are passed over. The pointers belong to the popup and an answer
        // may remove rows, so take a new list after each AnswerRequests.
        std::vector<UserInfoDisplayerForLeaderboard*> rows;
        for (const auto& child : popup._leaderboard->Content().Children())
            if (auto* row = dynamic_cast<UserInfoDisplayerForLeaderboard*>(child.get()))
                rows.push_back(row);
        return rows;
    }

    static std::string Nickname(const UserInfoDisplayerForPodium& slot) { return UIProbe::TextOf(*slot._nicknameText); }

    void ScrollNearTheEnd(UnifiedRankingPopup& popup) {
        // Calls the popup's scroll check directly with the position at zero; no drag is simulated
        // and no frame passes.
        popup.CheckAndAndRankingDisplayers({0, 0}, Shared::UnifiedRankingType::Dungeon);
    }

    // Client holds pointers to Server and Clock. Members are destroyed in reverse order, so it
    // must stay declared after both.
    RankingServer Server;
    SystemClock Clock;
    GameClient Client;
};

// 23 entries: the first page fills its 20 rows and the podium; the second brings 3, and its other 17 rows go.
TEST_F(UnifiedRankingPopupTest, AShortPageKeepsOnlyTheRowsItFilledAndEndsTheLeaderboard) {
    // Rank 21 puts the player's own entry on the second page, so the mark is tested on a row that
    // a later answer filled.
    Rank(23, 21);
    UnifiedRankingPopup& popup = Open();
    ASSERT_EQ(RowsOf(popup).size(), 20u);
    EXPECT_EQ(Nickname(*RowsOf(popup)[0]), "LOADING...");
    EXPECT_EQ(Nickname(*popup._userInfoDisplayersForPodium[0]), "LOADING...");
    AnswerRequests(Client);
    EXPECT_EQ(Nickname(*popup._userInfoDisplayersForPodium[0]), "Nova0");
    EXPECT_EQ(Nickname(*popup._userInfoDisplayersForPodium[2]), "Nova2");
    EXPECT_EQ(UIProbe::TextOf(*popup._userInfoDisplayersForPodium[1]->_valueText), "No. 99");

    ScrollNearTheEnd(popup);
    // The second page's 20 loading rows stand at once below the 20 filled ones. Its answer fills
    // ranks 20 to 22 and takes the other 17 away, which leaves 23.
    EXPECT_EQ(RowsOf(popup).size(), 40u);
    AnswerRequests(Client);
    const std::vector<UserInfoDisplayerForLeaderboard*> rows = RowsOf(popup);
    ASSERT_EQ(rows.size(), 23u);
    EXPECT_TRUE(popup.HasEnd());
    EXPECT_EQ(popup.EndRank(), 22);
    EXPECT_EQ(Nickname(*rows[22]), "Nova22");
    // Only the player's own row carries the mark.
    EXPECT_TRUE(rows[21]->_myRankText->IsActive());
    EXPECT_FALSE(rows[20]->_myRankText->IsActive());
    // The podium kept the first page's places.
    EXPECT_EQ(Nickname(*popup._userInfoDisplayersForPodium[0]), "Nova0");

    // With the end known, this scroll must send nothing: the list of ranges still has two.
    ScrollNearTheEnd(popup);
    AnswerRequests(Client);
    EXPECT_EQ(Server.Asked, (std::vector<std::pair<std::int64_t, std::int64_t>>{{0, 19}, {20, 39}}));
}

// Places the ranking has no one for stand vacant; with no one at all the podium keeps waiting.
TEST_F(UnifiedRankingPopupTest, APodiumWithoutEnoughEntriesShowsItsEmptyPlaces) {
    const struct {
        int Entries;
        std::vector<std::string> Podium;
    } cases[] = {
        {2, {"Nova0", "Nova1", Localize("UI_RANKING_PODIUM_VACANT")}},
        {0, {"LOADING...", "LOADING...", "LOADING..."}},
    };
    for (const auto& c : cases) {
        // Rank() appends, so without this the second case would keep the entries of the first.
        Server.Entries.clear();
        Rank(c.Entries);
        UnifiedRankingPopup& popup = Open();
        AnswerRequests(Client);
        EXPECT_EQ(RowsOf(popup).size(), static_cast<std::size_t>(c.Entries)) << c.Entries;
        // The end rank is the last filled rank, so a ranking without entries ends at -1.
        EXPECT_EQ(popup.EndRank(), c.Entries - 1) << c.Entries;
        for (int slot = 0; slot < UnifiedRankingPopup::PodiumSlots; ++slot)
            EXPECT_EQ(Nickname(*popup._userInfoDisplayersForPodium[slot]), c.Podium[slot]) << c.Entries << slot;
        if (c.Entries == 2) {
            EXPECT_EQ(UIProbe::TextOf(*popup._userInfoDisplayersForPodium[2]->_valueText), "-");
        }
        // The popup has to go before the next case, or Open() would not start from a fresh one.
        Lobby->ClosePopupOfKind(UnifiedRankingPopup::TEMPLATE_PATH, true);
        Step();
    }
}

// A refused range takes its loading rows away and leaves the end open, so the next scroll asks on.
TEST_F(UnifiedRankingPopupTest, ARefusedRangeRemovesItsRowsAndLeavesTheEndOpen) {
    Rank(5);
    Server.Refusal = Code::InvalidRankingRange;
    UnifiedRankingPopup& popup = Open();
    AnswerRequests(Client);
    EXPECT_TRUE(RowsOf(popup).empty());
    EXPECT_FALSE(popup.HasEnd());
    // The end rank still counts the refused range, though none of its rows is left, so the next
    // scroll goes on from rank 20 instead of asking for 0 to 19 again.
    EXPECT_EQ(popup.EndRank(), 19);
    ScrollNearTheEnd(popup);
    EXPECT_EQ(RowsOf(popup).size(), 20u);
    EXPECT_TRUE(TakeErrors().empty());
}

// Scrolling fast asks for several pages before the first answer; each answer fills the rows of its own page.
TEST_F(UnifiedRankingPopupTest, PagesAskedForBeforeTheFirstAnswerFillTheirOwnRows) {
    Rank(45);
    UnifiedRankingPopup& popup = Open();
    ScrollNearTheEnd(popup);
    ScrollNearTheEnd(popup);
    EXPECT_EQ(RowsOf(popup).size(), 60u);
    AnswerRequests(Client);
    const std::vector<UserInfoDisplayerForLeaderboard*> rows = RowsOf(popup);
    ASSERT_EQ(rows.size(), 45u);
    // Comparing each row with its own index catches an answer that filled another page's rows,
    // which the row count alone would not show.
    for (std::size_t rank = 0; rank < rows.size(); ++rank)
        EXPECT_EQ(Nickname(*rows[rank]), "Nova" + std::to_string(rank));
    EXPECT_TRUE(popup.HasEnd());
    EXPECT_EQ(popup.EndRank(), 44);
    // The ranges join without gap or overlap though no answer had come between them, so the next
    // start must follow from the ranks already asked for, not from those received.
    EXPECT_EQ(Server.Asked, (std::vector<std::pair<std::int64_t, std::int64_t>>{{0, 19}, {20, 39}, {40, 59}}));
}

}  // namespace
}  // namespace Vexel

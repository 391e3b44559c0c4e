// Two players of the game against one vexel-server and its guild chat, as two people would meet: the leader founds a
// guild from the guild ranking, the member joins it, the leader makes them deputy, changes the notice and claims the
// daily reward once, both chat and read each other's lines as written, the member's chapter earns the guild points
// that the chat tells of, and the expelled member hears no more. The steps are tests/drive/scripts/guild.txt and
// guild-member.txt; each section runs in this process or as a vexel-drive of its own, so that the two clients run side
// by side.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "base/JsonBinding.h"
#include "client/services/GameClient.h"
#include "client/ui/lobby/guild/chat/GuildChattingPopup.h"
#include "client/ui/lobby/guild/popups/GuildRankingPopup.h"
#include "client/ui/lobby/ranking/RankingPopup.h"
#include "drive/LobbyModes.h"
#include "drive/TestHomes.h"
#include "engine/ui/UIProbe.h"
#include "server/game/GameDatabase.h"
#include "server/game/guild/Guilds.h"
#include "server/game/ranking/Rivals.h"

namespace Vexel {
namespace {

using Clock = std::chrono::steady_clock;

std::filesystem::path ProgramBeside(const char* name) {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / name;
}

// vexel-server on a database of the test's own, until the test ends; it reads the port from the first line.
class ServerRun {
public:
    explicit ServerRun(const std::filesystem::path& database) {
        const std::filesystem::path output = database.string() + ".out";
        _pid = fork();
        if (_pid == 0) {
            freopen(output.c_str(), "w", stdout);
            freopen(output.c_str(), "a", stderr);
            const std::string program = ProgramBeside("vexel-server").string(), db = database.string();
            // A developer's server: the drivers play their stages on clocks of their own, faster than its wall time.
            execl(program.c_str(), program.c_str(), "--port", "0", "--chat-port", "0", "--db", db.c_str(), "--dev",
                  static_cast<char*>(nullptr));
            _exit(127);
        }
        // It names its port, then its chat's once both listen. A busy machine takes seconds to start a server built
        // with the sanitizers, so the wait is cut short only by the server ending.
        const auto until = Clock::now() + std::chrono::seconds(120);
        std::string port;
        while (Clock::now() < until) {
            std::ifstream in(output);
            std::string line;
            bool chatListens = false;
            while (std::getline(in, line)) {
                if (line.starts_with("Listening on "))
                    port = line.substr(line.rfind(':') + 1);
                chatListens = chatListens || line.starts_with("Guild chat on ");
            }
            if (!port.empty() && chatListens) {
                Address = "http://127.0.0.1:" + port + "/";
                return;
            }
            if (waitpid(_pid, nullptr, WNOHANG) != 0) {
                _pid = -1;
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        Stop();
        throw std::runtime_error("The server did not start; its output is " + output.string());
    }
    ~ServerRun() { Stop(); }

    std::string Address;

private:
    void Stop() {
        if (_pid <= 0)
            return;
        kill(_pid, SIGTERM);
        waitpid(_pid, nullptr, 0);
        _pid = -1;
    }

    pid_t _pid = -1;
};

// One script section played by vexel-drive as a process of its own; its output lands beside the script.
class ClientRun {
public:
    ClientRun(const std::filesystem::path& home, const std::string& server, const std::string& steps) {
        std::filesystem::create_directories(home);
        const std::filesystem::path script = home / "section.txt";
        std::ofstream(script) << steps;
        _pid = fork();
        if (_pid == 0) {
            const std::string program = ProgramBeside("vexel-drive").string(), homeText = home.string(),
                              scriptText = script.string(), output = scriptText + ".out";
            freopen(output.c_str(), "w", stdout);
            freopen(output.c_str(), "a", stderr);
            execl(program.c_str(), program.c_str(), "--home", homeText.c_str(), "--server", server.c_str(), "run",
                  scriptText.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        _output = script.string() + ".out";
    }
    ~ClientRun() {
        if (_pid > 0) {
            kill(_pid, SIGKILL);
            waitpid(_pid, nullptr, 0);
        }
    }

    // The exit code once it has ended, or nothing while it runs.
    std::optional<int> Ended() {
        if (_pid <= 0)
            return _code;
        int status = 0;
        if (waitpid(_pid, &status, WNOHANG) == 0)
            return std::nullopt;
        _pid = -1;
        _code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return _code;
    }
    int Wait() {
        while (!Ended())
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        return *_code;
    }
    std::string Output() const {
        std::ifstream in(_output);
        return {std::istreambuf_iterator<char>(in), {}};
    }

private:
    pid_t _pid = -1;
    std::optional<int> _code;
    std::string _output;
};

constexpr std::int64_t LeaderId = 1;
constexpr std::int64_t MemberId = 2;

class GuildDrive : public testing::Test {
protected:
    void SetUp() override {
        Root = FreshHome("guild-drive");
        std::filesystem::create_directories(Root);
        Server = std::make_unique<ServerRun>(Root / "server.sqlite");
    }

    // A section on the client of this process, which goes on from one section to the next.
    int PlayHere(const std::filesystem::path& home, const std::string& steps) {
        std::istringstream lines(steps);
        if (!_here) {
            _here = std::make_unique<Driver>(DriveOptions{.App = {.Server = Server->Address, .Home = home}}, Out);
            return _here->RunSteps(lines, "guild");
        }
        return _here->Continue(lines, "guild");
    }
    void EndHere() { _here.reset(); }

    // Frames of this process's client while the other runs, for up to `longest` of real time.
    int PlayHereWhile(ClientRun& other, std::chrono::seconds longest) {
        const auto until = Clock::now() + longest;
        while (!other.Ended()) {
            if (Clock::now() > until)
                return -1;
            if (const int code = PlayHere({}, "run 0.2\n"); code != 0)
                return code;
        }
        return *other.Ended();
    }

    // Until the client of this process sits in its guild's chat channel.
    // Plays on here until the chat has a channel, or has let go of its channel and its connection: both come over
    // the chat's own socket, after the screens that asked for them.
    bool WaitForChatChannel(bool isWanted = true) {
        const auto until = Clock::now() + std::chrono::seconds(30);
        const auto reached = [&] {
            auto& chat = GameClient::Instance().CI();
            return isWanted ? static_cast<bool>(chat.ChattingChannel())
                            : !chat.ChattingChannel() && !chat.IsConnectionAvailable();
        };
        while (!reached()) {
            if (Clock::now() > until || PlayHere({}, "run 0.2\n") != 0)
                return false;
        }
        return true;
    }

    Shared::UserGameData Stored(std::int64_t id) {
        Server::GameDatabase database((Root / "server.sqlite").string());
        return Shared::UserGameData::FromJson(JsonValue::Parse(database.LoadAccountData(id).value()));
    }
    void Edit(std::int64_t id, const std::function<void(Shared::UserGameData&)>& edit) {
        Shared::UserGameData data = Stored(id);
        edit(data);
        Server::GameDatabase((Root / "server.sqlite").string()).SaveAccountData(id, data.ToJson().Dump());
    }
    Server::KeptGuild StoredGuild(std::int64_t id) {
        return FromJsonText<Server::KeptGuild>(
            Server::GameDatabase((Root / "server.sqlite").string()).LoadGuild(id).value());
    }

    std::filesystem::path Root;
    std::unique_ptr<ServerRun> Server;
    std::map<std::string, std::string> Leader = DriveScriptSections("guild.txt");
    std::map<std::string, std::string> Member = DriveScriptSections("guild-member.txt");
    std::ostringstream Out;

private:
    std::unique_ptr<Driver> _here;
};

TEST_F(GuildDrive, TwoPlayersFoundJoinManageAndChatUntilTheMemberIsExpelled) {
    const std::filesystem::path leader = Root / "leader", member = Root / "member";
    // Both accounts first, so that they are the first two of the server and the rivals come after them.
    ClientRun leaderStart(leader, Server->Address, Leader.at("start"));
    ASSERT_EQ(leaderStart.Wait(), 0) << leaderStart.Output();
    ClientRun memberStart(member, Server->Address, Member.at("start"));
    ASSERT_EQ(memberStart.Wait(), 0) << memberStart.Output();
    for (const std::int64_t id : {LeaderId, MemberId})
        Edit(id, [](Shared::UserGameData& data) {
            data.ClearedHighestChapter = 4;
            // Strong enough for the first chapter on auto-play.
            for (auto& [heroId, hero] : data.Heroes)
                hero.Level = 10;
            data.FreeGem = 2000;
            ClaimAttendedDays(data);
            ClaimFirstGuidedMission(data);
        });

    ASSERT_EQ(PlayHere(leader, Leader.at("ranking")), 0) << Out.str();
    auto* ranking = dynamic_cast<GuildRankingPopup*>(UIProbe::Find("GuildRankingPopup"));
    ASSERT_NE(ranking, nullptr);
    // Down the list as a player scrolls, a page at a time, to its end.
    for (const auto until = Clock::now() + std::chrono::seconds(60); !ranking->HasEnd() && Clock::now() < until;)
        ASSERT_EQ(PlayHere({}, ranking->IsRequesting() ? "run 0.2\n" : "scroll GuildRankingPopup/_leaderboard\n"), 0)
            << Out.str();
    EXPECT_TRUE(ranking->HasEnd());
    EXPECT_FALSE(ranking->IsRequesting());
    const std::vector<GuildDisplayer*> cards = ranking->Cards();
    EXPECT_EQ(ranking->EndRank() + 1, static_cast<std::int64_t>(cards.size()));
    EXPECT_GE(cards.size(), 21u);  // past the first page of 20
    for (const GuildDisplayer* card : cards)
        EXPECT_NE(card->_guildNameText->Text(), "");  // no blank card is left over

    // The season ranking read a page at a time up to the first place and down to the last player.
    ASSERT_EQ(PlayHere(leader, Leader.at("season")), 0) << Out.str();
    auto* season = dynamic_cast<RankingPopup*>(UIProbe::Find("RankingPopup"));
    ASSERT_NE(season, nullptr);
    for (const auto until = Clock::now() + std::chrono::seconds(60);
         !(season->IsDisplayingFirst() && season->IsDisplayingLast() && !season->IsRequesting()) &&
         Clock::now() < until;) {
        if (!season->IsRequesting()) {
            if (!season->IsDisplayingFirst())
                season->_rankingTable->SetOffset(0);
            else
                season->_rankingTable->ScrollToEnd();
        }
        ASSERT_EQ(PlayHere({}, "run 0.2\n"), 0) << Out.str();
    }
    ASSERT_TRUE(season->IsDisplayingFirst() && season->IsDisplayingLast());
    const auto& rows = season->Rows();
    // The rivals outside the champions league and the two players.
    EXPECT_EQ(rows.size(), static_cast<std::size_t>(Server::RivalPlayerCount - Server::ChampionsLeagueRivalCount + 2));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i]->_rankIcon->_rankText->Text(), std::to_string(i + 1));
        EXPECT_NE(rows[i]->_nicknameText->Text(), "LOADING...");
    }
    EXPECT_EQ(std::ranges::count_if(rows, &RankingDisplayerForTable::IsMyRankInfo), 1);

    ASSERT_EQ(PlayHere(leader, Leader.at("found")), 0) << Out.str();
    const Shared::UserGameData founded = Stored(LeaderId);
    ASSERT_GE(founded.GuildId, 0);
    EXPECT_EQ(founded.FreeGem, 2000 - 1200);
    Server::KeptGuild guild = StoredGuild(founded.GuildId);
    EXPECT_EQ(guild.Name, "Vexelers");
    EXPECT_EQ(guild.Notice, "Welcome <b>all</b>");
    // A guild far along, so that it leads the ranking and its reputation pays daily.
    guild.ReputationPoint = 30000;
    Server::GameDatabase((Root / "server.sqlite").string()).SaveGuild(founded.GuildId, ToJsonText(guild));

    ClientRun join(member, Server->Address, Member.at("join"));
    ASSERT_EQ(join.Wait(), 0) << join.Output();
    EXPECT_EQ(Stored(MemberId).GuildId, founded.GuildId);

    ASSERT_EQ(PlayHere(leader, Leader.at("manage")), 0) << Out.str();
    const Shared::UserGameData managed = Stored(LeaderId);
    // Levels 5 and 8 pay 20 and 30 gems a day, once: the second visit of the guild paid nothing more.
    EXPECT_EQ(managed.FreeGem, founded.FreeGem + 50);
    const Server::KeptGuild kept = StoredGuild(founded.GuildId);
    EXPECT_EQ(kept.Notice, "Raid at nine <i>sharp</i>");
    ASSERT_NE(kept.FindMember(MemberId), nullptr);
    EXPECT_EQ(kept.FindMember(MemberId)->Role, Shared::GuildMemberRole::Deputy);

    ASSERT_TRUE(WaitForChatChannel());
    ASSERT_EQ(PlayHere(leader, Leader.at("say hello")), 0) << Out.str();
    ASSERT_EQ(PlayHere(leader, Leader.at("away")), 0) << Out.str();
    EXPECT_EQ(GameClient::Instance().UnreadChattingMessageCount, 0);
    ClientRun chat(member, Server->Address, Member.at("chat"));
    ASSERT_EQ(PlayHereWhile(chat, std::chrono::seconds(180)), 0) << chat.Output();
    ASSERT_EQ(PlayHere(leader, "run 1\n"), 0) << Out.str();
    EXPECT_GE(GameClient::Instance().UnreadChattingMessageCount, 1);
    // The lobby's own chat button and the main page's shortcut lead to the chat, which reads them all.
    ASSERT_EQ(PlayHere(leader, Leader.at("unread")), 0) << Out.str();
    EXPECT_EQ(GameClient::Instance().UnreadChattingMessageCount, 0);
    EXPECT_FALSE(UIProbe::Find("_mainLobbyPage/_guildChattingButton"));
    auto* reply = dynamic_cast<GuildChattingMessageDisplayer*>(UIProbe::Find("GuildChattingMessageDisplayerLeft"));
    ASSERT_NE(reply, nullptr);
    EXPECT_EQ(reply->_messageText->Text(), "Hi A, <b>see you</b> at nine");

    // The member clears a chapter at x1 while the leader reads on: the guild's reputation and the member's counts grow
    // by the chapter's 10 points, and the leader's chat tells of it.
    ClientRun clear(member, Server->Address, Member.at("clear"));
    ASSERT_EQ(PlayHereWhile(clear, std::chrono::seconds(300)), 0) << clear.Output();
    ASSERT_EQ(PlayHere(leader, "run 1\n"), 0) << Out.str();
    const Server::KeptGuild earned = StoredGuild(founded.GuildId);
    EXPECT_EQ(earned.ReputationPoint, 30010);
    ASSERT_NE(earned.FindMember(MemberId), nullptr);
    EXPECT_EQ(earned.FindMember(MemberId)->ContributionPoint, 10);
    auto* leadersChat = dynamic_cast<GuildChattingPopup*>(UIProbe::Find("GuildChattingPopup"));
    ASSERT_NE(leadersChat, nullptr);
    const std::string told = Stored(MemberId).Nickname.substr(0, Stored(MemberId).Nickname.find('#')) +
                             " earned 10 contribution points for the guild.";
    EXPECT_TRUE(std::ranges::any_of(leadersChat->Lines(), [&](const IMessageDisplayer* line) {
        return UIProbe::TextOf(const_cast<IMessageDisplayer*>(line)->Line()).find(told) != std::string::npos;
    })) << told;
    EndHere();

    // The member listens here while the leader, as a client of its own, expels them and says something.
    ASSERT_EQ(PlayHere(member, Member.at("listen")), 0) << Out.str();
    ASSERT_TRUE(WaitForChatChannel());
    ClientRun expel(leader, Server->Address, Leader.at("expel"));
    ASSERT_EQ(PlayHereWhile(expel, std::chrono::seconds(180)), 0) << expel.Output();
    ASSERT_EQ(PlayHere(member, "run 3\n"), 0) << Out.str();
    auto* heard = dynamic_cast<GuildChattingPopup*>(UIProbe::Find("GuildChattingPopup"));
    ASSERT_NE(heard, nullptr);
    for (const IMessageDisplayer* line : heard->Lines())
        EXPECT_EQ(UIProbe::TextOf(const_cast<IMessageDisplayer*>(line)->Line()).find("after kick"), std::string::npos);
    EXPECT_EQ(Stored(MemberId).GuildId, -1);
    ASSERT_EQ(PlayHere(member, Member.at("expelled")), 0) << Out.str();
    EXPECT_TRUE(WaitForChatChannel(false));
    EXPECT_FALSE(GameClient::Instance().CI().ChattingChannel());
    EXPECT_FALSE(GameClient::Instance().CI().IsConnectionAvailable());
}

}  // namespace
}  // namespace Vexel

// Where the local game server keeps accounts, sessions and mail: one SQLite file, changed only inside a transaction,
// so that an operation is kept whole or not at all, even when the process is killed.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Errors.h"

struct sqlite3;

namespace Server {

class RankingIndexes;

using namespace Base;

struct DatabaseException : Exception {
    using Exception::Exception;
};

struct StoredAccount {
    std::int64_t Id = 0;
    std::string Name;
    std::string Salt;        // bytes
    std::string SecretHash;  // bytes
};

struct StoredMail {
    std::int64_t Id = 0;
    std::int64_t AccountId = -1;  // -1 for everyone
    std::string Record;           // the mail's text, as JSON
};

class GameDatabase {
public:
    // ":memory:" keeps everything in memory.
    explicit GameDatabase(const std::string& path);
    GameDatabase(const GameDatabase&) = delete;
    ~GameDatabase();

    // Ends by rolling back unless committed.
    class Transaction {
    public:
        explicit Transaction(GameDatabase& database);
        Transaction(const Transaction&) = delete;
        ~Transaction();
        void Commit();

    private:
        GameDatabase* _database;
        bool _isOpen = true;
    };

    std::optional<StoredAccount> FindAccountByName(const std::string& name);
    std::optional<StoredAccount> FindAccount(std::int64_t id);
    // The new account's id, which its data does not know yet.
    std::int64_t InsertAccount(const std::string& name, const std::string& salt, const std::string& secretHash);
    void ChangeAccountName(std::int64_t id, const std::string& name);
    void ChangeSecret(std::int64_t id, const std::string& salt, const std::string& secretHash);
    void DeleteAccount(std::int64_t id);
    std::vector<std::int64_t> AccountIds();

    std::optional<std::string> LoadAccountData(std::int64_t id);
    void SaveAccountData(std::int64_t id, const std::string& dataJson);

    void InsertSession(const std::string& tokenHash, std::int64_t accountId);
    std::optional<std::int64_t> FindSessionAccount(const std::string& tokenHash);
    void DeleteSessionsOf(std::int64_t accountId);

    // The addresses that an account has signed in from with its password.
    void RememberSignIn(std::int64_t accountId, const std::string& address);
    bool HasSignedInFrom(std::int64_t accountId, const std::string& address);

    std::int64_t InsertMail(std::int64_t accountId, const std::string& record);
    // The mails of one account and those for everyone, oldest first.
    std::vector<StoredMail> MailsFor(std::int64_t accountId);
    void ReplaceMail(std::int64_t id, const std::string& record);

    // A guild's record as JSON; its name is kept apart so that two guilds never share one.
    std::optional<std::int64_t> InsertGuild(const std::string& name, const std::string& record);
    std::optional<std::string> LoadGuild(std::int64_t id);
    void SaveGuild(std::int64_t id, const std::string& record);
    std::vector<std::int64_t> GuildIds();

    // The answer that an account's request with this id was given the first time, for a request sent again because
    // its answer was lost; none once the account has made KeptAnswersPerAccount newer ones, or for another path.
    std::optional<std::string> FindAnswer(std::int64_t accountId, const std::string& requestId,
                                          const std::string& path);
    void KeepAnswer(std::int64_t accountId, const std::string& requestId, const std::string& path,
                    const std::string& answer);
    // Far more than a client has in flight while one of its requests is retried.
    static constexpr int KeptAnswersPerAccount = 32;

    // The rankings, held in memory beside the database and kept with every change, so that a page costs the
    // entries on it and a place a lookup. Players rank by the chapter cleared, then by the time survived in the next
    // one, the older account first among equals; a season's champions league seats some of them, and the other group
    // is everyone else.
    struct RankingGroup {
        std::int64_t SeasonId = 0;
        bool IsChampionsLeague = false;
    };
    std::vector<std::int64_t> RankedPlayers(const RankingGroup& group, std::int64_t first, std::int64_t count);
    // How many of the group rank ahead of a player with these scores.
    std::int64_t PlayersAhead(const RankingGroup& group, std::int64_t accountId, int chapter, std::int64_t stageTime);
    // How many other accounts have cleared a higher chapter.
    std::int64_t AccountsBeyondChapter(int chapter, std::int64_t accountId);
    std::vector<std::int64_t> AccountsFromChapter(int chapter);
    bool HasSeats(std::int64_t seasonId);
    bool IsSeated(std::int64_t seasonId, std::int64_t accountId);
    void Seat(std::int64_t seasonId, std::int64_t accountId);
    // Those who have cleared a dungeon, by the highest one, the older account first among equals.
    std::vector<std::int64_t> RankedDungeonPlayers(std::int64_t first, std::int64_t count);
    // Open guilds by reputation, the older guild first among equals.
    std::vector<std::int64_t> RankedGuilds(std::int64_t first, std::int64_t count);
    // How many other open guilds rank ahead of this guild with this reputation.
    std::int64_t GuildsAhead(std::int64_t guildId, std::int64_t reputationPoint);

    // A key-value store for what the server keeps of its own, such as its counters.
    std::optional<std::string> ReadSetting(const std::string& key);
    void WriteSetting(const std::string& key, const std::string& value);

private:
    class Statement;
    void Execute(const char* sql);
    std::int64_t DataVersion();
    void FollowChangesFromElsewhere();
    void LoadRankings();
    void LoadSeason(std::int64_t seasonId);

    sqlite3* _db = nullptr;
    std::unique_ptr<RankingIndexes> _rankings;
    // What SQLite counted of other connections' commits when the rankings were last built.
    std::int64_t _dataVersion = 0;
};

}  // namespace Server

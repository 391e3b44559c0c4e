/*
 * Keeps accounts, sessions, mails, guilds, settings, answers and league seats in one SQLite file,
 * and the rankings beside it in memory. Queries run through Statement, which turns SQLite errors
 * into DatabaseException. Opening creates missing tables and fills the rankings from the stored
 * records; later changes go to the file first and then to the rankings. Transaction holds the two
 * together: it takes the write lock, rebuilds the rankings if another connection has committed,
 * and then commits or rolls back both. The seats of a league season are read when its ranking is
 * first asked for.
 */
#include "server/game/GameDatabase.h"

#include <sqlite3.h>

#include "server/game/ranking/RankingIndexes.h"

namespace Server {

// One prepared statement, released when the object goes. Bind the values in the order of the
// question marks, then call Step or Run, and read columns only after a Step that returned true.
// Used as a temporary, it ends with the full expression.
class GameDatabase::Statement {
public:
    Statement(sqlite3* db, const char* sql) : _db(db) {
        // The -1 lets SQLite read up to the terminating zero. On an error it leaves the statement
        // null, so nothing is lost although the destructor does not run after a throw here.
        if (sqlite3_prepare_v2(db, sql, -1, &_statement, nullptr) != SQLITE_OK)
            Fail();
    }
    // A copy would finalize the same handle a second time.
    Statement(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(_statement); }

    Statement& Bind(std::int64_t value) {
        // SQLite counts parameters from 1, so the counter is raised before it is used.
        Check(sqlite3_bind_int64(_statement, ++_bound, value));
        return *this;
    }
    Statement& Bind(const std::string& text) {
        // SQLITE_TRANSIENT makes SQLite take its own copy, so the caller's string need not outlive
        // the call.
        Check(sqlite3_bind_text(_statement, ++_bound, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT));
        return *this;
    }
    // Has a name of its own because text and bytes are both std::string here; this one stores a
    // BLOB, as the salt and hash columns declare.
    Statement& BindBytes(const std::string& bytes) {
        Check(sqlite3_bind_blob(_statement, ++_bound, bytes.data(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT));
        return *this;
    }

    // True while there is a row to read.
    bool Step() {
        const int result = sqlite3_step(_statement);
        if (result == SQLITE_ROW)
            return true;
        // Any result other than a row or the end is an error, including a lock that was not
        // released in time.
        if (result != SQLITE_DONE)
            Fail();
        return false;
    }
    void Run() {
        while (Step()) {
        }
    }

    std::int64_t Integer(int column) const { return sqlite3_column_int64(_statement, column); }
    std::optional<std::int64_t> OptionalInteger(int column) const {
        // SQLite reads NULL as the integer 0, so the type is asked first to keep a missing value
        // apart from a real 0.
        if (sqlite3_column_type(_statement, column) == SQLITE_NULL)
            return std::nullopt;
        return Integer(column);
    }
    std::string Text(int column) const {
        // The pointer is fetched before the length, the order SQLite asks for. The length is
        // passed on explicitly, so zero bytes inside a hash survive. A NULL column comes back as
        // an empty string.
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(_statement, column));
        return bytes ? std::string(bytes, sqlite3_column_bytes(_statement, column)) : std::string();
    }

private:
    void Check(int result) const {
        if (result != SQLITE_OK)
            Fail();
    }
    // The message belongs to the connection's latest failed call, so it is read at once, before
    // another call can replace it.
    [[noreturn]] void Fail() const { throw DatabaseException(std::string("SQLite: ") + sqlite3_errmsg(_db)); }

    // Borrowed from GameDatabase, which closes it.
    sqlite3* _db;
    sqlite3_stmt* _statement = nullptr;
    int _bound = 0;
};

GameDatabase::GameDatabase(const std::string& path) : _rankings(std::make_unique<RankingIndexes>()) {
    if (sqlite3_open_v2(path.c_str(), &_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                        nullptr) != SQLITE_OK) {
        // SQLite may hand out a handle even when opening fails. Its message is copied before the
        // handle is closed, and closing is done here because the destructor does not run after a
        // throwing constructor.
        const std::string message = _db ? sqlite3_errmsg(_db) : "out of memory";
        sqlite3_close(_db);
        throw DatabaseException("SQLite cannot open " + path + ": " + message);
    }
    // Waits up to 5 seconds for another connection's lock before an error is reported. Set first,
    // so that the statements below wait too.
    sqlite3_busy_timeout(_db, 5000);
    // With a write-ahead log, readers on other connections can go on while one writes.
    Execute("PRAGMA journal_mode=WAL");
    // The log is synced at each commit, so a committed transaction outlasts a power failure.
    Execute("PRAGMA synchronous=FULL");
    // SQLite sets this per connection. Without it the ON DELETE CASCADE clauses below would do
    // nothing when an account is deleted.
    Execute("PRAGMA foreign_keys=ON");
    // The data column may be NULL: an account exists from sign-up on, and its record comes with
    // the first save. AUTOINCREMENT keeps the id of a deleted account from being given out again.
    Execute(
        "CREATE TABLE IF NOT EXISTS accounts (id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT NOT NULL UNIQUE, "
        "salt BLOB NOT NULL, secret_hash BLOB NOT NULL, data TEXT)");
    Execute(
        "CREATE TABLE IF NOT EXISTS sessions (token_hash TEXT PRIMARY KEY, account_id INTEGER NOT NULL "
        "REFERENCES accounts(id) ON DELETE CASCADE)");
    // No foreign key here, since mails with account id -1 go to everyone and belong to no row of
    // accounts. DeleteAccount therefore removes an account's mails itself.
    Execute(
        "CREATE TABLE IF NOT EXISTS mails (id INTEGER PRIMARY KEY AUTOINCREMENT, account_id INTEGER NOT NULL, "
        "record TEXT NOT NULL)");
    Execute(
        "CREATE TABLE IF NOT EXISTS guilds (id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT NOT NULL UNIQUE, "
        "record TEXT NOT NULL)");
    Execute("CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY, value TEXT NOT NULL)");
    Execute(
        "CREATE TABLE IF NOT EXISTS sign_ins (account_id INTEGER NOT NULL REFERENCES accounts(id) ON DELETE CASCADE, "
        "address TEXT NOT NULL, PRIMARY KEY (account_id, address))");
    // The unique pair is what the ON CONFLICT clause in KeepAnswer refers to, and the growing id
    // tells which answers are the newest.
    Execute(
        "CREATE TABLE IF NOT EXISTS answers (id INTEGER PRIMARY KEY AUTOINCREMENT, account_id INTEGER NOT NULL "
        "REFERENCES accounts(id) ON DELETE CASCADE, request_id TEXT NOT NULL, path TEXT NOT NULL, answer TEXT NOT "
        "NULL, UNIQUE (account_id, request_id))");
    // Without a rowid the rows lie in the order of the key, so the seats of one season are stored
    // together.
    Execute(
        "CREATE TABLE IF NOT EXISTS league_seats (season_id INTEGER NOT NULL, account_id INTEGER NOT NULL, "
        "PRIMARY KEY (season_id, account_id)) WITHOUT ROWID");
    // Older databases kept the rankings in these; the rankings held in memory need none, and they slow every save.
    Execute("DROP INDEX IF EXISTS accounts_by_chapter");
    Execute("DROP INDEX IF EXISTS accounts_by_dungeon");
    // Has to come last, as it reads tables that may only just have been created.
    LoadRankings();
}

GameDatabase::~GameDatabase() {
    sqlite3_close(_db);
}

void GameDatabase::Execute(const char* sql) {
    Statement(_db, sql).Run();
}

GameDatabase::Transaction::Transaction(GameDatabase& database) : _database(&database) {
    // Takes the write lock right away, so no other connection can commit between the check for
    // outside changes and the end of this transaction.
    _database->Execute("BEGIN IMMEDIATE");
    try {
        _database->FollowChangesFromElsewhere();
    } catch (...) {
        // The destructor does not run when this constructor throws, so the transaction is ended
        // here. The result of the rollback is ignored to let the first error through.
        sqlite3_exec(_database->_db, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
    // Must follow the check above, which may put a new object in place of the rankings.
    _database->_rankings->Begin();
}

GameDatabase::Transaction::~Transaction() {
    // Without a Commit, as after an exception or an early return, both the file and the rankings
    // go back to where they were.
    if (!_isOpen)
        return;
    sqlite3_exec(_database->_db, "ROLLBACK", nullptr, nullptr, nullptr);
    _database->_rankings->Rollback();
}

void GameDatabase::Transaction::Commit() {
    // The file commits first. If that throws, the transaction still counts as open and the
    // destructor rolls back both sides.
    _database->Execute("COMMIT");
    _database->_rankings->Commit();
    _isOpen = false;
}

namespace {

StoredAccount ReadAccount(std::int64_t id, std::string name, std::string salt, std::string hash) {
    return {.Id = id, .Name = std::move(name), .Salt = std::move(salt), .SecretHash = std::move(hash)};
}

}  // namespace

std::optional<StoredAccount> GameDatabase::FindAccountByName(const std::string& name) {
    Statement query(_db, "SELECT id, name, salt, secret_hash FROM accounts WHERE name = ?");
    query.Bind(name);
    if (!query.Step())
        return std::nullopt;
    return ReadAccount(query.Integer(0), query.Text(1), query.Text(2), query.Text(3));
}

std::optional<StoredAccount> GameDatabase::FindAccount(std::int64_t id) {
    Statement query(_db, "SELECT id, name, salt, secret_hash FROM accounts WHERE id = ?");
    query.Bind(id);
    if (!query.Step())
        return std::nullopt;
    return ReadAccount(query.Integer(0), query.Text(1), query.Text(2), query.Text(3));
}

// A name already in use breaks the UNIQUE rule and throws. The new account has no data yet, so it
// is in no ranking until SaveAccountData is called.
std::int64_t GameDatabase::InsertAccount(const std::string& name, const std::string& salt,
                                         const std::string& secretHash) {
    Statement(_db, "INSERT INTO accounts (name, salt, secret_hash) VALUES (?, ?, ?)")
        .Bind(name)
        .BindBytes(salt)
        .BindBytes(secretHash)
        .Run();
    // The id of the last insert on this connection, so it must be read before any other insert.
    return sqlite3_last_insert_rowid(_db);
}

// Throws when another account has the name; an unknown id changes nothing and is not reported.
void GameDatabase::ChangeAccountName(std::int64_t id, const std::string& name) {
    Statement(_db, "UPDATE accounts SET name = ? WHERE id = ?").Bind(name).Bind(id).Run();
}

void GameDatabase::ChangeSecret(std::int64_t id, const std::string& salt, const std::string& secretHash) {
    // Salt and hash change in one statement, so a hash cannot end up beside the salt of an older
    // one.
    Statement(_db, "UPDATE accounts SET salt = ?, secret_hash = ? WHERE id = ?")
        .BindBytes(salt)
        .BindBytes(secretHash)
        .Bind(id)
        .Run();
}

void GameDatabase::DeleteAccount(std::int64_t id) {
    // Sessions, sign-ins and answers go with the account by cascade, but mails have no foreign key
    // and are deleted by hand. Mails to everyone stay.
    Statement(_db, "DELETE FROM mails WHERE account_id = ?").Bind(id).Run();
    Statement(_db, "DELETE FROM accounts WHERE id = ?").Bind(id).Run();
    _rankings->SetPlayer(id, std::nullopt);
}

std::vector<std::int64_t> GameDatabase::AccountIds() {
    Statement query(_db, "SELECT id FROM accounts ORDER BY id");
    std::vector<std::int64_t> ids;
    while (query.Step())
        ids.push_back(query.Integer(0));
    return ids;
}

std::optional<std::string> GameDatabase::LoadAccountData(std::int64_t id) {
    // An account that was never saved and an account that does not exist both give nothing.
    Statement query(_db, "SELECT data FROM accounts WHERE id = ? AND data IS NOT NULL");
    query.Bind(id);
    if (!query.Step())
        return std::nullopt;
    return query.Text(0);
}

// What the rankings read of a stored record, as SQLite reads it.
#define VEXEL_RANKED_SCORES                                                                              \
    "json_extract(data, '$.ClearedHighestChapter'), json_extract(data, '$.HighestStageTimeInSeconds'), " \
    "json_extract(data, '$.ClearedHighestDungeonNumber')"

namespace {

// Reads three columns in the order of VEXEL_RANKED_SCORES, starting at the given one: 0 after a
// save, 1 where the id comes first. A field missing from the record stays empty and does not
// become 0.
RankedScores ScoresAt(const auto& row, int column) {
    const std::optional<std::int64_t> chapter = row.OptionalInteger(column);
    return {.Chapter = chapter ? std::optional(static_cast<int>(*chapter)) : std::nullopt,
            .StageTime = row.OptionalInteger(column + 1),
            .Dungeon = row.OptionalInteger(column + 2)};
}

}  // namespace

void GameDatabase::SaveAccountData(std::int64_t id, const std::string& dataJson) {
    // RETURNING reads the scores from the record just written, with the same expressions
    // LoadRankings uses, so a save and a rebuild rank a player alike.
    Statement update(_db, "UPDATE accounts SET data = ? WHERE id = ? RETURNING " VEXEL_RANKED_SCORES);
    update.Bind(dataJson).Bind(id);
    // No row means no such account, and the rankings are left alone.
    if (!update.Step())
        return;
    const RankedScores scores = ScoresAt(update, 0);
    // Brings the statement to its end, so that an error still shows before the rankings change.
    // The scores are read first because their row is gone afterwards.
    update.Run();
    _rankings->SetPlayer(id, scores);
}

void GameDatabase::InsertSession(const std::string& tokenHash, std::int64_t accountId) {
    Statement(_db, "INSERT INTO sessions (token_hash, account_id) VALUES (?, ?)").Bind(tokenHash).Bind(accountId).Run();
}

std::optional<std::int64_t> GameDatabase::FindSessionAccount(const std::string& tokenHash) {
    Statement query(_db, "SELECT account_id FROM sessions WHERE token_hash = ?");
    query.Bind(tokenHash);
    if (!query.Step())
        return std::nullopt;
    return query.Integer(0);
}

void GameDatabase::DeleteSessionsOf(std::int64_t accountId) {
    Statement(_db, "DELETE FROM sessions WHERE account_id = ?").Bind(accountId).Run();
}

void GameDatabase::RememberSignIn(std::int64_t accountId, const std::string& address) {
    // The pair is the primary key, so signing in again from a known address adds nothing.
    Statement(_db, "INSERT OR IGNORE INTO sign_ins (account_id, address) VALUES (?, ?)")
        .Bind(accountId)
        .Bind(address)
        .Run();
}

bool GameDatabase::HasSignedInFrom(std::int64_t accountId, const std::string& address) {
    Statement query(_db, "SELECT 1 FROM sign_ins WHERE account_id = ? AND address = ?");
    query.Bind(accountId).Bind(address);
    return query.Step();
}

std::int64_t GameDatabase::InsertMail(std::int64_t accountId, const std::string& record) {
    Statement(_db, "INSERT INTO mails (account_id, record) VALUES (?, ?)").Bind(accountId).Bind(record).Run();
    return sqlite3_last_insert_rowid(_db);
}

std::vector<StoredMail> GameDatabase::MailsFor(std::int64_t accountId) {
    // Includes the mails to everyone, stored under account id -1. Ids grow, so the oldest mail
    // comes first.
    Statement query(_db,
                    "SELECT id, account_id, record FROM mails WHERE account_id = ? OR account_id = -1 ORDER BY id");
    query.Bind(accountId);
    std::vector<StoredMail> mails;
    while (query.Step())
        mails.push_back({.Id = query.Integer(0), .AccountId = query.Integer(1), .Record = query.Text(2)});
    return mails;
}

void GameDatabase::ReplaceMail(std::int64_t id, const std::string& record) {
    Statement(_db, "UPDATE mails SET record = ? WHERE id = ?").Bind(record).Bind(id).Run();
}

std::optional<std::int64_t> GameDatabase::InsertGuild(const std::string& name, const std::string& record) {
    Statement taken(_db, "SELECT id FROM guilds WHERE name = ?");
    taken.Bind(name);
    // Looked up beforehand so that a taken name gives an empty result instead of the exception of
    // the UNIQUE rule.
    if (taken.Step())
        return std::nullopt;
    Statement(_db, "INSERT INTO guilds (name, record) VALUES (?, ?)").Bind(name).Bind(record).Run();
    const std::int64_t id = sqlite3_last_insert_rowid(_db);
    // Writes the same record once more for the sake of its RETURNING value, which brings the new
    // guild into the ranking.
    SaveGuild(id, record);
    return id;
}

std::optional<std::string> GameDatabase::LoadGuild(std::int64_t id) {
    Statement query(_db, "SELECT record FROM guilds WHERE id = ?");
    query.Bind(id);
    if (!query.Step())
        return std::nullopt;
    return query.Text(0);
}

// What the guilds' ranking reads of a stored record: its reputation, or none for a closed guild.
#define VEXEL_GUILD_REPUTATION                                                                                         \
    "CASE WHEN json_extract(record, '$.IsClosed') THEN NULL ELSE COALESCE(json_extract(record, '$.ReputationPoint'), " \
    "0) END"

void GameDatabase::SaveGuild(std::int64_t id, const std::string& record) {
    // Works as SaveAccountData does. A closed guild returns NULL and is handed to the ranking
    // without a reputation, while an open guild whose record has no reputation counts as 0.
    Statement update(_db, "UPDATE guilds SET record = ? WHERE id = ? RETURNING " VEXEL_GUILD_REPUTATION);
    update.Bind(record).Bind(id);
    if (!update.Step())
        return;
    const std::optional<std::int64_t> reputation = update.OptionalInteger(0);
    update.Run();
    _rankings->SetGuild(id, reputation);
}

std::vector<std::int64_t> GameDatabase::GuildIds() {
    Statement query(_db, "SELECT id FROM guilds ORDER BY id");
    std::vector<std::int64_t> ids;
    while (query.Step())
        ids.push_back(query.Integer(0));
    return ids;
}

std::optional<std::string> GameDatabase::FindAnswer(std::int64_t accountId, const std::string& requestId,
                                                    const std::string& path) {
    // The path has to match as well: a request id used again for another operation does not get
    // the earlier answer.
    Statement query(_db, "SELECT answer FROM answers WHERE account_id = ? AND request_id = ? AND path = ?");
    query.Bind(accountId).Bind(requestId).Bind(path);
    if (!query.Step())
        return std::nullopt;
    return query.Text(0);
}

void GameDatabase::KeepAnswer(std::int64_t accountId, const std::string& requestId, const std::string& path,
                              const std::string& answer) {
    // An account that its operation deleted keeps nothing.
    Statement(_db,
              "INSERT INTO answers (account_id, request_id, path, answer) SELECT ?, ?, ?, ? "
              "WHERE EXISTS (SELECT 1 FROM accounts WHERE id = ?) "
              "ON CONFLICT(account_id, request_id) DO UPDATE SET path = excluded.path, answer = excluded.answer")
        .Bind(accountId)
        .Bind(requestId)
        .Bind(path)
        .Bind(answer)
        .Bind(accountId)
        .Run();
    // Keeps only the newest answers of the account by id. If 3 were kept, ids 4, 7, 9 and 12 would
    // lose 4. An answer that was replaced above keeps its old id, and so its age.
    Statement(_db,
              "DELETE FROM answers WHERE account_id = ? AND id NOT IN "
              "(SELECT id FROM answers WHERE account_id = ? ORDER BY id DESC LIMIT ?)")
        .Bind(accountId)
        .Bind(accountId)
        .Bind(std::int64_t{KeptAnswersPerAccount})
        .Run();
}

std::optional<std::string> GameDatabase::ReadSetting(const std::string& key) {
    Statement query(_db, "SELECT value FROM settings WHERE key = ?");
    query.Bind(key);
    if (!query.Step())
        return std::nullopt;
    return query.Text(0);
}

void GameDatabase::WriteSetting(const std::string& key, const std::string& value) {
    Statement(_db,
              "INSERT INTO settings (key, value) VALUES (?, ?) ON CONFLICT(key) DO UPDATE SET value = excluded.value")
        .Bind(key)
        .Bind(value)
        .Run();
}

std::int64_t GameDatabase::DataVersion() {
    // SQLite changes this number when another connection commits, not for commits of this one. It
    // means something only when compared with an earlier reading on the same connection.
    Statement query(_db, "PRAGMA data_version");
    query.Step();
    return query.Integer(0);
}

// Another connection to the file, such as a tool or a test setting a record up, has committed since this one last
// looked: the rankings are built again from what the file holds now.
void GameDatabase::FollowChangesFromElsewhere() {
    const std::int64_t version = DataVersion();
    // The usual case: only this connection has written, and its changes are in the rankings
    // already.
    if (version == _dataVersion)
        return;
    // Starts from empty indexes, since rows deleted elsewhere would otherwise remain. League
    // seasons are read again by LoadSeason when next needed.
    _rankings = std::make_unique<RankingIndexes>();
    LoadRankings();
}

void GameDatabase::LoadRankings() {
    // Read before the rows: a commit from elsewhere during the load then shows as a new number at
    // the next check and causes a rebuild.
    _dataVersion = DataVersion();
    // Accounts that were never saved have no scores to read and are left out.
    Statement players(_db, "SELECT id, " VEXEL_RANKED_SCORES " FROM accounts WHERE data IS NOT NULL");
    while (players.Step())
        _rankings->SetPlayer(players.Integer(0), ScoresAt(players, 1));
    Statement guilds(_db, "SELECT id, " VEXEL_GUILD_REPUTATION " FROM guilds");
    while (guilds.Step())
        _rankings->SetGuild(guilds.Integer(0), guilds.OptionalInteger(1));
}

void GameDatabase::LoadSeason(std::int64_t seasonId) {
    // A season is read from the table once; after that Seat passes new seats to the file and the
    // rankings alike.
    if (_rankings->HasSeason(seasonId))
        return;
    Statement query(_db, "SELECT account_id FROM league_seats WHERE season_id = ?");
    query.Bind(seasonId);
    std::vector<std::int64_t> seats;
    while (query.Step())
        seats.push_back(query.Integer(0));
    _rankings->LoadSeason(seasonId, seats);
}

std::vector<std::int64_t> GameDatabase::RankedPlayers(const RankingGroup& group, std::int64_t first,
                                                      std::int64_t count) {
    // The ranking of a league needs its seats, so they are brought in before the question is
    // passed on. PlayersAhead does the same.
    LoadSeason(group.SeasonId);
    return _rankings->Players(group.SeasonId, group.IsChampionsLeague, first, count);
}

std::int64_t GameDatabase::PlayersAhead(const RankingGroup& group, std::int64_t accountId, int chapter,
                                        std::int64_t stageTime) {
    LoadSeason(group.SeasonId);
    return _rankings->PlayersAhead(group.SeasonId, group.IsChampionsLeague, accountId, chapter, stageTime);
}

std::int64_t GameDatabase::AccountsBeyondChapter(int chapter, std::int64_t accountId) {
    return _rankings->AccountsBeyondChapter(chapter, accountId);
}

std::vector<std::int64_t> GameDatabase::AccountsFromChapter(int chapter) {
    return _rankings->AccountsFromChapter(chapter);
}

bool GameDatabase::HasSeats(std::int64_t seasonId) {
    Statement query(_db, "SELECT 1 FROM league_seats WHERE season_id = ? LIMIT 1");
    query.Bind(seasonId);
    return query.Step();
}

bool GameDatabase::IsSeated(std::int64_t seasonId, std::int64_t accountId) {
    Statement query(_db, "SELECT 1 FROM league_seats WHERE season_id = ? AND account_id = ?");
    query.Bind(seasonId).Bind(accountId);
    return query.Step();
}

void GameDatabase::Seat(std::int64_t seasonId, std::int64_t accountId) {
    // Seating an account twice leaves one row, as season and account form the key.
    Statement(_db, "INSERT OR IGNORE INTO league_seats (season_id, account_id) VALUES (?, ?)")
        .Bind(seasonId)
        .Bind(accountId)
        .Run();
    _rankings->Seat(seasonId, accountId);
}

std::vector<std::int64_t> GameDatabase::RankedDungeonPlayers(std::int64_t first, std::int64_t count) {
    return _rankings->DungeonPlayers(first, count);
}

std::vector<std::int64_t> GameDatabase::RankedGuilds(std::int64_t first, std::int64_t count) {
    return _rankings->Guilds(first, count);
}

std::int64_t GameDatabase::GuildsAhead(std::int64_t guildId, std::int64_t reputationPoint) {
    return _rankings->GuildsAhead(guildId, reputationPoint);
}

}  // namespace Server

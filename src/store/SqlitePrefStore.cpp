#include "store/SqlitePrefStore.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <fstream>
#include <system_error>
#include <vector>

#include "common/Numeric.h"
#include "platform/Log.h"

namespace crown {

namespace {

enum : int { kTypeInt = 1, kTypeFloat = 2, kTypeText = 3 };

// The table of keys. The type is not checked by SQLite: a check there costs every write, and
// load() reads an unknown type as text anyway.
constexpr const char* kColumns =
    " (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID";

// Saves written before the table lost its type check are rebuilt once, in one transaction, so a
// crash leaves either the old table or the new one.
void migrate(SQLite::Database& db) {
    // Read and finished before the table goes: a statement still open on it would lock it.
    const std::string sql =
        db.execAndGet("SELECT sql FROM sqlite_master WHERE type = 'table' AND name = 'prefs'")
            .getString();
    if (sql.find("CHECK") == std::string::npos) return;
    SQLite::Transaction tx(db);
    db.exec(std::string("CREATE TABLE prefs_new") + kColumns);
    db.exec("INSERT INTO prefs_new(key, type, value) SELECT key, type, value FROM prefs");
    db.exec("DROP TABLE prefs");
    db.exec("ALTER TABLE prefs_new RENAME TO prefs");
    tx.commit();
}

constexpr const char* kUpsert =
    "INSERT INTO prefs(key, type, value) VALUES (?, ?, ?) "
    "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value";

std::string describe(const std::filesystem::path& path) {
    return "'" + path.string() + "'";
}

constexpr const char* kUntouched = "; it was left untouched";

// Reads the first bytes of a file to tell an SQLite file from anything else without letting
// SQLite touch it.
bool has_sqlite_header(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    char header[16] = {};
    in.read(header, sizeof header);
    return in.gcount() == 16 && std::string(header, 16) == std::string("SQLite format 3\0", 16);
}

// A stored integer as the game's 32-bit int: wider values stop at the ends of the range (as the
// sums do), a real is cut toward zero, and what is not a finite number reads as 0.
int stored_int(const SQLite::Column& c) {
    if (c.getType() == SQLITE_FLOAT) {
        const double v = c.getDouble();
        return std::isfinite(v) ? checked_trunc(v) : 0;
    }
    return saturate(c.getInt64());
}

// A stored real as the game's 32-bit float: beyond its range it stops at the largest float, and
// an infinity reads as 0.
float stored_float(const SQLite::Column& c) {
    const double v = c.getDouble();
    if (!std::isfinite(v)) return 0.0f;
    return static_cast<float>(std::clamp(v, -double{FLT_MAX}, double{FLT_MAX}));
}

// What is wrong with an open store for this game, or "" when it is one (or a fresh file).
std::string check_store(SQLite::Database& db) {
    const std::string check = db.execAndGet("PRAGMA quick_check").getString();
    if (check != "ok") return "is damaged (" + check + ")";
    const int app_id = db.execAndGet("PRAGMA application_id").getInt();
    const int tables = db.execAndGet("SELECT count(*) FROM sqlite_master").getInt();
    if (app_id == 0 && tables == 0) return "";
    if (app_id != SqlitePrefStore::kApplicationId)
        return "is an SQLite database of another program";
    if (!db.tableExists("prefs")) return "has lost its table of keys";
    // The columns every read and write names, with the key as the one key of the table.
    SQLite::Statement cols(db, "SELECT name, pk FROM pragma_table_info('prefs') ORDER BY cid");
    std::string shape;
    while (cols.executeStep()) {
        shape +=
            cols.getColumn(0).getString() + ":" + std::to_string(cols.getColumn(1).getInt()) + " ";
    }
    if (shape != "key:1 type:0 value:0 ") return "has a table of keys this game does not know";
    return "";
}

// The store's path as an SQLite URI, every byte outside the plain ones escaped.
std::string file_uri(const std::filesystem::path& path) {
    static const char* hex = "0123456789ABCDEF";
    std::string uri = "file:";
    for (unsigned char c : std::filesystem::absolute(path).string()) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '.' || c == '_' || c == '~') {
            uri += static_cast<char>(c);
        } else {
            uri += '%';
            uri += hex[c >> 4];
            uri += hex[c & 15];
        }
    }
    return uri;
}

// Looks a store over without changing a byte of it, of its log or of its folder; "" when the
// game may open it for writing. SQLite folds a log into the file to read it, so a store with a
// log beside it is looked at in a copy of the two.
std::string inspect(const std::filesystem::path& path) {
    namespace fs = std::filesystem;
    std::error_code ec;
    std::vector<std::string> logs;
    for (const char* suffix : {"-wal", "-journal"}) {
        const fs::path log = path.string() + suffix;
        if (fs::is_regular_file(log, ec) && fs::file_size(log, ec) > 0) logs.push_back(suffix);
    }
    if (logs.empty()) {
        // Nothing but the file itself: read it as it lies, with no locks and no files beside it.
        SQLite::Database db(file_uri(path) + "?mode=ro&immutable=1",
                            SQLite::OPEN_READONLY | SQLite::OPEN_URI);
        return check_store(db);
    }
    std::string dir = (fs::temp_directory_path(ec) / "humble-crown-check-XXXXXX").string();
    if (ec || ::mkdtemp(dir.data()) == nullptr) {
        return "has a log that cannot be checked (no room for a copy in the temporary folder)";
    }
    std::string problem;
    try {
        const fs::path copy = fs::path(dir) / "prefs.sqlite";
        fs::copy_file(path, copy);
        for (const std::string& suffix : logs)
            fs::copy_file(path.string() + suffix, copy.string() + suffix);
        SQLite::Database db(copy.string(), SQLite::OPEN_READWRITE);
        problem = check_store(db);
    } catch (const std::exception& e) {
        problem = std::string("cannot be checked: ") + e.what();
    }
    fs::remove_all(dir, ec);
    return problem;
}

}  // namespace

// An exclusive hold on the store for this process: a second copy of the game is refused rather
// than merging its days into ours. The kernel lets go when the process ends, however it ends.
class SqlitePrefStore::StoreLock {
public:
    explicit StoreLock(int fd) : fd_(fd) {}
    // Closed after the database: closing any descriptor of the file drops SQLite's own locks.
    ~StoreLock() { ::close(fd_); }
    StoreLock(const StoreLock&) = delete;
    StoreLock& operator=(const StoreLock&) = delete;

private:
    int fd_;
};

SqlitePrefStore::Opened SqlitePrefStore::Open(const std::filesystem::path& path, Log* log) {
    namespace fs = std::filesystem;
    Opened out;
    auto refuse = [&](const std::string& why) {
        out.error = "the save store " + describe(path) + " " + why;
        return std::move(out);
    };
    std::error_code ec;
    const bool exists = fs::exists(path, ec);
    if (exists && !fs::is_regular_file(path, ec)) return refuse("is not a file");
    if (exists && fs::file_size(path, ec) != 0 && !has_sqlite_header(path)) {
        return refuse("is not a Humble Crown save (not an SQLite database)" +
                      std::string(kUntouched));
    }

    // Taken before anything is read, so nobody else's game changes the store under the checks.
    const int fd =
        ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | (exists ? 0 : O_CREAT), 0644);
    if (fd < 0) return refuse(std::string("cannot be opened: ") + std::strerror(errno));
    auto lock = std::make_unique<StoreLock>(fd);
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EWOULDBLOCK) {
            return refuse(
                "is in use by another copy of Humble Crown (a window or crown-cli); close that one "
                "and try again" +
                std::string(kUntouched));
        }
        return refuse(std::string("cannot be locked: ") + std::strerror(errno) + kUntouched);
    }

    try {
        // Everything is checked before the first write: a refused store stays as it is.
        if (const std::string problem = inspect(path); !problem.empty()) {
            return refuse(problem + kUntouched);
        }
        const fs::path dir = path.has_parent_path() ? path.parent_path() : fs::path(".");
        if (::access(dir.c_str(), W_OK) != 0) {
            return refuse("cannot be saved to: its folder is read-only" + std::string(kUntouched));
        }
        auto db = std::make_unique<SQLite::Database>(path.string(), SQLite::OPEN_READWRITE);
        if (sqlite3_db_readonly(db->getHandle(), "main") == 1) {
            return refuse("cannot be saved to: the file is read-only" + std::string(kUntouched));
        }
        db->setBusyTimeout(2000);
        db->exec("PRAGMA journal_mode=WAL");
        db->exec("PRAGMA synchronous=NORMAL");
        db->exec(std::string("CREATE TABLE IF NOT EXISTS prefs") + kColumns);
        migrate(*db);
        // A store that already carries the mark opens without a single write.
        if (db->execAndGet("PRAGMA application_id").getInt() != kApplicationId) {
            db->exec("PRAGMA application_id=" + std::to_string(kApplicationId));
        }
        auto store = std::unique_ptr<SqlitePrefStore>(
            new SqlitePrefStore(path, std::move(lock), std::move(db), log));
        store->load();
        out.store = std::move(store);
    } catch (const std::exception& e) {
        out.store.reset();
        return refuse(std::string("cannot be opened: ") + e.what());
    }
    return out;
}

namespace {

// What the player is told about an SQLite failure.
SaveFault fault_of(int code) {
    switch (code & 0xff) {
        case SQLITE_FULL:
            return SaveFault::DiskFull;
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return SaveFault::Locked;
        case SQLITE_READONLY:
        case SQLITE_PERM:
        case SQLITE_AUTH:
            return SaveFault::Refused;
        default:
            return SaveFault::Failed;
    }
}

// How long a commit waits for another program's lock: a failed commit is tried again next
// frame, so a lock never stalls a frame for long.
constexpr int kCommitWaitMs = 5;

}  // namespace

SqlitePrefStore::SqlitePrefStore(std::filesystem::path path, std::unique_ptr<StoreLock> lock,
                                 std::unique_ptr<SQLite::Database> db, Log* log)
    : lock_(std::move(lock)),
      path_(std::move(path)),
      db_(std::move(db)),
      log_(log),
      begin_(std::make_unique<SQLite::Statement>(*db_, "BEGIN")),
      commit_(std::make_unique<SQLite::Statement>(*db_, "COMMIT")),
      upsert_(std::make_unique<SQLite::Statement>(*db_, kUpsert)) {
    db_->setBusyTimeout(kCommitWaitMs);
}

SqlitePrefStore::~SqlitePrefStore() {
    Save();
}

void SqlitePrefStore::load() {
    SQLite::Statement q(*db_, "SELECT key, type, value FROM prefs");
    while (q.executeStep()) {
        std::string key = q.getColumn(0).getString();
        switch (q.getColumn(1).getInt()) {
            case kTypeInt:
                map_.set(key, stored_int(q.getColumn(2)));
                break;
            case kTypeFloat:
                map_.set(key, stored_float(q.getColumn(2)));
                break;
            default:
                map_.set(key, q.getColumn(2).getString());
                break;
        }
    }
}

int SqlitePrefStore::GetInt(std::string_view key, int fallback) const {
    if (const int* v = map_.find<int>(key)) return *v;
    return map_.type_of(key) == PrefType::None ? fallback : 0;
}

float SqlitePrefStore::GetFloat(std::string_view key) const {
    const float* v = map_.find<float>(key);
    return v ? *v : 0.0f;
}

std::string SqlitePrefStore::GetString(std::string_view key) const {
    const std::string* v = map_.find<std::string>(key);
    return v ? *v : std::string();
}

PrefType SqlitePrefStore::TypeOf(std::string_view key) const {
    return map_.type_of(key);
}

void SqlitePrefStore::mark(std::string_view key) {
    if (dirty_.find(key) == dirty_.end()) dirty_.emplace(key);
}

// A write of the value a key already holds has nothing to send to the file.
void SqlitePrefStore::SetInt(std::string_view key, int value) {
    if (map_.set(key, value)) mark(key);
}

void SqlitePrefStore::SetFloat(std::string_view key, float value) {
    if (map_.set(key, value)) mark(key);
}

void SqlitePrefStore::SetString(std::string_view key, std::string_view value) {
    if (map_.set(key, std::string(value))) mark(key);
}

void SqlitePrefStore::Copy(std::span<const PrefCopy> copies) {
    for (const PrefCopy& c : copies) {
        if (map_.copy(c.from, c.to, c.type)) mark(c.to);
    }
}

void SqlitePrefStore::Commit() {
    if (dirty_.empty()) return;
    bool open = false;
    try {
        run(*begin_);
        open = true;
        SQLite::Statement& up = *upsert_;
        for (const auto& key : dirty_) {
            up.reset();
            up.clearBindings();
            up.bind(1, key);
            switch (map_.type_of(key)) {
                case PrefType::Int:
                    up.bind(2, kTypeInt);
                    up.bind(3, *map_.find<int>(key));
                    break;
                case PrefType::Float:
                    up.bind(2, kTypeFloat);
                    up.bind(3, static_cast<double>(*map_.find<float>(key)));
                    break;
                default:
                    up.bind(2, kTypeText);
                    up.bind(3, *map_.find<std::string>(key));
                    break;
            }
            up.exec();
        }
        run(*commit_);
        open = false;
        dirty_.clear();
        if (!last_error_.empty()) {
            if (log_) log_->Warning("saving to " + describe(path_) + " works again");
            last_error_.clear();
        }
        state_.fault = SaveFault::None;
    } catch (const std::exception& e) {
        // A statement whose last step failed would give that failure again on its next reset.
        for (auto* statement : {begin_.get(), upsert_.get(), commit_.get()}) statement->tryReset();
        if (open) {
            try {
                db_->exec("ROLLBACK");
            } catch (const std::exception&) {
                // SQLite has already rolled back on its own.
            }
        }
        // The batch stays pending and goes out whole with the next commit.
        std::string message = "saving to " + describe(path_) + " failed: " + e.what();
        if (log_ && message != last_error_) log_->Error(message);
        last_error_ = std::move(message);
        const auto* sqlite = dynamic_cast<const SQLite::Exception*>(&e);
        state_.fault = fault_of(sqlite ? sqlite->getErrorCode() : SQLITE_ERROR);
        state_.error = e.what();
        ++state_.failed_commits;
    }
}

void SqlitePrefStore::run(SQLite::Statement& statement) {
    statement.reset();
    statement.exec();
}

std::shared_ptr<void> SqlitePrefStore::HoldWriteLock(const std::filesystem::path& path,
                                                     std::string& error) {
    try {
        auto db = std::make_unique<SQLite::Database>(path.string(), SQLite::OPEN_READWRITE);
        db->exec("BEGIN IMMEDIATE");
        return std::shared_ptr<void>(db.release(), [](void* p) {
            auto* held = static_cast<SQLite::Database*>(p);
            try {
                held->exec("ROLLBACK");
            } catch (const std::exception&) {
                // Closing lets go of it all the same.
            }
            delete held;
        });
    } catch (const std::exception& e) {
        error = e.what();
        return nullptr;
    }
}

SaveState SqlitePrefStore::GetSaveState() const {
    return state_;
}

void SqlitePrefStore::Save() {
    Commit();
    if (!last_error_.empty()) return;
    try {
        // Copies the log into the main file and syncs both, so the save survives a power cut.
        db_->exec("PRAGMA wal_checkpoint(FULL)");
    } catch (const std::exception& e) {
        if (log_) log_->Warning(std::string("checkpoint failed: ") + e.what());
    }
}

}  // namespace crown

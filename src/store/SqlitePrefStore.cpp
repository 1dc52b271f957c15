#include "store/SqlitePrefStore.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <fstream>
#include <system_error>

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

}  // namespace

SqlitePrefStore::Opened SqlitePrefStore::Open(const std::filesystem::path& path, Log* log) {
    Opened out;
    std::error_code ec;
    const bool exists = std::filesystem::exists(path, ec);
    if (exists && !std::filesystem::is_regular_file(path, ec)) {
        out.error = "the save store " + describe(path) + " is not a file";
        return out;
    }
    const bool empty = exists && std::filesystem::file_size(path, ec) == 0;
    if (exists && !empty && !has_sqlite_header(path)) {
        out.error = "the save store " + describe(path) +
                    " is not a Humble Crown save (not an SQLite database); it was left untouched";
        return out;
    }
    try {
        int flags = SQLite::OPEN_READWRITE | (exists ? 0 : SQLite::OPEN_CREATE);
        auto db = std::make_unique<SQLite::Database>(path.string(), flags);
        db->setBusyTimeout(2000);
        if (exists && !empty) {
            // Check everything before the first write: a foreign or damaged file stays as it is.
            const std::string check = db->execAndGet("PRAGMA quick_check").getString();
            if (check != "ok") {
                out.error = "the save store " + describe(path) + " is damaged (" + check +
                            "); it was left untouched";
                return out;
            }
            const int app_id = db->execAndGet("PRAGMA application_id").getInt();
            const int tables = db->execAndGet("SELECT count(*) FROM sqlite_master").getInt();
            if (app_id != kApplicationId && !(app_id == 0 && tables == 0)) {
                out.error = "the save store " + describe(path) +
                            " is an SQLite database of another program; it was left untouched";
                return out;
            }
            if (app_id == kApplicationId && !db->tableExists("prefs")) {
                out.error = "the save store " + describe(path) +
                            " has lost its table of keys; it was left untouched";
                return out;
            }
        }
        db->exec("PRAGMA journal_mode=WAL");
        db->exec("PRAGMA synchronous=NORMAL");
        db->exec(std::string("CREATE TABLE IF NOT EXISTS prefs") + kColumns);
        migrate(*db);
        db->exec("PRAGMA application_id=" + std::to_string(kApplicationId));
        auto store =
            std::unique_ptr<SqlitePrefStore>(new SqlitePrefStore(path, std::move(db), log));
        store->load();
        out.store = std::move(store);
    } catch (const std::exception& e) {
        out.error = "the save store " + describe(path) + " cannot be opened: " + e.what();
        out.store.reset();
    }
    return out;
}

SqlitePrefStore::SqlitePrefStore(std::filesystem::path path, std::unique_ptr<SQLite::Database> db,
                                 Log* log)
    : path_(std::move(path)),
      db_(std::move(db)),
      log_(log),
      begin_(std::make_unique<SQLite::Statement>(*db_, "BEGIN")),
      commit_(std::make_unique<SQLite::Statement>(*db_, "COMMIT")),
      upsert_(std::make_unique<SQLite::Statement>(*db_, kUpsert)) {}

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
        last_error_.clear();
    } catch (const std::exception& e) {
        upsert_->reset();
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
    }
}

void SqlitePrefStore::run(SQLite::Statement& statement) {
    statement.reset();
    statement.exec();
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

#pragma once

#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "platform/PrefStore.h"

namespace SQLite {
class Database;
class Statement;
}  // namespace SQLite

namespace crown {

class Log;

// The game's preference store: an SQLite file in WAL mode. Writes land in memory at once and
// reach the file together, in one transaction, at the end of each frame or input event
// (Commit) and on Save, so a crash loses at most the action in progress and never leaves half
// of one. A commit that fails (a full disk, another program's lock) keeps its batch and is
// tried again with the next one; GetSaveState says so meanwhile.
class SqlitePrefStore final : public PrefStore {
public:
    // What Open gives back: a store, or a message saying why the file cannot be used.
    struct Opened {
        std::unique_ptr<SqlitePrefStore> store;
        std::string error;
    };
    // Opens the store at `path`, creating the file (not its folder) when missing, and holds it
    // for this process alone. A file that is not a sound, writable store of this game, or that
    // another copy of the game holds, is reported and left exactly as it was, with its log.
    static Opened Open(const std::filesystem::path& path, Log* log = nullptr);

    ~SqlitePrefStore() override;

    using PrefStore::GetInt;
    int GetInt(std::string_view key, int fallback) const override;
    float GetFloat(std::string_view key) const override;
    std::string GetString(std::string_view key) const override;
    void SetInt(std::string_view key, int value) override;
    void SetFloat(std::string_view key, float value) override;
    void SetString(std::string_view key, std::string_view value) override;
    void Copy(std::span<const PrefCopy> copies) override;
    PrefType TypeOf(std::string_view key) const override;
    void Commit() override;
    void Save() override;
    SaveState GetSaveState() const override;

    // Every key and value, as loaded and written since.
    const PrefMap& values() const { return map_; }
    // Writes waiting for the next commit.
    std::size_t pending_writes() const { return dirty_.size(); }
    // The last failure to write the file, or "" after a successful commit.
    const std::string& last_error() const { return last_error_; }
    const std::filesystem::path& path() const { return path_; }

    // Takes the store's write lock as another program with the file open would, held until the
    // handle goes; for tests and the driver's lockstore. Empty, with `error` set, when it cannot.
    static std::shared_ptr<void> HoldWriteLock(const std::filesystem::path& path,
                                               std::string& error);

    // Marks a file as this game's store, so that other files are never mistaken for one.
    static constexpr int kApplicationId = 0x48435257;  // "HCRW"

private:
    class StoreLock;
    SqlitePrefStore(std::filesystem::path path, std::unique_ptr<StoreLock> lock,
                    std::unique_ptr<SQLite::Database> db, Log* log);
    void load();
    void mark(std::string_view key);
    // Runs a statement that gives no rows, ready to be run again.
    static void run(SQLite::Statement& statement);

    // First, so it is let go of only after the database is closed.
    std::unique_ptr<StoreLock> lock_;
    std::filesystem::path path_;
    std::unique_ptr<SQLite::Database> db_;
    Log* log_;
    // Prepared once: a commit compiles no SQL.
    std::unique_ptr<SQLite::Statement> begin_, commit_, upsert_;
    PrefMap map_;
    std::set<std::string, std::less<>> dirty_;
    std::string last_error_;
    SaveState state_;
};

}  // namespace crown

/*
 * Checks the preference stores, one held in memory and one kept in an SQLite file, against the
 * same typing and copying rules, and then what the file goes through: batches, locks, older
 * tables, foreign or damaged files, and kills. A write changes the held values at once and joins a
 * pending batch, which Commit sends to the file. Tests look at the result by opening the store
 * again or through an SQLite connection of their own. Only one store may hold a file at a time, so
 * each one is closed before the next opens, except where the refusal itself is tested.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <SQLiteCpp/SQLiteCpp.h>

#include <cfloat>
#include <chrono>
#include <climits>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <thread>

#include "platform/Log.h"
#include "platform/PrefStore.h"
#include "store/SqlitePrefStore.h"

namespace crown {
namespace {

namespace fs = std::filesystem;

// A fresh folder per test, removed afterwards.
class TempDir {
public:
    // The folder's name comes from the running test, so an object of this class has to be made
    // inside one: outside a test current_test_info() is null. Clearing the path first removes what
    // an aborted run with the same process id may have left.
    TempDir() {
        auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        path_ = fs::temp_directory_path() / ("crown_" + std::string(info->test_suite_name()) + "_" +
                                             info->name() + "_" + std::to_string(::getpid()));
        fs::remove_all(path_);
        fs::create_directories(path_);
    }
    // Locals are destroyed in reverse order, so a test that declares its folder first has its
    // stores closed before the folder goes.
    ~TempDir() { fs::remove_all(path_); }
    fs::path operator/(const char* name) const { return path_ / name; }

private:
    fs::path path_;
};

// An empty file and one that cannot be opened both come back as an empty string.
std::string read_bytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// EXPECT reports a failed open with its error and goes on; ASSERT could not stand here, as it
// returns from the function without a value. The caller becomes the store's only owner and closes
// the file by letting it go.
std::unique_ptr<SqlitePrefStore> open_ok(const fs::path& p) {
    auto opened = SqlitePrefStore::Open(p);
    EXPECT_TRUE(opened.store) << opened.error;
    return std::move(opened.store);
}

// The typing rules hold for both stores alike.
void check_typing_rules(PrefStore& s) {
    // A read never creates its key: the type is still None after several of them, with and without
    // a default.
    EXPECT_EQ(s.GetInt("absent"), 0);
    EXPECT_EQ(s.GetFloat("absent"), 0.0f);
    EXPECT_EQ(s.GetString("absent"), "");
    EXPECT_EQ(s.GetInt("absent", 10), 10);
    EXPECT_EQ(s.TypeOf("absent"), PrefType::None);

    s.SetInt("amount_money", 1500);
    s.SetFloat("p_loyalty1", 0.39999998f);
    // Quotes, a line break, a letter outside ASCII and a piece of SQL: the name reads back whole
    // only if it is handled as data throughout.
    s.SetString("name", "Ærwin \"the Bold\"\n'; DROP TABLE prefs; --");
    EXPECT_EQ(s.GetInt("amount_money"), 1500);
    EXPECT_EQ(s.GetInt("amount_money", 7), 1500);
    EXPECT_EQ(s.GetFloat("p_loyalty1"), 0.39999998f);
    EXPECT_EQ(s.GetString("name"), "Ærwin \"the Bold\"\n'; DROP TABLE prefs; --");

    // Another type than the key was written with reads as the zero value, even with a default.
    EXPECT_EQ(s.GetFloat("amount_money"), 0.0f);
    EXPECT_EQ(s.GetString("amount_money"), "");
    EXPECT_EQ(s.GetInt("p_loyalty1"), 0);
    EXPECT_EQ(s.GetInt("name", 5), 0);

    // A later write of another type replaces the key and its type.
    s.SetString("amount_money", "lots");
    EXPECT_EQ(s.TypeOf("amount_money"), PrefType::Text);
    EXPECT_EQ(s.GetInt("amount_money"), 0);
    // The smallest int has to be written as a difference, because 2147483648 without its sign does
    // not fit an int.
    s.SetInt("amount_money", -2147483647 - 1);
    EXPECT_EQ(s.GetInt("amount_money"), -2147483647 - 1);
    // The empty string is a key like any other.
    s.SetString("", "empty key");
    EXPECT_EQ(s.GetString(""), "empty key");
}

TEST(MemoryPrefStore, TypingRules) {
    MemoryPrefStore s;
    check_typing_rules(s);
}

TEST(SqlitePrefStore, TypingRulesAndReopen) {
    TempDir dir;
    {
        // The inner scope closes this store, which has to let go of the file before the second
        // opening below.
        auto s = open_ok(dir / "prefs.sqlite");
        check_typing_rules(*s);
        s->SetFloat("music_mix", 0.7f);
        s->Commit();
    }
    auto s = open_ok(dir / "prefs.sqlite");
    EXPECT_EQ(s->GetInt("amount_money"), -2147483647 - 1);
    EXPECT_EQ(s->GetFloat("p_loyalty1"), 0.39999998f);
    EXPECT_EQ(s->GetFloat("music_mix"), 0.7f);
    EXPECT_EQ(s->GetString("name"), "Ærwin \"the Bold\"\n'; DROP TABLE prefs; --");
    EXPECT_EQ(s->GetString(""), "empty key");
    EXPECT_EQ(s->TypeOf("amount_money"), PrefType::Int);
    // amount_money, p_loyalty1, name, the empty key and music_mix. The reads of "absent" have
    // added nothing.
    EXPECT_EQ(s->values().all().size(), 5u);
}

// Fills a store with one key of each type, and the targets the copies below meet.
void fill_for_copies(PrefStore& s) {
    s.SetInt("amount_money", 1500);
    s.SetFloat("p_loyalty1", -0.0f);
    s.SetString("name", "Ada");
    s.SetInt("amount_money1", 1500);    // already holds it
    s.SetFloat("1p_loyalty1", 0.0f);    // the other zero
    s.SetString("name1", "Ada");        // already holds it
    s.SetString("amount_glory1", "x");  // of another type
}

// Every kind of copy: held, new, changed, absent or of another type at the source, no type.
const PrefCopy kCopies[] = {
    {"amount_money", "amount_money1", PrefType::Int},
    {"p_loyalty1", "1p_loyalty1", PrefType::Float},
    {"name", "name1", PrefType::Text},
    {"absent", "amount_glory1", PrefType::Int},
    {"name", "day_of_game1", PrefType::Int},
    {"amount_money", "titul_text1", PrefType::Text},
    {"absent", "1p_loyalty2", PrefType::Float},
    {"amount_money", "nothing", PrefType::None},
    {"amount_money", "amount_money", PrefType::Int},
};

TEST(PrefStore, CopyIsReadingAndWritingOneAtATime) {
    MemoryPrefStore expected, s;
    fill_for_copies(expected);
    fill_for_copies(s);
    expected.Commit();
    s.Commit();
    // The qualified call skips virtual dispatch and runs the base class's copy, which serves as
    // the model that the store's own Copy must match.
    expected.PrefStore::Copy(kCopies);
    s.Copy(kCopies);
    EXPECT_EQ(s.values().all(), expected.values().all());
    // The two zeros compare equal, so only the sign bit shows that -0.0 replaced the 0.0 held
    // before.
    EXPECT_TRUE(std::signbit(s.GetFloat("1p_loyalty1")));
    // The source is a text but is asked for as an int, so the target receives the int zero.
    EXPECT_EQ(s.GetInt("day_of_game1"), 0);
    EXPECT_EQ(s.TypeOf("nothing"), PrefType::None);

    // Copying what the targets already hold leaves nothing to send.
    MemoryPrefStore failing;
    fill_for_copies(failing);
    failing.Copy(kCopies);
    failing.Commit();
    // Failures are switched on only after the first copy is committed. Had the second copy queued
    // anything, its commit would fail and saved() would be false.
    failing.FailCommits(SaveFault::DiskFull);
    failing.Copy(kCopies);
    failing.Commit();
    EXPECT_TRUE(failing.GetSaveState().saved());

    TempDir dir;
    {
        auto db = open_ok(dir / "prefs.sqlite");
        fill_for_copies(*db);
        db->Commit();
        db->Copy(kCopies);
        // Changed: the float's sign, the glory's type, and the three new keys.
        EXPECT_EQ(db->pending_writes(), 5u);
        db->Commit();
        db->Copy(kCopies);
        EXPECT_EQ(db->pending_writes(), 0u);
    }
    auto again = open_ok(dir / "prefs.sqlite");
    EXPECT_EQ(again->values().all(), expected.values().all());
}

TEST(SqlitePrefStore, WritesWaitForTheEndOfTheFrame) {
    TempDir dir;
    auto s = open_ok(dir / "prefs.sqlite");
    s->SetInt("day_of_game", 3);
    s->SetInt("day_of_game", 4);
    s->SetInt("amount_money", 10);
    // Three writes but two keys: the second day_of_game takes the place of the first in the batch.
    EXPECT_EQ(s->pending_writes(), 2u);
    {
        // A second reader sees nothing of an unfinished batch.
        SQLite::Database peek((dir / "prefs.sqlite").string(), SQLite::OPEN_READONLY);
        EXPECT_EQ(peek.execAndGet("SELECT count(*) FROM prefs").getInt(), 0);
    }
    s->Commit();
    EXPECT_EQ(s->pending_writes(), 0u);
    SQLite::Database peek((dir / "prefs.sqlite").string(), SQLite::OPEN_READONLY);
    EXPECT_EQ(peek.execAndGet("SELECT value FROM prefs WHERE key = 'day_of_game'").getInt(), 4);
    // In write-ahead mode a reader does not hold up the writer, so looking in from outside leaves
    // the store free to commit.
    EXPECT_EQ(peek.execAndGet("PRAGMA journal_mode").getString(), "wal");
}

TEST(SqlitePrefStore, AWriteOfTheHeldValueSendsNothing) {
    TempDir dir;
    auto s = open_ok(dir / "prefs.sqlite");
    s->SetInt("day_of_game", 4);
    s->SetFloat("music_mix", 0.0f);
    s->SetString("name", "Ada");
    s->Commit();
    s->SetInt("day_of_game", 4);
    s->SetFloat("music_mix", 0.0f);
    s->SetString("name", "Ada");
    // The writes are compared with the held values, not with the batch, which the commit has just
    // emptied.
    EXPECT_EQ(s->pending_writes(), 0u);
    // Another value, another type, or the other zero is a change.
    s->SetInt("day_of_game", 5);
    s->SetInt("name", 0);
    // -0.0f == 0.0f is true in C++, so a plain comparison would miss this change.
    s->SetFloat("music_mix", -0.0f);
    EXPECT_EQ(s->pending_writes(), 3u);
    s->Commit();
    // The file has to be released first, or the next opening would be refused as a second copy.
    s.reset();
    auto again = open_ok(dir / "prefs.sqlite");
    EXPECT_EQ(again->GetInt("day_of_game"), 5);
    EXPECT_EQ(again->TypeOf("name"), PrefType::Int);
    EXPECT_TRUE(std::signbit(again->GetFloat("music_mix")));
}

TEST(SqlitePrefStore, AnOlderSaveIsRebuiltInPlaceWithEveryKey) {
    TempDir dir;
    {
        // The table as the first releases made it, with a type check on every row.
        SQLite::Database db((dir / "prefs.sqlite").string(),
                            SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        db.exec("PRAGMA journal_mode=WAL");
        db.exec(
            "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL "
            "CHECK (type IN (1, 2, 3)), value) WITHOUT ROWID");
        // The mark tells the store that the table is its own; a database without it is turned away
        // as another program's.
        db.exec("PRAGMA application_id=" + std::to_string(SqlitePrefStore::kApplicationId));
        // The numbers in the type column are 1 for an int, 2 for a float and 3 for a text, as the
        // reads below confirm.
        db.exec(
            "INSERT INTO prefs VALUES ('day_of_game', 1, 31), ('music_mix', 2, 0.5), "
            "('name', 3, 'Ada')");
    }
    {
        auto s = open_ok(dir / "prefs.sqlite");
        EXPECT_EQ(s->GetInt("day_of_game"), 31);
        EXPECT_EQ(s->GetFloat("music_mix"), 0.5f);
        EXPECT_EQ(s->GetString("name"), "Ada");
        s->SetInt("day_of_game", 32);
        s->Commit();
    }
    SQLite::Database peek((dir / "prefs.sqlite").string(), SQLite::OPEN_READONLY);
    const std::string sql =
        peek.execAndGet("SELECT sql FROM sqlite_master WHERE name = 'prefs'").getString();
    EXPECT_EQ(sql.find("CHECK"), std::string::npos) << sql;
    // A single entry in the schema means the rebuilding left no helper table behind.
    EXPECT_EQ(peek.execAndGet("SELECT count(*) FROM sqlite_master").getInt(), 1);
    EXPECT_EQ(peek.execAndGet("SELECT value FROM prefs WHERE key = 'day_of_game'").getInt(), 32);
    // Still three rows: the new day replaced its row and did not add one.
    EXPECT_EQ(peek.execAndGet("SELECT count(*) FROM prefs").getInt(), 3);
}

// The day the file holds, read as another program would.
int day_in_file(const fs::path& path) {
    // A connection of its own sees only what was committed, whatever the store still holds in
    // memory.
    SQLite::Database peek(path.string(), SQLite::OPEN_READONLY);
    return peek.execAndGet("SELECT value FROM prefs WHERE key = 'day_of_game'").getInt();
}

// Another program holds the file: every commit fails at once and says why, its batch waits,
// and the first commit after the lock goes sends it whole.
TEST(SqlitePrefStore, AFailedCommitIsToldAndTriedAgain) {
    TempDir dir;
    const fs::path path = dir / "prefs.sqlite";
    auto s = open_ok(path);
    // The 8 is committed before the lock is taken, so that the file has an old value to show while
    // the 31 waits.
    s->SetInt("day_of_game", 8);
    s->Commit();
    EXPECT_TRUE(s->GetSaveState().saved());
    std::string error;
    // The returned handle is the lock: it lasts until reset() below.
    auto lock = SqlitePrefStore::HoldWriteLock(path, error);
    ASSERT_TRUE(lock) << error;

    s->SetInt("day_of_game", 31);
    s->SetInt("amount_money", 500);
    for (int attempt = 1; attempt <= 3; ++attempt) {
        s->Commit();
        const SaveState state = s->GetSaveState();
        EXPECT_EQ(state.fault, SaveFault::Locked);
        // The count grows with each failure, 1, 2, 3, while the batch stays at its two keys and is
        // not queued again.
        EXPECT_EQ(state.failed_commits, attempt);
        EXPECT_NE(state.error.find("locked"), std::string::npos) << state.error;
    }
    EXPECT_EQ(s->pending_writes(), 2u);
    lock.reset();
    // Releasing the lock sends nothing by itself; the new day reaches the file only with the next
    // commit.
    EXPECT_EQ(day_in_file(path), 8);

    s->Commit();
    const SaveState state = s->GetSaveState();
    EXPECT_TRUE(state.saved());
    // The count is a total and is not cleared by success. Whether the game is saved now is told by
    // saved().
    EXPECT_EQ(state.failed_commits, 3);
    EXPECT_EQ(s->pending_writes(), 0u);
    EXPECT_EQ(day_in_file(path), 31);
}

// Values another program (or a bad disk) left in the table: numbers read as the nearest value
// the key's type can hold, and what is not a finite number as the key's zero.
TEST(SqlitePrefStore, StoredNumbersOutsideTheirTypeSaturate) {
    TempDir dir;
    const fs::path path = dir / "prefs.sqlite";
    // Opening and closing once creates the file with its table and frees it for the plain
    // connection below.
    open_ok(path).reset();
    {
        SQLite::Database db(path.string(), SQLite::OPEN_READWRITE);
        // 1099511627781 is 2^40 + 5, so cutting it to 32 bits would give 5; INT_MAX shows that it
        // is held at the limit instead. 9e999 overflows to infinity in SQLite, which counts as not
        // finite and reads as zero, while 1e300 is finite and saturates.
        db.exec(
            "INSERT INTO prefs VALUES "
            "('day_of_game', 1, 1099511627781), ('borrow', 1, -1099511627781), "
            "('amount_glory', 1, 1e300), ('amount_money', 1, -1e300), "
            "('selo_number', 1, 9223372036854775807), ('town_number', 1, -9223372036854775808), "
            "('amount_health', 1, 41.9), ('king_win', 1, -41.9), "
            "('tech_is_1', 1, 9e999), ('tech_is_2', 1, -9e999), ('tech_is_3', 1, NULL), "
            "('tech_is_4', 1, '99999999999'), ('tech_is_5', 1, 2147483647), "
            "('music_mix', 2, 9e999), ('sound_mix', 2, -9e999), ('p_loyalty1', 2, 1e300), "
            "('p_loyalty2', 2, -1e300), ('p_loyalty3', 2, NULL), ('vas_loyalty_1', 2, "
            "1099511627776), "
            "('vas_loyalty_2', 2, 0.5)");
    }
    auto s = open_ok(path);
    // Fractions are cut toward zero, 41.9 to 41 and -41.9 to -41, and a text that spells a number
    // is read as that number before it is held to the range.
    const struct {
        const char* key;
        int want;
    } ints[] = {
        {"day_of_game", INT_MAX},  {"borrow", INT_MIN},      {"amount_glory", INT_MAX},
        {"amount_money", INT_MIN}, {"selo_number", INT_MAX}, {"town_number", INT_MIN},
        {"amount_health", 41},     {"king_win", -41},        {"tech_is_1", 0},
        {"tech_is_2", 0},          {"tech_is_3", 0},         {"tech_is_4", INT_MAX},
        {"tech_is_5", INT_MAX},
    };
    for (const auto& c : ints) {
        EXPECT_EQ(s->TypeOf(c.key), PrefType::Int) << c.key;
        EXPECT_EQ(s->GetInt(c.key), c.want) << c.key;
    }
    const struct {
        const char* key;
        float want;
    } floats[] = {
        {"music_mix", 0.0f},      {"sound_mix", 0.0f},  {"p_loyalty1", FLT_MAX},
        {"p_loyalty2", -FLT_MAX}, {"p_loyalty3", 0.0f}, {"vas_loyalty_1", 1099511627776.0f},
        {"vas_loyalty_2", 0.5f},
    };
    for (const auto& c : floats) {
        // The type comes from the row's type column, so a key whose value is NULL still counts as
        // a float.
        EXPECT_EQ(s->TypeOf(c.key), PrefType::Float) << c.key;
        EXPECT_EQ(s->GetFloat(c.key), c.want) << c.key;
    }
}

TEST(SqlitePrefStore, RefusesFilesThatAreNotItsOwnAndLeavesThemAlone) {
    TempDir dir;
    const fs::path text = dir / "notes.txt";
    std::ofstream(text) << "my shopping list\nbread\n";
    const fs::path foreign = dir / "other.db";
    {
        // A sound SQLite database, but without the game's mark: being readable is not enough to be
        // accepted.
        SQLite::Database db(foreign.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        db.exec("CREATE TABLE accounts(id INTEGER, owner TEXT)");
        db.exec("INSERT INTO accounts VALUES (1, 'someone')");
    }
    const fs::path damaged = dir / "damaged.sqlite";
    {
        auto s = open_ok(damaged);
        // 500 values of 200 characters make about 100,000 bytes, so the 3000 bytes overwritten
        // from 4096 on fall inside the file.
        for (int i = 0; i < 500; ++i)
            s->SetString("key" + std::to_string(i), std::string(200, 'x'));
        s->Save();
    }
    {
        // Scribble over the middle of the file, as a bad disk would.
        std::fstream f(damaged, std::ios::in | std::ios::out | std::ios::binary);
        // The first 4096 bytes stay whole, and with them SQLite's header, so the file still looks
        // like a database and the damage has to be found further in.
        f.seekp(4096);
        f << std::string(3000, '\x5a');
    }

    const struct {
        fs::path path;
        const char* expect;
    } cases[] = {
        {text, "not a Humble Crown save"},
        {foreign, "another program"},
        {damaged, "damaged"},
        {dir / "missing_folder" / "prefs.sqlite", "cannot be opened"},
        {dir / "", "not a file"},
    };
    for (const auto& c : cases) {
        // False for the missing path and for the last case, which is the folder itself, so those
        // two have no bytes to compare.
        const bool existed = fs::is_regular_file(c.path);
        const std::string before = existed ? read_bytes(c.path) : "";
        auto opened = SqlitePrefStore::Open(c.path);
        EXPECT_FALSE(opened.store) << c.path;
        EXPECT_NE(opened.error.find(c.expect), std::string::npos) << opened.error;
        EXPECT_NE(opened.error.find(c.path.string()), std::string::npos) << opened.error;
        if (existed) {
            EXPECT_EQ(read_bytes(c.path), before) << c.path;
        }
    }
    // A refused path is not prepared for later either: its missing parent folder is not created.
    EXPECT_FALSE(fs::exists(dir / "missing_folder"));
}

// Every file of a folder with its bytes: what a refused store must leave exactly as it was.
std::map<std::string, std::string> snapshot(const fs::path& dir) {
    // Keyed by name, because a directory is listed in no fixed order. The log and other files
    // SQLite puts beside a store are included.
    std::map<std::string, std::string> files;
    for (const auto& e : fs::directory_iterator(dir)) {
        files[e.path().filename().string()] = read_bytes(e.path());
    }
    return files;
}

// Opens the store as a user who may not write to it: root writes to any file, so a root test
// opens it as nobody, in a child.
std::string refusal_as_reader(const fs::path& path) {
    if (::geteuid() != 0) {
        auto opened = SqlitePrefStore::Open(path);
        return opened.store ? "" : opened.error;
    }
    // The child has its own copy of memory, so its error can come back only through the pipe.
    int fds[2];
    if (pipe(fds) != 0) return "no pipe";
    const pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        // The group goes first: once the user id is no longer root's, the process may not change
        // its group any more.
        if (setgid(65534) != 0 || setuid(65534) != 0) _exit(3);
        auto opened = SqlitePrefStore::Open(path);
        const std::string error = opened.store ? "" : opened.error;
        if (write(fds[1], error.data(), error.size()) < 0) _exit(4);
        // _exit leaves without running the exit handlers or flushing the output buffers that were
        // copied from the parent.
        _exit(0);
    }
    // While the parent kept its own write end open, the read loop below would never meet the end
    // of the pipe.
    close(fds[1]);
    std::string error;
    char buf[256];
    for (ssize_t n; (n = read(fds[0], buf, sizeof buf)) > 0;) error.append(buf, n);
    close(fds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    // An empty string means that the store did open, so the caller's search for the reason fails
    // and reports it.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? error : "child failed";
}

TEST(SqlitePrefStore, ARefusedStoreAndItsLogStayAsTheyWere) {
    TempDir dir;
    // A damaged store whose last commit is still in its log.
    fs::create_directories(dir / "damaged");
    const fs::path damaged = dir / "damaged" / "prefs.sqlite";
    // The store is made in a child because a normal close would fold the log into the main file
    // and remove it. Leaving through _exit skips that close.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        auto opened = SqlitePrefStore::Open(damaged);
        if (!opened.store) _exit(3);
        for (int i = 0; i < 500; ++i)
            opened.store->SetString("key" + std::to_string(i), std::string(200, 'x'));
        // Save comes before the last write, so that the 500 keys are in the main file to be
        // damaged and only day_of_game is left for the log.
        opened.store->Save();
        opened.store->SetInt("day_of_game", 31);
        opened.store->Commit();
        // Gone without closing, as a crash would: the last commit stays in the log.
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    // Without a log that holds something, the test would not show that a refusal leaves it alone.
    ASSERT_GT(fs::file_size(damaged.string() + "-wal"), 0u);
    {
        std::fstream f(damaged, std::ios::in | std::ios::out | std::ios::binary);
        // Byte 24576, well inside the roughly 100,000 bytes of keys and far from the header.
        f.seekp(6 * 4096);
        f << std::string(3000, '\x5a');
    }

    // The game's mark on a table of other columns, or of the right ones without a unique key.
    fs::create_directories(dir / "columns");
    fs::create_directories(dir / "no_key");
    const struct {
        fs::path path;
        const char* table;
    } marked[] = {
        {dir / "columns" / "prefs.sqlite", "(name TEXT PRIMARY KEY, kind INTEGER, data)"},
        {dir / "no_key" / "prefs.sqlite", "(key TEXT, type INTEGER, value)"},
    };
    for (const auto& m : marked) {
        SQLite::Database db(m.path.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        db.exec(std::string("CREATE TABLE prefs ") + m.table);
        db.exec("INSERT INTO prefs VALUES ('day_of_game', 1, 8)");
        // With the mark in place the file gets past the question of whose it is, and only the
        // shape of its table can refuse it.
        db.exec("PRAGMA application_id=" + std::to_string(SqlitePrefStore::kApplicationId));
    }

    // A sound store that may not be written to, in a folder that may.
    fs::create_directories(dir / "read_only");
    const fs::path read_only = dir / "read_only" / "prefs.sqlite";
    {
        auto s = open_ok(read_only);
        s->SetInt("day_of_game", 8);
    }
    fs::permissions(read_only,
                    fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    // The folder stays open to everyone, so a reader could create files beside the store; the
    // snapshots would show them.
    fs::permissions(dir / "read_only", fs::perms::all);

    const struct {
        fs::path path;
        const char* expect;
        bool as_reader;
    } cases[] = {
        {damaged, "damaged", false},
        {marked[0].path, "table of keys", false},
        {marked[1].path, "table of keys", false},
        {read_only, "read-only", true},
    };
    for (const auto& c : cases) {
        // Taken after all the preparation and right before the opening, so any difference comes
        // from the refused store.
        const auto before = snapshot(c.path.parent_path());
        std::string error;
        if (c.as_reader) {
            error = refusal_as_reader(c.path);
        } else {
            auto opened = SqlitePrefStore::Open(c.path);
            EXPECT_FALSE(opened.store) << c.path;
            error = opened.error;
        }
        EXPECT_NE(error.find(c.expect), std::string::npos) << c.path << ": " << error;
        EXPECT_NE(error.find(c.path.string()), std::string::npos) << error;
        const auto after = snapshot(c.path.parent_path());
        // The count catches a file left behind, and the loop below one that vanished or changed.
        EXPECT_EQ(after.size(), before.size()) << c.path;
        for (const auto& [name, bytes] : before) {
            auto it = after.find(name);
            EXPECT_TRUE(it != after.end() && it->second == bytes) << name << " of " << c.path;
        }
    }
}

// Two copies of the game on one store would each keep half of their own game: the second one is
// refused, the first plays on, and a copy that was killed leaves no hold behind.
TEST(SqlitePrefStore, OneCopyOfTheGameAtATime) {
    TempDir dir;
    const fs::path path = dir / "prefs.sqlite";
    {
        auto first = open_ok(path);
        first->SetInt("day_of_game", 8);
        first->Commit();
        // This opening comes from the same process, so the hold cannot rest only on a lock that
        // belongs to a process as a whole.
        auto second = SqlitePrefStore::Open(path);
        EXPECT_FALSE(second.store);
        EXPECT_NE(second.error.find("in use by another copy"), std::string::npos) << second.error;
        // The refused attempt must not cost the first store its hold: on POSIX, closing any
        // descriptor of a file drops the process's fcntl locks on it. Hence another write and
        // commit.
        first->SetInt("day_of_game", 9);
        first->Commit();
        EXPECT_EQ(first->last_error(), "");
    }
    EXPECT_EQ(open_ok(path)->GetInt("day_of_game"), 9);

    // Another process holds it, and is then killed.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(ready[0]);
        auto opened = SqlitePrefStore::Open(path);
        if (!opened.store) _exit(3);
        opened.store->SetInt("day_of_game", 31);
        opened.store->Commit();
        const char c = 'r';
        // The byte is sent only after the commit, so once it arrives the child is known to hold
        // the file and to have written its day.
        if (write(ready[1], &c, 1) != 1) _exit(4);
        // The child keeps the store open until it is killed, so no destructor gets to release it.
        for (;;) pause();
    }
    // With this end closed, a child that fails early ends the pipe, and the read below returns 0
    // instead of waiting for ever.
    close(ready[1]);
    char c = 0;
    ASSERT_EQ(read(ready[0], &c, 1), 1);
    close(ready[0]);
    auto refused = SqlitePrefStore::Open(path);
    EXPECT_FALSE(refused.store);
    EXPECT_NE(refused.error.find("in use by another copy"), std::string::npos) << refused.error;
    kill(child, SIGKILL);
    // Waiting makes sure the process is gone, and its hold with it, before the store is opened
    // again.
    waitpid(child, nullptr, 0);
    EXPECT_EQ(open_ok(path)->GetInt("day_of_game"), 31);
}

TEST(SqlitePrefStore, EmptyFileBecomesAStore) {
    TempDir dir;
    // A file of no bytes counts as a new store, where one with foreign text in it is refused.
    std::ofstream(dir / "prefs.sqlite").close();
    {
        auto s = open_ok(dir / "prefs.sqlite");
        s->SetInt("cont_button", 1);
        s->Save();
    }
    EXPECT_EQ(open_ok(dir / "prefs.sqlite")->GetInt("cont_button"), 1);
}

// One numbered action writes several keys; a kill at any moment must leave every finished
// action whole and nothing of a later one.
constexpr int kKeysPerAction = 5;

// Runs in the child and never returns, so the child cannot fall back into the parent's test. It
// ends by the kill, or by _exit when opening or acknowledging fails.
[[noreturn]] void run_actions(const fs::path& path, int ack_fd) {
    auto opened = SqlitePrefStore::Open(path);
    if (!opened.store) _exit(3);
    auto& s = *opened.store;
    for (int action = 1;; ++action) {
        for (int k = 0; k < kKeysPerAction; ++k) {
            // The value names its action and key: action 7, key 3 holds 73.
            s.SetInt("action_" + std::to_string(action) + "_" + std::to_string(k), action * 10 + k);
        }
        s.SetFloat("share", static_cast<float>(action) / 4.0f);
        s.SetString("last_name", "action " + std::to_string(action));
        // Written in the same batch as the keys above, so the number found in the file tells which
        // action it ends with.
        s.SetInt("last", action);
        s.Commit();
        // Acknowledged only after the commit, so the parent never hears of an action that is not
        // in the file. The reverse can happen, when the kill falls between the two.
        if (write(ack_fd, &action, sizeof action) != sizeof action) _exit(4);
    }
}

TEST(SqlitePrefStore, KilledMidwayKeepsEveryFinishedActionWhole) {
    TempDir dir;
    std::random_device rd;
    const unsigned seed = rd();
    std::mt19937 rng(seed);
    // A failure prints the seed, from which the same delays can be drawn again.
    SCOPED_TRACE("seed " + std::to_string(seed));
    for (int round = 0; round < 4; ++round) {
        const fs::path path = dir / ("kill" + std::to_string(round) + ".sqlite").c_str();
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            run_actions(path, fds[1]);
        }
        close(fds[1]);
        // Wait for the first acknowledged action, then kill at a random moment after it.
        int acked = 0, v = 0;
        // Blocks until one action is through, so that even the shortest delay leaves a store with
        // something to check.
        ASSERT_EQ(read(fds[0], &v, sizeof v), static_cast<ssize_t>(sizeof v));
        acked = v;
        std::this_thread::sleep_for(
            std::chrono::microseconds(std::uniform_int_distribution<int>(0, 150000)(rng)));
        kill(child, SIGKILL);
        int status = 0;
        // With the child dead and this side's write end closed, the loop below drains the
        // acknowledgements still in the pipe and stops at its end. The last one read is the
        // highest.
        waitpid(child, &status, 0);
        while (read(fds[0], &v, sizeof v) == static_cast<ssize_t>(sizeof v)) acked = v;
        close(fds[0]);

        auto s = open_ok(path);
        const int last = s->GetInt("last");
        // More than was acknowledged is fine, as the kill may come after a commit and before its
        // message; less would be a loss.
        EXPECT_GE(last, acked) << "an acknowledged action was lost";
        // Goes two past the last: action last + 1 may have been under way when the kill came, and
        // none of its keys may show.
        for (int a = 1; a <= last + 2; ++a) {
            for (int k = 0; k < kKeysPerAction; ++k) {
                const std::string key = "action_" + std::to_string(a) + "_" + std::to_string(k);
                if (a <= last) {
                    ASSERT_EQ(s->GetInt(key), a * 10 + k) << key << " of finished action";
                } else {
                    ASSERT_FALSE(s->HasKey(key)) << key << " of an unfinished action";
                }
            }
        }
        // share and last_name are overwritten by every action, so they agree with last only if its
        // whole batch arrived together.
        EXPECT_EQ(s->GetFloat("share"), static_cast<float>(last) / 4.0f);
        EXPECT_EQ(s->GetString("last_name"), "action " + std::to_string(last));
    }
}

}  // namespace
}  // namespace crown

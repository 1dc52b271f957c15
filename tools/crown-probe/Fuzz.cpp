/*
 * Runs the game on damaged saves and damaged resource files and collects the outcomes that break
 * the expectations set out here. Both halves work alike: the parent builds an ordered list of
 * cases, keeps the share its part selects, and hands each one to a child that works on its own
 * scratch copy. The child damages the copy, compares what the store or the resource check makes of
 * it with what is wanted, and soaks a game on it if one starts. It answers with an exit status and
 * a line-based text report, which the parent turns into figures. A case's place in the full list
 * names its scratch copy and seeds its game, so the list must come out in the same order for a
 * case to be repeated.
 */
#include "Fuzz.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cmath>
#include <fstream>
#include <limits>
#include <optional>
#include <sstream>

#include "Isolated.h"
#include "ProbeGame.h"
#include "Soak.h"
#include "platform/TextResources.h"
#include "scenes/ResourceCheck.h"
#include "session/PrefKeys.h"
#include "store/SqlitePrefStore.h"

namespace crown::probe {

namespace fs = std::filesystem;

namespace {

// Exit statuses of a case's child.
constexpr int kPlayed = 0, kFailed = 1, kRefused = 2;

// Soaks a game that has started and writes what it found to the report: kPlayed or kFailed.
int soak_case(Game& game, const Fixes& fixes, std::uint64_t seed, long actions, bool hostile,
              int fd) {
    continue_game(*game.process);
    SoakRun run;
    run.seed = seed;
    run.actions = actions;
    run.max_failures = 3;
    run.invariants.hostile_store = hostile;
    // The soak has its own log and process from the game, so the game must have started before
    // this is reached; both callers test that first.
    const SoakFigures f = soak_game(*game.process, *game.log, fixes, run);
    // Written even when the soak failed, so that the actions of failed cases still count in the
    // totals.
    write_all(fd, "actions " + std::to_string(f.actions) + "\n");
    for (const std::string& w : f.failures) write_all(fd, "failure " + w + "\n");
    return f.failures.empty() ? kPlayed : kFailed;
}

// Reads a child's report back: its soak actions and its failure lines.
void take_report(const std::string& report, FuzzFigures& f, const std::string& where) {
    // The report is read line by line by its first word, both prefixes being eight characters
    // long. Lines with another first word, such as "refused", are passed over here and left to the
    // caller. A failure text must therefore stay on one line, or its remainder is lost.
    std::istringstream in(report);
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("actions ", 0) == 0) f.actions += std::stoll(line.substr(8));
        if (line.rfind("failure ", 0) == 0) f.failures.push_back(where + ": " + line.substr(8));
    }
}

// Deals the cases out in turn: with 4 parts, part 2 takes the indices 1, 5, 9 and so on. Parts
// count from 1, and parts must not be 0 because it is the divisor. The parts from 1 to parts
// together cover each case exactly once.
bool selected(const FuzzRun& run, std::size_t index) {
    return static_cast<int>(index % static_cast<std::size_t>(run.parts)) == run.part - 1;
}

// ---------------------------------------------------------------------------------------------
// Keys.

struct Extreme {
    const char* name;
    // The value picks which of the fields below counts: i for Int, d for Real, t for Text.
    // OwnNegative and OwnZero use none of them, since they take both type code and value from the
    // key being written, and Blob has its bytes fixed in write_raw.
    enum Value { OwnNegative, OwnZero, Int, Real, Text, Null, Blob } value;
    int type = 0;  // the type code written beside it
    long long i = 0;
    double d = 0;
    std::string t;
};

Extreme ext(const char* name, Extreme::Value value, int type = 0, long long i = 0, double d = 0,
            std::string t = {}) {
    return {name, value, type, i, d, std::move(t)};
}

// The type code and the stored value are set apart on purpose in some entries, such as a real
// number under the integer code 1. The list has 16 entries, a length that the sampling in
// fuzz_keys relies on to reach them all.
std::vector<Extreme> extremes() {
    // The phrase takes 26 bytes in UTF-8, so the loop stops after 394 rounds at 10244 bytes, the
    // first length not below 10240, and never inside a character.
    std::string ten_kb;
    while (ten_kb.size() < 10 * 1024) ten_kb += "Долгая дорога ";
    return {
        ext("negative", Extreme::OwnNegative),
        ext("zero", Extreme::OwnZero),
        ext("INT_MIN", Extreme::Int, 1, INT_MIN),
        ext("INT_MAX", Extreme::Int, 1, INT_MAX),
        ext("2^40+5", Extreme::Int, 1, (1LL << 40) + 5),
        ext("-2^40-3", Extreme::Int, 1, -(1LL << 40) - 3),
        ext("1e300 as an integer", Extreme::Real, 1, 0, 1e300),
        ext("NaN", Extreme::Real, 2, 0, std::numeric_limits<double>::quiet_NaN()),
        ext("+inf", Extreme::Real, 2, 0, std::numeric_limits<double>::infinity()),
        ext("-inf", Extreme::Real, 2, 0, -std::numeric_limits<double>::infinity()),
        ext("1e300 as a float", Extreme::Real, 2, 0, 1e300),
        ext("a text", Extreme::Text, 3, 0, 0, "abc"),
        ext("10 kB of text", Extreme::Text, 3, 0, 0, ten_kb),
        ext("invalid UTF-8", Extreme::Text, 3, 0, 0, "Ada\xff\xfe\xc3\x28"),
        ext("NULL", Extreme::Null, 1),
        ext("an unknown type", Extreme::Blob, 9),
    };
}

// The codes kept in the type column. check_read maps them back, with each code other than 1 and 2
// taken as text, so the two must change together.
int type_code(PrefType t) {
    return t == PrefType::Int ? 1 : t == PrefType::Float ? 2 : 3;
}

// Writes one key straight into the file, past the game's own store.
void write_raw(SQLite::Statement& up, const std::string& key, PrefType own, const Extreme& e) {
    // One prepared statement serves all the keys of a case; it has to be reset before it can take
    // new bindings and run again.
    up.reset();
    up.clearBindings();
    up.bind(1, key);
    switch (e.value) {
        case Extreme::OwnNegative:
        case Extreme::OwnZero: {
            const bool neg = e.value == Extreme::OwnNegative;
            // The code follows the key's own type, so these two extremes are well-typed values and
            // check_read can expect them back exactly.
            up.bind(2, type_code(own));
            if (own == PrefType::Int) up.bind(3, neg ? -7 : 0);
            if (own == PrefType::Float) up.bind(3, neg ? -7.0 : 0.0);
            if (own == PrefType::Text) up.bind(3, std::string(neg ? "-7" : ""));
            break;
        }
        case Extreme::Int:
            up.bind(2, e.type);
            up.bind(3, static_cast<int64_t>(e.i));
            break;
        case Extreme::Real:
            up.bind(2, e.type);
            // SQLite turns a bound NaN into NULL, so the NaN extreme reaches the file as a row
            // with the float code and no number in it.
            up.bind(3, e.d);
            break;
        case Extreme::Text:
            up.bind(2, e.type);
            up.bind(3, e.t);
            break;
        case Extreme::Null:
            up.bind(2, e.type);
            // Binding with no value stores NULL.
            up.bind(3);
            break;
        case Extreme::Blob:
            up.bind(2, e.type);
            // The length is passed because the first byte is zero and would otherwise end the
            // string.
            up.bind(3, "\x00\xff", 2);
            break;
    }
    up.exec();
}

// Brings a wide number to the nearest int: 2^40+5 gives INT_MAX, -2^40-3 gives INT_MIN, and -7
// stays -7.
int clamp32(long long v) {
    return v > INT_MAX ? INT_MAX : v < INT_MIN ? INT_MIN : static_cast<int>(v);
}

// What the store must give for a key written with `e`, by the typing rules; "" when it does.
std::string check_read(const PrefStore& s, const std::string& key, PrefType own, const Extreme& e,
                       const Fixes& fixes) {
    // The type expected from the store comes from the code written, not from the value: 1e300
    // under code 1 must be held as an integer, and code 9 as text.
    const int code =
        e.value == Extreme::OwnNegative || e.value == Extreme::OwnZero ? type_code(own) : e.type;
    const PrefType held = code == 1 ? PrefType::Int : code == 2 ? PrefType::Float : PrefType::Text;
    if (s.TypeOf(key) != held) return "is read as another type than it was written with";
    // The key now holds another type than the game reads it with. For example, an integer key
    // written as "abc" must be held as text and still give 0 from GetInt.
    if (held != own) {
        // Read with its own type it is the zero value.
        const bool zero = own == PrefType::Int     ? s.GetInt(key) == 0
                          : own == PrefType::Float ? s.GetFloat(key) == 0.0f
                                                   : s.GetString(key).empty();
        return zero ? "" : "read with its own type does not give the zero value";
    }
    const bool neg = e.value == Extreme::OwnNegative;
    switch (own) {
        case PrefType::Int: {
            const int got = s.GetInt(key);
            // Stays 0 for the NULL extreme, which is written with the integer code and matches
            // none of the branches below.
            long long want = 0;
            bool wide = false;
            if (e.value == Extreme::OwnNegative || e.value == Extreme::OwnZero) {
                want = neg ? -7 : 0;
            } else if (e.value == Extreme::Int) {
                want = e.i;
                // True only when the number does not fit an int: INT_MAX itself is not wide,
                // 2^40+5 is.
                wide = e.i != clamp32(e.i);
            } else if (e.value == Extreme::Real) {
                // The one real written under the integer code is 1e300, so the wanted result is
                // INT_MAX once it is clamped.
                want = e.d > 0 ? INT_MAX : INT_MIN;
                wide = true;
            }
            // Until the fix is on, what a wide number reads as is left open; numbers that fit are
            // compared either way.
            if (wide && !fixes.on(Fix::WideIntegers)) return "";
            if (got != clamp32(want)) {
                return "reads as " + std::to_string(got) + ", not " + std::to_string(clamp32(want));
            }
            return "";
        }
        case PrefType::Float: {
            const float got = s.GetFloat(key);
            if (e.value == Extreme::OwnNegative || e.value == Extreme::OwnZero) {
                return got == (neg ? -7.0f : 0.0f) ? "" : "reads as " + std::to_string(got);
            }
            // From here on the extreme is NaN, an infinity or 1e300 under the float code, and
            // without the fix any reading of these is accepted.
            if (!fixes.on(Fix::NonFiniteFloats)) return "";
            if (!std::isfinite(got)) return "reads as the non-finite " + std::to_string(got);
            // NaN and the infinities must read as exactly 0. 1e300 is finite as a double but too
            // large for a float, so for it any finite result will do.
            if (!std::isfinite(e.d) && got != 0.0f) return "reads as " + std::to_string(got);
            return "";
        }
        default: {
            // An unknown type reads as text: the bytes as they are.
            const std::string want = e.value == Extreme::Text   ? e.t
                                     : e.value == Extreme::Blob ? std::string("\x00\xff", 2)
                                     : neg                      ? "-7"
                                                                : std::string();
            return s.GetString(key) == want ? "" : "reads as another text than was written";
        }
    }
}

// The stored game each case starts from: a week in, a hut and a book owned, kept in slot 1.
void write_base(const fs::path& path) {
    auto opened = SqlitePrefStore::Open(path);
    if (!opened.store) throw std::runtime_error(opened.error);
    PrefStore& p = *opened.store;
    // Lays down a complete game first; the values set after it replace some of its keys, so this
    // call has to come before them.
    write_continuing_game(p);
    p.SetInt("day_of_game", 8);
    p.SetInt("amount_money", 700);
    p.SetInt("amount_health", 140);
    p.SetInt("zapas_health", 150);
    p.SetInt("stuff_and_being1", 1);
    p.SetInt("stuff_and_being8", 1);
    p.SetInt("book_and_picture1", 1);
    p.SetString("name_members_1", "Olga");
    // Copies the keys that have a slot form into slot 1. This runs after the values above are set,
    // so that the slot holds the same week-old game as the running one.
    for (const PrefKey& k : all_pref_keys()) {
        if (k.entry->slot != SlotForm::None)
            copy_pref(p, k.entry->type, k.key, slot_key(*k.entry, k.index, 1));
    }
    opened.store->Save();
}

struct KeyCase {
    // Put in front of each failure of the case, so it names both the key and the extreme.
    std::string name;
    std::vector<PrefKey> keys;  // with the slot number in `index` for slot copies
    // The names as they stand in the file, one for each entry of keys at the same index. For a
    // slot copy this is the slot's name, while keys still supplies the type to write and check
    // with.
    std::vector<std::string> raw_keys;
    Extreme extreme;
};

}  // namespace

// Writes one base save, then lists three groups of cases: all keys at one extreme, all slot copies
// at one extreme, and single keys. With 16 extremes and N keys that makes 32 + N cases, or 32 +
// 16N in a full run.
FuzzFigures fuzz_keys(const FuzzRun& run, const Fixes& fixes) {
    FuzzFigures f;
    TempDir dir("keys");
    const fs::path base = dir / "base.sqlite";
    // Written once before any child runs; the children only copy it, so they can share it.
    write_base(base);
    const std::vector<Extreme> ex = extremes();
    const std::vector<PrefKey> keys = all_pref_keys();

    std::vector<KeyCase> cases;
    for (const Extreme& e : ex) {
        KeyCase c{"every key at " + std::string(e.name), {}, {}, e};
        for (const PrefKey& k : keys) {
            c.keys.push_back(k);
            c.raw_keys.push_back(k.key);
        }
        cases.push_back(std::move(c));
    }
    for (const Extreme& e : ex) {
        KeyCase c{"every slot copy at " + std::string(e.name), {}, {}, e};
        for (const PrefKey& k : keys) {
            // Keys without a slot form have no copies to damage.
            if (k.entry->slot == SlotForm::None) continue;
            // All three slots are written, although the base save fills only slot 1; the insert in
            // the child adds the rows that are not there yet.
            for (int s = 1; s <= 3; ++s) {
                c.keys.push_back(k);
                c.raw_keys.push_back(slot_key(*k.entry, k.index, s));
            }
        }
        cases.push_back(std::move(c));
    }
    for (std::size_t k = 0; k < keys.size(); ++k) {
        // In a short run the step of 7 shares no factor with the 16 extremes, so 16 keys in a row
        // meet all 16. With seed 1, keys 0, 1, 2 and 3 meet extremes 1, 8, 15 and 6. Raising the
        // seed by one moves each key on to the next extreme. A change in the number of extremes
        // needs a step that still shares no factor with it.
        for (std::size_t e = 0; e < ex.size(); ++e) {
            // Without --full, each key meets one extreme, a different one from key to key.
            if (!run.full && e != (k * 7 + run.seed) % ex.size()) continue;
            cases.push_back(
                {"\"" + keys[k].key + "\" at " + ex[e].name, {keys[k]}, {keys[k].key}, ex[e]});
        }
    }

    // Holds indices into the full list, while the children are numbered by position in this one.
    // Naming and seeding by the full index keeps a case the same however the run is split: in part
    // 2 of 4, child 1 is case 5 and plays with seed + 5.
    std::vector<std::size_t> chosen;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        if (selected(run, i)) chosen.push_back(i);
    }
    // Runs in the child, so nothing it changes in the captured variables can be counted on in the
    // parent; results travel through the return value and fd alone.
    auto body = [&](std::size_t n, int fd) -> int {
        const KeyCase& c = cases[chosen[n]];
        const fs::path file = dir / ("case" + std::to_string(chosen[n]) + ".sqlite");
        fs::copy_file(base, file, fs::copy_options::overwrite_existing);
        {
            // The inner block closes the statement, the transaction and the connection, in that
            // order, before the store opens the same file below.
            SQLite::Database db(file.string(), SQLite::OPEN_READWRITE);
            db.exec("PRAGMA synchronous=OFF");  // a scratch copy: no need to wait for the disk
            // Gathers the writes of the case into one commit, which spares a commit per key when
            // every key is written. An exception before the commit rolls them all back.
            SQLite::Transaction tx(db);
            SQLite::Statement up(db,
                                 "INSERT INTO prefs(key, type, value) VALUES (?, ?, ?) "
                                 "ON CONFLICT(key) DO UPDATE SET type = excluded.type, "
                                 "value = excluded.value");
            for (std::size_t i = 0; i < c.keys.size(); ++i)
                write_raw(up, c.raw_keys[i], c.keys[i].entry->type, c.extreme);
            tx.commit();
        }
        auto opened = SqlitePrefStore::Open(file);
        // Refusing a damaged save is an accepted outcome, counted by the parent but not listed as
        // a failure.
        if (!opened.store) {
            write_all(fd, "refused " + opened.error + "\n");
            return kRefused;
        }
        // The keys are checked before the game is made, because the game takes over the store and
        // may change its values as it plays.
        int status = kPlayed, wrong = 0;
        for (std::size_t i = 0; i < c.keys.size(); ++i) {
            const std::string w =
                check_read(*opened.store, c.raw_keys[i], c.keys[i].entry->type, c.extreme, fixes);
            if (w.empty()) continue;
            // A few keys say what is wrong; the rest are counted.
            if (++wrong <= 3) write_all(fd, "failure \"" + c.raw_keys[i] + "\" " + w + "\n");
            status = kFailed;
        }
        // With 10 wrong keys the report has three detailed lines and one that says "... and 7
        // more".
        if (wrong > 3) {
            write_all(fd, "failure ... and " + std::to_string(wrong - 3) +
                              " more keys read the same way\n");
        }
        // The store is moved into the game here, so opened.store must not be used after this line.
        Game game = make_game(std::move(opened.store), run.assets, run.seed + chosen[n]);
        if (!game.started) {
            write_all(fd, "failure the game does not start\n");
            return kFailed;
        }
        const int played =
            soak_case(game, fixes, run.seed + chosen[n], run.actions, /*hostile=*/true, fd);
        // The soak runs even after wrong reads, to show what the game makes of them, but a clean
        // soak must not hide them: kFailed from the key check stands.
        return status == kPlayed ? played : status;
    };
    // The second function handles each finished child in the parent and is the one place where the
    // figures grow. The memory figure in the limits is shifted as a size_t because 3 << 30 is
    // 3221225472, more than a 32-bit int holds.
    run_children(
        chosen.size(), run.jobs, body,
        [&](std::size_t n, const Outcome& o) {
            const std::string where = cases[chosen[n]].name;
            ++f.cases;
            take_report(o.report, f, where);
            if (o.exited(kPlayed)) {
                ++f.played;
            } else if (o.exited(kRefused)) {
                // A kFailed exit adds to neither count, as its reasons are already in the report.
                // Any other ending, such as a crash or a passed limit, has no failure line of its
                // own and is described by the parent.
                ++f.refused;
            } else if (!o.exited(kFailed)) {
                f.failures.push_back(where + ": " + o.describe());
            }
        },
        Limits{300, std::size_t{3} << 30});
    return f;
}

// ---------------------------------------------------------------------------------------------
// Files.

namespace {

// Either accepts both outcomes, yet the case still fails if the check and the game disagree or the
// soak finds something. NotApplicable pairs never become cases.
enum class Expect { Refuse, Play, Either, NotApplicable };

// A resource file, and what sort of file it is.
struct Resource {
    fs::path rel;  // under the resource folder, with its ".txt"
    // The kind decides how edit_row finds a row and which damages make sense; everything but
    // KeyFile is treated as a table of tab-separated fields.
    enum Kind { KeyFile, Names, Numbers, Other } kind = Other;
    bool english = false;
    // The game starts without it (a language that falls back to English).
    bool optional = false;
};

// What a damaged file must lead to: `expect`, once `fix` has landed where one is named;
// before that the game may also play on it. `skip` cases are not run before their fix lands.
struct Verdict {
    Expect expect = Expect::Either;
    std::optional<Fix> fix;
    bool skip_until_fixed = false;
};

// One kind of damage, with the outcome it should have for a given file. Both members are plain
// function pointers, so the lambdas in the table below cannot capture anything.
struct Mangle {
    const char* name;
    Verdict (*verdict)(const Resource&);
    // Damages the file; false when this damage has no meaning for it.
    bool (*apply)(const fs::path& file, const Resource&);
};

std::string read_text(const fs::path& p) {
    // Binary mode keeps line ends and odd bytes exactly as they are, which the line-end damages
    // depend on.
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void write_text(const fs::path& p, const std::string& text) {
    std::ofstream(p, std::ios::binary | std::ios::trunc) << text;
}

// The file's lines without their line feeds.
std::vector<std::string> lines_of(const std::string& text) {
    // A final line feed does not yield an extra empty line: "a\n\nb\n" gives "a", "" and "b", and
    // an empty text gives no lines. Since join ends each line with a line feed, a round trip adds
    // a missing final one.
    std::vector<std::string> out;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        out.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return out;
}

std::string join(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& l : lines) out += l + "\n";
    return out;
}

bool is_table(const Resource& r) {
    return r.kind != Resource::KeyFile;
}

// Rewrites one row of a file: line `row` (from 0) of a table, or the row-th line that holds a key
// of a key file (notes and blank lines are passed over). False when there is no such row.
template <typename Fn>
bool edit_row(const fs::path& file, const Resource& r, std::size_t row, Fn fn) {
    // The function fn gets all the lines and the index of the row, so it may change neighbouring
    // rows too. When it returns false nothing is written and the file stays as it was.
    std::vector<std::string> lines = lines_of(read_text(file));
    std::size_t n = row;
    if (!is_table(r)) {
        std::size_t seen = 0;
        for (n = 0; n < lines.size(); ++n) {
            // Only lines with a separator advance the count. For row 1 of "note", "a=1", "", "b=2"
            // the search passes "a=1" as row 0 and stops at index 3.
            if (lines[n].find_first_of("\t=") != std::string::npos && seen++ == row) break;
        }
    }
    if (n >= lines.size()) return false;
    if (!fn(lines, n)) return false;
    write_text(file, join(lines));
    return true;
}

// Where a row's text starts: after a table's first tab, or after a key file's separator.
std::size_t text_start(const std::string& line) {
    // For "hut = Hut" this gives 5, just past the sign, so the space before the text counts as
    // part of it. A line without a separator gives 0, its beginning.
    const std::size_t at = line.find_first_of("\t=");
    return at == std::string::npos ? 0 : at + 1;
}

Verdict refuse(std::optional<Fix> fix = std::nullopt) {
    return {Expect::Refuse, fix, false};
}
Verdict play() {
    return {Expect::Play, std::nullopt, false};
}
Verdict either() {
    return {Expect::Either, std::nullopt, false};
}
Verdict not_applicable() {
    return {Expect::NotApplicable, std::nullopt, false};
}
// Refused already today for most files; for those named here only once the check reads them
// whole.
Verdict refuse_unless(bool needs_fix, Fix fix = Fix::ResourcesWhole) {
    // Both results expect a refusal; naming a fix only means that playing on is tolerated until
    // that fix is on.
    return needs_fix ? refuse(fix) : refuse();
}
bool english_keys(const Resource& r) {
    return r.kind == Resource::KeyFile && r.english;
}

// Each resource is paired with these in order, so an entry's place here enters the case index.
// Adding one anywhere but at the very end of the whole case list shifts the seeds and parts of the
// cases after it.
const Mangle kMangles[] = {
    {"emptied", [](const Resource& r) { return refuse_unless(english_keys(r)); },
     [](const fs::path& f, const Resource&) {
         write_text(f, "");
         return true;
     }},
    {"cut in half", [](const Resource& r) { return refuse_unless(english_keys(r)); },
     [](const fs::path& f, const Resource&) {
         const std::string t = read_text(f);
         // Half is counted in bytes, so the cut may fall inside a line or a character.
         write_text(f, t.substr(0, t.size() / 2));
         return true;
     }},
    {"last line removed", [](const Resource& r) { return refuse_unless(english_keys(r)); },
     [](const fs::path& f, const Resource&) {
         std::vector<std::string> lines = lines_of(read_text(f));
         while (!lines.empty() && lines.back().empty()) lines.pop_back();
         // Trailing blank lines were dropped first, so that the line removed next is one with
         // content; a file of blank lines only has nothing to remove.
         if (lines.empty()) return false;
         lines.pop_back();
         write_text(f, join(lines));
         return true;
     }},
    {"a field removed",
     [](const Resource& r) {
         return refuse_unless(r.kind == Resource::Names || english_keys(r) ||
                              r.kind == Resource::Other);
     },
     [](const fs::path& f, const Resource& r) {
         return edit_row(f, r, 2, [&](std::vector<std::string>& l, std::size_t n) {
             if (is_table(r)) {
                 const std::size_t tab = l[n].find('\t');
                 if (tab == std::string::npos) return false;
                 // Drops the first field and its tab, leaving the row one field short: "a\tb\tc"
                 // becomes "b\tc".
                 l[n].erase(0, tab + 1);
             } else {
                 // Cuts from the separator on, so "hut = Hut" becomes "hut ". Taking 1 off cannot
                 // go below zero, as edit_row picks only key file lines that have a separator.
                 l[n].erase(text_start(l[n]) - 1);  // the key alone, without its text
             }
             return true;
         });
     }},
    {"an extra row", [](const Resource& r) { return refuse_unless(is_table(r)); },
     [](const fs::path& f, const Resource& r) {
         std::string copy;
         // Uses edit_row just to find and read the row: the inner function returns false, so
         // nothing is rewritten, and the copy is appended afterwards. An empty copy means there
         // was no such row or it was blank.
         const bool found = edit_row(f, r, 2, [&](std::vector<std::string>& l, std::size_t n) {
             copy = l[n];
             return false;
         });
         if (!found && copy.empty()) return false;
         write_text(f, read_text(f) + copy + "\n");
         return true;
     }},
    {"an extra field",
     [](const Resource& r) { return is_table(r) ? refuse(Fix::ResourcesWhole) : either(); },
     [](const fs::path& f, const Resource& r) {
         return edit_row(f, r, 1, [](std::vector<std::string>& l, std::size_t n) {
             l[n] += "\t0";
             return true;
         });
     }},
    {"a field moved to the next row",
     [](const Resource& r) { return is_table(r) ? refuse(Fix::ResourcesWhole) : not_applicable(); },
     [](const fs::path& f, const Resource& r) {
         return edit_row(f, r, 1, [](std::vector<std::string>& l, std::size_t n) {
             const std::size_t tab = l[n].rfind('\t');
             if (tab == std::string::npos || n + 1 >= l.size()) return false;
             // The rows "a\tb" and "c\td" become "a" and "b\tc\td". The file keeps its total
             // number of fields, so only a check of each row's width can notice.
             l[n + 1] = l[n].substr(tab + 1) + "\t" + l[n + 1];
             l[n].erase(tab);
             return true;
         });
     }},
    {"CR LF line ends", [](const Resource& r) { return is_table(r) ? either() : play(); },
     [](const fs::path& f, const Resource&) {
         std::string out;
         // Writing in binary mode keeps each pair as it is built here.
         for (char c : read_text(f)) out += c == '\n' ? std::string("\r\n") : std::string(1, c);
         write_text(f, out);
         return true;
     }},
    {"CR line ends", [](const Resource&) { return refuse(); },
     [](const fs::path& f, const Resource&) {
         std::string t = read_text(f);
         // No line feed is left, so to a reader that splits on line feeds the whole file is a
         // single line.
         for (char& c : t) c = c == '\n' ? '\r' : c;
         write_text(f, t);
         return true;
     }},
    {"LF CR line ends", [](const Resource&) { return either(); },
     [](const fs::path& f, const Resource&) {
         std::string out;
         // Split on line feeds, each line after the first begins with a stray carriage return.
         for (char c : read_text(f)) out += c == '\n' ? std::string("\n\r") : std::string(1, c);
         write_text(f, out);
         return true;
     }},
    // A file that ends inside a line may have been cut short there: refusing it is as sound as
    // reading it.
    {"no final line feed", [](const Resource&) { return either(); },
     [](const fs::path& f, const Resource&) {
         std::string t = read_text(f);
         while (!t.empty() && t.back() == '\n') t.pop_back();
         write_text(f, t);
         return true;
     }},
    {"a byte-order mark", [](const Resource&) { return play(); },
     [](const fs::path& f, const Resource&) {
         write_text(f, "\xEF\xBB\xBF" + read_text(f));
         return true;
     }},
    {"invalid UTF-8", [](const Resource& r) { return refuse_unless(r.kind != Resource::Numbers); },
     [](const fs::path& f, const Resource& r) {
         return edit_row(f, r, 1, [](std::vector<std::string>& l, std::size_t n) {
             // C3 announces a two-byte character, but 28 cannot be its second byte, and FF never
             // occurs in UTF-8.
             l[n].insert(text_start(l[n]), "\xC3\x28\xFF");
             return true;
         });
     }},
    {"a NUL byte", [](const Resource&) { return either(); },
     [](const fs::path& f, const Resource& r) {
         return edit_row(f, r, 1, [](std::vector<std::string>& l, std::size_t n) {
             // Built with an explicit length, because a literal holding only a zero byte would be
             // taken as an empty string.
             l[n].insert(text_start(l[n]), std::string(1, '\0'));
             return true;
         });
     }},
    {"a tab inside a text",
     [](const Resource& r) {
         return r.kind == Resource::Names     ? refuse(Fix::ResourcesWhole)
                : r.kind == Resource::KeyFile ? either()
                                              : not_applicable();
     },
     [](const fs::path& f, const Resource& r) {
         return edit_row(f, r, 3, [&](std::vector<std::string>& l, std::size_t n) {
             if (r.kind == Resource::Names) {
                 const std::size_t end = l[n].find('\t');
                 // At least two bytes are needed for the tab to have something on both sides:
                 // "Hut" ends at 3 and becomes "H\tut".
                 if (end == std::string::npos || end < 2) return false;
                 l[n].insert(end / 2, "\t");
             } else {
                 // Two places past the separator skips the usual space and one byte of text, so
                 // "hut = Hut" becomes "hut = H\tut". A text too short for that makes the case not
                 // applicable.
                 const std::size_t at = text_start(l[n]) + 2;
                 if (at >= l[n].size()) return false;
                 l[n].insert(at, "\t");
             }
             return true;
         });
     }},
    {"a negative price",
     [](const Resource& r) {
         return r.kind == Resource::Numbers ? refuse(Fix::ResourcesWhole) : not_applicable();
     },
     [](const fs::path& f, const Resource& r) {
         return edit_row(f, r, 0, [](std::vector<std::string>& l, std::size_t n) {
             std::vector<std::string> cells;
             std::size_t start = 0;
             for (;;) {
                 const std::size_t tab = l[n].find('\t', start);
                 // In the last cell tab is npos and the length comes out huge; substr cuts it at
                 // the end of the row.
                 cells.push_back(l[n].substr(start, tab - start));
                 if (tab == std::string::npos) break;
                 start = tab + 1;
             }
             // A row with fewer than 21 cells has no index 20 to change, and the case is then
             // counted as skipped.
             if (cells.size() < 21) return false;
             cells[20] = "-5000";
             std::string row;
             for (std::size_t i = 0; i < cells.size(); ++i) row += (i ? "\t" : "") + cells[i];
             l[n] = row;
             return true;
         });
     }},
    {"a number for a text",
     [](const Resource& r) {
         if (r.kind == Resource::Numbers || r.kind == Resource::Other) return not_applicable();
         // English is the measure of the others: a number there is its own text.
         return r.english ? either() : refuse(Fix::ResourcesWhole);
     },
     [](const fs::path& f, const Resource& r) {
         return edit_row(f, r, 3, [&](std::vector<std::string>& l, std::size_t n) {
             if (r.kind == Resource::Names) {
                 const std::size_t tab = l[n].find('\t');
                 // Replaces the first field only and keeps the rest of the row, so the number of
                 // fields does not change.
                 l[n] = "12345" + (tab == std::string::npos ? "" : l[n].substr(tab));
             } else {
                 l[n] = l[n].substr(0, text_start(l[n])) + " 12345";
             }
             return true;
         });
     }},
    {"grown to 4 MB", [](const Resource&) { return refuse(Fix::SpecialFiles); },
     [](const fs::path& f, const Resource& r) {
         std::string t = read_text(f), add;
         // An empty text would never lengthen add, and the loop for tables would run forever.
         if (t.empty()) return false;
         if (r.kind == Resource::KeyFile) {
             // The numbered keys are all different from one another, so the padding does not fail
             // merely by repeating itself. Tables grow by repeating their own contents instead.
             for (int i = 0; add.size() < (std::size_t{4} << 20); ++i)
                 add += "padding_" + std::to_string(i) + " = padding\n";
         } else {
             while (add.size() < (std::size_t{4} << 20)) add += t;
         }
         write_text(f, t + add);
         return true;
     }},
    {"a FIFO",
     [](const Resource&) {
         // Opening a FIFO to read waits until someone opens it to write, which no one does here,
         // so without the fix the child could hang until it is stopped.
         return Verdict{Expect::Refuse, Fix::SpecialFiles, true};
     },
     [](const fs::path& f, const Resource&) {
         fs::remove(f);
         // A FIFO that cannot be made turns the case into one that is not applicable.
         return ::mkfifo(f.c_str(), 0644) == 0;
     }},
    {"a link to /dev/zero",
     [](const Resource&) {
         // Reading /dev/zero never reaches an end, so a reader that takes in the whole file would
         // grow until a limit stops it.
         return Verdict{Expect::Refuse, Fix::SpecialFiles, true};
     },
     [](const fs::path& f, const Resource&) {
         fs::remove(f);
         fs::create_symlink("/dev/zero", f);
         return true;
     }},
    {"a folder",
     [](const Resource& r) { return refuse_unless(english_keys(r), Fix::SpecialFiles); },
     [](const fs::path& f, const Resource&) {
         fs::remove(f);
         fs::create_directory(f);
         return true;
     }},
    {"missing", [](const Resource& r) { return r.optional ? play() : refuse(); },
     [](const fs::path& f, const Resource&) {
         fs::remove(f);
         return true;
     }},
    // A link to nothing may be a lost file rather than a language left out.
    {"a dangling link", [](const Resource& r) { return r.optional ? either() : refuse(); },
     [](const fs::path& f, const Resource&) {
         fs::remove(f);
         // The target is relative and so is looked up beside the link itself, where no file of
         // that name is expected.
         fs::create_symlink(f.filename().string() + ".gone", f);
         return true;
     }},
};

std::vector<Resource> resources_in(const fs::path& assets) {
    std::vector<Resource> out;
    for (const char* top : {"localization", "tables"}) {
        if (!fs::is_directory(assets / top)) continue;
        for (const auto& e : fs::recursive_directory_iterator(assets / top)) {
            if (!e.is_regular_file() || e.path().extension() != ".txt") continue;
            Resource r;
            r.rel = fs::relative(e.path(), assets);
            const std::string folder = e.path().parent_path().filename().string();
            // A key file bears the name of its folder, as in English/English.txt. This is tested
            // first, and files that match none of the three tests stay Other.
            if (e.path().stem() == folder) {
                r.kind = Resource::KeyFile;
                r.optional = folder != "English";
            } else if (e.path().filename() == "BP_NameDes.txt") {
                r.kind = Resource::Names;
            } else if (e.path().filename() == "BP_Numbers.txt") {
                r.kind = Resource::Numbers;
            }
            r.english = folder == "English";
            out.push_back(r);
        }
    }
    // The order in which a folder is walked is unspecified. Sorting by path makes case indices,
    // and with them parts and seeds, the same from run to run.
    std::sort(out.begin(), out.end(),
              [](const Resource& a, const Resource& b) { return a.rel.string() < b.rel.string(); });
    return out;
}

// The problem lines of a check must each read "file:line: what", and one must name `file`; for
// an English file, the measure of every other language, the others may be named instead.
std::string check_naming(const std::vector<std::string>& lines, const fs::path& file,
                         bool others_will_do) {
    // The caller must pass at least one line, since the message at the end quotes the first.
    bool named = false;
    for (const std::string& l : lines) {
        // In "a/b.txt:12: bad" the first ": " is at 10 and the colon before it at 7, which leaves
        // "12" as the line number and "a/b.txt" as the file.
        const std::size_t colon = l.find(": ");
        const std::size_t line_colon =
            colon == std::string::npos ? std::string::npos : l.rfind(':', colon - 1);
        if (line_colon == std::string::npos || line_colon + 1 >= colon) {
            return "a problem does not read file:line: what: \"" + l + "\"";
        }
        const std::string number = l.substr(line_colon + 1, colon - line_colon - 1);
        if (number.find_first_not_of("0123456789") != std::string::npos) {
            return "a problem does not give a line number: \"" + l + "\"";
        }
        // The whole path has to match, so the problem must be described with the same scratch
        // folder that file was built from.
        if (l.compare(0, line_colon, file.string()) == 0) named = true;
    }
    return named || others_will_do
               ? ""
               : "no problem names the damaged file (the first: \"" + lines.front() + "\")";
}

void copy_folder(const fs::path& from, const fs::path& to) {
    fs::create_directories(to);
    fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

struct FileCase {
    Resource resource;
    // Points into the static table of damages, so it stays valid for as long as the program runs.
    const Mangle* mangle;
    Verdict verdict;
};

}  // namespace

// Pairs each resource with each damage that applies to it and runs the chosen pairs on scratch
// copies of the resource folder. Two things are judged: in the child, whether the check and the
// game agree about the folder; in the parent, whether the outcome fits the verdict.
FuzzFigures fuzz_files(const FuzzRun& run, const Fixes& fixes) {
    FuzzFigures f;
    TempDir dir("files");
    std::vector<FileCase> cases;
    for (const Resource& r : resources_in(run.assets)) {
        for (const Mangle& m : kMangles) {
            const Verdict v = m.verdict(r);
            if (v.expect != Expect::NotApplicable) cases.push_back({r, &m, v});
        }
    }
    std::vector<std::size_t> chosen;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        if (!selected(run, i)) continue;
        const Verdict& v = cases[i].verdict;
        // Left out before any child is started, and counted as skipped. The other cases keep their
        // indices, so their seeds do not change when the fix is turned on.
        if (v.skip_until_fixed && v.fix && !fixes.on(*v.fix)) {
            ++f.skipped;
            continue;
        }
        chosen.push_back(i);
    }
    auto name_of = [&](std::size_t i) {
        return cases[i].resource.rel.string() + " " + cases[i].mangle->name;
    };
    auto body = [&](std::size_t n, int fd) -> int {
        const FileCase& c = cases[chosen[n]];
        const fs::path folder = dir / ("case" + std::to_string(chosen[n]));
        // The whole folder is copied, because the check and the game read all of it; the damage
        // then touches the copy alone.
        copy_folder(run.assets, folder);
        const fs::path file = folder / c.resource.rel;
        if (!c.mangle->apply(file, c.resource)) {
            // The parent recognises this case by the status kPlayed together with exactly this
            // report. A case that was really played cannot be mistaken for it, as its report has
            // an "actions" line.
            write_all(fd, "n/a\n");
            return kPlayed;
        }
        const FolderTextResources resources(folder);
        const ResourceCheck check = check_resources(resources);
        std::vector<std::string> lines;
        for (const ResourceProblem& p : check.problems) lines.push_back(describe(resources, p));
        Game game = make_game(std::make_unique<MemoryPrefStore>(), folder, run.seed + chosen[n]);
        // The check and the game's start must agree: with problems the game may not start, and
        // without them it must. Either mismatch is a failure whatever the verdict says.
        if (!lines.empty()) {
            int status = kRefused;
            if (game.started) {
                write_all(fd, "failure the check found problems, yet the game started\n");
                status = kFailed;
            }
            // A refusal also has to be useful, so its lines must be well formed and lead to the
            // damaged file. A failure here replaces the status kRefused.
            const std::string naming = check_naming(lines, file, c.resource.english);
            if (!naming.empty()) {
                write_all(fd, "failure " + naming + "\n");
                status = kFailed;
            }
            write_all(fd, "refused " + lines.front() + "\n");
            return status;
        }
        if (!game.started) {
            write_all(fd, "failure the check found nothing, yet the game refused to start\n");
            return kFailed;
        }
        return soak_case(game, fixes, run.seed + chosen[n], run.actions, false, fd);
    };
    run_children(
        chosen.size(), run.jobs, body,
        [&](std::size_t n, const Outcome& o) {
            const std::size_t i = chosen[n];
            const std::string where = name_of(i);
            const Verdict& v = cases[i].verdict;
            if (o.exited(kPlayed) && o.report == "n/a\n") {
                ++f.skipped;
                return;
            }
            ++f.cases;
            take_report(o.report, f, where);
            // True when no fix is named or the named one is on. For an extra field in a table, a
            // game that plays on passes without ResourcesWhole and fails with it; a refusal is
            // accepted in both.
            const bool strict = !v.fix || fixes.on(*v.fix);
            if (o.exited(kPlayed)) {
                ++f.played;
                if (v.expect == Expect::Refuse && strict) {
                    f.failures.push_back(where + ": the damaged file was not refused; the game " +
                                         "started on it");
                }
            } else if (o.exited(kRefused)) {
                ++f.refused;
                if (v.expect == Expect::Play) {
                    // With the status kRefused no failure line was written, so the first line of
                    // the report is the one that begins with "refused" and holds the first
                    // problem.
                    std::string first = o.report.substr(0, o.report.find('\n'));
                    f.failures.push_back(where + ": a sound file was refused: " + first);
                }
            } else if (!o.exited(kFailed)) {
                f.failures.push_back(where + ": " + o.describe());
            }
        },
        Limits{60, std::size_t{3} << 29});
    return f;
}

}  // namespace crown::probe

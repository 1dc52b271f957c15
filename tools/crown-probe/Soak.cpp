/*
 * Plays one seeded game for a set number of actions and gathers counts and failures. soak_seed
 * prepares the store and starts the game; soak_game then lets a Player act, checks the invariants
 * after each action and, given a SQLite store, compares the file with the values in memory from
 * time to time. Problems found on the way are collected as lines of text in the figures. Figures
 * of several runs can be added together, or written as text and read back.
 */
#include "Soak.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include <ostream>

#include "ProbeGame.h"
#include "common/Format.h"
#include "engine/Process.h"
#include "store/SqlitePrefStore.h"

namespace crown::probe {

// Counts are summed, but max_day keeps the larger of the two and screens are merged. A new field
// needs a line here, in serialize and in parse_figures.
void SoakFigures::Add(const SoakFigures& o) {
    actions += o.actions;
    taps += o.taps;
    texts += o.texts;
    slides += o.slides;
    choices += o.choices;
    waits += o.waits;
    new_days += o.new_days;
    scene_loads += o.scene_loads;
    games += o.games;
    file_checks += o.file_checks;
    max_day = std::max(max_day, o.max_day);
    screens.insert(o.screens.begin(), o.screens.end());
    failures.insert(failures.end(), o.failures.begin(), o.failures.end());
}

// A count above the largest int is shown as 2 147 483 647 instead of wrapping in the cast.
std::string grouped(long long n) {
    return FormatNumberWithSpaces(static_cast<int>(std::min<long long>(n, 2147483647)));
}

// Reads the file through a connection of its own, so it sees what was committed. Each row is
// checked against memory, and the row count then catches keys that the file lacks: with 9 matching
// rows for 10 keys, only the count tells. An empty result means that both agree.
std::vector<std::string> compare_file(const SqlitePrefStore& store) {
    std::vector<std::string> out;
    try {
        SQLite::Database db(store.path().string(), SQLite::OPEN_READONLY);
        SQLite::Statement q(db, "SELECT key, type, value FROM prefs");
        std::size_t rows = 0;
        while (q.executeStep()) {
            ++rows;
            const std::string key = q.getColumn(0).getString();
            const int type = q.getColumn(1).getInt();
            const SQLite::Column v = q.getColumn(2);
            bool same = false;
            if (type == 1) {
                const int* held = store.values().find<int>(key);
                // Compared at 64 bits, so that a stored 4294967301 is not cut down to 5 and taken
                // for a match.
                same = held && v.getInt64() == *held;
            } else if (type == 2) {
                const float* held = store.values().find<float>(key);
                // SQLite stores a NaN as NULL, and a NaN never equals itself, so this pair has to
                // be accepted separately.
                same = held && (static_cast<float>(v.getDouble()) == *held ||
                                (v.isNull() && *held != *held));
            } else {
                const std::string* held = store.values().find<std::string>(key);
                same = held && v.getString() == *held;
            }
            // Names at most five keys, to keep a badly wrong file from flooding the report; the
            // row count below is still compared.
            if (!same && out.size() < 5) {
                out.push_back("the save file holds another value for \"" + key +
                              "\" than the game");
            }
        }
        if (rows != store.values().all().size()) {
            out.push_back("the save file holds " + std::to_string(rows) + " keys, the game " +
                          std::to_string(store.values().all().size()));
        }
    } catch (const std::exception& e) {
        out.push_back(std::string("the save file cannot be read: ") + e.what());
    }
    return out;
}

SoakFigures soak_game(Process& process, const ProbeLog& log, const Fixes& fixes, const SoakRun& run,
                      const SqlitePrefStore* file) {
    SoakFigures f;
    Player player(process, run.seed, run.player);
    Invariants inv(process, log, fixes, run.invariants);
    int failing = 0;
    auto fail = [&](long n, const Action& a, const std::string& screen, const std::string& what) {
        f.failures.push_back("seed " + std::to_string(run.seed) + ", action " + std::to_string(n) +
                             " (" + a.describe() + ") on " + screen + ": " + what);
    };
    for (long n = 1; n <= run.actions; ++n) {
        // Taken before the action, which may itself change the screen; reports should name the one
        // it was done on.
        const std::string before = player.screen();
        Action a;
        std::vector<std::string> found;
        try {
            a = player.Play();
            found = inv.Check(a);
        } catch (const std::exception& e) {
            found.push_back(std::string("the game threw: ") + e.what());
            fail(n, a, before, found.back());
            // The throw skipped the increment below, so the count is set here to include this
            // action. It is not counted under any kind, and the run ends because the game may have
            // stopped halfway through a change.
            f.actions = n;
            break;
        }
        ++f.actions;
        switch (a.kind) {
            case Action::Tap:
                ++f.taps;
                break;
            case Action::Type:
                ++f.texts;
                break;
            case Action::Slide:
                ++f.slides;
                break;
            case Action::Choose:
                ++f.choices;
                break;
            case Action::Wait:
                ++f.waits;
                break;
        }
        if (run.trace) *run.trace << n << ": " << before << ": " << a.describe() << "\n";
        f.screens.insert(before);
        // The last action is checked whatever its number: with a check every 100, a run of 250
        // compares at 100, 200 and 250. The interval divides n, so it must not be 0. Once the
        // store has reported an error of its own, the file is no longer compared.
        if (file != nullptr && file->last_error().empty() &&
            (n % run.file_check_every == 0 || n == run.actions)) {
            ++f.file_checks;
            for (const std::string& w : compare_file(*file)) found.push_back(w);
        }
        if (player.idle() > 3000) found.push_back("nothing could be used for 3 000 actions");
        if (!found.empty()) {
            for (const std::string& w : found) fail(n, a, before, w);
            // The limit counts failing actions, not messages: one action with three findings adds
            // three failures but a single step towards it. A player stuck for too long ends the
            // run at once.
            if (++failing >= run.max_failures || player.idle() > 3000) break;
        }
    }
    f.new_days = inv.new_days();
    f.max_day = inv.max_day();
    f.scene_loads = inv.scene_loads();
    f.games = inv.games();
    return f;
}

SoakFigures soak_seed(const std::filesystem::path& assets, const Fixes& fixes, const SoakRun& run,
                      bool memory) {
    // Declared first so that it is destroyed last, after the game and its store are gone from the
    // folder.
    TempDir dir("soak");
    std::unique_ptr<PrefStore> store;
    const SqlitePrefStore* file = nullptr;
    SoakFigures f;
    if (memory) {
        store = std::make_unique<MemoryPrefStore>();
    } else {
        auto opened = SqlitePrefStore::Open(dir / "prefs.sqlite");
        if (!opened.store) {
            f.failures.push_back("seed " + std::to_string(run.seed) + ": " + opened.error);
            return f;
        }
        // The plain pointer must be taken before the move below empties opened.store; the store
        // itself then passes to the game.
        file = opened.store.get();
        store = std::move(opened.store);
    }
    // The same seed serves the game's random service and the player, so one number repeats both.
    Game game = make_game(std::move(store), assets, run.seed);
    if (!game.started) {
        for (const std::string& p : game.process->start_problems())
            f.failures.push_back("seed " + std::to_string(run.seed) + ": does not start: " + p);
        return f;
    }
    return soak_game(*game.process, *game.log, fixes, run, file);
}

}  // namespace crown::probe

namespace crown::probe {

namespace {
// Keeps each record on one line, since parse_figures splits at line breaks. The escape is not
// turned back on reading.
std::string one_line(const std::string& s) {
    std::string out;
    for (char c : s) out += c == '\n' ? std::string("\\n") : std::string(1, c);
    return out;
}
}  // namespace

std::string serialize(const SoakFigures& f) {
    std::string out;
    auto put = [&](const char* name, long long v) {
        out += name;
        out += " " + std::to_string(v) + "\n";
    };
    put("actions", f.actions);
    put("taps", f.taps);
    put("texts", f.texts);
    put("slides", f.slides);
    put("choices", f.choices);
    put("waits", f.waits);
    put("new_days", f.new_days);
    put("scene_loads", f.scene_loads);
    put("games", f.games);
    put("file_checks", f.file_checks);
    put("max_day", f.max_day);
    for (const std::string& s : f.screens) out += "screen " + one_line(s) + "\n";
    for (const std::string& s : f.failures) out += "failure " + one_line(s) + "\n";
    return out;
}

// Splits each line at its first space only, so "failure seed 3, action 7" keeps the spaces of its
// message. Lines without a space are skipped, and the last one may lack its line break.
SoakFigures parse_figures(const std::string& text) {
    SoakFigures f;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        const std::string line = text.substr(start, end - start);
        start = end + 1;
        const std::size_t sp = line.find(' ');
        if (sp == std::string::npos) continue;
        const std::string name = line.substr(0, sp), value = line.substr(sp + 1);
        if (name == "screen") {
            f.screens.insert(value);
        } else if (name == "failure") {
            f.failures.push_back(value);
        } else {
            // Runs for any other name, even an unknown one, and throws when the value does not
            // begin with a number.
            const long long v = std::stoll(value);
            if (name == "actions") f.actions = v;
            if (name == "taps") f.taps = v;
            if (name == "texts") f.texts = v;
            if (name == "slides") f.slides = v;
            if (name == "choices") f.choices = v;
            if (name == "waits") f.waits = v;
            if (name == "new_days") f.new_days = v;
            if (name == "scene_loads") f.scene_loads = v;
            if (name == "games") f.games = v;
            if (name == "file_checks") f.file_checks = v;
            if (name == "max_day") f.max_day = static_cast<int>(v);
        }
    }
    return f;
}

}  // namespace crown::probe

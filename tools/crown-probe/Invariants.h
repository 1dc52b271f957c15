#pragma once

#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "Fixes.h"
#include "Player.h"

namespace crown {
class Process;
}

namespace crown::probe {

class ProbeLog;

// What must hold after every action of a soak, in the game scene: no statistic negative,
// health within the reserve, a reserve of at least 100, the title 1 to 9, the day's hours 0 to
// 24, the day never going back within one game, every key the game mirrors equal to its
// class-wide value (the language among them), the top bar showing the statistics, and nothing in
// the log at error level.
class Invariants {
public:
    struct Options {
        // The store was filled with hostile values: values read straight from it need not keep
        // their bounds until the statistics' setters have run on them (a new day does that).
        bool hostile_store = false;
    };
    Invariants(Process& process, const ProbeLog& log, const Fixes& fixes, Options options);
    Invariants(Process& process, const ProbeLog& log, const Fixes& fixes)
        : Invariants(process, log, fixes, Options{}) {}
    ~Invariants();
    Invariants(const Invariants&) = delete;
    Invariants& operator=(const Invariants&) = delete;

    // Checks the game after `action`; the failures found, each one line.
    std::vector<std::string> Check(const Action& action);

    long new_days() const { return new_days_; }
    int max_day() const { return max_day_; }
    long scene_loads() const { return scene_loads_; }
    // Games begun: new games, slots loaded and developer presets.
    long games() const { return games_; }

    // A key the game keeps in step with a class-wide value.
    struct Mirror {
        std::string key;
        // The live value: an integer or a text.
        std::function<std::variant<int, std::string>(const Process&)> live;
        // For flags: only a stored 0 or 1 says what the live value is; anything else leaves it
        // as it was, by the rules.
        bool flag = false;
    };
    // Every mirrored key, in one list.
    static const std::vector<Mirror>& mirrors();
    // True when a tap on this control begins another game, so the day may start over.
    static bool begins_a_game(const std::string& id);

private:
    void bounds(std::vector<std::string>& out, const char* when) const;

    Process& process_;
    const ProbeLog& log_;
    const Fixes& fixes_;
    Options options_;
    int loaded_handle_ = 0;
    bool fresh_scene_ = true;
    bool settled_ = false;
    int scene_day_ = 0;
    std::optional<int> last_day_;
    int errors_seen_ = 0;
    long new_days_ = 0;
    int max_day_ = 0;
    long scene_loads_ = 0;
    long games_ = 0;
};

}  // namespace crown::probe

#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ProbeGame.h"

namespace crown {
class Process;
namespace ui {
class Node;
class UiModel;
}  // namespace ui
}  // namespace crown

namespace crown::probe {

// One thing the random player did.
struct Action {
    enum Kind { Tap, Type, Slide, Choose, Wait };
    Kind kind = Wait;
    std::string id;      // the control used; "" for a wait
    std::string text;    // what was typed
    float value = 0.0f;  // where a slider was put
    int index = 0;       // the option chosen; for a tap, how many taps in the one frame
    double seconds = 0;  // how long a wait lasted
    // "tap game/buy/buy_button", "type menu/... \"Ada\"": one line, for reports.
    std::string describe() const;
};

// A player that uses random controls of the screen in play: taps what can be tapped, types
// random (often hostile) text, moves sliders, picks languages and lets time pass. The same seed
// gives the same game.
class Player {
public:
    struct Options {
        // Controls tapped more often than the rest (by id), for probes that want days to pass.
        std::vector<std::string> favour;
        // How many times as likely a favoured control is.
        int favour_weight = 1;
    };
    Player(Process& process, std::uint64_t seed, Options options);
    Player(Process& process, std::uint64_t seed) : Player(process, seed, Options{}) {}
    ~Player();
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    // Chooses one action on the screen in play and carries it out, then runs one frame.
    Action Play();
    // What the player sees: the scene and its shown screens, as "Game: buy, ask_panel".
    std::string screen();
    // Actions in a row that found no control to use.
    int idle() const { return idle_; }

    // The screens drawn over the others, topmost first, as the front end stacks them: while one
    // is shown only its own controls can be reached.
    static const std::vector<std::string>& covers();

private:
    void watch_scene();
    void refresh();
    void frames(double seconds);
    std::string random_text();

    Process& process_;
    Dice dice_;
    Options options_;
    int loaded_handle_ = 0;
    int structure_handle_ = 0;
    bool dirty_ = true;
    std::vector<ui::Node*> controls_;
    std::vector<ui::Node*> roots_;
    int idle_ = 0;
};

}  // namespace crown::probe

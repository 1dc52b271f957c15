#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace crown {
class Process;
namespace ui {
class Button;
class Node;
}  // namespace ui
}  // namespace crown

namespace crown::sim {

// A node a strategy keeps by its id: the screen finds it once and keeps it until a scene is
// loaded or nodes come or go, so that reading and tapping it again costs no search.
class Ref {
public:
    Ref() = default;
    explicit Ref(std::string id);
    const std::string& id() const { return id_; }

private:
    friend class Screen;
    std::string id_;
    bool playable_ = false;  // not one of the developer's own buttons
    mutable ui::Node* node_ = nullptr;
    mutable unsigned long long seen_ = 0;  // the screen's shape it was found in; 0 for none
};

// The game as a player sees and touches it: labels read as text, buttons tapped only when they
// are shown, can be pressed and are not covered by a screen drawn over them. Nothing else of the
// game is reachable from here.
class Screen {
public:
    explicit Screen(Process& process);
    ~Screen();
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;

    // Taps a button when a player could; false (and nothing happens) when not.
    bool tap(const Ref& ref);
    // True when a tap on it would reach it.
    bool can_tap(const Ref& ref) const;
    // True when the node is shown.
    bool shown(const Ref& ref) const;
    // A label's or a field's text; "" for anything else or nothing.
    const std::string& text(const Ref& ref) const;
    // The first number in a label as a player reads it ("Buy: 1 500" is 1500, "- 50" is -50,
    // "+11.3" is 11); 0 when there is none.
    long long number(const Ref& ref) const;
    // The first number as a real, with its decimals ("2.60" is 2.6).
    double real(const Ref& ref) const;
    // The ids of a node's shown children, in their order.
    std::vector<std::string> children(const Ref& ref) const;
    // Types into a field and ends editing, as the on-screen keyboard does.
    bool type(const Ref& ref, std::string_view text);

    // The same by id, for a node read or tapped once.
    bool tap(std::string_view id);
    bool can_tap(std::string_view id) const;
    bool shown(std::string_view id) const;
    const std::string& text(std::string_view id) const;
    long long number(std::string_view id) const { return parse_int(text(id)); }
    double real(std::string_view id) const { return parse_real(text(id)); }
    std::vector<std::string> children(std::string_view id) const;
    bool type(std::string_view id, std::string_view text);
    // Lets time pass, in frames no longer than `frame`.
    void wait(double seconds, double frame = 1.0);

    // Changes whenever a scene is loaded or nodes come or go; what was read of the screen's
    // layout (which children a node has) holds while it stays the same.
    unsigned long long shape() const { return shape_; }

    Process& process() { return process_; }
    // Writes every tap, and each refused one, to standard error.
    bool trace = false;

    // The number read from a text, with the rules of number() and real().
    static long long parse_int(std::string_view text);
    static double parse_real(std::string_view text);

private:
    ui::Node* node(const Ref& ref) const;
    ui::Node* node(std::string_view id) const;
    // The button a tap on node `n` of that id would reach, or nullptr.
    ui::Button* tappable(ui::Node* n, std::string_view id, bool playable) const;
    bool tap(ui::Node* n, std::string_view id, bool playable);
    bool type(ui::Node* n, std::string_view id, std::string_view text);
    // Counts a change of the screen's shape: every kept node is looked for again.
    void reshaped();
    // The screen drawn over the others that is shown now, or nullptr.
    const ui::Node* cover() const;

    Process& process_;
    int loaded_handle_ = 0;
    int structure_handle_ = 0;
    unsigned long long shape_ = 1;
    // The screens drawn over the others, found once per scene.
    mutable std::vector<const ui::Node*> covers_;
    mutable bool covers_found_ = false;
};

}  // namespace crown::sim

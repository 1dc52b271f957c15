/*
 * Runs a text script against a Process, one command per line: it works interface nodes, advances
 * time, sets the pointer, reads and writes saved keys, and prints values to out_. RunAll feeds
 * lines to RunLine, which cuts words off a shrinking view of the line and acts on the command
 * named by the first. Commands that work a node call AfterInput once their action has succeeded,
 * while frames pass only on `frame`. A ScriptError ends the script at its line. The handle held_
 * outlives a line, so the save store stays held from `lockstore` to `unlockstore`.
 */
#include "ScriptRunner.h"

#include <charconv>
#include <cmath>
#include <istream>
#include <ostream>
#include <vector>

#include "common/Format.h"
#include "engine/Process.h"

namespace crown {

namespace {

// Drops blanks at both ends and also '\r', so scripts with Windows line ends work. The result
// points into the caller's text and must not outlive it; a text of blanks alone gives an empty
// view.
std::string_view trim(std::string_view s) {
    const char* ws = " \t\r";
    auto b = s.find_first_not_of(ws);
    if (b == std::string_view::npos) return {};
    auto e = s.find_last_not_of(ws);
    return s.substr(b, e - b + 1);
}

// Cuts the first word off `rest`.
std::string_view next_word(std::string_view& rest) {
    // Leading blanks go first, so an empty word means that nothing is left.
    rest = trim(rest);
    // "slider a  0.5" gives "slider" and leaves "a  0.5"; the next call gives "a" and leaves "
    // 0.5", whose spare blank is trimmed by the call after. When no blank is found, the word is
    // the whole rest and the rest becomes empty.
    auto sp = rest.find_first_of(" \t");
    std::string_view word = rest.substr(0, sp);
    rest = sp == std::string_view::npos ? std::string_view() : rest.substr(sp + 1);
    return word;
}

// Takes a required argument. `what` names it in the error, as in "click: missing node id".
std::string_view need_word(std::string_view& rest, std::string_view command, const char* what) {
    std::string_view w = next_word(rest);
    if (w.empty()) {
        throw ScriptError(std::string(command) + ": missing " + what);
    }
    return w;
}

// Called once the arguments are read, so a surplus word is an error rather than being ignored.
void no_more(std::string_view rest, std::string_view command) {
    if (!trim(rest).empty()) {
        throw ScriptError(std::string(command) + ": unexpected '" + std::string(trim(rest)) + "'");
    }
}

int parse_int(std::string_view text, std::string_view command) {
    int v = 0;
    auto res = std::from_chars(text.data(), text.data() + text.size(), v);
    // The number must fill the whole text: "12x" stops early, and an empty text or a value too
    // large for int sets an error code. Leading blanks and '+' are refused as well.
    if (res.ec != std::errc() || res.ptr != text.data() + text.size()) {
        throw ScriptError(std::string(command) + ": '" + std::string(text) +
                          "' is not a whole number");
    }
    return v;
}

float parse_float(std::string_view text, std::string_view command) {
    float v = 0;
    auto res = std::from_chars(text.data(), text.data() + text.size(), v);
    // from_chars also accepts "inf" and "nan", so finiteness is checked separately.
    if (res.ec != std::errc() || res.ptr != text.data() + text.size() || !std::isfinite(v)) {
        throw ScriptError(std::string(command) + ": '" + std::string(text) + "' is not a number");
    }
    return v;
}

// Turns the absence of a scene into a script error, so the commands that use nodes need no null
// check of their own.
ui::UiModel& scene_ui(Process& p) {
    Scene* scene = p.scene();
    if (scene == nullptr) throw ScriptError("no scene is loaded");
    return scene->ui();
}

// Runs `fn` on the current scene's interface and returns its result. A NodeError is rethrown as a
// ScriptError, the one kind RunAll catches and reports with the line number; a ScriptError thrown
// by `fn` passes through unchanged.
template <typename Fn>
auto with_node(Process& p, Fn fn) {
    try {
        return fn(scene_ui(p));
    } catch (const ui::NodeError& e) {
        throw ScriptError(e.what());
    }
}

}  // namespace

// Keeps a printed value on one line. Backslashes are doubled so that a real line break, printed as
// \n, differs from a backslash followed by an n, printed as \\n.
std::string escape_for_print(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c == '\n') {
            out += "\\n";
        } else if (c == '\\') {
            out += "\\\\";
        } else if (c == '\r') {
            out += "\\r";
        } else {
            out.push_back(c);
        }
    }
    return out;
}

void ScriptRunner::frames(double seconds) {
    // Written as a negated comparison so that NaN is refused too. The upper limit also keeps the
    // rounding below within range.
    if (!(seconds >= 0.0) || seconds > 1e7) {
        throw ScriptError("frame: seconds must be between 0 and 10000000");
    }
    // Rounds to the nearest whole number of frames, so less than half a frame's time runs none.
    // Each frame then gets the same step, whatever the real clock does.
    const long long count = std::llround(seconds * kFramesPerSecond);
    for (long long i = 0; i < count; ++i) process_.Frame(1.0 / kFramesPerSecond);
}

void ScriptRunner::RunLine(std::string_view raw) {
    std::string_view rest = trim(raw);
    // '#' starts a comment only at the beginning of a line; later on it is ordinary text, so
    // `type` can enter "#1".
    if (rest.empty() || rest.front() == '#') return;
    const std::string command(next_word(rest));

    if (command == "click") {
        const std::string id(need_word(rest, command, "node id"));
        no_more(rest, command);
        with_node(process_, [&](ui::UiModel& ui) {
            ui::Button& b = ui.button(id);
            // A script may click only what can be tapped; the message tells a hidden button from a
            // disabled one.
            if (!b.clickable()) {
                throw ScriptError("click: '" + id + "' cannot be tapped (" +
                                  (b.active_in_hierarchy() ? "disabled" : "hidden") + ")");
            }
            b.Click();
            return 0;
        });
        process_.AfterInput();
    } else if (command == "tap") {
        // A button found by what it shows: the child of PARENT whose caption reads TEXT.
        const std::string parent(need_word(rest, command, "parent id"));
        // The caption is the whole remainder of the line, so it may contain spaces: "Buy now" is
        // one caption.
        const std::string text(trim(rest));
        if (text.empty()) throw ScriptError("tap: missing caption text");
        with_node(process_, [&](ui::UiModel& ui) {
            for (ui::Node* c : ui.node(parent).children()) {
                // A button's caption is looked up as the node with the button's id plus "/text".
                // The kinds are compared before the casts, which do no checking themselves.
                const ui::Node* caption = ui.find(c->id() + "/text");
                if (c->kind() != ui::Kind::Button || !caption ||
                    caption->kind() != ui::Kind::Label ||
                    static_cast<const ui::Label*>(caption)->text() != text) {
                    continue;
                }
                auto* b = static_cast<ui::Button*>(c);
                // The first button with the caption decides. If it cannot be tapped the command
                // fails, even if a later child reads the same.
                if (!b->clickable()) throw ScriptError("tap: '" + c->id() + "' cannot be tapped");
                b->Click();
                return 0;
            }
            throw ScriptError("tap: no button under '" + parent + "' reads '" + text + "'");
        });
        process_.AfterInput();
    } else if (command == "type") {
        const std::string id(need_word(rest, command, "node id"));
        // No text is allowed here and empties the field. Blanks inside the text are kept, those
        // around it are dropped.
        const std::string text(trim(rest));
        with_node(process_, [&](ui::UiModel& ui) {
            ui::InputField& f = ui.input(id);
            if (!f.active_in_hierarchy() || !f.interactable()) {
                throw ScriptError("type: '" + id + "' cannot be edited");
            }
            // Follows the order of a player's edit. The text has to be set before EndEdit, which
            // closes the edit with the new value in place.
            f.Select();
            f.SetText(text);
            f.EndEdit();
            return 0;
        });
        process_.AfterInput();
    } else if (command == "slider") {
        const std::string id(need_word(rest, command, "node id"));
        const float v = parse_float(need_word(rest, command, "value"), command);
        no_more(rest, command);
        with_node(process_, [&](ui::UiModel& ui) {
            ui.slider(id).SetValue(v);
            return 0;
        });
        process_.AfterInput();
    } else if (command == "choose") {
        const std::string id(need_word(rest, command, "node id"));
        const int index = parse_int(need_word(rest, command, "index"), command);
        no_more(rest, command);
        with_node(process_, [&](ui::UiModel& ui) {
            ui::Dropdown& d = ui.dropdown(id);
            // Indexes start at zero: with four options 0 to 3 are accepted, and 4 or -1 is
            // refused.
            if (index < 0 || index >= static_cast<int>(d.options().size())) {
                throw ScriptError("choose: '" + id + "' has no option " + std::to_string(index));
            }
            d.SetValue(index);
            return 0;
        });
        process_.AfterInput();
    } else if (command == "frame") {
        const std::string_view w = need_word(rest, command, "seconds");
        no_more(rest, command);
        double seconds = 0;
        // Parsed as a double here, since parse_float would narrow it. "inf" and "nan" get past
        // this step and are refused by the range check in frames.
        auto res = std::from_chars(w.data(), w.data() + w.size(), seconds);
        if (res.ec != std::errc() || res.ptr != w.data() + w.size()) {
            throw ScriptError("frame: '" + std::string(w) + "' is not a number");
        }
        frames(seconds);
    } else if (command == "pointer" || command == "press" || command == "release") {
        // Only a FixedScreen has a pointer and touches that the script can set; with another kind
        // of screen the cast gives null.
        auto* screen = dynamic_cast<FixedScreen*>(&process_.screen());
        if (!screen) throw ScriptError(command + ": this screen is not driven by the script");
        // `press` may leave out the coordinates and then presses where the pointer already is.
        // `pointer` needs them, and `release` takes none, so no_more refuses any it is given.
        if (command != "release" && !trim(rest).empty()) {
            const float x = parse_float(need_word(rest, command, "x"), command);
            const float y = parse_float(need_word(rest, command, "y"), command);
            screen->pointer = Vec2{x, y};
        } else if (command == "pointer") {
            // The rest is empty here, so this call serves to raise the "missing x" error.
            need_word(rest, command, "x");
        }
        no_more(rest, command);
        // The touch stays down over the following lines, so `press`, `frame 1`, `release` holds it
        // for one second of game time.
        if (command == "press") screen->touches = 1;
        if (command == "release") screen->touches = 0;
    } else if (command == "print") {
        const std::string id(need_word(rest, command, "node id"));
        no_more(rest, command);
        // Slider values are printed with the process's decimal separator, whereas `pref` uses a
        // point, so the same number may read "0,5" here and "0.5" there.
        const std::string sep = process_.decimal_separator();
        std::string value = with_node(process_, [&](ui::UiModel& ui) -> std::string {
            ui::Node& n = ui.node(id);
            switch (n.kind()) {
                case ui::Kind::Label:
                    return static_cast<ui::Label&>(n).text();
                case ui::Kind::InputField:
                    return static_cast<ui::InputField&>(n).text();
                case ui::Kind::Image:
                    return static_cast<ui::Image&>(n).sprite();
                case ui::Kind::Button:
                    // Reports interactable() alone, not whether the button is visible; `active`
                    // answers that.
                    return static_cast<ui::Button&>(n).interactable() ? "enabled" : "disabled";
                case ui::Kind::Slider:
                    return format_shortest(static_cast<ui::Slider&>(n).value(), sep);
                case ui::Kind::Dropdown: {
                    auto& d = static_cast<ui::Dropdown&>(n);
                    std::string v = std::to_string(d.value());
                    // Prints the index and its option, such as "1 Español"; an index past the end
                    // of the options is printed alone.
                    if (d.value() < static_cast<int>(d.options().size()))
                        v += " " + d.options()[d.value()];
                    return v;
                }
                case ui::Kind::Group:
                    return n.active() ? "shown" : "hidden";
            }
            return {};
        });
        out_ << id << " = " << escape_for_print(value) << "\n";
    } else if (command == "active") {
        const std::string id(need_word(rest, command, "node id"));
        no_more(rest, command);
        bool on =
            with_node(process_, [&](ui::UiModel& ui) { return ui.node(id).active_in_hierarchy(); });
        out_ << id << " = " << (on ? "true" : "false") << "\n";
    } else if (command == "pref") {
        const std::string key(need_word(rest, command, "key"));
        no_more(rest, command);
        PrefStore& prefs = process_.prefs();
        out_ << key << " = ";
        // The stored type picks the getter, so a key is read as what it was written as and an
        // absent one is not mistaken for zero.
        switch (prefs.TypeOf(key)) {
            case PrefType::None:
                out_ << "(absent)";
                break;
            case PrefType::Int:
                out_ << prefs.GetInt(key);
                break;
            case PrefType::Float:
                out_ << format_shortest(prefs.GetFloat(key), ".");
                break;
            case PrefType::Text:
                out_ << escape_for_print(prefs.GetString(key));
                break;
        }
        out_ << "\n";
    } else if (command == "setpref") {
        const std::string key(need_word(rest, command, "key"));
        const std::string type(need_word(rest, command, "type"));
        // The value is the whole remainder. Text may therefore hold spaces or be empty, while "1
        // 2" as an int fails because the number must fill it.
        const std::string_view value = trim(rest);
        PrefStore& prefs = process_.prefs();
        if (type == "int") {
            prefs.SetInt(key, parse_int(value, command));
        } else if (type == "float") {
            prefs.SetFloat(key, parse_float(value, command));
        } else if (type == "text") {
            prefs.SetString(key, value);
        } else {
            throw ScriptError("setpref: type must be int, float or text, not '" + type + "'");
        }
        // Reached only after a value has been set, since a bad number or type throws before it.
        prefs.Commit();
    } else if (command == "lockstore") {
        // Another program holding the file: the game's commits fail until `unlockstore`.
        no_more(rest, command);
        // A second hold is refused, so one `unlockstore` always matches one `lockstore`.
        if (held_) throw ScriptError("lockstore: the save store is held already");
        if (!holder_) throw ScriptError("lockstore: there is no save store file (use --prefs)");
        std::string error;
        // On failure the holder returns an empty handle and gives the reason in `error`, so held_
        // stays empty and a later `lockstore` can try again.
        held_ = holder_(error);
        if (!held_) throw ScriptError("lockstore: " + error);
    } else if (command == "unlockstore") {
        no_more(rest, command);
        if (!held_) throw ScriptError("unlockstore: the save store is not held");
        // Dropping the handle is what lets go of the store.
        held_.reset();
    } else if (command == "scene") {
        no_more(rest, command);
        out_ << process_.scenes().current_name() << "\n";
    } else if (command == "nodes") {
        const std::string prefix(trim(rest));
        ui::UiModel& ui = scene_ui(process_);
        for (const auto& id : ui.ids()) {
            // The prefix is compared by characters, not by path parts: "game/wo" matches
            // "game/work". An empty prefix lists every node.
            if (id.compare(0, prefix.size(), prefix) != 0) continue;
            out_ << id << " " << ui::to_string(ui.node(id).kind()) << "\n";
        }
    } else {
        throw ScriptError("unknown command '" + command + "'");
    }
}

// Returns 0 when the script reaches its end and 2 at the first line that fails; the lines after it
// are not run, and what earlier lines did stays done.
int ScriptRunner::RunAll(std::istream& in, std::string_view name, std::ostream& err) {
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        // Counted before the line is run, blank and comment lines included, so the number matches
        // the one an editor shows.
        ++number;
        try {
            RunLine(line);
        } catch (const ScriptError& e) {
            // Flushed first so that results printed by earlier lines come out before the error
            // message.
            out_.flush();
            err << name << ":" << number << ": " << e.what() << "\n";
            return 2;
        }
    }
    return 0;
}

}  // namespace crown

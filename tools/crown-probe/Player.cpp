/*
 * Plays a running game through its own UI controls, with each choice drawn from one seeded
 * generator. Observers of scene loads and UI structure only set a dirty flag; the next call to
 * Play or screen rebuilds the lists of controls and roots. Play looks for the topmost cover shown,
 * gathers the usable controls within reach, draws one action, applies it through the control's own
 * methods and runs the process on. The order and number of draws belong to the result: one draw
 * more or less changes what follows for the same seed.
 */
#include "Player.h"

#include <algorithm>
#include <cmath>

#include "engine/Process.h"
#include "platform/Screen.h"
#include "session/TestMode.h"
#include "ui/UiModel.h"

namespace crown::probe {

namespace {

// One frame of the front end; waits also use longer ones, up to what the scheduler allows.
constexpr double kFrame = 1.0 / 60.0;

// Play treats any kind accepted here that is not a button, input field or slider as a dropdown, so
// a new kind also needs a case there and in usable.
bool is_control(ui::Kind kind) {
    return kind == ui::Kind::Button || kind == ui::Kind::Slider || kind == ui::Kind::Dropdown ||
           kind == ui::Kind::InputField;
}

// A dropdown must have an option to offer, because Play draws an index below the number of options
// and then sets it.
bool usable(const ui::Node& n) {
    switch (n.kind()) {
        case ui::Kind::Button:
            return static_cast<const ui::Button&>(n).clickable();
        case ui::Kind::InputField:
            return n.active_in_hierarchy() && static_cast<const ui::InputField&>(n).interactable();
        case ui::Kind::Slider:
            return n.active_in_hierarchy();
        case ui::Kind::Dropdown:
            return n.active_in_hierarchy() &&
                   !static_cast<const ui::Dropdown&>(n).options().empty();
        default:
            return false;
    }
}

// The slash keeps ids that merely share a beginning apart: for the cover "game/tutorial", 13
// characters long, "game/tutorial_two/x" has '_' at position 13 and is refused. The cover itself
// is not under itself, and the size test makes that position valid to read.
bool under(const ui::Node& n, const std::string& cover) {
    return n.id().size() > cover.size() && n.id().compare(0, cover.size(), cover) == 0 &&
           n.id()[cover.size()] == '/';
}

// Works byte by byte, so letters outside ASCII come out as several escapes: "Ш" becomes \xd0\xa8.
// The unsigned type keeps c >> 4 within 0 to 15 for high bytes.
std::string escaped(std::string_view text) {
    std::string out;
    for (unsigned char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20 || c >= 0x7f) {
            static const char* hex = "0123456789abcdef";
            out += "\\x";
            out += hex[c >> 4];
            out += hex[c & 15];
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

}  // namespace

std::string Action::describe() const {
    switch (kind) {
        case Tap:
            // A finger dragged over the hunt's field before it lifts says where it went.
            if (!text.empty()) return "drag " + text + " then tap " + id;
            return (index > 1 ? "tap x" + std::to_string(index) + " " : "tap ") + id;
        case Type:
            // The cut at 60 bytes comes before escaping and may split a letter, which still prints
            // since each byte is escaped alone. The size given is that of the whole text.
            return "type " + id + " \"" + escaped(text.size() > 60 ? text.substr(0, 60) : text) +
                   (text.size() > 60 ? "...\" (" + std::to_string(text.size()) + " bytes)" : "\"");
        case Slide:
            return "slider " + id + " " + std::to_string(value);
        case Choose:
            return "choose " + id + " " + std::to_string(index);
        case Wait:
            return "wait " + std::to_string(seconds) + " s";
    }
    return "?";
}

const std::vector<std::string>& Player::covers() {
    // The z order of the screens: the veils over everything, the advertisement, the dialogs, the
    // tutorials, the day's report and the work shift.
    static const std::vector<std::string> list = {
        "game/cutscene",      "menu/cut_scene",    "game/ad",           "game/ask_panel",
        "menu/newgame_panel", "menu/saves_sure",   "menu/newgame_sure", "menu/saves_panel",
        "game/tutorial",      "game/tutorial_two", "game/day_report",   "game/shift",
    };
    return list;
}

Player::Player(Process& process, std::uint64_t seed, Options options)
    : process_(process), dice_(seed), options_(std::move(options)) {
    loaded_handle_ = process_.scenes().OnLoaded([this](Scene&) { watch_scene(); });
    // A scene may already be in play, and the observer above hears only of later loads.
    watch_scene();
}

// Both observers hold this player's address, so they must go before it does; the process has to
// outlive the player.
Player::~Player() {
    process_.scenes().RemoveObserver(loaded_handle_);
    if (Scene* s = process_.scene(); s != nullptr && structure_handle_ != 0) {
        s->ui().UnobserveStructure(structure_handle_);
    }
}

void Player::watch_scene() {
    dirty_ = true;
    // Zero means that nothing is observed, which the destructor relies on when there is no scene.
    structure_handle_ = 0;
    if (Scene* s = process_.scene()) {
        structure_handle_ = s->ui().ObserveStructure([this](ui::Node&, bool) { dirty_ = true; });
    }
}

// The lists hold plain pointers into the scene's UI, good only until its structure changes.
// Whether a node is shown is not recorded here; Play and screen test that on each call.
void Player::refresh() {
    dirty_ = false;
    controls_.clear();
    roots_.clear();
    Scene* s = process_.scene();
    if (s == nullptr) return;
    for (const std::string& id : s->ui().ids()) {
        ui::Node& n = s->ui().node(id);
        if (is_control(n.kind())) controls_.push_back(&n);
        if (n.parent() == nullptr) roots_.push_back(&n);
    }
}

std::string Player::screen() {
    if (dirty_) refresh();
    Scene* s = process_.scene();
    if (s == nullptr) return "(no scene)";
    std::string out = s->name() + ":";
    for (const ui::Node* root : roots_) {
        for (const ui::Node* c : root->children()) {
            if (c->kind() != ui::Kind::Group || !c->active()) continue;
            // Cuts off the root's id and the slash: under the root "game", "game/buy" is listed as
            // "buy".
            out += " " + c->id().substr(root->id().size() + 1);
        }
    }
    return out;
}

void Player::frames(double seconds) {
    double left = seconds;
    while (left > 0) {
        // Mostly ordinary frames, now and then a slow one.
        const double dt = std::min(left, dice_.chance(0.7) ? kFrame : dice_.real(kFrame, 0.34));
        process_.Frame(dt);
        left -= dt;
    }
}

std::string Player::random_text() {
    static const char* kNames[] = {
        "Ada", "Ærwin \"the Bold\"", "Олена", "Їжак", "李雷", "محمد", "Zoë", "Ñandú", "O'Brien",
        "x"};
    // Ten of the twelve equal chances have a case of their own; the other two go to the list of
    // names.
    switch (dice_.below(12)) {
        case 0:
            return "";
        case 1:
            return TestMode::AccessName();  // the developer's buttons show for this name
        case 2: {
            // A word of plain letters.
            std::string w;
            for (std::uint64_t i = 0, n = 1 + dice_.below(12); i < n; ++i)
                w += static_cast<char>('a' + dice_.below(26));
            return w;
        }
        case 3: {
            // Wide letters, more than fit.
            std::string w;
            for (std::uint64_t i = 0, n = 20 + dice_.below(20); i < n; ++i) w += "Ш";
            return w;
        }
        case 4:
            // An unclosed right-to-left override.
            return "\u202Eevil name";
        case 5: {
            // Bytes that are no UTF-8: a lone continuation, a cut sequence, an overlong form.
            static const char* kBad[] = {"\x80",     "\xC3",     "\xE2\x82",
                                         "\xC0\xAF", "\xFF\xFE", "\xED\xA0\x80"};
            std::string w = "Ada";
            for (std::uint64_t i = 0, n = 1 + dice_.below(40); i < n; ++i)
                w += kBad[dice_.below(std::size(kBad))];
            return w;
        }
        case 6:
            return dice_.chance(0.2) ? std::string(10 * 1024, 'W') : std::string(300, 'M');
        case 7: {
            std::string w = "line\nbreak\ttab";
            // The zero byte is appended by itself because inside the literal it would end the text
            // there.
            w.push_back('\0');
            w += "nul";
            return w;
        }
        case 8:
            return "'; DROP TABLE prefs; --";
        case 9:
            return "%s%n{0}{1}\\n";
        default:
            return kNames[dice_.below(std::size(kNames))];
    }
}

Action Player::Play() {
    if (dirty_) refresh();
    Action a;
    Scene* s = process_.scene();
    const ui::Node* cover = nullptr;
    if (s != nullptr) {
        // The first cover shown wins, so the list's order decides when several are open. With none
        // shown, cover stays null and no control is held back.
        for (const std::string& id : covers()) {
            const ui::Node* n = s->ui().find(id);
            if (n != nullptr && n->active_in_hierarchy()) {
                cover = n;
                break;
            }
        }
    }
    std::vector<ui::Node*> buttons, inputs, sliders, dropdowns;
    for (ui::Node* n : controls_) {
        if (cover != nullptr && !under(*n, cover->id())) continue;
        if (!usable(*n)) continue;
        switch (n->kind()) {
            case ui::Kind::Button: {
                const bool liked = std::find(options_.favour.begin(), options_.favour.end(),
                                             n->id()) != options_.favour.end();
                // A favoured button goes into the draw several times: with a weight of 5 beside
                // three others, it is picked 5 times in 8.
                for (int i = 0, k = liked ? options_.favour_weight : 1; i < k; ++i)
                    buttons.push_back(n);
                break;
            }
            case ui::Kind::InputField:
                inputs.push_back(n);
                break;
            case ui::Kind::Slider:
                sliders.push_back(n);
                break;
            default:
                dropdowns.push_back(n);
                break;
        }
    }
    if (buttons.empty() && inputs.empty() && sliders.empty() && dropdowns.empty()) {
        ++idle_;
    } else {
        idle_ = 0;
    }

    // What to do: mostly taps, sometimes text, sliders, languages, and time passing.
    const std::uint64_t roll = dice_.below(100);
    // With every kind on the screen, 100 rolls split into 8 texts, 4 slides, 3 choices, 5 short
    // waits and 80 taps. With buttons alone, rolls below 15 fall through to the last branch and
    // become waits. Without buttons, the first kind present is used whatever the roll.
    if (!inputs.empty() && (roll < 8 || buttons.empty())) {
        auto& f = static_cast<ui::InputField&>(*inputs[dice_.below(inputs.size())]);
        a.kind = Action::Type;
        a.id = f.id();
        a.text = random_text();
        f.Select();
        f.SetText(a.text);
        f.EndEdit();
    } else if (!sliders.empty() && (roll < 12 || buttons.empty())) {
        auto& sl = static_cast<ui::Slider&>(*sliders[dice_.below(sliders.size())]);
        a.kind = Action::Slide;
        a.id = sl.id();
        const float span = sl.max() - sl.min();
        // One time in five the slider goes exactly to an end, otherwise up to a fifth of its span
        // beyond either: a range of 0 to 1 is tried from -0.2 to 1.2. The action records the value
        // asked for, not what the slider made of it.
        a.value =
            dice_.chance(0.2)
                ? (dice_.chance(0.5) ? sl.min() : sl.max())
                : static_cast<float>(dice_.real(sl.min() - 0.2 * span, sl.max() + 0.2 * span));
        sl.SetValue(a.value);
    } else if (!dropdowns.empty() && (roll < 15 || buttons.empty())) {
        auto& d = static_cast<ui::Dropdown&>(*dropdowns[dice_.below(dropdowns.size())]);
        a.kind = Action::Choose;
        a.id = d.id();
        a.index = static_cast<int>(dice_.below(d.options().size()));
        d.SetValue(a.index);
    } else if (!buttons.empty() && roll >= 20) {
        auto& b = static_cast<ui::Button&>(*buttons[dice_.below(buttons.size())]);
        a.kind = Action::Tap;
        a.id = b.id();
        // The hunt's field is not tapped but dragged: a finger down, pulled about, lifted.
        auto* finger = dynamic_cast<FixedScreen*>(&process_.screen());
        if (finger != nullptr && a.id == "game/hunt/field/touch") {
            const auto at = [&] {
                return Vec2{static_cast<float>(dice_.real(0.0, finger->width)),
                            static_cast<float>(dice_.real(0.0, finger->height))};
            };
            // The braces in at fix the order of the draws, x before y, so a seed gives the same
            // drag everywhere.
            const Vec2 from = at(), to = at();
            a.text = std::to_string(static_cast<int>(from.x)) + "," +
                     std::to_string(static_cast<int>(from.y)) + " to " +
                     std::to_string(static_cast<int>(to.x)) + "," +
                     std::to_string(static_cast<int>(to.y));
            finger->pointer = from;
            finger->touches = 1;
            // This frame lets the game see the finger down at its starting point before it moves.
            process_.Frame(kFrame);
            finger->pointer = to;
            for (std::uint64_t i = 0, n = 1 + dice_.below(20); i < n; ++i) process_.Frame(kFrame);
            // No frame follows at once: the click below comes first, and the frame at the end of
            // Play is the first to run with the finger lifted.
            finger->touches = 0;
        }
        // Now and then a double tap, both in one frame, as an impatient thumb does.
        a.index = dice_.chance(0.03) ? 2 : 1;
        for (int i = 0; i < a.index; ++i) {
            // Each click gets its own AfterInput but no frame passes between the two; the last
            // click's call comes after the branches.
            if (i > 0) process_.AfterInput();
            b.Click();
        }
    } else if (!buttons.empty() && roll >= 15) {
        // Idle hands: let a little time pass.
        a.kind = Action::Wait;
        a.seconds = dice_.real(0.05, 3.0);
    } else {
        // Reached when there is nothing to use, or when a roll below 15 named a kind that the
        // screen lacks. One wait in five is a long one, of 1 to 12 seconds.
        a.kind = Action::Wait;
        a.seconds = dice_.chance(0.8) ? dice_.real(0.05, 1.0) : dice_.real(1.0, 12.0);
    }
    // A wait has its time run by frames; any other action gets its AfterInput and a single frame
    // here.
    if (a.kind == Action::Wait) {
        frames(a.seconds);
    } else {
        process_.AfterInput();
        process_.Frame(kFrame);
    }
    return a;
}

}  // namespace crown::probe

/*
 * Reads and works a running game through its tree of interface nodes: label texts, taps and typed
 * text, with frames run to let time pass. Two observers, one for scene loads and one for structure
 * changes, raise a shape counter, and a node kept in a Ref is searched for again only when that
 * counter has moved. Lookups by plain id search the scene each time. Taps and typing first test
 * the node's kind and state and whether another screen covers it; only then do they act and hand
 * over to the process with AfterInput().
 */
#include "Screen.h"

#include <algorithm>
#include <cstdio>

#include "Player.h"
#include "engine/Process.h"
#include "ui/UiModel.h"

namespace crown::sim {

namespace {

// text() returns a reference even when there is no node or no text, so it needs an empty string
// that outlives the call.
const std::string kNone;

// Whether node `n` of that id lies under the screen `cover`: found by walking up from the node
// (nodes sit under their nearest ancestor by id), else by the id itself.
bool under(const ui::Node* n, std::string_view id, const ui::Node* cover) {
    for (const ui::Node* p = n->parent(); p != nullptr; p = p->parent()) {
        if (p == cover) return true;
    }
    // The character after the prefix must be a slash: under "game/ad" lies "game/ad/skip" but not
    // "game/advice". The cover's own id doesn't count as under it.
    const std::string& c = cover->id();
    return id.size() > c.size() && id.compare(0, c.size(), c) == 0 && id[c.size()] == '/';
}

// Skips to the first digit, keeping a sign or a minus just before it (spaces allowed between,
// as in "- 50").
std::size_t number_start(std::string_view t, bool& negative) {
    negative = false;
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (t[i] >= '0' && t[i] <= '9') {
            // In "- 50" the digit is at 2; `j` steps back over the space to 1, finds the minus
            // before it, and 2 is returned. A text without digits gives its length, so the
            // callers' loops don't run.
            std::size_t j = i;
            while (j > 0 && t[j - 1] == ' ') --j;
            negative = j > 0 && t[j - 1] == '-';
            return i;
        }
    }
    return t.size();
}

// The developer's own buttons are no player's.
bool playable(std::string_view id) {
    return id.find("/test_") == std::string_view::npos &&
           id.find("developer") == std::string_view::npos;
}

const std::string& text_of(const ui::Node* n) {
    if (n == nullptr) return kNone;
    if (n->kind() == ui::Kind::Label) return static_cast<const ui::Label*>(n)->text();
    if (n->kind() == ui::Kind::InputField) return static_cast<const ui::InputField*>(n)->text();
    return kNone;
}

std::vector<std::string> shown_children(const ui::Node* n) {
    std::vector<std::string> out;
    if (n != nullptr) {
        for (const ui::Node* c : n->children()) {
            if (c->active_in_hierarchy()) out.push_back(c->id());
        }
    }
    return out;
}

}  // namespace

// `playable_` is worked out from the member, since the parameter has been moved from by then. This
// relies on `id_` being declared before it in the class.
Ref::Ref(std::string id) : id_(std::move(id)), playable_(playable(id_)) {}

// A structure observer belongs to one scene's interface, so every load registers a new one. The
// callbacks hold `this`, so the Screen has to stay where it is until its destructor removes them.
Screen::Screen(Process& process) : process_(process) {
    auto watch = [this](Scene& scene) {
        structure_handle_ = scene.ui().ObserveStructure([this](ui::Node&, bool) { reshaped(); });
    };
    loaded_handle_ = process_.scenes().OnLoaded([this, watch](Scene& scene) {
        covers_found_ = false;
        reshaped();
        watch(scene);
    });
    // A scene that was loaded before this object existed is watched from here.
    if (Scene* s = process_.scene()) watch(*s);
}

Screen::~Screen() {
    process_.scenes().RemoveObserver(loaded_handle_);
    // The scene shown now is the one last loaded, the only one still told of.
    if (Scene* s = process_.scene()) s->ui().UnobserveStructure(structure_handle_);
}

void Screen::reshaped() {
    // Counting starts at 1 and only goes up, so a new Ref, which holds 0, is looked up on first
    // use.
    ++shape_;
}

ui::Node* Screen::node(const Ref& ref) const {
    // A node that wasn't found is remembered as well, and not searched for again until the shape
    // changes. The number doesn't say which Screen it came from, so a Ref should be used with one
    // Screen only.
    if (ref.seen_ != shape_) {
        Scene* s = process_.scene();
        ref.node_ = s == nullptr ? nullptr : s->ui().find(ref.id_);
        ref.seen_ = shape_;
    }
    return ref.node_;
}

const ui::Node* Screen::cover() const {
    if (!covers_found_) {
        covers_.clear();
        Scene* s = process_.scene();
        // Returns without setting `covers_found_`, so the search is made once there is a scene.
        if (s == nullptr) return nullptr;
        for (const std::string& id : probe::Player::covers()) {
            if (const ui::Node* n = s->ui().find(id)) covers_.push_back(n);
        }
        covers_found_ = true;
    }
    // Most screens drawn over the others are put away themselves: their own flag says so.
    for (const ui::Node* n : covers_) {
        if (n->active() && n->active_in_hierarchy()) return n;
    }
    return nullptr;
}

ui::Node* Screen::node(std::string_view id) const {
    Scene* s = process_.scene();
    return s == nullptr ? nullptr : s->ui().find(id);
}

ui::Button* Screen::tappable(ui::Node* n, std::string_view id, bool playable) const {
    if (!playable || n == nullptr || n->kind() != ui::Kind::Button) return nullptr;
    auto* b = static_cast<ui::Button*>(n);
    if (!b->clickable()) return nullptr;
    const ui::Node* c = cover();
    return c == nullptr || under(n, id, c) ? b : nullptr;
}

bool Screen::tap(ui::Node* n, std::string_view id, bool playable) {
    ui::Button* b = tappable(n, id, playable);
    if (b == nullptr) {
        if (trace) std::fprintf(stderr, "  cannot tap %.*s\n", int(id.size()), id.data());
        return false;
    }
    if (trace) std::fprintf(stderr, "tap %.*s\n", int(id.size()), id.data());
    b->Click();
    process_.AfterInput();
    return true;
}

bool Screen::can_tap(const Ref& ref) const {
    return ref.playable_ && tappable(node(ref), ref.id_, true) != nullptr;
}
bool Screen::can_tap(std::string_view id) const {
    return playable(id) && tappable(node(id), id, true) != nullptr;
}
bool Screen::tap(const Ref& ref) {
    // A button that isn't playable is passed on as null: no search is made, and the shared tap()
    // refuses it and traces the refusal.
    return tap(ref.playable_ ? node(ref) : nullptr, ref.id_, ref.playable_);
}
bool Screen::tap(std::string_view id) {
    const bool p = playable(id);
    return tap(p ? node(id) : nullptr, id, p);
}

bool Screen::shown(const Ref& ref) const {
    ui::Node* n = node(ref);
    return n != nullptr && n->active_in_hierarchy();
}
bool Screen::shown(std::string_view id) const {
    ui::Node* n = node(id);
    return n != nullptr && n->active_in_hierarchy();
}

const std::string& Screen::text(const Ref& ref) const {
    return text_of(node(ref));
}
const std::string& Screen::text(std::string_view id) const {
    return text_of(node(id));
}

std::vector<std::string> Screen::children(const Ref& ref) const {
    return shown_children(node(ref));
}
std::vector<std::string> Screen::children(std::string_view id) const {
    return shown_children(node(id));
}

// A single space between digits is skipped: "Buy: 1 500" starts at the 1, passes the space and
// gives 1500. Anything else ends the number, so "+11.3" gives 11.
long long Screen::parse_int(std::string_view t) {
    bool negative = false;
    std::size_t i = number_start(t, negative);
    long long v = 0;
    bool any = false;
    for (; i < t.size(); ++i) {
        if (t[i] >= '0' && t[i] <= '9') {
            v = v * 10 + (t[i] - '0');
            any = true;
        } else if (t[i] == ' ' && i + 1 < t.size() && t[i + 1] >= '0' && t[i + 1] <= '9') {
            continue;  // groups of thousands
        } else {
            break;
        }
    }
    if (!any) return 0;
    return negative ? -v : v;
}

double Screen::parse_real(std::string_view t) {
    bool negative = false;
    std::size_t i = number_start(t, negative);
    // `scale` is 0 until the decimal mark, then the worth of the next digit: "2.60" gives 2, then
    // 6 * 0.1, then 0 * 0.01. A comma counts as a decimal mark too, and a second mark ends the
    // number.
    double v = 0, scale = 0;
    for (; i < t.size(); ++i) {
        const char c = t[i];
        if (c >= '0' && c <= '9') {
            if (scale == 0) {
                v = v * 10 + (c - '0');
            } else {
                v += (c - '0') * scale;
                scale /= 10;
            }
        } else if ((c == '.' || c == ',') && scale == 0 && i + 1 < t.size() && t[i + 1] >= '0' &&
                   t[i + 1] <= '9') {
            scale = 0.1;
        } else if (c == ' ' && scale == 0 && i + 1 < t.size() && t[i + 1] >= '0' &&
                   t[i + 1] <= '9') {
            continue;
        } else {
            break;
        }
    }
    return negative ? -v : v;
}

long long Screen::number(const Ref& ref) const {
    return parse_int(text(ref));
}

double Screen::real(const Ref& ref) const {
    return parse_real(text(ref));
}

bool Screen::type(const Ref& ref, std::string_view value) {
    return type(node(ref), ref.id_, value);
}
bool Screen::type(std::string_view id, std::string_view value) {
    return type(node(id), id, value);
}

bool Screen::type(ui::Node* n, std::string_view id, std::string_view value) {
    if (n == nullptr || n->kind() != ui::Kind::InputField || !n->active_in_hierarchy())
        return false;
    auto& f = static_cast<ui::InputField&>(*n);
    if (!f.interactable()) return false;
    const ui::Node* c = cover();
    if (c != nullptr && !under(n, id, c)) return false;
    f.Select();
    f.SetText(value);
    f.EndEdit();
    process_.AfterInput();
    return true;
}

void Screen::wait(double seconds, double frame) {
    // Subtracting frames can leave a tiny remainder, which the threshold keeps from becoming one
    // more frame. 2.5 seconds run as frames of 1, 1 and 0.5. `frame` has to be above zero, or the
    // loop would not end.
    while (seconds > 1e-9) {
        const double dt = std::min(seconds, frame);
        process_.Frame(dt);
        seconds -= dt;
    }
}

}  // namespace crown::sim

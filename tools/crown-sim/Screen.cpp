#include "Screen.h"

#include <algorithm>
#include <cstdio>

#include "Player.h"
#include "engine/Process.h"
#include "ui/UiModel.h"

namespace crown::sim {

namespace {

const std::string kNone;

bool under(std::string_view id, const std::string& cover) {
    return id.size() > cover.size() && id.compare(0, cover.size(), cover) == 0 &&
           id[cover.size()] == '/';
}

// Skips to the first digit, keeping a sign or a minus just before it (spaces allowed between,
// as in "- 50").
std::size_t number_start(std::string_view t, bool& negative) {
    negative = false;
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (t[i] >= '0' && t[i] <= '9') {
            std::size_t j = i;
            while (j > 0 && t[j - 1] == ' ') --j;
            negative = j > 0 && t[j - 1] == '-';
            return i;
        }
    }
    return t.size();
}

}  // namespace

Screen::Screen(Process& process) : process_(process) {
    loaded_handle_ = process_.scenes().OnLoaded([this](Scene&) { covers_found_ = false; });
}

Screen::~Screen() {
    process_.scenes().RemoveObserver(loaded_handle_);
}

ui::Node* Screen::node(std::string_view id) const {
    Scene* s = process_.scene();
    return s == nullptr ? nullptr : s->ui().find(id);
}

const ui::Node* Screen::cover() const {
    if (!covers_found_) {
        covers_.clear();
        Scene* s = process_.scene();
        if (s == nullptr) return nullptr;
        for (const std::string& id : probe::Player::covers()) {
            if (const ui::Node* n = s->ui().find(id)) covers_.push_back(n);
        }
        covers_found_ = true;
    }
    for (const ui::Node* n : covers_) {
        if (n->active_in_hierarchy()) return n;
    }
    return nullptr;
}

ui::Button* Screen::tappable(std::string_view id) const {
    // The developer's own buttons are no player's.
    if (id.find("/test_") != std::string_view::npos ||
        id.find("developer") != std::string_view::npos)
        return nullptr;
    ui::Node* n = node(id);
    if (n == nullptr || n->kind() != ui::Kind::Button) return nullptr;
    auto* b = static_cast<ui::Button*>(n);
    if (!b->clickable()) return nullptr;
    const ui::Node* c = cover();
    return c == nullptr || under(id, c->id()) ? b : nullptr;
}

bool Screen::can_tap(std::string_view id) const {
    return tappable(id) != nullptr;
}

bool Screen::tap(std::string_view id) {
    ui::Button* b = tappable(id);
    if (b == nullptr) {
        if (trace) std::fprintf(stderr, "  cannot tap %.*s\n", int(id.size()), id.data());
        return false;
    }
    if (trace) std::fprintf(stderr, "tap %.*s\n", int(id.size()), id.data());
    b->Click();
    process_.AfterInput();
    return true;
}

bool Screen::shown(std::string_view id) const {
    ui::Node* n = node(id);
    return n != nullptr && n->active_in_hierarchy();
}

const std::string& Screen::text(std::string_view id) const {
    ui::Node* n = node(id);
    if (n == nullptr) return kNone;
    if (n->kind() == ui::Kind::Label) return static_cast<ui::Label*>(n)->text();
    if (n->kind() == ui::Kind::InputField) return static_cast<ui::InputField*>(n)->text();
    return kNone;
}

std::vector<std::string> Screen::children(std::string_view id) const {
    std::vector<std::string> out;
    if (ui::Node* n = node(id)) {
        for (const ui::Node* c : n->children()) {
            if (c->active_in_hierarchy()) out.push_back(c->id());
        }
    }
    return out;
}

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

long long Screen::number(std::string_view id) const {
    return parse_int(text(id));
}

double Screen::real(std::string_view id) const {
    return parse_real(text(id));
}

bool Screen::type(std::string_view id, std::string_view value) {
    ui::Node* n = node(id);
    if (n == nullptr || n->kind() != ui::Kind::InputField || !n->active_in_hierarchy())
        return false;
    auto& f = static_cast<ui::InputField&>(*n);
    if (!f.interactable()) return false;
    const ui::Node* c = cover();
    if (c != nullptr && !under(id, c->id())) return false;
    f.Select();
    f.SetText(value);
    f.EndEdit();
    process_.AfterInput();
    return true;
}

void Screen::wait(double seconds, double frame) {
    while (seconds > 1e-9) {
        const double dt = std::min(seconds, frame);
        process_.Frame(dt);
        seconds -= dt;
    }
}

}  // namespace crown::sim

/*
 * Changes the state of interface elements and reports each change in up to two ways. Setters
 * mostly compare with the stored value first, then store and notify the node's observers, so
 * repeating a value stays silent. Sliders, dropdowns and input fields also run their own change
 * handlers, after the observers. Handler lists are copied before they run, so a callback may add
 * or remove entries without upsetting the loop.
 */
#include "ui/Node.h"

#include <algorithm>
#include <cmath>

#include "common/Text.h"

namespace crown::ui {

const char* to_string(Kind kind) {
    switch (kind) {
        case Kind::Group:
            return "group";
        case Kind::Label:
            return "label";
        case Kind::Image:
            return "image";
        case Kind::Button:
            return "button";
        case Kind::Slider:
            return "slider";
        case Kind::Dropdown:
            return "dropdown";
        case Kind::InputField:
            return "input";
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer.
    return "?";
}

Node::Node(UiModel& model, std::string id, Kind kind)
    : model_(model), id_(std::move(id)), kind_(kind) {}

bool Node::active_in_hierarchy() const {
    for (const Node* n = this; n != nullptr; n = n->parent_) {
        if (!n->active_) return false;
    }
    return true;
}

void Node::SetSize(Vec2 s) {
    if (s.x == size_.x && s.y == size_.y) return;
    size_ = s;
    notify(Change::Transform);
}

// Angles are compared as given, without wrapping: going from 0 to 360 counts as a change.
void Node::SetRotation(float degrees) {
    if (degrees == rotation_) return;
    rotation_ = degrees;
    notify(Change::Transform);
}

void Node::SetScale(float s) {
    if (s == scale_) return;
    scale_ = s;
    notify(Change::Transform);
}

void Node::SetMirrored(bool on) {
    if (on == mirrored_) return;
    mirrored_ = on;
    notify(Change::Transform);
}

// Handles count up from 1 and are not reused, so an old handle cannot remove a later observer.
int Node::Observe(Observer fn) {
    int handle = next_observer_++;
    observers_.emplace_back(handle, std::move(fn));
    return handle;
}

void Node::Unobserve(int handle) {
    std::erase_if(observers_, [&](const auto& p) { return p.first == handle; });
}

void Node::tell_observers(Change change) {
    // A copy, so an observer may unsubscribe itself.
    auto observers = observers_;
    // An observer removed by an earlier one in this round is still called; one added now waits for
    // the next change.
    for (auto& [h, fn] : observers) fn(*this, change);
}

// Notifies even when the grid is the same as before.
void Group::SetGrid(Grid grid) {
    grid_ = grid;
    notify(Change::Layout);
}

void Label::SetText(std::string_view text) {
    if (text == text_) return;
    text_.assign(text.data(), text.size());
    notify(Change::Text);
}

void Image::SetSprite(std::string_view sprite) {
    if (sprite == sprite_) return;
    sprite_ = std::string(sprite);
    notify(Change::Sprite);
}

void Image::SetFill(float fill) {
    // NaN would pass through clamp and never equal the stored fill, so it becomes 0 first.
    float f = std::isnan(fill) ? 0.0f : std::clamp(fill, 0.0f, 1.0f);
    if (f == fill_) return;
    fill_ = f;
    notify(Change::Fill);
}

void Button::SetInteractable(bool on) {
    if (on == interactable_) return;
    interactable_ = on;
    notify(Change::Interactable);
}

int Button::AddListener(std::function<void()> fn) {
    int handle = next_listener_++;
    listeners_.emplace_back(handle, std::move(fn));
    return handle;
}

void Button::RemoveListener(int handle) {
    std::erase_if(listeners_, [&](const auto& p) { return p.first == handle; });
}

bool Button::Click() {
    if (!clickable()) return false;
    // A handler may change the listeners or even destroy this button; run from a copy. Most
    // buttons have one handler, copied alone without building a list.
    if (listeners_.size() == 1) {
        auto fn = listeners_.front().second;
        fn();
        // The handler may have destroyed this button, so no member is touched after the call.
        return true;
    }
    auto listeners = listeners_;
    for (auto& [h, fn] : listeners) fn();
    return true;
}

void Slider::SetRange(float min, float max) {
    // std::clamp needs its bounds in order, so reversed ones are swapped.
    if (max < min) std::swap(min, max);
    min_ = min;
    max_ = max;
    // A value of 0.8 under a new range of 2 to 5 becomes 2; observers hear of it, the change
    // handlers do not.
    value_ = std::clamp(value_, min_, max_);
    notify(Change::Value);
}

void Slider::SetValueWithoutNotify(float value) {
    float v = std::isnan(value) ? min_ : std::clamp(value, min_, max_);
    if (v == value_) return;
    value_ = v;
    notify(Change::Value);
}

void Slider::SetValue(float value) {
    float before = value_;
    SetValueWithoutNotify(value);
    // Compares the value after clamping: at 1 in a range of 0 to 1, setting 5 runs no handler.
    if (value_ == before) return;
    auto handlers = on_change_;
    for (auto& fn : handlers) fn(value_);
}

int Dropdown::clamp_index(int index) const {
    // With no options the upper bound would be -1, below the lower one, so 0 stands for an empty
    // list too.
    if (options_.empty()) return 0;
    return std::clamp(index, 0, static_cast<int>(options_.size()) - 1);
}

void Dropdown::SetOptions(std::vector<std::string> options) {
    options_ = std::move(options);
    // Cutting five options to three moves a choice of 4 to 2, without running the change handlers.
    value_ = clamp_index(value_);
    notify(Change::Options);
}

void Dropdown::SetValueWithoutNotify(int index) {
    int v = clamp_index(index);
    if (v == value_) return;
    value_ = v;
    notify(Change::Value);
}

void Dropdown::SetValue(int index) {
    int before = value_;
    SetValueWithoutNotify(index);
    if (value_ == before) return;
    auto handlers = on_change_;
    for (auto& fn : handlers) fn(value_);
}

void InputField::SetInteractable(bool on) {
    if (on == interactable_) return;
    interactable_ = on;
    notify(Change::Interactable);
}

void InputField::Select() {
    auto handlers = on_select_;
    for (auto& fn : handlers) fn();
}

void InputField::SetText(std::string_view text) {
    // Only valid UTF-8 gets in, so that the limit counts what the player sees.
    std::string t = character_limit > 0 ? utf8_prefix(text, character_limit) : valid_utf8(text);
    // Compared after the cut: with a limit of 3, "abcd" over "abc" changes nothing and tells
    // nobody.
    if (t == text_) return;
    text_ = std::move(t);
    notify(Change::Text);
    auto handlers = on_change_;
    for (auto& fn : handlers) fn(text_);
}

void InputField::EndEdit() {
    auto handlers = on_end_edit_;
    // Every handler gets the text as it was when editing ended, even if an earlier one calls
    // SetText.
    std::string text = text_;
    for (auto& fn : handlers) fn(text);
}

}  // namespace crown::ui

#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Physics2D.h"

namespace crown::ui {

class UiModel;

// A colour with components 0..1.
struct Color {
    float r = 1.0f, g = 1.0f, b = 1.0f, a = 1.0f;
    friend bool operator==(const Color&, const Color&) = default;
};

// What sort of interface element a node is.
enum class Kind { Group, Label, Image, Button, Slider, Dropdown, InputField };

// Which part of a node changed, for observers.
enum class Change {
    Active,
    Text,
    Color,
    Sprite,
    Fill,
    Interactable,
    Value,
    Options,
    Transform,
    Children,
    Layout
};

// Lower-case name of a kind ("label", "button"), as the driver prints it.
const char* to_string(Kind kind);

// One interface element, addressed by a stable id such as "menu/start_button".
class Node {
public:
    using Observer = std::function<void(Node&, Change)>;

    Node(UiModel& model, std::string id, Kind kind);
    virtual ~Node() = default;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    const std::string& id() const { return id_; }
    Kind kind() const { return kind_; }
    UiModel& model() const { return model_; }

    // The node's own active flag.
    bool active() const { return active_; }
    // Shows or hides the node (and so everything under it).
    void SetActive(bool active) {
        if (active_ == active) return;
        active_ = active;
        notify(Change::Active);
    }
    // True when the node and every ancestor are active.
    bool active_in_hierarchy() const;

    // True for the nodes of a template copy; the scene's own nodes are false.
    bool from_template() const { return from_template_; }

    // The node this one sits under, or nullptr at the top.
    Node* parent() const { return parent_; }
    // Child nodes in creation order.
    const std::vector<Node*>& children() const { return children_; }
    // Child by index, or nullptr when out of range.
    Node* child(std::size_t index) const {
        return index < children_.size() ? children_[index] : nullptr;
    }

    // Placement, where a screen moves things; the front end lays out the rest itself.
    Vec2 position() const { return position_; }
    Vec2 size() const { return size_; }
    float rotation() const { return rotation_; }
    float scale() const { return scale_; }
    // Drawn flipped left to right about its centre, as a figure turned to face the other way.
    bool mirrored() const { return mirrored_; }
    void SetPosition(Vec2 p) {
        if (p.x == position_.x && p.y == position_.y) return;
        position_ = p;
        notify(Change::Transform);
    }
    void SetSize(Vec2 s);
    void SetRotation(float degrees);
    void SetScale(float s);
    void SetMirrored(bool on);

    // Registers an observer of every change; returns its handle.
    int Observe(Observer fn);
    // Removes an observer; unknown handles are ignored.
    void Unobserve(int handle);

protected:
    // Tells the watchers of a change; headless, most nodes have none, so the test comes first
    // and costs no call.
    void notify(Change change) {
        if (!observers_.empty()) tell_observers(change);
    }

private:
    friend class UiModel;
    void tell_observers(Change change);
    UiModel& model_;
    std::string id_;
    Kind kind_;
    bool active_ = true;
    Node* parent_ = nullptr;
    bool from_template_ = false;
    std::vector<Node*> children_;
    Vec2 position_{};
    Vec2 size_{};
    float rotation_ = 0.0f;
    float scale_ = 1.0f;
    bool mirrored_ = false;
    std::vector<std::pair<int, Observer>> observers_;
    int next_observer_ = 1;
};

// A plain container: a panel, a screen, a row of cards; may lay its children out as a grid.
class Group : public Node {
public:
    Group(UiModel& model, std::string id) : Node(model, std::move(id), Kind::Group) {}
    // Grid layout of the children: cell size, spacing and columns (0: no grid).
    struct Grid {
        Vec2 cell{};
        Vec2 spacing{};
        int columns = 0;
    };
    const Grid& grid() const { return grid_; }
    void SetGrid(Grid grid);

private:
    Grid grid_{};
};

// A text label.
class Label : public Node {
public:
    Label(UiModel& model, std::string id) : Node(model, std::move(id), Kind::Label) {}
    const std::string& text() const { return text_; }
    Color color() const { return color_; }
    void SetText(std::string_view text);
    void SetColor(Color color) {
        if (color == color_) return;
        color_ = color;
        notify(Change::Color);
    }

private:
    std::string text_;
    Color color_{};
};

// A picture: sprite id, tint and fill fraction 0..1.
class Image : public Node {
public:
    Image(UiModel& model, std::string id) : Node(model, std::move(id), Kind::Image) {}
    const std::string& sprite() const { return sprite_; }
    Color color() const { return color_; }
    float fill() const { return fill_; }
    void SetSprite(std::string_view sprite);
    void SetColor(Color color) {
        if (color == color_) return;
        color_ = color;
        notify(Change::Color);
    }
    // Sets the fill fraction, clamped to 0..1.
    void SetFill(float fill);

private:
    std::string sprite_;
    Color color_{};
    float fill_ = 1.0f;
};

// A button with click handlers that can be made unclickable.
class Button : public Node {
public:
    Button(UiModel& model, std::string id) : Node(model, std::move(id), Kind::Button) {}
    bool interactable() const { return interactable_; }
    void SetInteractable(bool on);
    // Adds a click handler; returns its handle.
    int AddListener(std::function<void()> fn);
    // Removes one click handler.
    void RemoveListener(int handle);
    // Removes every click handler.
    void RemoveAllListeners() { listeners_.clear(); }
    // A tap: runs the handlers when the button is shown and clickable; true when it did.
    bool Click();
    // True when a tap would run the handlers.
    bool clickable() const { return interactable_ && active_in_hierarchy(); }

private:
    bool interactable_ = true;
    std::vector<std::pair<int, std::function<void()>>> listeners_;
    int next_listener_ = 1;
};

// A slider between min and max.
class Slider : public Node {
public:
    Slider(UiModel& model, std::string id) : Node(model, std::move(id), Kind::Slider) {}
    float value() const { return value_; }
    float min() const { return min_; }
    float max() const { return max_; }
    // Sets the range; the value is clamped into it without a change event.
    void SetRange(float min, float max);
    // Sets the value (clamped) and tells the change handlers when it changed.
    void SetValue(float value);
    // Sets the value (clamped) without telling the change handlers.
    void SetValueWithoutNotify(float value);
    // Adds a value-change handler.
    void OnValueChanged(std::function<void(float)> fn) { on_change_.push_back(std::move(fn)); }

private:
    float value_ = 0.0f;
    float min_ = 0.0f;
    float max_ = 1.0f;
    std::vector<std::function<void(float)>> on_change_;
};

// A drop-down list of options with the chosen index.
class Dropdown : public Node {
public:
    Dropdown(UiModel& model, std::string id) : Node(model, std::move(id), Kind::Dropdown) {}
    int value() const { return value_; }
    const std::vector<std::string>& options() const { return options_; }
    void SetOptions(std::vector<std::string> options);
    // Chooses an option (clamped to the list) and tells the change handlers when it changed.
    void SetValue(int index);
    // Chooses an option without telling the change handlers.
    void SetValueWithoutNotify(int index);
    // Adds a value-change handler.
    void OnValueChanged(std::function<void(int)> fn) { on_change_.push_back(std::move(fn)); }

private:
    int clamp_index(int index) const;
    int value_ = 0;
    std::vector<std::string> options_;
    std::vector<std::function<void(int)>> on_change_;
};

// A text input field with select, change and end-of-editing events.
class InputField : public Node {
public:
    InputField(UiModel& model, std::string id) : Node(model, std::move(id), Kind::InputField) {}
    const std::string& text() const { return text_; }
    bool interactable() const { return interactable_; }
    void SetInteractable(bool on);
    // Limit on the text's length in characters, that is code points (0: none).
    int character_limit = 0;
    // The player taps into the field.
    void Select();
    // The text changes (typing, or set by the game); tells the change handlers. The field keeps
    // valid UTF-8 only: each malformed sequence becomes U+FFFD.
    void SetText(std::string_view text);
    // The player finishes editing; tells the end-edit handlers with the text.
    void EndEdit();
    void OnSelect(std::function<void()> fn) { on_select_.push_back(std::move(fn)); }
    void OnValueChanged(std::function<void(const std::string&)> fn) {
        on_change_.push_back(std::move(fn));
    }
    void OnEndEdit(std::function<void(const std::string&)> fn) {
        on_end_edit_.push_back(std::move(fn));
    }

private:
    std::string text_;
    bool interactable_ = true;
    std::vector<std::function<void()>> on_select_;
    std::vector<std::function<void(const std::string&)>> on_change_;
    std::vector<std::function<void(const std::string&)>> on_end_edit_;
};

// Shows or hides a node that a component may not have been given.
inline void show(Node* node, bool on) {
    if (node) node->SetActive(on);
}
// Sets the text of a label that a component may not have been given.
inline void set_text(Label* label, std::string_view text) {
    if (label) label->SetText(text);
}

}  // namespace crown::ui

#pragma once

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "ui/Node.h"

namespace crown::ui {

// Asking for a node that is not there, or of the wrong kind: a fault in the caller.
class NodeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Every interface element of one scene, by id. A node's parent is the node whose id is the
// longest "/"-separated prefix of its own ("menu/start_button" sits under "menu").
class UiModel {
public:
    // Builds the nodes of one template copy; the copy's root must get exactly the given id.
    using TemplateFn = std::function<void(UiModel& model, const std::string& root_id)>;
    // Hears nodes being added (true) and removed (false).
    using StructureFn = std::function<void(Node& node, bool added)>;

    UiModel() = default;
    UiModel(const UiModel&) = delete;
    UiModel& operator=(const UiModel&) = delete;
    ~UiModel();

    // Adds a node of type T under the given id; an id used twice is a NodeError.
    template <typename T>
    T& Add(std::string id) {
        auto node = std::make_unique<T>(*this, std::move(id));
        T& ref = *node;
        insert(std::move(node));
        return ref;
    }

    // The node with this id, or nullptr.
    Node* find(std::string_view id) const;
    // The node with this id; NodeError when there is none.
    Node& node(std::string_view id) const;
    Group& group(std::string_view id) const { return as<Group>(id, Kind::Group); }
    Label& label(std::string_view id) const { return as<Label>(id, Kind::Label); }
    Image& image(std::string_view id) const { return as<Image>(id, Kind::Image); }
    Button& button(std::string_view id) const { return as<Button>(id, Kind::Button); }
    Slider& slider(std::string_view id) const { return as<Slider>(id, Kind::Slider); }
    Dropdown& dropdown(std::string_view id) const { return as<Dropdown>(id, Kind::Dropdown); }
    InputField& input(std::string_view id) const { return as<InputField>(id, Kind::InputField); }

    // Every id in sorted order.
    std::vector<std::string> ids() const;
    // How many nodes there are.
    std::size_t size() const { return nodes_.size(); }

    // Registers a template by name.
    void DefineTemplate(std::string name, TemplateFn fn);
    // Makes a copy of a template as the last child of `parent_id`, with the id
    // "<parent_id>/<n>" (n counts up per parent and is never reused); returns the copy's root.
    Node& Instantiate(std::string_view template_name, std::string_view parent_id);
    // Removes a node and everything under it; unknown ids are ignored.
    void Destroy(std::string_view id);
    // Removes every child of a node (and their subtrees).
    void DestroyChildren(std::string_view parent_id);

    // Registers a listener for nodes added and removed; returns its handle.
    int ObserveStructure(StructureFn fn);
    void UnobserveStructure(int handle);

private:
    template <typename T>
    T& as(std::string_view id, Kind kind) const {
        Node& n = node(id);
        if (n.kind() != kind) {
            throw NodeError("node '" + std::string(id) + "' is a " + to_string(n.kind()) +
                            ", not a " + to_string(kind));
        }
        return static_cast<T&>(n);
    }
    void insert(std::unique_ptr<Node> node);
    // Removes a node found already, children first.
    void destroy(Node& node);
    // While a template copy is built: its root, whose parent hears of it only once it is whole.
    class Building {
    public:
        Building(UiModel& model, std::string_view root_id);
        ~Building();
        Building(const Building&) = delete;
        Building& operator=(const Building&) = delete;
        void finish(Node& root);

    private:
        UiModel& model_;
        std::string_view saved_;
    };
    // A view of the id being built, which lives in Instantiate for as long as the build.
    std::string_view building_root_id_;
    void notify_structure(Node& node, bool added);

    // The nodes by a hash of their id, a view of the node's own id: ids share long prefixes,
    // which would make an ordered map's comparisons slow, and template copies come and go often.
    std::unordered_map<std::string_view, std::unique_ptr<Node>> nodes_;
    std::map<std::string, TemplateFn, std::less<>> templates_;
    // Looked up by a view of the parent's id, without making a string of it each time.
    struct IdHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view id) const {
            return std::hash<std::string_view>{}(id);
        }
    };
    std::unordered_map<std::string, int, IdHash, std::equal_to<>> instance_counters_;
    std::vector<std::pair<int, StructureFn>> structure_observers_;
    int next_structure_observer_ = 1;
};

}  // namespace crown::ui

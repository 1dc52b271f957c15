#include "ui/UiModel.h"

#include <algorithm>

namespace crown::ui {

UiModel::~UiModel() {
    // Observers must not hear a half-destroyed model.
    structure_observers_.clear();
}

void UiModel::insert(std::unique_ptr<Node> node) {
    const std::string& id = node->id();
    if (id.empty()) throw NodeError("a node needs a non-empty id");
    if (nodes_.find(std::string_view(id)) != nodes_.end())
        throw NodeError("node id '" + id + "' is used twice");
    // The parent is the nearest existing ancestor path.
    Node* parent = nullptr;
    std::string_view rest(id);
    while (parent == nullptr) {
        auto slash = rest.rfind('/');
        if (slash == std::string_view::npos) break;
        rest = rest.substr(0, slash);
        parent = find(rest);
    }
    Node& ref = *node;
    ref.parent_ = parent;
    ref.from_template_ = !building_root_id_.empty();
    nodes_.emplace(ref.id(), std::move(node));
    if (parent != nullptr) parent->children_.push_back(&ref);
    // Listeners hear of the node before its parent's list changes, so whoever follows the list
    // finds the node there; a template copy's parent hears once, when the copy is whole.
    notify_structure(ref, true);
    if (parent != nullptr && id != building_root_id_) parent->notify(Change::Children);
}

Node* UiModel::find(std::string_view id) const {
    auto it = nodes_.find(id);
    return it == nodes_.end() ? nullptr : it->second.get();
}

Node& UiModel::node(std::string_view id) const {
    Node* n = find(id);
    if (n == nullptr) throw NodeError("no node '" + std::string(id) + "'");
    return *n;
}

std::vector<std::string> UiModel::ids() const {
    std::vector<std::string> out;
    out.reserve(nodes_.size());
    for (const auto& [id, n] : nodes_) out.emplace_back(id);
    std::sort(out.begin(), out.end());
    return out;
}

void UiModel::DefineTemplate(std::string name, TemplateFn fn) {
    templates_[std::move(name)] = std::move(fn);
}

UiModel::Building::Building(UiModel& model, std::string_view root_id)
    : model_(model), saved_(model.building_root_id_) {
    model_.building_root_id_ = root_id;
}

UiModel::Building::~Building() {
    model_.building_root_id_ = saved_;
}

void UiModel::Building::finish(Node& root) {
    // Whatever the parent does on hearing of the copy is no longer part of it.
    model_.building_root_id_ = saved_;
    if (root.parent_ != nullptr) root.parent_->notify(Change::Children);
}

Node& UiModel::Instantiate(std::string_view template_name, std::string_view parent_id) {
    auto t = templates_.find(template_name);
    if (t == templates_.end()) throw NodeError("no template '" + std::string(template_name) + "'");
    node(parent_id);  // the parent must exist
    auto found = instance_counters_.find(parent_id);
    if (found == instance_counters_.end())
        found = instance_counters_.emplace(std::string(parent_id), 0).first;
    int& counter = found->second;
    std::string root_id = std::string(parent_id) + "/" + std::to_string(counter++);
    TemplateFn fn = t->second;  // the template may define others while it runs
    Building building(*this, root_id);
    fn(*this, root_id);
    Node* root = find(root_id);
    if (root == nullptr) {
        throw NodeError("template '" + std::string(template_name) + "' did not create '" + root_id +
                        "'");
    }
    building.finish(*root);
    return *root;
}

void UiModel::Destroy(std::string_view id) {
    if (Node* n = find(id)) destroy(*n);
}

void UiModel::destroy(Node& node) {
    Node* n = &node;
    // Children first, last to first, so that indices of the survivors never shift mid-way.
    while (!n->children_.empty()) destroy(*n->children_.back());
    notify_structure(*n, false);
    if (Node* parent = n->parent_) {
        auto& siblings = parent->children_;
        // The last child is the usual one to go: look from the end.
        auto it = std::find(siblings.rbegin(), siblings.rend(), n);
        if (it != siblings.rend()) siblings.erase(std::next(it).base());
        parent->notify(Change::Children);
    }
    // The key is a view of the node's own id: erase by the iterator, before the node goes.
    nodes_.erase(nodes_.find(std::string_view(n->id_)));
}

void UiModel::DestroyChildren(std::string_view parent_id) {
    Node& parent = node(parent_id);
    while (!parent.children_.empty()) destroy(*parent.children_.back());
}

int UiModel::ObserveStructure(StructureFn fn) {
    int handle = next_structure_observer_++;
    structure_observers_.emplace_back(handle, std::move(fn));
    return handle;
}

void UiModel::UnobserveStructure(int handle) {
    std::erase_if(structure_observers_, [&](const auto& p) { return p.first == handle; });
}

void UiModel::notify_structure(Node& node, bool added) {
    auto observers = structure_observers_;
    for (auto& [h, fn] : observers) fn(node, added);
}

}  // namespace crown::ui

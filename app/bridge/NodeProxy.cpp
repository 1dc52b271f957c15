/*
 * Shows one ui node to QML as a set of properties and passes the player's input back to it. attach
 * sets node_ and observes the node and its ancestors; what they report goes out as the single
 * signal changed, on which QML reads its bound properties again. The getters that cast check the
 * node's kind first, and a missing or unfitting node gives a plain default, so bindings to an
 * empty proxy still work. The input methods make the same check, act on the node and finish with
 * after_input.
 */
#include "NodeProxy.h"

#include "engine/Process.h"
#include "ui/Node.h"

namespace crown {

namespace {
QString q(const std::string& s) {
    return QString::fromStdString(s);
}
}  // namespace

// Starts empty, with nothing observed, until attach is called.
NodeProxy::NodeProxy(Process& process, QString id, QObject* parent)
    : QObject(parent), process_(process), id_(std::move(id)) {}

NodeProxy::~NodeProxy() {
    // The observers capture this, so they must be gone before the proxy is.
    attach(nullptr);
}

void NodeProxy::attach(ui::Node* node) {
    // Each handle goes back to the node that gave it, ancestors included, so all of those nodes
    // must still be alive when attach is called again.
    for (auto& [n, handle] : observers_) n->Unobserve(handle);
    observers_.clear();
    node_ = node;
    // For a label in a row in a panel this registers three observers, one on each.
    for (ui::Node* n = node_; n != nullptr; n = n->parent()) {
        const bool own = n == node_;
        observers_.emplace_back(n, n->Observe([this, own](ui::Node&, ui::Change c) {
            // An ancestor's change counts only when it is Active, which can alter shown; its other
            // changes do not touch what this proxy reports.
            if (own || c == ui::Change::Active) emit changed();
        }));
    }
    // Sent for an empty node too, so that bindings drop the old node's values.
    emit changed();
}

QString NodeProxy::kind() const {
    return node_ ? QString(ui::to_string(node_->kind())) : QString();
}
bool NodeProxy::active() const {
    return node_ && node_->active();
}

bool NodeProxy::shown() const {
    return node_ && node_->active_in_hierarchy();
}

QString NodeProxy::text() const {
    if (!node_) return {};
    switch (node_->kind()) {
        case ui::Kind::Label:
            return q(static_cast<ui::Label*>(node_)->text());
        case ui::Kind::InputField:
            return q(static_cast<ui::InputField*>(node_)->text());
        default:
            return {};
    }
}

QColor NodeProxy::color() const {
    // Stays at ui::Color's default when there is no node or its kind is neither label nor image.
    ui::Color c;
    if (node_ && node_->kind() == ui::Kind::Label) c = static_cast<ui::Label*>(node_)->color();
    if (node_ && node_->kind() == ui::Kind::Image) c = static_cast<ui::Image*>(node_)->color();
    return QColor::fromRgbF(c.r, c.g, c.b, c.a);
}

QString NodeProxy::sprite() const {
    if (node_ && node_->kind() == ui::Kind::Image)
        return q(static_cast<ui::Image*>(node_)->sprite());
    return {};
}

double NodeProxy::fill() const {
    if (node_ && node_->kind() == ui::Kind::Image) return static_cast<ui::Image*>(node_)->fill();
    return 1.0;
}

bool NodeProxy::interactable() const {
    if (!node_) return false;
    if (node_->kind() == ui::Kind::Button) return static_cast<ui::Button*>(node_)->interactable();
    if (node_->kind() == ui::Kind::InputField)
        return static_cast<ui::InputField*>(node_)->interactable();
    // Kinds other than button and input field have no switch read here and count as interactable;
    // a missing node does not.
    return true;
}

// One property serves two kinds: a slider's position, written by setValue, and a dropdown's chosen
// index, written by choose.
double NodeProxy::value() const {
    if (!node_) return 0.0;
    if (node_->kind() == ui::Kind::Slider) return static_cast<ui::Slider*>(node_)->value();
    if (node_->kind() == ui::Kind::Dropdown) return static_cast<ui::Dropdown*>(node_)->value();
    return 0.0;
}

double NodeProxy::minimum() const {
    if (node_ && node_->kind() == ui::Kind::Slider) return static_cast<ui::Slider*>(node_)->min();
    return 0.0;
}

double NodeProxy::maximum() const {
    if (node_ && node_->kind() == ui::Kind::Slider) return static_cast<ui::Slider*>(node_)->max();
    // Together with the 0 from minimum, this gives whatever is not a slider the range 0 to 1,
    // which is never empty.
    return 1.0;
}

QStringList NodeProxy::options() const {
    QStringList out;
    if (node_ && node_->kind() == ui::Kind::Dropdown) {
        for (const auto& o : static_cast<ui::Dropdown*>(node_)->options()) out << q(o);
    }
    return out;
}

int NodeProxy::characterLimit() const {
    if (node_ && node_->kind() == ui::Kind::InputField)
        return static_cast<ui::InputField*>(node_)->character_limit;
    return 0;
}

double NodeProxy::posX() const {
    return node_ ? node_->position().x : 0.0;
}
double NodeProxy::posY() const {
    return node_ ? node_->position().y : 0.0;
}
double NodeProxy::sizeX() const {
    return node_ ? node_->size().x : 0.0;
}
double NodeProxy::sizeY() const {
    return node_ ? node_->size().y : 0.0;
}
double NodeProxy::rotation() const {
    return node_ ? node_->rotation() : 0.0;
}
double NodeProxy::scale() const {
    // 1 and not 0, so that an item bound to an empty proxy is not shrunk to nothing.
    return node_ ? node_->scale() : 1.0;
}

bool NodeProxy::mirrored() const {
    return node_ && node_->mirrored();
}

// Gives ids and not proxies: a screen passes an id to GameBridge::node, which makes the proxy when
// it is first asked for.
QStringList NodeProxy::childIds() const {
    QStringList out;
    if (node_) {
        for (const ui::Node* c : node_->children()) out << q(c->id());
    }
    return out;
}

// Anything but a group gives a default Grid. The grid getters in the header each call this anew,
// so no copy has to be kept in step with the node.
ui::Group::Grid NodeProxy::grid() const {
    if (!node_ || node_->kind() != ui::Kind::Group) return {};
    return static_cast<ui::Group*>(node_)->grid();
}

// Comes after the node has taken the input, so the process finds the new state. Input turned away
// for a missing node or a wrong kind does not get here.
void NodeProxy::after_input() {
    process_.AfterInput();
}

bool NodeProxy::click() {
    if (!node_ || node_->kind() != ui::Kind::Button) return false;
    // The result is kept in a local and node_ is not read after after_input, since a scene change
    // there would detach this proxy.
    bool done = static_cast<ui::Button*>(node_)->Click();
    after_input();
    return done;
}

void NodeProxy::setValue(double value) {
    if (!node_ || node_->kind() != ui::Kind::Slider) return;
    // The value is narrowed to float, so a number read back can differ slightly: 0.1 becomes about
    // 0.1000000015.
    static_cast<ui::Slider*>(node_)->SetValue(static_cast<float>(value));
    after_input();
}

void NodeProxy::choose(int index) {
    if (!node_ || node_->kind() != ui::Kind::Dropdown) return;
    static_cast<ui::Dropdown*>(node_)->SetValue(index);
    after_input();
}

void NodeProxy::select() {
    if (!node_ || node_->kind() != ui::Kind::InputField) return;
    static_cast<ui::InputField*>(node_)->Select();
    after_input();
}

void NodeProxy::setText(const QString& text) {
    if (!node_ || node_->kind() != ui::Kind::InputField) return;
    auto* field = static_cast<ui::InputField*>(node_);
    // A copy, because SetText may replace the text. With a limit of 5 and "abcde" held, typing
    // "abcdef" leaves "abcde": equal to before but not to what was typed, so changed is sent
    // below.
    const std::string before = field->text();
    field->SetText(text.toStdString());
    // The node kept less than was typed (cut to its limit, bad text replaced) without changing
    // its own text: tell the field, which shows what it was given until then.
    if (field->text() == before && q(before) != text) emit changed();
    after_input();
}

// Carries no text, so the last text typed must have gone through setText before.
void NodeProxy::endEdit() {
    if (!node_ || node_->kind() != ui::Kind::InputField) return;
    static_cast<ui::InputField*>(node_)->EndEdit();
    after_input();
}

}  // namespace crown

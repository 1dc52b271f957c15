/*
 * Connects the game process to QML: it hands out node proxies by id, keeps them attached to the
 * scene in play and runs the game's frames from a timer. scene_loaded watches the scene's
 * structure and attaches the kept proxies to it; scene_unloading undoes both. Proxies stay in
 * proxies_ across scenes, except those of removed template nodes, which pass through retiring_ and
 * retired_ before they are deleted.
 */
#include "GameBridge.h"

#include <QQmlEngine>

#include "engine/Process.h"
#include "scenes/SaveNodes.h"
#include "ui/Node.h"

namespace crown {

GameBridge::GameBridge(Process& process, QObject* parent) : QObject(parent), process_(process) {
    loaded_handle_ = process_.scenes().OnLoaded([this](Scene& s) { scene_loaded(s); });
    unloading_handle_ = process_.scenes().OnUnloading([this](Scene& s) { scene_unloading(s); });
    // A scene already in play gives no further load notice, so it is taken up by hand.
    if (Scene* s = process_.scene()) scene_loaded(*s);
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setInterval(16);
    connect(&timer_, &QTimer::timeout, this, &GameBridge::tick);
}

GameBridge::~GameBridge() {
    timer_.stop();
    // The structure observer captures this, so it must come off a scene that outlives the bridge.
    if (Scene* s = process_.scene()) scene_unloading(*s);
    process_.scenes().RemoveObserver(loaded_handle_);
    process_.scenes().RemoveObserver(unloading_handle_);
}

QString GameBridge::sceneName() const {
    return QString::fromStdString(process_.scenes().current_name());
}

NodeProxy* GameBridge::node(const QString& id) {
    auto it = proxies_.find(id);
    // Returned as it stands, attached or empty, so the check for unknown ids below runs only when
    // a proxy is made.
    if (it != proxies_.end()) return it.value();
    auto* proxy = new NodeProxy(process_, id, this);
    // Keeps QML's garbage collector off the proxy, which proxies_ still points to and hands out
    // again.
    QQmlEngine::setObjectOwnership(proxy, QQmlEngine::CppOwnership);
    proxies_.insert(id, proxy);
    if (Scene* s = process_.scene()) proxy->attach(s->ui().find(id.toStdString()));
    // Judged when first asked for: a screen going away may still ask again for its old ids.
    if (!proxy->exists() && !unknown_ids_.contains(id)) {
        process_.log().Error("a screen asked for the unknown node '" + id.toStdString() +
                             "' in scene '" + process_.scenes().current_name() + "'");
        unknown_ids_.append(id);
        emit unknownIdsChanged();
    }
    return proxy;
}

bool GameBridge::hasNode(const QString& id) const {
    Scene* s = process_.scene();
    return s && s->ui().find(id.toStdString()) != nullptr;
}

void GameBridge::clearUnknownIds() {
    unknown_ids_.clear();
    emit unknownIdsChanged();
}

void GameBridge::retire(NodeProxy* proxy) {
    retiring_.push_back(proxy);
}

// A proxy retired during frame 5 moves to retired_ at the end of that frame and is marked for
// deletion at the end of frame 6.
void GameBridge::bury_retired() {
    for (NodeProxy* p : retired_) p->deleteLater();
    retired_ = std::move(retiring_);
    retiring_.clear();
}

void GameBridge::scene_loaded(Scene& scene) {
    structure_handle_ = scene.ui().ObserveStructure([this](ui::Node& n, bool added) {
        auto it = proxies_.find(QString::fromStdString(n.id()));
        if (it == proxies_.end()) return;
        NodeProxy* proxy = it.value();
        // Detached while n still exists, since attach calls Unobserve on it. A removed node that
        // is not from a template leaves its proxy in proxies_, ready for a later node with the
        // same id.
        proxy->attach(added ? &n : nullptr);
        if (!added && n.from_template()) {
            proxies_.erase(it);
            retire(proxy);
        }
    });
    // Proxies kept from earlier scenes find their namesakes here.
    for (NodeProxy* p : std::as_const(proxies_)) p->attach(scene.ui().find(p->id().toStdString()));
    emit sceneNameChanged();
}

// The nodes must still exist here: attach(nullptr) takes its observers off each of them.
void GameBridge::scene_unloading(Scene& scene) {
    scene.ui().UnobserveStructure(structure_handle_);
    structure_handle_ = 0;
    for (NodeProxy* p : std::as_const(proxies_)) p->attach(nullptr);
}

void GameBridge::startFrames() {
    clock_.start();
    timer_.start();
}

void GameBridge::tick() {
    // The measured time, not the nominal 16 ms: a tick after 33,000,000 ns gives 0.033 s.
    // Restarting the clock before Frame counts the frame's own running time towards the next one.
    const double dt = static_cast<double>(clock_.nsecsElapsed()) / 1e9;
    clock_.restart();
    process_.Frame(dt);
    bury_retired();
}

void GameBridge::advance(double seconds) {
    process_.Frame(seconds);
    bury_retired();
}

// With a close button in the scene, the request becomes a click on it and the window stays open
// for now; without one, the window may close at once.
bool GameBridge::requestClose() {
    Scene* s = process_.scene();
    ui::Node* close = s ? s->ui().find(save_nodes::kCloseWindow) : nullptr;
    if (close == nullptr || close->kind() != ui::Kind::Button) return true;
    static_cast<ui::Button*>(close)->Click();
    process_.AfterInput();
    return false;
}

void GameBridge::loadScene(const QString& name) {
    process_.scenes().LoadScene(name.toStdString());
}

}  // namespace crown

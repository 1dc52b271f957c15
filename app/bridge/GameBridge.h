#pragma once

#include <QElapsedTimer>
#include <QHash>
#include <QObject>
#include <QStringList>
#include <QTimer>

#include <vector>

#include "NodeProxy.h"

namespace crown {
class Process;
class Scene;

// What QML sees of the game: the scene in play and its nodes by id. It also drives the frame
// loop, so the scheduler and the end-of-frame work run on the main thread's clock.
class GameBridge : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString sceneName READ sceneName NOTIFY sceneNameChanged)
    Q_PROPERTY(QStringList unknownIds READ unknownIds NOTIFY unknownIdsChanged)
    Q_PROPERTY(double rasterScale READ rasterScale CONSTANT)

public:
    explicit GameBridge(Process& process, QObject* parent = nullptr);
    ~GameBridge() override;

    QString sceneName() const;
    // Ids a screen asked for that the scene does not have: each one is a fault of that screen.
    QStringList unknownIds() const { return unknown_ids_; }
    // Pixels per design pixel that pictures are drawn with; fixed for the run, so that resizing
    // the window never draws them again. Set it before the screens load.
    double rasterScale() const { return raster_scale_; }
    void setRasterScale(double scale) { raster_scale_ = scale; }

    // The node with this id in the scene in play. An unknown id is logged, listed in unknownIds
    // and answered with an empty proxy, so the screen still loads.
    Q_INVOKABLE crown::NodeProxy* node(const QString& id);
    // True when the scene in play has a node with this id.
    Q_INVOKABLE bool hasNode(const QString& id) const;
    // Forgets the unknown ids seen so far.
    Q_INVOKABLE void clearUnknownIds();

    // Starts calling the game once per display frame.
    void startFrames();
    // Asks for a scene by name, as the game's own buttons do (tests and tools).
    Q_INVOKABLE void loadScene(const QString& name);
    // Runs one frame of the given length at once (tests and screenshots).
    Q_INVOKABLE void advance(double seconds);
    // The window's close box: true when the window may close now. In the game's scenes the core
    // decides instead, ending the program itself or asking the player first.
    Q_INVOKABLE bool requestClose();

signals:
    void sceneNameChanged();
    void unknownIdsChanged();

private:
    void scene_loaded(Scene& scene);
    void scene_unloading(Scene& scene);
    void tick();
    // Proxies of template copies that went away, deleted a frame later so that no screen still
    // holds them; a template copy's id is never used again.
    void retire(NodeProxy* proxy);
    void bury_retired();

    Process& process_;
    QHash<QString, NodeProxy*> proxies_;
    std::vector<NodeProxy*> retiring_, retired_;
    QStringList unknown_ids_;
    QTimer timer_;
    QElapsedTimer clock_;
    double raster_scale_ = 1;
    int loaded_handle_ = 0;
    int unloading_handle_ = 0;
    int structure_handle_ = 0;
};

}  // namespace crown

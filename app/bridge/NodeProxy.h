#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

#include "ui/Node.h"

namespace crown {
class Process;

// One ui node as QML sees it. The proxy outlives scene loads: when a new scene comes, it
// attaches to the node with the same id there, or stands empty (exists is false).
class NodeProxy : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString id READ id CONSTANT)
    Q_PROPERTY(bool exists READ exists NOTIFY changed)
    Q_PROPERTY(QString kind READ kind NOTIFY changed)
    Q_PROPERTY(bool active READ active NOTIFY changed)
    Q_PROPERTY(bool shown READ shown NOTIFY changed)
    Q_PROPERTY(QString text READ text NOTIFY changed)
    Q_PROPERTY(QColor color READ color NOTIFY changed)
    Q_PROPERTY(QString sprite READ sprite NOTIFY changed)
    Q_PROPERTY(double fill READ fill NOTIFY changed)
    Q_PROPERTY(bool interactable READ interactable NOTIFY changed)
    Q_PROPERTY(double value READ value NOTIFY changed)
    Q_PROPERTY(double minimum READ minimum NOTIFY changed)
    Q_PROPERTY(double maximum READ maximum NOTIFY changed)
    Q_PROPERTY(QStringList options READ options NOTIFY changed)
    Q_PROPERTY(int characterLimit READ characterLimit NOTIFY changed)
    Q_PROPERTY(double posX READ posX NOTIFY changed)
    Q_PROPERTY(double posY READ posY NOTIFY changed)
    Q_PROPERTY(double sizeX READ sizeX NOTIFY changed)
    Q_PROPERTY(double sizeY READ sizeY NOTIFY changed)
    Q_PROPERTY(double rotation READ rotation NOTIFY changed)
    Q_PROPERTY(double scale READ scale NOTIFY changed)
    // Drawn flipped left to right about its centre.
    Q_PROPERTY(bool mirrored READ mirrored NOTIFY changed)
    Q_PROPERTY(QStringList childIds READ childIds NOTIFY changed)
    // A group's grid layout: cell size, spacing and columns (0 columns: no grid).
    Q_PROPERTY(double gridCellX READ gridCellX NOTIFY changed)
    Q_PROPERTY(double gridCellY READ gridCellY NOTIFY changed)
    Q_PROPERTY(double gridSpacingX READ gridSpacingX NOTIFY changed)
    Q_PROPERTY(double gridSpacingY READ gridSpacingY NOTIFY changed)
    Q_PROPERTY(int gridColumns READ gridColumns NOTIFY changed)

public:
    NodeProxy(Process& process, QString id, QObject* parent);
    ~NodeProxy() override;

    // Attaches to a node (or to none) and tells QML that everything may have changed.
    void attach(ui::Node* node);
    ui::Node* node() const { return node_; }

    QString id() const { return id_; }
    bool exists() const { return node_ != nullptr; }
    QString kind() const;
    bool active() const;
    // Active itself and under active ancestors.
    bool shown() const;
    QString text() const;
    QColor color() const;
    QString sprite() const;
    double fill() const;
    bool interactable() const;
    double value() const;
    double minimum() const;
    double maximum() const;
    QStringList options() const;
    int characterLimit() const;
    double posX() const;
    double posY() const;
    double sizeX() const;
    double sizeY() const;
    double rotation() const;
    double scale() const;
    bool mirrored() const;
    QStringList childIds() const;
    double gridCellX() const { return grid().cell.x; }
    double gridCellY() const { return grid().cell.y; }
    double gridSpacingX() const { return grid().spacing.x; }
    double gridSpacingY() const { return grid().spacing.y; }
    int gridColumns() const { return grid().columns; }

    // A tap on a button.
    Q_INVOKABLE bool click();
    // A slider moved by the player.
    Q_INVOKABLE void setValue(double value);
    // A drop-down option picked by the player.
    Q_INVOKABLE void choose(int index);
    // The player taps into an input field.
    Q_INVOKABLE void select();
    // The player typed: the field's whole new text.
    Q_INVOKABLE void setText(const QString& text);
    // The player finished editing the field.
    Q_INVOKABLE void endEdit();

signals:
    void changed();

private:
    void after_input();
    ui::Group::Grid grid() const;
    Process& process_;
    QString id_;
    ui::Node* node_ = nullptr;
    // Observer handles on the node and on each of its ancestors, whose visibility it shares.
    std::vector<std::pair<ui::Node*, int>> observers_;
};

}  // namespace crown

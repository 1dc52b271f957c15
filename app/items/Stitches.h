#pragma once

#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QQuickItem>

namespace crown {

// A line of stitching: short dashes, 8 px long every 14 px, from the item's top left corner
// along it or down it. One item draws every dash, where a repeater of rectangles built an
// object for each (a panel's edge has a hundred) and built them again whenever its size moved.
class Stitches : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int count READ count WRITE setCount NOTIFY countChanged)
    Q_PROPERTY(bool vertical READ vertical WRITE setVertical NOTIFY verticalChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)

public:
    explicit Stitches(QQuickItem* parent = nullptr);

    // How many dashes are drawn.
    int count() const { return count_; }
    void setCount(int count);
    // Down the item instead of along it.
    bool vertical() const { return vertical_; }
    void setVertical(bool vertical);
    QColor color() const { return color_; }
    void setColor(const QColor& color);

    static constexpr int kDash = 8;
    static constexpr int kStep = 14;
    static constexpr int kThickness = 2;

signals:
    void countChanged();
    void verticalChanged();
    void colorChanged();

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;

private:
    void resize_to_dashes();

    int count_ = 0;
    bool vertical_ = false;
    QColor color_ = Qt::black;
};

}  // namespace crown

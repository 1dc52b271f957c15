#include "Stitches.h"

#include <QQuickWindow>
#include <QSGRectangleNode>

#include <algorithm>

namespace crown {

Stitches::Stitches(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents);
    resize_to_dashes();
}

void Stitches::setCount(int count) {
    count = std::max(0, count);
    if (count == count_) return;
    count_ = count;
    resize_to_dashes();
    update();
    emit countChanged();
}

void Stitches::setVertical(bool vertical) {
    if (vertical == vertical_) return;
    vertical_ = vertical;
    resize_to_dashes();
    update();
    emit verticalChanged();
}

void Stitches::setColor(const QColor& color) {
    if (color == color_) return;
    color_ = color;
    update();
    emit colorChanged();
}

void Stitches::resize_to_dashes() {
    // From the first dash's start to the last one's end.
    const qreal length = count_ > 0 ? (count_ - 1) * kStep + kDash : 0;
    setImplicitSize(vertical_ ? kThickness : length, vertical_ ? length : kThickness);
}

QSGNode* Stitches::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    QSGNode* root = old ? old : new QSGNode;
    // One rectangle node a dash, kept from frame to frame; only a change of count adds or drops.
    int have = root->childCount();
    while (have > count_) {
        QSGNode* last = root->lastChild();
        root->removeChildNode(last);
        delete last;
        --have;
    }
    while (have < count_) {
        root->appendChildNode(window()->createRectangleNode());
        ++have;
    }
    int i = 0;
    for (QSGNode* n = root->firstChild(); n; n = n->nextSibling(), ++i) {
        auto* dash = static_cast<QSGRectangleNode*>(n);
        const qreal along = i * kStep;
        dash->setRect(vertical_ ? QRectF(0, along, kThickness, kDash)
                                : QRectF(along, 0, kDash, kThickness));
        dash->setColor(color_);
    }
    return root;
}

}  // namespace crown

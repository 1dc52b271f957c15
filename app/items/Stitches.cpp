#include "Stitches.h"

#include <QImage>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGTexture>

#include <algorithm>
#include <memory>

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

namespace {

// The dashes' node: one picture node a dash, all sharing one pixel of the colour. A picture's
// edges fall on whole pixels wherever the item lies, as a plain rectangle's do; a rectangle node
// drawn by the item would blur its edges over a third row at a fractional position.
struct DashesNode : QSGNode {
    std::unique_ptr<QSGTexture> pixel;
    QColor color;
};

}  // namespace

QSGNode* Stitches::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    auto* root = old ? static_cast<DashesNode*>(old) : new DashesNode;
    if (!root->pixel || root->color != color_) {
        QImage dot(1, 1, QImage::Format_ARGB32_Premultiplied);
        dot.fill(color_);
        root->pixel.reset(window()->createTextureFromImage(dot));
        root->color = color_;
        for (QSGNode* n = root->firstChild(); n; n = n->nextSibling()) {
            static_cast<QSGImageNode*>(n)->setTexture(root->pixel.get());
        }
    }
    // Nodes are kept from frame to frame; only a change of count adds or drops some.
    int have = root->childCount();
    while (have > count_) {
        QSGNode* last = root->lastChild();
        root->removeChildNode(last);
        delete last;
        --have;
    }
    while (have < count_) {
        QSGImageNode* dash = window()->createImageNode();
        dash->setTexture(root->pixel.get());
        dash->setFiltering(QSGTexture::Nearest);
        root->appendChildNode(dash);
        ++have;
    }
    int i = 0;
    for (QSGNode* n = root->firstChild(); n; n = n->nextSibling(), ++i) {
        auto* dash = static_cast<QSGImageNode*>(n);
        const qreal along = i * kStep;
        dash->setRect(vertical_ ? QRectF(0, along, kThickness, kDash)
                                : QRectF(along, 0, kDash, kThickness));
    }
    return root;
}

}  // namespace crown

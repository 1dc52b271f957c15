/*
 * A button without a look of its own: it turns mouse and Space input into a pressed state and
 * clicks, and lays a content item out over a background. The pressed state changes only through
 * set_pressed, which signals real changes alone. key_press_ marks a hold that came from Space, so
 * that a lost mouse grab does not end it and a lost focus does not end a mouse press. Changes of
 * size, padding or items lead to lay_out, which does nothing until the component is complete.
 */
#include "ButtonBase.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include <algorithm>

namespace crown {

ButtonBase::ButtonBase(QQuickItem* parent) : QQuickItem(parent) {
    setAcceptedMouseButtons(Qt::LeftButton);
    // Tab reaches it and a press takes the focus, so a field being typed in ends its edit first.
    setActiveFocusOnTab(true);
}

void ButtonBase::setContentItem(QQuickItem* item) {
    if (item == content_) return;
    // A button whose look replaces the content of the one it builds on drops the old content.
    drop(content_);
    content_ = item;
    if (content_) content_->setParentItem(this);
    lay_out();
    emit contentItemChanged();
}

void ButtonBase::setBackground(QQuickItem* item) {
    if (item == background_) return;
    drop(background_);
    background_ = item;
    if (background_) {
        background_->setParentItem(this);
        // A background with a z of its own keeps it; one left at 0 goes to -1, under the content.
        if (qFuzzyIsNull(background_->z())) background_->setZ(-1);
    }
    lay_out();
    emit backgroundChanged();
}

// Hides and unparents the item but does not delete it; that is left to its QObject owner.
void ButtonBase::drop(QQuickItem* item) {
    if (!item) return;
    item->setVisible(false);
    item->setParentItem(nullptr);
}

void ButtonBase::setPadding(qreal padding) {
    if (qFuzzyCompare(padding, padding_)) return;
    padding_ = padding;
    padding_changed();
}

void ButtonBase::set_side(std::optional<qreal>& side, qreal padding) {
    if (side && qFuzzyCompare(*side, padding)) return;
    // Even a value equal to the general padding counts as set: with padding 8, a left side set to
    // 8 stays at 8 when the padding becomes 12, while unset sides follow.
    side = padding;
    padding_changed();
}

void ButtonBase::reset_side(std::optional<qreal>& side) {
    if (!side) return;
    side.reset();
    padding_changed();
}

void ButtonBase::padding_changed() {
    // Laid out before the signals, so their handlers find the items in place.
    lay_out();
    emit paddingChanged();
    emit availableSizeChanged();
}

qreal ButtonBase::availableWidth() const {
    // A width of 20 with 12 on each side would give -4; the content gets 0 instead.
    return std::max<qreal>(0, width() - leftPadding() - rightPadding());
}

qreal ButtonBase::availableHeight() const {
    return std::max<qreal>(0, height() - topPadding() - bottomPadding());
}

void ButtonBase::lay_out() {
    // While QML is still setting properties, the layout would be redone for each;
    // componentComplete does it once at the end.
    if (!isComponentComplete()) return;
    if (background_) {
        background_->setPosition(QPointF(0, 0));
        background_->setSize(size());
    }
    if (content_) {
        content_->setPosition(QPointF(leftPadding(), topPadding()));
        content_->setSize(QSizeF(availableWidth(), availableHeight()));
    }
}

void ButtonBase::componentComplete() {
    // The base class comes first: it sets the state that isComponentComplete reports, without
    // which lay_out would return at once.
    QQuickItem::componentComplete();
    lay_out();
}

void ButtonBase::geometryChange(const QRectF& now, const QRectF& before) {
    QQuickItem::geometryChange(now, before);
    // A mere move needs no layout, since the children's positions are relative to the button.
    if (now.size() == before.size()) return;
    lay_out();
    emit availableSizeChanged();
}

void ButtonBase::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickItem::itemChange(change, data);
    // A button that goes away or is shut while held lets go without a click.
    if ((change == ItemEnabledHasChanged || change == ItemVisibleHasChanged) && !data.boolValue) {
        // Gives up the mouse so that its later moves and release no longer reach this button. The
        // lines below then end a press from Space as well.
        if (pressed_ && !key_press_) ungrabMouse();
        key_press_ = false;
        set_pressed(false);
    }
}

void ButtonBase::set_pressed(bool pressed) {
    if (pressed == pressed_) return;
    pressed_ = pressed;
    emit pressedChanged();
}

void ButtonBase::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    forceActiveFocus(Qt::MouseFocusReason);
    // A mouse press takes over from a held Space, whose release is then ignored.
    key_press_ = false;
    set_pressed(true);
    event->accept();
}

void ButtonBase::mouseMoveEvent(QMouseEvent* event) {
    // Sliding off the button lets it up; sliding back presses it again.
    set_pressed(contains(event->position()));
    event->accept();
}

void ButtonBase::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    // Worked out before set_pressed clears pressed_. The position is tested again because the
    // release may lie where no move was reported.
    const bool click = pressed_ && contains(event->position());
    set_pressed(false);
    event->accept();
    // Sent last, when the state is settled, since a handler may hide or disable the button.
    if (click) emit clicked();
}

// Another item, such as a flickable, can take the mouse over; the press then ends without a click.
void ButtonBase::mouseUngrabEvent() {
    if (!key_press_) set_pressed(false);
}

void ButtonBase::keyPressEvent(QKeyEvent* event) {
    // A held key repeats its press and release events; taking those would click again and again.
    if (event->key() != Qt::Key_Space || event->isAutoRepeat()) {
        event->ignore();
        return;
    }
    key_press_ = true;
    set_pressed(true);
    event->accept();
}

void ButtonBase::keyReleaseEvent(QKeyEvent* event) {
    if (event->key() != Qt::Key_Space || event->isAutoRepeat() || !key_press_) {
        event->ignore();
        return;
    }
    key_press_ = false;
    const bool click = pressed_;
    set_pressed(false);
    event->accept();
    if (click) emit clicked();
}

void ButtonBase::focusOutEvent(QFocusEvent* event) {
    QQuickItem::focusOutEvent(event);
    // Once focus is gone, the release of Space goes elsewhere, so the press has to end here,
    // without a click.
    if (key_press_) {
        key_press_ = false;
        set_pressed(false);
    }
}

}  // namespace crown

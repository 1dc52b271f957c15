#pragma once

#include <QtQml/qqmlregistration.h>
#include <QPointer>
#include <QQuickItem>

#include <optional>

namespace crown {

// What every button of the game does, whatever it looks like: a press that follows the finger,
// a click when it lifts over the button (or when Space is let go), focus taken on a press, and a
// content item and a background laid out as a control lays them out: the background fills the
// button and lies under the content, which fills the room inside the padding. Qt's control
// templates do the same, but loading them and building each button with them was a large part
// of the first frame.
class ButtonBase : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(
        QQuickItem* contentItem READ contentItem WRITE setContentItem NOTIFY contentItemChanged)
    Q_PROPERTY(QQuickItem* background READ background WRITE setBackground NOTIFY backgroundChanged)
    Q_PROPERTY(qreal padding READ padding WRITE setPadding NOTIFY paddingChanged)
    Q_PROPERTY(qreal leftPadding READ leftPadding WRITE setLeftPadding RESET resetLeftPadding NOTIFY
                   paddingChanged)
    Q_PROPERTY(qreal rightPadding READ rightPadding WRITE setRightPadding RESET resetRightPadding
                   NOTIFY paddingChanged)
    Q_PROPERTY(qreal topPadding READ topPadding WRITE setTopPadding RESET resetTopPadding NOTIFY
                   paddingChanged)
    Q_PROPERTY(qreal bottomPadding READ bottomPadding WRITE setBottomPadding RESET
                   resetBottomPadding NOTIFY paddingChanged)
    Q_PROPERTY(qreal availableWidth READ availableWidth NOTIFY availableSizeChanged)
    Q_PROPERTY(qreal availableHeight READ availableHeight NOTIFY availableSizeChanged)
    Q_PROPERTY(bool pressed READ isPressed NOTIFY pressedChanged)
    Q_PROPERTY(bool down READ isPressed NOTIFY pressedChanged)

public:
    explicit ButtonBase(QQuickItem* parent = nullptr);

    // What the button shows, laid out in the room inside the padding.
    QQuickItem* contentItem() const { return content_; }
    void setContentItem(QQuickItem* item);
    // What the button is drawn on, sized to the whole button.
    QQuickItem* background() const { return background_; }
    void setBackground(QQuickItem* item);

    // Room between the edges and the content; each side takes this unless it is set itself.
    qreal padding() const { return padding_; }
    void setPadding(qreal padding);
    qreal leftPadding() const { return left_.value_or(padding_); }
    void setLeftPadding(qreal padding) { set_side(left_, padding); }
    void resetLeftPadding() { reset_side(left_); }
    qreal rightPadding() const { return right_.value_or(padding_); }
    void setRightPadding(qreal padding) { set_side(right_, padding); }
    void resetRightPadding() { reset_side(right_); }
    qreal topPadding() const { return top_.value_or(padding_); }
    void setTopPadding(qreal padding) { set_side(top_, padding); }
    void resetTopPadding() { reset_side(top_); }
    qreal bottomPadding() const { return bottom_.value_or(padding_); }
    void setBottomPadding(qreal padding) { set_side(bottom_, padding); }
    void resetBottomPadding() { reset_side(bottom_); }

    // The room the content has.
    qreal availableWidth() const;
    qreal availableHeight() const;

    // Held down by a finger over it, or by Space.
    bool isPressed() const { return pressed_; }

signals:
    // A press let go over the button.
    void clicked();
    void contentItemChanged();
    void backgroundChanged();
    void paddingChanged();
    void availableSizeChanged();
    void pressedChanged();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF& now, const QRectF& before) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void drop(QQuickItem* item);
    void set_side(std::optional<qreal>& side, qreal padding);
    void reset_side(std::optional<qreal>& side);
    void padding_changed();
    void set_pressed(bool pressed);
    void lay_out();

    QPointer<QQuickItem> content_;
    QPointer<QQuickItem> background_;
    qreal padding_ = 0;
    std::optional<qreal> left_, right_, top_, bottom_;
    bool pressed_ = false;
    // The press came from Space, not from a finger.
    bool key_press_ = false;
};

}  // namespace crown

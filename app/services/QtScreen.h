#pragma once

#include <QObject>
#include <QPointer>
#include <QWindow>

#include "platform/Screen.h"

namespace crown {

// The game window as the game's screen: its size, and the mouse or the fingers on it, which
// it follows by watching the window's input events.
class QtScreen final : public QObject, public Screen {
public:
    float Width() const override;
    float Height() const override;
    Vec2 PointerPosition() const override { return pointer_; }
    int TouchCount() const override { return touches_; }

    // The window to measure and watch; until one is set the screen is the size it will open at.
    void set_window(QWindow* window);
    void set_start_size(QSize size) { start_size_ = size; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void point_at(QPointF p);
    QPointer<QWindow> window_;
    QSize start_size_{540, 960};
    Vec2 pointer_{};
    int touches_ = 0;
};

}  // namespace crown

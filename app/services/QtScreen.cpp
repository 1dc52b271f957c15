/*
 * Keeps the latest pointer position and touch count by filtering the window's events, so the game
 * can read them at any time between events. set_window moves the filter from the old window to the
 * new one, and mouse and touch events then overwrite the same two values.
 */
#include "QtScreen.h"

#include <QMouseEvent>
#include <QTouchEvent>

namespace crown {

float QtScreen::Width() const {
    return static_cast<float>(window_ ? window_->width() : start_size_.width());
}

float QtScreen::Height() const {
    return static_cast<float>(window_ ? window_->height() : start_size_.height());
}

void QtScreen::set_window(QWindow* window) {
    if (window_) window_->removeEventFilter(this);
    window_ = window;
    if (window_) window_->installEventFilter(this);
}

void QtScreen::point_at(QPointF p) {
    // The game counts from the bottom left corner, as a phone's screen reports touches.
    pointer_ = Vec2{static_cast<float>(p.x()), Height() - static_cast<float>(p.y())};
}

bool QtScreen::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseMove: {
            auto* e = static_cast<QMouseEvent*>(event);
            point_at(e->position());
            // On a release, buttons() no longer holds the released button, so the count drops to 0
            // only when the last one goes up.
            touches_ = e->buttons() != Qt::NoButton ? 1 : 0;
            break;
        }
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TouchCancel: {
            auto* e = static_cast<QTouchEvent*>(event);
            int down = 0;
            for (const QEventPoint& p : e->points()) {
                if (p.state() != QEventPoint::Released) ++down;
            }
            // A cancelled touch ends every finger at once, whatever state its points report.
            touches_ = event->type() == QEvent::TouchCancel ? 0 : down;
            if (!e->points().isEmpty()) point_at(e->points().first().position());
            break;
        }
        default:
            break;
    }
    // The base class returns false, so the window still receives each event.
    return QObject::eventFilter(watched, event);
}

}  // namespace crown

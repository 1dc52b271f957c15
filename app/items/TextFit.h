#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>

#include <vector>

namespace crown {

// Lets texts shrink to fit from the frame about to be drawn on, not while their screen is being
// built. A text fitted while the layouts around it are still settling tries smaller sizes against
// widths that are not yet its own, and every size tried loads the face at that size: half the
// faces the first screen loaded were for such sizes, never drawn. Just before a frame is drawn
// the layouts have settled, so a text that fits is laid out once more at its own size and only a
// text too long for its room tries smaller ones.
class TextFit : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit TextFit(QObject* parent = nullptr) : QObject(parent) {}

    // Gives `text` (a Text) the font size mode `mode` just before the next frame of its window is
    // drawn; at once when it is in no window.
    Q_INVOKABLE void whenDrawn(QQuickItem* text, int mode);

private:
    void fit_waiting();

    struct Waiting {
        QPointer<QQuickItem> text;
        int mode = 0;
    };
    std::vector<Waiting> waiting_;
    std::vector<QPointer<QQuickWindow>> windows_;
};

}  // namespace crown

#include "TextFit.h"

#include <algorithm>

namespace crown {

void TextFit::whenDrawn(QQuickItem* text, int mode) {
    if (!text) return;
    QQuickWindow* window = text->window();
    if (!window) {
        text->setProperty("fontSizeMode", mode);
        return;
    }
    waiting_.push_back({text, mode});
    const bool known = std::any_of(windows_.begin(), windows_.end(),
                                   [window](const auto& w) { return w == window; });
    if (known) return;
    windows_.emplace_back(window);
    // On the thread the items live on, after this frame's layouts and before it is drawn.
    connect(window, &QQuickWindow::afterAnimating, this, &TextFit::fit_waiting,
            Qt::DirectConnection);
}

void TextFit::fit_waiting() {
    if (waiting_.empty()) return;
    // Texts asked for while these are fitted wait for the frame after.
    std::vector<Waiting> now;
    now.swap(waiting_);
    for (const Waiting& w : now) {
        if (w.text) w.text->setProperty("fontSizeMode", w.mode);
    }
}

}  // namespace crown

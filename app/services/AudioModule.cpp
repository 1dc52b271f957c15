// The sound module: Qt Multimedia and the game's sound on it, loaded by the game after its first
// frame (DeferredAudio), so that the start does not wait for the sound system's libraries.
#include <QtGlobal>

#include "QtAudio.h"

extern "C" Q_DECL_EXPORT crown::Audio* crown_make_qt_audio(crown::Log* log) {
    return crown::make_qt_audio(*log).release();
}

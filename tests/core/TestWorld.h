#pragma once

#include <memory>

#include "engine/Process.h"
#include "scenes/Scenes.h"

namespace crown {

// A Process on in-memory services, with typed handles to the test doubles.
struct TestWorld {
    MemoryPrefStore* prefs = nullptr;
    MemoryTextResources* resources = nullptr;
    ScriptedRandom* random = nullptr;
    CapturedLog* log = nullptr;
    RecordingAudio* audio = nullptr;
    RecordingAdsSdk* ads = nullptr;
    RecordingOs* os = nullptr;
    FixedScreen* screen = nullptr;
    std::unique_ptr<Process> process;

    TestWorld() {
        Services s;
        s.prefs = own(prefs);
        s.resources = own(resources);
        s.random = own(random);
        s.log = own(log);
        s.audio = own(audio);
        s.ads = own(ads);
        s.os = own(os);
        s.screen = own(screen);
        process = std::make_unique<Process>(std::move(s), register_scenes);
    }

    // Runs frames for `seconds` at 60 frames a second.
    void frames(double seconds) {
        for (int i = 0, n = static_cast<int>(seconds * 60 + 0.5); i < n; ++i) {
            process->Frame(1.0 / 60.0);
        }
    }
    Scene& scene() const { return *process->scene(); }

private:
    template <typename T>
    static std::unique_ptr<T> own(T*& raw) {
        auto p = std::make_unique<T>();
        raw = p.get();
        return p;
    }
};

}  // namespace crown

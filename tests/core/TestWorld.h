#pragma once

#include <memory>
#include <string>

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

    // A world on the given physics, or on none that touches anything.
    explicit TestWorld(std::unique_ptr<Physics2D> physics = nullptr) {
        Services s;
        s.physics = std::move(physics);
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

    // The least the game starts on: an English key file of one key, a shop numbers table of zeros
    // and an English names table of empty names.
    void put_playable_files() {
        std::string numbers, names;
        for (int row = 0; row < 14; ++row) {
            for (int f = 0; f < 25; ++f) numbers += f < 24 ? "0\t" : "0\n";
            names += std::string(9, '\t') + "\n";
        }
        resources->Put("localization/English/English", "language_name = English\n");
        resources->Put("tables/BP_Numbers", numbers);
        resources->Put("localization/English/BP_NameDes", names);
        std::string market;
        for (int row = 0; row < 16; ++row) {
            for (int f = 0; f < 10; ++f) market += f < 9 ? "100\t" : "100\n";
        }
        resources->Put("tables/Trade_Data", market);
        std::string events;
        for (int row = 0; row < 85; ++row) events += "0\t0\t\t\t\t\n";
        resources->Put("localization/English/Events_Only", events);
        std::string cards, battles, stories;
        for (int k = 0; k < 27; ++k) {
            cards += std::to_string(k < 24 ? k / 3 + 1 : k - 15) + "\t0\t0\t0\n";
        }
        for (int line = 0; line < 44; ++line) {
            battles += "0\t0\t0\t0\t0\t0\t0\t0\n";
            stories += "a\tb\tc\td\te\tf\tg\th\n";
        }
        resources->Put("tables/Battle_Cards", cards);
        resources->Put("tables/Battle_Prise", battles);
        resources->Put("localization/English/History_Battle", stories);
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

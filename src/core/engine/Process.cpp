#include "engine/Process.h"

namespace crown {

void Services::fill_defaults() {
    if (!prefs) prefs = std::make_unique<MemoryPrefStore>();
    if (!resources) resources = std::make_unique<MemoryTextResources>();
    if (!random) random = std::make_unique<SeededRandom>(1);
    if (!log) log = std::make_unique<CapturedLog>();
    if (!audio) audio = std::make_unique<NullAudio>();
    if (!ads) ads = std::make_unique<NullAdsSdk>();
    if (!os) os = std::make_unique<RecordingOs>();
    if (!physics) physics = std::make_unique<NullPhysics2D>();
    if (!screen) screen = std::make_unique<FixedScreen>();
}

Process::Process(Services services, const SceneRegistry& register_scenes)
    : services_(std::move(services)), scenes_(*this) {
    services_.fill_defaults();
    if (register_scenes) register_scenes(scenes_);
}

Process::~Process() {
    // The scene goes first: its components may still write while they close.
    scenes_.Clear();
    services_.prefs->Save();
}

bool Process::Start() {
    // The game does not run on half-read files, whichever front end starts it.
    start_problems_ = scenes_.CheckStart();
    if (!start_problems_.empty()) return false;
    scenes_.LoadNow(kMainMenuScene);
    services_.prefs->Commit();
    return true;
}

void Process::Frame(double real_seconds) {
    scheduler_.Advance(real_seconds);
    scenes_.EndOfFrame();
    services_.prefs->Commit();
}

void Process::AfterInput() {
    // A scene asked for by the input still waits for the end of the frame.
    services_.prefs->Commit();
}

}  // namespace crown

#include "ProbeGame.h"

#include <unistd.h>

#include <cstdio>
#include <random>

#include "platform/Box2dPhysics2D.h"
#include "platform/SimulatedAdsSdk.h"
#include "platform/TextResources.h"
#include "scenes/Scenes.h"
#include "session/PrefKeys.h"

namespace crown::probe {

void ProbeLog::Write(LogLevel level, std::string_view message) {
    if (level == LogLevel::Error) {
        if (errors_++ == 0) first_error_ = std::string(message);
    }
    // Errors are shown as they come, the first few of them: each one fails the run anyway.
    if (echo_ || (level == LogLevel::Error && errors_ <= 5)) {
        std::fprintf(stderr, "[%s] %.*s\n", to_string(level), static_cast<int>(message.size()),
                     message.data());
    }
}

Game make_game(std::unique_ptr<PrefStore> store, const std::filesystem::path& assets,
               std::uint64_t seed, bool echo_log) {
    Game game;
    Services services;
    auto log = std::make_unique<ProbeLog>(echo_log);
    game.log = log.get();
    services.log = std::move(log);
    services.prefs = std::move(store);
    services.resources = std::make_unique<FolderTextResources>(assets);
    services.random = std::make_unique<SeededRandom>(seed);
    // The game's own advertisements, which the player taps through like any other screen.
    services.ads = std::make_unique<SimulatedAdsSdk>();
    services.physics = std::make_unique<Box2dPhysics2D>();
    game.process = std::make_unique<Process>(std::move(services), register_scenes);
    game.started = game.process->Start();
    return game;
}

void write_continuing_game(PrefStore& prefs, const std::string& name) {
    for (const PrefKey& k : all_pref_keys()) {
        const NewValue& nv = k.entry->new_game;
        if (nv.kind == NewValue::ByClass) {
            prefs.SetInt(k.key, nv.by_class[0]);
        } else if (nv.kind == NewValue::Value) {
            if (const int* i = std::get_if<int>(&nv.value)) prefs.SetInt(k.key, *i);
            if (const float* f = std::get_if<float>(&nv.value)) prefs.SetFloat(k.key, *f);
            if (const auto* t = std::get_if<std::string>(&nv.value)) prefs.SetString(k.key, *t);
        }
    }
    prefs.SetString("name", name);
    prefs.SetInt("save_current", 1);
    prefs.SetInt("save_be0", 1);
    // The first tutorial was seen long ago.
    prefs.SetInt("instruction", 0);
    prefs.Commit();
}

bool continue_game(Process& process) {
    Scene* scene = process.scene();
    if (scene == nullptr) return false;
    ui::Node* button = scene->ui().find("menu/continue_button");
    if (button == nullptr || button->kind() != ui::Kind::Button) return false;
    if (!static_cast<ui::Button*>(button)->Click()) return false;
    process.AfterInput();
    process.Frame(1.0 / 60.0);
    return process.scenes().current_name() == kGameScene;
}

namespace {
void mix(std::uint64_t& h, const void* data, std::size_t size) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) {
        h ^= p[i];
        h *= 0x100000001b3ULL;
    }
}
}  // namespace

std::uint64_t digest(const PrefMap& values) {
    // Each entry hashed alone and the hashes summed: the map keeps no order of its own.
    std::uint64_t sum = 0;
    for (const auto& [key, value] : values.all()) {
        std::uint64_t h = 0xcbf29ce484222325ULL;
        const std::uint64_t size = key.size();
        mix(h, &size, sizeof size);
        mix(h, key.data(), key.size());
        const unsigned char type = static_cast<unsigned char>(value.index());
        mix(h, &type, 1);
        if (const int* i = std::get_if<int>(&value)) mix(h, i, sizeof *i);
        if (const float* f = std::get_if<float>(&value)) mix(h, f, sizeof *f);
        if (const auto* t = std::get_if<std::string>(&value)) {
            const std::uint64_t n = t->size();
            mix(h, &n, sizeof n);
            mix(h, t->data(), t->size());
        }
        // One more round so that summing does not let entries cancel out.
        h ^= h >> 33;
        h *= 0xff51afd7ed558ccdULL;
        h ^= h >> 33;
        sum += h;
    }
    return sum ^ (static_cast<std::uint64_t>(values.all().size()) * 0x9e3779b97f4a7c15ULL);
}

TempDir::TempDir(const std::string& tag) {
    // The process id and a fresh draw keep folders of parallel runs and forks apart.
    path_ = std::filesystem::temp_directory_path() /
            ("crown_probe_" + tag + "_" + std::to_string(::getpid()) + "_" +
             std::to_string(std::random_device{}()));
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

std::uint64_t Dice::next() {
    // splitmix64: every seed, even 0, gives a long, well-mixed sequence.
    std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

}  // namespace crown::probe

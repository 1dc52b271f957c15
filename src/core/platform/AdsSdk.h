#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace crown {

// How a shown advertisement ended.
enum class AdCompletion { Unknown, Skipped, Completed };

// What an advertising service reports back, always on the main thread.
struct AdsListener {
    std::function<void()> on_initialized;
    std::function<void(std::string_view error)> on_init_failed;
    std::function<void(std::string_view placement)> on_loaded;
    std::function<void(std::string_view placement, std::string_view error)> on_load_failed;
    std::function<void(std::string_view placement, std::string_view error)> on_show_failed;
    std::function<void(std::string_view placement)> on_show_start;
    std::function<void(std::string_view placement)> on_show_click;
    std::function<void(std::string_view placement, AdCompletion state)> on_show_complete;
};

// The advertising service: initialised once, then placements are loaded and shown by id.
class AdsSdk {
public:
    virtual ~AdsSdk() = default;
    // Starts the service for a game id; `test_mode` asks for test ads only.
    virtual void Initialize(std::string_view game_id, bool test_mode, AdsListener listener) = 0;
    // Loads a placement; the listener set at Initialize hears the result.
    virtual void Load(std::string_view placement) = 0;
    // Shows a loaded placement.
    virtual void Show(std::string_view placement) = 0;
};

// A service that never has an advertisement: every load fails politely.
class NullAdsSdk final : public AdsSdk {
public:
    void Initialize(std::string_view game_id, bool test_mode, AdsListener listener) override;
    void Load(std::string_view placement) override;
    void Show(std::string_view placement) override;

private:
    AdsListener listener_;
};

// Records every call and lets a test play the service's answers through the listener.
class RecordingAdsSdk final : public AdsSdk {
public:
    void Initialize(std::string_view game_id, bool test_mode, AdsListener l) override {
        calls.push_back("initialize " + std::string(game_id) + (test_mode ? " test" : ""));
        listener = std::move(l);
    }
    void Load(std::string_view placement) override {
        calls.push_back("load " + std::string(placement));
    }
    void Show(std::string_view placement) override {
        calls.push_back("show " + std::string(placement));
    }
    std::vector<std::string> calls;
    AdsListener listener;
};

}  // namespace crown

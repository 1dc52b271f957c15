#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Scene.h"

namespace crown {

class Process;

// Loads scenes by name. A load asked for during a frame happens at the end of that frame, so the
// code that asked finishes against the scene it started in.
class SceneManager {
public:
    // Creates a scene's nodes and components and wires them (the first pass of a scene).
    using Builder = std::function<void(Scene& scene)>;
    // Hears a scene that has just been built and started.
    using LoadedFn = std::function<void(Scene& scene)>;
    // Hears a scene that is about to go away.
    using UnloadingFn = std::function<void(Scene& scene)>;

    explicit SceneManager(Process& process) : process_(process) {}
    ~SceneManager();

    // Registers a scene under its name.
    void Register(std::string name, Builder builder);

    // What keeps the game from starting, one "file:line: what" each; empty when it may start.
    using StartCheck = std::function<std::vector<std::string>(const Process& process)>;
    // Sets the check that Process::Start makes before the first scene; the assembly sets the
    // game's own.
    void SetStartCheck(StartCheck check) { start_check_ = std::move(check); }
    // What the start check finds; nothing when none is set.
    std::vector<std::string> CheckStart() const {
        return start_check_ ? start_check_(process_) : std::vector<std::string>{};
    }
    // True when a scene of that name is registered.
    bool Has(std::string_view name) const { return builders_.count(std::string(name)) != 0; }

    // Asks for a scene to be loaded at the end of the current frame; an unknown name is logged
    // and ignored; the last request of a frame wins.
    void LoadScene(std::string_view name);
    // Loads a scene at once: only for start-up, outside any frame.
    void LoadNow(std::string_view name);
    // Unloads the scene in play, if any.
    void Clear();
    // Carries out a pending load; called by Process at the end of each frame and input event.
    void EndOfFrame();

    // The scene in play, or nullptr before the first load.
    Scene* current() const { return current_.get(); }
    // The name of the scene in play, or "" before the first load.
    std::string current_name() const { return current_ ? current_->name() : std::string(); }
    // The scene waiting to be loaded, or "".
    const std::string& pending() const { return pending_; }

    int OnLoaded(LoadedFn fn);
    int OnUnloading(UnloadingFn fn);
    void RemoveObserver(int handle);

private:
    Process& process_;
    std::map<std::string, Builder, std::less<>> builders_;
    StartCheck start_check_;
    std::unique_ptr<Scene> current_;
    std::string pending_;
    std::vector<std::pair<int, LoadedFn>> loaded_;
    std::vector<std::pair<int, UnloadingFn>> unloading_;
    int next_handle_ = 1;
};

}  // namespace crown

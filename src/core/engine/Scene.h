#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "platform/Scheduler.h"
#include "ui/UiModel.h"

namespace crown {

class Process;

// The scene the game opens in.
inline constexpr const char* kMainMenuScene = "Main Menu";
// The scene where the game is played.
inline constexpr const char* kGameScene = "Game";

// One loaded scene: its interface elements, its components and its scheduled work. Everything in
// it goes away when another scene is loaded; process-wide state lives in Process.
class Scene {
public:
    Scene(Process& process, std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    Process& process() const { return process_; }
    ui::UiModel& ui() { return ui_; }
    const ui::UiModel& ui() const { return ui_; }
    // Frame updates and tasks that stop with the scene.
    TaskGroup& tasks() { return tasks_; }

    // Creates a component; components start in the order they were added.
    template <typename T, typename... Args>
    T& add(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *c;
        components_.push_back(std::move(c));
        return ref;
    }
    // The first component of type T, or nullptr.
    template <typename T>
    T* find() const {
        for (const auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        }
        return nullptr;
    }
    // Every component of type T, in the order they were added.
    template <typename T>
    std::vector<T*> all() const {
        std::vector<T*> found;
        for (const auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get())) found.push_back(t);
        }
        return found;
    }
    // The first component of type T; a missing one is a fault of the scene assembly.
    template <typename T>
    T& get() const {
        if (T* t = find<T>()) return *t;
        throw std::logic_error(std::string("scene '") + name_ + "' has no component " +
                               typeid(T).name());
    }

    // Runs every component's creation step, then every start step, once each, in order.
    void RunStart();
    // True once the start steps have run.
    bool started() const { return started_; }

    // Shorthands for the scene's nodes.
    ui::Label& label(std::string_view id) const { return ui_.label(id); }
    ui::Button& button(std::string_view id) const { return ui_.button(id); }

private:
    Process& process_;
    std::string name_;
    // Declared before the components so they are destroyed after them.
    ui::UiModel ui_;
    TaskGroup tasks_;
    std::vector<std::unique_ptr<Component>> components_;
    bool started_ = false;
};

}  // namespace crown

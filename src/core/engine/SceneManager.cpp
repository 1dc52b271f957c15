/*
 * Keeps one scene in play and swaps it for another by name. LoadScene only notes the name;
 * EndOfFrame hands it to LoadNow, which tells the unloading observers, destroys the old scene,
 * builds and starts the new one, then tells the loaded observers. Both observer lists are walked
 * as copies, so a callback may add or remove observers.
 */
#include "engine/SceneManager.h"

#include "engine/Process.h"

namespace crown {

SceneManager::~SceneManager() {
    loaded_.clear();
    unloading_.clear();
    current_.reset();
}

void SceneManager::Register(std::string name, Builder builder) {
    builders_[std::move(name)] = std::move(builder);
}

void SceneManager::LoadScene(std::string_view name) {
    if (!Has(name)) {
        process_.log().Error("no scene named '" + std::string(name) + "'");
        return;
    }
    pending_ = std::string(name);
}

void SceneManager::LoadNow(std::string_view name) {
    auto it = builders_.find(name);
    if (it == builders_.end()) {
        process_.log().Error("no scene named '" + std::string(name) + "'");
        return;
    }
    pending_.clear();
    Clear();
    // First pass: build and wire; second pass: start, in the assembly's order.
    auto scene = std::make_unique<Scene>(process_, it->first);
    it->second(*scene);
    // Set before RunStart so that start steps can reach the scene through current(), which is null
    // while the builder runs.
    current_ = std::move(scene);
    current_->RunStart();
    auto observers = loaded_;
    for (auto& [h, fn] : observers) fn(*current_);
}

void SceneManager::Clear() {
    if (!current_) return;
    auto observers = unloading_;
    for (auto& [h, fn] : observers) fn(*current_);
    current_.reset();
}

void SceneManager::EndOfFrame() {
    if (pending_.empty()) return;
    // Moved out first, because LoadNow clears pending_ and its argument must not view that string.
    std::string name = std::move(pending_);
    pending_.clear();
    LoadNow(name);
}

int SceneManager::OnLoaded(LoadedFn fn) {
    int h = next_handle_++;
    loaded_.emplace_back(h, std::move(fn));
    return h;
}

int SceneManager::OnUnloading(UnloadingFn fn) {
    int h = next_handle_++;
    unloading_.emplace_back(h, std::move(fn));
    return h;
}

void SceneManager::RemoveObserver(int handle) {
    std::erase_if(loaded_, [&](const auto& p) { return p.first == handle; });
    std::erase_if(unloading_, [&](const auto& p) { return p.first == handle; });
}

}  // namespace crown

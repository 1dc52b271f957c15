#include "engine/Scene.h"

#include "engine/Process.h"

namespace crown {

Scene::Scene(Process& process, std::string name)
    : process_(process), name_(std::move(name)), tasks_(process.scheduler()) {}

Scene::~Scene() {
    // Nothing of this scene may run once it starts going away.
    tasks_.StopAll();
    components_.clear();
}

void Scene::RunStart() {
    if (started_) return;
    started_ = true;
    // Index loops: a step may add components, which then take their steps too.
    for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->Awake();
    for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->Start();
}

}  // namespace crown

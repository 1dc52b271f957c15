#pragma once

namespace crown {

// A scene object with behaviour: created with its scene, wired by the scene assembly, started
// once when the scene first becomes active, destroyed with the scene.
class Component {
public:
    virtual ~Component() = default;
    // The creation step ("when the component is created"), run once after every component of
    // the scene exists and is wired, before any start step.
    virtual void Awake() {}
    // The start step ("when it first becomes active"), run once after every creation step.
    virtual void Start() {}
};

}  // namespace crown

#pragma once

namespace crown {

// A scene object with behaviour: created with its scene, wired by the scene assembly, started
// once when the scene first becomes active, destroyed with the scene.
class Component {
public:
    virtual ~Component() = default;
    // The start step, run once after every component of the scene exists and is wired.
    virtual void Start() {}
};

}  // namespace crown

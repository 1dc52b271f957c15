#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace crown {

// A point or a velocity in world units.
struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;
};

// Moving bodies and trigger areas; contacts are reported by the objects' names.
class Physics2D {
public:
    // Called when `other` starts or stops touching the trigger `trigger`.
    using ContactFn = std::function<void(std::string_view trigger, std::string_view other)>;

    virtual ~Physics2D() = default;
    // Adds a fixed box-shaped trigger area.
    virtual void AddTrigger(std::string_view name, Vec2 center, Vec2 half_size) = 0;
    // Adds a moving circle.
    virtual void AddBody(std::string_view name, Vec2 position, float radius, Vec2 velocity) = 0;
    // Adds a box the game moves by hand (SetPose), turned by `degrees` counter-clockwise. A
    // `trigger` box reports the other boxes and bodies that start or stop touching it.
    virtual void AddBox(std::string_view name, Vec2 center, Vec2 half_size, float degrees,
                        bool trigger) = 0;
    // Puts a body or box at a place and turning.
    virtual void SetPose(std::string_view name, Vec2 center, float degrees) = 0;
    // Takes a body or box out of every contact (false) or puts it back (true).
    virtual void SetEnabled(std::string_view name, bool on) = 0;
    // Changes a body's velocity.
    virtual void SetVelocity(std::string_view name, Vec2 velocity) = 0;
    // A body's current position.
    virtual Vec2 Position(std::string_view name) const = 0;
    // Removes a body or trigger; unknown names are ignored.
    virtual void Remove(std::string_view name) = 0;
    // Advances the world by one fixed step.
    virtual void Step(float seconds) = 0;
    // Listeners for contacts starting and ending.
    virtual void SetContactListeners(ContactFn on_enter, ContactFn on_exit) = 0;
};

// A world where nothing moves or touches, for runs that do not care.
class NullPhysics2D final : public Physics2D {
public:
    void AddTrigger(std::string_view, Vec2, Vec2) override {}
    void AddBody(std::string_view, Vec2, float, Vec2) override {}
    void AddBox(std::string_view, Vec2, Vec2, float, bool) override {}
    void SetPose(std::string_view, Vec2, float) override {}
    void SetEnabled(std::string_view, bool) override {}
    void SetVelocity(std::string_view, Vec2) override {}
    Vec2 Position(std::string_view) const override { return {}; }
    void Remove(std::string_view) override {}
    void Step(float) override {}
    void SetContactListeners(ContactFn, ContactFn) override {}
};

}  // namespace crown

#pragma once

#include <memory>

#include "platform/Physics2D.h"

namespace crown {

// The game's 2D world on Box2D: every shape is a sensor, so things pass through each other and
// only the contacts count. Triggers and moving boxes the game places by hand; circles move by
// their velocity. Contacts are told after the step (or the call) that made them, never from
// inside Box2D, so a listener may move or remove anything.
class Box2dPhysics2D final : public Physics2D {
public:
    Box2dPhysics2D();
    ~Box2dPhysics2D() override;

    void AddTrigger(std::string_view name, Vec2 center, Vec2 half_size) override;
    void AddBody(std::string_view name, Vec2 position, float radius, Vec2 velocity) override;
    void AddBox(std::string_view name, Vec2 center, Vec2 half_size, float degrees,
                bool trigger) override;
    void SetPose(std::string_view name, Vec2 center, float degrees) override;
    void SetEnabled(std::string_view name, bool on) override;
    void SetVelocity(std::string_view name, Vec2 velocity) override;
    Vec2 Position(std::string_view name) const override;
    void Remove(std::string_view name) override;
    void Step(float seconds) override;
    void SetContactListeners(ContactFn on_enter, ContactFn on_exit) override;

private:
    struct World;
    std::unique_ptr<World> world_;
};

}  // namespace crown

#include "platform/Box2dPhysics2D.h"

#include <box2d/box2d.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace crown {

namespace {

// Box2D is tuned for sizes of about a metre; the game's units are screen-sized.
constexpr float kUnitsPerMetre = 100.0f;
constexpr float kRadiansPerDegree = 0.017453292519943295f;

b2Vec2 to_b2(Vec2 v) {
    return {v.x / kUnitsPerMetre, v.y / kUnitsPerMetre};
}

}  // namespace

struct Box2dPhysics2D::World : b2ContactListener {
    struct Thing {
        b2Body* body = nullptr;
        bool trigger = false;
    };
    struct Contact {
        bool begin;
        std::string trigger, other;
    };

    b2World world{b2Vec2(0.0f, 0.0f)};
    // By name; a body's user data points back at its entry's key.
    std::map<std::string, Thing, std::less<>> things;
    std::vector<Contact> pending;
    ContactFn on_enter, on_exit;
    bool flushing = false;

    World() { world.SetContactListener(this); }

    const std::string* name_of(b2Fixture* f) const {
        return reinterpret_cast<const std::string*>(f->GetBody()->GetUserData().pointer);
    }

    void queue(b2Contact* c, bool begin) {
        const std::string* a = name_of(c->GetFixtureA());
        const std::string* b = name_of(c->GetFixtureB());
        if (!a || !b) return;
        const bool ta = things.at(*a).trigger, tb = things.at(*b).trigger;
        // Only a trigger and something that is not one make a contact worth telling.
        if (ta == tb) return;
        pending.push_back({begin, ta ? *a : *b, ta ? *b : *a});
    }
    void BeginContact(b2Contact* c) override { queue(c, true); }
    void EndContact(b2Contact* c) override { queue(c, false); }

    // Tells the contacts gathered so far; those that the listeners cause are told in turn.
    void flush() {
        if (flushing) return;
        flushing = true;
        for (std::size_t i = 0; i < pending.size(); ++i) {
            const Contact c = pending[i];
            const ContactFn& fn = c.begin ? on_enter : on_exit;
            if (fn) fn(c.trigger, c.other);
        }
        pending.clear();
        flushing = false;
    }

    void add(std::string_view name, b2BodyType type, const b2Shape& shape, Vec2 at, float degrees,
             bool trigger, Vec2 velocity = {}) {
        remove(name);
        auto [it, _] = things.emplace(std::string(name), Thing{});
        b2BodyDef def;
        def.type = type;
        def.position = to_b2(at);
        def.angle = degrees * kRadiansPerDegree;
        def.linearVelocity = to_b2(velocity);
        def.gravityScale = 0.0f;
        // A body left alone must still feel the boxes moved into it.
        def.allowSleep = false;
        def.userData.pointer = reinterpret_cast<uintptr_t>(&it->first);
        it->second.body = world.CreateBody(&def);
        it->second.trigger = trigger;
        b2FixtureDef fix;
        fix.shape = &shape;
        fix.isSensor = true;
        fix.density = 1.0f;
        it->second.body->CreateFixture(&fix);
    }

    void remove(std::string_view name) {
        auto it = things.find(name);
        if (it == things.end()) return;
        // Destroying a touching body ends its contacts while the name is still known.
        world.DestroyBody(it->second.body);
        things.erase(it);
    }

    b2Body* body(std::string_view name) const {
        auto it = things.find(name);
        return it == things.end() ? nullptr : it->second.body;
    }
};

Box2dPhysics2D::Box2dPhysics2D() : world_(std::make_unique<World>()) {}

Box2dPhysics2D::~Box2dPhysics2D() {
    // Nobody hears the contacts that the world's end breaks.
    world_->on_enter = nullptr;
    world_->on_exit = nullptr;
}

void Box2dPhysics2D::AddTrigger(std::string_view name, Vec2 center, Vec2 half_size) {
    b2PolygonShape box;
    box.SetAsBox(half_size.x / kUnitsPerMetre, half_size.y / kUnitsPerMetre);
    world_->add(name, b2_staticBody, box, center, 0.0f, true);
}

void Box2dPhysics2D::AddBody(std::string_view name, Vec2 position, float radius, Vec2 velocity) {
    b2CircleShape circle;
    circle.m_radius = radius / kUnitsPerMetre;
    world_->add(name, b2_dynamicBody, circle, position, 0.0f, false, velocity);
}

void Box2dPhysics2D::AddBox(std::string_view name, Vec2 center, Vec2 half_size, float degrees,
                            bool trigger) {
    b2PolygonShape box;
    box.SetAsBox(half_size.x / kUnitsPerMetre, half_size.y / kUnitsPerMetre);
    // Box2D finds no contacts between two bodies that are not dynamic, so the moving boxes that
    // touch the triggers are dynamic ones that nothing pushes.
    world_->add(name, trigger ? b2_kinematicBody : b2_dynamicBody, box, center, degrees, trigger);
}

void Box2dPhysics2D::SetPose(std::string_view name, Vec2 center, float degrees) {
    if (b2Body* b = world_->body(name)) b->SetTransform(to_b2(center), degrees * kRadiansPerDegree);
}

void Box2dPhysics2D::SetEnabled(std::string_view name, bool on) {
    if (b2Body* b = world_->body(name); b && b->IsEnabled() != on) {
        b->SetEnabled(on);
        world_->flush();
    }
}

void Box2dPhysics2D::SetVelocity(std::string_view name, Vec2 velocity) {
    if (b2Body* b = world_->body(name)) b->SetLinearVelocity(to_b2(velocity));
}

Vec2 Box2dPhysics2D::Position(std::string_view name) const {
    const b2Body* b = world_->body(name);
    if (!b) return {};
    const b2Vec2 p = b->GetPosition();
    return {p.x * kUnitsPerMetre, p.y * kUnitsPerMetre};
}

void Box2dPhysics2D::Remove(std::string_view name) {
    world_->remove(name);
    world_->flush();
}

void Box2dPhysics2D::Step(float seconds) {
    if (!(seconds > 0.0f)) return;
    world_->world.Step(seconds, 1, 1);
    world_->flush();
}

void Box2dPhysics2D::SetContactListeners(ContactFn on_enter, ContactFn on_exit) {
    world_->on_enter = std::move(on_enter);
    world_->on_exit = std::move(on_exit);
}

}  // namespace crown

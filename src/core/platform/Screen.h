#pragma once

#include "platform/Physics2D.h"

namespace crown {

// The device's screen and the finger or pointer on it.
class Screen {
public:
    virtual ~Screen() = default;
    // Screen size in pixels.
    virtual float Width() const = 0;
    virtual float Height() const = 0;
    // Where the pointer or the first finger is, in pixels from the bottom left corner.
    virtual Vec2 PointerPosition() const = 0;
    // Fingers on the screen now (a pressed mouse button counts as one).
    virtual int TouchCount() const = 0;
};

// A screen of fixed size whose pointer a test moves by hand; the default is a 9:16 phone.
class FixedScreen final : public Screen {
public:
    float Width() const override { return width; }
    float Height() const override { return height; }
    Vec2 PointerPosition() const override { return pointer; }
    int TouchCount() const override { return touches; }

    float width = 1080.0f;
    float height = 1920.0f;
    Vec2 pointer{};
    int touches = 0;
};

}  // namespace crown

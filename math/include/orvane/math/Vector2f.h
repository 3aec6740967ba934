#pragma once

#include "FloatingPointEnvironment.h"

namespace orvane {

// Two floats x, y; a point or direction of the plane.
class Vector2f {
public:
    constexpr Vector2f() : x(0.0f), y(0.0f) {}
    constexpr Vector2f(float vx, float vy) : x(vx), y(vy) {}

    float x;
    float y;
};

}  // namespace orvane

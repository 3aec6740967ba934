#pragma once

#include "FloatingPointEnvironment.h"
#include "InstructionSet.h"

namespace orvane {

// Two floats x, y; a point or direction of the plane.
class Vector2f {
public:
    ORVANE_MATH_INSTRUCTION_SET_TAG constexpr Vector2f() noexcept : x(0.0f), y(0.0f) {}
    ORVANE_MATH_INSTRUCTION_SET_TAG constexpr Vector2f(float vx, float vy) noexcept : x(vx), y(vy) {}

    float x;
    float y;
};

}  // namespace orvane

#pragma once

#include "engine/core/math.h"

namespace knockabout {

/// Red, green, blue and opacity from 0 to 1, in sRGB as a designer picks them. White unless told otherwise.
struct Color {
    float R = 1;
    float G = 1;
    float B = 1;
    float A = 1;

    static Color FromVector(Vector4 channels) { return {channels.r, channels.g, channels.b, channels.a}; }
    Vector4 ToVector() const { return {R, G, B, A}; }
    Color WithAlpha(float alpha) const { return {R, G, B, alpha}; }

    Color operator+(const Color& other) const { return FromVector(ToVector() + other.ToVector()); }
    Color operator-(const Color& other) const { return FromVector(ToVector() - other.ToVector()); }
    Color operator*(const Color& other) const { return FromVector(ToVector() * other.ToVector()); }
    Color operator*(float factor) const { return FromVector(ToVector() * factor); }
    bool operator==(const Color&) const = default;
};

}  // namespace knockabout

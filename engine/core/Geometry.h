// Small value types shared by the whole engine: vectors, rectangles, colours.
#pragma once

namespace engine {

struct Vec2 {
    float x = 0, y = 0;
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
    bool operator==(const Vec3&) const = default;
};

struct RectF {
    float x = 0, y = 0, w = 0, h = 0;
    bool contains(float px, float py) const { return px >= x && py >= y && px < x + w && py < y + h; }
};

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    bool operator==(const Color&) const = default;
};

// The portrait virtual canvas every front end letterboxes.
inline constexpr float kCanvasWidth = 720;
inline constexpr float kCanvasHeight = 1280;

}  // namespace engine

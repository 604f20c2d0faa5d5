#pragma once
// Plain values the component layer hands to the Renderer each frame.
#include <cstdint>
#include <vector>

#include "engine/core/math.h"

namespace mc {

// Unit-sized shapes centred on the origin, y up: box 1×1×1; sphere of diameter 1; cylinder and
// capsule of diameter 1 and height 2 (y from -1 to 1, the usual body proportions); plane 1×1 in
// x-z facing +y. Scale them with the model matrix.
enum class PrimitiveKind : std::uint8_t { Box, Sphere, Capsule, Cylinder, Plane, Count };

enum class FogMode : std::uint8_t { None, Linear, Exponential, ExponentialSquared };

struct Fog {
    FogMode mode = FogMode::None;
    Color color{0.0f, 0.0f, 0.0f, 1.0f};
    float startDistance = 0.0f;  // Linear: clear up to here
    float endDistance = 100.0f;  // Linear: fully fogged from here
    float density = 0.05f;       // Exponential kinds, per metre
};

struct CameraView {
    Mat4 view;
    Mat4 projection;
    Vec3 position;
    Color clearColor{0.0f, 0.0f, 0.0f, 1.0f};
    Fog fog;
    Color ambient{0.1f, 0.1f, 0.1f, 1.0f};
    // Lifts the dark: a lit colour c is shown as c^(1 / brightness); 1 shows it as lit.
    float brightness = 1.0f;
};

enum class LightKind : std::uint8_t { Point, Spot };

struct Light {
    LightKind kind = LightKind::Point;
    Vec3 position;
    Vec3 direction{0.0f, -1.0f, 0.0f};  // spot only; need not be normalised
    Color color;
    float intensity = 1.0f;
    // Light falls smoothly to zero at this distance; nothing beyond it is lit.
    float rangeMeters = 10.0f;
    // Full cone angle; the edge softens over this share of the cone (a flashlight's is wide).
    float spotAngleDegrees = 30.0f;
    float coneSoftness = 0.2f;
    // Shadows: the renderer keeps a shadow map for a few such lights (see shadow_schedule.h),
    // told apart from frame to frame by shadowId. Nothing nearer the light than the near
    // distance casts (a flashlight's own hand and gun). A point light's shadows fall downward,
    // within 70 degrees of straight down: casters are ceiling lamps and street lamps.
    bool castsShadows = false;
    std::uint32_t shadowId = 0;
    float shadowNearMeters = 0.1f;

    static Light point(Vec3 position, Color color, float intensity, float rangeMeters) {
        Light l;
        l.position = position;
        l.color = color;
        l.intensity = intensity;
        l.rangeMeters = rangeMeters;
        return l;
    }
    static Light spot(Vec3 position, Vec3 direction, Color color, float intensity, float rangeMeters,
                      float spotAngleDegrees) {
        Light l = point(position, color, intensity, rangeMeters);
        l.kind = LightKind::Spot;
        l.direction = direction;
        l.spotAngleDegrees = spotAngleDegrees;
        return l;
    }
};

// Screen pixels, origin top-left, y down.
struct ScreenRect {
    float x = 0.0f, y = 0.0f, width = 0.0f, height = 0.0f;
};

enum class HAlign : std::uint8_t { Left, Center, Right };
enum class VAlign : std::uint8_t { Top, Middle, Bottom };

// RGBA8 pixels, rows top to bottom.
struct Image {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;

    const std::uint8_t* pixel(int x, int y) const { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }
    bool empty() const { return width <= 0 || height <= 0; }
};

}  // namespace mc

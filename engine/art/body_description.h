#pragma once
// What a body looks like, written as data (content/bodies/*.json): its build, its clothes and
// what has been done to it. A seed then varies the description within small bounds, so a horde
// made from one description has no two alike.
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/art/skeleton.h"
#include "engine/core/math.h"

namespace mc {

enum class ClothingKind : std::uint8_t { Shirt, Jacket, Trousers, Shoes, Cap, Helmet, Vest };

struct ClothingLayer {
    ClothingKind kind = ClothingKind::Shirt;
    Color color{0.4f, 0.4f, 0.45f, 1.0f};
    bool longSleeves = true;  // shirts and jackets
};

enum class MissingArm : std::uint8_t { None, Left, Right };

struct BodyDamage {
    float torn = 0.0f;   // share of the clothes torn away, 0..1
    float rot = 0.0f;    // how far the skin has turned, 0..1
    float blood = 0.0f;  // share of the body under blood, 0..1
    bool ribs = false;   // the chest opened to the ribs
    bool jaw = false;    // the lower jaw gone
    MissingArm arm = MissingArm::None;
};

struct BodyDescription {
    SkeletonProportions proportions;
    float build = 0.5f;  // 0 thin, 1 heavy
    float belly = 0.0f;  // 0..1
    Color skin{0.78f, 0.6f, 0.48f, 1.0f};
    Color hair{0.15f, 0.1f, 0.07f, 1.0f};
    float hairAmount = 1.0f;  // 0 bald, 1 a full head
    std::vector<ClothingLayer> clothes;
    BodyDamage damage;
    float vary = 1.0f;  // how far a seed may move the figures, 0 for a body that must not vary
};

// Reads a description; on bad content returns nothing and says which field in `error`.
std::optional<BodyDescription> bodyDescriptionFromJson(const nlohmann::json& j, std::string& error);

// The description a seed makes of `base`: proportions, colours and the damage's spread moved a
// little. Deterministic.
BodyDescription variedDescription(const BodyDescription& base, std::uint32_t seed);

}  // namespace mc

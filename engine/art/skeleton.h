#pragma once
// The one humanoid skeleton every body shares, so one set of clips animates them all. Bones are
// listed parents first. The rest pose stands on y = 0 facing +z with the arms hanging out at an
// angle, so the arms' flesh stays clear of the torso when the body is built; every bone's rest
// rotation is the identity, so a bone's bind transform is its joint's translation alone.
#include <array>
#include <cstdint>
#include <string_view>

#include "engine/core/math.h"

namespace mc {

enum class Bone : std::uint8_t {
    Hips,
    Spine,
    Chest,
    Neck,
    Head,
    ShoulderL,
    UpperArmL,
    LowerArmL,
    HandL,
    ShoulderR,
    UpperArmR,
    LowerArmR,
    HandR,
    UpperLegL,
    LowerLegL,
    FootL,
    UpperLegR,
    LowerLegR,
    FootR,
    Count
};
inline constexpr size_t kBoneCount = static_cast<size_t>(Bone::Count);
inline constexpr int kNoParent = -1;

// Names used by clips and tests.
inline constexpr std::array<std::string_view, kBoneCount> kBoneNames = {
    "hips",        "spine",  "chest",       "neck",        "head",        "shoulder_l", "upper_arm_l",
    "lower_arm_l", "hand_l", "shoulder_r",  "upper_arm_r", "lower_arm_r", "hand_r",     "upper_leg_l",
    "lower_leg_l", "foot_l", "upper_leg_r", "lower_leg_r", "foot_r"};

// Lengths as fractions of the standing height, times these factors (1 is an adult's).
struct SkeletonProportions {
    float height = 1.75f;
    float head = 1.0f;
    float shoulders = 1.0f;
    float hips = 1.0f;
    float arms = 1.0f;
    float legs = 1.0f;
};

struct Skeleton {
    std::array<int, kBoneCount> parent{};
    // Where each bone turns (its joint) and where it ends (the next joint, or the fingertips,
    // the toes, the crown of the head), in body space of the rest pose.
    std::array<Vec3, kBoneCount> joint{};
    std::array<Vec3, kBoneCount> tip{};

    Vec3 jointOf(Bone b) const { return joint[static_cast<size_t>(b)]; }
    Vec3 tipOf(Bone b) const { return tip[static_cast<size_t>(b)]; }
};

Skeleton buildSkeleton(const SkeletonProportions& p);

// A pose: each bone's turn about its own joint, relative to its parent (the identity is the rest
// pose), and the hips' offset from where they rest.
struct SkeletonPose {
    std::array<Quat, kBoneCount> rotation{};
    Vec3 hipsOffset;
};

// Each bone's skinning matrix for the pose: from the rest pose's body space to the posed body's.
std::array<Mat4, kBoneCount> skinningMatrices(const Skeleton& s, const SkeletonPose& pose);

}  // namespace mc

/*
 * Lays out the rest-pose skeleton from a few proportions and turns a pose into the matrices that
 * move a skinned body. buildSkeleton() sets the heights first, then both sides in one mirrored
 * loop, with joints in body space. skinningMatrices() derives parent-relative offsets from those
 * joints and chains them down the hierarchy, which relies on parents coming before their children.
 */
#include "engine/art/skeleton.h"

namespace mc {

namespace {

constexpr float kArmDroopDegrees = 38.0f;

// Bone::Count as the parent marks the root, stored as the kNoParent that skinningMatrices() tests
// for.
void set(Skeleton& s, Bone b, Bone parent, Vec3 joint, Vec3 tip) {
    size_t i = static_cast<size_t>(b);
    s.parent[i] = parent == Bone::Count ? kNoParent : static_cast<int>(parent);
    s.joint[i] = joint;
    s.tip[i] = tip;
}

}  // namespace

Skeleton buildSkeleton(const SkeletonProportions& p) {
    Skeleton s;
    const float h = p.height;
    // A larger head takes its height from the legs, as a child's does.
    const float headLength = 0.13f * h * p.head;
    // At height 1.75 and head 1.2 the head is 0.273 m, 0.0455 m over the usual 0.2275, so the
    // scale is about 0.951 and the hips drop from 0.9275 to 0.882 m. The height divides here, so
    // it must not be zero.
    const float legScale = p.legs * (1.0f - (headLength - 0.13f * h) / (0.53f * h));
    const float hipY = 0.53f * h * legScale;
    const float torso = h - headLength - hipY;  // hips to the base of the skull
    const float spineY = hipY + 0.22f * torso;
    const float chestY = hipY + 0.48f * torso;
    const float neckY = hipY + 0.86f * torso;
    const float headY = hipY + torso;
    const float shoulderY = hipY + 0.80f * torso;

    set(s, Bone::Hips, Bone::Count, {0.0f, hipY, 0.0f}, {0.0f, spineY, 0.0f});
    set(s, Bone::Spine, Bone::Hips, {0.0f, spineY, 0.0f}, {0.0f, chestY, 0.0f});
    set(s, Bone::Chest, Bone::Spine, {0.0f, chestY, 0.0f}, {0.0f, neckY, 0.0f});
    set(s, Bone::Neck, Bone::Chest, {0.0f, neckY, 0.0f}, {0.0f, headY, 0.01f * h});
    set(s, Bone::Head, Bone::Neck, {0.0f, headY, 0.01f * h}, {0.0f, h, 0.01f * h});

    const float shoulderX = 0.115f * h * p.shoulders;
    const float upperArm = 0.172f * h * p.arms;
    const float lowerArm = 0.150f * h * p.arms;
    const float hand = 0.095f * h * p.arms;
    const float droop = kArmDroopDegrees * kDegToRad;
    for (int side = 0; side < 2; ++side) {
        const float sx = side == 0 ? 1.0f : -1.0f;  // left is +x: the body faces +z
        const Bone shoulder = side == 0 ? Bone::ShoulderL : Bone::ShoulderR;
        const Bone upper = side == 0 ? Bone::UpperArmL : Bone::UpperArmR;
        const Bone lower = side == 0 ? Bone::LowerArmL : Bone::LowerArmR;
        const Bone handBone = side == 0 ? Bone::HandL : Bone::HandR;
        // A unit vector, so the arm's segments keep their lengths at any droop; 38 degrees gives
        // about (0.616, -0.788) on the left.
        const Vec3 dir{sx * std::sin(droop), -std::cos(droop), 0.0f};
        const Vec3 clavicle{sx * 0.02f * h, shoulderY, 0.0f};
        const Vec3 shoulderJoint{sx * shoulderX, shoulderY, -0.005f * h};
        const Vec3 elbow = shoulderJoint + dir * upperArm;
        const Vec3 wrist = elbow + dir * lowerArm;
        set(s, shoulder, Bone::Chest, clavicle, shoulderJoint);
        set(s, upper, shoulder, shoulderJoint, elbow);
        set(s, lower, upper, elbow, wrist);
        set(s, handBone, lower, wrist, wrist + dir * hand);

        const Bone upperLeg = side == 0 ? Bone::UpperLegL : Bone::UpperLegR;
        const Bone lowerLeg = side == 0 ? Bone::LowerLegL : Bone::LowerLegR;
        const Bone foot = side == 0 ? Bone::FootL : Bone::FootR;
        const float hipX = sx * 0.055f * h * p.hips;
        const Vec3 hipJoint{hipX, hipY - 0.02f * h, 0.0f};
        const float ankleY = 0.045f * h;
        const Vec3 ankle{hipX * 1.05f, ankleY, -0.01f * h};
        // Slightly ahead of the line from hip to ankle, so the leg bends forwards at rest.
        const Vec3 knee = lerp(hipJoint, ankle, 0.5f) + Vec3{0.0f, 0.0f, 0.008f * h};
        set(s, upperLeg, Bone::Hips, hipJoint, knee);
        set(s, lowerLeg, upperLeg, knee, ankle);
        set(s, foot, lowerLeg, ankle, Vec3{ankle.x, 0.015f * h, ankle.z + 0.135f * h});
    }
    return s;
}

std::array<Mat4, kBoneCount> skinningMatrices(const Skeleton& s, const SkeletonPose& pose) {
    // Parents come first, so one pass builds every bone's posed transform.
    std::array<Mat4, kBoneCount> posed;
    std::array<Mat4, kBoneCount> skin;
    for (size_t b = 0; b < kBoneCount; ++b) {
        const int parent = s.parent[b];
        // Rest rotations are the identity, so subtracting body-space joints already gives the
        // offset in the parent's frame.
        const Vec3 offset =
            parent == kNoParent ? s.joint[b] + pose.hipsOffset : s.joint[b] - s.joint[static_cast<size_t>(parent)];
        const Mat4 local = Mat4::trs(offset, pose.rotation[b], {1.0f, 1.0f, 1.0f});
        posed[b] = parent == kNoParent ? local : posed[static_cast<size_t>(parent)] * local;
        // Takes the rest joint to the origin before posing, so a bone turns about its own joint.
        // In the rest pose the two cancel to the identity.
        skin[b] = posed[b] * Mat4::trs(-s.joint[b], Quat{}, {1.0f, 1.0f, 1.0f});
    }
    return skin;
}

}  // namespace mc

/*
 * Checks the sample arm's pose against numbers worked out by hand, then the messages that damaged
 * files give. A skeleton made from loaded data starts in its setup pose; the tests change it
 * directly, through skins or through an animation's Apply, and read the result back. Local values
 * such as a rotation can be read straight after a change, while world positions are read after
 * UpdateWorldTransform. The bones and slots are held by reference, so they show later changes to
 * the skeleton.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "SkeletonFixture.h"
#include "engine/skeleton/Skeleton.h"

namespace korvane::test {
namespace {

::testing::AssertionResult Near(glm::vec2 a_actual, glm::vec2 a_expected) {
    // Both differences must be below the tolerance, so a NaN coordinate fails as well.
    if (std::fabs(a_actual.x - a_expected.x) < 1e-5f && std::fabs(a_actual.y - a_expected.y) < 1e-5f)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << a_actual.x << ", " << a_actual.y << ") is not (" << a_expected.x
                                         << ", " << a_expected.y << ")";
}

glm::vec2 Tip(const Bone& a_bone) {
    // The tip lies at the bone's length along its own x axis, placed by the bone's current world
    // transform.
    return a_bone.LocalToWorld({a_bone.GetData().length, 0});
}

TEST(SkeletonPose, ATwoBoneArmTurnedTwiceMatchesTheWorkedNumbers) {
    SkeletonLoader files;
    Skeleton skeleton(files.Load("Skeletons/arm"));
    const Bone& shoulder = *skeleton.FindBone("shoulder");
    const Bone& forearm = *skeleton.FindBone("forearm");
    // The shoulder points up from (1, 2); the elbow is 3 above it, and the forearm points left.
    EXPECT_TRUE(Near({shoulder.GetWorldX(), shoulder.GetWorldY()}, {1, 2}));
    // The forearm's local (3, 0) turned by 90 degrees is (0, 3); added to (1, 2) it gives (1, 5).
    EXPECT_TRUE(Near({forearm.GetWorldX(), forearm.GetWorldY()}, {1, 5}));
    // Half a turn may come out as 180 or -180, which is the same direction.
    EXPECT_NEAR(std::fabs(forearm.GetWorldRotationX()), 180, 1e-4);
    EXPECT_TRUE(Near(Tip(forearm), {-1, 5}));

    // The upper arm's picture is 3 × 1 along its bone.
    std::vector<glm::vec2> corners;
    // The picture spans 0 to 3 along the bone and -0.5 to 0.5 across it. The shoulder takes local
    // (x, y) to (1 - y, 2 + x), so the corner (0, -0.5) lands at (1.5, 2).
    skeleton.FindSlot("upper")->GetAttachment()->ComputeWorldVertices(shoulder, corners);
    ASSERT_EQ(corners.size(), 4u);
    EXPECT_TRUE(Near(corners[0], {1.5f, 2}));
    EXPECT_TRUE(Near(corners[1], {1.5f, 5}));
    EXPECT_TRUE(Near(corners[2], {0.5f, 5}));
    EXPECT_TRUE(Near(corners[3], {0.5f, 2}));

    skeleton.FindBone("shoulder")->scaleX = 2;
    skeleton.UpdateWorldTransform();
    // The doubled scale stretches the forearm's offset from 3 to 6 along the upright shoulder, and
    // 2 + 6 = 8.
    EXPECT_TRUE(Near({forearm.GetWorldX(), forearm.GetWorldY()}, {1, 8}));

    skeleton.SetToSetupPose();
    // The mirror applies before the offset: the shoulder's x becomes -1 + 10 = 9 and the tip's
    // becomes 1 + 10 = 11.
    skeleton.scaleX = -1;
    skeleton.x = 10;
    skeleton.UpdateWorldTransform();
    EXPECT_TRUE(Near({shoulder.GetWorldX(), shoulder.GetWorldY()}, {9, 2})) << "flipped, then placed";
    EXPECT_TRUE(Near(Tip(forearm), {11, 5}));
    EXPECT_TRUE(Near(forearm.WorldToLocal(Tip(forearm)), {2, 0}));
}

TEST(SkeletonPose, TimelinesRunStraightOrSteppedAndSwitchAttachmentsAndOrder) {
    SkeletonLoader files;
    const auto data = files.Load("Skeletons/arm");
    Skeleton skeleton(data);
    const Animation& wave = *data->FindAnimation("wave");
    // The file gives "wave" no duration, so it lasts until its latest key, at 1.
    EXPECT_FLOAT_EQ(wave.GetDuration(), 1);
    Bone& forearm = *skeleton.FindBone("forearm");
    Slot& lower = *skeleton.FindSlot("lower");

    wave.Apply(skeleton, 0.25f, 1);
    // Keys are offsets from the setup pose: a quarter of the way to 90 degrees is 22.5, on top of
    // the setup's 90.
    EXPECT_FLOAT_EQ(forearm.rotation, 90 + 22.5f);
    EXPECT_FLOAT_EQ(forearm.x, 3 + 1) << "halfway to the key at 0.5";
    EXPECT_EQ(lower.GetAttachment()->GetName(), "arm") << "before the first attachment key";
    // The keyed colour replaces the setup's 0.5 and does not multiply it, which would give 0.375.
    EXPECT_FLOAT_EQ(lower.color.g, 0.75f);
    EXPECT_EQ(skeleton.GetDrawOrder().front()->GetData().name, "upper");

    wave.Apply(skeleton, 0.75f, 1);
    EXPECT_FLOAT_EQ(forearm.rotation, 90 + 67.5f);
    // A straight line from the key at 0.5 to the one at 1 would already have reached 3 + 3 here.
    EXPECT_FLOAT_EQ(forearm.x, 3 + 2) << "a stepped key holds until the next";
    EXPECT_EQ(lower.GetAttachment()->GetName(), "fist");
    EXPECT_EQ(skeleton.GetDrawOrder().front()->GetData().name, "lower");

    // The next pass of a loop, or a play backwards, comes back before the first keys.
    wave.Apply(skeleton, 0.25f, 1);
    EXPECT_EQ(lower.GetAttachment()->GetName(), "arm") << "the setup attachment again";
    EXPECT_EQ(skeleton.GetDrawOrder().front()->GetData().name, "upper") << "the setup order again";

    // Half of the way from the current pose.
    skeleton.SetToSetupPose();
    // The reset above puts the rotation back to 90, as the previous Apply left it at 112.5. The
    // key at 1 adds 90, and half of that is 45.
    wave.Apply(skeleton, 1, 0.5f);
    EXPECT_FLOAT_EQ(forearm.rotation, 90 + 45);
}

TEST(SkeletonPose, SkinsSwitchWhatSlotsShowAndUnknownNamesChangeNothing) {
    SkeletonLoader files;
    Skeleton skeleton(files.Load("Skeletons/arm"));
    Slot& upper = *skeleton.FindSlot("upper");
    Slot& lower = *skeleton.FindSlot("lower");
    const auto defaultArm = upper.GetAttachment();
    ASSERT_TRUE(defaultArm);

    EXPECT_FALSE(skeleton.SetSkin("blue"));
    EXPECT_TRUE(skeleton.SetSkin("red"));
    // Both skins call this attachment "arm", so the pointers are compared and not the names.
    ASSERT_NE(upper.GetAttachment(), defaultArm);
    EXPECT_EQ(static_cast<const RegionAttachment&>(*upper.GetAttachment()).GetPlacement().height, 2);
    EXPECT_EQ(lower.GetAttachment()->GetName(), "arm") << "the default skin fills in";

    EXPECT_TRUE(skeleton.SetAttachment("lower", "fist"));
    EXPECT_EQ(lower.GetAttachment()->GetName(), "fist");
    // No skin holds a "claw" and no slot is called "tail"; both calls report failure and leave the
    // fist in place.
    EXPECT_FALSE(skeleton.SetAttachment("lower", "claw"));
    EXPECT_FALSE(skeleton.SetAttachment("tail", "arm"));
    EXPECT_EQ(lower.GetAttachment()->GetName(), "fist");
    EXPECT_TRUE(skeleton.SetAttachment("lower", ""));
    EXPECT_FALSE(lower.GetAttachment());

    // The typed null pointer picks the overload that takes a skin rather than a name.
    skeleton.SetSkin(std::shared_ptr<Skin>());
    EXPECT_EQ(upper.GetAttachment(), defaultArm) << "back to the default skin";
    skeleton.SetSlotsToSetupPose();
    EXPECT_EQ(lower.GetAttachment()->GetName(), "arm");
}

TEST(SkeletonPose, DamagedFilesAreErrorsThatNameTheFileAndThePlace) {
    // A valid list of bones for the cases to build on, so that the part added to it is what fails.
    const std::string bones = R"("bones": [{"name": "root"}])";
    // Some cases hinge on detail. The first text is 12 characters long, so the error falls on
    // column 13. Bone "b" does exist, but after its child, and a parent must come first. The mesh
    // has three vertices, so index 3 is one too far. The last file is well-formed JSON padded with
    // spaces, which leaves its size as the only fault.
    const struct {
        std::string bytes;
        std::string expected;
    } cases[] = {
        {"{ \"bones\": [", "Skeletons/bad.skeleton: not JSON: line 1, column 13: syntax error"},
        {R"({"bones": []})", "Skeletons/bad.skeleton: bones: expected a list of at least one bone"},
        {R"({"bones": [{"name": "a", "parent": "b"}, {"name": "b"}]})", "bones[0].parent: no bone named \"b\""},
        {"{" + bones + R"(, "slots": [{"name": "s", "bone": "ghost"}]})", "slots[0].bone: no bone named \"ghost\""},
        {"{" + bones + R"(, "animations": {"a": {"slots": {"ghost": {"color": [{"time": 0}]}}}}})",
         "animations.a.slots.ghost: no slot named \"ghost\""},
        {"{" + bones + R"(, "animations": {"a": {"bones": {"ghost": {"rotate": [{"time": 0}]}}}}})",
         "animations.a.bones.ghost: no bone named \"ghost\""},
        {"{" + bones + R"(, "animations": {"a": {"bones": {"root": {"rotate": [{"time": 1}, {"time": 0.5}]}}}}})",
         "animations.a.bones.root.rotate[1].time: keys must come in time order from 0"},
        {"{" + bones + R"(, "animations": {"a": {"events": [{"time": 0, "name": "boom"}]}}})",
         "animations.a.events[0].name: no event named \"boom\""},
        {"{" + bones + R"(, "slots": [{"name": "s", "bone": "root"}], "skins": {"default": {"s": {"m": {"type": "mesh",
            "vertices": [0, 0, 1, 0, 0, 1], "uvs": [0, 0, 1, 0, 0, 1], "triangles": [0, 1, 3]}}}}})",
         "skins.default.s.m.triangles: expected indices below the 3 vertices"},
        {"{" + bones + R"(, "pixelsPerUnit": 0})", "pixelsPerUnit: expected a positive number"},
        {"{" + bones + R"(, "atlas": "Atlases/missing"})", "Skeletons/bad.skeleton: atlas: "},
        {"{" + bones + std::string(SkeletonDataAsset::kMaxFileSize, ' ') + "}", "larger than the 8 MiB"},
    };
    for (const auto& c : cases) {
        SkeletonLoader files;
        // The file is added after the loader was made but before Load, which is when it gets read.
        files.files->files["Skeletons/bad.skeleton"] = c.bytes;
        EXPECT_FALSE(files.Load("Skeletons/bad")) << c.expected;
        EXPECT_NE(files.request->GetError().find(c.expected), std::string::npos)
            << files.request->GetError() << "\nexpected: " << c.expected;
        // With a start position of 0, rfind matches only at the beginning, so this checks the
        // prefix also for cases whose expected text leaves it out.
        EXPECT_EQ(files.request->GetError().rfind("Skeletons/bad.skeleton: ", 0), 0u) << files.request->GetError();
    }
}

}  // namespace
}  // namespace korvane::test

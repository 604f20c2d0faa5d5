// The clip library makes its clips from the recipes the game registers at start-up; the engine
// holds none of its own.
#include "engine/audio/clip_library.h"

#include <gtest/gtest.h>

#include <cmath>

namespace mc {
namespace {

synth::Buffer quarterSecondTone() {
    synth::Buffer b(static_cast<size_t>(synth::frames(0.25f)));
    for (size_t i = 0; i < b.size(); ++i) b[i] = std::sin(static_cast<float>(i) * 0.1f);
    return b;
}
synth::Buffer halfSecondTone() {
    synth::Buffer b(static_cast<size_t>(synth::frames(0.5f)));
    for (size_t i = 0; i < b.size(); ++i) b[i] = std::sin(static_cast<float>(i) * 0.2f);
    return b;
}
synth::Buffer loopTone() {
    synth::Buffer b(static_cast<size_t>(synth::frames(1.25f)));
    for (size_t i = 0; i < b.size(); ++i) b[i] = 0.5f * std::sin(static_cast<float>(i) * 0.05f);
    return b;
}

TEST(ClipLibrary, MakesTheRegisteredRecipesAndAgainWhenMoreAreRegistered) {
    std::shared_ptr<const ClipLibrary> before = ClipLibrary::builtIn();
    EXPECT_FALSE(before->contains("engine_test_tone"));
    EXPECT_FALSE(ClipLibrary::synthesise("engine_test_tone").has_value());

    ClipLibrary::registerRecipes(
        {{"engine_test_tone", 0.0f, 0.5f, quarterSecondTone}, {"engine_test_loop", 1.0f, 0.5f, loopTone}});
    std::shared_ptr<const ClipLibrary> after = ClipLibrary::builtIn();
    EXPECT_EQ(ClipLibrary::builtIn(), after);  // made once, shared
    ASSERT_TRUE(after->contains("engine_test_tone"));
    EXPECT_NEAR(after->find("engine_test_tone")->durationSeconds(), 0.25, 1e-3);
    EXPECT_FALSE(after->find("engine_test_tone")->loopable);
    EXPECT_TRUE(after->find("engine_test_loop")->loopable);
    EXPECT_EQ(after->find("Engine_test_tone"), nullptr);  // names are exact
    // A one-shot is brought to its peak; the library holds it quantised.
    auto made = ClipLibrary::synthesise("engine_test_tone");
    ASSERT_TRUE(made.has_value());
    float peak = 0.0f;
    for (float s : made->samples) peak = std::max(peak, std::abs(s));
    EXPECT_NEAR(peak, 0.5f, 0.01f);

    // Registering a name again replaces its recipe.
    ClipLibrary::registerRecipes({{"engine_test_tone", 0.0f, 0.5f, halfSecondTone}});
    EXPECT_NEAR(ClipLibrary::builtIn()->find("engine_test_tone")->durationSeconds(), 0.5, 1e-3);
    EXPECT_EQ(
        std::count(ClipLibrary::builtIn()->names().begin(), ClipLibrary::builtIn()->names().end(), "engine_test_tone"),
        1);
}

}  // namespace
}  // namespace mc

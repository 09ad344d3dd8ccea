/*
 * Runs four visual components for a number of frames and compares what comes out, such as a
 * heading, a count of drawn pictures, a label's text or a material value, with figures worked out
 * by hand.
 */
#include "engine/render/Camera.h"
#include "foundation/visuals/FullscreenSnowController.h"
#include "foundation/visuals/ReflectionCamLimiter.h"
#include "foundation/visuals/RotateToCamera.h"
#include "foundation/visuals/ShowFPS.h"
#include "support/EngineTest.h"

using namespace engine;

using Visuals = EngineTest;

TEST_F(Visuals, ASignTakesTheCamerasHeadingAndKeepsItsOwnTilt) {
    Object& camera = Object::Create("Camera");
    camera.SetTag(Camera::MainTag);
    camera.SetLocalEuler({40, 70, 5});
    Object& sign = Object::Create("Sign");
    sign.SetLocalEuler({10, 0, 20});
    sign.Add<RotateToCamera>();
    RunFrames();
    EXPECT_THAT(sign.WorldEuler(), IsNear(Vec3(10, 70, 20), 0.01f));
}

TEST_F(Visuals, AReflectionCameraDrawsFiveTimesASecond) {
    Object& mirror = Object::Create("Mirror");
    int pictures = 0;
    mirror.Add<Camera>().Rendered.Add([&] { ++pictures; });
    mirror.Add<ReflectionCamLimiter>();
    // Five pictures a second over 2 s make 10; one more or less is allowed for where the first one
    // falls.
    RunFor(2);
    EXPECT_NEAR(pictures, 10, 1);
}

TEST_F(Visuals, TheFrameRateLabelSettlesOnTheFrameTime) {
    const auto& label = Object::Create("Label").Add<ShowFPS>();
    // A frame of 0.04 s is 40 ms, and 1 / 0.04 gives 25 fps; the 120 frames give the figure time
    // to settle.
    RunFrames(120, 0.04f);
    EXPECT_EQ(label.Text(), "40.0 ms (25 fps)");
}

TEST_F(Visuals, TheSnowsIntensityIsClampedOnItsWayToTheMaterial) {
    auto& snow = Object::Create("Snow").Add<Tavrin::Rendering::FullscreenSnowController>();
    snow.material = MakeMaterial();
    snow.SetIntensity(12);
    EXPECT_EQ(snow.material->intensity, 10);
}

/*
 * Puts questions to the engine and checks the answers instead of looking at drawn pixels: which
 * shader a lit surface gets, which material or mesh a renderer holds, which detail level shows at
 * a distance, which camera is the main one and how long particles last. The tests build their
 * objects with Object::Create and, where time matters, move it on with RunFrames or RunFor. Screen
 * size and quality are set through statics, so a test sets them before it asks for anything that
 * depends on them.
 */
#include "engine/core/Application.h"
#include "engine/geometry/Shapes.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Quality.h"
#include "engine/render/Surfaces.h"
#include "engine/render/gl/SurfacePass.h"
#include "support/EngineTest.h"

#include <set>

using namespace engine;

namespace {

using WithoutPictureTest = EngineTest;

TEST_F(WithoutPictureTest, AShaderTakesEveryLampThatReachesInFewCounts) {
    auto texture = std::make_shared<Texture>(2, 2);
    const Material materials[] = {{},
                                  {.texture = texture},
                                  {.smoothness = 0.3f},
                                  {.smoothness = 1, .frozen = 1},
                                  {.blending = Blending::Alpha, .smoothness = 1},
                                  {.blending = Blending::Cutout, .texture = texture},
                                  {.shading = Shading::Unlit}};
    std::set<int> pixelCounts;
    std::set<int> vertexCounts;
    for (const Material& material : materials) {
        for (int pixelLamps = 0; pixelLamps <= 4; ++pixelLamps) {
            for (int vertexLamps = 0; vertexLamps <= gl::Lamps::MostPerVertex; ++vertexLamps) {
                gl::ShaderKey key = gl::SurfacePass::ShaderFor(material, pixelLamps, vertexLamps);
                // An unlit shader must carry no lamp counts, or the same shader would exist once
                // per count. Skipping it here also keeps its zeros out of the two sets.
                if (!key.lit) {
                    EXPECT_EQ(key.lamps + key.vertexLamps, 0);
                    continue;
                }
                EXPECT_GE(key.lamps, pixelLamps);
                EXPECT_GE(key.vertexLamps, vertexLamps);
                pixelCounts.insert(key.lamps);
                vertexCounts.insert(key.vertexLamps);
            }
        }
    }
    // Requests are rounded up to a few steps, so that few shaders need building. Five requests, 0
    // to 4 lamps, end in two counts across all the lit materials, and the larger must be at least
    // 4 to satisfy the checks above.
    EXPECT_EQ(pixelCounts.size(), 2u);
    EXPECT_EQ(vertexCounts.size(), 3u);
}

TEST_F(WithoutPictureTest, AnOwnMaterialIsCopiedAgainWhenTheSlotIsGivenAnotherMaterial) {
    auto shared = MakeMaterial({.color = Colors::Red});
    MeshRenderer& renderer = AddRenderer(Object::Create("Lamp"), nullptr, shared);
    const std::shared_ptr<Material> own = renderer.OwnMaterial();
    ASSERT_NE(own, shared);

    // Putting the shared material back ends the renderer's claim on its first copy. The test still
    // holds that copy, so its address cannot be reused and the comparison with the next one means
    // something.
    renderer.materials[0] = shared;
    const std::shared_ptr<Material> again = renderer.OwnMaterial();
    EXPECT_NE(again, shared);
    EXPECT_NE(again, own);
    again->SetColor("_Color", Colors::Green);
    EXPECT_EQ(shared->color, Colors::Red);

    renderer.materials[0] = own;
    EXPECT_NE(renderer.OwnMaterial(), own) << "a copy that the renderer no longer calls its own is somebody's";
}

TEST_F(WithoutPictureTest, SharedOwnAndOverriddenMaterialsAreThreeThings) {
    auto shared = MakeMaterial({.color = Colors::Red});
    MeshRenderer& first = AddRenderer(Object::Create("First"), nullptr, shared);
    // Cloned before the first renderer makes its own material, so both still start from the shared
    // one.
    MeshRenderer& second = Instantiate(first);

    // Written as "_Color" and read back as "_BaseColor": both names reach the same colour.
    first.OwnMaterial()->SetColor("_Color", Colors::Green);
    EXPECT_EQ(first.OwnMaterial(), first.OwnMaterial());
    EXPECT_EQ(first.ShownMaterial().GetColor("_BaseColor"), Colors::Green);
    // There is only one material, so slot 1 has nothing to copy and gives null.
    EXPECT_EQ(first.OwnMaterial(1), nullptr);

    // Values for one slot win over those for the whole renderer, property by property: blue
    // replaces black, while the 0.5 set for the whole renderer still comes through. Neither makes
    // a copy, so the slot keeps the shared material.
    second.Properties().SetColor("_BaseColor", Colors::Black);
    second.Properties().SetFloat("_Frozen", 0.5f);
    second.Properties(0).SetColor("_BaseColor", Colors::Blue);
    EXPECT_EQ(second.ShownMaterial().color, Colors::Blue);
    EXPECT_EQ(second.ShownMaterial().frozen, 0.5f);
    EXPECT_EQ(second.SharedMaterial(), shared);
    EXPECT_EQ(shared->color, Colors::Red);
    EXPECT_FALSE(shared->HasProperty("_EmissiveExposureWeight"));
}

TEST_F(WithoutPictureTest, AMeshBecomesARenderersOwnOnWriteAndHasBoundsWhileDisabled) {
    auto shared = std::make_shared<Mesh>(Shapes::Box({2, 2, 4}).Build());
    MeshRenderer& renderer = AddRenderer(Object::Create("Box"), shared, MakeMaterial());
    renderer.SetEnabled(false);
    renderer.Owner().SetPose({10, 0, 0}, Euler(0, 90, 0));
    // The quarter turn swaps the half extents 1 and 2 of x and z, so the box reaches from x = 10
    // to 12 and only to 1 along z.
    EXPECT_THAT(renderer.WorldBounds().max, IsNear(Vec3(12, 1, 1), 1e-4f));

    // A simpler form of the shared mesh would not show what is done to the renderer's own.
    renderer.detailLevels = {{20, std::make_shared<Mesh>(Shapes::Box({2, 2, 4}, 0.2f).Build())}};
    EXPECT_EQ(MeshAt(renderer, 30), renderer.detailLevels[0].mesh);
    renderer.OwnMesh().Clear();
    EXPECT_GT(shared->VertexCount(), 0);
    EXPECT_EQ(MeshAt(renderer, 30), renderer.mesh);
}

TEST_F(WithoutPictureTest, OnlyTheLowestLevelWithoutAGpuGivesUpDetailNearerThanItGivesUpDistance) {
    MeshRenderer& renderer =
        AddRenderer(Object::Create("Box"), std::make_shared<Mesh>(Shapes::Box(Vec3(2)).Build()), MakeMaterial());
    renderer.drawDistance = 30;
    renderer.detailLevels = {{10, std::make_shared<Mesh>(Shapes::Box(Vec3(2), 0.2f).Build())}};
    // The null pointer stands for a renderer beyond its draw distance, where no mesh is shown.
    const std::shared_ptr<Mesh> full = renderer.mesh, simpler = renderer.detailLevels[0].mesh, none;
    const struct {
        bool software;
        int level;
        float distance;
        const std::shared_ptr<Mesh>& shown;
    } cases[] = {
        // The camera that follows a car stays some five metres from its nearest side.
        {true, 0, 4.5f, simpler},   {true, 0, 3.5f, full},     {true, 0, 14.5f, simpler}, {true, 0, 15.5f, none},
        {true, 1, 5.5f, full},      {true, 1, 10.5f, simpler}, {false, 0, 5.5f, full},    {false, 0, 6.5f, simpler},
        {false, 0, 17.5f, simpler}, {false, 0, 18.5f, none},
    };
    // At level 0 with a GPU, both limits shrink alike: detail from 10 to about 6 and drawing from
    // 30 to about 18. Without one, drawing ends at about 15, half the distance, but detail already
    // gives way at about 4 instead of 5.
    for (const auto& each : cases) {
        SCOPED_TRACE(testing::Message() << each.software << " " << each.level << " " << each.distance);
        Quality::SetSoftwareRenderer(each.software);
        Quality::SetLevel(each.level);
        EXPECT_EQ(MeshAt(renderer, each.distance), each.shown);
    }
    Quality::SetSoftwareRenderer(false);
}

TEST_F(WithoutPictureTest, ACameraProjectsBothWaysAndReportsItsFrames) {
    Screen::size = {200, 100};
    Camera& camera = Object::Create("Camera").Add<Camera>();
    camera.Owner().SetRotation(Euler(0, 90, 0));
    camera.fieldOfView = 90;
    Vec3 point(4, 2, -4);
    // The camera looks along +x, so the point is 4 deep, 4 to the right and 2 up. At that depth a
    // 90 degree view reaches 4 up and, on a screen twice as wide as high, 8 sideways. Both are
    // half way from centre to edge: 150 of 200 and 75 of 100.
    EXPECT_THAT(camera.WorldToScreen(point), IsNear(Vec3(150, 75, 4), 1e-3f));
    EXPECT_LT(camera.WorldToScreen(-point).z, 0);

    for (bool orthographic : {false, true}) {
        camera.orthographic = orthographic;
        Ray ray = camera.ScreenPointToRay(camera.WorldToScreen(point));
        // Measured from the ray's own origin, so the check holds wherever the ray starts.
        EXPECT_THAT(ray.At(Distance(ray.origin, point)), IsNear(point, 1e-3f));
    }

    EXPECT_EQ(Camera::Main(), nullptr);
    camera.Owner().SetTag(Camera::MainTag);
    EXPECT_EQ(Camera::Main(), &camera);
    // The camera switches itself off from its own event, so finding no main camera afterwards
    // proves that the event was raised.
    camera.Rendered.Add([&] { camera.SetEnabled(false); });
    RunFrames();
    EXPECT_EQ(Camera::Main(), nullptr);
}

/// A camera class of its own, listed apart from the plain ones.
class MirrorCamera : public Camera {};

TEST_F(WithoutPictureTest, TheMainCameraIsTheOldestLiveOneWithTheTag) {
    // The return type is spelled out because a lambda would otherwise return the camera by value.
    const auto tagged = [](Camera& camera) -> Camera& {
        camera.Owner().SetTag(Camera::MainTag);
        return camera;
    };
    Camera& hidden = tagged(Object::Create("Hidden").Add<Camera>());
    hidden.Owner().SetActive(false);
    Object::Create("Untagged").Add<Camera>();
    Camera& disabled = tagged(Object::Create("Disabled").Add<Camera>());
    disabled.SetEnabled(false);
    // Older than the plain camera but of another class, so age has to be compared across classes.
    Camera& mirror = tagged(Object::Create("Mirror").Add<MirrorCamera>());
    Camera& plain = tagged(Object::Create("Plain").Add<Camera>());

    EXPECT_EQ(Camera::Main(), &mirror);
    mirror.Owner().SetTag("Untagged");
    EXPECT_EQ(Camera::Main(), &plain);
    disabled.SetEnabled(true);
    EXPECT_EQ(Camera::Main(), &disabled);
    hidden.Owner().SetActive(true);
    EXPECT_EQ(Camera::Main(), &hidden);
    // The answer is kept between searches, so every change that could alter it must be seen.
    hidden.Owner().DestroyNow();
    EXPECT_EQ(Camera::Main(), &disabled);
    Object& shelf = Object::Create("Shelf");
    shelf.SetActive(false);
    // The camera and its own object stay enabled; the inactive parent alone takes it out of the
    // running.
    disabled.Owner().SetParent(&shelf);
    EXPECT_EQ(Camera::Main(), &plain);
    Camera& later = tagged(Object::Create("Later").Add<Camera>());
    plain.Owner().SetTag("Untagged");
    EXPECT_EQ(Camera::Main(), &later);
}

TEST_F(WithoutPictureTest, ABurstPlaysUntilItsLastParticleHasDied) {
    ParticleSystem& sparks = Object::Create("Sparks").Add<ParticleSystem>([](ParticleSystem& it) {
        it.playOnEnable = false;
        it.looping = false;
        it.duration = 0.2f;
        it.emissionRate = 100;
        it.variation = 0;
    });
    RunFrames();
    EXPECT_FALSE(sparks.IsPlaying());

    sparks.Play();
    RunFor(0.9f);
    // Emission ends after 0.2 s at 100 a second, which makes 20 particles. The default lifetime
    // has to keep the first alive at 0.9 s and let the last die before 1.3 s.
    EXPECT_NEAR(sparks.ParticleCount(), 20, 1);
    EXPECT_TRUE(sparks.IsPlaying());
    RunFor(0.4f);
    EXPECT_FALSE(sparks.IsPlaying());
}

TEST_F(WithoutPictureTest, AnEmitterSwitchedOffAndOnAgainEmitsAgain) {
    ParticleSystem& spray = Object::Create("Spray").Add<ParticleSystem>([](ParticleSystem& it) {
        it.emissionEnabled = false;
        it.emissionRate = 100;
        it.lifetime = 0.2f;
        it.variation = 0;
    });
    RunFor(0.5f);
    EXPECT_EQ(spray.ParticleCount(), 0);

    spray.EnableEmission(true);
    RunFor(0.1f);
    // A tenth of a second at 100 a second gives 10, none of them yet past the lifetime of 0.2 s.
    // The half second spent switched off must not be made up for, or some 50 more would be due.
    EXPECT_NEAR(spray.ParticleCount(), 10, 1);
    spray.EnableEmission(false);
    RunFor(0.5f);
    EXPECT_EQ(spray.ParticleCount(), 0);
    spray.EnableEmission(true);
    RunFor(0.1f);
    EXPECT_NEAR(spray.ParticleCount(), 10, 1);
}

}  // namespace

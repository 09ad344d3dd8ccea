/*
 * Renders small scenes into an offscreen window and judges them by captured pixels. The
 * PictureTest fixture sets up sky, camera and floor; a test adds or changes things and asks Seen
 * or BrightnessAt for the pixel where a point in the world appears. Those calls capture a new
 * picture each time, so a value to compare with has to be read before the scene is changed.
 * Statistics likewise belong to the capture before them.
 */
#include "engine/core/Application.h"
#include "engine/geometry/Shapes.h"
#include "engine/host/Window.h"
#include "engine/physics/Colliders.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Camera.h"
#include "engine/render/Decal.h"
#include "engine/render/Environment.h"
#include "engine/render/Graphics.h"
#include "engine/render/Icon.h"
#include "engine/render/LensFlare.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Mirror.h"
#include "engine/render/Outline.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/render/Quality.h"
#include "engine/render/Snowfall.h"
#include "engine/render/TerrainRenderer.h"
#include "support/EngineTest.h"

#include <filesystem>
#include <map>

using namespace engine;

namespace {

float Brightness(Color color) {
    return (color.r + color.g + color.b) / 3;
}

// Compares red, green and blue as a distance and ignores alpha. The tolerance of 0.08 leaves room
// for rounding and slight shading.
MATCHER_P(LooksLike, expected, "") {
    Vec3 shown(arg.r, arg.g, arg.b);
    *result_listener << "which is " << ToText(shown);
    return Distance(shown, Vec3(expected.r, expected.g, expected.b)) < 0.08f;
}

Material Plain(Color color) {
    return {.shading = Shading::Unlit, .color = color};
}

/// Points the driver at a shader cache of its own, which is empty, as on a new machine. It must come before the window.
class EmptyShaderCache {
public:
    // mkdtemp writes the name it chose over the X's in place, so from here on _folder is the real
    // path.
    EmptyShaderCache() {
        if (!mkdtemp(_folder.data()))
            throw std::runtime_error("Cannot make a folder for the shader cache");
        setenv("MESA_SHADER_CACHE_DIR", _folder.c_str(), 1);
    }
    ~EmptyShaderCache() {
        unsetenv("MESA_SHADER_CACHE_DIR");
        std::filesystem::remove_all(_folder);
    }
    // A copy would remove the same folder a second time.
    EmptyShaderCache(const EmptyShaderCache&) = delete;

private:
    // mkdtemp demands the six X's at the end.
    std::string _folder = std::filesystem::temp_directory_path() / "shader-cache-XXXXXX";
};

/// A grey floor seen from above and behind, with the sun 45 degrees up on the left: shadows fall towards +x.
class PictureTest : public EngineTest {
protected:
    PictureTest() : PictureTest(false) {}
    explicit PictureTest(bool emptyShaderCache)
        : _shaderCache(emptyShaderCache ? std::make_optional<EmptyShaderCache>() : std::nullopt) {
        // The same size as the window, so that WorldToScreen's pixels are those of the captured
        // picture.
        Screen::size = {320, 180};
        // Frames run without being drawn; a picture comes about when a test captures one.
        Graphics::SetDrawsEveryFrame(false);
        Object::Create("Sky").Add<Environment>().atmosphere = {.sunHeading = 270, .sunElevation = 45};
        camera = Object::Create("Camera").Add<Camera>();
        camera->Owner().SetTag(Camera::MainTag);
        LookFrom({0, 6, -8});
        // One metre thick and centred at -0.5, so its top is y = 0, where the tests look.
        floor = AddBox({0, -0.5f, 0}, {40, 1, 40}, {.color = Colors::Gray});
        MarkStatic(floor->Owner());
    }

    static MeshRenderer& AddBox(Vec3 center, Vec3 size, Material material = {}) {
        Object& object = Object::Create("Box");
        object.SetPosition(center);
        return AddRenderer(object, std::make_shared<Mesh>(Shapes::Box(size).Build()), MakeMaterial(material));
    }

    void LookFrom(Vec3 eye, Vec3 target = {}) {
        camera->Owner().SetPosition(eye);
        camera->Owner().LookAt(target);
    }

    // The point need not be visible: this gives the colour of whatever lies in front of it on the
    // same line of sight.
    Color Seen(Vec3 point) {
        Vec3 pixel = camera->WorldToScreen(point);
        return Graphics::Capture().At(int(pixel.x), int(pixel.y));
    }
    float BrightnessAt(Vec3 point) { return Brightness(Seen(point)); }

    // Declared before the window because members are built in this order: the variable must be set
    // before the driver starts. It is also removed only after the window has closed.
    std::optional<EmptyShaderCache> _shaderCache;
    Window window{{.width = 320, .height = 180, .offscreen = true}};
    Ref<Camera> camera;
    Ref<MeshRenderer> floor;
};

TEST_F(PictureTest, WhatStandsStillAlwaysCastsAShadowNearAndFar) {
    float sunlit = BrightnessAt({4, 0, 0});
    // Eight high under a sun at 45 degrees, the wall throws its shadow to about x = 8.5, which
    // covers x = 4. It ends at z = 4, so z = 12 stays in the sun.
    MeshRenderer& wall = AddBox({0, 4, 0}, {1, 8, 8});
    MarkStatic(wall.Owner());

    for (int level = 0; level < Quality::LevelCount; ++level) {
        Quality::SetLevel(level);
        for (Vec3 eye : {Vec3(4, 6, -8), Vec3(4, 40, -40)}) {
            LookFrom(eye);
            EXPECT_LT(BrightnessAt({4, 0, 0}), sunlit - 0.1f) << level << " " << ToText(eye);
            EXPECT_NEAR(BrightnessAt({4, 0, 12}), sunlit, 0.03f) << level << " " << ToText(eye);
        }
    }
    wall.SetEnabled(false);
    EXPECT_NEAR(BrightnessAt({4, 0, 0}), sunlit, 0.03f);
}

TEST_F(PictureTest, AMovingThingsShadowFollowsTheSwitchAndLeavesNoTrace) {
    // The shadow of something 3 up falls 3 towards +x: from x = 0 onto 3, and from -6 onto -3.
    Object& crate = AddBox({0, 3, 0}, Vec3(2)).Owner();
    float sunlit = BrightnessAt({3, 0, 0});

    camera->renderShadows = true;
    EXPECT_LT(BrightnessAt({3, 0, 0}), sunlit - 0.1f);
    crate.SetPosition({-6, 3, 0});
    EXPECT_NEAR(BrightnessAt({3, 0, 0}), sunlit, 0.02f);
    EXPECT_LT(BrightnessAt({-3, 0, 0}), sunlit - 0.1f);
    camera->renderShadows = false;
    EXPECT_NEAR(BrightnessAt({-3, 0, 0}), sunlit, 0.02f);
}

TEST_F(PictureTest, AMovingThingOutOfSightStillCastsTheShadowThatFallsInSight) {
    float sunlit = BrightnessAt({0, 0, 0});
    camera->renderShadows = true;
    // Far to the left and high: the sun throws its shadow onto the middle of the picture.
    Object& crate = AddBox({-10, 10, 0}, Vec3(2)).Owner();
    // Makes sure of the premise: the crate itself must be out of view, or the test would show
    // nothing.
    EXPECT_FALSE(camera->CurrentView().Sees(crate.Get<MeshRenderer>()->WorldBounds()));
    EXPECT_LT(BrightnessAt({0, 0, 0}), sunlit - 0.1f);
    // Behind the viewer its shadow falls behind too, and leaves no trace.
    crate.SetPosition({0, 3, -14});
    EXPECT_NEAR(BrightnessAt({0, 0, 0}), sunlit, 0.02f);
}

TEST_F(PictureTest, AtTheLowLevelAMovingThingsShadowIsDrawnCoarserAndStillFalls) {
    Object& ball = Object::Create("Ball");
    ball.SetPosition({0, 3, 0});
    AddRenderer(ball, std::make_shared<Mesh>(Shapes::Sphere(1, 96).Build()), MakeMaterial({}));
    const float sunlit = BrightnessAt({3, 0, 0});
    std::map<int, int> shadowTriangles;
    for (int level : {1, 0}) {
        Quality::SetLevel(level);
        camera->renderShadows = false;
        // With the switch off this counts the triangles without the ball's shadow; the difference
        // to the next picture is what the shadow costs.
        Graphics::Capture();
        const int bare = Graphics::LastStatistics().triangles;
        camera->renderShadows = true;
        EXPECT_LT(BrightnessAt({3, 0, 0}), sunlit - 0.1f) << level;
        // Reads the picture that BrightnessAt took on the line above, so no other capture may come
        // between.
        shadowTriangles[level] = Graphics::LastStatistics().triangles - bare;
    }
    EXPECT_LT(shadowTriangles[0], shadowTriangles[1] / 4);
}

TEST_F(PictureTest, OnlyTheSolidPartsOfAMeshCastAShadow) {
    // Three cubes side by side in one mesh, the middle one see-through; each throws its shadow 2 m towards +x.
    Shape parts;
    // Cubes at x = -5, 0 and 5 and 2 up put their shadows at -3, 2 and 7. Each takes the material
    // with its own number.
    for (int i = 0; i < 3; ++i)
        parts.Add(Shapes::Box(Vec3(1.5f)).Paint({.material = i}), {float(i - 1) * 5, 2, 0});
    const float sunlit = BrightnessAt({2, 0, 0});
    for (bool standsStill : {true, false}) {
        Object& object = Object::Create(standsStill ? "Still" : "Moving");
        MeshRenderer& renderer = AddRenderer(object, std::make_shared<Mesh>(parts.Build()), MakeMaterial({}));
        renderer.materials = {MakeMaterial({}), MakeMaterial({.blending = Blending::Alpha}), MakeMaterial({})};
        if (standsStill)
            MarkStatic(object);
        // Still things cast their shadow without the switch, moving ones need it.
        camera->renderShadows = !standsStill;
        EXPECT_LT(BrightnessAt({-3, 0, 0}), sunlit - 0.1f) << object.Name();
        EXPECT_NEAR(BrightnessAt({2, 0, 0}), sunlit, 0.03f) << object.Name();
        EXPECT_LT(BrightnessAt({7, 0, 0}), sunlit - 0.1f) << object.Name();
        object.DestroyNow();
    }
}

TEST_F(PictureTest, ABlobLiesOnTheGroundUnderItsOwner) {
    // The fixture's floor is only a picture; this gives it a solid body of the same size.
    floor->Owner().Add<BoxCollider>().SetSize({40, 1, 40});
    float open = BrightnessAt({});
    // It has no mesh, so nothing but the blob can darken the floor under it.
    Object& thing = Object::Create("Thing");
    thing.SetPosition({0, 0.8f, 0});
    thing.Add<BlobShadow>();
    EXPECT_LT(BrightnessAt({}), open - 0.15f);
    thing.SetPosition({0, 5, 0});
    EXPECT_NEAR(BrightnessAt({}), open, 0.01f);
}

TEST_F(PictureTest, LampsLightWhatIsInTheirRangeAndCone) {
    Scene::Find<Environment>()->atmosphere = Atmosphere::Night();
    Color dark = Seen({3, 0, 0});
    Light& lamp = Object::Create("Lamp").Add<Light>();
    lamp.Owner().SetPose({0, 2, 0}, Euler(90, 0, 0));
    lamp.color = Colors::Red;
    // From 2 up, the floor at x = 3 is 3.6 away and in range, while x = 7 is 7.3 away and out of
    // it.
    lamp.range = 6;

    EXPECT_GT(Seen({3, 0, 0}).r, dark.r + 0.08f);
    EXPECT_THAT(Seen({7, 0, 0}), LooksLike(dark));
    lamp.kind = LightKind::Spot;
    EXPECT_GT(Seen({}).r, dark.r + 0.2f);
    // Pointing straight down, the spot would need to reach 56 degrees to the side to light x = 3.
    EXPECT_NEAR(Seen({3, 0, 0}).r, dark.r, 0.01f);
}

TEST_F(PictureTest, EachOfSeveralLampsLightsItsOwnPatch) {
    // The coarse floor takes its lamps by its pixels, a fine sheet over it by its vertices, up to eight of them.
    Scene::Find<Environment>()->atmosphere = Atmosphere::Night();
    LookFrom({0, 12, -9});
    MeshRenderer& sheet = AddRenderer(
        Object::Create("Sheet"),
        std::make_shared<Mesh>(
            Shapes::Sheet(96, 16, [](float u, float v) { return Vec3(u * 24 - 12, 0.05f, v * 4 - 2); }).Build()),
        MakeMaterial({}));
    const struct {
        bool fine;
        int lamps;
    } cases[] = {{false, 1}, {false, 3}, {false, 4}, {true, 1}, {true, 5}, {true, 8}};
    for (auto [fine, count] : cases) {
        sheet.SetEnabled(fine);
        std::vector<Object*> lamps;
        std::vector<Color> dark;
        for (int i = 0; i < count; ++i) {
            // Eight patches run from x = -9.1 to 9.1.
            Vec3 patch(float(i) * 2.6f - 9.1f, 0, 0);
            // Earlier lamps are already lit, but they reach only 1.8 and the patches are 2.6
            // apart, so this one is still dark.
            dark.push_back(Seen(patch));
            lamps.push_back(&Object::Create("Lamp"));
            lamps.back()->SetPosition(patch + Vec3(0, 0.8f, 0));
            Light& light = lamps.back()->Add<Light>();
            light.color = Colors::Red;
            light.range = 1.8f;
        }
        for (int i = 0; i < count; ++i)
            EXPECT_GT(Seen({float(i) * 2.6f - 9.1f, 0, 0}).r, dark[i].r + 0.08f) << fine << " " << count << " " << i;
        for (Object* lamp : lamps)
            lamp->DestroyNow();
    }
}

TEST_F(PictureTest, LampsAndRoomsNeedNoShaderThatTheWarmUpLeftOut) {
    Graphics::WarmUp();
    // Draws the plain scene once before the lamps and the room come in.
    Graphics::Capture();
    Scene::Find<Environment>()->atmosphere = Atmosphere::Night();
    Light& wide = Object::Create("Street lamp").Add<Light>();
    wide.Owner().SetPosition({0, 4, 0});
    wide.range = 14;
    Light& spot = Object::Create("Headlamp").Add<Light>();
    spot.Owner().SetPose({0, 3, 0}, Euler(90, 0, 0));
    spot.kind = LightKind::Spot;
    spot.range = 8;
    Interior& shop = Object::Create("Shop").Add<Interior>();
    shop.center = {3, 1, 0};
    shop.size = {2, 2, 2};

    // Coarse and fine things, so that some take the lamps by their pixels, some by their vertices and some both ways.
    auto texture = std::make_shared<Texture>(2, 2);
    const Material looks[] = {{},
                              {.texture = texture},
                              {.smoothness = 0.3f},
                              {.blending = Blending::Alpha, .color = {1, 1, 1, 0.5f}, .texture = texture}};
    // The things stand from x = -3 to 2.5 in steps of 0.5. The shop begins at x = 2, so the last
    // ones reach into it and the first stand outside.
    float x = -3;
    for (const Material& look : looks) {
        for (int sides : {4, 10, 40}) {
            Object& thing = Object::Create("Thing");
            thing.SetPosition({x, 0.7f, 1});
            AddRenderer(thing, std::make_shared<Mesh>(Shapes::Sphere(0.7f, sides).Build()), MakeMaterial(look));
            x += 0.5f;
        }
    }
    Graphics::Capture();
    // Each look was drawn at three finenesses under both lamps, and none of it may need a program
    // that had not been prepared.
    EXPECT_EQ(Graphics::LastStatistics().unforeseenPrograms, 0);
}

// Begins without cached shaders, so that the warm-up really has to compile them.
class FirstStartTest : public PictureTest {
protected:
    FirstStartTest() : PictureTest(true) {}
};

TEST_F(FirstStartTest, TheWarmUpThatCompilesOnSideThreadsLeavesThePicturesAndNoCommonShaderOut) {
    Graphics::WarmUp();
    Graphics::Capture();
    Interior& shop = Object::Create("Shop").Add<Interior>();
    // Centred on the origin, the room holds both boxes, so they are drawn with a room's light.
    shop.size = Vec3(6);
    AddBox({-1, 0.5f, 0}, Vec3(1), {.smoothness = 0.9f});
    AddBox({1, 0.5f, 0}, Vec3(1), Plain(Colors::Red));
    // The point lies on the face turned to the camera. The unlit red must come through unchanged
    // by the room.
    EXPECT_THAT(Seen({1, 0.5f, -0.5f}), LooksLike(Colors::Red));
    EXPECT_EQ(Graphics::LastStatistics().unforeseenPrograms, 0);
}

TEST_F(PictureTest, ARoomHasItsOwnLightAndNoSnow) {
    Scene::Find<Environment>()->atmosphere.sunIntensity = 0;
    Interior& room = Object::Create("Room").Add<Interior>();
    room.size = {4, 4, 4};
    // The room's light is warm, with more red than blue; outside its walls at x = 2, what the sky
    // gives without the sun is bluish.
    EXPECT_GT(Seen({}).r, Seen({}).b);
    EXPECT_LT(Seen({4, 0, 0}).r, Seen({4, 0, 0}).b);

    // Now the room holds the camera and all that it sees, so adding snow must not change a single
    // byte.
    room.size = Vec3(100);
    Picture clear = Graphics::Capture();
    Object::Create("Snow").Add<Snowfall>().material = MakeMaterial();
    EXPECT_TRUE(Graphics::Capture().rgba == clear.rgba);
    room.size = Vec3(1);
    Picture snowing = Graphics::Capture();
    // Pictures with and without snow must differ in a small room, or the equality above would
    // prove nothing.
    Scene::Find<Snowfall>()->material->SetFloat("_Intensity", 0);
    EXPECT_FALSE(Graphics::Capture().rgba == snowing.rgba);
}

TEST_F(PictureTest, SeeThroughThingsBlendFromBackToFrontAndFadeByProperties) {
    LookFrom({0, 1, -8}, {0, 1, 0});
    // Made before the one behind it, so drawing in order of creation would blend the two wrongly.
    MeshRenderer& front = AddBox({0, 1, -2}, Vec3(1), Plain({1, 0, 0, 0.5f}));
    MeshRenderer& back = AddBox({0, 1, 0}, Vec3(1), Plain(Colors::Blue));
    front.materials[0]->blending = back.materials[0]->blending = Blending::Alpha;

    // Half of red over blue leaves (0.5, 0, 0.5).
    EXPECT_THAT(Seen({0, 1, 0}), LooksLike(Color{0.5f, 0, 0.5f}));
    // Set for this renderer's slot alone; the material keeps its alpha of 0.5.
    front.Properties(0).SetColor("_BaseColor", {1, 0, 0, 0});
    EXPECT_THAT(Seen({0, 1, 0}), LooksLike(Colors::Blue));
}

TEST_F(PictureTest, EmissionAndFrostShow) {
    MeshRenderer& paint = AddBox({0, 1, 0}, Vec3(2), {.color = {0.4f, 0, 0}, .smoothness = 0.8f});
    Color bare = Seen({0, 2, 0});
    paint.Properties().SetFloat("_Frozen", 1);
    EXPECT_GT(Seen({0, 2, 0}).g, bare.g + 0.2f);

    // Takes the frost off again, so that the following colours are due to the material alone.
    paint.Properties().Clear();
    paint.OwnMaterial()->SetColor("_EmissionColor", Colors::Green * 3);
    EXPECT_GT(Seen({0, 2, 0}).g, 0.9f);
    // The emission colour is still set; without its keyword it must have no effect.
    paint.OwnMaterial()->SetKeyword("_EMISSION", false);
    EXPECT_THAT(Seen({0, 2, 0}), LooksLike(bare));
}

TEST_F(PictureTest, AnOutlineSurroundsItsThingAlsoBehindAWall) {
    LookFrom({0, 1, -8}, {0, 1, 0});
    Outline& outline = AddBox({0, 1, 0}, {2, 2, 0.01f}).Owner().Add<Outline>();
    outline.profile = {.color = Colors::Green, .width = 16};
    AddBox({0, 1, -2}, {6, 6, 0.1f}, Plain(Colors::Blue));
    // The thing ends at x = 1, so this point sees only the outline, which is 16 wide.
    Vec3 justOutside(1.1f, 1, 0);

    EXPECT_THAT(Seen(justOutside), LooksLike(Colors::Blue));
    outline.highlighted = true;
    EXPECT_THAT(Seen(justOutside), LooksLike(Colors::Green));
    // The outline surrounds the thing but does not fill it: in the middle the wall still shows.
    EXPECT_THAT(Seen({0, 1, 0}), LooksLike(Colors::Blue));
    outline.profile.seeThrough = false;
    EXPECT_THAT(Seen(justOutside), LooksLike(Colors::Blue));
}

TEST_F(PictureTest, MeshesFollowEditsMirroringDistanceAndLayers) {
    Color ground = Seen({0, 1, 0});
    MeshRenderer& box = AddBox({0, 1, 0}, Vec3(1), Plain(Colors::White));
    EXPECT_THAT(Seen({0, 1, 0}), LooksLike(Colors::White));

    box.OwnMesh() = Shapes::Card(Vec2(2)).Tint(Colors::Red).Build();
    // A negative scale turns the winding of the triangles round, and the card must not vanish as
    // if seen from its back.
    box.Owner().SetLocalScale({-1, 1, 1});
    EXPECT_THAT(Seen({0, 1, 0}), LooksLike(Colors::Red));
    std::ranges::fill(box.OwnMesh().colors, Colors::Blue);
    // The colours were written straight into the mesh, so it has to be told that they changed.
    box.OwnMesh().MarkChanged();
    EXPECT_THAT(Seen({0, 1, 0}), LooksLike(Colors::Blue));

    // The camera is about 9.4 away, beyond the 5 where this level takes over and beyond the draw
    // distance of 6 set next.
    box.detailLevels = {{5, std::make_shared<Mesh>(Shapes::Box(Vec3(1)).Tint(Colors::Green).Build())}};
    EXPECT_THAT(Seen({0, 1, 0}), LooksLike(Colors::Green));
    box.drawDistance = 6;
    EXPECT_THAT(Seen({0, 1, 0}), LooksLike(ground));
    box.drawDistance = Infinity;
    box.Owner().SetLayer(31);
    camera->cullingMask = ~LayerMask::Of(31);
    EXPECT_THAT(Seen({0, 1, 0}), LooksLike(ground));
}

TEST_F(PictureTest, DecalsLinesFlaresAndParticlesShowWhereTheyAre) {
    Color ground = Seen({-4, 0, 2});
    Decal& decal = Object::Create("Decal").Add<Decal>();
    decal.Owner().SetPose({-4, 0, 0}, Euler(90, 0, 0));
    decal.material = MakeMaterial(Plain(Colors::Red));

    LineRenderer& line = Object::Create("Line").Add<LineRenderer>();
    line.positions = {{-1, 1, 0}, {1, 1, 0}};
    line.width = 0.4f;
    line.startColor = line.endColor = Colors::Blue;

    Object& lamp = Object::Create("Lamp");
    lamp.SetPosition({4, 1, 0});
    lamp.Add<LensFlare>().size = 3;

    ParticleSystem& smoke = Object::Create("Smoke").Add<ParticleSystem>();
    smoke.Owner().SetPosition({0, 1, 5});
    // Particles without speed stay where they are born, so the smoke gathers at the point that is
    // read.
    smoke.startSpeed = 0;
    smoke.startColor = Colors::Black;
    // Gives the smoke time to build up; the decal, the line and the flare would show at once.
    RunFor(1);

    EXPECT_THAT(Seen({-4, 0, 0}), LooksLike(Colors::Red));
    EXPECT_THAT(Seen({-4, 0, 2}), LooksLike(ground));
    EXPECT_THAT(Seen({0, 1, 0}), LooksLike(Colors::Blue));
    EXPECT_GT(BrightnessAt({4, 1, 0}), 0.9f);
    EXPECT_LT(BrightnessAt({0, 1, 5}), 0.15f);
}

TEST_F(PictureTest, AFlareThatWorksOutItsIntensityIsAskedOnlyForAPicture) {
    LensFlare& flare = Object::Create("Lamp").Add<LensFlare>();
    flare.Owner().SetPosition({4, 1, 0});
    flare.size = 3;
    int asked = 0;
    float shown = 0;
    // Counts the call and then gives back the shown value.
    flare.intensityWhenDrawn = [&] { return ++asked, shown; };
    RunFor(1);
    // A second of frames passed, but none of them was drawn.
    EXPECT_EQ(asked, 0);

    const float dark = BrightnessAt({4, 1, 0});
    EXPECT_GT(asked, 0);
    shown = 1;
    EXPECT_GT(BrightnessAt({4, 1, 0}), Max(dark + 0.3f, 0.9f));
}

TEST_F(PictureTest, TerrainShowsItsLayers) {
    // The floor's top lies at the same height as the flat terrain and would compete with it for
    // the pixels.
    floor->SetEnabled(false);
    auto data = std::make_shared<TerrainData>();
    data->size = {40, 1, 40};
    data->Sculpt(41, [](float, float) { return 0.f; });
    // Weight 1 for layer 1 where x is over 20 and for layer 0 elsewhere: at x = 30, layer 1 gives
    // true == true and layer 0 gives false == true. With the terrain moved by -20, the border is
    // at x = 0 in the world.
    data->Paint(40, 2, [](float x, float, int layer) { return float((x > 20) == (layer == 1)); });
    Object& terrain = Object::Create("Terrain");
    terrain.SetPosition({-20, 0, -20});
    terrain.Add<TerrainRenderer>([&](TerrainRenderer& it) {
        it.data = data;
        it.layerColors = {Colors::Red, Colors::Blue};
        it.material = MakeMaterial(Plain(Colors::White));
    });
    EXPECT_THAT(Seen({-4, 0, 0}), LooksLike(Colors::Red));
    EXPECT_THAT(Seen({15, 0, 15}), LooksLike(Colors::Blue));
}

TEST_F(PictureTest, AMirrorShowsWhatIsBeforeItOnTheSameSide) {
    LookFrom({-1, 2.5f, -4}, {0, 2, 0});
    Object& glass = Object::Create("Mirror");
    glass.SetPose({0, 2, 0}, Euler(0, 180, 0));
    AddMirror(glass, {4, 3});
    // Six before the glass at x = 2, its image must appear six behind it, still at x = 2. A mirror
    // that swapped the sides would show it at -2.
    AddBox({2, 2, -6}, Vec3(1), Plain(Colors::Red));

    // As a camera that is on for a few frames a second is, in a game whose frames are not all drawn.
    RunFrames();
    glass.Require<Camera>().SetEnabled(false);
    // The sight lines to both points cross the glass. Red less green tells the box from its
    // surroundings, however bright they are.
    EXPECT_GT(Seen({2, 2, 6}).r - Seen({2, 2, 6}).g, 0.7f);
    EXPECT_LT(Seen({-2, 2, 6}).r - Seen({-2, 2, 6}).g, 0.3f);
}

TEST_F(PictureTest, TheOverlayIsClippedShowsIconsAndOutlastsTheCamera) {
    MeshRenderer& model = AddBox({0, 50, 0}, Vec3(1), Plain(Colors::Green));
    // The icon has to be made from an inactive model, which must not appear in the world either.
    model.Owner().SetActive(false);
    std::shared_ptr<Texture> icon = MakeIcon(model.Owner());
    AddBox({}, {40, 1, 40}, Plain(Colors::Blue));
    Graphics::DrawingOverlay.Add(camera.Get(), [&](DrawList& list) {
        // The clip stops at x = 20 although the rectangle goes on to 40, so the pixel at 30 still
        // shows the world.
        list.SetStyle({.clip = Rect{{0, 0}, {20, 40}}});
        list.AddRect({{0, 0}, {40, 40}}, Colors::Red);
        // A new style replaces the whole old one, so the clip no longer applies.
        list.SetStyle({.texture = icon});
        list.AddRect({{100, 0}, {160, 60}}, Colors::White);
    });

    for (bool withCamera : {true, false}) {
        camera->SetEnabled(withCamera);
        Picture picture = Graphics::Capture();
        EXPECT_THAT(picture.At(10, 10), LooksLike(Colors::Red));
        EXPECT_THAT(picture.At(30, 10), LooksLike(Colors::Blue));
        EXPECT_THAT(picture.At(130, 30), LooksLike(Colors::Green));
        // Near the icon's corner the model leaves the texture see-through.
        EXPECT_THAT(picture.At(101, 1), LooksLike(Colors::Blue));
    }
}

TEST_F(PictureTest, SeeThroughAndAddedOverlayColoursMixWithWhatIsUnderThem) {
    AddBox({}, {40, 1, 40}, Plain(Colors::Blue));
    const Color halfRed(1, 0, 0, 0.5f);
    const Color halfWhite(1, 1, 1, 0.5f);
    Graphics::DrawingOverlay.Add(camera.Get(), [&](DrawList& list) {
        // The two rectangles overlap between x = 20 and 40. The added ones further right overlap
        // between 120 and 140, so each mixture has a pixel of its own.
        list.AddRect({{0, 0}, {40, 40}}, halfRed);
        list.AddRect({{20, 0}, {60, 40}}, halfWhite);
        list.SetStyle({.additive = true});
        list.AddRect({{100, 0}, {140, 40}}, Color(0, 1, 0, 0.5f));
        list.AddRect({{120, 0}, {160, 40}}, Color(1, 0, 0, 0.5f));
    });

    // Over the world's picture as it is drawn, and over the last one once no camera draws.
    const Color under = Colors::Blue;
    auto over = [](Color top, Color below) { return Lerp(below, top, top.a); };
    for (bool withCamera : {true, false}) {
        camera->SetEnabled(withCamera);
        Picture picture = Graphics::Capture();
        EXPECT_THAT(picture.At(10, 10), LooksLike(over(halfRed, under)));
        // Half red over blue is (0.5, 0, 0.5), and half white over that (0.75, 0.5, 0.75), so the
        // drawing order shows.
        EXPECT_THAT(picture.At(30, 10), LooksLike(over(halfWhite, over(halfRed, under))));
        EXPECT_THAT(picture.At(50, 10), LooksLike(over(halfWhite, under)));
        // Adding leaves what is below in full and puts the colour times its alpha on top, here 0.5
        // of green.
        EXPECT_THAT(picture.At(110, 10), LooksLike(Color(under.r, under.g + 0.5f, under.b)));
        EXPECT_THAT(picture.At(130, 10), LooksLike(Color(under.r + 0.5f, under.g + 0.5f, under.b)));
        EXPECT_THAT(picture.At(80, 10), LooksLike(under));
    }
}

TEST_F(PictureTest, WithoutACameraTheLastPictureShowsEvenIfItsFrameWentUndrawn) {
    MeshRenderer& box = AddBox({}, Vec3(2), Plain(Colors::Red));
    // The camera has seen the red box in these frames, but no picture of them was drawn.
    RunFrames();
    camera->Owner().SetActive(false);
    RunFrames();
    EXPECT_THAT(Seen({}), LooksLike(Colors::Red));
    // The picture is already kept, so a change in the scene must not reach it while no camera
    // draws.
    box.SetEnabled(false);
    EXPECT_THAT(Seen({}), LooksLike(Colors::Red));
}

TEST_F(PictureTest, ImageEffectsActOnlyWhileTheVolumeIsEnabled) {
    float plain = Brightness(Graphics::Capture().At(2, 2));
    auto& volume = camera->Owner().Add<PostProcessVolume>();
    EXPECT_LT(Brightness(Graphics::Capture().At(2, 2)), plain - 0.05f);
    volume.SetEnabled(false);
    // Exactly equal: a disabled volume must leave no trace at all.
    EXPECT_EQ(Brightness(Graphics::Capture().At(2, 2)), plain);
}

}  // namespace

TEST_F(PictureTest, StarsShowOnlyInASkyThatHasThem) {
    const auto brightSpecks = [&](float stars) {
        Atmosphere night = Atmosphere::Night();
        night.stars = stars;
        // Clouds are made fully transparent, so that no bright patch of them is taken for a star.
        night.cloudColor.a = 0;
        Scene::Find<Environment>()->atmosphere = night;
        LookFrom({0, 1, 0}, {0, 30, 40});
        const Picture picture = Graphics::Capture();
        std::vector<float> values;
        for (int y = 0; y < picture.height; ++y)
            for (int x = 0; x < picture.width; ++x)
                values.push_back(Brightness(picture.At(x, y)));
        std::vector<float> sorted = values;
        std::ranges::sort(sorted);
        // The median stands for the bare sky, as a few stars among 320 * 180 pixels hardly move
        // it. A speck has to be brighter by 0.15.
        const float usual = sorted[sorted.size() / 2];
        return std::ranges::count_if(values, [&](float value) { return value > usual + 0.15f; });
    };
    EXPECT_GT(brightSpecks(1), 0);
    EXPECT_EQ(brightSpecks(0), 0);
}

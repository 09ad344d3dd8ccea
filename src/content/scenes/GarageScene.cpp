#include "content/scenes/GarageScene.h"

#include "content/PlayersOptions.h"
#include "content/models/Lettering.h"
#include "content/models/Model.h"
#include "content/screens/GarageScreen.h"
#include "content/vehicles/Grounds.h"
#include "driving_modes/core/Pelto_SceneManager.h"
#include "driving_modes/garage/Pelto_Camera_Orbit.h"
#include "driving_modes/garage/Pelto_MainMenuManager.h"
#include "driving_modes/garage/Pelto_UI_MainMenuManager.h"
#include "driving_modes/missions/Pelto_MissionPlaces.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Time.h"
#include "engine/geometry/Shapes.h"
#include "engine/physics/Colliders.h"
#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Inspect.h"
#include "vehicle/core/Zelk_SceneManager.h"

using namespace engine;
using namespace engine::Shapes;
namespace Palette = Tavrin::Models::Palette;

namespace Tavrin::Content {
namespace {

constexpr float HallHalf = 14;  ///< metres from the turntable to each wall
constexpr float HallHeight = 7;
constexpr float DeckHeight = 0.18f;
constexpr float DeckRadius = 3.8f;

const Surface Floor = Models::Coat(0x2a2d33, Models::Finish::Satin);
const Surface TileColour = Models::Coat(0x34373e, Models::Finish::Gloss);
const Surface Wall = Models::Coat(0x6a7590);
const Surface Panel = Models::Coat(0x3e4e6c);
const Surface Trim = Models::Coat(0xd9a441, Models::Finish::Metal);
const Surface Lamp = Models::Coat(0xfff1d6, Models::Finish::Glow);

Shape Deck() {
    Shape deck = Cone(DeckRadius, DeckRadius, DeckHeight, 48).Paint(Models::Coat(0x1c1f24, Models::Finish::Satin));
    // Each layer stands a little above the one below, so that no two tops share a plane and flicker.
    deck += Cone(DeckRadius + 0.08f, DeckRadius + 0.08f, 0.06f, 48).Paint(Trim).Move(0, DeckHeight - 0.05f, 0);
    deck += Cone(DeckRadius - 0.15f, DeckRadius - 0.15f, 0.02f, 48)
                .Paint(Models::Coat(0x30343b, Models::Finish::Satin))
                .Move(0, DeckHeight, 0);
    return deck;
}

Shape Hall() {
    Shape hall = Box({2 * HallHalf, 0.2f, 2 * HallHalf}).Paint(Floor).Move(0, -0.1f, 0);
    // Polished tiles in a chequer, so that the floor runs off into the room and does not read as the dark.
    constexpr int Tiles = 14;
    constexpr float Tile = 2 * HallHalf / Tiles;
    // Flat, as a box's edges a few millimetres high come out as dotted lines along every tile.
    for (int row = 0; row < Tiles; ++row) {
        for (int column = row % 2; column < Tiles; column += 2) {
            const Vec3 corner(column * Tile - HallHalf, 0.004f, row * Tile - HallHalf);
            hall += Quad(corner, corner + Vec3(Tile, 0, 0), corner + Vec3(Tile, 0, Tile), corner + Vec3(0, 0, Tile))
                        .Facing(Axis::Up)
                        .Paint(TileColour);
        }
    }
    // Three walls of panels, and a glass front behind the camera's usual place.
    for (int side = 0; side < 3; ++side) {
        Shape wall = Box({2 * HallHalf, HallHeight, 0.3f}).Paint(Wall).Move(0, HallHeight / 2, HallHalf);
        for (int i = -3; i <= 3; ++i)
            wall += Box({3.2f, 4.2f, 0.06f}, 0.02f).Paint(Panel).Move(i * 3.8f, 2.8f, HallHalf - 0.17f);
        wall += Box({2 * HallHalf, 0.12f, 0.1f}).Paint(Trim).Move(0, 0.6f, HallHalf - 0.2f);
        wall += Box({2 * HallHalf, 0.25f, 0.12f}).Paint(Lamp).Move(0, HallHeight - 0.6f, HallHalf - 0.2f);
        hall.Add(wall, {}, Euler(0, 90.f * side, 0));
    }
    hall += Box({2 * HallHalf, 0.3f, 2 * HallHalf}).Paint(Models::Coat(0x1b2230)).Move(0, HallHeight, 0);
    for (int i = -1; i <= 1; ++i)
        hall += Box({0.5f, 0.06f, 6}, 0.02f).Paint(Lamp).Move(i * 2.6f, HallHeight - 0.2f, 0);
    hall += Models::Lettering("SHOWROOM", 0.9f).Paint(Trim).Move(0, 5.2f, HallHalf - 0.25f);
    return hall;
}

void AddLights(Object& root) {
    const auto add = [&](Vec3 at, Color color, float intensity, float range) {
        Light& light = root.AddChild("Lamp", at).Add<Light>();
        light.color = color;
        light.intensity = intensity;
        light.range = range;
    };
    add({0, HallHeight - 0.6f, 0}, Color::Hex(0xfff2de), 1.6f, 14);
    add({-6, 4, -5}, Color::Hex(0xbcd4ff), 0.9f, 12);
    add({6, 4, -5}, Color::Hex(0xffd9a8), 0.9f, 12);
    add({0, 3, 7}, Color::Hex(0xffe6c4), 0.8f, 12);
    // Washes on the walls, so that the hall reads as a room and not as the night.
    for (const Vec3& at : {Vec3(-HallHalf + 3, 5, 2), Vec3(HallHalf - 3, 5, 2), Vec3(0, 5, HallHalf - 3)})
        add(at, Color::Hex(0xffd6a0), 1.2f, 11);
    Light& key = root.AddChild("Key Light", {0, HallHeight - 0.4f, -3}, Euler(60, 0, 0)).Add<Light>();
    key.kind = LightKind::Spot;
    key.spotAngle = 70;
    key.intensity = 2.2f;
    key.range = 16;
    key.color = Color::Hex(0xfff4e8);
}

void AddHall() {
    Object& weather = Object::Create("Weather");
    weather.Add<Environment>().atmosphere = Atmosphere::Night();
    Object& hall = Object::Create("Showroom Hall");
    auto& room = hall.Add<Interior>();
    room.center = {0, HallHeight / 2, 0};
    room.size = {2 * HallHalf - 0.4f, HallHeight - 0.2f, 2 * HallHalf - 0.4f};
    room.ceilingLight = Color::Hex(0xb4aea6);
    room.floorLight = Color::Hex(0x6e6862);
    Models::AddModel(hall, "Hall", Hall());
    Models::AddModel(hall, "Turntable", Deck());
    MarkStatic(hall);
    AddBoxCollider(hall.AddChild("Floor", {0, -0.5f, 0}), {2 * HallHalf, 1, 2 * HallHalf})
        .SetMaterial(GroundMaterial(Ground::Concrete));
    AddBoxCollider(hall.AddChild("Deck", {0, DeckHeight / 2, 0}),
                   {2 * DeckRadius * 0.9f, DeckHeight, 2 * DeckRadius * 0.9f})
        .SetMaterial(GroundMaterial(Ground::Concrete));
    AddLights(hall);
}

/// Slides the orbiting camera, without turning it, so that the car turns in the room that the open page's panels
/// leave and not under them: beside a panel down one side, or above a panel along the foot of the screen.
class InTheFreeRoom : public Component {
public:
    Ref<Pelto_Camera_Orbit> orbit;
    Ref<Object> topBar;                   ///< the car stays below it
    std::vector<Ref<Object>> sidePanels;  ///< down one side of the screen
    std::vector<Ref<Object>> lowPanels;   ///< along the foot of the screen, with the car above their middle
    Vec3 offset;                          ///< the orbit's own
    float distance = 0;                   ///< the orbit's own, on a screen of the usual shape or wider
    Vec2 shift;                           ///< metres along the camera's right and up
    FIELDS(InTheFreeRoom, orbit, topBar, sidePanels, lowPanels, offset, distance, shift)

private:
    static constexpr float Glide = 6;               ///< of the way per second
    static constexpr float UsualAspect = 16.f / 9;  ///< the panels leave the car room enough on it

    /// Where on the screen the car should turn, in pixels; the middle when no panel is in the way.
    Vec2 FreeMiddle(Vec2 screen) const {
        Vec2 middle = screen / 2.f;
        for (const Ref<Object>& panel : sidePanels) {
            if (!panel || !panel->ActiveInHierarchy())
                continue;
            const Rect rect = ui::ScreenRect(*panel);
            middle.x = rect.Center().x > screen.x / 2 ? rect.min.x / 2 : (rect.max.x + screen.x) / 2;
        }
        for (const Ref<Object>& panel : lowPanels) {
            if (!panel || !panel->ActiveInHierarchy())
                continue;
            const Rect rect = ui::ScreenRect(*panel);
            const float top = topBar ? ui::ScreenRect(*topBar).min.y : screen.y;
            middle = {rect.Center().x, (rect.max.y + top) / 2};
        }
        return middle;
    }

    /// The orbit reads its offset late in the frame, after this.
    void OnFrame() override {
        if (!orbit)
            return;
        const Camera* lens = orbit->Owner().Get<Camera>();
        Vec2 wanted;
        if (lens && lens->PixelSize().x > 0 && lens->PixelSize().y > 0) {
            // A narrower screen keeps the side panels as wide, so the car stands further off to fit between them.
            orbit->distance = distance * Max(1.f, UsualAspect / lens->Aspect());
            // The target is at the orbit's distance; at that depth half the picture spans this many metres.
            const float halfHeight = orbit->distance * std::tan(Radians(lens->fieldOfView) / 2);
            const Vec2 half(halfHeight * lens->Aspect(), halfHeight);
            const Vec2 screen = lens->PixelSize();
            wanted = (Vec2(1) - 2.f * FreeMiddle(screen) / screen) * half;
        }
        shift += (wanted - shift) * Clamp01(Time::Delta() * Glide);
        orbit->offset = offset + Euler(orbit->y_Smoothed, orbit->x_Smoothed, 0) * Vec3(shift.x, shift.y, 0);
    }
};

Pelto_Camera_Orbit& AddCamera(Object& focus) {
    Object& camera = Object::Create("Main Camera");
    camera.SetPosition({0, 2.5f, -7.5f});
    camera.SetTag(Camera::MainTag);
    TakeThePlayersOptions(camera.Add<Camera>()).fieldOfView = 30;
    camera.Add<AudioListener>();
    camera.SetRotation(Euler(15, 0, 0));
    auto& orbit = camera.Add<Pelto_Camera_Orbit>();
    orbit.target = focus;
    orbit.distance = 11;
    orbit.yMinLimit = 6;
    orbit.yMaxLimit = 35;
    return orbit;
}

}  // namespace

void BuildGarageScene() {
    AddHall();
    Object::Create("Zelk_SceneManager").Add<Zelk_SceneManager>();

    Object& root = Object::Create("Showroom");
    root.Add<Pelto_SceneManager>();
    Object& spot = root.AddChild("Pelto_SpawnPoint", {0, DeckHeight + 0.05f, 0}, Euler(0, 200, 0));
    auto& garage = root.AddChild("Pelto_MainMenuManager").Add<Pelto_MainMenuManager>();
    garage.spawnPoint = spot.Add<Pelto_SpawnPoint>();
    Pelto_Camera_Orbit& orbit = AddCamera(root.AddChild("Focus", {0, 1.2f, 0}));
    const Pelto_UI_MainMenuManager& screen = AddGarageScreen();
    auto& framing = orbit.Owner().Add<InTheFreeRoom>();
    framing.orbit = orbit;
    framing.offset = orbit.offset;
    framing.distance = orbit.distance;
    framing.topBar = screen.Owner().Descendant("Fund");
    framing.sidePanels = {screen.panels.back()->Descendant("Places")};
    framing.lowPanels = {screen.panels.at(1)->Descendant("Items")};
}

}  // namespace Tavrin::Content

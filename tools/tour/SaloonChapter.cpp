// The saloon as the player handles it: each missing detail in the hands, then the finished car from every side and
// from close by.

#include "autoplay/Mechanic.h"
#include "engine/render/Camera.h"
#include "tour/Tour.h"

using namespace engine;
using autoplay::Mechanic;

namespace {

/// The missing details, parents before their children.
constexpr std::array<const char*, 11> Missing{"Engine Block", "Cylinder Head",    "Carburettor",     "Air Filter",
                                              "Distributor",  "Radiator",         "Radiator Hose",   "Battery",
                                              "Hood",         "Front Left Wheel", "Rear Right Wheel"};

std::string FileName(std::string_view id) {
    std::string name = "held-";
    for (const char letter : id)
        name += letter == ' ' ? '-' : char(std::tolower(static_cast<unsigned char>(letter)));
    return name;
}

void HoldEachDetail(tour::Tourist& player, Mechanic& mechanic) {
    for (const char* id : Missing) {
        mechanic.PickUp(id);
        // As the player sees it first: still looking at where it lay.
        player.Wait(0.5f);
        player.Photograph(FileName(id) + "-picked-up");
        // As a player carries it: looking ahead, not down at where it lay.
        const Object& eye = Camera::Main()->Owner();
        Vec3 ahead = eye.Forward();
        ahead.y = 0;
        mechanic.LookAt(eye.Position() + Normalized(ahead) * 4.f - Axis::Up * 0.8f);
        player.Wait(0.6f);
        player.Photograph(FileName(id));
        mechanic.InstallHeld();
    }
}

/// Stands at a place in the car's frame and looks at a point in it.
void Look(tour::Tourist& player, Mechanic& mechanic, std::string_view name, Vec3 standOnCar, Vec3 lookOnCar) {
    const Object& car = Mechanic::Car().Owner();
    mechanic.WalkTo(car.PointToWorld(standOnCar));
    mechanic.LookAt(car.PointToWorld(lookOnCar));
    player.Wait(0.3f);
    player.Photograph(name);
}

void WalkRound(tour::Tourist& player, Mechanic& mechanic) {
    const Vec3 middle{0, 0.7f, 0};
    Look(player, mechanic, "front-left", {-2.6f, 0, 3.6f}, middle);
    Look(player, mechanic, "left", {-3.6f, 0, 0}, middle);
    Look(player, mechanic, "rear-left", {-2.6f, 0, -3.8f}, middle);
    Look(player, mechanic, "rear", {0.3f, 0, -4.4f}, middle);
    Look(player, mechanic, "rear-right", {2.6f, 0, -3.8f}, middle);
    Look(player, mechanic, "right", {3.6f, 0, 0}, middle);
    Look(player, mechanic, "front", {-0.3f, 0, 4.4f}, middle);
    // From half a metre, as the player sees the car most.
    Look(player, mechanic, "close-grille", {-0.4f, 0, 3.0f}, {0, 0.6f, 2.2f});
    Look(player, mechanic, "close-front-wheel", {-1.6f, 0, 2.0f}, {-0.8f, 0.35f, 1.35f});
    Look(player, mechanic, "close-tail", {0.9f, 0, -3.0f}, {0.5f, 0.7f, -2.2f});
    Look(player, mechanic, "close-rear-wheel", {1.7f, 0, -0.6f}, {0.8f, 0.35f, -1.3f});
    Look(player, mechanic, "close-door", {-1.5f, 0, 0.2f}, {-0.8f, 0.9f, -0.1f});
    Look(player, mechanic, "close-mirror", {-1.3f, 0, -0.5f}, {-0.9f, 0.97f, 0.55f});
}

const tour::Chapter Saloon("saloon", [](tour::Tourist& player) {
    Mechanic mechanic(player);
    player.Start({.input = autoplay::Input::Touch});
    player.Wait(1);
    HoldEachDetail(player, mechanic);
    mechanic.FitAll();
    WalkRound(player, mechanic);
    mechanic.SetDoor("Hood", true);
    mechanic.SetDoor("Trunk Lid", true);
    mechanic.SetDoor("Driver Door", true);
    Look(player, mechanic, "open-front-left", {-2.6f, 0, 3.4f}, {0, 0.8f, 0});
    Look(player, mechanic, "open-trunk", {-0.4f, 0, -3.3f}, {0, 0.6f, -1.8f});
    Look(player, mechanic, "open-driver-door", {-2.2f, 0, -0.4f}, {-0.3f, 0.8f, 0.3f});
});

}  // namespace

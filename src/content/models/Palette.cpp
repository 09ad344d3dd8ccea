/*
 * Makes the materials behind the finishes. Describe holds the settings, and MaterialFor builds a
 * material at the first request and returns the same pointer from then on, so a change to it shows
 * on every model that uses it. MakeCarPaint goes round that cache and gives each caller a material
 * of its own.
 */
#include "content/models/Palette.h"

#include "engine/render/Material.h"

#include <map>

using namespace engine;

namespace Tavrin::Models {
namespace {

constexpr Color SaloonGreen = Color::Hex(0x3f9c9a);

// The lit colour is stored from the start with emission off, so lighting a lamp takes only the
// flag.
Material Lamp(std::string name, std::uint32_t lit) {
    return {.name = std::move(name), .smoothness = 0.85f, .emission = Color::Hex(lit), .emissionEnabled = false};
}

Material Describe(Finish finish) {
    switch (finish) {
    case Finish::Matte:
        return {.name = "Matte"};
    case Finish::Satin:
        return {.name = "Satin", .smoothness = 0.35f};
    case Finish::Gloss:
        return {.name = "Gloss", .smoothness = 0.85f};
    case Finish::Metal:
        return {.name = "Metal", .smoothness = 0.55f, .metallic = 0.45f};
    case Finish::Chrome:
        return {.name = "Chrome", .smoothness = 0.95f, .metallic = 1};
    case Finish::Glow:
        return {.name = "Glow", .shading = Shading::Unlit};
    case Finish::Paint:
        return {.name = "Paint", .color = SaloonGreen, .smoothness = 0.8f};
    case Finish::Headlamp:
        return Lamp("Headlamp", 0xfff0cf);
    case Finish::TailLamp:
        return Lamp("Tail lamp", 0xc8140a);
    case Finish::BrakeLamp:
        return Lamp("Brake lamp", 0xff1c0c);
    case Finish::ReverseLamp:
        return Lamp("Reverse lamp", 0xfffaf0);
    case Finish::LeftIndicator:
        return Lamp("Left indicator", 0xff9514);
    case Finish::RightIndicator:
        return Lamp("Right indicator", 0xff9514);
    case Finish::RedBeacon:
        return Lamp("Red beacon", 0xff2018);
    case Finish::BlueBeacon:
        return Lamp("Blue beacon", 0x2860ff);
    // Breaks out to the return below the switch, so the function also has a result for a value
    // outside the enum. Without a default label, a compiler can still warn when a new finish has
    // no case.
    case Finish::Glass:
        break;
    }
    return {.name = "Glass",
            .blending = Blending::Alpha,
            .color = Color::Hex(0x51707a, 0.2f),
            .smoothness = 0.95f,
            .doubleSided = true};
}

}  // namespace

std::shared_ptr<Material> MaterialFor(Finish finish) {
    static std::map<Finish, std::shared_ptr<Material>> materials;
    // The lookup inserts a null pointer for a new finish, and the reference lets the next step
    // fill that same entry.
    std::shared_ptr<Material>& material = materials[finish];
    if (!material)
        material = MakeMaterial(Describe(finish));
    return material;
}

std::shared_ptr<Material> MakeCarPaint(Color color) {
    auto paint = MakeMaterial(Describe(Finish::Paint));
    // Replaces only the default green; the smoothness and the rest of the Paint settings stay.
    paint->color = color;
    return paint;
}

}  // namespace Tavrin::Models

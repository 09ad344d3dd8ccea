#pragma once

#include "engine/geometry/Shape.h"

#include <memory>

namespace engine {
struct Material;
}

namespace Tavrin::Models {

/// The shared materials. Colour comes from the vertices, so a few of them serve every model.
enum class Finish {
    Matte,
    Satin,
    Gloss,
    Metal,
    Chrome,
    Glow,   ///< shines whatever the light: lit windows, bulbs
    Paint,  ///< a car's body colour, which comes from the material

    // Dark until their emission is enabled; each has its lit colour as its emission.
    Headlamp,
    TailLamp,
    BrakeLamp,
    ReverseLamp,
    LeftIndicator,
    RightIndicator,
    RedBeacon,
    BlueBeacon,

    Glass,
};

std::shared_ptr<engine::Material> MaterialFor(Finish finish);
/// A new material for the Paint faces of one car.
std::shared_ptr<engine::Material> MakeCarPaint(engine::Color color);

/// From 0xRRGGBB.
constexpr engine::Surface Coat(std::uint32_t rgb, Finish finish = Finish::Matte) {
    return {engine::Color::Hex(rgb), int(finish)};
}

/// What things are made of: `Box(size).Paint(Palette::Timber)`.
namespace Palette {

// Metals
inline constexpr engine::Surface Chrome = Coat(0xfffdf4, Finish::Chrome);
inline constexpr engine::Surface Steel = Coat(0x9aa1a9, Finish::Metal);
inline constexpr engine::Surface Aluminium = Coat(0xc9ccce, Finish::Metal);
inline constexpr engine::Surface Brass = Coat(0xd3ab55, Finish::Metal);
inline constexpr engine::Surface Copper = Coat(0xc47b4c, Finish::Metal);
inline constexpr engine::Surface Iron = Coat(0x50545b, Finish::Satin);
inline constexpr engine::Surface Rust = Coat(0x8a5236);

// Enamels
inline constexpr engine::Surface Black = Coat(0x26282c, Finish::Satin);
inline constexpr engine::Surface White = Coat(0xf0eee6, Finish::Satin);
inline constexpr engine::Surface Red = Coat(0xc2372c, Finish::Satin);
inline constexpr engine::Surface Orange = Coat(0xe07b2a, Finish::Satin);
inline constexpr engine::Surface Yellow = Coat(0xe9b93a, Finish::Satin);
inline constexpr engine::Surface Green = Coat(0x3f7d55, Finish::Satin);
inline constexpr engine::Surface Blue = Coat(0x3468a6, Finish::Satin);

// Cars
inline constexpr engine::Surface Bodywork = Coat(0xffffff, Finish::Paint);
inline constexpr engine::Surface Glass = Coat(0xffffff, Finish::Glass);
inline constexpr engine::Surface Rubber = Coat(0x2a2b2e);
inline constexpr engine::Surface Underseal = Coat(0x222326);
inline constexpr engine::Surface Vinyl = Coat(0xa2623a, Finish::Satin);
inline constexpr engine::Surface Carpet = Coat(0x4a3b35);
inline constexpr engine::Surface Headlining = Coat(0xd9d0bb);
inline constexpr engine::Surface Veneer = Coat(0x7a4a28, Finish::Satin);

// Buildings and nature
inline constexpr engine::Surface Snow = Coat(0xf1f5fb);
inline constexpr engine::Surface Concrete = Coat(0x9b9a96);
inline constexpr engine::Surface Brick = Coat(0x9c5540);
inline constexpr engine::Surface Plaster = Coat(0xdcd2bd);
inline constexpr engine::Surface Timber = Coat(0xb08553);
inline constexpr engine::Surface Bark = Coat(0x54402f);
inline constexpr engine::Surface Needles = Coat(0x2c5246);
inline constexpr engine::Surface Cardboard = Coat(0xc49a62);
inline constexpr engine::Surface Paper = Coat(0xf2eddf);
inline constexpr engine::Surface WarmLight = Coat(0xffd08a, Finish::Glow);

}  // namespace Palette
}  // namespace Tavrin::Models

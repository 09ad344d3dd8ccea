#pragma once

#include "engine/scene/Object.h"

namespace engine {

/// The sky, the sun and the air. The defaults are a winter dusk.
struct Atmosphere {
    float sunHeading = 235;   ///< degrees of yaw at which the sun stands
    float sunElevation = 17;  ///< degrees
    Color sunColor = Color::Hex(0xffc588);
    float sunIntensity = 1.8f;

    Color zenith = Color::Hex(0x2f4f8c);
    Color horizon = Color::Hex(0xa9b4d6);  ///< away from the sun; the fog takes the horizon's colours
    Color sunGlow = Color::Hex(0xffc896);  ///< the horizon under the sun
    Color cloudColor = Color::Hex(0xe9b7b0, 0.6f);
    float stars = 0;  ///< 0..1

    Color skyLight = Color::Hex(0x8fa6d8);     ///< ambient, on what faces up
    Color groundLight = Color::Hex(0x777f9f);  ///< ambient, on what faces down
    float fogDistance = 230;                   ///< metres at which half is hidden
    float exposure = 1.25f;
    FIELDS(Atmosphere, sunHeading, sunElevation, sunColor, sunIntensity, zenith, horizon, sunGlow, cloudColor, stars,
           skyLight, groundLight, fogDistance, exposure)

    static Atmosphere Night();
    /// How white smoke or a snowflake looks in this light.
    Color MistTint() const;
    Vec3 TowardsSun() const { return Euler(-sunElevation, sunHeading, 0) * Axis::Forward; }
};

/// Gives the scene its atmosphere. A scene without one has the default.
class Environment : public Component {
public:
    Atmosphere atmosphere;
    FIELDS(Environment, atmosphere)

    static Atmosphere Current();
};

/// A room: inside this upright box the ambient light and the reflections are the room's, and no snow falls. Let the
/// box end inside the walls, the floor and the roof.
class Interior : public Component {
public:
    Vec3 center;
    Vec3 size{10, 4, 10};
    Color ceilingLight = Color::Hex(0x9c8b78);  ///< ambient, on what faces up
    Color floorLight = Color::Hex(0x6b5f58);    ///< ambient, on what faces down
    /// Metres from the box, at the medium quality. From farther off, the openings show too little of the room, and
    /// what has been brought wholly into the box is left out for a viewer outside it. The room's own things, its
    /// object and those below it, keep their own draw distances: its walls and door must show from anywhere.
    float contentsSeenFrom = Infinity;
    FIELDS(Interior, center, size, ceilingLight, floorLight, contentsSeenFrom)

    /// Takes the box to the cube from -1 to 1.
    Mat4 WorldToBox() const;
    Bounds WorldBounds() const;
    /// Whether a viewer there, at the current quality, is too far outside to see what the room holds.
    bool HidesContentsFrom(Vec3 eye) const;
    /// The active and enabled one that is nearest to a point, or none.
    static const Interior* Nearest(Vec3 point);
};

}  // namespace engine

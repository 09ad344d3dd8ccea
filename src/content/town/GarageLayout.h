#pragma once

#include "engine/math/Math.h"

#include <array>

/// The garage's floor plan, in world space: the floor's centre is the origin, and the door faces +z.
namespace Tavrin::Town::GarageLayout {

/// Between the walls, the floor and the eaves.
inline constexpr engine::Bounds Room{{-5, 0, -6}, {5, 3.8f, 6}};
inline constexpr engine::Bounds DoorOpening{{-2.3f, 0, 6}, {2.3f, 3, 6.3f}};
/// In metres: farther off, the door shows too little of the room to draw what it holds.
inline constexpr float RoomSeenFrom = 45;
inline constexpr engine::Bounds WarmZone{{-4.9f, 0, -5.9f}, {4.9f, 3.6f, 5.6f}};

/// On the floor. The car stands unrotated, nose to the door, with more than a metre free all round.
inline constexpr engine::Vec3 CarPlace{0, 0, 0};
/// On the floor, looking at the car's nose, with the bench behind it.
inline constexpr engine::Vec3 PlayerStart{2.1f, 0, 4.5f};
inline constexpr float PlayerStartYaw = 212;
inline constexpr engine::Vec3 DirectorMount{-2.7f, 2.5f, -4.7f};

inline constexpr float BenchHeight = 0.9f;
inline constexpr float LowShelf = 0.55f;
inline constexpr float HighShelf = 1.2f;

/// A free place for a loose detail.
struct Spot {
    engine::Vec3 position;  ///< on the surface
    float yaw = 0;          ///< of one who stands in the room and faces it
};

/// For details up to 0.7 m across.
inline constexpr std::array<Spot, 6> BenchSpots{{{{-4.5f, BenchHeight, 1.5f}, 270},
                                                 {{-4.5f, BenchHeight, 0.8f}, 270},
                                                 {{-4.5f, BenchHeight, 0.1f}, 270},
                                                 {{-4.5f, BenchHeight, -0.6f}, 270},
                                                 {{-4.5f, BenchHeight, -1.3f}, 270},
                                                 {{-4.5f, BenchHeight, -2}, 270}}};
/// For details up to 0.8 m wide, 0.6 m deep and 0.55 m tall.
inline constexpr std::array<Spot, 8> ShelfSpots{{{{-2.95f, HighShelf, -5.6f}, 180},
                                                 {{-2.05f, HighShelf, -5.6f}, 180},
                                                 {{-0.95f, HighShelf, -5.6f}, 180},
                                                 {{-0.05f, HighShelf, -5.6f}, 180},
                                                 {{-2.95f, LowShelf, -5.6f}, 180},
                                                 {{-2.05f, LowShelf, -5.6f}, 180},
                                                 {{-0.95f, LowShelf, -5.6f}, 180},
                                                 {{-0.05f, LowShelf, -5.6f}, 180}}};
/// For details up to 0.9 m across: wheels, seats, the engine block.
inline constexpr std::array<Spot, 8> FloorSpots{{{{-2.9f, 0, 3.1f}, 270},
                                                 {{-3.8f, 0, 3.3f}, 270},
                                                 {{-2.9f, 0, 4.1f}, 270},
                                                 {{-3.8f, 0, 4.3f}, 270},
                                                 {{2.9f, 0, 3.1f}, 90},
                                                 {{3.8f, 0, 3.1f}, 90},
                                                 {{-2.9f, 0, 5.1f}, 270},
                                                 {{3.3f, 0, 4.2f}, 90}}};
/// For details up to 1.6 m across: lids, doors, bumpers. A longer one can lie along the wall over two of them.
inline constexpr std::array<Spot, 8> LargeFloorSpots{{{{3.3f, 0, 1.7f}, 90},
                                                      {{3.3f, 0, 0}, 90},
                                                      {{3.3f, 0, -1.7f}, 90},
                                                      {{3.2f, 0, -3.4f}, 90},
                                                      {{1.5f, 0, -4.1f}, 180},
                                                      {{-0.2f, 0, -4.1f}, 180},
                                                      {{-1.9f, 0, -4.1f}, 180},
                                                      {{-3.6f, 0, -3.8f}, 270}}};

}  // namespace Tavrin::Town::GarageLayout

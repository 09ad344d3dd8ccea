#pragma once

/// The game's one table of layers, beside the engine's Default (0), Ignore Raycast (2) and UI (5).
namespace Tavrin::GameLayers {

enum : int {
    Player = 3,
    TriggerForPlayer = 6,  ///< only the player enters these
    Car = 7,               ///< the workshop car's body and slots
    InstallTarget = 8,     ///< the slot that takes the held detail
    Screw = 9,
    Interactive = 10,
    RayCastBlock = 11,  ///< hides what is behind it from the look ray
    NPC = 12,
    Minimap = 13,  ///< only the minimap's camera draws it

    Vehicle = 16,
    WheelCollider = 17,
    DetachablePart = 18,
    Prop = 19,
    Obstacle = 20,
    TrafficVehicle = 21,
    TrafficLight = 22,

    Detail = 31,  ///< loose details and their boxes
};

/// Names the layers, and says which of them pass through each other.
void Define();

}  // namespace Tavrin::GameLayers

#include "content/GameLayers.h"

#include "engine/physics/Physics.h"

using namespace engine;

namespace Tavrin::GameLayers {
namespace {

struct NamedLayer {
    int layer;
    const char* name;
};

constexpr NamedLayer Names[] = {
    {Player, "Player"},
    {TriggerForPlayer, "TriggerForPlayer"},
    {Car, "Car"},
    {InstallTarget, "InstallTarget"},
    {Screw, "Screw"},
    {Interactive, "Interactive"},
    {RayCastBlock, "RayCastBlock"},
    {NPC, "NPC"},
    {Minimap, "Minimap"},
    {Vehicle, "Zelk_Vehicle"},
    {WheelCollider, "Zelk_WheelCollider"},
    {DetachablePart, "Zelk_DetachablePart"},
    {Prop, "Zelk_Prop"},
    {Obstacle, "Zelk_Obstacle"},
    {TrafficVehicle, "Mirn_TrafficVehicle"},
    {TrafficLight, "Mirn_TrafficLight"},
    {Detail, "Detail"},
};

}  // namespace

void Define() {
    for (const NamedLayer& named : Names)
        Layers::Define(named.layer, named.name);

    for (int layer = 0; layer < Layers::Count; ++layer)
        Physics::SetLayersCollide(TriggerForPlayer, layer, layer == Player);
    // A wheel is a ray, and would jump onto anything small that got under it.
    for (const int layer : {Player, NPC, Detail, DetachablePart, Prop})
        Physics::SetLayersCollide(WheelCollider, layer, false);
    // What comes off a car starts out inside its hull.
    Physics::SetLayersCollide(Vehicle, DetachablePart, false);
}

}  // namespace Tavrin::GameLayers

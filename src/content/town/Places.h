#pragma once

#include "content/town/RoadNetwork.h"

/// Where things happen in the town. Every pose is on the ground, with room round it. One for a car faces the way in
/// which a car arrives, unless it says otherwise.
namespace Tavrin::Town::Places {

/// In front of the garage's door, facing the road.
inline engine::Pose WorkshopYard() {
    return LotOf(Lot::Id::Workshop).PoseAt(0, 20, 180);
}
/// In the right-hand lane outside the workshop, facing east.
inline engine::Pose FreeDriveStart() {
    return Roads()[0].PoseAt(125, LaneOffset);
}

/// In front of his stall, facing the customer.
inline engine::Pose Seller() {
    return LotOf(Lot::Id::Seller).PoseAt(0, 31, 180);
}
inline engine::Pose SellerParking() {
    return LotOf(Lot::Id::Seller).PoseAt(0, 26.5f);
}

// Each has a clear space 7 m wide and 10 m long.

inline engine::Pose FuelStation() {
    return LotOf(Lot::Id::Fuel).PoseAt(0, 19);
}
inline engine::Pose RepairStation() {
    return LotOf(Lot::Id::Repair).PoseAt(0, 19);
}
inline engine::Pose CustomizationStation() {
    return LotOf(Lot::Id::Customization).PoseAt(0, 19);
}
inline engine::Pose ShowroomMarker() {
    return LotOf(Lot::Id::Showroom).PoseAt(0, 19);
}

// Mission markers, with 8 m clear all round.

/// 0 to 2. The first is across the road from the workshop.
inline engine::Pose RaceMarker(int race) {
    return LotOf(Lot::Id(int(Lot::Id::FirstRace) + race)).PoseAt(0, 19);
}
inline engine::Pose CheckpointMarker() {
    return LotOf(Lot::Id::Checkpoints).PoseAt(0, 19);
}
/// At one side of an empty lot of 60 x 46 m, on which the cones can stand.
inline engine::Pose ConeMarker() {
    return LotOf(Lot::Id::Cones).PoseAt(-20, 19);
}
inline engine::Pose PursuitMarker() {
    return LotOf(Lot::Id::Pursuit).PoseAt(0, 19);
}

/// The middle of the ice, which a car can reach through the park.
inline engine::Pose Pond() {
    return LotOf(Lot::Id::Park).PoseAt(0, 58);
}

}  // namespace Tavrin::Town::Places

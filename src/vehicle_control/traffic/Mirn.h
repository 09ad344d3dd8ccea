#pragma once

#include "engine/core/Fields.h"
#include "engine/math/Math.h"

#include <memory>
#include <string>

namespace engine {
class AudioClip;
class AudioSource;
class Object;
}  // namespace engine

class Mirn_Lane;

/// The kinds of traffic vehicle. A lane names the kinds that may drive on it.
struct Mirn_VehicleTypes {
    enum class VehicleType { Light, Medium, Heavy, Sedan, Taxi, Bus, Exotic, Van, Police };

    VehicleType vehicleType = VehicleType::Light;
    FIELDS(Mirn_VehicleTypes, vehicleType)
};

/// Helpers of the traffic family.
namespace Mirn {

/// Whether the lane lets that kind of vehicle on.
bool EqualVehicleType(Mirn_VehicleTypes::VehicleType vehicleType, const Mirn_Lane& lane);

/// The point of the infinite line nearest to `point`; `linePoint` itself when the direction has no length.
engine::Vec3 NearestPointOnLine(engine::Vec3 linePoint, engine::Vec3 lineDirection, engine::Vec3 point);

/// A positional source on a child of the object's "All Audio Sources"; flat when both distances are 0.
engine::AudioSource& NewAudioSource(engine::Object& owner, engine::Vec3 localPosition, std::string audioName,
                                    float minDistance, float maxDistance, float volume,
                                    std::shared_ptr<engine::AudioClip> clip, bool loop, bool playNow);

}  // namespace Mirn

/*
 * Gives traffic code a lane permission test, a projection onto a line and a way to build audio
 * sources. The functions keep no state of their own; the audio one adds objects below its owner.
 */
#include "vehicle_control/traffic/Mirn.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/Object.h"
#include "vehicle_control/traffic/Mirn_Lane.h"

using namespace engine;

namespace Mirn {

bool EqualVehicleType(Mirn_VehicleTypes::VehicleType vehicleType, const Mirn_Lane& lane) {
    using enum Mirn_VehicleTypes::VehicleType;
    switch (vehicleType) {
    case Light:
        return lane.supportedLight;
    case Medium:
        return lane.supportedMedium;
    case Heavy:
        return lane.supportedHeavy;
    case Sedan:
        return lane.supportedSedan;
    case Taxi:
        return lane.supportedTaxi;
    case Bus:
        return lane.supportedBus;
    case Exotic:
        return lane.supportedExotic;
    case Van:
        return lane.supportedVan;
    case Police:
        return lane.supportedPolice;
    }
    // Reached only by a value outside the enumeration, which no lane admits.
    return false;
}

Vec3 NearestPointOnLine(Vec3 linePoint, Vec3 lineDirection, Vec3 point) {
    if (Length(lineDirection) < 0.00001f)
        return linePoint;
    const Vec3 along = Normalized(lineDirection);
    // The direction needs no unit length. For a line through the origin along (0, 0, 2), the point
    // (3, 0, 5) gives (0, 0, 5).
    return linePoint + along * Dot(point - linePoint, along);
}

AudioSource& NewAudioSource(Object& owner, Vec3 localPosition, std::string audioName, float minDistance,
                            float maxDistance, float volume, std::shared_ptr<AudioClip> clip, bool loop, bool playNow) {
    // The holder is found by name, so later sources of the same owner share the first one's.
    Object* all = owner.FindChild("All Audio Sources");
    if (!all)
        all = &owner.AddChild("All Audio Sources");
    Object& object = all->AddChild(std::move(audioName));
    object.SetPose(owner.Position(), owner.Rotation());
    // This replaces the position just set, relative to the holder, and leaves the owner's rotation
    // in place.
    object.SetLocalPosition(localPosition);
    auto& source = object.Add<AudioSource>([&](AudioSource& made) {
        made.minDistance = minDistance;
        made.maxDistance = maxDistance;
        made.volume = volume;
        made.clip = std::move(clip);
        made.loop = loop;
        made.dopplerLevel = 0;
        made.ignoreListenerPause = false;
        made.ignoreListenerVolume = false;
        made.spatialBlend = minDistance == 0 && maxDistance == 0 ? 0.f : 1.f;
        made.playOnEnable = playNow;
    });
    if (playNow && object.ActiveInHierarchy())
        source.Play();
    return source;
}

}  // namespace Mirn

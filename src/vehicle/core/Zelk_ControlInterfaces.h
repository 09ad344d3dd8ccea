#pragma once

// What the simulation asks of the control layer above it.

#include "vehicle/core/Zelk_Fwd.h"

/// The vehicle camera, as the scene manager steers it.
class IZelk_Camera {
public:
    virtual ~IZelk_Camera() = default;

    virtual void SetTarget(Zelk_CarController* vehicle) = 0;
    virtual void RemoveTarget() = 0;
    virtual void ChangeCamera() = 0;
};

/// The add-on that records a drive and replays it.
class IZelk_Recorder {
public:
    virtual ~IZelk_Recorder() = default;

    /// Starts a recording, or ends the one under way.
    virtual void Record() = 0;
    /// Starts a replay, or ends the one under way.
    virtual void Play() = 0;
    virtual void Play(const Zelk_RecordedClip& recordedClip) = 0;
    virtual void Stop() = 0;
    virtual bool IsRecording() const = 0;
    virtual bool IsPlaying() const = 0;
};

/// The upgrade that scales the engine's top speed.
class IZelk_SpeedUpgrade {
public:
    virtual ~IZelk_SpeedUpgrade() = default;

    /// The engine's top speed in km/h. It becomes `defMaxSpeed`, unless the upgrade has one already.
    virtual void OfferBaseSpeed(float maximumSpeed) = 0;
};

/// An upgrade or customization manager, which its vehicle initialises after the parts.
class IZelk_UpgradeComponent {
public:
    virtual ~IZelk_UpgradeComponent() = default;

    virtual void Initialize(Zelk_CarController* connectedCarController) = 0;
};

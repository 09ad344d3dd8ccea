#pragma once

#include "vehicle/core/Zelk_Singleton.h"

/// A roadside post for the vehicle camera. It watches the vehicle go by, and jumps ahead when it falls too far behind.
class Zelk_FixedCamera : public Zelk_Singleton<Zelk_FixedCamera> {
public:
    float maxDistance = 50;  ///< metres
    float minimumFOV = 20;   ///< from two thirds of that distance on
    float maximumFOV = 60;
    FIELDS(Zelk_FixedCamera, maxDistance, minimumFOV, maximumFOV)

    bool canTrackNow = false;

    void ChangePosition();

private:
    void OnLateFrame() override;
    Zelk_CarController* TrackedVehicle() const;

    engine::Vec3 targetPosition;
    float distance = 0;
};

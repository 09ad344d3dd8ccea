#pragma once

#include "vehicle/core/Zelk_Singleton.h"

/// A rig for the vehicle camera that stays 10 m ahead of the vehicle and looks back at it.
class Zelk_CinematicCamera : public Zelk_Singleton<Zelk_CinematicCamera> {
public:
    engine::Ref<engine::Object> pivot;
    float targetFOV = 60;
    FIELDS(Zelk_CinematicCamera, pivot, targetFOV)

    /// Made on first use.
    engine::Object& Pivot();

private:
    void OnStart() override { Pivot(); }
    void OnFrame() override;

    engine::Vec3 targetPosition;
};

/// Sets the field of view of the cinematic rig above it.
class Zelk_FOVForCinematicCamera : public Zelk_GenericComponent {
public:
    float FOV = 30;
    FIELDS(Zelk_FOVForCinematicCamera, FOV)

private:
    void OnCreate() override;
    void OnFrame() override;

    engine::Ref<Zelk_CinematicCamera> cinematicCamera;
};

#pragma once

#include "vehicle/core/Zelk_Component.h"

/// The centre of mass, down force, air and rolling resistance; and it rights a car that has rolled over.
class Zelk_AeroDynamics : public Zelk_Component {
public:
    static constexpr int ExecutionOrder = Zelk_Order::AeroDynamics;

    engine::Ref<engine::Object> com;  ///< marks the centre of mass
    float downForce = 10;
    float airResistance = 10;
    float wheelResistance = 10;  ///< 50 N each, off the throttle; it also pushes a car that stands
    bool ignoreRigidbodyDragOnAccelerate = false;
    bool dynamicCOM = false;  ///< follow the marker in every step
    bool autoReset = true;
    float autoResetTime = 3;  ///< seconds on its side or roof
    FIELDS(Zelk_AeroDynamics, com, downForce, airResistance, wheelResistance, ignoreRigidbodyDragOnAccelerate,
           dynamicCOM, autoReset, autoResetTime)

    /// The marker: the child "COM", which is made when there is none.
    engine::Object& COM();
    void SetCOM(engine::Object* marker) { com = marker; }
    /// Puts the marker on the centre line, at 30% of the height of what is drawn.
    void RecalculateCOM();
    void Reload() override { autoResetTimer = 0; }

private:
    bool TakeSlot(Zelk_CarController& car) override;
    void OnStart() override { ApplyCenterOfMass(); }
    void OnPhysicsStep() override;

    void ApplyCenterOfMass();
    void UpdateDamping();
    void PressDown(float forwardSpeed);
    void ResistAir(float forwardSpeed);
    void ResistRolling(float forwardSpeed);
    void CheckUpsideDown();

    float autoResetTimer = 0;
    float defaultDrag = -1;  ///< the body's own damping; -1 until it has been read
};

#pragma once

#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/WheelCollider.h"
#include "vehicle/core/Zelk_GenericComponent.h"

class Zelk_Light;

/// The root of a trailer: a body on its own wheels, which couples to a car through its joint. It starts uncoupled.
class Zelk_TrailerController : public Zelk_GenericComponent {
public:
    struct TrailerWheel {
        engine::Ref<engine::WheelCollider> wheelCollider;
        engine::Ref<engine::Object> wheelModel;
        bool steering = false;     ///< follows the trailer's side slip
        float maxSteerAngle = 40;  ///< degrees
        FIELDS(TrailerWheel, wheelCollider, wheelModel, steering, maxSteerAngle)

        engine::Vec3 localPosition;  ///< at rest; zero until it first steers

        void Torque(float torque) const;
        void Brake(float brakeTorque) const;
        void Steer(float change);
    };

    /// The joint's motions while the trailer is coupled.
    struct JointRestrictions {
        engine::JointMotion motionX = engine::JointMotion::Free;
        engine::JointMotion motionY = engine::JointMotion::Free;
        engine::JointMotion motionZ = engine::JointMotion::Free;
        engine::JointMotion angularMotionX = engine::JointMotion::Limited;
        engine::JointMotion angularMotionY = engine::JointMotion::Free;
        engine::JointMotion angularMotionZ = engine::JointMotion::Limited;

        void Get(const engine::ConfigurableJoint& joint);
        void Set(engine::ConfigurableJoint& joint) const;
        static void Reset(engine::ConfigurableJoint& joint) { joint.SetMotions(engine::JointMotion::Free); }
    };

    std::vector<TrailerWheel> trailerWheels;
    engine::Ref<engine::Object> COM;   ///< marks the centre of mass
    engine::Ref<engine::Object> legs;  ///< shown while uncoupled
    engine::Ref<Zelk_TrailerAttacher> attacher;
    engine::Ref<engine::Object> trailerConnectionPoint;
    bool manualSetCameraDistanceAndHeight = false;
    float TPSDistance = 20;  ///< metres
    float TPSHeight = 6;
    float maxAngle = 90;  ///< degrees to the car, past which it is turned back
    FIELDS(Zelk_TrailerController, trailerWheels, COM, legs, attacher, trailerConnectionPoint,
           manualSetCameraDistanceAndHeight, TPSDistance, TPSHeight, maxAngle)

    engine::Ref<Zelk_CarController> carController;  ///< the towing car
    bool attached = false;

    engine::Rigidbody& Rigid();
    engine::ConfigurableJoint& Joint();
    engine::Vec3 CenterPosition();
    engine::Object& TrailerConnectionPoint();

    /// Refused while coupled, and for a second after any change.
    void AttachTrailer(Zelk_CarController& vehicle);
    void DetachTrailer();
    void GetAllLights();

private:
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnFrame() override;

    void Couple(Zelk_CarController* vehicle, engine::Vec3 connectedAnchor);
    void TellCar(Zelk_TrailerController* trailer) const;
    void GuardAgainstFolding();
    void AlignWheels();

    engine::Ref<engine::Rigidbody> _Rigid;
    engine::Ref<engine::ConfigurableJoint> _Joint;
    engine::Ref<engine::Object> _centerPosition;
    JointRestrictions jointRestrictions;
    std::vector<engine::Ref<Zelk_Light>> allLights;
    bool isSleeping = false;
    float timer = 0;
};

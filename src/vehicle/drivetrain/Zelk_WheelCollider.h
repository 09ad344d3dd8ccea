#pragma once

#include "engine/physics/WheelCollider.h"
#include "vehicle/core/Zelk_Component.h"
#include "vehicle/core/Zelk_GroundMaterials.h"

namespace engine {
class AudioSource;
class TerrainCollider;
}  // namespace engine

/// One wheel. The other parts leave requests on it during a physics step; it then turns them into the torques of the
/// physics wheel on its object, and sets that wheel's grip for the ground below. It also moves the model and skids.
class Zelk_WheelCollider : public Zelk_Component {
public:
    static constexpr int ExecutionOrder = Zelk_Order::Wheel;

    engine::Ref<engine::Object> wheelModel;  ///< from the start on, the pivot that was put above the model
    bool alignWheels = true;
    bool drawSkid = true;
    float width = 0.25f;  ///< of its skid marks, in metres
    float camber = 0;     ///< degrees; only the model shows it
    float caster = 0;     ///< likewise
    float offset = 0;     ///< metres; likewise
    float deflatedRadiusMultiplier = 0.8f;
    float deflatedStiffnessMultiplier = 0.25f;
    bool driftMode = false;
    bool stableFrictionCurves = false;
    float minForwardStiffnessForDrift = 0.75f;
    float maxForwardStiffnessForDrift = 1.25f;
    float minSidewaysStiffnessForDrift = 0.45f;
    float maxSidewaysStiffnessForDrift = 1;
    float wheelbase = 2.55f;  ///< metres, for the steering geometry
    float trackWidth = 1.5f;  ///< likewise
    FIELDS(Zelk_WheelCollider, wheelModel, alignWheels, drawSkid, width, camber, caster, offset,
           deflatedRadiusMultiplier, deflatedStiffnessMultiplier, driftMode, stableFrictionCurves,
           minForwardStiffnessForDrift, maxForwardStiffnessForDrift, minSidewaysStiffnessForDrift,
           maxSidewaysStiffnessForDrift, wheelbase, trackWidth)

    // Running state, which the other parts read.
    engine::Ref<Zelk_Axle> connectedAxle;
    engine::WheelHit wheelHit;  ///< the last contact
    bool isGrounded = false;
    bool isSkidding = false;
    bool deflated = false;
    int groundIndex = 0;        ///< into the ground materials' `frictions`
    float wheelRPM2Speed = 0;   ///< km/h
    float totalWheelTemp = 20;  ///< °C
    float bumpForce = 0;        ///< the change of the load since the last step, in newtons
    engine::FrictionCurve forwardFrictionCurve;
    engine::FrictionCurve sidewaysFrictionCurve;
    engine::FrictionCurve forwardFrictionCurve_Def;   ///< before the drift and high-speed adjustments
    engine::FrictionCurve sidewaysFrictionCurve_Def;  ///< likewise
    engine::Ref<engine::AudioSource> skidAudioSource;

    // What has been requested in this step.
    float motorTorque = 0;
    float brakeTorque = 0;
    float handbrakeInput = 0;
    float negativeFeedbackIntensity = 0;
    float cutTractionTCS = 0;
    float cutBrakeABS = 0;

    engine::WheelCollider* WheelCollider() {
        // Read on every request from the other parts, so the common case stays inline.
        if (engine::WheelCollider* collider = _collider.Get())
            return collider;
        return FindCollider();
    }
    /// The physics wheel is there and enabled. A wheel that is off ignores every request.
    bool IsAttached() {
        const engine::WheelCollider* collider = WheelCollider();
        return collider && collider->Enabled();
    }

    // Each read moves the value 15% toward the physics wheel's, so the number of reads is part of the handling.
    float WheelRPM();
    float ForwardSlip();
    float SidewaysSlip();
    float TotalSlip();
    float wheelSlipAmountForward() { return ForwardSlip(); }
    float wheelSlipAmountSideways() { return SidewaysSlip(); }
    float totalSlip() { return TotalSlip(); }

    void AddMotorTorque(float torque);
    void AddBrakeTorque(float torque);
    void AddHandbrakeTorque(float torque);
    /// Engine braking, 0..1.
    void AddNegativeFeedback(float intensity);
    void CutTractionTCS(float cut);
    void CutBrakeABS(float cut);
    /// Degrees. The inner wheel of a turn steers more than the outer one.
    void ApplySteering(float steeringAngle);
    void SetFrictionCurvesForward(float extremumSlip, float extremumValue, float asymptoteSlip, float asymptoteValue);
    void SetFrictionCurvesSideways(float extremumSlip, float extremumValue, float asymptoteSlip, float asymptoteValue);

    /// Whether drive must be withheld: the engine is off, or the car or this wheel is too fast for the gear.
    bool CheckOvertorque();
    static bool ApproximatelyEqualFriction(const engine::FrictionCurve& a, const engine::FrictionCurve& b,
                                           float epsilon);
    static engine::Vec3 ConvertToSplatMapCoordinate(const engine::TerrainCollider& terrain, engine::Vec3 position);

    void Deflate();
    void Inflate();
    /// Leaves a loose copy of the model rolling on its own.
    void DetachWheel();
    void OnRepair();
    void Reload() override;

    // For whoever builds a vehicle.
    /// Gives the physics wheel, which it adds if need be, the family's suspension and tyre.
    engine::WheelCollider& SetUpCollider();
    /// Hangs the wheel so that it rests where its model is, and gives it the model's radius.
    void AlignWheel();

private:
    using Ground = Zelk_GroundMaterials::GroundMaterialFrictions;

    void OnCreate() override;
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnFrame() override;

    engine::WheelCollider* FindCollider();
    bool IsLeft() const { return Owner().LocalPosition().x < 0; }
    void UpdateWheelSpeed();
    void ApplyMotorTorque();
    float TorqueAfterTractionControl();
    void ApplyBrakeTorque();

    // Grip, in Zelk_WheelColliderGrip.cpp.
    const Ground* CurrentGround() const;
    void FindGround();
    void FindTerrainGround(const std::shared_ptr<engine::PhysicsMaterial>& material);
    void UpdateFrictions();
    void AdjustForDrift();
    void AdjustForHighSpeed();

    // What it shows and sounds like, in Zelk_WheelColliderPresentation.cpp.
    void CreatePivot();
    void CreateAudioSource();
    void PoseModel();
    void LaySkidMarks();
    void UpdateTemperature();
    void UpdateSkidSound();

    engine::Ref<engine::WheelCollider> _collider;
    engine::Ref<Zelk_GroundMaterials> _grounds;
    engine::Ref<Zelk_SkidmarksManager> _skidmarks;
    int lastSkidmark = -1;  ///< -1 between two strips
    float _filteredRPM = 0;
    float _filteredForwardSlip = 0;
    float _filteredSidewaysSlip = 0;
    float wheelRotation = 0;  ///< the model's spin, in degrees
    float oldForce = 0;
    float defRadius = -1;  ///< the radius before it went flat; -1 until then
    float sqrVel = 0;      ///< how hard it drifts
};

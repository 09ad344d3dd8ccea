#pragma once

#include "engine/scene/Object.h"
#include "workshop/player/PlayerConfig.h"

namespace engine {
class CharacterController;
}

namespace Tavrin::Characters {

/// Walks the player, and turns their body and head. It does nothing until it is set up.
class Mover : public engine::Component {
public:
    engine::Ref<engine::Object> _rotationTarget;  ///< the camera mount: it pitches and bobs
    engine::Ref<engine::CharacterController> _controller;
    engine::Event<> _sceneStepPerformed;  ///< for the scene's own listeners, such as a footstep sound
    FIELDS(Mover, _rotationTarget, _controller, _sceneStepPerformed)

    engine::Event<> StepPerfomed;

    void Setup(std::shared_ptr<const PlayerConfig> config);
    /// x sideways, y forwards.
    void SetDirection(engine::Vec2 direction) { _inputDirection = direction; }
    /// x turns right, y looks down. It replaces what has not been used up.
    void SetRotation(engine::Vec2 delta) { _cachedDeltaRotation = delta; }
    /// Forgets the walking and looking input.
    void ClearInput();
    bool IsCrouched() const { return _isCrouched; }
    /// Crouches, or stands up again.
    void SetCrouch();
    void ResetCameraRoll();

private:
    static constexpr float _gravity = -9.81f;  ///< m/s2

    void OnPhysicsStep() override;
    void OnFrame() override;

    void ApplyRotation(float deltaTime);
    void ApplyVelocity(float deltaTime);
    void CameraShake(float deltaTime);
    void StepHandle(float deltaTime);
    bool IsMoving() const;
    engine::Routine ChangeStance();
    void SetStance(float height, float centerY, float cameraY);

    std::shared_ptr<const PlayerConfig> _playerConfig;
    bool _isSetup = false;
    bool _isCrouched = false;
    engine::Vec3 _velocity;  ///< of the fall
    engine::Vec2 _inputDirection;
    engine::Vec2 _cachedDeltaRotation;
    engine::Vec2 _cashedSmoothedDeltaRotation;
    float _currentCameraRotationAngle = 0;  ///< degrees; positive looks down
    float _stepTimer = 0;
    float _sinSpeed = 0;  ///< the head bob's phase, in radians
    engine::RoutineHandle _stanceRoutine;

    // The standing figures.
    float _cashedHeight = 0;
    float _cashedCenterY = 0;
    float _cashedCameraY = 0;  ///< in the world
};

}  // namespace Tavrin::Characters

/*
 * Moves the player's body through a character controller and tilts the camera target. Look input
 * is applied in the physics step; walking, gravity, camera shake and footsteps are handled per
 * frame. Setup must run first, and until then both steps do nothing. Crouching runs beside them as
 * a routine that blends the controller's height and centre and the camera's height.
 */
#include "workshop/player/Mover.h"

#include "engine/physics/CharacterController.h"
#include "foundation/utils/Extensions.h"

using namespace engine;

namespace Tavrin::Characters {

void Mover::Setup(std::shared_ptr<const PlayerConfig> config) {
    _playerConfig = std::move(config);
    _isCrouched = false;
    // These are the standing measures from which each stance is derived, so Setup belongs to a
    // moment when the player stands upright. A height of 1.8 with a CrouchMultiplier of 0.5 gives
    // 0.9 when crouched.
    _cashedHeight = _controller->Height();
    _cashedCenterY = _controller->Center().y;
    _cashedCameraY = _rotationTarget->Position().y;
    _isSetup = true;
}

void Mover::ClearInput() {
    SetDirection({});
    SetRotation({});
}

void Mover::SetCrouch() {
    _isCrouched = !_isCrouched;
    // Two blends at once would pull the height in opposite directions. The new one starts from
    // wherever the old one had got to.
    _stanceRoutine.Stop();
    _stanceRoutine = StartRoutine(ChangeStance());
}

void Mover::ResetCameraRoll() {
    // The tilt is written whole from the stored angle, with the other two axes at zero, so nothing
    // else can build up in the camera's local rotation.
    if (_rotationTarget)
        _rotationTarget->SetLocalEuler({_currentCameraRotationAngle, 0, 0});
}

void Mover::OnPhysicsStep() {
    if (_isSetup)
        ApplyRotation(Time::Delta());
}

void Mover::OnFrame() {
    // While time stands still there is no movement, and the shake and the step timer do not
    // advance.
    if (!_isSetup || Time::Delta() <= 0)
        return;
    ApplyVelocity(Time::Delta());
    CameraShake(Time::Delta());
    StepHandle(Time::Delta());
}

void Mover::ApplyRotation(float deltaTime) {
    // Scaled in place, so that a delta which no new one replaces dies away.
    _cachedDeltaRotation *= _playerConfig->LookRotationSensitivity * deltaTime;
    _cashedSmoothedDeltaRotation =
        Lerp(_cashedSmoothedDeltaRotation, _cachedDeltaRotation, _playerConfig->SmoothRotation * deltaTime);
    _currentCameraRotationAngle = Extensions::ClampAngle(_currentCameraRotationAngle + _cashedSmoothedDeltaRotation.y,
                                                         _playerConfig->BottomAngleClamp, _playerConfig->TopAngleClamp);
    ResetCameraRoll();
    // Sideways look turns the whole body, and with it the walking directions; only the up and down
    // part goes to the camera.
    Owner().Rotate({0, _cashedSmoothedDeltaRotation.x, 0});
}

void Mover::ApplyVelocity(float deltaTime) {
    // Falling speed is dropped on the ground, otherwise gravity would add up while the player
    // walks and the next ledge would start with a fast fall. Upward speed is left alone.
    if (_controller->IsGrounded() && _velocity.y < 0)
        _velocity.y = 0;
    const Vec3 direction = Owner().Right() * _inputDirection.x + Owner().Forward() * _inputDirection.y;
    _controller->Move(direction * _playerConfig->MovementSpeed * deltaTime);
    _velocity.y += _gravity * deltaTime;
    _controller->Move(_velocity * deltaTime);
}

void Mover::CameraShake(float deltaTime) {
    if (!IsMoving())
        return;
    // The phase is kept while the player stands, so the shake resumes where it stopped.
    _sinSpeed += _playerConfig->MovementSpeed * deltaTime * _playerConfig->CameraShakeFrequency;
    const float rise = std::sin(_sinSpeed) * _playerConfig->CameraShakeAmplitude;
    _rotationTarget->SetLocalPosition(_rotationTarget->LocalPosition() + Axis::Up * rise);
}

void Mover::StepHandle(float deltaTime) {
    // Standing still clears the timer, so the first step after a stop comes only after more than a
    // full interval of movement.
    _stepTimer = IsMoving() ? _stepTimer + deltaTime : 0;
    if (_stepTimer <= _playerConfig->StepInterval)
        return;
    StepPerfomed();
    _sceneStepPerformed();
    _stepTimer = 0;
}

bool Mover::IsMoving() const {
    return _controller->Velocity() != Vec3(0);
}

Routine Mover::ChangeStance() {
    const float share = _isCrouched ? _playerConfig->CrouchMultiplier : 1;
    const float startHeight = _controller->Height();
    const float height = _cashedHeight * share;
    const float centerY = _cashedCenterY * share;
    const float cameraY = _cashedCameraY * share;
    for (float timer = 0; timer < 1;) {
        // CrouchSpeed acts as a duration: 0.25 takes a quarter of a second, and a larger value is
        // slower.
        timer += Time::Delta() / _playerConfig->CrouchSpeed;
        SetStance(Lerp(startHeight, height, timer), Lerp(_controller->Center().y, centerY, timer),
                  Lerp(_rotationTarget->Position().y, cameraY, timer));
        co_await NextFrame();
    }
    // Sets the exact targets, whatever value the timer had in the last step.
    SetStance(height, centerY, cameraY);
}

// Only heights change. The other coordinates are read afresh on each call, so walking during the
// blend is not undone.
void Mover::SetStance(float height, float centerY, float cameraY) {
    const Vec3 center = _controller->Center();
    const Vec3 camera = _rotationTarget->Position();
    _controller->SetHeight(height);
    _controller->SetCenter({center.x, centerY, center.z});
    _rotationTarget->SetPosition({camera.x, cameraY, camera.z});
}

}  // namespace Tavrin::Characters

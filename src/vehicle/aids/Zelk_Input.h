#pragma once

#include "vehicle/core/Zelk_Component.h"
#include "vehicle/core/Zelk_InputSource.h"

/// One car's driver: takes the player's record or a computer driver's, adds the driving aids, and lets the input
/// manager's buttons act on the car.
class Zelk_Input : public Zelk_Component {
public:
    static constexpr int ExecutionOrder = Zelk_Order::Input;

    bool overridePlayerInputs = false;    ///< the record was handed in, and the player's is not taken
    bool overrideExternalInputs = false;  ///< no aids: only the deadzones apply
    engine::Curve steeringCurve{{0, 1}, {100, 0.2f}, {200, 0.15f}};  ///< a factor by km/h
    bool steeringLimiter = true;
    bool counterSteering = true;
    float counterSteerFactor = 0.5f;
    bool autoReverse = true;
    bool inverseThrottleBrakeOnReverse = true;
    bool cutThrottleWhenShifting = true;
    bool applyBrakeOnDisable = false;     ///< while the car cannot be controlled
    bool applyHandBrakeOnDisable = true;  ///< likewise
    float steeringDeadzone = 0.05f;
    float throttleDeadzone = 0.05f;
    float brakeDeadzone = 0.05f;
    float handbrakeDeadzone = 0.05f;
    float nosDeadzone = 0.05f;
    float clutchDeadzone = 0.05f;
    FIELDS(Zelk_Input, overridePlayerInputs, overrideExternalInputs, steeringCurve, steeringLimiter, counterSteering,
           counterSteerFactor, autoReverse, inverseThrottleBrakeOnReverse, cutThrottleWhenShifting, applyBrakeOnDisable,
           applyHandBrakeOnDisable, steeringDeadzone, throttleDeadzone, brakeDeadzone, handbrakeDeadzone, nosDeadzone,
           clutchDeadzone)

    /// The raw record, shared with whoever fills it.
    std::shared_ptr<Zelk_Inputs> inputs = std::make_shared<Zelk_Inputs>();

    // After the deadzones and the aids. The car controller copies these.
    float throttleInput = 0;
    float steerInput = 0;
    float brakeInput = 0;
    float handbrakeInput = 0;
    float clutchInput = 0;
    float nosInput = 0;

    /// A change of `canControl` or `externalControl` drops the record, which must then be handed in again.
    void OverrideInputs(std::shared_ptr<Zelk_Inputs> overridedInputs);
    void DisableOverrideInputs() { overridePlayerInputs = false; }
    bool overrideInternalInputs() const { return overridePlayerInputs; }
    void SetOverrideInternalInputs(bool state) { overridePlayerInputs = state; }
    void ResetInputs();
    void Reload() override { ResetInputs(); }

    /// None in a game without an input manager.
    Zelk_InputSource* ZelkInputManager();
    static float ApplyDeadzone(float input, float deadzone);

private:
    bool TakeSlot(Zelk_CarController& car) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    void ChooseRecord();
    void ApplyDeadzones();
    void ReverseAutomatically();
    void AdjustPedals();
    void CounterSteer();
    void LimitSteering();

    // The buttons, in Zelk_InputButtons.cpp.
    /// While the player drives, a press gives `action` the part that `target` finds on the car, if there is one.
    template <class Target, class Action, class... Arguments>
    void Listen(engine::Event<Arguments...>& button, Target target, Action action);
    void ListenToEngineButtons();
    void ListenToAidButtons();
    void ListenToGearButtons();
    void ListenToLightButtons();
    void ListenToAddonButtons();
    void Inform(const std::string& text) const;

    engine::Ref<Zelk_InputSource> _inputManager;
    std::vector<std::pair<engine::EventBase*, engine::ListenerId>> _subscriptions;
    bool oldCanControl = false;
    bool oldExternalControl = false;
};

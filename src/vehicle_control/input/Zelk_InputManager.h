/*
 * Declares the input manager as a hub between devices and the rest of the game. Simulation code
 * pulls the current axis record from it, while buttons push events to subscribers. Key callbacks
 * go through the same public methods that UI code can call, so listeners can't tell the two apart.
 * The private part ties subscriptions and cached maps to enabling and disabling, and an override
 * flag decides whether the devices or a caller supply the record.
 */
#pragma once

#include "vehicle/core/Zelk_InputSource.h"
#include "vehicle/core/Zelk_Singleton.h"

namespace engine {
// Declared only, since this header just holds handles and pointers to them; code that uses their
// members includes the asset header.
class InputActionAsset;
class InputActionMap;
}  // namespace engine

/// The one place where the player's driving controls are read; it survives scene loads. Axes become a record each
/// frame, and buttons become events, which a key and a dashboard button raise by the same road. The events that act on
/// a car are declared in Zelk_InputSource.
class Zelk_InputManager : public Zelk_Singleton<Zelk_InputManager>, public Zelk_InputSource {
public:
    static constexpr int ExecutionOrder = Zelk_Order::InputManager;

    // Map and action names must match those in the input asset exactly. A wrong map name is logged
    // when the maps are cached, whereas the manager's lookup of a wrong action name logs nothing
    // and leaves that control without effect.
    static constexpr std::string_view DRIVING_MAP_NAME = "Vehicle";
    static constexpr std::string_view ACTION_THROTTLE = "Throttle";
    static constexpr std::string_view ACTION_BRAKE = "Brake";
    static constexpr std::string_view ACTION_STEER = "Steering";
    static constexpr std::string_view ACTION_HANDBRAKE = "Handbrake";
    static constexpr std::string_view ACTION_NOS = "NOS";
    static constexpr std::string_view ACTION_CLUTCH = "Clutch";
    static constexpr std::string_view ACTION_START_ENGINE = "Start/Stop Engine";
    static constexpr std::string_view ACTION_LOW_BEAM = "Low Beam Lights";
    static constexpr std::string_view ACTION_HIGH_BEAM = "High Beam Lights";
    static constexpr std::string_view ACTION_INDICATOR_RIGHT = "Indicator Right";
    static constexpr std::string_view ACTION_INDICATOR_LEFT = "Indicator Left";
    static constexpr std::string_view ACTION_INDICATORS = "Indicator Hazard";
    static constexpr std::string_view ACTION_GEAR_SHIFT_UP = "Gear Shift Up";
    static constexpr std::string_view ACTION_GEAR_SHIFT_DOWN = "Gear Shift Down";
    static constexpr std::string_view ACTION_TRAIL_DETACH = "Trail Detach";
    static constexpr std::string_view ACTION_N_GEAR = "Gear_N";
    // The six forward gears are reported by zero-based index, so "Gear_3" raises 2.
    static constexpr std::string_view ACTION_1ST_GEAR = "Gear_1";
    static constexpr std::string_view ACTION_2ND_GEAR = "Gear_2";
    static constexpr std::string_view ACTION_3RD_GEAR = "Gear_3";
    static constexpr std::string_view ACTION_4TH_GEAR = "Gear_4";
    static constexpr std::string_view ACTION_5TH_GEAR = "Gear_5";
    static constexpr std::string_view ACTION_6TH_GEAR = "Gear_6";
    static constexpr std::string_view ACTION_R_GEAR = "Gear_R";

    static constexpr std::string_view CAMERA_MAP_NAME = "Camera";
    static constexpr std::string_view ACTION_MOUSE_INPUT = "MouseInput";
    static constexpr std::string_view ACTION_CHANGE_CAMERA = "Change Camera";
    static constexpr std::string_view ACTION_LOOK_BACK = "Look Back";
    static constexpr std::string_view ACTION_ORBIT_CAMERA_HOLD = "Hold";

    // The map's name in the asset differs from the constant's, so search the asset for "Optional"
    // when looking for the replay keys.
    static constexpr std::string_view REPLAY_MAP_NAME = "Optional";
    static constexpr std::string_view ACTION_RECORD = "Record";
    static constexpr std::string_view ACTION_REPLAY = "Replay";

    // These events are static, so listeners can subscribe before a manager exists. They belong to
    // no single manager, and its cleanup doesn't remove their listeners.
    static inline engine::Event<> OnChangedCamera;
    // True while the action is held, false once it is released.
    static inline engine::Event<bool> OnLookBackCamera;
    static inline engine::Event<bool> OnHoldOrbitCamera;
    // No action is bound to this one; it is raised through Options().
    static inline engine::Event<> OnOptions;

    /// Lets the simulation below reach this class: cars make the manager on demand, and rebinds load and save.
    static void Connect();

    /// A new record each frame; one that is kept holds its frame's values.
    std::shared_ptr<Zelk_Inputs> GetInputs() override { return inputs; }
    /// Replaces the devices with a record of the caller's.
    void OverrideInputs(std::shared_ptr<Zelk_Inputs> overriddenInputs);
    // The caller's record remains current until the next frame update replaces it with device
    // values.
    void DisableOverrideInputs() { overrideInputs = false; }

    // Each method below only raises its event, so a dashboard button can call it with the same
    // effect as a key. They don't look at the override flag: a record supplied by a caller
    // replaces the axes, not the buttons.
    void GearShiftUp() { OnGearShiftedUp(); }
    void GearShiftDown() { OnGearShiftedDown(); }
    void GearShiftToN() { OnGearShiftedToN(); }
    void ToggleGear(Zelk_Gearbox::TransmissionType transmissionType) { OnGearToggle(transmissionType); }
    void AutomaticGear(Zelk_Gearbox::SemiAutomaticDNRPGear gear) { OnAutomaticGear(gear); }
    void ChangeCamera() { OnChangedCamera(); }
    void LookBackCamera(bool state) { OnLookBackCamera(state); }
    void HoldOrbitCamera(bool state) { OnHoldOrbitCamera(state); }
    void LowBeamHeadlights() { OnPressedLowBeamLights(); }
    void HighBeamHeadlights() { OnPressedHighBeamLights(); }
    void IndicatorLeftlights() { OnPressedLeftIndicatorLights(); }
    void IndicatorRightlights() { OnPressedRightIndicatorLights(); }
    void Indicatorlights() { OnPressedIndicatorLights(); }
    void StartEngine() { OnStartEngine(); }
    // The manager binds no key to this; its engine key always raises the start event.
    void StopEngine() { OnStopEngine(); }
    void SteeringHelper() { OnSteeringHelper(); }
    void TractionHelper() { OnTractionHelper(); }
    void AngularDragHelper() { OnAngularDragHelper(); }
    void ABS() { OnABS(); }
    void ESP() { OnESP(); }
    void TCS() { OnTCS(); }
    void Record() { OnRecord(); }
    void Replay() { OnReplay(); }
    void TrailDetach() { OnTrailerDetach(); }
    void Options() { OnOptions(); }

private:
    void OnCreate() override;
    void OnEnable() override;
    // Also harmless on a duplicate, which holds no asset and so only clears maps that are already
    // null.
    void OnDisable() override { CleanupInputSystem(); }
    void OnFrame() override;
    void OnApplicationPause(bool pauseStatus) override;

    void InitializeInputSystem();
    void CleanupInputSystem();
    void CacheActionMaps();
    void SubscribeToAllEvents();
    void SubscribeDrivingMapEvents();
    void SubscribeCameraMapEvents();
    void SubscribeReplayMapEvents();
    void UnsubscribeFromAllEvents();
    // Does nothing if the map is null or lacks the action.
    void OnPress(const engine::InputActionMap* map, std::string_view action, std::function<void()> callback);
    // Takes a member function so that one registration covers both press and release.
    void OnHold(const engine::InputActionMap* map, std::string_view action, void (Zelk_InputManager::*raise)(bool));

    Zelk_Inputs GetKeyboardInputs() const;
    static Zelk_Inputs GetMobileInputs();
    // Clears the current record in place instead of making a new one.
    void ResetInputValues() { inputs->Clear(); }

    // Guards against subscribing twice, which would raise each event twice for one press.
    // Unsubscribing resets it.
    bool eventsSubscribed = false;
    // Never null: it starts with an empty record, frames make a new one, and a null override is
    // refused. Readers and the reset rely on this.
    std::shared_ptr<Zelk_Inputs> inputs = std::make_shared<Zelk_Inputs>();
    std::shared_ptr<engine::InputActionAsset> inputActionsInstance;  ///< the shared asset, so that rebinds act on it
    // While set, frame updates keep the record as it is and application pauses are ignored.
    bool overrideInputs = false;
    // The three maps are null before initialization, after cleanup, and when the asset lacks them.
    engine::Ref<engine::InputActionMap> drivingMap;
    engine::Ref<engine::InputActionMap> cameraMap;
    engine::Ref<engine::InputActionMap> replayMap;
};

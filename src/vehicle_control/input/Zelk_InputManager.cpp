/*
 * Turns key and touch input into two streams: a fresh record of axis values each frame, and events
 * raised when buttons are pressed or released. On enable it takes the shared action asset, looks
 * up its three maps, enables it and hooks its own raise methods to the actions; on disable it
 * undoes this. Frames then read either the cached maps or the on-screen controls, unless a caller
 * has put its own record in place. Lookups accept missing maps and actions, and setup steps are
 * caught one by one, so a gap in the asset costs only the controls that depend on it.
 */
#include "vehicle_control/input/Zelk_InputManager.h"

#include "engine/input/InputActionAsset.h"
#include "vehicle/core/Zelk_InputActions.h"
#include "vehicle/core/Zelk_Settings.h"
#include "vehicle_control/input/Zelk_MobileInputs.h"
#include "vehicle_control/input/Zelk_RebindSaveLoad.h"

using namespace engine;

namespace {

/// A failure is logged, and the manager carries on with what it has.
template <class Step>
void Attempt(const char* failure, Step step) {
    // Only exceptions derived from std::exception stop here. Whatever the step did before throwing
    // stays done, so a map can end up partly subscribed.
    try {
        step();
    } catch (const std::exception& error) {
        Log::Error(failure + std::string(error.what()));
    }
}

// Accepts a null map, so callers need not check whether caching found theirs.
InputAction* FindAction(const InputActionMap* map, std::string_view name) {
    return map ? map->FindAction(name) : nullptr;
}

// A missing or disabled action gives a default vector. That is how a disabled asset brings the
// axes to rest without a special case in the frame code.
Vec2 Read(const InputActionMap* map, std::string_view name) {
    const InputAction* action = FindAction(map, name);
    return action && action->Enabled() ? action->Vector() : Vec2();
}

InputActionMap* RequireMap(const InputActionAsset& asset, std::string_view name) {
    InputActionMap* map = asset.FindMap(name);
    if (!map)
        Log::Error("Could not find action map: " + std::string(name));
    return map;
}

}  // namespace

void Zelk_InputManager::Connect() {
    // The exchange installs the factory and tells in one step whether there was one already. A
    // second call therefore returns before adding the rebind handlers again, which would make each
    // load and save run twice.
    if (std::exchange(create, [] { return &Instance(); }))
        return;
    LoadRebinds.Add(Zelk_RebindSaveLoad::Load);
    SaveRebinds.Add(Zelk_RebindSaveLoad::Save);
}

// The first manager lives on through scene loads; one that a later scene brings along destroys its
// own object.
void Zelk_InputManager::OnCreate() {
    if (Existing() == this)
        Owner().KeepAcrossScenes();
    else
        Owner().Destroy();
}

// A duplicate never takes the asset, so it has nothing to clean up either.
void Zelk_InputManager::OnEnable() {
    if (Existing() == this)
        Attempt("Failed to initialize input system: ", [this] { InitializeInputSystem(); });
}

void Zelk_InputManager::InitializeInputSystem() {
    const Zelk_InputActions* actions = Zelk_InputActions::Instance();
    if (!actions)
        return Log::Warning("Zelk_InputActions.Instance is null. Input system will not be initialized.");
    // Shares ownership of the asset, so it stays alive for the cleanup even if the holder lets go
    // of it.
    inputActionsInstance = actions->inputActions;
    if (!inputActionsInstance)
        return Log::Warning("InputActions asset is null in Zelk_InputActions.Instance");

    // The maps must be cached before subscribing, because the subscriptions look up their actions
    // through them.
    Attempt("Failed to cache action maps: ", [this] { CacheActionMaps(); });
    inputActionsInstance->Enable();
    if (!eventsSubscribed)
        SubscribeToAllEvents();
}

void Zelk_InputManager::CleanupInputSystem() {
    if (inputActionsInstance) {
        UnsubscribeFromAllEvents();
        inputActionsInstance->Disable();
    }
    // With the maps gone, keyboard reading returns an empty record. The asset itself is kept, and
    // enabling again fetches it and the maps anew.
    drivingMap = cameraMap = replayMap = nullptr;
}

void Zelk_InputManager::CacheActionMaps() {
    // A map that isn't found is logged and left null, and the other lookups still go on.
    drivingMap = RequireMap(*inputActionsInstance, DRIVING_MAP_NAME);
    cameraMap = RequireMap(*inputActionsInstance, CAMERA_MAP_NAME);
    replayMap = RequireMap(*inputActionsInstance, REPLAY_MAP_NAME);
}

// Each map has its own attempt, so a failure in one leaves the others working. The flag is set
// even after a failure, which keeps a later initialization from adding the successful callbacks
// twice.
void Zelk_InputManager::SubscribeToAllEvents() {
    Attempt("Failed to subscribe to driving map events: ", [this] { SubscribeDrivingMapEvents(); });
    Attempt("Failed to subscribe to camera map events: ", [this] { SubscribeCameraMapEvents(); });
    Attempt("Failed to subscribe to replay map events: ", [this] { SubscribeReplayMapEvents(); });
    eventsSubscribed = true;
}

void Zelk_InputManager::SubscribeDrivingMapEvents() {
    OnPress(drivingMap, ACTION_START_ENGINE, [this] { StartEngine(); });
    OnPress(drivingMap, ACTION_LOW_BEAM, [this] { LowBeamHeadlights(); });
    OnPress(drivingMap, ACTION_HIGH_BEAM, [this] { HighBeamHeadlights(); });
    OnPress(drivingMap, ACTION_INDICATOR_RIGHT, [this] { IndicatorRightlights(); });
    OnPress(drivingMap, ACTION_INDICATOR_LEFT, [this] { IndicatorLeftlights(); });
    OnPress(drivingMap, ACTION_INDICATORS, [this] { Indicatorlights(); });
    OnPress(drivingMap, ACTION_GEAR_SHIFT_UP, [this] { GearShiftUp(); });
    OnPress(drivingMap, ACTION_GEAR_SHIFT_DOWN, [this] { GearShiftDown(); });
    OnPress(drivingMap, ACTION_TRAIL_DETACH, [this] { TrailDetach(); });
    OnPress(drivingMap, ACTION_N_GEAR, [this] { GearShiftToN(); });

    int gearIndex = 0;
    // The order of this list sets the gear number, which counts from zero: Gear_1 raises 0 and
    // Gear_6 raises 5. The index is captured by value, so each callback keeps its own number.
    // Reverse is -1.
    for (const std::string_view gear :
         {ACTION_1ST_GEAR, ACTION_2ND_GEAR, ACTION_3RD_GEAR, ACTION_4TH_GEAR, ACTION_5TH_GEAR, ACTION_6TH_GEAR})
        OnPress(drivingMap, gear, [index = gearIndex++] { OnGearShiftedTo(index); });
    OnPress(drivingMap, ACTION_R_GEAR, [] { OnGearShiftedTo(-1); });
}

void Zelk_InputManager::SubscribeCameraMapEvents() {
    OnPress(cameraMap, ACTION_CHANGE_CAMERA, [this] { ChangeCamera(); });
    OnHold(cameraMap, ACTION_LOOK_BACK, &Zelk_InputManager::LookBackCamera);
    OnHold(cameraMap, ACTION_ORBIT_CAMERA_HOLD, &Zelk_InputManager::HoldOrbitCamera);
}

void Zelk_InputManager::SubscribeReplayMapEvents() {
    OnPress(replayMap, ACTION_RECORD, [this] { Record(); });
    OnPress(replayMap, ACTION_REPLAY, [this] { Replay(); });
}

// Callbacks are registered under this object as their key, which is what lets the cleanup remove
// them without keeping handles.
void Zelk_InputManager::OnPress(const InputActionMap* map, std::string_view action, std::function<void()> callback) {
    if (InputAction* found = FindAction(map, action))
        found->Performed.Add(this, std::move(callback));
}

void Zelk_InputManager::OnHold(const InputActionMap* map, std::string_view action,
                               void (Zelk_InputManager::*raise)(bool)) {
    if (InputAction* found = FindAction(map, action)) {
        // Performing the action reports true and its cancel reports false, so listeners follow the
        // hold without polling.
        found->Performed.Add(this, [this, raise] { (this->*raise)(true); });
        found->Canceled.Add(this, [this, raise] { (this->*raise)(false); });
    }
}

void Zelk_InputManager::UnsubscribeFromAllEvents() {
    // Walks every action of the asset instead of repeating the subscription lists, so a newly
    // added subscription needs no matching line here.
    for (InputAction* action : inputActionsInstance->Actions()) {
        action->Performed.RemoveAll(this);
        action->Canceled.RemoveAll(this);
    }
    eventsSubscribed = false;
}

// The record is shared with the caller, not copied. It stays in force until the override is
// switched off, since the frame update leaves it alone; null is refused and changes nothing.
void Zelk_InputManager::OverrideInputs(std::shared_ptr<Zelk_Inputs> overriddenInputs) {
    if (!overriddenInputs)
        return Log::Warning("Cannot override inputs with null value");
    inputs = std::move(overriddenInputs);
    overrideInputs = true;
}

void Zelk_InputManager::OnFrame() {
    if (overrideInputs)
        return;
    // Without settings the keyboard path is used.
    const bool onScreen = ZelkSettings() && ZelkSettings()->mobileControllerEnabled;
    inputs = std::make_shared<Zelk_Inputs>(onScreen ? GetMobileInputs() : GetKeyboardInputs());
}

Zelk_Inputs Zelk_InputManager::GetKeyboardInputs() const {
    // Both maps are needed: if either is missing, the whole record is left at its defaults.
    if (!drivingMap || !cameraMap)
        return {};
    // One-dimensional controls arrive in the x part of the action's vector; only the mouse uses
    // both parts.
    return {.throttleInput = Read(drivingMap, ACTION_THROTTLE).x,
            .brakeInput = Read(drivingMap, ACTION_BRAKE).x,
            .steerInput = Read(drivingMap, ACTION_STEER).x,
            .handbrakeInput = Read(drivingMap, ACTION_HANDBRAKE).x,
            .clutchInput = Read(drivingMap, ACTION_CLUTCH).x,
            .nosInput = Read(drivingMap, ACTION_NOS).x,
            .mouseInput = Read(cameraMap, ACTION_MOUSE_INPUT)};
}

Zelk_Inputs Zelk_InputManager::GetMobileInputs() {
    const Zelk_MobileInputs* controls = Zelk_MobileInputs::Instance();
    if (!controls)
        return {};
    // Clutch and mouse have no on-screen counterpart here and keep their defaults.
    return {.throttleInput = controls->throttleInput,
            .brakeInput = controls->brakeInput,
            .steerInput = controls->steerInput,
            .handbrakeInput = controls->ebrakeInput,
            .nosInput = controls->nosInput};
}

void Zelk_InputManager::OnApplicationPause(bool pauseStatus) {
    if (!inputActionsInstance || overrideInputs)
        return;
    Attempt("Zelk_InputManager: Error handling application pause: ", [&] {
        // The checks on the current state make repeated pause or resume calls harmless. Clearing
        // the record at once keeps a pedal held at the moment of pausing from staying pressed.
        if (pauseStatus && inputActionsInstance->Enabled()) {
            inputActionsInstance->Disable();
            ResetInputValues();
        } else if (!pauseStatus && !inputActionsInstance->Enabled()) {
            inputActionsInstance->Enable();
        }
    });
}

#pragma once

#include "vehicle/core/Zelk_Inputs.h"
#include "vehicle/drivetrain/Zelk_Gearbox.h"

/// The input manager as the cars see it: the player's record, and the buttons that act on a car.
/// `Zelk_InputManager` derives from it, so these are its events too.
class Zelk_InputSource {
public:
    virtual ~Zelk_InputSource() = default;

    virtual std::shared_ptr<Zelk_Inputs> GetInputs() = 0;

    /// Makes the input manager for a scene that has none. The game sets it once, at start.
    static inline std::function<Zelk_InputSource*()> create;

    static inline engine::Event<> OnGearShiftedUp;
    static inline engine::Event<> OnGearShiftedDown;
    static inline engine::Event<int> OnGearShiftedTo;  ///< the gear's index; -1 is reverse
    static inline engine::Event<> OnGearShiftedToN;
    static inline engine::Event<Zelk_Gearbox::TransmissionType> OnGearToggle;
    static inline engine::Event<Zelk_Gearbox::SemiAutomaticDNRPGear> OnAutomaticGear;
    static inline engine::Event<> OnPressedLowBeamLights;
    static inline engine::Event<> OnPressedHighBeamLights;
    static inline engine::Event<> OnPressedLeftIndicatorLights;
    static inline engine::Event<> OnPressedRightIndicatorLights;
    static inline engine::Event<> OnPressedIndicatorLights;
    static inline engine::Event<> OnStartEngine;
    static inline engine::Event<> OnStopEngine;
    static inline engine::Event<> OnSteeringHelper;
    static inline engine::Event<> OnTractionHelper;
    static inline engine::Event<> OnAngularDragHelper;
    static inline engine::Event<> OnABS;
    static inline engine::Event<> OnESP;
    static inline engine::Event<> OnTCS;
    static inline engine::Event<> OnRecord;
    static inline engine::Event<> OnReplay;
    static inline engine::Event<> OnTrailerDetach;

    // The scene manager raises these when the settings ask it to keep the player's own bindings.
    static inline engine::Event<> LoadRebinds;
    static inline engine::Event<> SaveRebinds;
};

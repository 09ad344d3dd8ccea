#pragma once

#include "engine/core/Event.h"
#include "vehicle/core/Zelk_ControlInterfaces.h"

#include <string>

namespace engine {
struct Collision;
}

/// Where vehicles, the vehicle camera and the vehicle UI announce themselves.
struct Zelk_Events {
    using VehicleEvent = engine::Event<Zelk_CarController&>;

    // A vehicle was enabled or disabled. One with a computer driver raises the second pair instead of the first.
    static inline VehicleEvent OnZelkSpawned;
    static inline VehicleEvent OnZelkDestroyed;
    static inline VehicleEvent OnZelkAISpawned;
    static inline VehicleEvent OnZelkAIDestroyed;
    /// A contact began or goes on.
    static inline engine::Event<Zelk_CarController&, const engine::Collision&> OnZelkCollision;
    static inline engine::Event<IZelk_Camera&> OnZelkCameraSpawned;
    static inline engine::Event<engine::Ref<Zelk_UIManager>> OnZelkUISpawned;
    static inline engine::Event<engine::Ref<Zelk_UIManager>> OnZelkUIDestroyed;
    static inline engine::Event<const std::string&> OnZelkUIInformer;
    static inline engine::Event<> OnBehaviorChanged;
    // The player drives another vehicle than before.
    static inline engine::Event<> OnVehicleChanged;
    static inline VehicleEvent OnVehicleChangedToVehicle;

    static void Event_OnZelkSpawned(Zelk_CarController& vehicle) { OnZelkSpawned(vehicle); }
    static void Event_OnZelkDestroyed(Zelk_CarController& vehicle) { OnZelkDestroyed(vehicle); }
    static void Event_OnZelkAISpawned(Zelk_CarController& vehicle) { OnZelkAISpawned(vehicle); }
    static void Event_OnZelkAIDestroyed(Zelk_CarController& vehicle) { OnZelkAIDestroyed(vehicle); }
    static void Event_OnZelkCollision(Zelk_CarController& vehicle, const engine::Collision& collision) {
        OnZelkCollision(vehicle, collision);
    }
    static void Event_OnZelkCameraSpawned(IZelk_Camera& camera) { OnZelkCameraSpawned(camera); }
    static void Event_OnZelkUISpawned(engine::Ref<Zelk_UIManager> ui) { OnZelkUISpawned(ui); }
    static void Event_OnZelkUIDestroyed(engine::Ref<Zelk_UIManager> ui) { OnZelkUIDestroyed(ui); }
    static void Event_OnZelkUIInformer(const std::string& text) { OnZelkUIInformer(text); }
    static void Event_OnBehaviorChanged() { OnBehaviorChanged(); }
    static void Event_OnVehicleChanged() { OnVehicleChanged(); }
    static void Event_OnVehicleChangedToVehicle(Zelk_CarController& vehicle) { OnVehicleChangedToVehicle(vehicle); }
};

#pragma once

#include "driving_modes/core/Pelto_Fwd.h"
#include "engine/scene/Resources.h"

/// The showroom's catalogue: the resource "Pelto_PlayerVehicles". The profile knows a vehicle by its index here.
struct Pelto_PlayerVehicles : engine::Asset {
    static constexpr const char* ResourceName = "Pelto_PlayerVehicles";

    struct PlayerVehicle {
        engine::Ref<Zelk_CarController> vehicle;  ///< a template
        int price = 0;                            ///< below 1 it is free

        // For the reader of the catalogue only: the template's own figures are what counts.
        float engineTorque = 350;
        float handling = 0.1f;
        float speed = 240;
        float upgradedEngineEfficiency = 1.2f;
        float upgradedHandlingEfficiency = 1.2f;
        float upgradedSpeedEfficiency = 1.2f;
    };

    /// None while there is no such resource.
    static Pelto_PlayerVehicles* Instance() {
        return engine::Resources::Load<Pelto_PlayerVehicles>(ResourceName).get();
    }

    std::vector<PlayerVehicle> playerVehicles;

    void AddNewVehicle(PlayerVehicle entry) { playerVehicles.push_back(std::move(entry)); }
};

#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Resources.h"

/// The traffic family's settings, loaded once from the resources.
struct Mirn_Settings : engine::Asset {
    engine::Color unselectedWaypointColor = engine::Colors::Blue;
    engine::Color selectedWaypointColor = engine::Colors::Green;
    engine::Color firstWaypointColor = engine::Colors::Green;
    engine::Color lastWaypointColor = engine::Colors::Red;
    engine::Color arrowColor = engine::Colors::White;
    engine::Color textColor = engine::Colors::White;
    engine::Color unselectedLaneColor = engine::Colors::Blue;
    engine::Color selectedLaneColor = engine::Colors::Green;
    float textDistance = 100;
    bool layerChildren = true;
    std::string trafficVehiclesLayer = "Mirn_TrafficVehicle";
    std::string trafficLightsLayer = "Mirn_TrafficLight";  ///< where the lights and their stop volumes go
    FIELDS(Mirn_Settings, unselectedWaypointColor, selectedWaypointColor, firstWaypointColor, lastWaypointColor,
           arrowColor, textColor, unselectedLaneColor, selectedLaneColor, textDistance, layerChildren,
           trafficVehiclesLayer, trafficLightsLayer)

    /// None when the resources have no "Mirn_Settings".
    static Mirn_Settings* Instance();
};

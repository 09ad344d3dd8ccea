#pragma once

#include "vehicle/core/Zelk_MainComponent.h"

/// The list of a vehicle's axles.
class Zelk_Axles : public Zelk_Component {
public:
    /// While the list is empty, it is filled from the objects below.
    Zelk_AxleList& Axles();
    void SetAxles(Zelk_AxleList axles) { _axles = std::move(axles); }

private:
    bool TakeSlot(Zelk_CarController& car) override;

    Zelk_AxleList _axles;
};

#pragma once

#include "driving_modes/core/APelto_Component.h"

/// Hides the markers, which are its descendants, while a mission runs, and brings them back afterwards.
class Pelto_MarkerManager : public APelto_Manager {
public:
    std::vector<engine::Ref<Pelto_Marker>> allMarkers;

    static Pelto_MarkerManager* Instance();

    void GetAllMarkers();
    void AddNewMarker(Pelto_Marker& newMarker);
    void CheckMarkers();
    /// Each at once, after its delay or never, as its mission says.
    void ActivateAllMarkers();
    void DeactivateAllMarkers();

private:
    void OnCreate() override { GetAllMarkers(); }
    void OnEnable() override;
    void OnDisable() override;

    engine::Routine ActivateAfter(engine::Ref<Pelto_Marker> marker, float seconds);

    static inline engine::Ref<Pelto_MarkerManager> instance;
};

#pragma once

class Zelk_UIManager;

namespace Tavrin::Content {

enum class CustomizationOffer {
    HandlingOnly,  ///< suspension, cambers and colours: what a tuning bay may change for free
    Everything,    ///< every page, and the button that forgets the loadout
};

/// The vehicle screen's customization panel, which a customization station opens.
void AddCustomizationPanel(Zelk_UIManager& manager, CustomizationOffer offer);

}  // namespace Tavrin::Content

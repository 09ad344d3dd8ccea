#pragma once

#include <string>

namespace BrellumCommons::GuiSystem {

/// A higher layer is drawn above a lower one.
enum class UILayerEnum {
    None = 0,
    Main = 20,
    Windows = 30,
    Popups = 40,
    Foreground = 50,
    Tooltips = 60,
    Tutorial = 70,
    Loader = 80,
    ErrorPopup = 90,
    HardUpdate = 100,
    Support = 110,
    Debug = 200,
};

std::string LayerName(UILayerEnum layer);

}  // namespace BrellumCommons::GuiSystem

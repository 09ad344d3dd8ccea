#include "foundation/commons/gui/UILayerEnum.h"

namespace BrellumCommons::GuiSystem {

std::string LayerName(UILayerEnum layer) {
    switch (layer) {
    case UILayerEnum::None:
        return "None";
    case UILayerEnum::Main:
        return "Main";
    case UILayerEnum::Windows:
        return "Windows";
    case UILayerEnum::Popups:
        return "Popups";
    case UILayerEnum::Foreground:
        return "Foreground";
    case UILayerEnum::Tooltips:
        return "Tooltips";
    case UILayerEnum::Tutorial:
        return "Tutorial";
    case UILayerEnum::Loader:
        return "Loader";
    case UILayerEnum::ErrorPopup:
        return "ErrorPopup";
    case UILayerEnum::HardUpdate:
        return "HardUpdate";
    case UILayerEnum::Support:
        return "Support";
    case UILayerEnum::Debug:
        return "Debug";
    }
    return std::to_string(static_cast<int>(layer));
}

}  // namespace BrellumCommons::GuiSystem

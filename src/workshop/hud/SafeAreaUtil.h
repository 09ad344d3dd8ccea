#pragma once

#include "engine/core/Application.h"
#include "engine/ui/Box.h"

namespace Tavrin::UI::SafeAreaUtil {

/// Fits a box that lies in a full-screen one to the screen's safe area, as that is now.
inline void ApplyTo(engine::ui::Box* rect) {
    const engine::Rect safe = engine::Screen::safeArea;
    const engine::Vec2 screen = engine::Screen::size;
    if (!rect || safe.Size().x <= 0 || safe.Size().y <= 0 || screen.x <= 0 || screen.y <= 0)
        return;
    rect->SetAnchors({safe.min / screen, safe.max / screen});
    rect->SetOffsets({}, {});
}

}  // namespace Tavrin::UI::SafeAreaUtil

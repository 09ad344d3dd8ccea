#pragma once

#include "engine/scene/Container.h"

namespace BrellumCommons {
class EventDispatcher;
}
namespace BrellumCommons::GuiSystem {
class GuiController;
}

namespace BrellumCommons::SafeArea {

/// Follows the part of the screen that notches and corners leave free, in the units of the windows' canvas.
class SafeAreaController final : public engine::Tracked, public engine::Initializable, public engine::Tickable {
public:
    engine::Event<> OnSafeAreaChanged;

    void Inject(engine::Container& services);
    void Initialize() override;
    void Tick() override;

    /// From the canvas's lower left corner. Empty before the first tick.
    engine::Rect GetSafeArea() const { return _safeArea; }

private:
    bool HasChanged(engine::Vec2 canvasScale) const;
    engine::Vec2 UnitsPerPixel(engine::Vec2 canvasScale) const;
    void LogSafeArea() const;

    engine::Ref<EventDispatcher> _eventDispatcher;
    engine::Ref<GuiSystem::GuiController> _guiController;
    engine::Vec2 _lastCanvasScale;
    engine::Vec2 _lastSafeZonePosition;  ///< pixels
    engine::Vec2 _lastSafeZoneSize;      ///< pixels
    engine::Rect _safeArea;
    engine::Ref<engine::Object> _root;
};

}  // namespace BrellumCommons::SafeArea

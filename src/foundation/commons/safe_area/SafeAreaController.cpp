/*
 * Polls the screen's safe area on each tick and, when it or the canvas scale has changed, converts
 * it from pixels to canvas units. Initialize has to run before the first Tick, because it fetches
 * the root object whose scale is read there. The event carries no data: listeners call
 * GetSafeArea, so the new area is stored before the event is raised.
 */
#include "foundation/commons/safe_area/SafeAreaController.h"

#include "engine/core/Application.h"
#include "engine/ui/Box.h"
#include "foundation/commons/events/EventDispatcher.h"
#include "foundation/commons/gui/GuiController.h"

using namespace engine;

namespace BrellumCommons::SafeArea {

namespace {

// Compares squared lengths, so points less than 1e-5 pixel apart count as equal.
bool IsSame(Vec2 a, Vec2 b) {
    return SquaredLength(a - b) < 1e-10f;
}

std::string Describe(Rect rect) {
    return Format("(x:{0:F2}, y:{1:F2}, width:{2:F2}, height:{3:F2})", rect.min.x, rect.min.y, rect.Size().x,
                  rect.Size().y);
}

}  // namespace

void SafeAreaController::Inject(Container& services) {
    services.Fill(_eventDispatcher, _guiController);
}

void SafeAreaController::Initialize() {
    _root = _guiController->GetRoot();
}

void SafeAreaController::Tick() {
    const Vec2 canvasScale(_root->LocalScale());
    if (!HasChanged(canvasScale))
        return;

    const Vec2 unitsPerPixel = UnitsPerPixel(canvasScale);
    _safeArea = {Screen::safeArea.min * unitsPerPixel, Screen::safeArea.max * unitsPerPixel};
    _lastCanvasScale = canvasScale;
    _lastSafeZonePosition = Screen::safeArea.min;
    _lastSafeZoneSize = Screen::safeArea.Size();
    LogSafeArea();
    OnSafeAreaChanged();
}

bool SafeAreaController::HasChanged(Vec2 canvasScale) const {
    return canvasScale != _lastCanvasScale || !IsSame(Screen::safeArea.min, _lastSafeZonePosition) ||
           !IsSame(Screen::safeArea.Size(), _lastSafeZoneSize);
}

// With a render camera, the factor is the root box's size over the screen's. Otherwise it is the
// inverse of the canvas scale: at scale 2 a pixel is 0.5 unit, and a 100 pixel inset becomes 50
// units.
Vec2 SafeAreaController::UnitsPerPixel(Vec2 canvasScale) const {
    if (_guiController->RenderCamera())
        return _root->Require<ui::Box>().Size() / Screen::size;
    return 1.f / canvasScale;
}

void SafeAreaController::LogSafeArea() const {
    Log::Info(Join({Format("[SAFE_AREA] Safe area = {0}", Describe(_safeArea)),
                    Format("Screen height {0}, width {1}", Screen::size.y, Screen::size.x),
                    Format("Screen safe area {0}", Describe(Screen::safeArea)),
                    Format("Cutouts {0}", Screen::cutouts.size())},
                   "\n"));
}

}  // namespace BrellumCommons::SafeArea

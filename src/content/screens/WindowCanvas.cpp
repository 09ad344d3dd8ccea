/*
 * Builds the canvas that windows are shown on and wires its parts into a GuiController. The layer
 * boxes are created first, then the fader and the throbber, and the installer is added last, when
 * the controller's fields are filled.
 */
#include "content/screens/WindowCanvas.h"

#include "content/screens/kit/Kit.h"
#include "foundation/commons/di/CommonInstaller.h"
#include "foundation/commons/safe_area/SafeAreaWidget.h"
#include "foundation/commons/widgets/ThrobberWidget.h"

using namespace engine;
using namespace BrellumCommons;
using namespace BrellumCommons::GuiSystem;

namespace Tavrin::Content {

using namespace Kit;

namespace {

Object& AddThrobber(Object& canvas) {
    Object& root = ui::AddBox(canvas, "Throbber");
    auto& throbber = root.Add<ThrobberWidget>();
    // The group sits on the dimmer alone, so fading it leaves the spinner, which is in a separate
    // branch, as it is.
    throbber._dimmingCanvasGroup = AddDimmer(root).Owner().Add<ui::CanvasGroup>();

    Object& safeArea = ui::AddBox(root, "Safe Area");
    safeArea.Add<SafeArea::SafeAreaWidget>();
    auto& arc = ui::AddBox(safeArea, "Spinner", {.size = {72, 72}}).Add<ui::Image>();
    arc.color = Palette::Amber;
    arc.shape = {.radius = ui::Shape::Round, .hollow = 8};
    arc.fillMode = ui::FillMode::Clockwise;
    // Three quarters of the ring are drawn; a full ring would look the same at every angle and its
    // turning would not show.
    arc.SetFill(0.75f);
    throbber._spinnerTransform = arc.Owner();
    return root;
}

}  // namespace

GuiController& AddWindowCanvas(int order) {
    using enum UILayerEnum;

    Object& canvas = AddCanvas("Windows", order);
    auto& gui = canvas.Add<GuiController>();
    for (UILayerEnum layer :
         {Main, Windows, Popups, Foreground, Tooltips, Tutorial, Loader, ErrorPopup, HardUpdate, Support, Debug})
        gui._layers.push_back({layer, ui::AddBox(canvas, LayerName(layer))});
    gui._fader = AddDimmer(canvas, "Fader").Owner();
    gui._throbber = AddThrobber(canvas);
    canvas.Add<Di::CommonInstaller>();
    return gui;
}

}  // namespace Tavrin::Content

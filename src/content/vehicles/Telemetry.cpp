/*
 * Builds the telemetry panel as one row of six columns: drive figures, inputs and one column for
 * each wheel. Each line starts as an empty text, and its handle is stored in the matching field of
 * a single Zelk_Telemetry component on the canvas, which is how that component reaches the texts.
 * The canvas is returned inactive, so a caller has to activate it to show the panel.
 */
#include "content/vehicles/Telemetry.h"

#include "content/screens/kit/Panels.h"
#include "content/screens/kit/Texts.h"
#include "vehicle/effects/Zelk_Telemetry.h"

using namespace engine;
using namespace Tavrin::Kit;

namespace Tavrin::Content {
namespace {

constexpr int CanvasOrder = 35;
/// Wide enough for each column's longest line at one size, so that no line shrinks on its own and the columns read as
/// one table; the gutters keep a line's figure apart from the next column's caption.
constexpr float DriveWidth = 168;
constexpr float InputsWidth = 160;
constexpr float WheelWidth = 142;
constexpr float TextSize = 13;
// Six columns have five gaps. The widths add up to 168 + 160 + 4 * 142 = 896 and the gaps to 90,
// so the columns take 986 units across; a wider column or gutter pushes the row further towards
// the right side.
constexpr float Gutter = 18;
/// Above the speedometer at the foot of the screen, and short of the buttons down the right side.
constexpr float Lift = 188;

Zelk_Telemetry::Text Line(Object& column, std::string name, float width) {
    return AddText(column, std::move(name), "",
                   {.at = Sized({}, {width, 19}), .type = Type::Caption, .size = TextSize, .oneLine = true});
}

}  // namespace

Object& AddTelemetry() {
    Object& canvas = AddCanvas("Telemetry", CanvasOrder);
    Object& screen = AddSafeArea(canvas);
    Object& row = AddRow(screen, "Columns",
                         {.at = Inset(ui::Anchor::BottomLeft, {0, Lift}), .tone = Tone::Glass, .spacing = Gutter});
    // Added before the columns, because the loops below take the addresses of its fields.
    auto& telemetry = canvas.Add<Zelk_Telemetry>();

    Object& drive = AddColumn(row, "Drive", {.spacing = 0});
    // Each pair joins the field to fill with the name of its text object. The first is spelled out
    // as std::pair to fix the type of the list, which the bare braces after it cannot do. The
    // order here is the order in which the lines join the column.
    for (auto [label, name] : {std::pair{&telemetry.ABS, "ABS"},
                               {&telemetry.ESP, "ESP"},
                               {&telemetry.TCS, "TCS"},
                               {&telemetry.wheelSpeed, "Wheel Speed"},
                               {&telemetry.physicalSpeed, "Speed"},
                               {&telemetry.engineRPM, "Engine RPM"},
                               {&telemetry.gear, "Gear"},
                               {&telemetry.finalTorque, "Final Torque"},
                               {&telemetry.controllable, "Controllable"}})
        *label = Line(drive, name, DriveWidth);

    Object& inputs = AddColumn(row, "Inputs", {.spacing = 0});
    // The five player lines come first and the five vehicle lines follow in the same order, so the
    // two figures of one input are five lines apart.
    for (auto [label, name] : {std::pair{&telemetry.throttle_P, "Player Throttle"},
                               {&telemetry.steer_P, "Player Steer"},
                               {&telemetry.brake_P, "Player Brake"},
                               {&telemetry.handbrake_P, "Player Handbrake"},
                               {&telemetry.clutch_P, "Player Clutch"},
                               {&telemetry.throttle_V, "Vehicle Throttle"},
                               {&telemetry.steer_V, "Vehicle Steer"},
                               {&telemetry.brake_V, "Vehicle Brake"},
                               {&telemetry.handbrake_V, "Vehicle Handbrake"},
                               {&telemetry.clutch_V, "Vehicle Clutch"}})
        *label = Line(inputs, name, InputsWidth);

    // The order of the corners is also the index into wheelInfos: 0 is front left and 3 is rear
    // right.
    for (const char* corner : {"Front Left", "Front Right", "Rear Left", "Rear Right"}) {
        Object& column = AddColumn(row, corner, {.spacing = 0});
        // This reference is used only within its own turn of the loop, since adding the next entry
        // may move the earlier ones.
        Zelk_Telemetry::WheelInfo& wheel = telemetry.wheelInfos.emplace_back();
        for (auto [label, name] : {std::pair{&wheel.wheelName, "Name"},
                                   {&wheel.RPM_Wheel, "RPM"},
                                   {&wheel.Torque_Wheel, "Torque"},
                                   {&wheel.Brake_Wheel, "Brake"},
                                   {&wheel.Force_Wheel, "Force"},
                                   {&wheel.Angle_Wheel, "Angle"},
                                   {&wheel.Sideways_Wheel, "Sideways"},
                                   {&wheel.Forward_Wheel, "Forward"},
                                   {&wheel.GroundHit_Wheel, "Ground"}})
            *label = Line(column, name, WheelWidth);
    }
    canvas.SetActive(false);
    return canvas;
}

}  // namespace Tavrin::Content

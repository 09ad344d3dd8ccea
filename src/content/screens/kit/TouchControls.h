#pragma once

#include "content/screens/kit/Theme.h"
#include "engine/ui/Control.h"

// The faces of the walking and driving controls. They catch presses; the game's components give them their behaviour.

namespace Tavrin::Kit {

/// An unseen area.
engine::Object& AddTouchZone(engine::Object& parent, std::string name, const ui::Placement& at = {});

struct Joystick {
    ui::Box& pad;   ///< its pivot is its centre
    ui::Box& knob;  ///< centred in the pad
};

Joystick AddJoystick(engine::Object& parent, std::string name, const ui::Placement& at = {});

struct PedalLook {
    engine::Color color = Palette::Snow;  ///< of its ribs
    std::string_view icon;                ///< in place of the ribs
    ui::Placement at;                     ///< by default 120 x 180
};

ui::Button& AddPedal(engine::Object& parent, std::string name, const PedalLook& look = {});

/// An image with a canvas group and an event trigger, which turns about its centre.
engine::Object& AddSteeringWheel(engine::Object& parent, std::string name, const ui::Placement& at = {});

}  // namespace Tavrin::Kit

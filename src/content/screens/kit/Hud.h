#pragma once

#include "content/screens/kit/Texts.h"
#include "engine/ui/Markers.h"

namespace Tavrin::Kit {

/// Shows an object only while the player is in a car, or with `whileDriving` false only while they are on foot.
class ShownWhileDriving : public engine::Component {
public:
    engine::Ref<engine::Object> target;
    bool whileDriving = true;
    FIELDS(ShownWhileDriving, target, whileDriving)

private:
    void OnFrame() override;
};

struct ChipLook {
    std::string_view icon;
    engine::Color iconColor = Palette::Amber;
    Words text;
    Type type = Type::Figure;
    Tone tone = Tone::Glass;
    ui::Placement at;
};

/// A pill with an icon and a short text, as wide as they are. Answers the label; the pill is its object's parent.
ui::Label& AddChip(engine::Object& parent, std::string name, const ChipLook& look);

struct BarLook {
    engine::Color color = Palette::Amber;
    float fill = 1;
    std::string_view icon;  ///< before the bar
    ui::Placement at;       ///< by default 200 wide
};

/// Answers the image to fill.
ui::Image& AddBar(engine::Object& parent, std::string name, const BarLook& look = {});

struct DialLook {
    float size = 200;
    int steps = 8;      ///< numbered from 0 to this
    int redFrom = 6;    ///< the first red step
    float sweep = 240;  ///< degrees
    ui::Placement at;
};

struct Dial {
    engine::Object& face;
    engine::Object& needle;  ///< rests on 0; turn it clockwise, by a falling local z angle
};

/// A round gauge whose middle is free for a figure.
Dial AddDial(engine::Object& parent, std::string name, const DialLook& look = {});

struct Toast {
    engine::Object& root;  ///< show and hide this
    ui::CanvasGroup& group;
    ui::Label& label;
    ui::Animator& animator;  ///< on the label's object
};

/// A line of news that is as wide as its text, hidden at first.
Toast AddToast(engine::Object& parent, std::string name, const ui::Placement& at);

/// An open ring. Its owner turns it.
ui::Image& AddSpinner(engine::Object& parent, std::string name, const ui::Placement& at = {});
/// A dark sheet over the screen that clears each time that it is played. It blocks nothing.
ui::Animator& AddFade(engine::Object& parent, std::string name = "Fade");

/// Registers the marker system's four default templates as resources.
void RegisterMarkerTemplates();
/// A marker system that shows indicators inside `parent`, clear of its edges. It registers the templates.
ui::MarkerSystem& AddMarkerSystem(engine::Object& parent);

}  // namespace Tavrin::Kit

#pragma once

#include "content/screens/kit/Texts.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Control.h"
#include "engine/ui/Layout.h"

namespace Tavrin::Kit {

/// A screen canvas; a higher order lies on top.
engine::Object& AddCanvas(std::string name, int order = 0, engine::Object* parent = nullptr);
/// The part of a canvas that is clear of notches. Put every control inside one.
engine::Object& AddSafeArea(engine::Object& canvas, std::string name = "Safe Area");

/// A row or column. Its members' anchors don't count: they take their `size`, or else their content's, and `grow`.
struct StackLook {
    ui::Placement at;
    std::optional<Tone> tone;             ///< a surface behind it
    std::optional<engine::Vec2> padding;  ///< by default none, or a margin when it has a surface
    float spacing = Metrics::Gap;
    std::optional<engine::Vec2> align;  ///< by default a row is at the left and middle, a column at the top and centre
    float radius = Metrics::Radius;
};

/// Makes a row or column of an object that has a box.
void MakeStack(engine::Object& object, ui::Direction direction, const StackLook& look);
engine::Object& AddRow(engine::Object& parent, std::string name, const StackLook& look = {});
engine::Object& AddColumn(engine::Object& parent, std::string name, const StackLook& look = {});
/// A column on a window's ground, which keeps presses from what lies behind it.
engine::Object& AddPanel(engine::Object& parent, std::string name, const ui::Placement& at = {});
/// Takes up the spare room of a row or column.
void AddSpacer(engine::Object& stack);
/// A hairline across a column.
void AddDivider(engine::Object& column);

struct GridLook {
    ui::Placement at;
    engine::Vec2 cell{Metrics::Touch};  ///< cells widen to fill a row
    int columns = 0;                    ///< 0: as many as fit
};

engine::Object& AddGrid(engine::Object& parent, std::string name, const GridLook& look = {});

struct ListLook {
    ui::Placement at;  ///< needs a size or `grow` along the direction
    ui::Direction direction = ui::Direction::Vertical;
    float spacing = Metrics::Gap;
};

/// A scrolling list. Answers its content, the stack to which rows are added.
engine::Object& AddList(engine::Object& parent, std::string name, const ListLook& look = {});

/// Darkens the whole screen, beyond the safe area too, and blocks presses.
ui::Image& AddDimmer(engine::Object& parent, std::string name = "Dimmer");

struct WindowLook {
    Words title;
    std::string_view icon;
    float width = 760;
    float height = 0;  ///< 0 fits the body; at most 680 always fits the screen
    bool closeButton = true;
    std::string_view closeKey;
    bool dimmed = true;
};

struct Window {
    engine::Object& root;    ///< spans the parent: show and hide this
    engine::Object& header;  ///< a row: icon, title, close button
    engine::Object& body;    ///< a column
    ui::Label& title;
    ui::Button* close;  ///< named "Close"; wire it yourself
};

/// A titled panel in the middle of the screen.
Window AddWindow(engine::Object& parent, std::string name, const WindowLook& look = {});

/// Holds a window's panel no taller than its list's rows need, up to its full height, so that a short list does not
/// leave it half empty. The top edge stays where the full window has it, so that what lies above the list (tabs, say)
/// does not move as the list changes.
class FitsList : public engine::Component {
public:
    engine::Ref<engine::Object> list;  ///< the content that AddList answers
    float height = 0;                  ///< the panel's full height
    FIELDS(FitsList, list, height)

private:
    void OnFrame() override;
};

/// Fits a window with a fixed height to the list in its body.
void FitToList(const Window& window, engine::Object& list);

}  // namespace Tavrin::Kit

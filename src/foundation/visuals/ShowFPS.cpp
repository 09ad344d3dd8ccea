#include "foundation/visuals/ShowFPS.h"

#include "engine/core/Application.h"
#include "engine/ui/Label.h"

using namespace engine;

namespace {

constexpr float Smoothing = 0.1f;

// Each in the order of its enum.
constexpr std::array Corners{TextAlign::TopLeft, TextAlign::TopRight, TextAlign::BottomLeft, TextAlign::BottomRight};
constexpr std::array Inks{Colors::Black, Colors::White, Colors::Red, Colors::Blue, Color{1, 0.92156863f, 0.015686275f}};
constexpr std::array Patterns{"{0:0.0} ms ({1:0.} fps)", "{1:0.} fps", "{0:0.0} ms"};

}  // namespace

std::string ShowFPS::Text() const {
    return Format(Patterns.at(int(fpsType)), deltaTime * 1000, 1 / deltaTime);
}

int ShowFPS::FontSize() const {
    return autoFontSize ? int(Screen::size.y) * 2 / 60 : fontSize;
}

void ShowFPS::OnLateFrame() {
    deltaTime += (Time::Delta() - deltaTime) * Smoothing;
    // Kept off the very edge by one line's height, which is about the margin of the other corner items.
    const float size = float(FontSize());
    const Vec2 margin(size);
    ui::DrawLabel(Text(), {margin, Screen::size - margin}, {.size = size, .align = Corners.at(int(textAnchor))},
                  Inks.at(int(fpsTextColor)));
}

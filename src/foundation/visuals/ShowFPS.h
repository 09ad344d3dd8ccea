#pragma once

#include "engine/scene/Object.h"

/// Draws the smoothed frame time in a corner of the screen.
class ShowFPS : public engine::Component {
public:
    enum class FPSTextPosition { UpperLeft, UpperRight, BottomLeft, BottomRight };
    enum class FPSColor { Black, White, Red, Blue, Yellow };
    enum class FPSType { All, FPS, Millisec };

    FPSTextPosition textAnchor = FPSTextPosition::UpperLeft;
    FPSColor fpsTextColor = FPSColor::Black;
    bool autoFontSize = true;  ///< a thirtieth of the screen's height
    int fontSize = 20;         ///< pixels
    FPSType fpsType = FPSType::All;
    FIELDS(ShowFPS, textAnchor, fpsTextColor, autoFontSize, fontSize, fpsType)

    std::string Text() const;
    int FontSize() const;

private:
    void OnLateFrame() override;

    float deltaTime = 0;
};

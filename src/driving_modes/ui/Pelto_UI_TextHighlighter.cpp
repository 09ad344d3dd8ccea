/*
 * Eases the label's colour each frame towards one of two colours, chosen by a flag that the
 * pointer events set. Enabling and disabling skip the easing and put the default colour back at
 * once.
 */
#include "driving_modes/ui/Pelto_UI_TextHighlighter.h"

#include "driving_modes/ui/Pelto_UI_Motion.h"
#include "engine/ui/Label.h"

using namespace engine;

void Pelto_UI_TextHighlighter::OnCreate() {
    // The label's own colour replaces whatever defaultColor held before.
    if (text)
        defaultColor = text->color;
}

void Pelto_UI_TextHighlighter::SetUp() {
    text = Owner().GetInChildren<ui::Label>(Inactive::Include);
    if (!text) {
        Log::Error("Text component couldn't found for this " + Owner().Name() +
                   "! Pelto_UI_TextHighlighter needs a target text to work with. Please select the text component...");
        return;
    }
    defaultColor = highlightColor = text->color;
}

void Pelto_UI_TextHighlighter::Reset() {
    highlighting = false;
    if (text)
        text->color = defaultColor;
}

void Pelto_UI_TextHighlighter::OnFrame() {
    if (text) {
        text->color = Pelto_UI_Motion::Approach(text->color, highlighting ? highlightColor : defaultColor,
                                                Pelto_UI_Motion::ColorRate);
    }
}

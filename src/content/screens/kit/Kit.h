#pragma once

// The pieces from which every screen is written. Each adds a named child to `parent`. Sizes are canvas units: at
// least 1280 x 720 of them are on the screen.
//
//     Object& screen = AddSafeArea(AddCanvas("Pause"));
//     Window window = AddWindow(screen, "Options", {.title = Localized("options"), .width = 720});
//     AddSlider(AddSetting(window.body, "Music", Localized("music")), "Volume", {.value = 0.65f});
//     AddButton(window.body, "Resume", {.label = Localized("resume"), .icon = "play", .tone = Tone::Primary});

#include "content/screens/kit/Buttons.h"
#include "content/screens/kit/Fields.h"
#include "content/screens/kit/Hud.h"
#include "content/screens/kit/Icons.h"
#include "content/screens/kit/Panels.h"
#include "content/screens/kit/Texts.h"
#include "content/screens/kit/Theme.h"
#include "content/screens/kit/TouchControls.h"

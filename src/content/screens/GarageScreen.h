#pragma once

class Pelto_UI_MainMenuManager;

namespace Tavrin::Content {

/// The showroom's screen: the player's name and money, the shown car's figures with its select or purchase button,
/// the customization pages with their cart, the choice of where to drive, and the welcome that asks for a name.
Pelto_UI_MainMenuManager& AddGarageScreen();

}  // namespace Tavrin::Content

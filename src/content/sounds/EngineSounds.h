#pragma once

class Zelk_Audio;
struct Zelk_Settings;

/// A four-cylinder engine in four layers that play together: the thump of the idle (made at 1,440 rpm), the exhaust's
/// body (2,400), its rasp (3,840) and the howl of the intake (6,000).
namespace Tavrin::Content {

void FillEngineSounds(Zelk_Settings& settings);

/// Sets the layers' bands, and pitches that keep all four in tune with the firing at any engine speed.
void TuneEngineLayers(Zelk_Audio& audio);

}  // namespace Tavrin::Content

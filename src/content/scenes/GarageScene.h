#pragma once

namespace Tavrin::Content {

/// The showroom: a lit hall with a turntable on which the catalogue's cars are shown, an orbiting camera and the
/// showroom's screen.
void BuildGarageScene();

}  // namespace Tavrin::Content

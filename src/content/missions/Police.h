#pragma once

namespace engine {
class Object;
}

namespace Tavrin::Content {

/// Two police cars waiting at the roadside, under their registry, with their headlights on at `night`, and the repair
/// station.
void AddPolice(engine::Object& root, bool night);

}  // namespace Tavrin::Content

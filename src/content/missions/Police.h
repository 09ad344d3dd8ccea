#pragma once

namespace engine {
class Object;
}

namespace Tavrin::Content {

/// Two police cars waiting at the roadside, under their registry, and the repair station.
void AddPolice(engine::Object& root);

}  // namespace Tavrin::Content

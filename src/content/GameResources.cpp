#include "content/GameResources.h"

namespace Tavrin::Content {

void RegisterGameResources() {}

}  // namespace Tavrin::Content

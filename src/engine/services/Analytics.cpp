/*
 * Holds the analytics provider, created as the local one on first use; after null is set, the next
 * request creates it anew.
 */
#include "engine/services/Analytics.h"

#include "engine/services/LocalAnalytics.h"

namespace engine {

namespace {

std::shared_ptr<Analytics> chosenProvider;

}  // namespace

Analytics& Analytics::Provider() {
    if (!chosenProvider)
        chosenProvider = std::make_shared<LocalAnalytics>();
    return *chosenProvider;
}

void Analytics::SetProvider(std::shared_ptr<Analytics> provider) {
    chosenProvider = std::move(provider);
}

}  // namespace engine

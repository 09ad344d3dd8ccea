/*
 * Holds the provider of advertisements and creates the local one on first use. Setting null brings
 * a new local one at the next request.
 */
#include "engine/services/Advertisements.h"

#include "engine/services/LocalAdvertisements.h"

namespace engine {

namespace {

std::shared_ptr<Advertisements> chosenProvider;

}  // namespace

Advertisements& Advertisements::Provider() {
    if (!chosenProvider)
        chosenProvider = std::make_shared<LocalAdvertisements>();
    return *chosenProvider;
}

void Advertisements::SetProvider(std::shared_ptr<Advertisements> provider) {
    chosenProvider = std::move(provider);
}

}  // namespace engine

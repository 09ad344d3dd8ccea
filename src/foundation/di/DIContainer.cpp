/*
 * Stores factories under type and tag, and searches from a container up through its ancestors.
 */
#include "foundation/di/DIContainer.h"

#include "engine/core/Text.h"

using namespace engine;

namespace Tavrin::DI {

// A duplicate throws and leaves the earlier entry in place. Only this container is checked, so a
// child may override its parent's key.
void DIContainer::Register(const Key& key, std::unique_ptr<RegistrationEntry> entry) {
    if (!_entries.try_emplace(key, std::move(entry)).second)
        throw std::logic_error(
            Format("DIContainer: already registered factory for type {0} and tag {1}", key.first, key.second));
}

RegistrationEntry& DIContainer::Find(const Key& key) {
    if (const auto found = _entries.find(key); found != _entries.end())
        return *found->second;
    // An entry found here still resolves its dependencies from the parent.
    if (_parentContainer)
        return _parentContainer->Find(key);
    throw std::logic_error(
        Format("DIContainer: couldn't find factory for type {0} and tag {1}", key.first, key.second));
}

}  // namespace Tavrin::DI

#pragma once

#include "foundation/context/IGameplayContext.h"
#include "foundation/storage/StorageService.h"

#include <memory>

namespace Tavrin::Services {

/// Where code that is neither injected nor handed its services finds them. Both are none until the gameplay scene
/// has published them.
class RuntimeServices {
public:
    static StorageService* Storage() { return _storage.get(); }
    static Game::IGameplayContext* Gameplay() { return _gameplay; }

    /// The storage is kept past its scene, until the next one replaces it.
    static void SetStorage(std::shared_ptr<StorageService> storageService) { _storage = std::move(storageService); }
    static void SetGameplay(Game::IGameplayContext* gameplay) { _gameplay = gameplay; }

private:
    static inline std::shared_ptr<StorageService> _storage;
    static inline engine::Ref<Game::IGameplayContext> _gameplay;
};

}  // namespace Tavrin::Services

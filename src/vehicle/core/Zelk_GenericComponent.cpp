/*
 * Looks up the two assets and the scene manager on first use and keeps them for later calls. An
 * asset that was not found is looked up again on the next call, so callers must allow for none.
 */
#include "vehicle/core/Zelk_GenericComponent.h"

#include "vehicle/core/Zelk_GroundMaterials.h"
#include "vehicle/core/Zelk_RuntimeSettings.h"
#include "vehicle/core/Zelk_SceneManager.h"

Zelk_Settings* Zelk_GenericComponent::ZelkSettings() const {
    if (!_settings)
        _settings = Zelk_RuntimeSettings::ZelkSettingsInstance();
    return _settings;
}

Zelk_GroundMaterials* Zelk_GenericComponent::ZelkGroundMaterials() const {
    if (!_groundMaterials)
        _groundMaterials = Zelk_RuntimeSettings::ZelkGroundMaterialsInstance();
    return _groundMaterials;
}

Zelk_SceneManager& Zelk_GenericComponent::ZelkSceneManager() const {
    if (!_sceneManager)
        _sceneManager = Zelk_SceneManager::Instance();
    return *_sceneManager;
}

#pragma once

#include "engine/scene/Object.h"
#include "vehicle/core/Zelk_Fwd.h"
#include "vehicle/core/Zelk_Order.h"

/// The base of the family's scripts, with their way to the settings and the scene manager. An asset is none when its
/// resource is missing.
class Zelk_GenericComponent : public engine::Component {
public:
    Zelk_Settings* ZelkSettings() const;
    Zelk_GroundMaterials* ZelkGroundMaterials() const;
    Zelk_SceneManager& ZelkSceneManager() const;

private:
    mutable engine::Ref<Zelk_Settings> _settings;
    mutable engine::Ref<Zelk_GroundMaterials> _groundMaterials;
    mutable engine::Ref<Zelk_SceneManager> _sceneManager;
};

/// The base of the family's widgets.
class Zelk_UIComponent : public Zelk_GenericComponent {};

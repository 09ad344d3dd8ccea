#pragma once

#include "engine/scene/Object.h"

namespace engine {
class Mesh;
class MeshRenderer;
struct Material;
}  // namespace engine

/// One flat strip of guidance chevrons, on an object with a renderer. Its opacity and its texture's place go through
/// the renderer's properties, so all strips share one material.
class ChevronStrip : public engine::Component {
public:
    /// One unit wide, and one unit long from its origin along z.
    static std::shared_ptr<engine::Mesh> CreateSegmentMesh();

    void SetMaterial(std::shared_ptr<engine::Material> material);
    /// Lays it level from `start` towards `end`. A piece that is too short hides it, and answers false.
    bool SetGeometry(engine::Vec3 start, engine::Vec3 end, float width);
    void SetVisible(bool visible) { Owner().SetActive(visible); }
    void SetAlpha(float alpha);
    void SetVTiling(float tiling);
    void SetVOffset(float vOffset);
    /// Of a strip that is shown. The newest fade wins, and one to nothing ends by hiding the strip.
    engine::Task<> FadeToAsync(float target, float seconds);

private:
    void Apply();

    float _alpha = 1;
    float _vTiling = 1;
    float _vOffset = 0;
    int _fadeToken = 0;
};

/*
 * Stretches a unit quad between two points and drives its look through per-renderer properties.
 * The setters store their value and call Apply, which writes all of them; before a material is set
 * Apply does nothing, and SetMaterial then brings the stored values in.
 */
#include "driving_modes/routes/ChevronStrip.h"

#include "engine/render/MeshRenderer.h"

using namespace engine;

std::shared_ptr<Mesh> ChevronStrip::CreateSegmentMesh() {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = "ChevronSegmentMesh";
    mesh->vertices = {{-0.5f, 0, 0}, {0.5f, 0, 0}, {-0.5f, 0, 1}, {0.5f, 0, 1}};
    mesh->uvs = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    mesh->triangles = {0, 2, 1, 2, 3, 1};
    mesh->RecalculateNormals();
    mesh->RecalculateBounds();
    return mesh;
}

void ChevronStrip::SetMaterial(std::shared_ptr<Material> material) {
    Owner().Require<MeshRenderer>().materials = {std::move(material)};
    Apply();
}

bool ChevronStrip::SetGeometry(Vec3 start, Vec3 end, float width) {
    const Vec3 run = Flat(end - start);
    // A near-vertical piece is hidden too, since only the level part of the run is measured.
    if (Length(run) < 0.01f) {
        SetVisible(false);
        return false;
    }
    Owner().SetPose(start, LookRotation(run));
    // The mesh is one unit long from its origin, so a z scale of 7.5 makes the strip end 7.5 m
    // from `start`.
    Owner().SetLocalScale({width, 1, Length(run)});
    return true;
}

void ChevronStrip::SetAlpha(float alpha) {
    _alpha = Clamp01(alpha);
    Apply();
}

void ChevronStrip::SetVTiling(float tiling) {
    _vTiling = Max(tiling, 0.01f);
    Apply();
}

void ChevronStrip::SetVOffset(float vOffset) {
    _vOffset = vOffset;
    Apply();
}

void ChevronStrip::Apply() {
    auto& renderer = Owner().Require<MeshRenderer>();
    const std::shared_ptr<Material> material = renderer.SharedMaterial();
    if (!material)
        return;
    Color color = material->GetColor("_BaseColor");
    // The material's own opacity is kept as a factor: 0.8 with `_alpha` 0.5 gives 0.4.
    color.a *= _alpha;
    renderer.Properties().SetColor("_BaseColor", color);
    renderer.Properties().SetVector("_BaseMap_ST", {1, _vTiling, 0, _vOffset});
}

Task<> ChevronStrip::FadeToAsync(float target, float seconds) {
    if (!Owner().ActiveSelf())
        co_return;
    // Each fade takes a new number. An older one sees the mismatch after its next wait and stops,
    // without hiding the strip.
    const int token = ++_fadeToken;
    const float start = _alpha;
    const float duration = Max(seconds, 0.01f);
    for (float elapsed = 0; elapsed < duration;) {
        elapsed += Time::Delta();
        SetAlpha(Lerp(start, target, elapsed / duration));
        co_await NextFrame();
        if (_fadeToken != token)
            co_return;
    }
    if (target <= 0.001f)
        SetVisible(false);
}

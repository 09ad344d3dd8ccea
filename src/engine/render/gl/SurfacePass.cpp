#include "engine/render/gl/SurfacePass.h"

#include "engine/render/ColorSpace.h"
#include "engine/render/Decal.h"
#include "engine/render/Quality.h"

#include <bit>

namespace engine::gl {
namespace {

float OpacityOf(const Material& material) {
    return material.color.a * Clamp01(material.blurIntensity);
}

void SetMaterial(Program& program, const Material& material, bool blended) {
    program.Set("baseColor", material.color.WithAlpha(OpacityOf(material)));
    program.Set("scaleOffset", material.textureScaleOffset);
    program.Set("worldMapped", int(material.worldMapped));
    program.Set("snowCover", material.snowCover);
    program.Set("emission", material.emissionEnabled ? ToLight(material.emission) : Vec3());
    program.Set("rim", material.rim.WithAlpha(Clamp01(material.rim.a)));
    program.Set("finish", Vec2(Clamp01(material.smoothness), Clamp01(material.metallic)));
    program.Set("frozen", Clamp01(material.frozen));
    program.Set("blending", Vec2(blended, material.blending != Blending::Additive));
}

}  // namespace

ShaderKey SurfacePass::ShaderFor(const Material& material, int lamps) {
    bool lit = material.shading == Shading::Lit;
    bool glossy = lit && (material.smoothness > 0 || material.metallic > 0);
    return {.vertex = "surface.vert",
            .fragment = "surface.frag",
            .lit = lit,
            .textured = material.texture != nullptr,
            .glossy = glossy,
            .frost = glossy && material.frozen > 0,
            .cutout = material.blending == Blending::Cutout,
            .softShadows = lit && Quality::Current().softShadows,
            .lamps = lit && lamps > 0 ? int(std::bit_ceil(unsigned(std::max(lamps, 2)))) : 0};
}

DrawState SurfacePass::StateFor(const Material& material) {
    bool blended = material.blending >= Blending::Alpha;
    return {.blend = blended,
            .depthTest = !material.onTop,
            .depthWrite = !blended,
            .cull = !material.doubleSided,
            .pulledForward = material.onGround};
}

void SurfacePass::Draw(const ShownSurface& surface) {
    if (surface.IsBlended() && OpacityOf(surface.material) < 0.004f)
        return;
    Prepare(surface, surface.material, surface.bounds, false);
    _device.SetState(StateFor(surface.material));
    Submit(surface);
}

void SurfacePass::Project(const Decal& decal, const View& view, std::span<const ShownSurface> opaque) {
    Mat4 boxToWorld = decal.Owner().WorldMatrix() * Compose({}, {}, decal.size);
    Bounds box = Bounds::Around({}, Vec3(1)).Transformed(boxToWorld);
    if (!decal.material || OpacityOf(*decal.material) <= 0 || !view.Sees(box) ||
        view.DistanceTo(box) > decal.drawDistance)
        return;

    Scissor scissor(view.Cover(box));
    _device.SetState({.blend = true, .depthWrite = false, .pulledForward = true});
    for (const ShownSurface& surface : opaque) {
        if (!surface.bounds.Intersects(box))
            continue;
        Program& program = Prepare(surface, *decal.material, box, true);
        program.Set("worldToDecal", glm::inverse(boxToWorld));
        program.Set("decalForward", decal.Owner().Forward());
        Submit(surface);
    }
}

Program& SurfacePass::Prepare(const ShownSurface& surface, const Material& material, const Bounds& lit, bool decal) {
    Lamps::Choice lamps = material.shading == Shading::Lit ? _lamps.For(lit) : Lamps::Choice();
    // The shaders with lamps are also the ones that know of rooms.
    bool indoors = _room && _room->Intersects(lit);
    ShaderKey key = ShaderFor(material, std::max(lamps.count, int(indoors)));
    key.decal = decal;

    Program& program = _device.Use(key);
    SetMaterial(program, material, decal || material.blending >= Blending::Alpha);
    program.Set("objectToWorld", surface.toWorld);
    program.Set("normalToWorld", glm::transpose(glm::inverse(glm::mat3(surface.toWorld))));
    program.Set("shadowStrength", float(surface.receiveShadows));
    if (key.lamps > 0)
        program.Set("lamps", std::span<const Vec4>(lamps.vectors).first(key.lamps * Lamps::VectorsEach));
    if (material.texture)
        _device.Bind(Unit::BaseMap, material.texture);
    return program;
}

void SurfacePass::Submit(const ShownSurface& surface) {
    bool flipped = glm::determinant(glm::mat3(surface.toWorld)) < 0;
    if (flipped)
        glFrontFace(GL_CCW);
    _device.Draw(surface.mesh, surface.part);
    if (flipped)
        glFrontFace(GL_CW);
}

}  // namespace engine::gl

/*
 * Turns surfaces and their materials into draw calls. Draw and Project both go through Prepare,
 * which chooses lamps, derives the shader key from material, lamps and room, and fills the
 * program's uniforms; Submit then issues the mesh. The key decides how many lamps and which
 * textures are handed over, so key and uniforms must change together. The static functions derive
 * keys and states without drawing, so that WorldPass can list programs ahead of time.
 */
#include "engine/render/gl/SurfacePass.h"

#include "engine/render/ColorSpace.h"
#include "engine/render/Decal.h"
#include "engine/render/Quality.h"

namespace engine::gl {
namespace {

/// A rougher surface mirrors nothing that can be made out, and gets by with a sheen.
constexpr float LeastGlossy = 0.45f;

// Relies on integer division: 5 in steps of 4 gives 8 / 4 * 4 = 8, while 0 stays 0.
int RoundUp(int count, int step) {
    return (count + step - 1) / step * step;
}

/// Every program costs the driver more than a megabyte, so lamps come in few counts; the spare ones are dark. For each
/// pixel, a lit mesh takes four or none, at every quality. By its vertices it takes none, four or eight, as needed,
/// since spare lamps there are paid for at every vertex of every lit mesh; but see-through and cut-out things and those
/// in the light of a room are few, and always take four or eight.
void CountLamps(ShaderKey& key, int pixelLamps, int vertexLamps) {
    constexpr int MostPerPixel = 4;
    if (!key.lit)
        return;
    bool few = key.blended || key.cutout || key.room;
    key.lamps = pixelLamps > 0 ? MostPerPixel : 0;
    // `few` counts as one lamp, so these things get a whole step even with no lamp near.
    key.vertexLamps = RoundUp(std::max(vertexLamps, int(few)), Lamps::MostPerVertex / 2);
}

// The clamp lets blurIntensity only fade: alpha 0.5 with an intensity of 2 stays 0.5.
float OpacityOf(const Material& material) {
    return material.color.a * Clamp01(material.blurIntensity);
}

// Any metal is glossy, however rough. The choice of lamps and the key both ask here, so that they
// agree.
bool IsGlossy(const Material& material) {
    return material.shading == Shading::Lit && (material.smoothness >= LeastGlossy || material.metallic > 0);
}

void SetMaterial(Program& program, const Material& material) {
    // A program keeps its uniforms between draws, so each is written every time, even when its
    // effect is off.
    program.Set("baseColor", material.color.WithAlpha(OpacityOf(material)));
    program.Set("scaleOffset", material.textureScaleOffset);
    program.Set("worldMapped", int(material.worldMapped));
    program.Set("underScaleOffset", material.underScaleOffset);
    program.Set("snowCover", material.snowCover);
    program.Set("emission", material.emissionEnabled ? ToLight(material.emission) : Vec3());
    program.Set("rim", material.rim.WithAlpha(Clamp01(material.rim.a)));
    program.Set("finish", Vec2(Clamp01(material.smoothness), Clamp01(material.metallic)));
    program.Set("frozen", Clamp01(material.frozen));
    program.Set("hiding", float(material.blending != Blending::Additive));
    program.Set("doubleSided", int(material.doubleSided));
}

}  // namespace

ShaderKey SurfacePass::ShaderFor(const Material& material, int pixelLamps, int vertexLamps) {
    ShaderKey key = ShaderFor(material);
    CountLamps(key, pixelLamps, vertexLamps);
    return key;
}

ShaderKey SurfacePass::ShaderFor(const Material& material) {
    bool lit = material.shading == Shading::Lit;
    bool glossy = IsGlossy(material);
    // Satin and glossy exclude each other: without metal, smoothness 0.3 is satin, 0.45 is glossy
    // and 0 is neither.
    return {.vertex = "surface.vert",
            .fragment = "surface.frag",
            .lit = lit,
            .textured = material.texture != nullptr,
            .under = material.texture && material.underTexture && material.blending == Blending::Opaque,
            .satin = lit && !glossy && material.smoothness > 0,
            .glossy = glossy,
            .frost = glossy && material.frozen > 0,
            .blended = material.blending >= Blending::Alpha,
            .cutout = material.blending == Blending::Cutout,
            .softShadows = lit && Quality::Current().softShadows};
}

DrawState SurfacePass::StateFor(const Material& material) {
    // Compares by the enum's order, as the key does, so where a new blending mode is placed
    // decides whether it is see-through.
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
    // The decal is a unit cube, -0.5 to 0.5 on each axis, stretched by its size. `box` is the
    // world-aligned box around that, so a turned decal tests a larger space than it fills.
    Mat4 boxToWorld = decal.Owner().WorldMatrix() * Compose({}, {}, decal.size);
    Bounds box = Bounds::Around({}, Vec3(1)).Transformed(boxToWorld);
    if (!decal.material || OpacityOf(*decal.material) <= 0 || !view.Sees(box) ||
        view.DistanceTo(box) > decal.drawDistance)
        return;

    Scissor scissor(view.Cover(box));
    // The same triangles are drawn again at the same depth, hence the pull forward. The depth
    // stays as the surfaces left it.
    _device.SetState({.blend = true, .depthWrite = false, .pulledForward = true});
    for (const ShownSurface& surface : opaque) {
        if (!surface.bounds.Intersects(box))
            continue;
        // Mesh and transform come from the surface, the look from the decal, and lamps are chosen
        // for the decal's box.
        Program& program = Prepare(surface, *decal.material, box, true);
        // Has an inverse only if no axis of the decal is scaled to zero.
        program.Set("worldToDecal", glm::inverse(boxToWorld));
        program.Set("decalForward", decal.Owner().Forward());
        Submit(surface);
    }
}

ShaderKey SurfacePass::ShaderFor(const Material& material, const Lamps::Choice& lamps, const Bounds& lit,
                                 bool decal) const {
    ShaderKey key = ShaderFor(material);
    // Wholly inside a room, a matte thing gets the room's light by its vertices.
    if (key.lit && _room && _room->Intersects(lit))
        key.room = key.glossy || !_room->Contains(lit.min) || !_room->Contains(lit.max);
    key.decal = decal;
    key.blended |= decal;
    // Must follow the lines that set room and blended, since it reads both.
    CountLamps(key, lamps.perPixel.count, lamps.perVertex.count);
    return key;
}

Program& SurfacePass::Prepare(const ShownSurface& surface, const Material& material, const Bounds& lit, bool decal) {
    Lamps::Choice lamps;
    if (material.shading == Shading::Lit) {
        // Columns 0 and 2 hold the world lengths of the mesh's x and z axes. With a scale of (2,
        // 5, 3), a vertex spacing of 0.5 becomes 1.5.
        float scale = Max(Length(Vec3(surface.toWorld[0])), Length(Vec3(surface.toWorld[2])));
        lamps = _lamps.For({lit, _device.VertexSpacing(surface.mesh) * scale, IsGlossy(material)});
    }
    ShaderKey key = ShaderFor(material, lamps, lit, decal);

    Program& program = _device.Use(key);
    SetMaterial(program, material);
    program.Set("objectToWorld", surface.toWorld);
    // The inverse transpose keeps normals upright to their surface under uneven scale.
    program.Set("normalToWorld", glm::transpose(glm::inverse(glm::mat3(surface.toWorld))));
    program.Set("receiveShadows", int(surface.receiveShadows));
    // The counts come from the key, not from the lamps found, to match what the program was built
    // for.
    program.Set("lamps", lamps.perPixel.First(key.lamps));
    program.Set("vertexLamps", lamps.perVertex.First(key.vertexLamps));
    if (material.texture)
        _device.Bind(Unit::BaseMap, material.texture);
    if (key.under)
        _device.Bind(Unit::UnderMap, material.underTexture);
    return program;
}

void SurfacePass::Submit(const ShownSurface& surface) {
    // An odd number of mirrored axes reverses the winding: (-1, 1, 1) does, (-1, -1, 1) does not.
    // Clockwise is the standing front face, so it is put back after the draw.
    bool flipped = glm::determinant(glm::mat3(surface.toWorld)) < 0;
    if (flipped)
        glFrontFace(GL_CCW);
    _device.Draw(surface.mesh, surface.part);
    if (flipped)
        glFrontFace(GL_CW);
}

}  // namespace engine::gl

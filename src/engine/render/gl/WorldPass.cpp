#include "engine/render/gl/WorldPass.h"

#include "engine/render/Decal.h"
#include "engine/render/ListRenderer.h"
#include "engine/render/LiveComponents.h"
#include "engine/render/Quality.h"
#include "engine/render/gl/NoiseTexture.h"
#include "engine/render/gl/OutlinePass.h"

namespace engine::gl {
namespace {

constexpr GLbitfield DepthAndStencil = GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT;
constexpr DrawState SkyState{.depthWrite = false, .cull = false};
/// A software driver takes longer than this to compile even the least of the programs, and far less to take one from
/// its shader cache.
constexpr std::chrono::milliseconds CompilingTakes{25};

/// A mesh or a list among the see-through things.
struct Layer {
    float order = 0;
    const ShownSurface* surface = nullptr;
    ListRenderer* list = nullptr;
};

/// Near things first, so that what they hide is never shaded. The ground hides little, so it comes late, and what
/// lies on it just before. A terrain lies under all of that, and its patches are wide: one with hills in it also holds
/// the flat ground beneath the streets, and drawn by its near edge it would be shaded there first. So it comes last,
/// near patches first.
float OpaqueOrder(const ShownSurface& surface) {
    constexpr float Late = 1e4f;
    if (surface.isTerrain)
        return Late + 1 + surface.distance * 1e-3f;
    Vec3 size = surface.bounds.Size();
    float width = Max(size.x, size.z);
    bool isGround = width > 10 && size.y < width * 0.04f;
    if (isGround)
        return Late - surface.bounds.max.y - float(surface.material.onGround);
    return surface.distance + width * 0.2f;
}

/// What lies on the ground first, what is on top last, and the rest from back to front.
float SeeThroughOrder(const ShownSurface& surface, const View& view) {
    constexpr float Apart = 1e4f;
    float rank = float(surface.material.onTop) - float(surface.material.onGround);
    return rank * Apart - Distance(surface.bounds.Center(), view.Position());
}

std::vector<Layer> SortedLayers(std::span<const ShownSurface> surfaces, const View& view, LayerMask mask) {
    std::vector<Layer> layers;
    for (const ShownSurface& surface : surfaces)
        layers.push_back({.order = SeeThroughOrder(surface, view), .surface = &surface});
    for (ListRenderer* list : LiveComponents<ListRenderer>()) {
        if (!mask.Contains(list->Owner().Layer()))
            continue;
        std::optional<Bounds> bounds = list->DrawnBounds(view);
        if (bounds && view.Sees(*bounds) && view.DistanceTo(*bounds) <= list->drawDistance * Quality::Current().reach)
            layers.push_back({.order = -Distance(bounds->Center(), view.Position()), .list = list});
    }
    std::ranges::stable_sort(layers, {}, &Layer::order);
    return layers;
}

}  // namespace

WorldPass::WorldPass(Device& device, ListPass& lists)
    : _device(device), _lists(lists), _shadows(device), _noise(MakeNoiseTexture()) {
    _device.Bind(Unit::Noise, _noise);
    Publish({});
}

void WorldPass::PrepareShadows(const View& viewer, bool withMovingThings) {
    _shadows.Update(viewer, Environment::Current().TowardsSun(), withMovingThings);
}

void WorldPass::Draw(const Camera& camera, const View& view) {
    const Interior* room = Interior::Nearest(view.Position());
    Atmosphere atmosphere = Environment::Current();
    Publish(SceneBlock::Describe(view, atmosphere, room, _shadows.Block()));
    SurfacePass pass(_device, Lamps(view, camera.cullingMask, atmosphere.exposure),
                     room ? std::optional(room->WorldBounds()) : std::nullopt);

    std::vector<ShownSurface> surfaces = VisibleSurfaces(view, camera.cullingMask);
    if (camera.targetTexture)
        std::erase_if(surfaces, [&](const ShownSurface& it) { return it.material.texture == camera.targetTexture; });
    auto blended = std::ranges::stable_partition(surfaces, [](const ShownSurface& it) { return !it.IsBlended(); });
    std::span<ShownSurface> opaque(surfaces.begin(), blended.begin());
    std::ranges::stable_sort(opaque, {}, OpaqueOrder);

    bool hasSky = camera.background == Camera::Background::Sky && !view.IsOrthographic();
    bool isPlain = !hasSky && camera.background != Camera::Background::Keep;
    _device.Clear(DepthAndStencil | (isPlain ? GL_COLOR_BUFFER_BIT : 0), camera.backgroundColor);
    for (const ShownSurface& surface : opaque)
        pass.Draw(surface);
    if (hasSky)
        DrawSky(atmosphere.stars > 0);
    for (const Decal* decal : LiveComponents<Decal>())
        if (camera.cullingMask.Contains(decal->Owner().Layer()))
            pass.Project(*decal, view, opaque);
    DrawSeeThrough(pass, blended, view, camera.cullingMask);
    DrawOutlines(_device, view, camera.cullingMask);
}

void WorldPass::DrawPortrait(const Portrait& portrait) {
    Publish(SceneBlock::Describe(portrait.view, portrait.studio));
    _device.Clear(GL_COLOR_BUFFER_BIT | DepthAndStencil);
    SurfacePass pass(_device, {}, std::nullopt);
    for (const ShownSurface& surface : portrait.surfaces)
        pass.Draw(surface);
}

Rehearsals WorldPass::CommonDraws() {
    auto texture = std::make_shared<Texture>(2, 2);
    const Material everyday[] = {{},
                                 {.texture = texture},
                                 {.texture = texture, .underTexture = texture},
                                 {.smoothness = 0.3f},
                                 {.smoothness = 1},
                                 {.smoothness = 1, .frozen = 1},
                                 {.blending = Blending::Alpha, .texture = texture},
                                 {.blending = Blending::Alpha, .smoothness = 1},
                                 {.blending = Blending::Alpha, .smoothness = 1, .frozen = 1}};
    // What the garage's first frame draws besides, which a driver that compiles would otherwise compile there.
    const Material firstFrame[] = {{.blending = Blending::Cutout, .texture = texture, .doubleSided = true},
                                   {.shading = Shading::Unlit},
                                   {.shading = Shading::Unlit, .texture = texture},
                                   {.shading = Shading::Unlit, .blending = Blending::Alpha}};

    std::vector<Rehearsal> draws;
    for (bool stars : {false, true})
        draws.push_back({{.vertex = "screen.vert", .fragment = "sky.frag", .stars = stars}, SkyState});
    // A matte thing takes the lamps near it by its vertices, and so the light of a room that it stands in. A glossy
    // one takes the room's light by its pixels.
    std::map<ShaderKey, const Material*> shaders;
    std::map<ShaderKey, const Material*> glossyInRooms;
    const auto add = [&](const Material& material) {
        for (int pixelLamps : {0, 1}) {
            shaders.emplace(SurfacePass::ShaderFor(material, pixelLamps, 0), &material);
            ShaderKey byVertices = SurfacePass::ShaderFor(material, pixelLamps, 1);
            byVertices.room = byVertices.lit;
            (byVertices.glossy ? glossyInRooms : shaders).emplace(byVertices, &material);
            if (!byVertices.glossy) {
                byVertices.room = false;
                shaders.emplace(byVertices, &material);
            }
        }
    };
    for (const Material& material : everyday)
        add(material);
    for (const auto& [key, material] : shaders)
        draws.push_back({key, SurfacePass::StateFor(*material)});
    const std::size_t everydayCount = draws.size();

    const std::map<ShaderKey, const Material*> seen = std::move(shaders);
    shaders.clear();
    for (const Material& material : firstFrame)
        add(material);
    shaders.merge(glossyInRooms);
    for (const auto& [key, material] : shaders)
        if (!seen.contains(key))
            draws.push_back({key, SurfacePass::StateFor(*material)});
    return Rehearsals(std::move(draws), everydayCount);
}

void WorldPass::WarmUp(Rehearsals& draws, const std::function<void()>& compiling) {
    _device.Foresee(draws.All());
    DrawSpecks(draws, compiling);
    // The shadows were prepared for no viewer.
    _shadows.Forget();
}

void WorldPass::Rehearse(Rehearsals& draws, int shadowMapSize) {
    _shadows.BindEmpty(shadowMapSize);
    DrawSpecks(draws);
}

void WorldPass::DrawSpecks(Rehearsals& draws, const std::function<void()>& compiling) {
    auto speck = std::make_shared<Mesh>();
    speck->vertices = {{0, 0, 0}, {0, 0.01f, 0}, {0.01f, 0, 0}};
    speck->triangles = {0, 1, 2};
    auto texture = std::make_shared<Texture>(2, 2);
    Publish({});
    _device.Bind(Unit::BaseMap, texture);
    _device.Bind(Unit::UnderMap, texture);
    bool toldOfCompiling = !compiling;
    while (const Rehearsal* draw = draws.Next()) {
        _device.Use(draw->key).Set("objectToWorld", Mat4());
        _device.SetState(draw->state);
        const auto start = std::chrono::steady_clock::now();
        if (draw->key.vertex == "screen.vert")
            _device.DrawWholePicture();
        else
            _device.Draw(speck, speck->SubMeshAt(0));
        if (!toldOfCompiling && std::chrono::steady_clock::now() - start >= CompilingTakes) {
            toldOfCompiling = true;
            compiling();
        }
    }
}

void WorldPass::Publish(const SceneBlock& block) {
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, _sceneBuffer);
    glBufferData(GL_UNIFORM_BUFFER, sizeof block, &block, GL_STREAM_DRAW);
}

void WorldPass::DrawSky(bool withStars) {
    _device.Use({.vertex = "screen.vert", .fragment = "sky.frag", .stars = withStars});
    _device.SetState(SkyState);
    _device.DrawWholePicture();
}

void WorldPass::DrawSeeThrough(SurfacePass& pass, std::span<const ShownSurface> surfaces, const View& view,
                               LayerMask layers) {
    auto drawList = [&] {
        _lists.DrawInWorld(_list, view);
        _list.Clear();
    };
    for (const Layer& layer : SortedLayers(surfaces, view, layers)) {
        if (layer.surface) {
            drawList();
            pass.Draw(*layer.surface);
        } else {
            _list.ResetStyleAndTransform();
            layer.list->Fill(_list, view);
        }
    }
    drawList();
}

}  // namespace engine::gl

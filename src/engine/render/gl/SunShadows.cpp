#include "engine/render/gl/SunShadows.h"

#include "engine/render/Camera.h"
#include "engine/render/Enclosure.h"
#include "engine/render/Mirror.h"
#include "engine/render/Quality.h"
#include "engine/render/Surfaces.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace engine::gl {
namespace {

// In metres.
constexpr float NearReach = 26;    ///< around the viewer, within which the fine half is read
constexpr float NearSlack = 12;    ///< how far the viewer may go before it is baked again
constexpr float NearHeadroom = 6;  ///< above and below the viewer
constexpr float NearDepth = 400;   ///< along the sun's rays
constexpr float FarDetailDistance = 60;
constexpr float DepthBias = 0.02f;

/// Once the viewer is this far past the upper half's centre, the next one is baked, a few casters each frame.
constexpr float BakeAheadFrom = 1;
constexpr int CastersPerFrame = 4;
/// The cells in which a moving caster's vertices merge, in texels of the upper half. A vertex moves by about a
/// texel, which the filtered map blurs over, and a car's shadow takes a quarter fewer triangles than with
/// cells under a texel. Where meshes take their simpler forms nearer, so do the shadows: by the low level's coarse
/// pictures, a shadow's edge wanders by a few texels.
constexpr float CoarseCellPerTexel = 1.5f;

float CoarseCell(float texel) {
    return texel * CoarseCellPerTexel / Min(Quality::Current().detail, 1.f);
}

/// Along the normal, in texels.
constexpr float NormalBias = 1.1f;
/// A moving thing casts a shadow up to this many of its own diagonals from the viewer.
constexpr float MovingReachPerSize = 9;
/// How far below a moving thing the ground may lie, and the longest shadow followed, in metres.
constexpr float GroundDrop = 3;
constexpr float LongestShadow = NearReach;

/// What a thing and its shadow may cover, with the sun towards `towardsSun`.
Bounds WithShadow(const Bounds& bounds, Vec3 towardsSun) {
    float height = Max(towardsSun.y, 0.05f);
    float length = Min((bounds.Size().y + GroundDrop) / height, LongestShadow);
    Bounds swept = bounds;
    swept.Include(Bounds{bounds.min - towardsSun * length, bounds.max - towardsSun * length});
    return swept;
}

/// A mirror near enough to be drawn sees what the viewer does not.
bool MirrorNear(Vec3 eye) {
    return std::ranges::any_of(Camera::Live(), [&](const Camera* camera) {
        const Mirror* mirror = camera->Owner().Get<Mirror>();
        return mirror && camera->Enabled() && Distance(eye, camera->Owner().Position()) <= mirror->drawDistance;
    });
}

bool CastsStill(const MeshRenderer& renderer) {
    return renderer.isStatic && renderer.castShadows && renderer.mesh;
}

/// From the world into 0..1 of a view's picture and depth.
Mat4 ToUnitCube(const View& view) {
    return Compose(Vec3(0.5f), {}, Vec3(0.5f)) * view.WorldToClip();
}

/// The longer side of a texel of an orthographic view, in metres.
float TexelSize(const View& view) {
    Mat4 rows = glm::transpose(view.WorldToClip());
    Vec2 texel = 2.f / (Vec2(Length(Vec3(rows[0])), Length(Vec3(rows[1]))) * view.PixelSize());
    return Max(texel.x, texel.y);
}

}  // namespace

SunShadows::DepthMap::DepthMap(glm::ivec2 size) {
    BindTexture(Unit::Scratch, texture);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, size.x, size.y);
    SetSampling(GL_LINEAR, GL_LINEAR, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture, 0);
}

void SunShadows::Update(const View& viewer, Vec3 towardsSun, bool withMovingThings) {
    if (int size = Quality::Current().shadowMapSize; size != _size) {
        _size = size;
        _map.emplace(glm::ivec2(size, size));
        _nearStill.emplace(glm::ivec2(size, size / 2));
        _nextNear.emplace(glm::ivec2(size, size / 2));
        _bakedRevision = -1;
        _coarse.clear();
    }
    if (Quat rotation = LookRotation(-towardsSun);
        rotation != _sunRotation || _bakedRevision != MeshRenderer::StaticRevision()) {
        _sunRotation = rotation;
        BakeFar();
    }

    Vec3 eye = viewer.Position();
    BakeAhead(eye);
    if (!_nearCenter || Distance(*_nearCenter, eye) > NearSlack) {
        // Set off towards where the viewer is heading, it lasts nearly twice as long.
        Vec3 heading = _nearCenter ? Normalized(Flat(eye - *_nearCenter)) : Vec3();
        BakeNear(eye + heading * (NearSlack * 0.7f));
    }
    for (const Rect& pixels : std::exchange(_drawnOver, {}))
        RestoreNear(pixels);
    if (withMovingThings)
        DrawMovingThings(viewer, towardsSun);

    Describe(towardsSun);
    BindTexture(Unit::ShadowMap, _map->texture);
}

void SunShadows::Forget() {
    _bakedRevision = -1;
    _nearCenter.reset();
    _next.reset();
}

void SunShadows::BindEmpty(int size) {
    _size = 0;
    _map.emplace(glm::ivec2(size));
    BindTexture(Unit::ShadowMap, _map->texture);
}

void SunShadows::BakeFar() {
    Mat4 worldToSun = glm::mat4_cast(Inverse(_sunRotation));
    std::optional<Bounds> box;
    for (const MeshRenderer* renderer : MeshRenderer::Live()) {
        if (!CastsStill(*renderer))
            continue;
        Bounds own = renderer->WorldBounds().Transformed(worldToSun);
        if (box)
            own.Include(*box);
        box = own;
    }
    // The empty border is what all beyond the map reads.
    Bounds casters = box.value_or(Bounds());
    _far = SunView(Bounds::Around(casters.Center(), casters.Size() * 1.03f + 2.f));

    BeginHalf(*_map, 0);
    _device.Clear(GL_DEPTH_BUFFER_BIT);
    for (const MeshRenderer* renderer : MeshRenderer::Live())
        if (CastsStill(*renderer))
            DrawCaster(*renderer, _far, FarDetailDistance);
    _bakedRevision = MeshRenderer::StaticRevision();
    _nearCenter.reset();
    _next.reset();
}

View SunShadows::NearView(Vec3 center) const {
    float radius = NearReach + NearSlack;
    float sunHeight = Abs((_sunRotation * Axis::Forward).y);
    Vec3 size(2 * radius, 2 * (radius * sunHeight + NearHeadroom), NearDepth);
    // On whole texels, so that a shadow's edge stays where it was.
    Vec3 texel = size / Vec3(_size, _size / 2, _size);
    Vec3 middle = glm::round(Inverse(_sunRotation) * center / texel) * texel;
    return SunView(Bounds::Around(middle + Axis::Back * (NearDepth / 2 - radius), size));
}

void SunShadows::BakeAhead(Vec3 eye) {
    if (!_nearCenter)
        return;
    _velocity = Lerp(_velocity, Flat(eye - std::exchange(_lastEye, eye)), 0.2f);
    Vec3 heading = SquaredLength(_velocity) > 1e-6f ? Normalized(_velocity) : Vec3();
    if (!_next && heading != Vec3() && Dot(eye - *_nearCenter, heading) > BakeAheadFrom) {
        // Far enough ahead that it lasts, near enough that the viewer is soon within its slack.
        Vec3 center = eye + heading * (NearSlack * 1.5f);
        _next = NextNear{.center = center, .view = NearView(center)};
        for (MeshRenderer* renderer : MeshRenderer::Live())
            if (CastsStill(*renderer) && _next->view.Sees(renderer->WorldBounds()))
                _next->casters.emplace_back(renderer);
        BeginHalf(*_nextNear, 0);
        _device.Clear(GL_DEPTH_BUFFER_BIT);
    }
    if (!_next)
        return;
    if (!_next->casters.empty()) {
        BeginHalf(*_nextNear, 0);
        for (int i = 0; i < CastersPerFrame && !_next->casters.empty(); ++i) {
            if (const MeshRenderer* renderer = _next->casters.back(); renderer && CastsStill(*renderer))
                DrawCaster(*renderer, _next->view,
                           Distance(_next->center, renderer->WorldBounds().ClosestPoint(_next->center)));
            _next->casters.pop_back();
        }
        return;
    }
    if (float left = Distance(_next->center, eye); left > NearSlack) {
        // The viewer turned away from it.
        if (left > NearSlack * 1.5f + BakeAheadFrom)
            _next.reset();
        return;
    }
    std::swap(_nearStill, _nextNear);
    _near = _next->view;
    _nearCenter = _next->center;
    _drawnOver = {{{}, _near.PixelSize()}};
    _next.reset();
}

void SunShadows::BakeNear(Vec3 center) {
    _near = NearView(center);
    _nearCenter = center;
    _next.reset();

    BeginHalf(*_nearStill, 0);
    _device.Clear(GL_DEPTH_BUFFER_BIT);
    for (const MeshRenderer* renderer : MeshRenderer::Live()) {
        if (!CastsStill(*renderer))
            continue;
        if (Bounds bounds = renderer->WorldBounds(); _near.Sees(bounds))
            DrawCaster(*renderer, _near, Distance(center, bounds.ClosestPoint(center)));
    }
    _drawnOver = {{{}, _near.PixelSize()}};
}

void SunShadows::DrawMovingThings(const View& viewer, Vec3 towardsSun) {
    std::erase_if(_coarse, [](const auto& entry) { return entry.first.expired(); });
    BeginHalf(*_map, _size / 2);
    Vec3 eye = viewer.Position();
    bool onlyInView = !MirrorNear(eye);
    for (const MeshRenderer* renderer : MeshRenderer::Live()) {
        if (renderer->isStatic || !renderer->castShadows ||
            (renderer->enclosedBy && renderer->enclosedBy->HidesFromDirection(towardsSun)))
            continue;
        Bounds bounds = renderer->WorldBounds();
        float distance = Distance(eye, bounds.ClosestPoint(eye));
        if (distance > Min(NearReach, Length(bounds.Size()) * MovingReachPerSize))
            continue;
        // Behind the viewer, or with its shadow all beside the view, it is not missed.
        if (!_near.Sees(bounds) || (onlyInView && !viewer.Sees(WithShadow(bounds, towardsSun))))
            continue;
        DrawCaster(*renderer, _near, distance);

        Rect cover = _near.Cover(bounds);
        auto touched = std::ranges::find_if(_drawnOver, [&](const Rect& other) { return other.Overlaps(cover); });
        if (touched == _drawnOver.end())
            _drawnOver.push_back(cover);
        else
            *touched = {glm::min(touched->min, cover.min), glm::max(touched->max, cover.max)};
    }
}

void SunShadows::RestoreNear(const Rect& pixels) {
    glm::ivec2 low = glm::floor(pixels.min);
    glm::ivec2 high = glm::ceil(pixels.max);
    int up = _size / 2;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _nearStill->framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _map->framebuffer);
    glBlitFramebuffer(low.x, low.y, high.x, high.y, low.x, low.y + up, high.x, high.y + up, GL_DEPTH_BUFFER_BIT,
                      GL_NEAREST);
}

void SunShadows::Describe(Vec3 towardsSun) {
    Mat4 bias = Compose(towardsSun * DepthBias, {});
    float softening = Quality::Current().softShadows ? 1.8f : 1;
    _block = {.worldToNear = ToUnitCube(_near) * bias,
              .worldToFar = ToUnitCube(_far) * bias,
              .nearBias = TexelSize(_near) * NormalBias * softening,
              .farBias = TexelSize(_far) * NormalBias * softening,
              .nearReachSquared = NearReach * NearReach,
              .texel = 1 / float(_size)};
}

View SunShadows::SunView(const Bounds& box) const {
    Mat4 projection = glm::ortho(box.min.x, box.max.x, box.min.y, box.max.y, box.min.z, box.max.z);
    return {{{}, _sunRotation}, projection, Vec2(_size, _size / 2)};
}

void SunShadows::BeginHalf(const DepthMap& map, int bottom) {
    glBindFramebuffer(GL_FRAMEBUFFER, map.framebuffer);
    glViewport(0, bottom, _size, _size / 2);
}

const std::shared_ptr<Mesh>& SunShadows::CoarseMesh(const std::shared_ptr<Mesh>& mesh) {
    Coarse& coarse = _coarse[mesh];
    float cell = CoarseCell(TexelSize(_near));
    if (!coarse.mesh || coarse.version != mesh->Version() || coarse.cell != cell) {
        coarse.version = mesh->Version();
        coarse.cell = cell;
        // Kept apart by the way they face, the sides of a mesh keep their shading; the map keeps depth alone. Without
        // normals they merge where they meet in a cell, as the points of one side do, and none strays further than a
        // cell from where it was.
        Mesh shape = *mesh;
        shape.normals.clear();
        shape.uvs.clear();
        shape.colors.clear();
        coarse.mesh = std::make_shared<Mesh>(Simplified(shape, cell));
    }
    return coarse.mesh;
}

void SunShadows::DrawCaster(const MeshRenderer& caster, const View& view, float distance) {
    const std::shared_ptr<Mesh>& detailed = MeshAt(caster, distance);
    if (!detailed)
        return;
    // What moves is drawn every frame, and detail finer than a texel does not show.
    const std::shared_ptr<Mesh>& mesh = caster.isStatic ? detailed : CoarseMesh(detailed);
    // Both sides of what stands still: a roof or a wall may have only one.
    _device.SetState({.cull = !caster.isStatic});
    // The map keeps depth alone, so nothing is shaded, and submeshes that follow one another go in one draw.
    _device.Use({"flat.vert", "depth.frag"}).Set("objectToClip", view.WorldToClip() * caster.Owner().WorldMatrix());
    std::optional<Mesh::SubMesh> run;
    auto drawRun = [&] {
        if (run)
            _device.Draw(mesh, *std::exchange(run, std::nullopt));
    };
    for (int slot = 0; slot < std::min(mesh->SubMeshCount(), caster.MaterialCount()); ++slot) {
        const std::shared_ptr<Material>& material = caster.materials[slot];
        if (!material || material->blending >= Blending::Alpha || material->onGround) {
            drawRun();
            continue;
        }
        Mesh::SubMesh part = mesh->SubMeshAt(slot);
        if (run && run->start + run->count == part.start) {
            run->count += part.count;
        } else {
            drawRun();
            run = part;
        }
    }
    drawRun();
}

}  // namespace engine::gl

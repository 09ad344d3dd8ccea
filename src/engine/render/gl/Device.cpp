/*
 * Keeps copies of meshes, textures and programs on the graphics card and issues the draws. Binding
 * an original compares its version with that of the copy and uploads again only on a difference,
 * while state and program changes are skipped when they match the remembered ones. That memory
 * holds only as long as other code leaves the same GL state alone. Behind a software driver,
 * indexed draws also hand over work in portions and wait when too many are pending. Starting a
 * frame drops copies whose originals are gone and resets the counts on which the portions depend.
 */
#include "engine/render/gl/Device.h"

#include "engine/core/Log.h"

namespace engine::gl {
namespace {

/// A software driver works out vertices on this thread and pixels on others. Handing over the work in portions of
/// this many triangles lets the two overlap.
constexpr int TrianglesPerFlush = 6000;
/// The portions handed over and not yet drawn, at most. The driver holds the sorted triangles of each one, some
/// megabytes, so that without a limit its memory grows with how far its threads fall behind. A portion of large
/// shaded areas keeps the pixel threads long after this thread could go on: a deeper queue lets it go on with the
/// next ones, whose many small triangles the pixel threads then get through while it works out the vertices after.
constexpr std::size_t PortionsAhead = 6;

struct PackedVertex {
    Vec3 position;
    Vec2 uv;
    Pixel color;
    glm::i16vec4 normal;
};

// Interleaves the mesh's arrays. Those for normals, uvs and colours may be shorter than the
// vertices or empty: what lacks an entry gets an upward normal, a zero uv or white. A normal of
// almost no length is replaced too, as it has no direction to light by.
std::vector<PackedVertex> Pack(const Mesh& mesh) {
    std::vector<PackedVertex> packed(mesh.vertices.size());
    for (std::size_t i = 0; i < packed.size(); ++i) {
        Vec3 normal = i < mesh.normals.size() && SquaredLength(mesh.normals[i]) > 1e-6f ? mesh.normals[i] : Axis::Up;
        packed[i] = {.position = mesh.vertices[i],
                     .uv = i < mesh.uvs.size() ? mesh.uvs[i] : Vec2(),
                     .color = Pixel::From(i < mesh.colors.size() ? mesh.colors[i] : Colors::White),
                     .normal = Vec4(glm::clamp(normal, -1.f, 1.f) * float(INT16_MAX), 0)};
    }
    return packed;
}

// The cross product's length is twice a triangle's area, but the factor cancels in the quotient.
// Edges of 3 and 4 at a right angle weigh 12 with length 4, edges of 1 and 1 weigh 1 with length
// 1: the result is 49 / 13, about 3.8, so large triangles dominate. Only the two edges from the
// first vertex are compared. Without any area the result is 0.
float MeasureSpacing(const Mesh& mesh) {
    float weighted = 0;
    float totalArea = 0;
    for (std::size_t i = 0; i + 2 < mesh.triangles.size(); i += 3) {
        Vec3 first = mesh.vertices[mesh.triangles[i]];
        Vec3 toSecond = mesh.vertices[mesh.triangles[i + 1]] - first;
        Vec3 toThird = mesh.vertices[mesh.triangles[i + 2]] - first;
        float area = Length(Cross(toSecond, toThird));
        weighted += area * Max(Length(toSecond), Length(toThird));
        totalArea += area;
    }
    return totalArea > 0 ? weighted / totalArea : 0;
}

bool DriverIsSoftware() {
    std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return std::ranges::any_of(std::array{"llvmpipe", "softpipe", "SwiftShader"},
                               [&](const char* known) { return name.find(known) != name.npos; });
}

}  // namespace

Scissor::Scissor(const Rect& pixels) {
    // Both corners are rounded, rather than corner and size, so that neighbours meet: areas from 0
    // to 10.4 and from 10.4 to 20 share the edge at 10. An inverted area becomes empty, as
    // glScissor rejects negative sizes.
    glm::ivec2 corner = glm::round(pixels.min);
    glm::ivec2 size = glm::max(glm::ivec2(glm::round(pixels.max)) - corner, 0);
    glEnable(GL_SCISSOR_TEST);
    glScissor(corner.x, corner.y, size.x, size.y);
}

void DescribeAttribute(GLuint location, GLint size, GLenum type, GLsizei stride, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, size, type, type != GL_FLOAT, stride, reinterpret_cast<const void*>(offset));
}

Device::Device() : _software(DriverIsSoftware()) {
    glFrontFace(GL_CW);
    glDepthFunc(GL_LEQUAL);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Negative values pull a surface towards the viewer, which lets it pass the depth test against
    // one in the same plane.
    glPolygonOffset(-1, -3);
    glDisable(GL_DITHER);
    // SetState would do nothing here, since _state already equals the default, and the context
    // would keep its own initial state, in which the depth test is off.
    Apply(_state);
}

Program& Device::Use(const ShaderKey& key) {
    // The program is built only if the key is new. Entries of a std::map stay where they are, so
    // _program and the references handed out survive later insertions.
    auto [entry, isNew] = _programs.try_emplace(key, key);
    Program& program = entry->second;
    _statistics.newPrograms += int(isNew);
    _statistics.unforeseenPrograms += int(isNew && !_foreseen.contains(key));
    if (_program != &program)
        program.Use();
    _program = &program;
    return program;
}

void Device::Foresee(std::span<const Rehearsal> draws) {
    for (const Rehearsal& draw : draws)
        _foreseen.insert(draw.key);
}

void Device::SetState(const DrawState& state) {
    if (state != _state)
        Apply(state);
}

void Device::Apply(const DrawState& state) {
    _state = state;
    SetEnabled(GL_BLEND, state.blend);
    SetEnabled(GL_DEPTH_TEST, state.depthTest);
    SetEnabled(GL_CULL_FACE, state.cull);
    SetEnabled(GL_POLYGON_OFFSET_FILL, state.pulledForward);
    glDepthMask(state.depthWrite);
}

void Device::Clear(GLbitfield buffers, Color color) {
    // glClear obeys the depth mask: after a draw without depth writes, the depth buffer would
    // otherwise keep its contents.
    SetState({});
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(buffers);
}

void Device::Bind(Unit unit, const std::shared_ptr<Texture>& texture) {
    if (texture->IsRenderTarget()) {
        BindTexture(unit, TargetOf(texture).ColorTexture());
        return;
    }
    // A new entry has version 0, which stands for never uploaded and leads to a full upload below.
    TextureCopy& copy = _textures[texture];
    BindTexture(unit, copy.name);
    const std::uint32_t had = std::exchange(copy.version, texture->Version());
    if (had == texture->Version())
        return;
    // A font page gains a glyph at a time: its new rows are all that must go over again.
    const auto rows = had != 0 ? texture->RowsChangedSince(had) : std::nullopt;
    // Mipmapped textures go over whole, because their smaller levels have to be generated again
    // from the new pixels.
    if (!rows || texture->filter == Texture::Filter::Mipmapped)
        return Upload(*texture);
    // The end is exclusive. For rows 10 to 14 of a texture 256 wide, 4 rows are sent, beginning at
    // pixel 2560. Equal bounds send nothing.
    const auto [first, end] = *rows;
    if (first < end)
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, texture->Width(), end - first, GL_RGBA, GL_UNSIGNED_BYTE,
                        texture->Pixels().data() + std::size_t(first) * texture->Width());
}

Target& Device::TargetOf(const std::shared_ptr<Texture>& texture) {
    return _targets[texture];
}

// Works on the texture that is bound at the active unit, so Bind has to come first.
void Device::Upload(const Texture& texture) const {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.Width(), texture.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 texture.Pixels().data());
    GLint wrap = texture.wrap == Texture::Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    if (texture.filter != Texture::Filter::Mipmapped) {
        GLint filter = texture.filter == Texture::Filter::Nearest ? GL_NEAREST : GL_LINEAR;
        SetSampling(filter, filter, wrap);
        return;
    }
    glGenerateMipmap(GL_TEXTURE_2D);
    // A software driver pays for each extra sample with processor time, so it reads one mipmap
    // level instead of blending two, and goes without anisotropic filtering.
    SetSampling(_software ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_LINEAR, GL_LINEAR, wrap);
    if (!_software && epoxy_has_gl_extension("GL_EXT_texture_filter_anisotropic"))
        glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT, 8);
}

// Expects the copy's vertex array to be bound, since that records the index buffer and the
// attributes. A mesh that comes here a second time is taken for one that keeps changing, hence the
// other usage hint.
void Device::Upload(const Mesh& mesh, MeshCopy& copy) {
    GLenum usage = copy.version == 0 ? GL_STATIC_DRAW : GL_DYNAMIC_DRAW;
    // Recorded before the check, so that a broken mesh is reported once per version and not at
    // every draw. Its index count stays 0, which makes Draw skip it.
    copy.version = mesh.Version();
    copy.indexCount = 0;
    if (std::ranges::any_of(mesh.triangles, [&](std::uint32_t index) { return index >= mesh.vertices.size(); })) {
        Log::Error(fmt::format("The mesh \"{}\" has a triangle on a vertex that it lacks", mesh.name));
        return;
    }
    copy.indexCount = std::uint32_t(mesh.triangles.size());
    copy.vertexSpacing = MeasureSpacing(mesh);
    Fill(GL_ARRAY_BUFFER, copy.vertices, Pack(mesh), usage);
    Fill(GL_ELEMENT_ARRAY_BUFFER, copy.indices, mesh.triangles, usage);
    DescribeAttribute(0, 3, GL_FLOAT, sizeof(PackedVertex), offsetof(PackedVertex, position));
    DescribeAttribute(1, 2, GL_FLOAT, sizeof(PackedVertex), offsetof(PackedVertex, uv));
    DescribeAttribute(2, 4, GL_UNSIGNED_BYTE, sizeof(PackedVertex), offsetof(PackedVertex, color));
    DescribeAttribute(3, 4, GL_SHORT, sizeof(PackedVertex), offsetof(PackedVertex, normal));
}

const Device::MeshCopy& Device::Bind(const std::shared_ptr<Mesh>& mesh) {
    MeshCopy& copy = _meshes[mesh];
    glBindVertexArray(copy.layout);
    if (copy.version != mesh->Version())
        Upload(*mesh, copy);
    return copy;
}

void Device::Draw(const std::shared_ptr<Mesh>& mesh, Mesh::SubMesh part, int instances) {
    // A part that starts at 30 with 6 indices needs at least 36 in the copy. Bind runs first, so
    // the count belongs to the mesh's present version.
    if (part.count > 0 && part.start + part.count <= Bind(mesh).indexCount)
        DrawIndexed(part.start, part.count, instances);
}

void Device::DrawWholePicture() {
    glBindVertexArray(_noVertices);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++_statistics.drawCalls;
}

void Device::DrawIndexed(std::uint32_t first, std::uint32_t count, int instances) {
    // GL wants the offset in bytes: index 36 lies at byte 144.
    auto* offset = reinterpret_cast<const void*>(first * sizeof(std::uint32_t));
    glDrawElementsInstanced(GL_TRIANGLES, GLsizei(count), GL_UNSIGNED_INT, offset, instances);
    ++_statistics.drawCalls;
    _statistics.triangles += int(count / 3) * instances;

    // With draws of 2500 triangles the third one, at 7500, passes the limit and flushes; counting
    // goes on from 7500.
    if (_software && _statistics.triangles - _trianglesAtFlush > TrianglesPerFlush) {
        _trianglesAtFlush = _statistics.triangles;
        glFlush();
        _portions.push_back(glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0));
        if (_portions.size() > PortionsAhead) {
            // Reached with the seventh pending portion. The oldest fence went out with a later
            // flush, so waiting needs no flush of its own.
            glClientWaitSync(_portions.front(), 0, GL_TIMEOUT_IGNORED);
            glDeleteSync(_portions.front());
            _portions.pop_front();
        }
    }
}

void Device::BeginFrame() {
    // The maps order their weak pointers by owner, which stays valid after the original has died,
    // so expired entries can still be found and erased.
    auto isOrphan = [](const auto& entry) { return entry.first.expired(); };
    std::erase_if(_meshes, isOrphan);
    std::erase_if(_textures, isOrphan);
    std::erase_if(_targets, isOrphan);
    _statistics = {};
    // Has to return to 0 together with the triangle count, or the difference would be negative and
    // flushes would come late.
    _trianglesAtFlush = 0;
    ForgetPortions();
}

// Deletes the fences without waiting for them. The destructor calls this as well, so the context
// must still be current then.
void Device::ForgetPortions() {
    for (GLsync portion : _portions)
        glDeleteSync(portion);
    _portions.clear();
}

}  // namespace engine::gl

#pragma once

#include "engine/geometry/Mesh.h"
#include "engine/geometry/Texture.h"
#include "engine/render/Graphics.h"
#include "engine/render/gl/Program.h"
#include "engine/render/gl/Target.h"

#include <deque>
#include <map>
#include <set>

namespace engine::gl {

/// The fixed-function state of a draw. Blending takes colours that are multiplied by their alpha.
struct DrawState {
    bool blend = false;
    bool depthTest = true;
    bool depthWrite = true;
    bool cull = true;
    bool pulledForward = false;  ///< wins against a surface in the same plane

    bool operator==(const DrawState&) const = default;
};

/// A draw of a speck with a program in a state. A software driver compiles a program for each state on its first draw
/// with it, not when linking it, and keeps what it compiled in its shader cache.
struct Rehearsal {
    ShaderKey key;
    DrawState state;
};

/// The graphics card: its copies of meshes and textures, which follow their originals, its programs, and the draws.
class Device {
public:
    Device();
    ~Device() { ForgetPortions(); }

    /// There is no GPU behind the driver.
    bool IsSoftware() const { return _software; }

    Program& Use(const ShaderKey& key);
    /// The programs that the warm-up drew with, in this context or in others.
    void Foresee(std::span<const Rehearsal> draws);
    void SetState(const DrawState& state);
    void Clear(GLbitfield buffers, Color color = Colors::Clear);
    void Bind(Unit unit, const std::shared_ptr<Texture>& texture);
    /// Where the picture of a render-target texture lives.
    Target& TargetOf(const std::shared_ptr<Texture>& texture);

    void Draw(const std::shared_ptr<Mesh>& mesh, Mesh::SubMesh part, int instances = 1);
    /// The length of the mesh's triangles, averaged by their area, in its own units.
    float VertexSpacing(const std::shared_ptr<Mesh>& mesh) { return Bind(mesh).vertexSpacing; }
    void DrawWholePicture();
    /// Draws from the vertex array that is bound.
    void DrawIndexed(std::uint32_t first, std::uint32_t count, int instances = 1);

    /// Frees the copies of what no longer exists, and starts the statistics anew.
    void BeginFrame();
    Graphics::Statistics Statistics() const { return _statistics; }

private:
    struct MeshCopy {
        std::uint32_t version = 0;
        std::uint32_t indexCount = 0;
        float vertexSpacing = 0;
        VertexArrayHandle layout;
        BufferHandle vertices;
        BufferHandle indices;
    };
    struct TextureCopy {
        std::uint32_t version = 0;
        TextureHandle name;
    };
    template <class Original, class Copy>
    using Copies = std::map<std::weak_ptr<Original>, Copy, std::owner_less<>>;

    const MeshCopy& Bind(const std::shared_ptr<Mesh>& mesh);
    void Apply(const DrawState& state);
    static void Upload(const Mesh& mesh, MeshCopy& copy);
    void Upload(const Texture& texture) const;
    void ForgetPortions();

    bool _software = false;
    std::map<ShaderKey, Program> _programs;
    std::set<ShaderKey> _foreseen;
    const Program* _program = nullptr;
    DrawState _state;
    Copies<Mesh, MeshCopy> _meshes;
    Copies<Texture, TextureCopy> _textures;
    Copies<Texture, Target> _targets;
    VertexArrayHandle _noVertices;
    Graphics::Statistics _statistics;
    int _trianglesAtFlush = 0;
    std::deque<GLsync> _portions;  ///< handed over to a software driver, oldest first
};

/// Limits drawing to some pixels for as long as it lives.
class Scissor {
public:
    explicit Scissor(const Rect& pixels);
    ~Scissor() { glDisable(GL_SCISSOR_TEST); }
    Scissor(const Scissor&) = delete;
};

/// Describes one attribute of the bound vertex buffer. Whole numbers are read as fractions of their range.
void DescribeAttribute(GLuint location, GLint size, GLenum type, GLsizei stride, std::size_t offset);

template <class T>
void Fill(GLenum binding, GLuint buffer, const std::vector<T>& contents, GLenum usage) {
    glBindBuffer(binding, buffer);
    glBufferData(binding, GLsizeiptr(contents.size() * sizeof(T)), contents.data(), usage);
}

}  // namespace engine::gl

/*
 * Pairs the key that selects a shader variant with the OpenGL program made from it. The Set
 * overloads look their uniform up through Locate and write to whichever program is in use, so Use
 * has to come before them.
 */
#pragma once

#include "engine/math/Math.h"
#include "engine/render/gl/Handle.h"

#include <compare>
#include <span>
#include <string_view>
#include <unordered_map>

namespace engine::gl {

/// Names a pair of files in assets/shaders, and the switches to compile them with.
struct ShaderKey {
    // Only a view: the text must outlive the key, as a literal does.
    std::string_view vertex;
    std::string_view fragment;
    bool lit = false;
    bool textured = false;
    bool under = false;
    bool satin = false;
    bool glossy = false;
    bool frost = false;
    bool blended = false;
    bool cutout = false;
    bool room = false;
    bool decal = false;
    bool softShadows = false;
    int lamps = 0;        ///< 0, 2 or 4
    int vertexLamps = 0;  ///< 0, 4 or 8
    bool spread = false;
    bool distanceField = false;
    bool bright = false;
    bool smoothEdges = false;
    bool effects = false;
    bool stars = false;

    // Compares member by member, so a new switch counts at once in telling keys apart. It reaches
    // the shaders only when Preamble lists it as well.
    auto operator<=>(const ShaderKey&) const = default;
};

/// A linked pair of shaders. Uniforms are named by literals, and set while the program is in use.
class Program {
public:
    /// Throws the compiler's complaint.
    explicit Program(const ShaderKey& key);
    ~Program();
    // The destructor deletes the program, so a copy would delete it twice. This rules out moving
    // too.
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    void Use() const { glUseProgram(_name); }

    void Set(const char* uniform, int value) { glUniform1i(Locate(uniform), value); }
    void Set(const char* uniform, float value) { glUniform1f(Locate(uniform), value); }
    void Set(const char* uniform, Vec2 value) { glUniform2fv(Locate(uniform), 1, &value.x); }
    void Set(const char* uniform, Vec3 value) { glUniform3fv(Locate(uniform), 1, &value.x); }
    void Set(const char* uniform, Vec4 value) { glUniform4fv(Locate(uniform), 1, &value.x); }
    void Set(const char* uniform, Color value) { glUniform4f(Locate(uniform), value.r, value.g, value.b, value.a); }
    void Set(const char* uniform, const glm::mat3& value) {
        glUniformMatrix3fv(Locate(uniform), 1, false, &value[0].x);
    }
    void Set(const char* uniform, const Mat4& value) { glUniformMatrix4fv(Locate(uniform), 1, false, &value[0].x); }
    void Set(const char* uniform, std::span<const Vec4> values);

private:
    GLint Locate(const char* uniform);

    GLuint _name = 0;
    // Keyed by the address of the name, not its text. Equal literals at two addresses merely take
    // two entries, but a buffer refilled with another name would find the old location.
    std::unordered_map<const char*, GLint> _locations;
};

}  // namespace engine::gl

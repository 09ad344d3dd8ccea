/*
 * Builds a shader program from a key and sets its uniforms. The constructor puts one preamble in
 * front of both files, compiles and links them, and throws with the driver's log if either step
 * fails. It ends by tying the samplers to their units, and leaves the new program in use.
 */
#include "engine/render/gl/Program.h"

#include "engine/storage/AssetFiles.h"

namespace engine::gl {
namespace {

constexpr int LogSize = 2000;

std::string Preamble(const ShaderKey& key) {
    const std::pair<const char*, int> switches[] = {
        {"LIT", key.lit},         {"TEXTURED", key.textured},
        {"SATIN", key.satin},     {"GLOSSY", key.glossy},
        {"FROST", key.frost},     {"BLENDED", key.blended},
        {"ROOM", key.room},       {"CUTOUT", key.cutout},
        {"DECAL", key.decal},     {"SOFT_SHADOWS", key.softShadows},
        {"LAMPS", key.lamps},     {"VERTEX_LAMPS", key.vertexLamps},
        {"SPREAD", key.spread},   {"DISTANCE_FIELD", key.distanceField},
        {"BRIGHT", key.bright},   {"SMOOTH_EDGES", key.smoothEdges},
        {"EFFECTS", key.effects}, {"STARS", key.stars},
        {"UNDER", key.under},
    };
    // The version has to come first in the text. Every switch is defined, an unset one as 0, so
    // shaders must test its value and not whether it exists. The closing #line makes the
    // compiler's messages count lines within the shader's own file.
    std::string text = "#version 300 es\nprecision highp float;\nprecision highp int;\n";
    for (auto [name, value] : switches)
        text += fmt::format("#define {} {}\n", name, value);
    return text + AssetFiles::ReadText("shaders/scene.glsl") + "#line 1\n";
}

GLuint Compile(GLenum stage, const std::string& preamble, std::string_view file) {
    std::string source = preamble + AssetFiles::ReadText(fmt::format("shaders/{}", file));
    const char* text = source.c_str();
    GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);

    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled)
        return shader;
    char log[LogSize] = "";
    glGetShaderInfoLog(shader, LogSize, nullptr, log);
    glDeleteShader(shader);
    throw std::runtime_error(fmt::format("The shader {} does not compile: {}", file, log));
}

}  // namespace

Program::Program(const ShaderKey& key) : _name(glCreateProgram()) {
    std::string preamble = Preamble(key);
    const GLuint shaders[] = {Compile(GL_VERTEX_SHADER, preamble, key.vertex),
                              Compile(GL_FRAGMENT_SHADER, preamble, key.fragment)};
    for (GLuint shader : shaders)
        glAttachShader(_name, shader);
    glLinkProgram(_name);
    // The linked program keeps its own code. A shader that is still attached would only be marked
    // for deletion, so it is detached first.
    for (GLuint shader : shaders) {
        glDetachShader(_name, shader);
        glDeleteShader(shader);
    }

    GLint linked = 0;
    glGetProgramiv(_name, GL_LINK_STATUS, &linked);
    if (!linked) {
        char log[LogSize] = "";
        glGetProgramInfoLog(_name, LogSize, nullptr, log);
        throw std::runtime_error(fmt::format("The shaders {} and {} do not link: {}", key.vertex, key.fragment, log));
    }

    // Uniforms go to the program in use, so this must precede the calls below. Units never change,
    // so setting them once is enough.
    Use();
    Set("baseMap", int(Unit::BaseMap));
    Set("shadowMap", int(Unit::ShadowMap));
    Set("noise", int(Unit::Noise));
    Set("glow", int(Unit::Glow));
    Set("underMap", int(Unit::UnderMap));
}

Program::~Program() {
    glDeleteProgram(_name);
}

void Program::Set(const char* uniform, std::span<const Vec4> values) {
    glUniform4fv(Locate(uniform), GLsizei(values.size()), reinterpret_cast<const float*>(values.data()));
}

GLint Program::Locate(const char* uniform) {
    auto [entry, isNew] = _locations.try_emplace(uniform);
    // A uniform that the program lacks is remembered too, as -1, which OpenGL silently ignores
    // when it is set. Callers may therefore set uniforms that some switches compile away.
    if (isNew)
        entry->second = glGetUniformLocation(_name, uniform);
    return entry->second;
}

}  // namespace engine::gl

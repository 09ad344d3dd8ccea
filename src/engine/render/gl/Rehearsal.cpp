#include "engine/render/gl/Rehearsal.h"

#include "engine/render/gl/WorldPass.h"

#include <epoxy/egl.h>
#include <malloc.h>

namespace engine::gl {
namespace {

/// Each costs the memory of a compiler at work, and the cores are shared with the driver's own threads.
constexpr int MostThreads = 2;

/// The settings of the current context, for others like it.
std::optional<EGLConfig> CurrentConfig(EGLDisplay display) {
    EGLint id = 0;
    if (!eglQueryContext(display, eglGetCurrentContext(), EGL_CONFIG_ID, &id))
        return std::nullopt;
    const EGLint wanted[] = {EGL_CONFIG_ID, id, EGL_NONE};
    EGLConfig config = nullptr;
    EGLint found = 0;
    if (!eglChooseConfig(display, wanted, &config, 1, &found) || found != 1)
        return std::nullopt;
    return config;
}

void RehearseInOwnContext(EGLDisplay display, EGLConfig config, Rehearsals& draws, Target::Format format,
                          int shadowMapSize) {
    eglBindAPI(EGL_OPENGL_ES_API);
    const EGLint version[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 0, EGL_NONE};
    EGLContext context = eglCreateContext(display, config, EGL_NO_CONTEXT, version);
    if (context == EGL_NO_CONTEXT)
        return;
    if (eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context)) {
        try {
            Device device;
            ListPass lists(device);
            WorldPass world(device, lists);
            Target target;
            target.Begin(format);
            world.Rehearse(draws, shadowMapSize);
            glFinish();
        } catch (const std::exception&) {
            // A program that does not compile here fails in the main context too, which says so.
        }
        eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    }
    eglDestroyContext(display, context);
    eglReleaseThread();
}

}  // namespace

SideRehearsals::SideRehearsals(Rehearsals& draws, Target::Format format, int shadowMapSize) {
    EGLDisplay display = eglGetCurrentDisplay();
    if (display == EGL_NO_DISPLAY || !epoxy_has_egl_extension(display, "EGL_KHR_surfaceless_context"))
        return;
    std::optional<EGLConfig> config = CurrentConfig(display);
    if (!config)
        return;
    int count = std::min(MostThreads, int(std::thread::hardware_concurrency()) - 1);
    for (int i = 0; i < count; ++i)
        _threads.emplace_back(RehearseInOwnContext, display, *config, std::ref(draws), format, shadowMapSize);
}

SideRehearsals::~SideRehearsals() {
    if (_threads.empty())
        return;
    for (std::jthread& thread : _threads)
        thread.join();
    // What the threads' compilers freed lies in their own heaps, which nothing else draws on, and memory is otherwise
    // kept once freed.
    malloc_trim(0);
}

}  // namespace engine::gl

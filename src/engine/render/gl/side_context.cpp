#include "engine/render/gl/side_context.h"

#include <algorithm>
#include <span>
#include <string_view>

#include <EGL/egl.h>
#include <EGL/eglext.h>

namespace knockabout::gl {
namespace {

bool IsListed(const char* list, std::string_view name) {
    for (std::string_view rest = list ? list : ""; !rest.empty();) {
        const std::string_view word = rest.substr(0, rest.find(' '));
        if (word == name) return true;
        rest.remove_prefix(std::min(rest.size(), word.size() + 1));
    }
    return false;
}

/// Only where drawing is done in software, which is where a shader is compiled at its first draw. The first device is
/// the one that SDL draws with off screen, with no list of attributes: an empty list, unlike none, has the driver make
/// a display apart from SDL's, which can then be ended without ending the window's.
EGLDisplay OpenSoftwareDevice() {
    const char* extensions = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
    if (!IsListed(extensions, "EGL_EXT_device_enumeration") || !IsListed(extensions, "EGL_EXT_device_query") ||
        !IsListed(extensions, "EGL_EXT_platform_device")) {
        return EGL_NO_DISPLAY;
    }
    const auto queryDevices = reinterpret_cast<PFNEGLQUERYDEVICESEXTPROC>(eglGetProcAddress("eglQueryDevicesEXT"));
    const auto describe =
        reinterpret_cast<PFNEGLQUERYDEVICESTRINGEXTPROC>(eglGetProcAddress("eglQueryDeviceStringEXT"));
    const auto displayOf =
        reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
    EGLDeviceEXT device;
    EGLint count = 0;
    if (!queryDevices || !describe || !displayOf || !queryDevices(1, &device, &count) || count < 1 ||
        !IsListed(describe(device, EGL_EXTENSIONS), "EGL_MESA_device_software")) {
        return EGL_NO_DISPLAY;
    }
    const EGLint apart[] = {EGL_NONE};
    EGLDisplay display = displayOf(EGL_PLATFORM_DEVICE_EXT, device, apart);
    if (display == EGL_NO_DISPLAY || !eglInitialize(display, nullptr, nullptr)) return EGL_NO_DISPLAY;
    return display;
}

/// The driver lists deeper colours first, but the display takes the one that matches its request exactly.
EGLConfig ExactConfig(EGLDisplay display) {
    const EGLint wanted[] = {EGL_RED_SIZE,     ColorBits,       EGL_GREEN_SIZE,      ColorBits,
                             EGL_BLUE_SIZE,    ColorBits,       EGL_DEPTH_SIZE,      DepthBits,
                             EGL_SAMPLES,      Samples,         EGL_SAMPLE_BUFFERS,  1,
                             EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_ES3_BIT,
                             EGL_NONE};
    EGLConfig configs[64];
    EGLint count = 0;
    if (!eglChooseConfig(display, wanted, configs, 64, &count)) return nullptr;
    for (EGLConfig config : std::span(configs, count)) {
        const auto has = [&](EGLint attribute, EGLint value) {
            EGLint held = -1;
            return eglGetConfigAttrib(display, config, attribute, &held) && held == value;
        };
        if (has(EGL_RED_SIZE, ColorBits) && has(EGL_ALPHA_SIZE, 0) && has(EGL_DEPTH_SIZE, DepthBits) &&
            has(EGL_STENCIL_SIZE, 0) && has(EGL_SAMPLES, Samples)) {
            return config;
        }
    }
    return nullptr;
}

}  // namespace

SideDevice::SideDevice() : _display(OpenSoftwareDevice()) {
    if (_display == EGL_NO_DISPLAY || !eglBindAPI(EGL_OPENGL_ES_API)) return;
    _config = ExactConfig(_display);
}

SideDevice::~SideDevice() {
    if (_display == EGL_NO_DISPLAY) return;
    // The driver's threads that drew for the device's contexts end with it.
    eglTerminate(_display);
    eglReleaseThread();
}

SideContext::SideContext(const SideDevice& device) : _display(device._display) {
    if (!device) return;
    eglBindAPI(EGL_OPENGL_ES_API);
    const EGLint version[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
    const EGLint size[] = {EGL_WIDTH, 16, EGL_HEIGHT, 16, EGL_NONE};
    _context = eglCreateContext(_display, device._config, EGL_NO_CONTEXT, version);
    _surface = eglCreatePbufferSurface(_display, device._config, size);
    const bool isCurrent = _context != EGL_NO_CONTEXT && _surface != EGL_NO_SURFACE &&
                           eglMakeCurrent(_display, _surface, _surface, _context);
    if (isCurrent) return;
    if (_surface != EGL_NO_SURFACE) eglDestroySurface(_display, _surface);
    if (_context != EGL_NO_CONTEXT) eglDestroyContext(_display, _context);
    _surface = nullptr;
    _context = nullptr;
}

SideContext::~SideContext() {
    if (!_context) return;
    eglMakeCurrent(_display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroySurface(_display, _surface);
    eglDestroyContext(_display, _context);
    eglReleaseThread();
}

}  // namespace knockabout::gl

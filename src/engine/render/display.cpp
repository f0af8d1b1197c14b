#include "engine/render/display.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <ranges>
#include <stdexcept>
#include <string_view>
#include <system_error>
#include <utility>

#include <GLES3/gl3.h>
#include <SDL.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

#include "engine/core/log.h"
#include "engine/render/gl/side_context.h"

namespace knockabout {
namespace {

glm::ivec2 FitToDesktop(glm::ivec2 size) {
    constexpr int TitleBarAllowance = 60;
    SDL_Rect desktop;
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return size;
    const glm::vec2 room = glm::vec2(desktop.w, desktop.h - TitleBarAllowance) / glm::vec2(size);
    return glm::max(glm::ivec2(glm::vec2(size) * std::min({1.0f, room.x, room.y})), 1);
}

[[noreturn]] void GiveUp(std::string_view what, std::string reason) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw std::runtime_error(fmt::format("{}: {}", what, reason));
}

/// Without a desktop SDL settles for drawing into memory.
bool IsUnseen() {
    const char* driver = SDL_GetCurrentVideoDriver();
    return !driver || std::string_view(driver) == "offscreen" || std::string_view(driver) == "dummy";
}

/// SDL's box makes each line as wide as it is, past the edge of the screen if need be.
std::string WrappedForBox(std::string_view message) {
    constexpr std::size_t Width = 72;
    std::string wrapped;
    std::size_t line = 0;
    for (const auto piece : std::views::split(message, ' ')) {
        const std::string_view word(piece.begin(), piece.end());
        if (line > 0) {
            const bool isFull = line + 1 + word.size() > Width;
            wrapped += isFull ? '\n' : ' ';
            line = isFull ? 0 : line + 1;
        }
        wrapped += word;
        const std::size_t newline = word.rfind('\n');
        line = newline == std::string_view::npos ? line + word.size() : word.size() - newline - 1;
    }
    return wrapped;
}

void ShowBox(const std::string& title, const std::string& message) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return Log::Warning("cannot show the box: {}", SDL_GetError());
    const std::string text = WrappedForBox(message);
    if (!IsUnseen() && SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr) != 0) {
        Log::Warning("cannot show the box: {}", SDL_GetError());
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

constexpr std::string_view BoxOnlyOption = "--show-error-box";

}  // namespace

#ifdef __SANITIZE_ADDRESS__
// On a desktop SDL talks to the message bus, whose library keeps a buffer to the end: no leak of the game's.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}

// The driver's libraries are loaded late and keep thread storage that the sanitizer tracks by guessing at an old C
// library's layout. Where a block happens to start 16 bytes into a page, it takes the allocator's header for a range
// and the leak check at the end crashes on it. The blocks are on the heap and reachable from the thread all the same.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
#endif

void ShowErrorBox(const std::string& title, const std::string& message) {
    // Looking for a desktop where none is said to be only adds SDL's complaints to the log.
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) return;
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) std::signal(signal, SIG_DFL);
    // The game has other threads by now, and one of them may hold a lock that a copy of it would wait on for ever as
    // it starts SDL. So the box is shown by the game's program started afresh, in a process group of its own, which
    // goes with the game however the game ends. The message goes as an argument, with no shell in between.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setpgroup(&attributes, 0);
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGMASK);
    const std::string game = std::to_string(getpid());
    const std::array<const char*, 6> arguments{"knockabout",  BoxOnlyOption.data(), game.c_str(),
                                               title.c_str(), message.c_str(),      nullptr};
    pid_t box = 0;
    const int failure =
        posix_spawn(&box, "/proc/self/exe", nullptr, &attributes, const_cast<char* const*>(arguments.data()), environ);
    posix_spawnattr_destroy(&attributes);
    if (failure != 0) {
        Log::Warning("cannot show the box: {}", std::system_category().message(failure));
        return;
    }
    while (waitpid(box, nullptr, 0) < 0 && errno == EINTR) {
    }
}

std::optional<int> ShowErrorBoxIfAsked(int argc, const char* const* argv) {
    if (argc != 5 || argv[1] != BoxOnlyOption) return std::nullopt;
    // SDL shows the box through a process of its own, which waits for the player and for no signal: the whole group
    // ends on SIGTERM, which comes when the game does.
    std::signal(SIGTERM, [](int) { kill(0, SIGKILL); });
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (std::to_string(getppid()) != argv[2]) return EXIT_FAILURE;
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    ShowBox(argv[3], argv[4]);
    return EXIT_SUCCESS;
}

Display::Display(const DisplayOptions& options) : _options(options) {
#ifdef __SANITIZE_ADDRESS__
    // The graphics driver never frees some of what it allocates as it starts.
    const __lsan::ScopedDisabler driverStartUp;
#endif
    // With a window, SIGINT and SIGTERM must arrive as events, so that the game can save. Without, nobody polls.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, _options.IsOffscreen ? "1" : "0");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // The same framebuffer as off screen, so that shaders compiled on the side fit the window too.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    if (_options.IsOffscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) GiveUp("cannot open a window", SDL_GetError());

    // The player would wait for a window for ever.
    if (IsUnseen() && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) GiveUp("cannot open a window", "no desktop was found");

    if (!TryOpen(gl::Samples) && !TryOpen(0)) {
        GiveUp("cannot draw with OpenGL ES 3.0", SDL_GetError());
    }
    StartMakingContext();
}

Display::~Display() {
    if (_makingContext.valid()) _context = _makingContext.get().Context;
    gl::ForgetObjects();
    SDL_GL_DeleteContext(_context);
    SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool Display::TryOpen(int samples) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, gl::ColorBits);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, gl::DepthBits);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0 ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);

    _samples = samples;
    const glm::ivec2 size = _options.IsOffscreen ? _options.Size : FitToDesktop(_options.Size);
    _window = SDL_CreateWindow(_options.Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                               SDL_WINDOW_OPENGL | (_options.IsOffscreen ? 0 : SDL_WINDOW_RESIZABLE));
    return _window != nullptr;
}

void Display::StartMakingContext() {
    _makingContext = std::async(std::launch::async, [this]() -> MadeContext {
#ifdef __SANITIZE_ADDRESS__
        const __lsan::ScopedDisabler driverStartUp;
#endif
        SDL_GLContext context = SDL_GL_CreateContext(_window);
        if (!context) return {nullptr, SDL_GetError()};
        gl::ForgetObjects();
        // Nobody waits for the context yet, so there is time for it.
        if (!_isContextWanted) ShowBlank();
        SDL_GL_MakeCurrent(_window, nullptr);
        return {context, {}};
    });
}

void Display::ShowBlank() {
    if (std::exchange(_hasShownBlank, true)) return;
    glClearColor(0, 0, 0, 1);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    Show();
}

void Display::MakeCurrent() {
    if (!_makingContext.valid()) return;
    _isContextWanted = true;
    auto [context, failure] = _makingContext.get();
    _context = context;
    // Multisampling is chosen as the window opens, so doing without it takes another window.
    if (!_context && _samples > 0) {
#ifdef __SANITIZE_ADDRESS__
        const __lsan::ScopedDisabler driverStartUp;
#endif
        SDL_DestroyWindow(std::exchange(_window, nullptr));
        if (TryOpen(0)) _context = SDL_GL_CreateContext(_window);
        if (!_context) failure = SDL_GetError();
        gl::ForgetObjects();
    }
    if (!_context) {
        SDL_DestroyWindow(std::exchange(_window, nullptr));
        GiveUp("cannot draw with OpenGL ES 3.0", failure);
    }
    SDL_GL_MakeCurrent(_window, _context);
}

glm::ivec2 Display::Size() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(_window, &size.x, &size.y);
    return glm::max(size, 1);
}

int Display::RefreshRate() const {
    SDL_DisplayMode mode;
    const bool isKnown = SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(_window), &mode) == 0;
    return isKnown && mode.refresh_rate > 0 ? mode.refresh_rate : 60;
}

bool Display::SetVerticalSync(bool isOn) {
    MakeCurrent();
    return SDL_GL_SetSwapInterval(isOn ? 1 : 0) == 0;
}

void Display::Present() {
    MakeCurrent();
    Show();
}

void Display::Show() {
    if (_options.IsOffscreen) {
        Resolve();
        glFinish();
    } else {
        SDL_GL_SwapWindow(_window);
    }
}

void Display::Resolve() {
    const glm::ivec2 size = Size();
    if (size != _resolvedSize) {
        _resolvedSize = size;
        GLint alphaBits;
        glGetIntegerv(GL_ALPHA_BITS, &alphaBits);
        GLuint id;
        glGenRenderbuffers(1, &id);
        _resolvedPixels = gl::Name(id, [](unsigned name) { glDeleteRenderbuffers(1, &name); });
        glBindRenderbuffer(GL_RENDERBUFFER, id);
        glRenderbufferStorage(GL_RENDERBUFFER, alphaBits > 0 ? GL_RGBA8 : GL_RGB8, size.x, size.y);
        _resolved = gl::NewFramebuffer();
        glFramebufferRenderbuffer(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, id);
    }
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _resolved.Id());
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
}

Bitmap Display::ReadPixels() {
    MakeCurrent();
    Resolve();
    Bitmap bitmap{Size()};
    const int width = bitmap.Size.x;
    bitmap.Pixels.resize(static_cast<size_t>(width) * bitmap.Size.y);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _resolved.Id());
    glReadPixels(0, 0, width, bitmap.Size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.Pixels.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    for (int y = 0; y < bitmap.Size.y / 2; ++y) {
        const auto row = bitmap.Pixels.begin() + y * width;
        std::swap_ranges(row, row + width, bitmap.Pixels.end() - (y + 1) * width);
    }
    for (glm::u8vec4& pixel : bitmap.Pixels) pixel.a = 255;
    return bitmap;
}

}  // namespace knockabout

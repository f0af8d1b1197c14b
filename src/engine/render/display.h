#pragma once

#include <atomic>
#include <future>
#include <optional>
#include <string>

#include <glm/glm.hpp>

#include "engine/render/bitmap.h"
#include "engine/render/gl/objects.h"

struct SDL_Window;

namespace knockabout {

struct DisplayOptions {
    std::string Title;
    /// In pixels. A real window shrinks, keeping its proportions, until it fits the desktop.
    glm::ivec2 Size{540, 960};
    /// Draws into memory, with no window and no need for a desktop.
    bool IsOffscreen = false;
};

/// Shows one message in a box of its own, over any window, until the player closes it, or the process ends: SIGINT,
/// SIGTERM and SIGHUP end it at once from here on. Where there is no desktop to show it on, as with SDL's offscreen
/// driver, it does nothing. The box is shown by this program started again, which `ShowErrorBoxIfAsked` serves.
void ShowErrorBox(const std::string& title, const std::string& message);

/// Where the program was started only to show the box of `ShowErrorBox`, shows it and returns the exit status. Called
/// first thing in `main`, before the options are read.
std::optional<int> ShowErrorBoxIfAsked(int argc, const char* const* argv);

/// The window and its OpenGL ES 3 context, multisampled where the driver can. One at a time.
///
/// The window opens at once. A driver takes tens of milliseconds more to make the context, so that is made on
/// another thread while the game goes on starting; whatever draws calls `MakeCurrent` first.
class Display {
public:
    /// Throws std::runtime_error, with one line for the player, when there is no window to be had.
    explicit Display(const DisplayOptions& options);
    ~Display();
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    /// Waits for the context and makes it the current one of this thread. Throws std::runtime_error, with one line
    /// for the player, when there is no context to be had.
    void MakeCurrent();

    /// In pixels, never less than one either way.
    glm::ivec2 Size() const;
    /// Of the monitor that shows the window, in hertz; 60 when it does not say.
    int RefreshRate() const;
    /// False when the driver refuses, in which case the caller paces the frames itself.
    bool SetVerticalSync(bool isOn);

    /// Shows what was drawn. Off screen it does the same work and waits until that is done.
    void Present();
    /// Shows a black picture, once. Without a graphics card the first picture shown costs a twentieth of a second
    /// more than the next, as the driver compiles what blends each pixel's samples; this pays that while the game
    /// would wait anyway. The context does so as it is made, if nobody waits for it yet.
    void ShowBlank();
    /// What was drawn since the last `Present`.
    Bitmap ReadPixels();

private:
    bool TryOpen(int samples);
    /// Makes the context of `_window`, on another thread, and leaves it current on none.
    void StartMakingContext();
    void Show();
    /// Blends each pixel's samples into `_resolved`, as showing a window does. Reading the display directly can give
    /// just one sample of each.
    void Resolve();

    SDL_Window* _window = nullptr;
    void* _context = nullptr;
    struct MadeContext {
        void* Context;
        std::string Failure;
    };
    std::future<MadeContext> _makingContext;
    std::atomic<bool> _isContextWanted = false;
    bool _hasShownBlank = false;
    int _samples = 0;
    DisplayOptions _options;
    gl::Name _resolved;
    gl::Name _resolvedPixels;
    glm::ivec2 _resolvedSize{0};
};

}  // namespace knockabout

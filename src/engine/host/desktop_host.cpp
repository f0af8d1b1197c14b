#include "engine/host/desktop_host.h"

#include <chrono>
#include <csignal>
#include <optional>
#include <thread>
#include <utility>

#include <SDL.h>
#include <unistd.h>

#include "engine/application.h"
#include "engine/core/log.h"
#include "engine/fields/content_node.h"
#include "engine/input/input_state.h"
#include "engine/render/display.h"
#include "engine/time/game_time.h"

namespace knockabout {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int MouseFinger = 0;

class DesktopHost {
public:
    DesktopHost(Application& application, Display& display) : _application(application), _display(display) {}

    std::optional<ContentError> Run() {
        SDL_StopTextInput();
        // Content that is refused while the game runs leaves it with nothing that works, so the game ends there. What
        // fails after it, in the rest of that frame and on the way out, follows from it and would only bury it.
        std::optional<ContentError> refusal;
        std::optional<Log::Sink> otherSink;
        const Log::FailureWatcher otherWatcher = Log::WatchFailures([&](const std::exception& failure) {
            const auto* refused = dynamic_cast<const ContentError*>(&failure);
            if (!refused || refusal) return;
            refusal = *refused;
            otherSink = Log::SetSink({});
            Log::SetSink([write = *otherSink](Log::Level level, std::string_view message) {
                if (level == Log::Level::Error) return;
                write ? write(level, message) : Log::Print(level, message);
            });
        });
        Clock::time_point lastFrame = Clock::now();
        while (!refusal && PumpEvents()) {
            const Clock::time_point now = Clock::now();
            _application.SetScreenSize(_display.Size());
            const bool hasPicture =
                _application.RunFrame(std::chrono::duration<float>(now - lastFrame).count(), &_display);
            lastFrame = now;
            if (hasPicture) _display.Present();
            FollowSettings();
            Rest();
        }
        Log::WatchFailures(otherWatcher);
        _application.Quit();
        if (otherSink) Log::SetSink(*otherSink);
        return refusal;
    }

private:
    /// False when it is time to go. SDL turns SIGINT and SIGTERM, and so SIGHUP, into the same event as the close
    /// button.
    bool PumpEvents() {
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            switch (event.type) {
                case SDL_QUIT: return false;
                case SDL_APP_WILLENTERBACKGROUND: _application.SetPaused(true); break;
                case SDL_APP_DIDENTERFOREGROUND: _application.SetPaused(false); break;
                case SDL_WINDOWEVENT: OnWindow(event.window); break;
                case SDL_MOUSEBUTTONDOWN:
                case SDL_MOUSEBUTTONUP: OnMouseButton(event.button); break;
                case SDL_MOUSEMOTION: OnMouseMotion(event.motion); break;
                case SDL_FINGERDOWN:
                case SDL_FINGERMOTION:
                case SDL_FINGERUP: OnFinger(event.tfinger); break;
                case SDL_TEXTINPUT: _application.Input().Type({KeyStroke::Kind::Text, event.text.text}); break;
                case SDL_KEYDOWN: OnKey(event.key.keysym.sym); break;
                default: break;
            }
        }
        return true;
    }

    void OnWindow(const SDL_WindowEvent& event) {
        switch (event.event) {
            case SDL_WINDOWEVENT_MINIMIZED:
            case SDL_WINDOWEVENT_HIDDEN: _application.SetPaused(true); break;
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_MAXIMIZED:
            case SDL_WINDOWEVENT_SHOWN: _application.SetPaused(false); break;
            case SDL_WINDOWEVENT_FOCUS_GAINED: _application.SetFocus(true); break;
            case SDL_WINDOWEVENT_FOCUS_LOST: _application.SetFocus(false); break;
            default: break;
        }
    }

    void OnMouseButton(const SDL_MouseButtonEvent& event) {
        if (event.button != SDL_BUTTON_LEFT || event.which == SDL_TOUCH_MOUSEID) return;
        const Vector2 position = MousePosition(event.windowID, event.x, event.y);
        if (event.state == SDL_PRESSED) {
            _application.Input().Press(MouseFinger, position);
        } else {
            _application.Input().Release(MouseFinger, position);
        }
    }

    void OnMouseMotion(const SDL_MouseMotionEvent& event) {
        if (!(event.state & SDL_BUTTON_LMASK) || event.which == SDL_TOUCH_MOUSEID) return;
        _application.Input().Move(MouseFinger, MousePosition(event.windowID, event.x, event.y));
    }

    void OnFinger(const SDL_TouchFingerEvent& event) {
        const int finger = MouseFinger + 1 + static_cast<int>(event.fingerId & 0xffffff);
        const Vector2 position = ToPixels({event.x, event.y});
        InputState& input = _application.Input();
        if (event.type == SDL_FINGERDOWN) input.Press(finger, position);
        if (event.type == SDL_FINGERMOTION) input.Move(finger, position);
        if (event.type == SDL_FINGERUP) input.Release(finger, position);
    }

    void OnKey(SDL_Keycode key) {
        if (key == SDLK_BACKSPACE) _application.Input().Type({KeyStroke::Kind::Backspace});
        if (key == SDLK_RETURN || key == SDLK_KP_ENTER || key == SDLK_ESCAPE) {
            _application.Input().Type({KeyStroke::Kind::Submit});
        }
    }

    /// On a dense screen the mouse moves in larger units than pixels.
    Vector2 MousePosition(Uint32 windowId, int x, int y) const {
        glm::ivec2 size = _display.Size();
        if (SDL_Window* window = SDL_GetWindowFromID(windowId)) SDL_GetWindowSize(window, &size.x, &size.y);
        return ToPixels(Vector2(x, y) / Vector2(glm::max(size, 1)));
    }

    Vector2 ToPixels(Vector2 fromTopLeft) const {
        return Vector2(fromTopLeft.x, 1 - fromTopLeft.y) * Vector2(_display.Size());
    }

    void FollowSettings() {
        const bool wantsSync = _application.Time().VerticalSync();
        if (std::exchange(_wantedSync, wantsSync) != wantsSync) _isSynced = _display.SetVerticalSync(wantsSync);

        const bool isTyping = _application.Input().IsTyping();
        if (isTyping == static_cast<bool>(SDL_IsTextInputActive())) return;
        isTyping ? SDL_StartTextInput() : SDL_StopTextInput();
    }

    void Rest() {
        double period = 0;
        // Some drivers agree to synchronise and then do not wait, so even they get a cap, just above their rate.
        if (_application.Time().VerticalSync()) period = (_isSynced ? 0.95 : 1.0) / _display.RefreshRate();
        if (const int cap = _application.Time().TargetFrameRate(); cap > 0) period = std::max(period, 1.0 / cap);
        if (_application.IsPaused()) period = 0.1;

        const auto step = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(period));
        _nextFrame = std::max(_nextFrame + step, Clock::now());
        std::this_thread::sleep_until(_nextFrame);
    }

    Application& _application;
    Display& _display;
    std::optional<bool> _wantedSync;
    bool _isSynced = false;
    Clock::time_point _nextFrame = Clock::now();
};

}  // namespace

void TakeSignals() {
    // A closed terminal ends the game as SIGTERM does, unless it was started to outlive the terminal.
    if (std::signal(SIGHUP, [](int) { kill(getpid(), SIGTERM); }) == SIG_IGN) std::signal(SIGHUP, SIG_IGN);
    // A limit on the size of files would kill the game at the write that passes it. Refused instead, the write is
    // what it is on a full disk: tried again, and the player told.
    std::signal(SIGXFSZ, SIG_IGN);
}

std::optional<ContentError> RunOnDesktop(Application& application, Display& display) {
    return DesktopHost(application, display).Run();
}

}  // namespace knockabout

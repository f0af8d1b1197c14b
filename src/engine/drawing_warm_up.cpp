#include "engine/drawing_warm_up.h"

#include <array>
#include <chrono>
#include <exception>
#include <system_error>

#include <GLES3/gl3.h>
#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

#include "engine/render/gl/shadow_map.h"
#include "engine/render/gl/side_context.h"
#include "engine/render/pass/render_pass.h"
#include "engine/ui/draw/ui_painter.h"

namespace knockabout {
namespace {

using Job = void (*)(const RenderQuality& quality, const Material& material);

/// Nothing is seen of it: all that a draw needs in order to be compiled.
View Unseen() {
    return {Vector3(0), NoRotation, Matrix4(1), glm::ivec2(16)};
}

void AddSpeck(RenderPass& pass) {
    pass.BeginBatch().AddQuad(Vector3(0), Vector3(0), Vector3(0), {});
}

/// A solid thing in the sun, as the fighters and the floors are. It reads the sun's picture of the shadows, empty here,
/// from a map as large as the one that the game draws.
void DrawLitSurface(const RenderQuality& quality, const Material& material) {
    gl::ShadowMap shadows;
    RenderPass pass(material);
    shadows.Begin(quality.ShadowMapSize);
    shadows.End(gl::SurfaceShader::ShadowUnit);
    pass.BeginPicture(Unseen(), {}, quality.HasSoftShadows);
    AddSpeck(pass);
    pass.DrawBatch(material);
}

/// A see-through sprite, as the faces, hints and particles are. Being unlit, it is the same with soft shadows or not.
void DrawSprite(const RenderQuality& /*quality*/, const Material& material) {
    RenderPass pass(material);
    pass.BeginPicture(Unseen(), {}, false);
    AddSpeck(pass);
    pass.DrawSpriteBatch(nullptr, false);
}

/// Images and texts.
void DrawInterface(const RenderQuality& /*quality*/, const Material& /*material*/) {
    UiPainter painter;
    painter.Begin(Matrix4(1), true);
    painter.AddQuad(Vector2(0), Vector2(1), painter.Solid(), {});
    painter.Flush();
}

/// Each on a context of its own. The sun's picture of the shadows is left to the first frame, which draws it while it
/// waits for these.
constexpr std::array<Job, 3> Jobs{DrawLitSurface, DrawInterface, DrawSprite};

}  // namespace

DrawingWarmUp::DrawingWarmUp(const RenderQuality& quality) : _thread([this, quality] { Run(quality); }) {}

DrawingWarmUp::~DrawingWarmUp() {
    Finish();
    _thread.join();
}

void DrawingWarmUp::Finish(const std::function<void()>& whileWaiting) {
    // Found in the shader cache, a kind takes a few milliseconds; compiled, a tenth of a second or more.
    constexpr std::chrono::milliseconds LongWait(20);
    const auto isDone = [&] { return _busy == 0; };
    std::unique_lock lock(_mutex);
    _isFinished = true;
    if (!_ended.wait_for(lock, LongWait, isDone) && whileWaiting) {
        lock.unlock();
        whileWaiting();
        lock.lock();
    }
    _ended.wait(lock, isDone);
}

void DrawingWarmUp::WaitUntilEnded() {
    std::unique_lock lock(_mutex);
    _ended.wait(lock, [&] { return _hasEnded; });
}

int DrawingWarmUp::CompiledCount() {
    const std::scoped_lock lock(_mutex);
    return _compiled;
}

void DrawingWarmUp::Run(const RenderQuality& quality) {
    RunJobs(quality);
    {
        const std::scoped_lock lock(_mutex);
        _hasEnded = true;
    }
    _ended.notify_all();
}

void DrawingWarmUp::RunJobs(const RenderQuality& quality) {
#ifdef __SANITIZE_ADDRESS__
    // The graphics driver never frees some of what it allocates as it starts.
    const __lsan::ScopedDisabler driverStartUp;
#endif
    if (!Enter()) return;
    const gl::SideDevice device;
    Leave(false);
    if (!device) return;
    std::array<std::thread, Jobs.size()> threads;
    for (size_t i = 0; i < Jobs.size(); ++i) {
        // Short of threads, the first frame compiles what is left itself.
        try {
            threads[i] = std::thread([&, job = Jobs[i]] {
#ifdef __SANITIZE_ADDRESS__
                const __lsan::ScopedDisabler driverStartUp;
#endif
                // A context takes the driver some milliseconds and memory of its own.
                if (!Enter()) return;
                bool isDrawn = false;
                try {
                    const gl::SideContext context(device);
                    if (context && IsWanted()) {
                        job(quality, _material);
                        glFinish();
                        isDrawn = true;
                    }
                } catch (const std::exception&) {
                    // Short of memory, say: the first frame finds out for itself.
                }
                Leave(isDrawn);
            });
        } catch (const std::system_error&) {
            break;
        }
    }
    for (std::thread& thread : threads) {
        if (thread.joinable()) thread.join();
    }
}

bool DrawingWarmUp::Enter() {
    const std::scoped_lock lock(_mutex);
    _busy += _isFinished ? 0 : 1;
    return !_isFinished;
}

bool DrawingWarmUp::IsWanted() {
    const std::scoped_lock lock(_mutex);
    return !_isFinished;
}

void DrawingWarmUp::Leave(bool hasCompiled) {
    {
        const std::scoped_lock lock(_mutex);
        --_busy;
        _compiled += hasCompiled ? 1 : 0;
    }
    _ended.notify_all();
}

}  // namespace knockabout

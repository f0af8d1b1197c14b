#include "engine/drawing_warm_up.h"

#include <array>

#include <GLES3/gl3.h>
#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

#include "engine/render/gl/side_context.h"
#include "engine/render/pass/render_pass.h"
#include "engine/ui/draw/ui_painter.h"

namespace knockabout {
namespace {

using Job = void (*)();

/// Nothing is seen of it: all that a draw needs in order to be compiled.
const View Unseen(Vector3(0), NoRotation, Matrix4(1), glm::ivec2(16));

/// A see-through sprite, as the faces, hints and particles are. Being unlit, it is the same with soft shadows or not.
void DrawSprite() {
    RenderPass pass;
    pass.BeginPicture(Unseen, {}, false);
    pass.BeginBatch().AddQuad(Vector3(0), Vector3(0), Vector3(0), {});
    pass.DrawSpriteBatch(nullptr, false);
}

/// Images and texts.
void DrawInterface() {
    UiPainter painter;
    painter.Begin(Matrix4(1), true);
    painter.AddQuad(Vector2(0), Vector2(1), painter.Solid(), {});
    painter.Flush();
}

constexpr std::array<Job, 2> Jobs{DrawSprite, DrawInterface};

}  // namespace

DrawingWarmUp::DrawingWarmUp() {
    _thread = std::thread([] {
#ifdef __SANITIZE_ADDRESS__
        // The graphics driver never frees some of what it allocates as it starts.
        const __lsan::ScopedDisabler driverStartUp;
#endif
        const gl::SideDevice device;
        if (!device) return;
        std::array<std::thread, Jobs.size()> threads;
        for (size_t i = 0; i < Jobs.size(); ++i) {
            threads[i] = std::thread([&device, job = Jobs[i]] {
#ifdef __SANITIZE_ADDRESS__
                const __lsan::ScopedDisabler driverStartUp;
#endif
                const gl::SideContext context(device);
                if (!context) return;
                job();
                glFinish();
            });
        }
        for (std::thread& thread : threads) thread.join();
    });
}

DrawingWarmUp::~DrawingWarmUp() {
    _thread.join();
}

}  // namespace knockabout

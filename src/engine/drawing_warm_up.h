#pragma once

#include <thread>

namespace knockabout {

/// Has the graphics driver compile kinds of surface that the first picture draws, on threads of their own, while the
/// game starts. A software driver compiles a shader only at its first draw, a tenth of a second for some kinds, and
/// one after another on the thread that draws. The see-through sprites and the interface are compiled here, each on
/// a context of its own, while the display's thread compiles the shadows and the solid surfaces, which it meets
/// first; the driver's shader cache then hands it what was compiled here. Without a software driver nothing is done,
/// and without its cache the first frame compiles everything itself, as it would anyway.
class DrawingWarmUp {
public:
    DrawingWarmUp();
    /// Waits for the threads.
    ~DrawingWarmUp();
    DrawingWarmUp(const DrawingWarmUp&) = delete;
    DrawingWarmUp& operator=(const DrawingWarmUp&) = delete;

private:
    std::thread _thread;
};

}  // namespace knockabout

#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

#include "engine/render/environment.h"
#include "engine/render/material.h"

namespace knockabout {

/// Has the graphics driver compile the kinds of surface that the first picture draws, on threads of their own, while
/// the game starts. A software driver compiles a shader only at its first draw, a tenth of a second for some kinds,
/// one after another on the thread that draws; its shader cache then hands the display's context what was compiled
/// here. Without a software driver nothing is done, and without its cache the first frame compiles everything itself,
/// as it would anyway. Made on the game's thread.
class DrawingWarmUp {
public:
    explicit DrawingWarmUp(const RenderQuality& quality);
    /// Calls off what has not begun, and waits for the threads.
    ~DrawingWarmUp();
    DrawingWarmUp(const DrawingWarmUp&) = delete;
    DrawingWarmUp& operator=(const DrawingWarmUp&) = delete;

    /// Waits for the kinds being compiled, doing `whileWaiting` meanwhile if that takes long, and calls off the rest,
    /// which the first frame then compiles itself. Called before it draws any of them, as compiling a kind twice at
    /// once would only make both wait longer. Once it returns, no device or context is made on the side any more.
    void Finish(const std::function<void()>& whileWaiting = {});
    /// Whether `Finish` has been called, asked on the thread that calls it. From then on the warm-up needs nobody: its
    /// threads, and the driver's device that they opened, end on their own.
    bool IsFinished() const { return _isFinished; }
    /// Waits until the warm-up has ended on its own, every kind compiled or given up, and calls nothing off.
    void WaitUntilEnded();
    /// How many kinds have been compiled on the side.
    int CompiledCount();

private:
    void Run(const RenderQuality& quality);
    void RunJobs(const RenderQuality& quality);
    /// Counts the thread in before it opens the device or makes its context, unless `Finish` has come. `Finish` waits
    /// for every thread counted in, so that asking and making are one step with it.
    bool Enter();
    /// Whether a thread that is counted in and has its context may go on to draw.
    bool IsWanted();
    void Leave(bool hasCompiled);

    std::mutex _mutex;
    std::condition_variable _ended;
    /// Threads counted in by `Enter`.
    int _busy = 0;
    int _compiled = 0;
    bool _isFinished = false;
    bool _hasEnded = false;
    /// What the lit surfaces draw with, made here as an object must be.
    const Material _material;
    std::thread _thread;
};

}  // namespace knockabout

#pragma once

#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

#include "engine/audio/sound_bus.h"
#include "engine/audio/synth/sound_recipe.h"

namespace knockabout {

/// Renders recipes on a thread of its own, so that no frame waits for one. Short sounds go first.
class SynthesisQueue {
public:
    /// Returns at once; the samples become ready later.
    std::shared_ptr<const ClipSamples> Order(const SoundRecipe& recipe);

private:
    struct Job {
        SoundRecipe Recipe;
        std::shared_ptr<ClipSamples> Result;
    };

    void Work(const std::stop_token& stop);

    std::mutex _mutex;
    std::condition_variable_any _wake;
    std::multimap<float, Job> _jobsByDuration;
    std::jthread _worker{[this](const std::stop_token& stop) { Work(stop); }};
};

}  // namespace knockabout

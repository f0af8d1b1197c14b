#pragma once

#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

#include "engine/audio/sound_bus.h"
#include "engine/audio/synth/sound_recipe.h"

namespace knockabout {

/// Renders recipes in the background, so that no frame waits for one. One thread starts with the shortest sounds and
/// another with the longest, so the effects and the music do not hold each other up.
class SynthesisQueue {
public:
    /// Returns at once; the samples become ready later.
    std::shared_ptr<const ClipSamples> Order(const SoundRecipe& recipe);

private:
    struct Job {
        SoundRecipe Recipe;
        std::shared_ptr<ClipSamples> Result;
    };

    enum class Pick { Shortest, Longest };

    void Work(const std::stop_token& stop, Pick pick);

    std::mutex _mutex;
    std::condition_variable_any _wake;
    std::multimap<float, Job> _jobsByDuration;
    std::jthread _shortWorker{[this](const std::stop_token& stop) { Work(stop, Pick::Shortest); }};
    std::jthread _longWorker{[this](const std::stop_token& stop) { Work(stop, Pick::Longest); }};
};

}  // namespace knockabout

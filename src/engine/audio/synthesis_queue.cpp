/*
 * Queues recipes by duration, and has each worker take one under the lock and render it unlocked.
 */
#include "engine/audio/synthesis_queue.h"

#include "engine/audio/synth/synthesis.h"

namespace knockabout {

std::shared_ptr<const ClipSamples> SynthesisQueue::Order(const SoundRecipe& recipe) {
    auto result = std::make_shared<ClipSamples>();
    // Throws for an overlong recipe before anything is queued, so the caller gets the error rather
    // than a worker thread.
    const float duration = DurationOf(recipe);
    const std::scoped_lock lock(_mutex);
    _jobsByDuration.emplace(duration, Job{recipe, result});
    _wake.notify_one();
    return result;
}

void SynthesisQueue::Work(const std::stop_token& stop, Pick pick) {
    while (!stop.stop_requested()) {
        std::unique_lock lock(_mutex);
        if (!_wake.wait(lock, stop, [this] { return !_jobsByDuration.empty(); })) return;
        const auto next = pick == Pick::Shortest ? _jobsByDuration.begin() : std::prev(_jobsByDuration.end());
        // Removed while locked, so the two workers can't take the same job.
        const Job job = std::move(_jobsByDuration.extract(next).mapped());
        lock.unlock();

        job.Result->Samples = Synthesize(job.Recipe);
        // Raised last, as it publishes `Samples` to the audio thread.
        job.Result->IsReady = true;
    }
}

}  // namespace knockabout

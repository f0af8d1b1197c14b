/*
 * Plays a timeline on the player's object, with one `Performance` for each run from `Play` to
 * `Stop`. Each advance moves the time on, then plays the clips, the timeline's own tracks, the
 * sounds and the markers, in that order. Each kind has an index into its sorted list that only
 * moves forward, so nothing starts twice in a run. Game code called on the way may stop or restart
 * the player, which is why the loops watch `_isStopped` and the callers hold a share of the
 * performance. A finished run stays in place and keeps its last pose until it is stopped.
 */
#include "engine/animation/timeline_player.h"

#include <algorithm>

#include "engine/animation/clip_playback.h"
#include "engine/animation/timeline.h"
#include "engine/application.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_system.h"
#include "engine/core/log.h"
#include "engine/fields/fields.h"

namespace knockabout {

/// One run through a timeline. A marker's receiver may stop the player, so whoever advances it holds a share of it.
class TimelinePlayer::Performance {
public:
    Performance(const Timeline& timeline, TimelinePlayer& player, float startTime);

    float Time() const { return _time; }
    bool IsOver() const { return _isOver; }

    /// Sounds and markers wait for the first `AdvanceBy`, so the caller of `Play` can still mute or subscribe.
    void WriteFirstPose();
    void AdvanceBy(float seconds);
    void RefreshVolumes() const;
    void Stop();

private:
    struct RunningClip {
        const TimelineClip* Placement;
        ClipPlayback Playback;
        bool IsOver = false;
    };

    struct RunningSound {
        AudioVoice Voice;
        float Volume;
    };

    void PlayClips();
    void PlaySounds();
    void DeliverMarkers();

    const Timeline& _timeline;
    TimelinePlayer& _player;
    // Sounds before this time are left out, and so are markers that are not retroactive.
    float _startTime;
    float _time;
    bool _isOver = false;
    // Set by `Stop` and never cleared, it ends the loops that may be under way further up the call
    // stack.
    bool _isStopped = false;

    std::vector<Ref<SceneObject>> _props;
    std::optional<ClipPlayback> _ownTracks;
    std::vector<RunningClip> _clips;
    std::vector<RunningSound> _sounds;
    std::size_t _nextClip = 0;
    std::size_t _nextSound = 0;
    std::size_t _nextMarker = 0;
};

TimelinePlayer::Performance::Performance(const Timeline& timeline, TimelinePlayer& player, float startTime)
    : _timeline(timeline), _player(player), _startTime(startTime), _time(startTime) {
    // The props must exist before the tracks and clips look for their objects, since these may lie
    // on a prop.
    for (const Ref<SceneObject>& original : timeline.Props()) {
        SceneObject& prop = Instantiate(*original, &player.Owner());
        // The copy must carry the original's name, because the timeline finds its objects by name.
        prop.SetName(original->Name());
        _props.emplace_back(&prop);
    }
    for (const TimelineSound& sound : timeline.Sounds()) App().Audio().Prepare(*sound.Clip);
    // Binding here, before any clip has written, lets the own tracks remember the fields as they
    // were before the performance.
    _ownTracks.emplace(timeline, player.Owner()).Seek(startTime);
    // At most one entry is added for each placement, so the list never reallocates and a running
    // clip keeps its address.
    _clips.reserve(timeline.Clips().size());
}

void TimelinePlayer::Performance::WriteFirstPose() {
    // Goes through `AdvanceTo`, so events of these clips that are due can be raised already here.
    PlayClips();
    _ownTracks->WritePose();
}

void TimelinePlayer::Performance::AdvanceBy(float seconds) {
    // Cutting the time off at the duration makes the exact comparison below work: 4.9 + 0.2 with a
    // duration of 5 gives 5.
    _time = std::min(_time + seconds, _timeline.Duration());
    _isOver = _time == _timeline.Duration();
    PlayClips();
    _ownTracks->AdvanceTo(_time);
    PlaySounds();
    DeliverMarkers();
}

void TimelinePlayer::Performance::PlayClips() {
    const auto play = [this](RunningClip& clip) {
        if (clip.IsOver) return;
        const TimelineClip& placement = *clip.Placement;
        const bool isEndless = placement.Clip->IsLooping() && !placement.Until;
        // Set before the last advance, which still writes the final pose. After that the clip
        // leaves its fields alone.
        clip.IsOver = !isEndless && _time >= placement.End();
        // A clip that is cut short stops at the exact moment, however late the frame is: from 1
        // until 3, a frame at 3.2 still gives 2 seconds and not 2.2.
        const float elapsed = (clip.IsOver && placement.Until ? *placement.Until : _time) - placement.Start;
        // Without a blend the test fails at once, so there is no division by 0.
        const float weight = elapsed < placement.Blend ? Evaluate(Ease::InOutSine, elapsed / placement.Blend) : 1;
        clip.Playback.AdvanceTo(elapsed * placement.Speed, weight);
    };

    // The earlier clips go first, so that a later one begins from the pose they leave, and wins where they overlap.
    for (RunningClip& clip : _clips) play(clip);
    const std::vector<TimelineClip>& placements = _timeline.Clips();
    while (!_isStopped && _nextClip < placements.size() && placements[_nextClip].Start <= _time) {
        const TimelineClip& placement = placements[_nextClip++];
        SceneObject* root = placement.Target.empty() ? &_player.Owner() : _player.Owner().Find(placement.Target);
        if (!root) {
            Log::Error("The timeline \"{}\" finds no {} on {}", _timeline.Name(), placement.Target,
                       _player.Owner().Name());
            continue;
        }
        _clips.push_back({&placement, ClipPlayback(*placement.Clip, *root)});
        // When playing starts midway, the clip skips the events that lie before that point: a
        // start at 3 with a clip placed at 1 and speed 2 seeks to 4. A clip placed later begins at
        // 0.
        _clips.back().Playback.Seek(std::max(_startTime - placement.Start, 0.0f) * placement.Speed);
        play(_clips.back());
    }
}

void TimelinePlayer::Performance::PlaySounds() {
    const std::vector<TimelineSound>& sounds = _timeline.Sounds();
    while (!_isStopped && _nextSound < sounds.size() && sounds[_nextSound].Time <= _time) {
        const TimelineSound& sound = sounds[_nextSound++];
        // A sound that comes due while muted is dropped and does not turn up after unmuting. Those
        // already running go on at volume 0.
        if (_player._isAudioMuted || sound.Time < _startTime) continue;
        _sounds.push_back({App().Audio().Play(*sound.Clip, {.Volume = sound.Volume}), sound.Volume});
    }
}

void TimelinePlayer::Performance::DeliverMarkers() {
    const std::vector<TimedMarker>& markers = _timeline.Markers();
    while (!_isStopped && _nextMarker < markers.size() && markers[_nextMarker].Time <= _time) {
        const TimedMarker& next = markers[_nextMarker++];
        // Playing from 3 passes over a marker at 2 unless it is retroactive, in which case the
        // first advance delivers it.
        if (next.Time < _startTime && !next.Marker->IsRetroactive()) continue;
        for (ITimelineReceiver* receiver : _player.Owner().GetComponents<ITimelineReceiver>()) {
            Log::Guard([&] { receiver->OnMarker(*next.Marker); });
        }
    }
}

void TimelinePlayer::Performance::RefreshVolumes() const {
    for (const RunningSound& sound : _sounds) sound.Voice.SetVolume(_player._isAudioMuted ? 0 : sound.Volume);
}

void TimelinePlayer::Performance::Stop() {
    _isStopped = true;
    for (const RunningSound& sound : _sounds) sound.Voice.Stop();
    // Backwards, because a later clip remembers the pose that earlier ones left. If a field goes
    // from 0 to 5 by one clip and then to 9 by the next, restoring gives 5 and then 0; forwards it
    // would end at 5.
    for (auto clip = _clips.rbegin(); clip != _clips.rend(); ++clip) {
        clip->Playback.Cancel();
        clip->Playback.Restore();
    }
    _ownTracks->Cancel();
    // Comes after the clips, since the own tracks were bound before them and hold the oldest
    // values.
    _ownTracks->Restore();
    for (SceneObject* prop : _props) {
        // Something else may have destroyed the prop in the meantime.
        if (!prop) continue;
        // It lingers until the end of the frame, and the next performance must not find its objects by name.
        prop->SetActive(false);
        for (SceneObject* object : prop->Tree(Search::IncludeInactive)) object->SetName({});
        Destroy(prop);
    }
}

void TimelinePlayer::Describe(Fields<TimelinePlayer>& fields) {
    fields.Inherit<AnimationPlayer>();
    fields.Add("timeline", &TimelinePlayer::_timeline);
    fields.Add("playOnEnable", &TimelinePlayer::_playsOnEnable);
    fields.Add("loop", &TimelinePlayer::_isLooping);
}

void TimelinePlayer::SetTimeline(const Timeline* timeline) {
    Stop();
    _timeline = timeline;
}

void TimelinePlayer::Play(float time) {
    // The old run must give the fields back first, or the new one would remember its pose as the
    // start.
    Stop();
    _isPaused = false;
    if (!_timeline) return;
    const auto performance = std::make_shared<Performance>(*_timeline, *this, time);
    // Stored before the first pose is written, so that game code called by the writing can already
    // stop this run.
    _performance = performance;
    performance->WriteFirstPose();
}

void TimelinePlayer::Stop() {
    // The member is emptied first, so a `Stop` called by game code during the restoring finds
    // nothing left to do.
    if (const std::shared_ptr<Performance> performance = std::exchange(_performance, nullptr)) performance->Stop();
}

bool TimelinePlayer::IsPlaying() const {
    return _performance && !_performance->IsOver() && !_isPaused;
}

float TimelinePlayer::Time() const {
    return _performance ? _performance->Time() : 0;
}

void TimelinePlayer::SetAudioMuted(bool isMuted) {
    _isAudioMuted = isMuted;
    if (_performance) _performance->RefreshVolumes();
}

void TimelinePlayer::Advance(float seconds) {
    if (!IsPlaying()) return;
    const std::shared_ptr<Performance> performance = _performance;
    performance->AdvanceBy(seconds);
    // A receiver may have stopped or restarted the player during the advance, and then this run
    // must not start another. Time left over beyond the end is not carried into the next round.
    if (_isLooping && performance == _performance && performance->IsOver()) Play();
}

void TimelinePlayer::OnEnable() {
    AnimationPlayer::OnEnable();
    // A performance that is already there is kept and not started over.
    if (_playsOnEnable && !_performance) Play();
}

void TimelinePlayer::OnDisable() {
    Stop();
}

}  // namespace knockabout

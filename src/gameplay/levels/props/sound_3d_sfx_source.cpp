/*
 * Plays a random sound from a list and keeps its volume matched to the listener's distance. The
 * collider gives the range once at the start, and from then on each frame either lets go of a
 * finished sound or recomputes the volume. `Play`, `Stop` and the frame update share one unit,
 * which is null while nothing plays.
 */
#include "gameplay/levels/props/sound_3d_sfx_source.h"

#include "engine/fields/fields.h"
#include "engine/physics/collider.h"
#include "framework/audio/audio_source_unit.h"
#include "framework/audio/sound_manager.h"
#include "framework/core/states/game_container.h"
#include "framework/core/time/delay_manager.h"
#include "framework/core/utils/list_utills.h"

namespace knockabout {

void Sound3dSfxSource::Describe(Fields<Sound3dSfxSource>& fields) {
    fields.Add("sounds", &Sound3dSfxSource::_sounds);
    fields.Add("volumeCurve", &Sound3dSfxSource::_volumeCurve);  // From 0 at the edge to 1 at the centre.
    // Only measures how far it is heard: half its width. If left out, its object's or a new sphere.
    fields.Add("sourceCollider", &Sound3dSfxSource::_sourceCollider).Required();
    fields.Add("loop", &Sound3dSfxSource::_loop);  // A looping one starts by itself.
}

void Sound3dSfxSource::FillDefaults() {
    if (!_sourceCollider) _sourceCollider = GetComponent<Collider>();
    if (!_sourceCollider) _sourceCollider = &Owner().AddComponent<SphereCollider>();
    _sourceCollider->SetEnabled(false);
}

void Sound3dSfxSource::OnStart() {
    _size = _sourceCollider->GetBounds().Size.x / 2;
    if (_loop) DelayManager::Instance().ExecuteInOneFrame(this, [this] { Play(false); });
}

void Sound3dSfxSource::OnFrame() {
    if (!_unit) return;
    _unit->IsFree() ? Stop() : RefreshVolume();
}

void Sound3dSfxSource::Play(bool loop) {
    if (_sounds.empty()) return;
    Stop();
    // Runs before the sound starts, so that it begins at the right volume instead of a stale one.
    RefreshVolume();
    _unit = SoundManager::Instance().PlaySfx(ListUtills::GetRandomElement(_sounds), {loop || _loop, _volume});
}

void Sound3dSfxSource::Stop() {
    // The unit is forgotten first, so a repeated `Stop` does nothing.
    AudioSourceUnit* unit = std::exchange(_unit, nullptr);
    if (!unit || !SoundManager::HasInstance()) return;
    SoundManager::Instance().StopSfx(unit, false);
    // Undoes the distance fading on a unit that belongs to the sound manager.
    unit->GetAudioSource().SetVolume(1);
}

void Sound3dSfxSource::SetSounds(const std::vector<std::string>& newSounds, bool isReplace) {
    if (isReplace) _sounds.clear();
    ListUtills::Add(_sounds, newSounds);
}

void Sound3dSfxSource::SetVolume(float volume) {
    _volume = volume;
    // While a sound plays, the next frame's refresh replaces a volume set from outside.
    if (_unit) _unit->GetAudioSource().SetVolume(volume);
}

void Sound3dSfxSource::RefreshVolume() {
    const SceneObject* listener = GameContainer::Instance().PlayableGameCenterPoint();
    // Also keeps the division below away from a zero range.
    if (!listener || _size <= 0) return SetVolume(0);
    // With a range of 10, a listener 4 away gives 0.6; at 10 or more the curve is not consulted
    // and the volume is 0.
    const float nearness = 1 - glm::distance(listener->Position(), _sourceCollider->Owner().Position()) / _size;
    SetVolume(nearness > 0 ? _volumeCurve.Evaluate(nearness) : 0);
}

}  // namespace knockabout

#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace knockabout {

class FatalityCharacter;
class FatalityEndReceiver;
class Timeline;
class TimelinePlayer;

/// The stage of the fatality: two doubles, and the timeline of the finisher that the player has equipped.
class FatalityController final : public Component {
public:
    static void Describe(Fields<FatalityController>& fields);
    void FillDefaults() override;

    /// From the start, also when it is already playing. `callback` runs at the end marker, or at the end.
    void Play(Callback callback);
    void RefreshCharacters();
    void SetTimeline(const Timeline* timeline);

    void OnCreate() override { RefreshCharacters(); }
    /// A timeline that ends without its marker, or none at all, still ends the fatality.
    void OnLateFrame() override;

private:
    const Timeline* ChooseTimeline() const;
    void FatalityEndReceiverOnOnFatalityEnd();

    Ref<TimelinePlayer> _playable;
    Ref<Timeline> _defaultTimelineAsset;
    Ref<FatalityEndReceiver> _fatalityEndReceiver;
    std::vector<Ref<FatalityCharacter>> _characters;
    Callback _callback;
};

}  // namespace knockabout

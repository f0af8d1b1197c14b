#pragma once

#include "engine/scene/component.h"

namespace knockabout {

/// Tells the social network that the game was opened. Only the first of these in a run does; later ones remove
/// their objects.
class SocialAnalytics final : public Component {
public:
    void OnCreate() override;
};

}  // namespace knockabout

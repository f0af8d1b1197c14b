#pragma once

#include "engine/scene/component.h"

namespace knockabout {

class Text;

/// Shows the frame rate, smoothed over the last ten frames or so.
class FPSCounter final : public Component {
public:
    static void Describe(Fields<FPSCounter>& fields);

    void OnFrame() override;

private:
    Ref<Text> _text;

    float _deltaTime = 0;
};

}  // namespace knockabout

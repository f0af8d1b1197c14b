/*
 * Shows the inverse of a smoothed frame time, updated each frame.
 */
#include "framework/ui/widgets/fps_counter.h"

#include "engine/application.h"
#include "engine/fields/fields.h"
#include "engine/text/text_format.h"
#include "engine/time/game_time.h"
#include "engine/ui/text.h"

namespace knockabout {

void FPSCounter::Describe(Fields<FPSCounter>& fields) {
    fields.Add("text", &FPSCounter::_text).Required();
}

void FPSCounter::OnFrame() {
    constexpr float Smoothing = 0.1f;
    // Moves a tenth of the way to the newest time: from 0.020 towards 0.010 gives 0.019, about 53
    // fps.
    _deltaTime = Lerp(_deltaTime, App().Time().RealDelta(), Smoothing);
    if (_deltaTime > 0) _text->SetText(FormatText("{0:0.} fps", 1 / _deltaTime));
}

}  // namespace knockabout

/*
 * Binds a tween's duration, value and curve to field names, and bounds the duration at zero or
 * more.
 */
#include "gameplay/camera/tween_info.h"

#include "engine/fields/fields.h"

namespace knockabout {

void TweenInfo::Describe(Fields<TweenInfo>& fields) {
    fields.Add("duration", &TweenInfo::Duration).AtLeast(0);  // Seconds.
    fields.Add("value", &TweenInfo::Value);
    fields.Add("curve", &TweenInfo::Curve);
}

}  // namespace knockabout

#pragma once

namespace knockabout {

/// Saved by number.
enum class AdType { None = 0, Interstitial = 1, Rewarded = 2, Banner = 3 };

}  // namespace knockabout

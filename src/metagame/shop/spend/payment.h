#pragma once

namespace knockabout::Payment {

/// The price after it has gone up `rises` times; never below zero.
int RisenPrice(int firstPrice, int rise, int rises);
/// Takes the coins, or tells the player that there are too few.
bool TryPayCoins(int price);

}  // namespace knockabout::Payment

#pragma once

namespace knockabout {

/// How a skin was paid for, as analytics knows it.
namespace UnlockTypes {
inline constexpr char RandomCurrency[] = "random_currency";
inline constexpr char RandomAds[] = "random_ads";
inline constexpr char SpecificCurrency[] = "specific_currency";
inline constexpr char SpecificAds[] = "specific_ads";
}  // namespace UnlockTypes

namespace Payment {

/// The price after it has gone up `rises` times; never below zero.
int RisenPrice(int firstPrice, int rise, int rises);
/// Takes the coins, or tells the player that there are too few.
bool TryPayCoins(int price);

}  // namespace Payment
}  // namespace knockabout

/*
 * Price arithmetic and coin payment shared by the spend buttons and the spend settings, so both
 * follow the same rules.
 */
#include "metagame/shop/spend/payment.h"

#include <algorithm>
#include <limits>

#include "framework/ui/toasts/toast_manager.h"
#include "metagame/resources/currencies.h"

namespace knockabout::Payment {

int RisenPrice(int firstPrice, int rise, int rises) {
    // Computed in 64 bits, since the int product could overflow. 100 with a rise of 50 taken 3
    // times gives 250; with a rise of -40 it gives -20, clamped to 0.
    const long long price = firstPrice + static_cast<long long>(rise) * rises;
    return static_cast<int>(std::clamp<long long>(price, 0, std::numeric_limits<int>::max()));
}

bool TryPayCoins(int price) {
    if (MainMoneyHandler::Instance().TrySpend(price)) return true;
    ToastManager::Instance().ShowNoCurrency();
    return false;
}

}  // namespace knockabout::Payment

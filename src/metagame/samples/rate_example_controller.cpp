/*
 * Wires a button to the rate manager when the component starts; the handler captures nothing and
 * is registered under this component.
 */
#include "metagame/samples/rate_example_controller.h"

#include "engine/ui/controls/button.h"
#include "services/rate/rate_manager.h"

namespace knockabout {

void RateExampleControllerUi::Describe(Fields<RateExampleControllerUi>& fields) {
    fields.Add("rateButton", &RateExampleControllerUi::_rateButton).Required();
}

void RateExampleControllerUi::OnStart() {
    _rateButton->OnClick.Add(this, [] { RateManager::Instance().TryRateApp(true); });
}

}  // namespace knockabout

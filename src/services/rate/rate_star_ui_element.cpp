/*
 * Shows one star as lit or unlit and passes clicks on its button to the popup, adding itself as
 * the argument so that the listener knows which star was hit.
 */
#include "services/rate/rate_star_ui_element.h"

#include "engine/fields/fields.h"
#include "engine/render/sprite.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"

namespace knockabout {

void RateStarUiElement::Describe(Fields<RateStarUiElement>& fields) {
    fields.Add("startButton", &RateStarUiElement::_startButton).Required();
    fields.Add("enableStarSprite", &RateStarUiElement::_enableStarSprite).Required();
    fields.Add("disableStarSprite", &RateStarUiElement::_disableStarSprite).Required();
}

void RateStarUiElement::Validate() const {
    // Refresh uses this Image without a check of its own.
    if (!_startButton->GetComponent<Image>()) RefuseField("startButton", "needs an Image beside it");
}

void RateStarUiElement::Refresh(bool isActive) {
    _startButton->GetComponent<Image>()->SetSprite(isActive ? _enableStarSprite : _disableStarSprite);
}

void RateStarUiElement::OnEnable() {
    _startButton->OnClick.Add(this, [this] { OnStarClicked.Raise(*this); });
}

void RateStarUiElement::OnDisable() {
    // Removal goes by owner, because the lambda added in OnEnable has no name to remove it by.
    _startButton->OnClick.RemoveAll(this);
}

}  // namespace knockabout

/*
 * Declares the data fields of toasts and of the container that holds the shared ones, with the
 * limits their numbers must keep.
 */
#include "framework/ui/toasts/toast_infos.h"

#include "engine/fields/fields.h"

namespace knockabout {

void ToastExtendedTextInfo::Describe(Fields<ToastExtendedTextInfo>& fields) {
    fields.Add("textColor", &ToastExtendedTextInfo::TextColor);
    // Zero is refused here, unlike for the two times below, which accept it.
    fields.Add("fontSize", &ToastExtendedTextInfo::FontSize).Above(0);
}

void TextualToastInfo::Describe(Fields<TextualToastInfo>& fields) {
    fields.Add("text", &TextualToastInfo::Text).Required();
    // Real seconds: how long it stays, and how long it takes to leave.
    fields.Add("delayToHide", &TextualToastInfo::DelayToHide).AtLeast(0);
    fields.Add("hideDuration", &TextualToastInfo::HideDuration).AtLeast(0);
    // The flag and the look are separate fields, so a look can be filled in while the flag is off.
    fields.Add("useExtendedTextInfo", &TextualToastInfo::UseExtendedTextInfo);
    fields.Add("extendedTextInfo", &TextualToastInfo::ExtendedTextInfo);
}

void ToastsContainer::Describe(Fields<ToastsContainer>& fields) {
    // None of these is required. ToastManager::ShowToast returns at once for an empty one, so
    // leaving a notice out silences it.
    fields.Add("noNetworkToast", &ToastsContainer::NoNetworkToast);
    fields.Add("noVideoAvailableToast", &ToastsContainer::NoVideoAvailableToast);
    fields.Add("noCurrencyToast", &ToastsContainer::NoCurrencyToast);
    fields.Add("cantSaveToast", &ToastsContainer::CantSaveToast);
    fields.Add("saveReplacedToast", &ToastsContainer::SaveReplacedToast);
    fields.Add("cantReadToast", &ToastsContainer::CantReadToast);
    fields.Add("cantDeleteToast", &ToastsContainer::CantDeleteToast);
}

}  // namespace knockabout

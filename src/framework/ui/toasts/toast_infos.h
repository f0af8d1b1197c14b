#pragma once

#include <string>

#include "engine/content/asset.h"
#include "engine/core/color.h"

namespace knockabout {

/// A notice that one of the toast manager's back ends knows how to show.
class ToastInfoBase : public Asset {};

/// How a toast's text looks.
struct ToastExtendedTextInfo {
    static void Describe(Fields<ToastExtendedTextInfo>& fields);

    Color TextColor;
    int FontSize = 48;
};

/// A notice of one line.
class TextualToastInfo final : public ToastInfoBase {
public:
    static void Describe(Fields<TextualToastInfo>& fields);

    /// A key of the texts table, or the text itself.
    std::string Text;
    float DelayToHide = 1;
    float HideDuration = 0.5f;
    bool UseExtendedTextInfo = false;
    ToastExtendedTextInfo ExtendedTextInfo;
};

/// The notices that the whole game shares.
class ToastsContainer final : public Asset {
public:
    static void Describe(Fields<ToastsContainer>& fields);

    Ref<ToastInfoBase> NoNetworkToast;
    Ref<ToastInfoBase> NoVideoAvailableToast;
    Ref<ToastInfoBase> NoCurrencyToast;
    Ref<ToastInfoBase> CantSaveToast;
    Ref<ToastInfoBase> SaveReplacedToast;
    Ref<ToastInfoBase> CantReadToast;
    Ref<ToastInfoBase> CantDeleteToast;
};

}  // namespace knockabout

#pragma once

namespace knockabout {

/// Travels with every show. A screen that needs data derives its own and finds it again with `As`; the info lives only
/// for the call, so the screen copies what it keeps.
struct ScreenBaseShowInfo {
    virtual ~ScreenBaseShowInfo() = default;

    /// The info as a `T` (a derived info, or an interface of one); none if it is something else.
    template <class T>
    const T* As() const {
        return dynamic_cast<const T*>(this);
    }

    bool ShouldShowWithAnimation = true;
};

/// Travels with every hide.
struct ScreenBaseHideInfo {
    bool IsCreationHide = false;
    bool ShouldHideWithAnimation = true;
    /// Whether a screen that blocks input while it is shown, as the curtain does, gives it back as its hide starts
    /// rather than once it has gone. Nobody else's block is touched.
    bool ShouldUnBlockUiOnHide = true;
};

}  // namespace knockabout

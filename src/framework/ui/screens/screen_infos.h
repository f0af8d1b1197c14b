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
    bool ShouldUnBlockUiOnHide = true;
};

}  // namespace knockabout

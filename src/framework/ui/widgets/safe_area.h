#pragma once

#include "engine/ui/rect_transform.h"
#include "framework/core/singletons/singleton.h"

namespace knockabout {

/// Which insets count. `None` is the same as `Default`: both.
enum class SafeAreaType { Default, None, Horizontal, Vertical };

/// Keeps rectangles clear of notches and rounded corners. The larger inset of each axis is taken on both sides, so that
/// what is centred stays centred.
class SafeAreaManager final : public Singleton<SafeAreaManager> {
public:
    /// The device's, in pixels.
    Rect SafeArea() const;
    /// Pulls the anchors of a rectangle whose parent fills the screen into the safe area.
    void HandleArea(RectTransform& rect, SafeAreaType type) const;

private:
    Vector2 _screenSize = App().ScreenSize();
};

/// Fits its rectangle into the safe area, once.
class SafeAreaController final : public RectComponent {
public:
    static void Describe(Fields<SafeAreaController>& fields);

    void OnCreate() override { SafeAreaManager::Instance().HandleArea(GetRectTransform(), _safeAreaType); }

private:
    SafeAreaType _safeAreaType = SafeAreaType::Default;
};

}  // namespace knockabout

/*
 * Joins the parts of the interface and keeps the list of root canvases. Touches go to the router.
 * UpdateLayout sizes the screen canvases before it rebuilds the layouts, because a new size marks
 * layouts dirty. The settings and the font are loaded on first use and then kept.
 */
#include "engine/ui/ui_system.h"

#include <algorithm>

#include "engine/application.h"
#include "engine/content/asset_library.h"
#include "engine/core/log.h"
#include "engine/input/input_state.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/draw/canvas_drawer.h"
#include "engine/ui/font/font.h"
#include "engine/ui/layout/layout_queue.h"
#include "engine/ui/pointer/pointer_router.h"
#include "engine/ui/ui_settings.h"

namespace knockabout {

UiSystem::UiSystem(Renderer& renderer)
    : _layouts(std::make_unique<LayoutQueue>()),
      _pointer(std::make_unique<PointerRouter>()),
      _drawer(std::make_unique<CanvasDrawer>()) {
    renderer.AddSource(*_drawer);
}

// Defined where the types that the unique pointers own are complete, as deleting them requires.
UiSystem::~UiSystem() = default;

bool UiSystem::IsPointerOverUi() {
    return std::ranges::any_of(App().Input().Touches(),
                               [this](const Touch& touch) { return HitTest(touch.Position) != nullptr; });
}

SceneObject* UiSystem::HitTest(Vector2 screenPoint) {
    return _pointer->HitTest(screenPoint);
}

std::vector<TouchTarget> UiSystem::TouchTargets() {
    return _pointer->TouchTargets();
}

void UiSystem::DispatchInput() {
    Log::Guard([this] { _pointer->Dispatch(App().Input().Touches()); });
}

void UiSystem::UpdateLayout() {
    FitCanvases();
    _layouts->RebuildAll();
}

const UiSettings& UiSystem::Settings() {
    if (!_settings) _settings = App().Assets().Load<UiSettings>("Engine/UiSettings");
    // A failed load is not remembered, so the next call tries again.
    if (!_settings) throw ContentError("Resources/Engine/UiSettings.asset is missing");
    return *_settings;
}

Font& UiSystem::GetFont() {
    if (!_font) _font = std::make_unique<Font>(Settings().Fonts);
    return *_font;
}

void UiSystem::SetIsRoot(Canvas& canvas, bool isRoot) {
    // Removing before adding lists a canvas at most once, and moves one that is set again to the
    // end. References to canvases that are gone are dropped on the way.
    std::erase_if(_rootCanvases, [&](const Ref<Canvas>& root) { return !root || root == &canvas; });
    if (isRoot) _rootCanvases.emplace_back(&canvas);
}

Camera* UiSystem::ScreenCamera() const {
    // The first screen canvas in the list that has a camera decides.
    for (const Canvas* root : _rootCanvases) {
        if (root && root->_mode == CanvasMode::Screen && root->_camera) return root->_camera;
    }
    return nullptr;
}

void UiSystem::FitCanvases() {
    // By index: what hears of a new size may create canvases.
    for (size_t i = 0; i < _rootCanvases.size(); ++i) {
        // Copied out, as the list may move in memory while this canvas is fitted. Canvases added
        // at the end meanwhile are still reached.
        Canvas* root = _rootCanvases[i];
        if (root && root->_mode == CanvasMode::Screen) Log::Guard([root] { root->FitToScreen(); });
    }
}

}  // namespace knockabout

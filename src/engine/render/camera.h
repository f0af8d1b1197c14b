#pragma once

#include "engine/core/color.h"
#include "engine/core/layers.h"
#include "engine/render/pass/view.h"
#include "engine/scene/component.h"

namespace knockabout {

/// What a camera starts its picture with. `Depth` draws over the cameras before it.
enum class ClearMode { Sky, Color, Depth };

/// Looks along its object's +Z. Screen points are in pixels from the bottom left, with z the distance in front.
///
/// The field of view and the orthographic size are vertical, and hold for a screen of `referenceAspect` or wider. On a
/// narrower screen the view grows taller instead of losing its sides, so what was framed is always in the picture.
class Camera final : public Component {
public:
    static void Describe(Fields<Camera>& fields);
    void Validate() const override;

    bool IsOrthographic() const { return _isOrthographic; }
    void SetIsOrthographic(bool isOrthographic) { _isOrthographic = isOrthographic; }
    float FieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float degrees) { _fieldOfView = degrees; }
    /// Half the height of the view, in metres.
    float OrthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float size) { _orthographicSize = size; }
    float NearClip() const { return _near; }
    float FarClip() const { return _far; }
    Color BackgroundColor() const { return _backgroundColor; }
    void SetBackgroundColor(Color color) { _backgroundColor = color; }
    LayerMask CullingMask() const { return _cullingMask; }
    void SetCullingMask(LayerMask mask) { _cullingMask = mask; }
    ClearMode Clear() const { return _clear; }
    /// Cameras draw by rising depth.
    int Depth() const { return _depth; }
    /// False for the interface's camera: its models get a fixed studio light, and neither shadows nor fog.
    bool UsesSceneLighting() const { return _usesSceneLighting; }

    /// The width and height, in metres, of what the screen shows at that distance.
    Vector2 ViewSizeAt(float distance) const;
    Vector3 WorldToScreenPoint(Vector3 point) const;
    Vector3 ScreenToWorldPoint(Vector3 point) const;
    /// Starts on the near plane.
    Ray ScreenPointToRay(Vector2 point) const;
    /// The view for drawing, which follows the drawn pose.
    View GetView() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    bool _isOrthographic = false;
    float _fieldOfView = 60;
    float _orthographicSize = 5;
    float _referenceAspect = 9.0f / 16;
    float _near = 0.3f;
    float _far = 300;
    LayerMask _cullingMask = LayerMask::All();
    int _depth = 0;
    ClearMode _clear = ClearMode::Sky;
    Color _backgroundColor{0.55f, 0.78f, 0.98f};
    bool _usesSceneLighting = true;
};

}  // namespace knockabout

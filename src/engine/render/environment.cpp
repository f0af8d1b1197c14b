/*
 * Turns the settings of scene files into what the renderer reads for sky, ambient light, fog, sun
 * and shadows. The Describe functions bind field names to members and set their limits.
 * SceneEnvironment pushes a whole environment to the renderer when it is enabled, while Sun
 * registers itself and works out its light when asked.
 */
#include "engine/render/environment.h"

#include "engine/application.h"
#include "engine/fields/fields.h"
#include "engine/render/renderer.h"

namespace knockabout {

void Sky::Describe(Fields<Sky>& fields) {
    fields.Add("top", &Sky::_top);
    fields.Add("horizon", &Sky::_horizon);
    fields.Add("bottom", &Sky::_bottom);                 // The horizon's colour unless given.
    fields.Add("spread", &Sky::_spread).Between(1, 90);  // Degrees from the horizon to the full top or bottom colour.
}

// The spread sets the sine at which the end colour is reached, and its lower limit of 1 keeps the
// divisor above 0. With a spread of 30, a direction with y 0.25 gives a height of 0.5, and the
// eased weight is 0.5 * 1.5 = 0.75 of the top colour.
Color Sky::ColorTowards(Vector3 direction) const {
    const float height = Normalized(direction).y / std::sin(glm::radians(_spread));
    const float away = Clamp01(std::abs(height));
    return Lerp(_horizon, height > 0 ? _top : _bottom.value_or(_horizon), away * (2 - away));
}

void FogSettings::Describe(Fields<FogSettings>& fields) {
    fields.Add("isFog", &FogSettings::IsFog);
    fields.Add("color", &FogSettings::Color);
    fields.Add("mode", &FogSettings::Mode);
    fields.Add("density", &FogSettings::Density).AtLeast(0);
    fields.Add("start", &FogSettings::Start);
    fields.Add("end", &FogSettings::End);
}

void SceneEnvironment::Describe(Fields<SceneEnvironment>& fields) {
    fields.Add("sky", &SceneEnvironment::_sky);
    fields.Add("ambient", &SceneEnvironment::_ambient);
    fields.Add("fog", &SceneEnvironment::_fog);
}

void SceneEnvironment::OnEnable() {
    App().Rendering().GetEnvironment() = {_sky, _ambient, _fog};
}

void Sunlight::Describe(Fields<Sunlight>& fields) {
    fields.Add("color", &Sunlight::Tint);  // Added to the ambient colour.
    fields.Add("rimColor", &Sunlight::Rim);
    fields.Add("shadowStrength", &Sunlight::ShadowStrength).Between(0, 1);
    fields.Add("shadowDistance", &Sunlight::ShadowDistance).Above(0);  // Metres from the camera; less is crisper.
}

// Sunlight is a private base, which Fields<Sun> reaches as a friend of Sun.
void Sun::Describe(Fields<Sun>& fields) {
    fields.Inherit<Sunlight>();
}

// Direction is no field: it is taken from the owner at each call, so turning the object turns the
// light.
Sunlight Sun::Light() const {
    Sunlight light = *this;
    light.Direction = Owner().Forward();
    return light;
}

void Sun::OnEnable() {
    App().Rendering().Add(*this);
}

void Sun::OnDisable() {
    App().Rendering().Remove(*this);
}

void RenderQuality::Describe(Fields<RenderQuality>& fields) {
    fields.Add("shadowMapSize", &RenderQuality::ShadowMapSize).Between(64, 2048);  // Texels along a side.
    fields.Add("softShadows", &RenderQuality::HasSoftShadows);
}

void RenderPipeline::Describe(Fields<RenderPipeline>& fields) {
    fields.Inherit<RenderQuality>();
}

}  // namespace knockabout

#include "engine/render/gl/surface_shader.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include "engine/render/geometry/mesh_data.h"

namespace knockabout::gl {
namespace {

constexpr std::string_view Uniforms = R"(
uniform vec4 uScene[13];
#define EYE uScene[0]
#define TO_SUN uScene[1].xyz
#define SUN_COLOR uScene[2].rgb
#define AMBIENT_ABOVE uScene[3].rgb
#define AMBIENT_BELOW uScene[4].rgb
#define RIM_COLOR uScene[5].rgb
#define FOG_COLOR uScene[6].rgb
#define FOG uScene[7]
#define SHADOW uScene[8]
#define WORLD_TO_SHADOW mat4(uScene[9], uScene[10], uScene[11], uScene[12])

uniform vec4 uSurface[16];
#define LOCAL_TO_CLIP mat4(uSurface[0], uSurface[1], uSurface[2], uSurface[3])
#define LOCAL_TO_WORLD mat4(uSurface[4], uSurface[5], uSurface[6], uSurface[7])
#define NORMAL_TO_WORLD mat3(uSurface[8].xyz, uSurface[9].xyz, uSurface[10].xyz)
#define COLOR uSurface[12]
#define EMISSION uSurface[13].rgb
#define UV_TRANSFORM uSurface[14]
#define GLOSS uSurface[15].x
#define COVERAGE uSurface[15].y
#define SHADOWED uSurface[15].z
#define FOGGED uSurface[15].w

float clearness(float d) {
    return mix(1.0, clamp(FOG.x + FOG.y * d, 0.0, 1.0) * exp2(-d * (FOG.z + FOG.w * d)), FOGGED);
}
)";
static_assert(sizeof(SceneUniforms) == 13 * sizeof(glm::vec4) && sizeof(SurfaceUniforms) == 16 * sizeof(glm::vec4));

constexpr std::string_view VertexSource = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aTint;
layout(location = 4) in float aGlow;
out vec4 vColor;
out vec4 vNormalAndGlow;
out vec3 vToEye;
out vec3 vShadow;
out vec2 vUv;

void main() {
    gl_Position = LOCAL_TO_CLIP * vec4(aPosition, 1.0);
#if !DEPTH_ONLY
    vec3 world = (LOCAL_TO_WORLD * vec4(aPosition, 1.0)).xyz;
    vToEye = EYE.xyz - world * EYE.w;
    vColor = aTint * COLOR;
    vUv = aUv * UV_TRANSFORM.xy + UV_TRANSFORM.zw;
#endif
#if LIT
    vec3 normal = normalize(NORMAL_TO_WORLD * aNormal);
    vNormalAndGlow = vec4(normal, aGlow);
    // Looked up a little off the surface, so that the filter does not reach into the surface itself.
    vShadow = (WORLD_TO_SHADOW * vec4(world + normal * SHADOW.z * 1.5, 1.0)).xyz;
#endif
}
)";

constexpr std::string_view FragmentSource = R"(
#if DEPTH_ONLY
void main() {}
#elif BACKDROP
in vec4 vColor;
out vec4 oColor;

void main() {
    oColor = vColor;
}
#else
uniform sampler2D uTexture;
uniform highp sampler2DShadow uShadowMap;
in vec4 vColor;
in vec4 vNormalAndGlow;
in vec3 vToEye;
in vec3 vShadow;
in vec2 vUv;
out vec4 oColor;

float sunlight() {
#if SOFT_SHADOWS
    vec3 a = vec3(0.8, 0.3, 0.0) * SHADOW.y;
    vec3 b = vec3(-a.y, a.x, 0.0);
    float open = 0.25 * (texture(uShadowMap, vShadow + a) + texture(uShadowMap, vShadow - a) +
                         texture(uShadowMap, vShadow + b) + texture(uShadowMap, vShadow - b));
#else
    float open = texture(uShadowMap, vShadow);
#endif
    // Shadows fade out towards the edges of the map instead of ending at a line.
    vec3 offCenter = abs(vShadow - 0.5);
    float inside = clamp(8.0 - 16.0 * max(offCenter.x, max(offCenter.y, offCenter.z)), 0.0, 1.0);
    return 1.0 - (1.0 - open) * inside * SHADOW.x * SHADOWED;
}

void main() {
    vec4 color = vec4(vColor.rgb * vColor.a, vColor.a);
#if TEXTURED
    color *= texture(uTexture, vUv);
#endif
    float distanceSquared = dot(vToEye, vToEye);
    float nearness = inversesqrt(distanceSquared);
    vec3 shine = EMISSION;
#if LIT
    vec3 normal = normalize(vNormalAndGlow.xyz);
    vec3 toEye = vToEye * nearness;
    float facing = clamp(dot(normal, toEye), 0.0, 1.0);
    float sunFacing = clamp(dot(normal, TO_SUN), 0.0, 1.0);
    float sun = sunFacing * (2.0 - sunFacing) * sunlight();
    vec3 ambient = mix(AMBIENT_BELOW, AMBIENT_ABOVE, normal.y * 0.5 + 0.5) * (0.9 + 0.22 * facing);
    color.rgb *= mix(ambient + SUN_COLOR * sun, vec3(1.0), vNormalAndGlow.w);

    // Plastic: a broad sheen with a small hot spot in it.
    float sheen = clamp(dot(normal, normalize(toEye + TO_SUN)) * 8.0 - 7.0, 0.0, 1.0);
    sheen *= sheen;
    float spot = sheen * sheen;
    spot *= spot;
    // Floors are nearly always seen at a slant and would be washed out by the rim light.
    float rim = (1.0 - facing) * (1.0 - facing) * (1.0 - facing) * (1.0 - normal.y * normal.y);
    shine += GLOSS * ((0.22 * sheen + 0.8 * spot * spot) * sun + RIM_COLOR * rim);
#endif
    color.rgb += shine * color.a;
    color.rgb = mix(FOG_COLOR * color.a * COVERAGE, color.rgb, clearness(distanceSquared * nearness));
    oColor = vec4(color.rgb, color.a * COVERAGE);
}
#endif
)";

}  // namespace

void SurfaceShader::CreateGeometry(Geometry& geometry) {
    using enum Attribute::Type;
    geometry.Create(sizeof(Vertex), {{3, Float, offsetof(Vertex, Position)},
                                     {3, Float, offsetof(Vertex, Normal)},
                                     {2, Float, offsetof(Vertex, Uv)},
                                     {4, UnitByte, offsetof(Vertex, Tint)},
                                     {1, UnitByte, offsetof(Vertex, Glow)}});
}

void SurfaceShader::SetScene(const SceneUniforms& scene, bool hasSoftShadows) {
    _scene = scene;
    _hasSoftShadows = hasSoftShadows;
    for (Variant& variant : _variants) variant.HasScene = false;
}

void SurfaceShader::Use(int features, const SurfaceUniforms& surface) {
    if ((features & Lit) && _hasSoftShadows) features |= SoftShadows;
    Variant& variant = _variants[features];
    if (!variant.Program) {
        const auto has = [&](int feature) { return (features & feature) != 0; };
        variant.Program.Build(
            VertexSource, FragmentSource,
            fmt::format("#define LIT {:d}\n#define TEXTURED {:d}\n#define DEPTH_ONLY {:d}\n#define SOFT_SHADOWS {:d}\n"
                        "#define BACKDROP {:d}\n{}",
                        has(Lit), has(Textured), has(DepthOnly), has(SoftShadows), has(Backdrop), Uniforms));
        variant.SceneLocation = variant.Program.Uniform("uScene");
        variant.SurfaceLocation = variant.Program.Uniform("uSurface");
        variant.Program.Use();
        glUniform1i(variant.Program.Uniform("uShadowMap"), ShadowUnit);
    }
    variant.Program.Use();
    if (!variant.HasScene) glUniform4fv(variant.SceneLocation, sizeof(_scene) / sizeof(glm::vec4), &_scene.Eye.x);
    variant.HasScene = true;
    glUniform4fv(variant.SurfaceLocation, sizeof(surface) / sizeof(glm::vec4), &surface.LocalToClip[0].x);
}

}  // namespace knockabout::gl

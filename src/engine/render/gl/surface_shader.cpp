/*
 * Holds the source of one surface shader and compiles it on demand into a variant for each set of
 * feature flags that a draw asks for. SetScene stores the values shared by a whole picture. Use
 * then picks the variant, builds it on first need, sends it the stored scene if it has not had
 * that yet, and sends the surface's own values. GL keeps uniforms with the program they were set
 * on, so having sent the scene to one variant does nothing for the others. SetScene therefore
 * comes before the draws it is meant for.
 */
#include "engine/render/gl/surface_shader.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include "engine/render/geometry/mesh_data.h"

namespace knockabout::gl {
namespace {

// Both uniforms are plain arrays of 16 vectors, so that one call uploads each, and the macros give
// names to the slots. The slot numbers follow the order of the members in SceneUniforms and
// SurfaceUniforms, where a matrix takes four: WorldToShadow fills 12 to 15. Moving a member means
// renumbering here.
constexpr std::string_view Shared = R"(
uniform vec4 uScene[16];
#define EYE uScene[0]
#define DEPTH_PLANE uScene[1]
#define TO_SUN uScene[2].xyz
#define GLINT_ACROSS uScene[3].xyz
#define GLINT_UP uScene[4].xyz
#define SUN_COLOR uScene[5].rgb
#define AMBIENT_ABOVE uScene[6].rgb
#define AMBIENT_BELOW uScene[7].rgb
#define RIM_COLOR uScene[8].rgb
#define FOG_COLOR uScene[9].rgb
#define FOG uScene[10]
#define SHADOW uScene[11]
#define WORLD_TO_SHADOW mat4(uScene[12], uScene[13], uScene[14], uScene[15])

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
)";
// Checks sizes alone: 12 vectors and a matrix, or 3 matrices and 4 vectors, make 16 either way.
// Two members swapped would still pass and be read as each other.
static_assert(sizeof(SceneUniforms) == 16 * sizeof(glm::vec4) && sizeof(SurfaceUniforms) == 16 * sizeof(glm::vec4));

// Without a graphics card a frame is paid for by the pixel. So each vertex works out its colour in the sun and in the
// shade, and a pixel only chooses between the two and adds the highlight and the fog.
constexpr std::string_view VertexSource = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aTint;
layout(location = 4) in float aGlow;
out vec4 vColor;
out vec3 vShadeColor;
out vec3 vGlint;
out vec3 vShadow;
out float vDepth;
out vec2 vUv;

void main() {
    gl_Position = LOCAL_TO_CLIP * vec4(aPosition, 1.0);
    vec4 world = LOCAL_TO_WORLD * vec4(aPosition, 1.0);
    vec4 paint = aTint * COLOR;
    vDepth = dot(world, DEPTH_PLANE);
    vUv = aUv * UV_TRANSFORM.xy + UV_TRANSFORM.zw;
#if LIT
    vec3 normal = normalize(NORMAL_TO_WORLD * aNormal);
    // Floors take no shine: seen at a slant or against the sun they would be washed out.
    float slope = min(1.0, 12.0 * (1.0 - abs(normal.y)));
    float facing = mix(0.4, clamp(dot(normal, normalize(EYE.xyz - world.xyz * EYE.w)), 0.0, 1.0), slope);
    float sun = clamp(dot(normal, TO_SUN) * 0.85 + 0.15, 0.0, 1.0);
    sun *= 2.0 - sun;
    vec3 ambient = mix(AMBIENT_BELOW, AMBIENT_ABOVE, normal.y * 0.5 + 0.5) * (0.88 + 0.3 * facing);
    vec3 shine = EMISSION + RIM_COLOR * (GLOSS * slope * pow(1.0 - facing, 3.0));
    // Shade deepens a colour instead of greying it.
    vec3 deepening = mix(vec3(1.0), paint.rgb / max(max(paint.r, paint.g), max(paint.b, 0.01)), 0.25);
    vec3 inShade = ambient * deepening;
    vec3 inSun = mix(inShade, ambient + SUN_COLOR, sun);
    inShade = mix(inSun, inShade, SHADOW.x * SHADOWED);
    vColor = vec4(paint.rgb * mix(inSun, vec3(1.0), aGlow) + shine, 1.0) * paint.a;
    vShadeColor = (paint.rgb * mix(inShade, vec3(1.0), aGlow) + shine) * paint.a;
    vGlint = vec3(dot(normal, GLINT_ACROSS), dot(normal, GLINT_UP), GLOSS * slope * sun * paint.a);
    // Looked up a little off the surface, so that the filter does not reach into the surface itself.
    vShadow = (WORLD_TO_SHADOW * (world + vec4(normal * SHADOW.z, 0.0))).xyz;
#else
    vColor = vec4(paint.rgb + EMISSION, 1.0) * paint.a;
#endif
}
)";

// Colours arrive already multiplied by their opacity, so COVERAGE = 0 clears the alpha and keeps
// the light, and fog then fades such a surface to black instead of to the fog's colour. The shadow
// fade starts at four fifths of the shadow distance: if shadows end at 50, SHADOW.w is 0.1, which
// gives 0 at depth 40, 0.5 at 45 and full sun at 50.
constexpr std::string_view FragmentSource = R"(
#if DEPTH_ONLY
void main() {}
#else
uniform sampler2D uTexture;
uniform highp sampler2DShadow uShadowMap;
in vec4 vColor;
in vec3 vShadeColor;
in vec3 vGlint;
in vec3 vShadow;
in float vDepth;
in vec2 vUv;
out vec4 oColor;

float sunlight() {
#if SOFT_SHADOWS
    vec3 a = vec3(0.95, 0.4, 0.0) * SHADOW.y;
    vec3 b = vec3(-a.y, a.x, 0.0);
    return 0.25 * (texture(uShadowMap, vShadow + a) + texture(uShadowMap, vShadow - a) +
                   texture(uShadowMap, vShadow + b) + texture(uShadowMap, vShadow - b));
#else
    return texture(uShadowMap, vShadow);
#endif
}

void main() {
    vec4 color = vColor;
#if LIT
    // Shadows fade out before the end of the map instead of stopping at a line.
    float sun = max(sunlight(), min(1.0, vDepth * SHADOW.w - 4.0));
    // Plastic: a broad sheen with a small hot spot in it.
    float sheen = max(0.0, 1.0 - 4.0 * dot(vGlint.xy, vGlint.xy));
    sheen *= sheen;
    float spot = sheen * sheen;
    spot *= spot;
    color.rgb = mix(vShadeColor, color.rgb + vGlint.z * (0.2 * sheen + 0.75 * spot * spot), sun);
#endif
#if TEXTURED
    color *= texture(uTexture, vUv);
#endif
#if !BACKDROP
    float depth = max(vDepth, 0.0);
    float fog = FOGGED * (1.0 - clamp(FOG.x + FOG.y * depth, 0.0, 1.0) * exp2(-depth * (FOG.z + FOG.w * depth)));
    color.a *= COVERAGE;
    color.rgb = mix(color.rgb, FOG_COLOR * color.a, fog);
#endif
    oColor = color;
}
#endif
)";

}  // namespace

void SurfaceShader::CreateGeometry(Geometry& geometry) {
    using enum Attribute::Type;
    // The order is that of the shader's layout locations, 0 for the position to 4 for the glow, so
    // a new attribute has to be added in both places.
    geometry.Create(sizeof(Vertex), {{3, Float, offsetof(Vertex, Position)},
                                     {3, Float, offsetof(Vertex, Normal)},
                                     {2, Float, offsetof(Vertex, Uv)},
                                     {4, UnitByte, offsetof(Vertex, Tint)},
                                     {1, UnitByte, offsetof(Vertex, Glow)}});
}

// Sends nothing to GL itself: the copy kept here is uploaded by the next Use of each variant.
void SurfaceShader::SetScene(const SceneUniforms& scene, bool hasSoftShadows) {
    _scene = scene;
    _hasSoftShadows = hasSoftShadows;
    // Without this a variant that was used for the previous picture would go on drawing with that
    // picture's camera and light.
    for (Variant& variant : _variants) variant.HasScene = false;
}

// Leaves the chosen program current, with its uniforms set, for the draw that follows.
void SurfaceShader::Use(int features, const SurfaceUniforms& surface) {
    // Soft shadows are a matter of the scene, not of the caller, and unlit surfaces look up no
    // shadow, so they do not get a second variant for it.
    if ((features & Lit) && _hasSoftShadows) features |= SoftShadows;
    // The flags are the index: Lit with Textured is 3, or 19 with soft shadows. All five flags
    // together make 31, the last of the 32 entries.
    Variant& variant = _variants[features];
    if (!variant.Program) {
        const auto has = [&](int feature) { return (features & feature) != 0; };
        // The switches become 0 or 1 for the #if lines in both sources, and the shared uniforms
        // follow them.
        variant.Program.Build(
            VertexSource, FragmentSource,
            fmt::format("#define LIT {:d}\n#define TEXTURED {:d}\n#define DEPTH_ONLY {:d}\n#define SOFT_SHADOWS {:d}\n"
                        "#define BACKDROP {:d}\n{}",
                        has(Lit), has(Textured), has(DepthOnly), has(SoftShadows), has(Backdrop), Shared));
        variant.SceneLocation = variant.Program.Uniform("uScene");
        variant.SurfaceLocation = variant.Program.Uniform("uSurface");
        // glUniform1i acts on the program in use, so it has to be current before its sampler is
        // set. Once is enough, as the program remembers the value. uTexture is left at GL's
        // initial unit 0, and the shadow map needs another, because samplers of two types may not
        // share a unit in a draw.
        variant.Program.Use();
        glUniform1i(variant.Program.Uniform("uShadowMap"), ShadowUnit);
    }
    variant.Program.Use();
    // The pointer to the first float stands for the whole struct, 16 vectors in a row.
    if (!variant.HasScene) glUniform4fv(variant.SceneLocation, sizeof(_scene) / sizeof(glm::vec4), &_scene.Eye.x);
    variant.HasScene = true;
    glUniform4fv(variant.SurfaceLocation, sizeof(surface) / sizeof(glm::vec4), &surface.LocalToClip[0].x);
}

}  // namespace knockabout::gl

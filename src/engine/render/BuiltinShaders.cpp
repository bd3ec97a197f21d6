/*
 * Makes the engine's named built-in shaders on demand from one shared pair of vertex and fragment
 * sources. `Shader::Find` looks first among the shaders already made, then in a table of recipes;
 * a recipe calls `Describe`, which joins the sources with that shader's defines, blend mode, queue
 * and default material values. The result is kept until the process ends, so asking for a name
 * again gives the same object. Uniform names appear both in the sources and as strings in the
 * defaults, so renaming one means changing both.
 */
#include "engine/render/Shader.h"

#include <functional>

namespace korvane {
namespace {

// Every built-in shader is this one program with different defines: UNLIT skips lighting,
// BAKED_ANIMATION reads vertex positions from `_AnimTex`, BILLBOARD turns quads to face the camera;
// materials add keywords such as GRAY_COLOR.
constexpr const char* kVertex = R"(
precision highp float;
precision highp int;
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec2 a_uv2;
layout(location = 4) in vec4 a_color;
// The object-to-world matrix: one per instance, or the same for every vertex of a single draw.
layout(location = 5) in vec4 a_model0;
layout(location = 6) in vec4 a_model1;
layout(location = 7) in vec4 a_model2;
layout(location = 8) in vec4 a_model3;
layout(location = 9) in vec4 a_boneWeights;
layout(location = 10) in vec4 a_boneIndices;

uniform mat4 u_viewProjection;
// The camera's right and up in world space, for quads that face it.
uniform vec3 u_cameraRight;
uniform vec3 u_cameraUp;
uniform float u_time;
uniform vec4 u_lightmapScaleOffset;
uniform vec4 _MainTex_ST;

#ifdef BAKED_ANIMATION
// One row per frame, one texel per vertex, xyz the vertex's object-space position in that frame.
uniform highp sampler2D _AnimTex;
uniform float _StartFrame;
uniform float _EndFrame;
uniform float _FrameCount;
uniform float _OffsetSeconds;
uniform float _FrameRate;
#endif

#ifdef SKINNED
// Bone matrices already in world space, bind pose included; the model matrix is not used.
const int kMaxBones = 64;
uniform mat4 u_bones[kMaxBones];
#endif

out vec2 v_uv;
out vec2 v_uv2;
out vec3 v_normal;
out vec4 v_color;
#ifdef UI_CLIP
// The canvas's own space, where rect masks are axis-aligned rectangles.
out vec2 v_clipPosition;
#endif

void main() {
#ifdef UI_CLIP
    v_clipPosition = a_position.xy;
#endif
    mat4 model = mat4(a_model0, a_model1, a_model2, a_model3);
#ifdef SKINNED
    model = mat4(0.0);
    for (int i = 0; i < 4; ++i)
        model += a_boneWeights[i] * u_bones[clamp(int(a_boneIndices[i]), 0, kMaxBones - 1)];
#endif
    vec3 position = a_position;
#ifdef BAKED_ANIMATION
    float count = max(_FrameCount, 1.0);
    float elapsed = floor(max(u_time - _OffsetSeconds, 0.0) * _FrameRate);
    float frame = min(_StartFrame + mod(elapsed, count), max(_EndFrame, _StartFrame));
    ivec2 size = textureSize(_AnimTex, 0);
    ivec2 texel = ivec2(min(gl_VertexID, size.x - 1), clamp(int(frame), 0, size.y - 1));
    position = texelFetch(_AnimTex, texel, 0).xyz;
#endif
    v_uv = a_uv * _MainTex_ST.xy + _MainTex_ST.zw;
    v_uv2 = a_uv2 * u_lightmapScaleOffset.xy + u_lightmapScaleOffset.zw;
    v_normal = mat3(model) * a_normal;
    v_color = a_color;
#ifdef BILLBOARD
    // The position is the quad's centre; the second coordinates are the corner's offset from it
    // along the camera's right and up, already rotated and sized.
    vec3 center = (model * vec4(position, 1.0)).xyz;
    v_uv2 = vec2(0.0);
    gl_Position = u_viewProjection * vec4(center + u_cameraRight * a_uv2.x + u_cameraUp * a_uv2.y, 1.0);
#else
    gl_Position = u_viewProjection * model * vec4(position, 1.0);
#endif
}
)";

// Light, twinkle and grey are applied in that order, so GRAY_COLOR also removes the tint of the
// light. With a directional lightmap at full share, a normal at right angles to the dominant
// direction keeps the light as it is, one along it doubles it and one opposite brings it to zero.
// Unblended surfaces fade by losing pixels: at `_Transparency` 0.5, pixel (0, 0) has threshold
// 0.03125 and stays, (1, 0) has 0.53125 and goes, and 8 of every 16 remain. At 1 none are lost,
// since the highest threshold is 0.96875.
constexpr const char* kFragment = R"(
precision highp float;
precision highp int;
in vec2 v_uv;
in vec2 v_uv2;
in vec3 v_normal;
in vec4 v_color;

uniform sampler2D _MainTex;
uniform vec4 _Color;
uniform float _Transparency;
uniform float _TwinkleSpeed;
uniform float u_time;
uniform bool u_blended;
uniform vec3 u_lightDirection;
uniform vec3 u_lightColor;
uniform vec3 u_ambient;
uniform bool u_useLightmap;
uniform sampler2D u_lightmap;
uniform bool u_useLightmapDirection;
uniform sampler2D u_lightmapDirection;
#ifdef UI_CLIP
in vec2 v_clipPosition;
uniform vec4 _ClipRect;
uniform float _UseClip;
uniform float _AlphaClip;
#endif

out vec4 o_color;

// Thresholds of a 4x4 ordered dither, so an opaque surface can fade without sorting.
float Dither(ivec2 a_pixel) {
    int x = a_pixel.x & 3;
    int y = a_pixel.y & 3;
    const int table[16] = int[16](0, 8, 2, 10, 12, 4, 14, 6, 3, 11, 1, 9, 15, 7, 13, 5);
    return (float(table[y * 4 + x]) + 0.5) / 16.0;
}

void main() {
    vec4 color = texture(_MainTex, v_uv) * _Color * v_color;
#ifdef UI_CLIP
    if (_UseClip > 0.5 && (v_clipPosition.x < _ClipRect.x || v_clipPosition.y < _ClipRect.y ||
                           v_clipPosition.x >= _ClipRect.z || v_clipPosition.y >= _ClipRect.w))
        discard;
    if (color.a < _AlphaClip)
        discard;
#endif
#ifndef UNLIT
    vec3 normal = length(v_normal) > 0.0 ? normalize(v_normal) : vec3(0.0, 0.0, -1.0);
    vec3 light;
    if (u_useLightmap) {
        light = texture(u_lightmap, v_uv2).rgb;
        if (u_useLightmapDirection) {
            // The directional map holds the dominant light direction in rgb and its share in alpha.
            vec4 dominant = texture(u_lightmapDirection, v_uv2);
            vec3 direction = dominant.xyz * 2.0 - 1.0;
            float facing = length(direction) > 0.0 ? dot(normal, normalize(direction)) * 0.5 + 0.5 : 1.0;
            light *= mix(1.0, facing * 2.0, dominant.w);
        }
    } else {
        light = u_ambient + u_lightColor * max(dot(normal, -u_lightDirection), 0.0);
    }
    color.rgb *= light;
#endif
    if (_TwinkleSpeed > 0.0)
        color.rgb *= 0.75 + 0.25 * cos(u_time * _TwinkleSpeed);
#ifdef GRAY_COLOR
    color.rgb = vec3(dot(color.rgb, vec3(0.299, 0.587, 0.114)));
#endif
    if (u_blended) {
        color.a *= clamp(_Transparency, 0.0, 1.0);
    } else if (_Transparency < Dither(ivec2(gl_FragCoord.xy))) {
        discard;
    }
    o_color = color;
}
)";

// Shaders differ only in name, defines and blend mode. The defaults are neutral, so a material
// that sets nothing gets a white tint, full opacity and no twinkle.
ShaderDesc Describe(std::string a_name, std::vector<std::string> a_defines, EBlendMode a_blend) {
    ShaderDesc desc;
    desc.name = std::move(a_name);
    desc.vertexSource = kVertex;
    desc.fragmentSource = kFragment;
    desc.defines = std::move(a_defines);
    desc.blend = a_blend;
    // Blending mixes with what is already in the target, so both alpha and additive shaders get a
    // higher queue number than opaque ones.
    desc.renderQueue = a_blend == EBlendMode::Opaque ? 2000 : 3000;
    desc.defaults.SetColor("_Color", glm::vec4(1.0f));
    desc.defaults.SetTexture("_MainTex", nullptr);
    // Scale in xy, offset in zw. This value passes the mesh's coordinates through; (0.5, 0.5, 0.5,
    // 0) would instead map 0..1 to 0.5..1 across and 0..0.5 along the other axis.
    desc.defaults.SetVector("_MainTex_ST", glm::vec4(1.0f, 1.0f, 0.0f, 0.0f));
    desc.defaults.SetFloat("_Transparency", 1.0f);
    // Zero fails the shader's `> 0.0` test and leaves the colour alone; a positive speed swings
    // brightness between 0.5 and 1.
    desc.defaults.SetFloat("_TwinkleSpeed", 0.0f);
    desc.defaults.SetFloat("_ZTestAddValue", 0.0f);
    desc.defaults.SetVector("_ClipRect", glm::vec4(0.0f));
    // Keeps the rectangle test off. If it were on, the empty rectangle set above would discard
    // every fragment, because its minimum and maximum coincide.
    desc.defaults.SetFloat("_UseClip", 0.0f);
    desc.defaults.SetFloat("_AlphaClip", 0.0f);
    // Reads `desc.defines`, because `a_defines` has been moved from by now.
    for (const std::string& define : desc.defines) {
        // The vertex shader turns these into a row of `_AnimTex`. With start 10, end 19, count 10
        // and rate 30, half a second past the offset is 15 steps, 15 mod 10 is 5, and row 15 is
        // read. A count reaching past the end frame holds on the end frame until the loop
        // restarts.
        if (define == "BAKED_ANIMATION") {
            desc.defaults.SetTexture("_AnimTex", nullptr);
            desc.defaults.SetFloat("_StartFrame", 0.0f);
            desc.defaults.SetFloat("_EndFrame", 0.0f);
            // With a count of 1 the loop position stays 0, so the start frame is held until a real
            // count is set.
            desc.defaults.SetFloat("_FrameCount", 1.0f);
            desc.defaults.SetFloat("_OffsetSeconds", 0.0f);
            desc.defaults.SetFloat("_FrameRate", 30.0f);
        }
    }
    return desc;
}

}  // namespace

// Returns null for a name that is not built in, and remembers nothing about the miss. Callers
// asking for the same name share one shader, so a change made through one pointer is seen by all.
// Nothing locks the map of made shaders, so calls must not overlap between threads.
std::shared_ptr<Shader> Shader::Find(std::string_view a_name) {
    // Holds functions, not finished descriptions, so a shader costs nothing until it is first
    // asked for. `std::less<>` lets a `string_view` be looked up without building a string.
    static const std::map<std::string, std::function<ShaderDesc()>, std::less<>> kBuiltins = {
        {"Standard", [] { return Describe("Standard", {}, EBlendMode::Opaque); }},
        {"Unlit", [] { return Describe("Unlit", {"UNLIT"}, EBlendMode::Opaque); }},
        {"Transparent", [] { return Describe("Transparent", {}, EBlendMode::Alpha); }},
        {"Additive", [] { return Describe("Additive", {"UNLIT"}, EBlendMode::Additive); }},
        {"Sprite", [] { return Describe("Sprite", {"UNLIT"}, EBlendMode::Alpha); }},
        {"UI", [] { return Describe("UI", {"UNLIT"}, EBlendMode::Alpha); }},
        {"BakedAnimation", [] { return Describe("BakedAnimation", {"BAKED_ANIMATION"}, EBlendMode::Opaque); }},
        {"Particle",
         [] {
             // BILLBOARD takes the second texture coordinates as corner offsets, so a particle
             // mesh cannot also carry lightmap coordinates in them.
             return Describe("Particle", {"UNLIT", "BILLBOARD"}, EBlendMode::Alpha);
         }},
    };
    // Never destroyed: the built-in shaders serve until the process ends, past every other static.
    static auto& made = *new std::map<std::string, std::shared_ptr<Shader>, std::less<>>;
    if (const auto found = made.find(a_name); found != made.end())
        return found->second;
    const auto builtin = kBuiltins.find(a_name);
    if (builtin == kBuiltins.end())
        return nullptr;
    // The shader is constructed before the map is touched, so a constructor that throws leaves no
    // entry behind and the next call tries again.
    return made.emplace(std::string(a_name), std::make_shared<Shader>(builtin->second())).first->second;
}

}  // namespace korvane

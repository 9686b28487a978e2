# Per-pixel lighting of the inside of the race tube: both faces of every
# triangle are drawn and lit, whichever way its normal points.
# Colour 1 is ambient, 2 diffuse, 3 specular; the extra value is the
# specular power; a light fades linearly to nothing at its range.
# Bindings (the .ann file) are numbered Binding0..Binding14 and read
# according to LightRule (0 no light, 1 single light, 3 three lights).
# Single light: 0 position, 1 ambient, 2 diffuse, 3 specular, 7 specular
# power, 8 range, 9 and 10 the object's position and previous position.
# Three lights: 0-2 positions; 3-5, 6-8, 9-11 ambient, diffuse and specular
# of each light; 12-14 their ranges.
parameter vec4 Binding0
parameter vec4 Binding1
parameter vec4 Binding2
parameter vec4 Binding3
parameter vec4 Binding4
parameter vec4 Binding5
parameter vec4 Binding6
parameter vec4 Binding7
parameter vec4 Binding8
parameter vec4 Binding9
parameter vec4 Binding10
parameter vec4 Binding11
parameter vec4 Binding12
parameter vec4 Binding13
parameter vec4 Binding14

glsl Lights
// Built once per light rule: the program holds only the lighting it uses.
const int LightRule = GR_LIGHT_RULE;
uniform vec4 Binding0;
uniform vec4 Binding1;
uniform vec4 Binding2;
uniform vec4 Binding3;
uniform vec4 Binding4;
uniform vec4 Binding5;
uniform vec4 Binding6;
uniform vec4 Binding7;
uniform vec4 Binding8;
uniform vec4 Binding9;
uniform vec4 Binding10;
uniform vec4 Binding11;
uniform vec4 Binding12;
uniform vec4 Binding13;
uniform vec4 Binding14;
const float kThreeLightPower = 30.0;
bool ThreeLights() { return LightRule == 3; }
bool AnyLight() { return LightRule == 1 || LightRule == 3; }
// Light k (0..2): position, diffuse, specular, specular power, range.
vec3 LightPosition(int k) { return k == 0 ? Binding0.xyz : (k == 1 ? Binding1.xyz : Binding2.xyz); }
vec3 LightAmbient() { return ThreeLights() ? Binding3.rgb : Binding1.rgb; }
vec3 LightDiffuse(int k) { return ThreeLights() ? (k == 0 ? Binding4.rgb : (k == 1 ? Binding7.rgb : Binding10.rgb)) : Binding2.rgb; }
vec3 LightSpecular(int k) { return ThreeLights() ? (k == 0 ? Binding5.rgb : (k == 1 ? Binding8.rgb : Binding11.rgb)) : Binding3.rgb; }
float LightPower() { return ThreeLights() ? kThreeLightPower : Binding7.x; }
float LightRange(int k) { return ThreeLights() ? (k == 0 ? Binding12.x : (k == 1 ? Binding13.x : Binding14.x)) : Binding8.x; }
// 1 at the light, falling linearly to 0 at its range.
float Falloff(int k, float distance)
{
    float range = LightRange(k);
    return range > 0.0 ? clamp(1.0 - distance / range, 0.0, 1.0) : 0.0;
}
endglsl

# Lighting is done in view space, where the eye is at the origin. The
# lights are decoded once per vertex and handed on unchanged (flat), so the
# per-pixel work is the shading alone.
glsl PerPixelVertex
layout(location = 0) in vec3 Position;
layout(location = 1) in vec3 Normal;
layout(location = 2) in vec4 Color;
layout(location = 3) in vec2 TexCoord;
uniform mat4 World;
uniform mat4 View;
uniform mat4 Projection;
out vec3 vViewPosition;
out vec3 vViewNormal;
out vec3 vToLight[3];
flat out vec3 vLightDiffuse[3];
flat out vec3 vLightSpecular[3];
flat out vec3 vLightRanges;
flat out vec4 vAmbientAndPower;
out vec4 vColor;
out vec2 vTexCoord;
void main()
{
    for (int k = 0; k < 3; ++k) {
        vLightDiffuse[k] = LightDiffuse(k);
        vLightSpecular[k] = LightSpecular(k);
    }
    vLightRanges = vec3(LightRange(0), LightRange(1), LightRange(2));
    vAmbientAndPower = vec4(LightAmbient(), max(LightPower(), 1.0));
    vec4 view = vec4(Position, 1.0) * World * View;
    vViewPosition = view.xyz;
    vViewNormal = (vec4(Normal, 0.0) * World * View).xyz;
    for (int k = 0; k < 3; ++k)
        vToLight[k] = (vec4(LightPosition(k), 1.0) * View).xyz - view.xyz;
    vColor = Color;
    vTexCoord = TexCoord;
    gl_Position = GrClipToGl(view * Projection);
}
endglsl

glsl PerPixelFragment
in vec3 vViewPosition;
in vec3 vViewNormal;
in vec3 vToLight[3];
flat in vec3 vLightDiffuse[3];
flat in vec3 vLightSpecular[3];
flat in vec3 vLightRanges;
flat in vec4 vAmbientAndPower;
in vec4 vColor;
in vec2 vTexCoord;
uniform vec4 MaterialDiffuse;
uniform vec4 MaterialEmissive; // glows (engines, lamp orbs) show even between lights
uniform sampler2D Texture0;
out vec4 FragColor;
vec3 Shade(int k, vec3 surface, vec3 normal, vec3 toEye)
{
    float distance = length(vToLight[k]);
    vec3 l = vToLight[k] / max(distance, 1e-4);
    float cosine = dot(normal, l);
    float facing = abs(cosine);
    // l reflected about the normal turned towards it (both faces are lit).
    vec3 reflected = 2.0 * cosine * normal - l;
    float shine = facing > 0.0 ? pow(max(dot(reflected, toEye), 0.0), vAmbientAndPower.a) : 0.0;
    float range = vLightRanges[k];
    float falloff = range > 0.0 ? clamp(1.0 - distance / range, 0.0, 1.0) : 0.0;
    return (surface * vLightDiffuse[k] * facing + vLightSpecular[k] * shine) * falloff;
}
void main()
{
    vec4 surface = texture(Texture0, vTexCoord) * MaterialDiffuse * vColor;
    vec3 lit = vec3(0.0);
    if (AnyLight()) {
        vec3 normal = normalize(vViewNormal);
        vec3 toEye = normalize(-vViewPosition);
        lit = surface.rgb * vAmbientAndPower.rgb + Shade(0, surface.rgb, normal, toEye);
        if (ThreeLights())
            lit += Shade(1, surface.rgb, normal, toEye) + Shade(2, surface.rgb, normal, toEye);
    }
    FragColor = vec4(lit + MaterialEmissive.rgb, surface.a);
}
endglsl

technique TPerPixelLighting
  pass
    vertex Lights PerPixelVertex
    fragment Lights PerPixelFragment
    cull none
  endpass
endtechnique

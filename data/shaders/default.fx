# The everyday effect: lit and unlit 3D meshes, and sprites in screen units.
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

glsl VertexInputs
layout(location = 0) in vec3 Position;
layout(location = 1) in vec3 Normal;
layout(location = 2) in vec4 Color;
layout(location = 3) in vec2 TexCoord;
uniform mat4 World;
uniform mat4 View;
uniform mat4 Projection;
uniform vec4 MaterialDiffuse;
out vec4 vColor;
out vec2 vTexCoord;
endglsl

# Light per vertex; without a light the mesh shows its own colours.
glsl LitVertex
vec3 Diffuse(int k, vec3 world, vec3 normal)
{
    vec3 toLight = LightPosition(k) - world;
    float distance = length(toLight);
    return LightDiffuse(k) * max(dot(normal, toLight / max(distance, 1e-4)), 0.0) * Falloff(k, distance);
}
void main()
{
    vec4 world = vec4(Position, 1.0) * World;
    vec3 normal = normalize((vec4(Normal, 0.0) * World).xyz);
    vec3 light = vec3(1.0);
    if (AnyLight()) {
        light = LightAmbient() + Diffuse(0, world.xyz, normal);
        if (ThreeLights())
            light += Diffuse(1, world.xyz, normal) + Diffuse(2, world.xyz, normal);
    }
    vColor = vec4(MaterialDiffuse.rgb * Color.rgb * light, MaterialDiffuse.a * Color.a);
    vTexCoord = TexCoord;
    gl_Position = GrClipToGl(world * View * Projection);
}
endglsl

glsl UnlitVertex
void main()
{
    vColor = MaterialDiffuse * Color;
    vTexCoord = TexCoord;
    gl_Position = GrClipToGl(vec4(Position, 1.0) * World * View * Projection);
}
endglsl

# Screen units: x -1..1 left to right, y -1..1 bottom to top; no camera.
glsl ScreenVertex
void main()
{
    vColor = MaterialDiffuse * Color;
    vTexCoord = TexCoord;
    gl_Position = GrClipToGl(vec4(Position, 1.0) * World);
}
endglsl

glsl TexturedFragment
in vec4 vColor;
in vec2 vTexCoord;
uniform sampler2D Texture0;
out vec4 FragColor;
void main()
{
    FragColor = texture(Texture0, vTexCoord) * vColor;
}
endglsl

technique TVertexShaderOnly_HLSL
  pass
    vertex Lights VertexInputs LitVertex
    fragment TexturedFragment
    blend alpha
  endpass
endtechnique

technique TUnlit_HLSL
  pass
    vertex VertexInputs UnlitVertex
    fragment TexturedFragment
    blend alpha
  endpass
endtechnique

technique TBillboard_HLSL
  pass
    vertex VertexInputs ScreenVertex
    fragment TexturedFragment
    blend alpha
    depth_test off
    depth_write off
    cull none
  endpass
endtechnique

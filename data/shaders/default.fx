# The everyday effect: lit and unlit 3D meshes, and sprites in screen units.
# Bindings (the .ann file) are numbered Binding0..Binding14 and read
# according to LightRule: single light: 0 position, 1 ambient, 2 diffuse,
# 3 specular, 7 specular power, 8 range, 9 and 10 the object's position and
# previous position; three lights: 0-2 positions, 3-5, 6-8, 9-11 ambient,
# diffuse and specular of each light, 12-14 their ranges.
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

# The lights of this draw, decoded from the bindings by the rule the
# library used (LightRule: 0 none, 1 single light, 3 three lights).
glsl Lights
uniform int LightRule;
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
struct Light {
    vec3 position;
    vec3 ambient;
    vec3 diffuse;
    vec3 specular;
    float power;
    float range;
};
int LightCount() { return LightRule == 3 ? 3 : (LightRule == 1 ? 1 : 0); }
Light LightAt(int k)
{
    Light light;
    if (LightRule == 1) {
        light.position = Binding0.xyz;
        light.ambient = Binding1.rgb;
        light.diffuse = Binding2.rgb;
        light.specular = Binding3.rgb;
        light.power = Binding7.x;
        light.range = Binding8.x;
        return light;
    }
    vec4 positions[3] = vec4[3](Binding0, Binding1, Binding2);
    vec4 colours[9] = vec4[9](Binding3, Binding4, Binding5, Binding6, Binding7, Binding8, Binding9, Binding10, Binding11);
    float ranges[3] = float[3](Binding12.x, Binding13.x, Binding14.x);
    light.position = positions[k].xyz;
    light.ambient = colours[3 * k].rgb;
    light.diffuse = colours[3 * k + 1].rgb;
    light.specular = colours[3 * k + 2].rgb;
    light.power = 30.0;
    light.range = ranges[k];
    return light;
}
// 1 at the light, falling linearly to 0 at its range.
float Falloff(Light light, float distance)
{
    return light.range > 0.0 ? clamp(1.0 - distance / light.range, 0.0, 1.0) : 0.0;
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
void main()
{
    vec4 world = vec4(Position, 1.0) * World;
    vec3 normal = normalize((vec4(Normal, 0.0) * World).xyz);
    vec3 light = LightCount() == 0 ? vec3(1.0) : LightAt(0).ambient;
    for (int k = 0; k < LightCount(); ++k) {
        Light l = LightAt(k);
        vec3 toLight = l.position - world.xyz;
        float distance = length(toLight);
        float facing = max(dot(normal, toLight / max(distance, 1e-4)), 0.0);
        light += l.diffuse * facing * Falloff(l, distance);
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

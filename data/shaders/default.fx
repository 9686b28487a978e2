# The everyday effect: lit and unlit 3D meshes, and sprites in screen units.
# Bindings (default.ann) follow the single-light rule of docs/effects.md.
parameter vec3 LightPosition
parameter vec4 LightAmbient
parameter vec4 LightDiffuse
parameter vec4 LightSpecular
parameter vec4 LightColor4
parameter vec4 LightColor5
parameter vec4 LightColor6
parameter float LightExtra
parameter float LightRange
parameter vec3 ObjectPosition
parameter vec3 ObjectPreviousPosition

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

glsl LitVertex
uniform vec3 LightPosition;
uniform vec4 LightAmbient;
uniform vec4 LightDiffuse;
uniform float LightRange;
void main()
{
    vec4 world = vec4(Position, 1.0) * World;
    vec3 normal = normalize((vec4(Normal, 0.0) * World).xyz);
    vec4 light = vec4(1.0);
    if (LightRange > 0.0) {
        vec3 toLight = LightPosition - world.xyz;
        float distance = length(toLight);
        float falloff = clamp(1.0 - distance / LightRange, 0.0, 1.0);
        float facing = max(dot(normal, toLight / max(distance, 1e-4)), 0.0);
        light = LightAmbient + LightDiffuse * facing * falloff;
    }
    vColor = vec4((MaterialDiffuse * Color * light).rgb, MaterialDiffuse.a * Color.a);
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
    vertex VertexInputs LitVertex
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

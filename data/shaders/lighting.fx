# Per-pixel lighting from the one light bound to each object (editor track, models).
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

# Lighting is done in view space, where the eye is at the origin.
glsl PerPixelVertex
layout(location = 0) in vec3 Position;
layout(location = 1) in vec3 Normal;
layout(location = 2) in vec4 Color;
layout(location = 3) in vec2 TexCoord;
uniform mat4 World;
uniform mat4 View;
uniform mat4 Projection;
uniform vec3 LightPosition;
out vec3 vViewPosition;
out vec3 vToLight;
out vec3 vViewNormal;
out vec4 vColor;
out vec2 vTexCoord;
void main()
{
    vec4 view = vec4(Position, 1.0) * World * View;
    vViewPosition = view.xyz;
    vToLight = (vec4(LightPosition, 1.0) * View).xyz - view.xyz;
    vViewNormal = (vec4(Normal, 0.0) * World * View).xyz;
    vColor = Color;
    vTexCoord = TexCoord;
    gl_Position = GrClipToGl(view * Projection);
}
endglsl

# Colour 1 ambient, 2 diffuse, 3 specular; the extra value is the specular
# power; the light fades linearly to nothing at its range.
glsl PerPixelFragment
in vec3 vViewPosition;
in vec3 vToLight;
in vec3 vViewNormal;
in vec4 vColor;
in vec2 vTexCoord;
uniform vec4 LightAmbient;
uniform vec4 LightDiffuse;
uniform vec4 LightSpecular;
uniform float LightExtra;
uniform float LightRange;
uniform vec4 MaterialDiffuse;
uniform sampler2D Texture0;
out vec4 FragColor;
void main()
{
    vec3 normal = normalize(vViewNormal);
    float distance = length(vToLight);
    vec3 l = vToLight / max(distance, 1e-4);
    float falloff = LightRange > 0.0 ? clamp(1.0 - distance / LightRange, 0.0, 1.0) : 0.0;
    float facing = max(dot(normal, l), 0.0);
    vec3 toEye = normalize(-vViewPosition);
    vec3 reflected = reflect(-l, normal);
    float shine = facing > 0.0 ? pow(max(dot(reflected, toEye), 0.0), max(LightExtra, 1.0)) : 0.0;
    vec4 surface = texture(Texture0, vTexCoord) * MaterialDiffuse * vColor;
    vec3 lit = surface.rgb * (LightAmbient.rgb + LightDiffuse.rgb * facing * falloff) + LightSpecular.rgb * shine * falloff;
    FragColor = vec4(lit, surface.a);
}
endglsl

technique TPerPixelLighting
  pass
    vertex PerPixelVertex
    fragment PerPixelFragment
  endpass
endtechnique

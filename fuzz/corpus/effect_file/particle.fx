# Particles: each one a camera-facing square of its size around its
# position, texture times its colour, added onto the frame.
# Bindings (particle.ann): 0 colour, 1 size, both fed per particle.
parameter vec4 ParticleColor instance
parameter float ParticleSize instance

glsl ParticleVertex
layout(location = 2) in vec4 Color;
layout(location = 3) in vec2 TexCoord;
layout(location = 4) in vec3 InstancePosition;
layout(location = 5) in vec4 ParticleColor;
layout(location = 6) in float ParticleSize;
uniform mat4 View;
uniform mat4 Projection;
out vec4 vColor;
out vec2 vTexCoord;
void main()
{
    vec4 centre = vec4(InstancePosition, 1.0) * View;
    // u runs left to right, v top to bottom of the image.
    centre.xy += (TexCoord - 0.5) * vec2(1.0, -1.0) * ParticleSize;
    vColor = ParticleColor * Color;
    vTexCoord = TexCoord;
    gl_Position = GrClipToGl(centre * Projection);
}
endglsl

glsl ParticleFragment
in vec4 vColor;
in vec2 vTexCoord;
uniform sampler2D Texture0;
out vec4 FragColor;
void main()
{
    FragColor = texture(Texture0, vTexCoord) * vColor;
}
endglsl

technique TParticle_HLSL
  pass
    vertex ParticleVertex
    fragment ParticleFragment
    blend additive
    depth_write off
    cull none
  endpass
endtechnique

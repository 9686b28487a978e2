# every statement a pass knows
parameter mat4 World
parameter vec2 Size instance
parameter float Range
glsl Head
#version 330 core
endglsl
glsl V
void main() { gl_Position = vec4(0.0); }
endglsl
glsl F
out vec4 c; void main() { c = vec4(1.0); }
endglsl
technique T
pass
vertex Head V
fragment Head F
blend additive
depth_test off
depth_write on
cull cw
endpass
pass
  vertex V
  fragment F
  blend alpha
  cull none
endpass
endtechnique
technique U
pass
vertex V
fragment F
endpass
endtechnique

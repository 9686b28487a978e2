parameter vec3 A
glsl V
void main() {}
endglsl
technique T
pass
vertex V
fragment V
blend additive
endpass
endtechnique

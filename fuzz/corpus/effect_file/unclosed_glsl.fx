parameter vec3 A
glsl V
void main() {}
technique T
pass
vertex V

// One triangle over the whole picture, at the far plane.

out vec2 screenUv;
out vec3 ray;

void main() {
    screenUv = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
    gl_Position = vec4(screenUv * 2.0 - 1.0, 1.0, 1.0);
    ray = (clipToDirection * gl_Position).xyz;
}

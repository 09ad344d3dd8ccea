// A mesh in one colour: shadows and outlines. Each instance is pushed a different way across the screen.

layout(location = 0) in vec3 position;

uniform mat4 objectToClip;
uniform vec2 spread;

void main() {
    gl_Position = objectToClip * vec4(position, 1.0);
#if SPREAD
    float angle = float(gl_InstanceID) * 0.7853982;
    gl_Position.xy += vec2(cos(angle), sin(angle)) * spread * gl_Position.w;
#endif
}

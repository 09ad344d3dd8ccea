// Four taps around each pixel: gathers what is bright (BRIGHT), or spreads it wider.

in vec2 screenUv;
out vec4 pixel;

uniform sampler2D baseMap;
uniform vec2 spread;
uniform float threshold;

vec3 tap(vec2 side) {
    vec3 color = texture(baseMap, screenUv + side * spread).rgb;
#if BRIGHT
    color *= smoothstep(threshold, 1.0, max(color.r, max(color.g, color.b)));
#endif
    return color;
}

void main() {
    pixel = vec4((tap(vec2(1, 1)) + tap(vec2(1, -1)) + tap(vec2(-1, 1)) + tap(vec2(-1, -1))) * 0.25, 1.0);
}

// Lays the world's picture on the screen, with smoothed edges and image effects when they are wanted.

in vec2 screenUv;
out vec4 pixel;

uniform sampler2D baseMap;
uniform sampler2D glow;
uniform vec4 effects;  // bloom, vignette, saturation, contrast

#if SMOOTH_EDGES
float brightnessAt(ivec2 place) {
    return texelFetch(baseMap, place, 0).g;
}

// Leans the sample across an edge, by as much as the pixel differs from its neighbours along it.
vec2 smoothedUv() {
    vec2 size = vec2(textureSize(baseMap, 0));
    ivec2 place = ivec2(clamp(screenUv * size, vec2(1.0), size - 2.0));
    float middle = brightnessAt(place);
    vec4 around = vec4(brightnessAt(place + ivec2(1, 0)), brightnessAt(place - ivec2(1, 0)),
                       brightnessAt(place + ivec2(0, 1)), brightnessAt(place - ivec2(0, 1)));
    vec4 steps = abs(around - middle);
    float greatest = max(max(steps.x, steps.y), max(steps.z, steps.w));
    vec2 lean = vec2(steps.x - steps.y, steps.z - steps.w) / (greatest + 0.04);
    return screenUv + lean * (0.16 + 0.2 * abs(lean.yx)) / size;
}
#else
vec2 smoothedUv() {
    return screenUv;
}
#endif

void main() {
    vec3 color = texture(baseMap, smoothedUv()).rgb;
#if EFFECTS
    color += texture(glow, screenUv).rgb * effects.x * (1.0 - color);
    color = mix(vec3(dot(color, vec3(0.3, 0.59, 0.11))), color, effects.z);
    color = (color - 0.5) * effects.w + 0.5;
    vec2 offCenter = screenUv - 0.5;
    color *= 1.0 - effects.y * smoothstep(0.1, 0.55, dot(offCenter, offCenter));
#endif
    pixel = vec4(color, 1.0);
}

// Lays the world's picture on the screen, with smoothed edges and image effects when they are wanted.

in vec2 screenUv;
out vec4 pixel;

uniform sampler2D baseMap;
uniform sampler2D glow;
uniform vec4 effects;  // bloom, vignette, saturation, contrast

#if SMOOTH_EDGES
vec3 texelAt(ivec2 place) {
    return texelFetch(baseMap, place, 0).rgb;
}

// Leans the sample across an edge, by as much as the pixel differs from its neighbours along it. The texels that
// measure the edge are the ones that the leaning sample blends, all but one corner: a blend of its own over them
// costs less than the filtered read would.
vec3 smoothedColor() {
    ivec2 last = textureSize(baseMap, 0) - 1;
    vec2 spot = screenUv * vec2(last + 1);
    ivec2 place = clamp(ivec2(spot), ivec2(1), last - 1);
    vec3 middle = texelAt(place);
    vec3 right = texelAt(place + ivec2(1, 0));
    vec3 left = texelAt(place - ivec2(1, 0));
    vec3 up = texelAt(place + ivec2(0, 1));
    vec3 down = texelAt(place - ivec2(0, 1));
    vec4 steps = abs(vec4(right.g, left.g, up.g, down.g) - middle.g);
    float greatest = max(max(steps.x, steps.y), max(steps.z, steps.w));
    vec2 lean = vec2(steps.x - steps.y, steps.z - steps.w) / (greatest + 0.04);

    // Where the sample falls, from the middle texel's centre, kept on the picture as the filter's clamp would.
    vec2 offset = clamp(spot + lean * (0.16 + 0.2 * abs(lean.yx)) - 0.5, vec2(0.0), vec2(last)) - vec2(place);
    vec2 weight = abs(offset);
    vec3 across = offset.x < 0.0 ? left : right;
    vec3 along = offset.y < 0.0 ? down : up;
    vec3 corner = texelAt(place + ivec2(sign(offset)));
    return mix(mix(middle, across, weight.x), mix(along, corner, weight.x), weight.y);
}
#else
vec3 smoothedColor() {
    return texture(baseMap, screenUv).rgb;
}
#endif

void main() {
    vec3 color = smoothedColor();
#if EFFECTS
    color += texture(glow, screenUv).rgb * effects.x * (1.0 - color);
    color = mix(vec3(dot(color, vec3(0.3, 0.59, 0.11))), color, effects.z);
    color = (color - 0.5) * effects.w + 0.5;
    vec2 offCenter = screenUv - 0.5;
    color *= 1.0 - effects.y * smoothstep(0.1, 0.55, dot(offCenter, offCenter));
#endif
    pixel = vec4(color, 1.0);
}

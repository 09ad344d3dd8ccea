in vec2 spriteUv;
in vec4 spriteColor;
out vec4 pixel;

uniform sampler2D baseMap;
uniform bool premultiplied;
uniform bool fadedEdges;

void main() {
    pixel = spriteColor;
#if DISTANCE_FIELD
    float inside = texture(baseMap, spriteUv).a - 0.5;
    float perPixel = length(vec2(dFdx(inside), dFdy(inside)));
    pixel *= saturate(inside / max(perPixel * 1.2, 1e-4) + 0.5);
#elif TEXTURED
    vec4 texel = texture(baseMap, spriteUv);
    pixel *= premultiplied ? texel : vec4(texel.rgb, 1.0) * texel.a;
#else
    if (fadedEdges)
        pixel *= saturate(spriteUv.x);
#endif
}

in vec2 spriteUv;
in vec4 spriteColor;
in vec4 spriteOutlined;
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
    if (fadedEdges) {
        // Pixels inside the edge, plus a half. The outline reaches its width and gives way over the next pixel.
        float inside = spriteUv.x;
        float outline = spriteUv.y;
        float unlined = outline > 0.0 ? saturate((inside - max(outline, 1.0)) / min(outline, 1.0)) : 1.0;
        float fade = saturate(inside);
        pixel = mix(spriteOutlined, pixel, unlined) * (outline < 0.0 ? fade * fade : fade);
    }
#endif
}

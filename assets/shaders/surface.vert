layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
layout(location = 3) in vec3 normal;

uniform mat4 objectToWorld;
uniform mat3 normalToWorld;
uniform vec4 baseColor;
uniform vec4 scaleOffset;
uniform float snowCover;

out vec3 worldPosition;
out vec3 worldNormal;
out vec4 surfaceColor;
#if TEXTURED
out vec2 surfaceUv;
#endif
#if FROST
out vec2 frostUv;
#endif

const vec3 Snow = vec3(0.93, 0.95, 0.98);

void main() {
    vec4 world = objectToWorld * vec4(position, 1.0);
    gl_Position = worldToClip * world;
    worldPosition = world.xyz;
    worldNormal = normalize(normalToWorld * normal);

#if DECAL
    surfaceColor = baseColor;
#else
    surfaceColor = baseColor * color;
#endif
    surfaceColor.rgb = mix(surfaceColor.rgb, Snow, snowCover * smoothstep(0.35, 0.7, worldNormal.y));

#if TEXTURED
    surfaceUv = uv * scaleOffset.xy + scaleOffset.zw;
#endif
#if FROST
    // Slanted, so that no side of a car is seen edge on.
    frostUv = vec2(position.z + position.x * 0.6, position.y + position.x * 0.8) * 0.7;
#endif
}

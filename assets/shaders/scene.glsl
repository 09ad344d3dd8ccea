// What every shader knows of the picture being drawn. It is put in front of each, and mirrors SceneBlock.
// Light is added up linearly and shown with a gamma of 2. Sky and fog are mixed as they show on the screen.

layout(std140) uniform Scene {
    mat4 worldToClip;
    mat4 clipToDirection;
    vec4 eye;
    vec4 towardsSun;
    vec4 sunLight;
    vec4 skyLight;
    vec4 groundLight;
    vec4 zenith;
    vec4 horizon;
    vec4 sunGlow;
    vec4 cloudColor;
    float fogDensity;
    float exposure;
    float stars;
    float time;

    mat4 worldToNearShadow;  // into 0..1 of the shadow map's upper half
    vec4 nearToFarScale;     // from there into 0..1 of its lower half
    vec4 nearToFarOffset;
    vec4 nearShadowSphere;   // centre, squared radius
    float nearShadowBias;    // metres along the normal
    float farShadowBias;
    float shadowTexel;
    float unused;

    mat4 worldToRoom;
    vec4 roomSharpness;
    vec4 roomCeilingLight;
    vec4 roomFloorLight;
};

float saturate(float value) {
    return clamp(value, 0.0, 1.0);
}

vec3 horizonColor(vec3 direction) {
    float sunward = saturate(dot(direction, towardsSun.xyz) * 0.56 + 0.48);
    return mix(horizon.rgb, sunGlow.rgb, sunward * sunward * sunward);
}

vec3 skyColor(vec3 direction) {
    float low = 1.0 - saturate(direction.y);
    return mix(zenith.rgb, horizonColor(direction), low * low * low);
}

// The share of a thing's own colour that is left after that much air.
float clarity(float squaredDistance) {
    float depth = squaredDistance * fogDensity * fogDensity;
    return 1.0 / (1.0 + depth * (0.8 + 0.2 * depth));
}

// Leaves dim light as it is, rolls bright light off, and lets the brightest burn out towards white.
vec3 toScreen(vec3 light) {
    light *= exposure;
    light += max(max(light.r, max(light.g, light.b)) - 1.5, 0.0) * 0.06;
    return sqrt(light * inversesqrt(1.0 + light * light));
}

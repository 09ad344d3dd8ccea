// What every shader knows of the picture being drawn. It is put in front of each, and mirrors SceneBlock.
// Light is added up linearly and shown with a gamma of 2. Sky and fog are mixed as they show on the screen.

layout(std140) uniform Scene {
    mat4 worldToClip;
    mat4 clipToDirection;
    vec4 eye;
    vec4 towardsSun;
    vec4 sunLight;  // w: the share of the other light that it crowds out where it falls whole
    vec4 skyLight;
    vec4 groundLight;
    vec4 zenith;
    vec4 horizon;
    vec4 sunGlow;
    vec4 cloudColor;
    float squaredFogDensity;
    float stars;
    float time;
    float unused;

    mat4 worldToNearShadow;  // into 0..1 of the shadow map's upper half
    mat4 worldToFarShadow;   // and of its lower half
    float nearShadowBias;    // metres along the normal
    float farShadowBias;
    float nearShadowReach;   // metres, squared
    float shadowTexel;

    mat4 worldToRoom;  // a point is inside by as much as it lies within roomExtents, from 0 to 1
    vec4 roomExtents;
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
    float depth = squaredDistance * squaredFogDensity;
    return 1.0 / (1.0 + depth * (0.8 + 0.2 * depth));
}

float insideRoom(vec3 place) {
    vec3 depth = roomExtents.xyz - abs(place);
    return saturate(min(depth.x, min(depth.y, depth.z)));
}

// How much of a lamp's light a point gets. `place` is the lamp's position from the eye and 1 / range², `cone` the
// plane that gives 0 at a spot's edge and 1 at its core.
float lampAmount(vec4 place, vec4 cone, vec3 fromEye, vec3 normal, out vec3 toLamp) {
    toLamp = place.xyz - fromEye;
    float squared = dot(toLamp, toLamp) + 1e-4;
    toLamp *= inversesqrt(squared);
    float spent = min(squared * place.w, 1.0);
    float left = saturate(dot(toLamp, cone.xyz) + cone.w) * (1.0 - spent);
    // The root lets a headlight's glancing beam show on the road.
    return left * left / (1.0 + 3.0 * spent) * sqrt(max(dot(normal, toLamp), 0.0));
}

// All that can be worked out for each vertex is: without a GPU, every uniform that the fragment shader reads costs
// about a tenth of a millisecond a frame.

layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
layout(location = 3) in vec3 normal;

uniform mat4 objectToWorld;
uniform mat3 normalToWorld;
uniform vec4 baseColor;
uniform vec4 scaleOffset;
uniform float snowCover;
uniform bool doubleSided;
uniform bool worldMapped;
uniform bool receiveShadows;

out vec3 fromEye;
out vec3 worldNormal;
out vec4 surfaceColor;
out vec3 fogColor;
#if LIT
out vec3 shadeLight;  // all but the sun
out float sunShare;
out vec3 nearShadowPlace;
out vec3 farShadowPlace;
#endif
#if ROOM
out vec3 roomPlace;
out vec3 roomLightGain;
#endif
#if TEXTURED
out vec2 surfaceUv;
#endif
#if FROST
out vec2 frostUv;
#endif
#if UNDER
uniform vec4 underScaleOffset;
out vec2 underUv;
#endif
#if DECAL
uniform mat4 worldToDecal;
uniform vec3 decalForward;
out vec4 decalPlace;  // in its box, and how squarely the surface faces it
#endif

const vec3 Snow = vec3(0.93, 0.95, 0.98);

#if VERTEX_LAMPS > 0
uniform vec4 vertexLamps[VERTEX_LAMPS * 3];  // place, cone and light of each

vec3 lampLight(vec4 place, vec4 cone, vec3 light) {
    vec3 toLamp;
    return light * lampAmount(place, cone, fromEye, worldNormal, toLamp);
}
#define LAMP(n) lampLight(vertexLamps[n * 3], vertexLamps[n * 3 + 1], vertexLamps[n * 3 + 2].rgb)
#endif

#if LIT
void gatherLight(vec3 world) {
    float upward = worldNormal.y * 0.5 + 0.5;
    vec3 outdoors = mix(groundLight.rgb, skyLight.rgb, upward);
    vec3 gain = mix(roomFloorLight.rgb, roomCeilingLight.rgb, upward) - outdoors;
    vec3 inRoom = (worldToRoom * vec4(world, 1.0)).xyz;
#if ROOM
    shadeLight = outdoors;
    roomPlace = inRoom;
    roomLightGain = gain;
#else
    shadeLight = outdoors + gain * insideRoom(inRoom);
#endif

#if VERTEX_LAMPS > 0
    shadeLight += LAMP(0) + LAMP(1) + LAMP(2) + LAMP(3);
#endif
#if VERTEX_LAMPS > 4
    shadeLight += LAMP(4) + LAMP(5) + LAMP(6) + LAMP(7);
#endif

    // Snow scatters a low sun well, so glancing light counts for more than its cosine.
    float facingSun = max(dot(worldNormal, towardsSun.xyz), 0.0);
    sunShare = facingSun * 1.6 / (facingSun + 0.6);
    nearShadowPlace = (worldToNearShadow * vec4(world + worldNormal * nearShadowBias, 1.0)).xyz;
    farShadowPlace = (worldToFarShadow * vec4(world + worldNormal * farShadowBias, 1.0)).xyz;
    if (!receiveShadows)
        nearShadowPlace.z = farShadowPlace.z = 0.0;
}
#endif

vec2 alongWorldAxes(vec3 world) {
    vec3 facing = abs(worldNormal);
    return facing.y > 0.5 ? world.xz : facing.x > facing.z + 0.01 ? world.zy : world.xy;
}

void main() {
    vec4 world = objectToWorld * vec4(position, 1.0);
    gl_Position = worldToClip * world;
    fromEye = world.xyz - eye.xyz;
    fogColor = horizonColor(normalize(fromEye));
    worldNormal = normalize(normalToWorld * normal);
    if (doubleSided && dot(worldNormal, fromEye) > 0.0)
        worldNormal = -worldNormal;

#if DECAL
    decalPlace = vec4((worldToDecal * world).xyz, -dot(worldNormal, decalForward));
    vec2 place = decalPlace.xy + 0.5;
    surfaceColor = baseColor;
#else
    vec2 place = worldMapped ? alongWorldAxes(world.xyz) : uv;
    surfaceColor = baseColor * color;
#endif
    surfaceColor.rgb = mix(surfaceColor.rgb, Snow, snowCover * smoothstep(0.35, 0.7, worldNormal.y));

#if LIT
    gatherLight(world.xyz);
#endif
#if TEXTURED
    surfaceUv = place * scaleOffset.xy + scaleOffset.zw;
#endif
#if UNDER
    underUv = alongWorldAxes(world.xyz) * underScaleOffset.xy + underScaleOffset.zw;
#endif
#if FROST
    // Slanted, so that no side of a car is seen edge on.
    frostUv = vec2(position.z + position.x * 0.6, position.y + position.x * 0.8) * 0.7;
#endif
}

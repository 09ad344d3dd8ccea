// Every mesh. The switches (TEXTURED, GLOSSY, LAMPS...) leave out what a draw does not need: without a GPU both sides
// of a branch are paid for.

in vec3 worldPosition;
in vec3 worldNormal;
in vec4 surfaceColor;
out vec4 pixel;

uniform vec3 emission;
uniform vec4 rim;
uniform vec2 blending;  // x: how far the alpha counts at all, y: how far it hides what is behind

#if TEXTURED
in vec2 surfaceUv;
uniform sampler2D baseMap;
uniform vec4 scaleOffset;
uniform bool worldMapped;
#endif
#if DECAL
uniform mat4 worldToDecal;
uniform vec3 decalForward;
#endif
#if FROST
in vec2 frostUv;
uniform sampler2D noise;
uniform float frozen;
#endif

struct Surface {
    vec4 color;
    vec3 normal;
    vec3 sight;  // from the eye to it
    float smoothness;
    float metallic;
};

vec4 colorAt(vec3 normal) {
    vec4 color = surfaceColor;
#if DECAL
    vec3 inBox = (worldToDecal * vec4(worldPosition, 1.0)).xyz;
    vec3 reach = abs(inBox);
    color.a *= step(max(reach.x, max(reach.y, reach.z)), 0.5) * smoothstep(0.2, 0.5, -dot(normal, decalForward));
#endif
#if TEXTURED && DECAL
    color *= texture(baseMap, (inBox.xy + 0.5) * scaleOffset.xy + scaleOffset.zw);
#elif TEXTURED
    vec3 facing = abs(normal);
    vec2 onWall = facing.x > facing.z ? worldPosition.zy : worldPosition.xy;
    vec2 onPlane = facing.y > 0.6 ? worldPosition.xz : onWall;
    // The bias keeps the ground sharp at a glancing view.
    color *= texture(baseMap, worldMapped ? onPlane * scaleOffset.xy + scaleOffset.zw : surfaceUv, -0.75);
#endif
    return color;
}

#if LIT
uniform highp sampler2DShadow shadowMap;
uniform float shadowStrength;
uniform vec2 finish;  // smoothness, metallic

float sunVisibility(vec3 normal) {
    vec3 fromCenter = worldPosition - nearShadowSphere.xyz;
    bool near = dot(fromCenter, fromCenter) < nearShadowSphere.w;
    vec3 lifted = worldPosition + normal * (near ? nearShadowBias : farShadowBias);
    vec3 place = (worldToNearShadow * vec4(lifted, 1.0)).xyz;
    near = near && abs(place.y - 0.5) < 0.49;
    place = clamp(near ? place : place * nearToFarScale.xyz + nearToFarOffset.xyz, 0.002, 0.998);
    place.y = place.y * 0.5 + (near ? 0.5 : 0.0);
#if SOFT_SHADOWS
    vec3 a = vec3(0.9, 0.35, 0.0) * shadowTexel;
    vec3 b = vec3(-a.y, a.x, 0.0);
    float lit = 0.25 * (texture(shadowMap, place + a) + texture(shadowMap, place - a) +
                        texture(shadowMap, place + b) + texture(shadowMap, place - b));
#else
    float lit = texture(shadowMap, place);
#endif
    return mix(1.0, lit, shadowStrength);
}

// The glint of a light whose direction makes this cosine with the mirrored line of sight.
float glint(float cosine, float smoothness) {
    float roughness = 1.04 - smoothness;
    float width = roughness * roughness * 0.3;
    float lobe = width / (1.0 - cosine + width);
    return lobe * lobe * (0.5 / roughness);
}

// Snow, a ragged dark line of trees, and the sky: enough for paint and chrome to read as such.
vec3 outdoorReflection(vec3 direction, float smoothness) {
    float sharpness = 1.0 / (1.05 - smoothness);
    float treeTops = 0.07 + 0.12 * abs(fract(direction.x * 2.3 + direction.z * 1.1) - 0.5);
    vec3 sky = skyColor(direction);
    vec3 land = mix(groundLight.rgb * 0.25, skyLight.rgb * 0.7, saturate(-direction.y * 2.5));
    return mix(land, sky * sky * 1.5, saturate((direction.y - treeTops) * sharpness * 4.0 + 0.5));
}

#if LAMPS > 0
// For each: position and 1 / range²; light and the cone's offset; the cone's scaled axis.
uniform vec4 lamps[LAMPS * 3];

// Dim walls under a ceiling with rows of lamps.
vec3 indoorReflection(vec3 direction, float smoothness) {
    float row = saturate(1.0 - abs(abs(direction.x * 0.9 + direction.z * 0.3) - 0.35) * 7.0);
    float up = saturate(direction.y * 5.0 - 0.5);
    return mix(roomFloorLight.rgb * (0.7 - direction.y), roomCeilingLight.rgb * (1.7 + row * smoothness * 6.0), up);
}

float insideRoom() {
    vec3 depth = (1.0 - abs((worldToRoom * vec4(worldPosition, 1.0)).xyz)) * roomSharpness.xyz;
    return saturate(min(depth.x, min(depth.y, depth.z)));
}

void addLamp(vec4 place, vec4 light, vec3 cone, Surface surface, vec3 mirrored, inout vec3 diffuse, inout vec3 glints) {
    vec3 toLamp = place.xyz - worldPosition;
    float squared = dot(toLamp, toLamp) + 1e-4;
    toLamp *= inversesqrt(squared);
    float out2 = min(squared * place.w, 1.0);
    float edge = saturate(dot(toLamp, cone) + light.w) * (1.0 - out2);
    // The root lets a headlight's glancing beam show on the road.
    float amount = edge * edge / (1.0 + 3.0 * out2) * sqrt(max(dot(surface.normal, toLamp), 0.0));
    diffuse += light.rgb * amount;
#if GLOSSY
    glints += light.rgb * (amount * glint(dot(mirrored, toLamp), surface.smoothness));
#endif
}
#define ADD_LAMP(n) addLamp(lamps[n * 3], lamps[n * 3 + 1], lamps[n * 3 + 2].xyz, surface, mirrored, diffuse, glints)
#endif

#if FROST
// Creeps in by patches, first over what faces up. Glass stays clear enough to drive by.
void frostOver(inout Surface surface) {
    vec2 pattern = texture(noise, frostUv).rg;
    float hold = pattern.x * 0.75 + pattern.y * 0.25 + surface.normal.y * 0.12;
    float frost = saturate((hold - 0.95 + frozen * 0.85) * 3.0) * (0.5 + 0.4 * pattern.y);
    surface.color = mix(surface.color, vec4(0.86, 0.92, 0.98, max(surface.color.a, 0.4)), frost);
    surface.smoothness *= 1.0 - frost * 0.7;
    surface.metallic *= 1.0 - frost;
}
#endif

// The light that leaves the surface, and how much that hides of what is behind.
vec4 shade(Surface surface) {
    vec3 albedo = surface.color.rgb * surface.color.rgb;
    vec3 mirrored = reflect(surface.sight, surface.normal);
    float upward = surface.normal.y * 0.5 + 0.5;

    // Snow scatters a low sun well, so glancing light counts for more than its cosine.
    float facingSun = max(dot(surface.normal, towardsSun.xyz), 0.0);
    float sun = facingSun * 1.6 / (facingSun + 0.6) * sunVisibility(surface.normal);
    vec3 diffuse = mix(groundLight.rgb, skyLight.rgb, upward) * (1.0 - 0.55 * sun);
    vec3 glints = sunLight.rgb * (sun * glint(dot(mirrored, towardsSun.xyz), surface.smoothness));
    vec3 surroundings = outdoorReflection(mirrored, surface.smoothness);

#if LAMPS > 0
    float indoors = insideRoom();
    diffuse = mix(diffuse, mix(roomFloorLight.rgb, roomCeilingLight.rgb, upward), indoors);
    surroundings = mix(surroundings, indoorReflection(mirrored, surface.smoothness), indoors);
    ADD_LAMP(0);
    ADD_LAMP(1);
#endif
#if LAMPS > 2
    ADD_LAMP(2);
    ADD_LAMP(3);
#endif
#if LAMPS > 4
    ADD_LAMP(4);
    ADD_LAMP(5);
    ADD_LAMP(6);
    ADD_LAMP(7);
#endif
    diffuse = albedo * (diffuse + sunLight.rgb * sun);

#if GLOSSY
    float glancing = 1.0 - saturate(-dot(surface.normal, surface.sight));
    glancing *= glancing;
    float fresnel = surface.smoothness * surface.smoothness * (0.08 + 0.62 * glancing * glancing);
    vec3 reflected = surroundings * mix(vec3(fresnel), albedo, surface.metallic * 0.8) +
                     glints * mix(vec3(surface.smoothness * 0.6), albedo, surface.metallic);
    diffuse *= (1.0 - surface.metallic * 0.7) * (1.0 - fresnel);
    float alpha = surface.color.a;
    float shine = min(alpha * 8.0, 1.0);
    float hiding = alpha + (1.0 - alpha) * saturate(max(fresnel, reflected.g)) * shine;
    return vec4((diffuse * alpha + reflected * shine) / max(hiding, 1e-3), hiding);
#else
    return vec4(diffuse, surface.color.a);
#endif
}
#endif

void main() {
    vec3 fromEye = worldPosition - eye.xyz;
    float squaredDistance = dot(fromEye, fromEye);
    vec3 sight = fromEye * inversesqrt(squaredDistance);
    vec3 normal = normalize(worldNormal) * (gl_FrontFacing ? 1.0 : -1.0);
    vec4 color = colorAt(normal);
#if CUTOUT
    if (color.a < 0.5)
        discard;
#endif
    color.a = mix(1.0, saturate(color.a), blending.x);

#if LIT
    Surface surface = Surface(color, normal, sight, finish.x, finish.y);
#if FROST
    frostOver(surface);
#endif
    color = shade(surface);
    color.rgb = toScreen(color.rgb + emission);
#else
    color.rgb = sqrt(color.rgb * color.rgb + emission);
#endif

#if GLOSSY || !LIT
    float edge = 1.0 - abs(dot(normal, sight));
    edge *= edge * rim.a;
#if LIT
    color.rgb = mix(color.rgb, rim.rgb, edge * edge * 0.25);
#else
    color = mix(color, vec4(rim.rgb, 1.0), edge);
#endif
#endif

    vec3 fogged = mix(horizonColor(sight) * blending.y, color.rgb, clarity(squaredDistance));
    pixel = vec4(fogged, blending.y) * color.a;
}

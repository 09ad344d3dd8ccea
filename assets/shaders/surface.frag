// Every mesh. The switches (TEXTURED, GLOSSY, LAMPS...) leave out what a draw does not need: without a GPU both sides
// of a branch are paid for.

in vec3 fromEye;
in vec3 worldNormal;
in vec4 surfaceColor;
in vec3 fogColor;
out vec4 pixel;

uniform vec3 emission;
uniform vec4 rim;
uniform float hiding;  // 0 adds light

#if TEXTURED
in vec2 surfaceUv;
uniform sampler2D baseMap;
#endif
#if UNDER
in vec2 underUv;
uniform sampler2D underMap;
#endif
#if DECAL
in vec4 decalPlace;
#endif
#if ROOM
in vec3 roomPlace;
in vec3 roomLightGain;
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

vec4 ownColor() {
    vec4 color = surfaceColor;
#if DECAL
    vec3 reach = abs(decalPlace.xyz);
    color.a *= step(max(reach.x, max(reach.y, reach.z)), 0.5) * smoothstep(0.2, 0.5, decalPlace.w);
#endif
#if UNDER
    // The colour tints the layer beneath, and the alpha is how much of the texture lies over it.
    vec3 beneath = color.rgb * texture(underMap, underUv, -0.75).rgb;
    color = vec4(mix(beneath, texture(baseMap, surfaceUv, -0.75).rgb, color.a), 1.0);
#elif TEXTURED
    // The bias keeps the ground sharp at a glancing view.
    color *= texture(baseMap, surfaceUv, -0.75);
#endif
#if CUTOUT
    if (color.a < 0.5)
        discard;
#endif
#if BLENDED
    return vec4(color.rgb, saturate(color.a));
#else
    return vec4(color.rgb, 1.0);
#endif
}

#if LIT
in vec3 shadeLight;
in float sunShare;
in vec3 nearShadowPlace;
in vec3 farShadowPlace;

uniform highp sampler2DShadow shadowMap;
uniform vec2 finish;  // smoothness, metallic

float sunVisibility() {
    vec2 offCenter = abs(nearShadowPlace.xy - 0.5);
    bool near = dot(fromEye, fromEye) < nearShadowReach && max(offCenter.x, offCenter.y) < 0.495;
    vec3 place = clamp(near ? nearShadowPlace : farShadowPlace, vec3(0.002, 0.002, 0.0), vec3(0.998));
    place.y = place.y * 0.5 + (near ? 0.5 : 0.0);
#if SOFT_SHADOWS
    vec3 a = vec3(0.9, 0.35, 0.0) * shadowTexel;
    vec3 b = vec3(-a.y, a.x, 0.0);
    return 0.25 * (texture(shadowMap, place + a) + texture(shadowMap, place - a) +
                   texture(shadowMap, place + b) + texture(shadowMap, place - b));
#else
    return texture(shadowMap, place);
#endif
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
    vec3 land = mix(groundLight.rgb * 0.1, skyLight.rgb * 0.75, saturate(-direction.y * 1.8 - 0.35));
    return mix(land, (sky * sky + sunGlow.rgb * sunGlow.rgb * 0.12) * 2.0, saturate((direction.y - treeTops) * sharpness * 4.0 + 0.5));
}

// Dim walls under a ceiling with rows of lamps.
vec3 indoorReflection(vec3 direction, float smoothness) {
    float row = saturate(1.0 - abs(abs(direction.x * 0.9 + direction.z * 0.3) - 0.35) * 7.0);
    float up = saturate(direction.y * 5.0 - 0.5);
    return mix(roomFloorLight.rgb * (0.7 - direction.y), roomCeilingLight.rgb * (1.7 + row * smoothness * 6.0), up);
}

#if LAMPS > 0
uniform vec4 lamps[LAMPS * 3];  // place, cone and light of each

void addLamp(vec4 place, vec4 cone, vec3 light, Surface surface, vec3 mirrored, inout vec3 diffuse, inout vec3 glints) {
    vec3 toLamp;
    light *= lampAmount(place, cone, fromEye, surface.normal, toLamp);
    diffuse += light;
    // A lamp close beside the eye, as a car's own headlamps are to its driver and to the camera behind it, lies near
    // the mirrored line of sight of every face that looks back: the broad lobe would burn whole panels of the car
    // ahead white, where real gloss shows only a small image of the lamp.
    float besideEye = smoothstep(0.95, 0.999, -dot(toLamp, surface.sight));
    glints += light * (glint(dot(mirrored, toLamp), surface.smoothness) * (1.0 - besideEye));
}
#define ADD_LAMP(n) addLamp(lamps[n * 3], lamps[n * 3 + 1], lamps[n * 3 + 2].rgb, surface, mirrored, diffuse, glints)
#endif

#if FROST
// Creeps in by patches, first over what faces up. Glass stays clear enough to drive by.
void frostOver(inout Surface surface) {
    vec2 pattern = texture(noise, frostUv).rg;
    float hold = pattern.x * 0.82 + pattern.y * 0.18 + surface.normal.y * 0.12;
    float frost = saturate((hold - 0.95 + frozen * 0.85) * 3.0) * (0.55 + 0.25 * pattern.y);
    surface.color = mix(surface.color, vec4(0.86, 0.92, 0.98, max(surface.color.a, 0.4)), frost);
    surface.smoothness *= 1.0 - frost * 0.7;
    surface.metallic *= 1.0 - frost;
}
#endif

// The light that leaves the surface, and how much that hides of what is behind.
vec4 shade(Surface surface) {
    vec3 albedo = surface.color.rgb * surface.color.rgb;
    vec3 mirrored = reflect(surface.sight, surface.normal);

    // A strong sun crowds out the sky's blue, which keeps its light amber on snow.
    float sun = sunShare * sunVisibility();
    float crowded = sunLight.w * sun;
    vec3 diffuse = shadeLight - min(shadeLight, 0.9) * crowded + sunLight.rgb * sun;
    vec3 glints = sunLight.rgb * (sun * glint(dot(mirrored, towardsSun.xyz), surface.smoothness));
    vec3 surroundings = outdoorReflection(mirrored, surface.smoothness);

#if ROOM
    float indoors = insideRoom(roomPlace);
    diffuse += roomLightGain * (indoors * (1.0 - crowded));
    surroundings = mix(surroundings, indoorReflection(mirrored, surface.smoothness), indoors);
#endif
#if LAMPS > 0
    ADD_LAMP(0);
    ADD_LAMP(1);
#endif
#if LAMPS > 2
    ADD_LAMP(2);
    ADD_LAMP(3);
#endif
    diffuse = albedo * max(diffuse, 0.0);

    float glancing = 1.0 - saturate(-dot(surface.normal, surface.sight));
    glancing *= glancing;
    float fresnel = surface.smoothness * surface.smoothness * (0.09 + 0.7 * glancing * glancing);
#if GLOSSY
    vec3 reflected = surroundings * mix(vec3(fresnel), albedo, surface.metallic * 0.8) +
                     glints * mix(vec3(surface.smoothness * 0.6), albedo, surface.metallic);
    diffuse *= (1.0 - surface.metallic * 0.7) * (1.0 - fresnel);
    float alpha = surface.color.a;
    float shine = min(alpha * 8.0, 1.0);
    float cover = alpha + (1.0 - alpha) * saturate(max(fresnel, reflected.g)) * shine;
    return vec4((diffuse * alpha + reflected * shine) / max(cover, 1e-3), cover);
#elif SATIN
    vec3 sheen = shadeLight * (fresnel * (1.5 + mirrored.y)) + glints * (surface.smoothness * 0.4);
    return vec4(diffuse + sheen, surface.color.a);
#else
    return vec4(diffuse, surface.color.a);
#endif
}
#endif

// Leaves dim light as it is, rolls bright light off, and lets the brightest burn out towards white.
vec3 toScreen(vec3 light) {
    light += max(max(light.r, max(light.g, light.b)) - 1.5, 0.0) * 0.06;
    return sqrt(light * inversesqrt(1.0 + light * light));
}

void main() {
    float squaredDistance = dot(fromEye, fromEye);
    vec3 sight = fromEye * inversesqrt(squaredDistance);
    vec3 normal = normalize(worldNormal);
    vec4 color = ownColor();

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

    float edge = 1.0 - abs(dot(normal, sight));
    edge *= edge * rim.a;
#if GLOSSY
    color.rgb = mix(color.rgb, rim.rgb, edge * edge * 0.25);
#elif !LIT
    color = mix(color, vec4(rim.rgb, 1.0), edge);
#endif

#if BLENDED
    pixel = vec4(mix(fogColor * hiding, color.rgb, clarity(squaredDistance)), hiding) * color.a;
#else
    pixel = vec4(mix(fogColor, color.rgb, clarity(squaredDistance)), 1.0);
#endif
}

// The stars (STARS) are left out by day.

in vec3 ray;
out vec4 pixel;

uniform sampler2D noise;

#if STARS
float hash(vec3 cell) {
    cell = fract(cell * 0.1031);
    cell += dot(cell, cell.zyx + 31.32);
    return fract((cell.x + cell.y) * cell.z);
}

float starAt(vec3 direction) {
    vec3 place = direction * 170.0;
    float brightness = saturate(hash(floor(place)) * 40.0 - 39.0);
    return brightness * saturate(1.0 - length(fract(place) - 0.5) * 2.2) * saturate(direction.y * 5.0) * 2.0;
}
#endif

void main() {
    vec3 direction = normalize(ray);
    vec3 color = skyColor(direction);
#if STARS
    color += starAt(direction) * stars;
#endif

    float offSun = 1.0 - dot(direction, towardsSun.xyz);
    float halo = 0.012 / (0.012 + offSun);
    float disc = saturate((0.0003 - offSun) * 7000.0);
    color += sqrt(sunLight.rgb) * halo * 0.36 * saturate(direction.y * 8.0) + disc * vec3(0.5, 0.36, 0.2);

    // Long thin clouds on a plane, their edges lit from the sun's side.
    vec2 onPlane = direction.xz / (max(direction.y, 0.0) + 0.16);
    float cloud = textureLod(noise, onPlane * vec2(0.05, 0.16) + time * 0.001, 0.0).r;
    float cover = smoothstep(0.5, 0.8, cloud) * saturate(direction.y * 7.0) * cloudColor.a;
    color = mix(color, mix(cloudColor.rgb, sunGlow.rgb * 1.1, saturate(1.0 - offSun * 2.0)), cover);

    float dither = fract(dot(gl_FragCoord.xy, vec2(0.7549, 0.5698))) - 0.5;
    pixel = vec4(color + dither / 255.0, 1.0);
}

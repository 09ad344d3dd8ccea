layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
layout(location = 3) in vec4 outlined;

uniform mat4 toClip;
uniform float fogged;
uniform float hiding;  // 0 adds light

out vec2 spriteUv;
out vec4 spriteColor;  // multiplied by its alpha
out vec4 spriteOutlined;  // the same

void main() {
    gl_Position = toClip * vec4(position, 1.0);
    spriteUv = uv;
    vec3 fromEye = position - eye.xyz;
    float clear = mix(1.0, clarity(dot(fromEye, fromEye)), fogged);
    spriteColor = vec4(color.rgb, hiding) * saturate(color.a) * clear;
    spriteOutlined = vec4(outlined.rgb, hiding) * saturate(outlined.a) * clear;
}

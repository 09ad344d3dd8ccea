/*
 * Emits particles at a steady rate along the emitter's path and draws them as sprites facing the
 * viewer. Each late frame advances the clock, drops the particles that have outlived their time
 * and then spawns new ones. A particle is not moved from frame to frame: PositionAt computes its
 * place from its start and its age on that clock, for the bounds and for drawing alike. A system
 * with nothing to do rests until Play or EnableEmission wakes it.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/render/Environment.h"

namespace engine {
namespace {

/// An emitter that moves faster than this has been put somewhere else, and leaves no trail on the way.
constexpr float TeleportSpeed = 120;
/// A sprite that fills the screen costs much and shows little: it fades out between these shares of the height.
constexpr float FadeFromHeight = 0.35f;
constexpr float FadeToHeight = 0.7f;

/// Swells in quickly and thins out slowly.
float OpacityAt(float shareOfLife) {
    // Starts at 0.3, and the first factor is full after 0.0875 of the life; the second has fallen
    // to a half midway.
    return Clamp01(0.3f + shareOfLife * 8) * SmoothStep(1, 0, shareOfLife);
}

}  // namespace

void ParticleSystem::Play() {
    if (_emitting)
        return;
    _emitting = true;
    _playTime = 0;
    // Otherwise the way covered while stopped would count as speed in the first frame.
    _lastPosition.reset();
    Wake();
}

void ParticleSystem::EnableEmission(bool enabled) {
    emissionEnabled = enabled;
    if (enabled)
        Wake();
}

bool ParticleSystem::IsIdle() const {
    // With emission off, a looping system stays awake until OnLateFrame has cleared _lastPosition,
    // so that it does not resume from a stale place. One that does not loop stays awake to run
    // down its duration.
    return _particles.empty() && (!_emitting || (looping && !emissionEnabled && !_lastPosition));
}

void ParticleSystem::OnEnable() {
    // Its own sequence, so that effects never disturb the game's.
    static std::uint64_t systemsSeeded = 0;
    _random = Random(++systemsSeeded);
    if (playOnEnable)
        Play();
}

void ParticleSystem::OnDisable() {
    _emitting = false;
    _particles.clear();
}

void ParticleSystem::OnLateFrame() {
    float seconds = Time::Delta();
    if (IsIdle())
        return Rest();
    // No time passes in such a frame, and EmitOver divides by it.
    if (!IsPlaying() || seconds <= 0)
        return;
    // Births are measured on this clock, so it may restart only when no particle is left.
    // Restarting keeps its values small and precise.
    _clock = _particles.empty() ? seconds : _clock + seconds;
    std::erase_if(_particles, [&](const Particle& it) { return _clock - it.birth >= it.lifetime; });

    // The last frame emits for what remains: at 0.95 of a duration of 1, a frame of 0.1 counts as
    // 0.05. So _playTime is advanced afterwards.
    if (_emitting && emissionEnabled)
        EmitOver(looping ? seconds : Min(seconds, duration - _playTime));
    else
        _lastPosition.reset();

    _playTime += seconds;
    if (!looping && _playTime >= duration)
        _emitting = false;
}

void ParticleSystem::EmitOver(float seconds) {
    Vec3 position = Owner().Position();
    Vec3 velocity = (position - _lastPosition.value_or(position)) / Time::Delta();
    if (Length(velocity) > TeleportSpeed)
        velocity = {};
    _lastPosition = position;

    // At 10 a second, frames of 0.04 s owe 0.4 each: they give 0, 0 and 1 particles, and 0.2 is
    // carried on.
    _owed += Clamp(Max(emissionRate * seconds, 0), 0, float(maxParticles));
    int count = FloorToInt(_owed);
    _owed -= float(count);
    for (int i = 0; i < count && ParticleCount() < maxParticles; ++i) {
        // Spreads the births over the frame, so that a fast emitter leaves a trail and not clumps:
        // four in 0.1 s are 0, 0.025, 0.05 and 0.075 s old. The newest come first, and those
        // beyond maxParticles are dropped, not owed.
        float age = seconds * float(i) / float(count);
        Spawn(position - velocity * age, velocity, _clock - age);
    }
}

void ParticleSystem::Spawn(Vec3 origin, Vec3 emitterVelocity, float birth) {
    auto varied = [&](float value) { return value * (1 - variation * _random.Value()); };
    // Drawing the cosine evenly, not the angle, spreads directions evenly over the cone; at 180
    // degrees it runs from -1 to 1, the whole sphere.
    float along = _random.Range(std::cos(Radians(coneAngle)), 1);
    float around = _random.Range(0, 2 * Pi);
    Vec2 across = Vec2(std::cos(around), std::sin(around)) * std::sqrt(Max(1 - along * along, 0));
    Vec3 direction = Owner().DirectionToWorld({across, along});

    // The lifetime is kept above zero because Fill divides by it.
    _particles.push_back({.origin = origin + _random.InsideUnitSphere() * radius,
                          .velocity = direction * varied(startSpeed) + emitterVelocity * inheritVelocity,
                          .color = startColor,
                          .birth = birth,
                          .lifetime = Max(varied(lifetime), 1e-3f),
                          .size = varied(startSize * sizeScale),
                          .turn = _random.Range(0, 2 * Pi)});
}

Vec3 ParticleSystem::PositionAt(const Particle& particle, float age) const {
    if (drag < 0.01f)
        return particle.origin + (particle.velocity + acceleration * (age / 2)) * age;
    // Drag pulls the velocity towards this one: an acceleration of -10 with a drag of 2 settles at
    // -5 m/s. Little or no drag is handled above, as it would be a divisor near zero.
    Vec3 finalVelocity = acceleration / drag;
    float coasting = (1 - std::exp(-drag * age)) / drag;
    return particle.origin + finalVelocity * age + (particle.velocity - finalVelocity) * coasting;
}

std::optional<Bounds> ParticleSystem::DrawnBounds(const View&) {
    std::optional<Bounds> bounds;
    for (const Particle& particle : _particles) {
        Vec3 size(particle.size * Max(growth, 1));
        Bounds own = Bounds::Around(PositionAt(particle, _clock - particle.birth), size);
        if (bounds)
            own.Include(*bounds);
        bounds = own;
    }
    return bounds;
}

void ParticleSystem::Fill(DrawList& list, const View& view) {
    list.SetStyle({.texture = texture ? texture : SoftDotTexture(), .additive = glowing});
    Color tint = glowing ? Colors::White : Environment::Current().MistTint();

    for (const Particle& particle : _particles) {
        float age = _clock - particle.birth;
        float shareOfLife = age / particle.lifetime;
        Vec3 center = PositionAt(particle, age);
        // The root makes growth quick at first: with growth 3, the size has doubled after a
        // quarter of the life.
        float size = particle.size * Lerp(1, growth, std::sqrt(shareOfLife));

        float height = size * view.PixelsPerMetre(Distance(center, view.Position())) / view.PixelSize().y;
        Color color = particle.color * tint;
        // The last factor is 1 at a height of 0.35, a half at 0.525 and 0 at 0.7.
        color.a *= OpacityAt(shareOfLife) * InverseLerp(FadeToHeight, FadeFromHeight, height);
        if (color.a < 0.01f)
            continue;

        Vec3 trail = streak > 0 ? center - PositionAt(particle, Max(age - streak, 0)) : Vec3();
        Vec3 up = Normalized(ProjectOnPlane(trail, view.Forward()));
        // Without a streak, or when moving straight along the view, there is no direction on the
        // screen to follow, so the particle's own turn is used.
        if (IsZero(up))
            up = view.Up() * std::cos(particle.turn) + view.Right() * std::sin(particle.turn);
        // The sprite is centred halfway along the trail and reaches half a size past both ends:
        // size 1 with a trail of 2 is 3 long.
        list.AddSprite(center - trail / 2.f, Cross(up, view.Forward()) * (size / 2), (up * size + trail) / 2.f, color);
    }
}

}  // namespace engine

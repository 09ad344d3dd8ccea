#pragma once

#include "engine/render/ListRenderer.h"

namespace engine {

/// Emits sprites along its object's forward axis: smoke, spray, sparks, flames. They then move in world space.
class ParticleSystem : public ListRenderer {
public:
    bool playOnEnable = true;
    bool looping = true;
    float duration = 1;           ///< seconds for which it emits, unless it loops
    bool emissionEnabled = true;  ///< once it is live, switched by EnableEmission
    float emissionRate = 10;      ///< particles a second
    int maxParticles = 200;

    float lifetime = 1;    ///< seconds
    float startSpeed = 1;  ///< m/s
    float startSize = 1;   ///< a particle is startSize x sizeScale metres across
    Color startColor = Colors::White;
    float variation = 0.3f;     ///< lifetime, speed and size are less by up to this share
    float coneAngle = 15;       ///< degrees off the axis; 180 is every way
    float radius = 0;           ///< metres around the object in which they start
    float inheritVelocity = 0;  ///< the share of the object's own velocity that they get

    Vec3 acceleration;                 ///< m/s², in the world: gravity, or the lift of steam
    float drag = 0;                    ///< per second
    float sizeScale = 1;               ///< metres
    float growth = 1;                  ///< the size at the end of life over that at its start
    float streak = 0;                  ///< seconds of its path over which a particle is stretched
    bool glowing = false;              ///< adds light, as fire does; otherwise it is lit by the sky
    std::shared_ptr<Texture> texture;  ///< none is a soft dot
    FIELDS(ParticleSystem, playOnEnable, looping, duration, emissionEnabled, emissionRate, maxParticles, lifetime,
           startSpeed, startSize, startColor, variation, coneAngle, radius, inheritVelocity, acceleration, drag,
           sizeScale, growth, streak, glowing, texture)

    /// Does nothing while it is already emitting.
    void Play();
    /// Ends the emission. The particles live out their time.
    void Stop() { _emitting = false; }
    /// While it plays, it emits only when this is on.
    void EnableEmission(bool enabled);
    /// From Play until it has ended or been stopped, and its last particle has died.
    bool IsPlaying() const { return _emitting || !_particles.empty(); }
    int ParticleCount() const { return int(_particles.size()); }

    std::optional<Bounds> DrawnBounds(const View& view) override;
    void Fill(DrawList& list, const View& view) override;

private:
    /// Only its birth is kept: where it is now follows from its age, and is worked out when it is drawn.
    struct Particle {
        Vec3 origin;
        Vec3 velocity;
        Color color;
        float birth = 0;
        float lifetime = 0;
        float size = 0;
        float turn = 0;  ///< radians
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;

    /// Nothing to move or emit, nor time to count down, until it is played or its emission is switched on.
    bool IsIdle() const;
    void EmitOver(float seconds);
    void Spawn(Vec3 origin, Vec3 emitterVelocity, float birth);
    Vec3 PositionAt(const Particle& particle, float age) const;

    std::vector<Particle> _particles;
    Random _random{0};
    std::optional<Vec3> _lastPosition;
    float _clock = 0;
    float _playTime = 0;
    float _owed = 0;  ///< the part of a particle that is left over from earlier frames
    bool _emitting = false;
};

}  // namespace engine

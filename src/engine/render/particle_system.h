#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/curve.h"
#include "engine/render/pass/renderable.h"

namespace knockabout {

class ContentValue;
class Material;
class Mesh;
class Sprite;
struct MeshData;

struct Particle {
    /// In the world, or in the object's space for a system with `local: true`.
    Vector3 Position{0};
    Vector3 Velocity{0};
    /// It dies when its age reaches its lifetime.
    float Age = 0;
    float Lifetime = 1;
    float Size = 1;
    float Angle = 0;
    float Spin = 0;
    Vector3 SpinAxis{0, 0, 1};
    Color Tint;
};

/// A value that each particle draws for itself. In content: a number, or `[least, most]`.
struct ParticleRange {
    float Min = 0;
    float Max = 0;
};
void ReadValue(const ContentValue& content, ParticleRange& range);

struct ParticleBurst {
    static void Describe(Fields<ParticleBurst>& fields);

    float Time = 0;
    int Count = 0;
};

/// Where particles start and which way they leave: a `Sphere` outwards, a `Circle` outwards in the XY plane, a `Ring`
/// outwards in the XZ plane, a `Cone` and a `Box` about +Y.
enum class EmitterShape { Sphere, Cone, Circle, Ring, Box };

/// Emits, moves and draws particles. It runs in the late frame whether or not anything is drawn, and draws its random
/// numbers from a stream apart from the game's. Sizes, speeds and gravity follow the object's scale, so one effect
/// serves in the world and in the interface. Switching it off removes its particles.
class ParticleSystem final : public Renderable {
public:
    static void Describe(Fields<ParticleSystem>& fields);

    /// Raised, at most once a frame, when particles have hit the floor or reached the sink.
    Event<> OnContact;

    /// Starts emitting from the beginning; the first particles appear in this frame's late phase.
    void Play(bool withChildren = true);
    /// Stops emitting; the live particles finish their lives.
    void Stop(bool withChildren = true);
    /// Removes the live particles.
    void Clear(bool withChildren = true);
    bool IsEmitting() const { return _isEmitting; }
    bool IsPlaying() const { return _isEmitting || !_particles.empty(); }

    /// The live particles, to read and to change in place. Good until the next late frame.
    std::span<Particle> Particles() { return _particles; }
    int ParticleCount() const { return static_cast<int>(_particles.size()); }
    int MaxParticles() const { return _maxParticles; }
    /// Seconds of emitting, or of one loop.
    float Duration() const { return _duration; }

    bool UsesRealTime() const { return _usesRealTime; }
    void SetUsesRealTime(bool usesRealTime) { _usesRealTime = usesRealTime; }
    /// Particles that pass within `sinkRadius` of this object die.
    void SetSink(SceneObject* sink) { _sink = sink; }

    std::optional<BoundingSphere> WorldBounds() const override;
    bool IsOpaque() const override;
    void Draw(RenderPass& pass) override;

    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;

private:
    std::vector<ParticleSystem*> Family(bool withChildren);
    /// Metres in one unit of the space that the particles live in.
    float UnitLength() const;
    void RunEmitter(float delta);
    void Emit(int count);
    /// True when any particle made contact.
    bool Move(float delta);
    Color ColorOf(const Particle& particle) const;
    float SizeOf(const Particle& particle) const;
    void AddBillboards(MeshData& batch, const View& view, const Matrix4& toWorld) const;
    void AddMeshes(MeshData& batch, const Matrix4& toWorld) const;

    bool _playsOnEnable = true;
    bool _isLooping = false;
    float _delay = 0;
    float _duration = 1;
    float _rate = 0;
    std::vector<ParticleBurst> _bursts;
    int _maxParticles = 200;

    EmitterShape _shape = EmitterShape::Sphere;
    float _radius = 0;
    float _angle = 25;
    Vector3 _box{1};

    ParticleRange _lifetime{1, 1};
    ParticleRange _speed{1, 1};
    ParticleRange _size{0.1f, 0.1f};
    ParticleRange _rotation;
    ParticleRange _spin;
    std::vector<Color> _colors;
    std::vector<Color> _colorOverLife;
    std::optional<Curve> _sizeOverLife;

    float _gravity = 0;
    float _drag = 0;
    std::optional<float> _floor;
    float _bounce = 0.3f;
    Ref<SceneObject> _sink;
    float _sinkRadius = 0.2f;
    bool _isLocal = false;
    bool _usesRealTime = false;

    Ref<Sprite> _sprite;
    bool _isAdditive = false;
    float _stretch = 0;
    bool _facesCamera = true;
    float _nearer = 0;
    Ref<Mesh> _mesh;
    Ref<Material> _material;

    std::vector<Particle> _particles;
    bool _isEmitting = false;
    /// Seconds into the current loop; below 0 during the delay.
    float _time = 0;
    /// The part of a particle that the rate has earned so far.
    float _owed = 0;
};

}  // namespace knockabout

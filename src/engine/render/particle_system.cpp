/*
 * Emits, moves and draws particles. Once a frame OnLateFrame moves the live ones, then lets the
 * emitter add new ones, and last reports contacts with the floor or the sink. Local systems keep
 * their particles in the object's space and apply its matrix when drawing; the others apply it at
 * birth and stay in world space after that. UnitLength and ScaleOf carry the object's scale across
 * that difference. Drawing writes all particles into one batch, as sprites or as copies of a mesh.
 */
#include "engine/render/particle_system.h"

#include <algorithm>

#include <glm/gtc/constants.hpp>

#include "engine/application.h"
#include "engine/core/random_source.h"
#include "engine/fields/fields.h"
#include "engine/render/mesh.h"
#include "engine/render/pass/render_pass.h"
#include "engine/render/sprite.h"
#include "engine/time/game_time.h"

namespace knockabout {
namespace {

constexpr float Gravity = 9.81f;
/// The share of its speed along the floor, and of its spin, that a particle keeps at each bounce.
constexpr float FloorGrip = 0.7f;

/// Apart from the game's stream, so that adding a spark never changes a fight.
struct ParticleRandom : RandomSource {
    // The complement always differs from the game's seed, yet follows from it, so the same seed
    // starts the same stream of particles.
    ParticleRandom() : RandomSource(~App().Setup().Seed) {}

    float Within(ParticleRange range) { return Range(range.Min, range.Max); }
    Vector2 OnUnitCircle() {
        const float angle = Range(0.0f, glm::two_pi<float>());
        return {std::cos(angle), std::sin(angle)};
    }
    /// A direction at most `degrees` away from +Y.
    Vector3 InCone(float degrees) {
        // Equal steps in height cover equal areas of a sphere, so choosing the height evenly
        // spreads directions evenly, where choosing the angle evenly would crowd them around +Y. 0
        // degrees gives +Y itself, 90 the upper half and 180 the whole sphere.
        const float up = Range(std::cos(glm::radians(degrees)), 1.0f);
        // Rounding could put the difference a little below 0, and its root would not be a number.
        const Vector2 out = OnUnitCircle() * std::sqrt(std::max(0.0f, 1 - up * up));
        return {out.x, up, out.y};
    }
};

float ScaleOf(const Matrix4& transform) {
    return BoundingSphere{Vector3(0), 1}.Transformed(transform).Radius;
}

// Measures from the path and not from its end, so that a fast particle is noticed when it passes
// the point within one step. For a path from (0, 0, 0) to (4, 0, 0) and the point (1, 2, 0) the
// fraction is 4 / 16, the nearest place (1, 0, 0) and the distance 2. The tiny divisor makes the
// fraction 0 for a particle that did not move.
float DistanceToPath(Vector3 point, Vector3 from, Vector3 to) {
    const Vector3 path = to - from;
    return glm::distance(point, Lerp(from, to, glm::dot(point - from, path) / std::max(glm::dot(path, path), 1e-12f)));
}

}  // namespace

void ReadValue(const ContentValue& content, ParticleRange& range) {
    const auto ends = content.As<Vector2>();
    // Equal ends are accepted and fix the value.
    if (ends.x > ends.y) content.Refuse("the least value comes first");
    range = {ends.x, ends.y};
}

void ParticleBurst::Describe(Fields<ParticleBurst>& fields) {
    fields.Add("time", &ParticleBurst::Time).AtLeast(0);  // Seconds into each loop.
    fields.Add("count", &ParticleBurst::Count).AtLeast(0);
}

void ParticleSystem::Describe(Fields<ParticleSystem>& fields) {
    fields.Inherit<Renderable>();
    fields.Add("playOnEnable", &ParticleSystem::_playsOnEnable);
    fields.Add("looping", &ParticleSystem::_isLooping);
    fields.Add("delay", &ParticleSystem::_delay).AtLeast(0);
    // The lower limit matters: RunEmitter takes one duration off the time for each loop, and with
    // 0 it would never finish.
    fields.Add("duration", &ParticleSystem::_duration).AtLeast(0.01f);  // Seconds of emitting, or of one loop.
    fields.Add("rate", &ParticleSystem::_rate).Between(0, 10000);       // Particles a second.
    fields.Add("bursts", &ParticleSystem::_bursts);
    fields.AddShorthand("burst", [](ParticleSystem& system, const ContentValue& content) {
        // At time 0, so a looping system repeats it at the start of every loop.
        system._bursts = {{0, content.As<int>()}};
    });
    fields.Add("maxParticles", &ParticleSystem::_maxParticles).Between(1, 10000);

    fields.Add("shape", &ParticleSystem::_shape);
    fields.Add("radius", &ParticleSystem::_radius).AtLeast(0);
    fields.Add("angle", &ParticleSystem::_angle).Between(0, 180);  // Degrees off +Y, for a cone or a box.
    fields.Add("box", &ParticleSystem::_box);

    fields.Add("lifetime", &ParticleSystem::_lifetime);
    fields.Add("speed", &ParticleSystem::_speed);
    fields.Add("size", &ParticleSystem::_size);          // A sprite's width, or a mesh's scale.
    fields.Add("rotation", &ParticleSystem::_rotation);  // Degrees.
    fields.Add("spin", &ParticleSystem::_spin);          // Degrees a second.
    fields.Add("colors", &ParticleSystem::_colors);      // Each particle picks one.
    fields.AddShorthand(
        "color", [](ParticleSystem& system, const ContentValue& content) { system._colors = {content.As<Color>()}; });
    fields.Add("colorOverLife", &ParticleSystem::_colorOverLife);  // Evenly spaced; multiplies the particle's own.
    fields.Add("sizeOverLife", &ParticleSystem::_sizeOverLife);

    fields.Add("gravity", &ParticleSystem::_gravity);       // 1 is the earth's.
    fields.Add("drag", &ParticleSystem::_drag).AtLeast(0);  // Per second.
    fields.Add("floor", &ParticleSystem::_floor);           // The height they bounce at, in their own space.
    fields.Add("bounce", &ParticleSystem::_bounce).Between(0, 1);
    fields.Add("sink", &ParticleSystem::_sink);
    fields.Add("sinkRadius", &ParticleSystem::_sinkRadius).AtLeast(0);
    fields.Add("local", &ParticleSystem::_isLocal);  // Live particles move with the object.
    fields.Add("realTime", &ParticleSystem::_usesRealTime);

    fields.Add("sprite", &ParticleSystem::_sprite);
    fields.Add("additive", &ParticleSystem::_isAdditive);
    fields.Add("stretch", &ParticleSystem::_stretch).AtLeast(0);  // Seconds of travel that a sprite is drawn out over.
    fields.Add("facesCamera", &ParticleSystem::_facesCamera);     // Or else sprites lie level.
    fields.Add("nearer", &ParticleSystem::_nearer).AtLeast(0);    // Metres that a sprite is drawn toward the camera.
    fields.Add("mesh", &ParticleSystem::_mesh);
    fields.Add("material", &ParticleSystem::_material);
}

// Starts the emitter over, with a delay counted as time below 0. Particles that are still alive
// stay; Clear removes them.
void ParticleSystem::Play(bool withChildren) {
    for (ParticleSystem* system : Family(withChildren)) {
        system->_isEmitting = true;
        system->_time = -system->_delay;
        system->_owed = 0;
    }
}

// Ends the emitting alone; live particles move on until their time is up.
void ParticleSystem::Stop(bool withChildren) {
    for (ParticleSystem* system : Family(withChildren)) system->_isEmitting = false;
}

void ParticleSystem::Clear(bool withChildren) {
    for (ParticleSystem* system : Family(withChildren)) system->_particles.clear();
}

std::vector<ParticleSystem*> ParticleSystem::Family(bool withChildren) {
    return withChildren ? Owner().GetComponentsInChildren<ParticleSystem>() : std::vector{this};
}

void ParticleSystem::OnEnable() {
    Renderable::OnEnable();
    // Without the children, so that each system goes by its own setting.
    if (_playsOnEnable) Play(false);
}

void ParticleSystem::OnDisable() {
    Renderable::OnDisable();
    _isEmitting = false;
    _particles.clear();
}

void ParticleSystem::OnLateFrame() {
    if (!IsPlaying()) return;
    const GameTime& time = App().Time();
    // Real time gets the cap here, so that a long stall does not throw the particles far in one
    // step.
    const float delta = _usesRealTime ? std::min(time.RealDelta(), time.MaxDelta()) : time.Delta();
    if (delta <= 0) return;
    // Moving comes first, so new particles are first drawn where they were born.
    const bool madeContact = Move(delta);
    if (_isEmitting) RunEmitter(delta);
    // Raised last, when the particle list is no longer being worked on, as a listener may play,
    // stop or clear this system.
    if (madeContact) OnContact.Raise();
}

// What one unit of the settings measures in the space the particles are kept in. Local ones get
// the object's scale when drawn, so it must not be counted here as well.
float ParticleSystem::UnitLength() const {
    return _isLocal ? 1 : ScaleOf(Owner().WorldMatrix());
}

void ParticleSystem::RunEmitter(float delta) {
    float from = _time;
    _time += delta;
    while (true) {
        const bool isLastStretch = !_isLooping && _time >= _duration;
        const float to = std::min(_time, _duration);
        for (const ParticleBurst& burst : _bursts) {
            // The start counts and the end does not, so a burst on the border of two steps fires
            // once. The last stretch of a system that does not loop fires all that remain, since
            // no other stretch follows.
            if (burst.Time >= from && (burst.Time < to || isLastStretch)) Emit(burst.Count);
        }
        // Time below 0 is the delay and owes nothing: a step from -0.1 to 0.2 counts as 0.2
        // seconds.
        _owed += _rate * std::max(0.0f, to - std::max(from, 0.0f));
        if (isLastStretch) _isEmitting = false;
        if (isLastStretch || _time < _duration) break;
        _time -= _duration;
        from = 0;
    }
    Emit(static_cast<int>(_owed));
    // Carries the fraction over, or low rates would emit nothing. With 0.8 owed per frame the
    // first emits none, and the second has 1.6, emits 1 and keeps 0.6.
    _owed -= std::floor(_owed);
}

void ParticleSystem::Emit(int count) {
    // With room for 5 a call for 10 adds 5, and the rest are dropped, not owed. With no room the
    // loop does not run.
    count = std::min(count, _maxParticles - ParticleCount());
    auto& random = App().Local<ParticleRandom>();
    const Matrix4 placement = _isLocal ? Matrix4(1) : Owner().WorldMatrix();
    const float unit = UnitLength();
    for (; count > 0; --count) {
        Vector3 direction;
        // The circle stands upright in the XY plane, while the ring lies level in XZ.
        if (_shape == EmitterShape::Circle) {
            direction = {random.OnUnitCircle(), 0};
        } else if (_shape == EmitterShape::Ring) {
            const Vector2 out = random.OnUnitCircle();
            direction = {out.x, 0, out.y};
        } else {
            direction = random.InCone(_shape == EmitterShape::Sphere ? 180 : _angle);
        }
        // Directions have length 1, so a circle, ring or sphere emits from its rim or surface,
        // outwards. The box and the cone replace this start below but keep their direction.
        Vector3 start = direction * _radius;
        if (_shape == EmitterShape::Box) {
            start = _box * (Vector3{random.Value(), random.Value(), random.Value()} - 0.5f);
        } else if (_shape == EmitterShape::Cone) {
            const Vector2 onBase = random.InsideUnitCircle() * _radius;
            start = {onBase.x, 0, onBase.y};
        }
        // The 1 places the start with the object, and the 0 turns and scales the velocity without
        // moving it. The least lifetime keeps the divisions of age by lifetime away from 0.
        _particles.push_back(
            {.Position = placement * Vector4(start, 1),
             .Velocity = placement * Vector4(direction * random.Within(_speed), 0),
             .Lifetime = std::max(random.Within(_lifetime), 0.001f),
             .Size = random.Within(_size) * unit,
             .Angle = random.Within(_rotation),
             .Spin = random.Within(_spin),
             .SpinAxis = random.InCone(180),
             .Tint = _colors.empty() ? Color() : _colors[random.Range(0, static_cast<int>(_colors.size()))]});
    }
}

bool ParticleSystem::Move(float delta) {
    const float unit = UnitLength();
    // For a unit quaternion the conjugate is the inverse, which brings the world's down into the
    // object's space, so local particles still fall down when the object is tilted.
    const Vector3 down = _isLocal ? glm::conjugate(Owner().Rotation()) * -Axis::Up : -Axis::Up;
    const Vector3 fall = down * (_gravity * Gravity * unit * delta);
    // The decay does not depend on the frame rate: a drag of 2 leaves 37% of the speed after half
    // a second, in one step or in thirty.
    const float slowing = std::exp(-_drag * delta);
    std::optional<Vector3> sink;
    if (_sink) sink = _isLocal ? Owner().InverseTransformPoint(_sink->Position()) : _sink->Position();

    bool madeContact = false;
    for (Particle& particle : _particles) {
        const Vector3 from = particle.Position;
        particle.Age += delta;
        particle.Angle += particle.Spin * delta;
        particle.Velocity = (particle.Velocity + fall) * slowing;
        particle.Position += particle.Velocity * delta;
        // A particle on its way up is left alone, so a bounce is not cut off while it is still at
        // the floor.
        if (_floor && particle.Position.y <= *_floor && particle.Velocity.y < 0) {
            // Counts as a contact only when the step began above the floor; otherwise a particle
            // lying there would report one every frame.
            madeContact |= from.y > *_floor;
            particle.Position.y = *_floor;
            // With a bounce of 0.5 a fall of 4 becomes a rise of 2, while a speed of 3 along the
            // floor becomes 2.1.
            particle.Velocity *= Vector3(FloorGrip, -_bounce, FloorGrip);
            particle.Spin *= FloorGrip;
        }
        if (sink && DistanceToPath(*sink, from, particle.Position) <= _sinkRadius * unit) {
            madeContact = true;
            // Marks it as expired, and the sweep after the loop removes it; erasing here would
            // disturb the loop.
            particle.Age = particle.Lifetime;
        }
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.Age >= particle.Lifetime; });
    return madeContact;
}

Color ParticleSystem::ColorOf(const Particle& particle) const {
    if (_colorOverLife.empty()) return particle.Tint;
    const size_t last = _colorOverLife.size() - 1;
    // Three colours make two spans: at three quarters of its life a particle is at place 1.5,
    // halfway between the second and the third. A single colour gives place 0 throughout.
    const float place = Clamp01(particle.Age / particle.Lifetime) * static_cast<float>(last);
    const auto before = static_cast<size_t>(place);
    return particle.Tint * Lerp(_colorOverLife[before], _colorOverLife[std::min(before + 1, last)], glm::fract(place));
}

float ParticleSystem::SizeOf(const Particle& particle) const {
    return particle.Size * (_sizeOverLife ? _sizeOverLife->Evaluate(particle.Age / particle.Lifetime) : 1);
}

std::optional<BoundingSphere> ParticleSystem::WorldBounds() const {
    if (_particles.empty()) return std::nullopt;
    Vector3 low = _particles.front().Position;
    Vector3 high = low;
    float reach = 0;
    for (const Particle& particle : _particles) {
        low = glm::min(low, particle.Position);
        high = glm::max(high, particle.Position);
        reach = std::max(reach, SizeOf(particle));
    }
    // The box spans only the particles' centres, so the largest size is added around it.
    const BoundingSphere bounds{(low + high) / 2.0f, glm::distance(low, high) / 2 + reach};
    return _isLocal ? bounds.Transformed(Owner().DrawMatrix()) : bounds;
}

bool ParticleSystem::IsOpaque() const {
    // Sprites always count as not opaque. A mesh without a material draws with the pass's default
    // and counts as opaque.
    return _mesh && (!_material || _material->IsOpaque());
}

void ParticleSystem::Draw(RenderPass& pass) {
    const Matrix4 toWorld = _isLocal ? Owner().DrawMatrix() : Matrix4(1);
    if (_mesh) {
        AddMeshes(pass.BeginBatch(), toWorld);
        pass.DrawBatch(_material ? *_material : pass.DefaultMaterial());
    } else {
        AddBillboards(pass.BeginBatch(), pass.GetView(), toWorld);
        pass.DrawSpriteBatch(_sprite, _isAdditive);
    }
}

void ParticleSystem::AddBillboards(MeshData& batch, const View& view, const Matrix4& toWorld) const {
    const Vector3 planeRight = _facesCamera ? view.Right : Axis::Right;
    const Vector3 planeUp = _facesCamera ? view.Up : Axis::Forward;
    // Particles in world space took the object's scale at birth, and toWorld is then the identity,
    // so this is 0.5 for them.
    const float halfUnit = ScaleOf(toWorld) / 2;
    const float tallness = _sprite ? _sprite->Size().y / _sprite->Size().x : 1;
    for (const Particle& particle : _particles) {
        Vector2 half = Vector2(1, tallness) * (SizeOf(particle) * halfUnit);
        Vector2 up(-std::sin(glm::radians(particle.Angle)), std::cos(glm::radians(particle.Angle)));
        const Vector3 travel = toWorld * Vector4(particle.Velocity * _stretch, 0);
        const Vector2 streak(glm::dot(travel, planeRight), glm::dot(travel, planeUp));
        // A sprite that is drawn out points along its travel as seen in its plane, in place of its
        // own angle. With a stretch of 0.1 seconds a speed of 10 across the view adds 1 to its
        // length. Travel straight at the viewer has no length here, and the angle stays.
        if (const float length = glm::length(streak); length > 0) {
            up = streak / length;
            half.y += length / 2;
        }
        Vector3 center = toWorld * Vector4(particle.Position, 1);
        if (_nearer > 0) center += Normalized(view.Position - center) * _nearer;
        // The right side is `up` after a quarter turn: (0, 1) gives (1, 0).
        batch.AddQuad(center, (planeRight * up.y - planeUp * up.x) * half.x,
                      (planeRight * up.x + planeUp * up.y) * half.y, ToTint(ColorOf(particle).ToVector()));
    }
}

void ParticleSystem::AddMeshes(MeshData& batch, const Matrix4& toWorld) const {
    for (const Particle& particle : _particles) {
        const float size = SizeOf(particle);
        // Too small to be seen, so it saves the copy of the whole mesh.
        if (size < 1e-4f) continue;
        const Quaternion rotation = glm::angleAxis(glm::radians(particle.Angle), particle.SpinAxis);
        const Matrix4 transform = toWorld * ComposeMatrix(particle.Position, rotation, Vector3(size));
        // Vertex tints are bytes up to 255 and ToTint takes 1 as full, so the division is done
        // here once: a byte of 255 times a colour of 0.5 comes out as 0.5.
        const Vector4 tint = ColorOf(particle).ToVector() / 255.0f;
        // Marks where this particle's vertices start. Tinting from the beginning of the batch
        // would multiply the earlier particles again.
        const size_t first = batch.Vertices.size();
        for (const MeshData& slot : _mesh->Slots(Mesh::Detail::Coarse)) batch.Append(slot, transform);
        for (Vertex& vertex : std::span(batch.Vertices).subspan(first))
            vertex.Tint = ToTint(Vector4(vertex.Tint) * tint);
    }
}

}  // namespace knockabout

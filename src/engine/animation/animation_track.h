#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/curve.h"

namespace knockabout {

class ContentValue;

/// How a value travels to a key from the one before it. In content: an `Ease`, `Smooth` or `Step`.
struct KeyEase {
    enum class Kind {
        Eased,
        Smooth,  ///< A line that flows through the neighbouring keys and never overshoots one.
        Step,    ///< Stays, and jumps when the key is reached.
    };

    Kind Form = Kind::Eased;
    Ease Shape = Ease::Linear;
};

void ReadValue(const ContentValue& content, KeyEase& value);

/// The keys of one field, named by an `AnimatedField` address. It is level before the first key and after the last.
class AnimationTrack {
public:
    /// Reads the entry `Panel/scale: {0: 0, 0.3 OutBack: 1}`.
    static AnimationTrack Read(const ContentValue& entry);
    /// A switch that is on within each (from, to) span of time. The spans rise and do not overlap.
    static AnimationTrack Switch(std::string address, const std::vector<Vector2>& spans);

    const std::string& Address() const { return _address; }
    float EndTime() const { return _keys.back().Time; }
    /// False for switches, texts and references, which jump from key to key.
    bool IsContinuous() const { return _isContinuous; }

    /// `start` is what the field held when the clip began; it stands in for the keys written `~`.
    Vector4 NumbersAt(float time, KeyEase defaultEase, Vector4 start) const;
    /// For a field that is not made of numbers: the value in force, or none where the key is `~`.
    const void* ValueAt(float time) const { return _keys[KeyAt(time)].Value.get(); }

    /// The spelling of `value` that lies closest to `target`: a rotation has several.
    Vector4 NearestTo(Vector4 target, Vector4 value) const;

private:
    enum class Turn { None, Degrees, Quaternion };

    struct Key {
        float Time = 0;
        std::optional<KeyEase> Easing;
        std::optional<Vector4> Numbers;
        std::shared_ptr<void> Value;
    };

    /// The last key at or before `time`, or else the first.
    std::size_t KeyAt(float time) const;
    Vector4 NumbersOf(std::size_t index, Vector4 start) const;
    Vector4 SlopeAt(std::size_t index, Vector4 start) const;

    std::string _address;
    std::vector<Key> _keys;
    std::optional<KeyEase> _ease;
    bool _isContinuous = true;
    Turn _turn = Turn::None;
};

/// The seconds that `text`, a part of the entry's key, spells. Refuses anything else.
float ReadTime(const ContentValue& entry, std::string_view text);

}  // namespace knockabout

#pragma once

#include <algorithm>
#include <string_view>
#include <vector>

#include "engine/application.h"
#include "engine/core/log.h"
#include "engine/core/random_source.h"
#include "engine/device/device.h"
#include "engine/scene/component.h"
#include "engine/storage/preference_store.h"
#include "metagame/wheel/base_wheel_configuration.h"

namespace knockabout {

/// One slice of a wheel, which shows what it pays.
template <class TSliceConfiguration>
class BaseWheelSlice : public Component {
public:
    virtual void Initialize(const TSliceConfiguration& config, int wheelIndex) = 0;
};

/// A wheel of fortune: it builds its slices, and spins about Z to one of them. Paying is up to the subclass.
template <class TSlice, class TConfiguration, class TSliceConfiguration>
class BaseWheel : public Component {
    static_assert(std::derived_from<TSlice, BaseWheelSlice<TSliceConfiguration>>);
    static_assert(std::derived_from<TConfiguration, BaseWheelConfiguration<TSliceConfiguration>>);

public:
    static constexpr float MaxSingleSliceAngle = 180;
    static constexpr float FullRotation = 360;
    /// The preference that counts the random stops since the last exceptional one.
    static constexpr std::string_view LoseStreakCounter = "LoseStreakCounter";

    static void Describe(Fields<BaseWheel>& fields) {
        fields.Add("wheelSliceTemplate", &BaseWheel::_wheelSliceTemplate).Required();
        fields.Add("wheelConfiguration", &BaseWheel::_wheelConfiguration).Required();
    }

    /// The first slice's rotation, in degrees like every angle here.
    float StartAngle() const { return (MaxSingleSliceAngle - SliceAngle()) * 0.5f; }
    float SliceAngle() const { return FullRotation / _wheelConfiguration->SlicesCount; }
    /// Where it last came to rest.
    int CurrentSliceIndex() const { return _currentSliceIndex; }
    const std::vector<Ref<TSlice>>& WheelSlices() const { return _wheelSlices; }

    /// Builds the wheel and sets it on this slice; on a random one for a negative index.
    void Initialize(int startIndex) {
        if (!CheckIndex(startIndex)) return;
        const TimeSpan clock = App().GetDevice().Now() - DateTime();
        _random = RandomSource(static_cast<std::uint64_t>(clock.TotalSeconds() * 1000));
        _currentSliceIndex = startIndex < 0 ? GetRandomSliceIndex() : startIndex;

        for (int i = 0; i < _wheelConfiguration->SlicesCount; ++i) {
            TSlice& slice = Instantiate(*_wheelSliceTemplate, &Owner());
            slice.Owner().SetLocalPosition(Vector3(0));
            slice.Owner().SetLocalEulerAngles({0, 0, StartAngle() - SliceAngle() * i});
            slice.Initialize(_wheelConfiguration->SliceConfigurations[i], i);
            _wheelSlices.emplace_back(&slice);
        }
        SetOnSlice(_currentSliceIndex);
    }

    /// To a random stop for a negative index. Ignored while it spins.
    void StartSpin(int spinToIndex) {
        if (!_routine.IsRunning() && CheckIndex(spinToIndex)) _routine = StartRoutine(Spin(spinToIndex));
    }

    int GetRandomSliceIndex() { return _random.Range(0, _wheelConfiguration->SlicesCount); }

    /// A random slice that the lose streak allows; it counts towards the streak.
    int GetRandomStopIndex() {
        const TConfiguration& config = *_wheelConfiguration;
        int index = GetRandomSliceIndex();
        if (!config.UseMinLoseStreakForExceptional) return index;

        const int streak = App().Preferences().Load(LoseStreakCounter, config.MinLoseStreak);
        if (streak < config.MinLoseStreak) {
            while (config.SliceConfigurations[index].ExceptionalReward) index = GetRandomSliceIndex();
            App().Preferences().Save(LoseStreakCounter, streak + 1);
        } else if (config.SliceConfigurations[index].ExceptionalReward) {
            App().Preferences().Save(LoseStreakCounter, 0);
        }
        return index;
    }

    /// The way forward from the current slice to this one, without the full turns.
    float GetAdditionalRotation(int targetIndex) const {
        const int count = _wheelConfiguration->SlicesCount;
        return SliceAngle() * ((targetIndex - _currentSliceIndex + count) % count);
    }

protected:
    virtual void OnStoppedOnIndex(int index) = 0;

private:
    /// Degrees a frame: a curve that takes all the speed away must not stall the wheel.
    static constexpr float MinSpeed = 0.1f;

    bool CheckIndex(int index) const {
        const bool isAllowed = index < _wheelConfiguration->SlicesCount;
        if (!isAllowed) Log::Error("{} has no slice {}", Owner().Name(), index);
        return isAllowed;
    }

    void SetOnSlice(int index) { Owner().SetLocalEulerAngles({0, 0, SliceAngle() * index}); }

    Routine Spin(int spinToIndex) {
        const TConfiguration& config = *_wheelConfiguration;
        const int target = spinToIndex < 0 ? GetRandomStopIndex() : spinToIndex;
        const float total = GetAdditionalRotation(target) + config.TimesToRotate * FullRotation;
        float speed = config.RotationStartSpeed;

        for (float progress = 0; progress < total;) {
            progress += speed;
            if (progress < total) {
                Owner().SetLocalRotation(Owner().LocalRotation() * FromEuler({0, 0, speed}));
            } else {
                SetOnSlice(target);
            }
            const float lost = config.Curve.Evaluate(Clamp01(progress / total));
            speed = std::max(config.RotationStartSpeed * (1 - lost), MinSpeed);
            co_await NextFrame{};
        }
        _currentSliceIndex = target;
        OnStoppedOnIndex(target);
    }

    Ref<TSlice> _wheelSliceTemplate;
    Ref<TConfiguration> _wheelConfiguration;

    int _currentSliceIndex = 0;
    std::vector<Ref<TSlice>> _wheelSlices;
    RandomSource _random;
    RoutineHandle _routine;
};

}  // namespace knockabout

#pragma once

#include "engine/fields/described.h"
#include "framework/core/utils/math_utils.h"

namespace knockabout {

class ContentValue;

/// A range with both ends included. In content: `[1, 2.5]`, one number for both ends, or `{min: 1, max: 2.5}`.
struct MinMaxFloat {
    static void Describe(Fields<MinMaxFloat>& fields);

    float RandomValue() const;
    float Clamp(float value) const { return value < Min ? Min : value > Max ? Max : value; }
    /// Not clamped.
    float ValueByRatio(float ratio) const { return Min + (Max - Min) * ratio; }
    /// Not clamped; 0 for a range without a length.
    float RatioByValue(float value) const { return Max == Min ? 0 : (value - Min) / (Max - Min); }

    float Min = 0;
    float Max = 0;
};

/// The same for whole numbers.
struct MinMaxInt {
    static void Describe(Fields<MinMaxInt>& fields);
    static constexpr MinMaxInt One() { return {1, 1}; }

    int RandomValue() const;
    int Clamp(int value) const { return value < Min ? Min : value > Max ? Max : value; }
    int ValueByRatio(float ratio, ValueRoundType roundType = ValueRoundType::Round) const;
    int RatioByValue(int value, ValueRoundType roundType = ValueRoundType::Round) const;

    int Min = 0;
    int Max = 0;
};

void ReadValue(const ContentValue& content, MinMaxFloat& range);
void ReadValue(const ContentValue& content, MinMaxInt& range);

}  // namespace knockabout

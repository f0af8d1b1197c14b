/*
 * Reads number ranges from content and draws or converts values along them. Both ReadValue
 * overloads share ReadEnds, where only the type of the ends differs. MinMaxInt does its ratio sums
 * in MinMaxFloat and rounds afterwards.
 */
#include "framework/core/values/min_max.h"

#include "engine/application.h"
#include "engine/core/random_source.h"
#include "engine/fields/fields.h"

namespace knockabout {
namespace {

template <class Range>
void ReadEnds(const ContentValue& content, Range& range) {
    // A single value stands for both ends, so 3 reads as 3 to 3.
    const std::vector<ContentValue> ends = content.IsList() ? content.Items() : std::vector{content, content};
    if (ends.size() != 2) content.Refuse("expected [min, max]");
    ReadValue(ends[0], range.Min);
    ReadValue(ends[1], range.Max);
}

MinMaxFloat AsFloats(const MinMaxInt& range) {
    return {static_cast<float>(range.Min), static_cast<float>(range.Max)};
}

}  // namespace

void MinMaxFloat::Describe(Fields<MinMaxFloat>& fields) {
    fields.Add("min", &MinMaxFloat::Min);
    fields.Add("max", &MinMaxFloat::Max);
}

float MinMaxFloat::RandomValue() const {
    return App().Random().Range(Min, Max);
}

void MinMaxInt::Describe(Fields<MinMaxInt>& fields) {
    fields.Add("min", &MinMaxInt::Min);
    fields.Add("max", &MinMaxInt::Max);
}

int MinMaxInt::RandomValue() const {
    // The integer Range leaves out its upper end, so one is added to make Max itself possible. Max
    // must be below the largest int, or the sum overflows.
    return App().Random().Range(Min, Max + 1);
}

int MinMaxInt::ValueByRatio(float ratio, ValueRoundType roundType) const {
    // From 1 to 4, a ratio of 0.5 gives 2.5, which Round takes to 2 and RoundUp to 3.
    return MathUtils::RoundToInt(AsFloats(*this).ValueByRatio(ratio), roundType);
}

int MinMaxInt::RatioByValue(int value, ValueRoundType roundType) const {
    return MathUtils::RoundToInt(AsFloats(*this).RatioByValue(static_cast<float>(value)), roundType);
}

void ReadValue(const ContentValue& content, MinMaxFloat& range) {
    ReadEnds(content, range);
}

void ReadValue(const ContentValue& content, MinMaxInt& range) {
    ReadEnds(content, range);
}

}  // namespace knockabout

#pragma once

#include <string>
#include <utility>

#include "engine/fields/fields.h"

namespace knockabout {

/// A setting with one value for each store. This build takes the Android one. In content: `{android: 1, ios: 2}`.
template <class T>
class MultiPlatformInfo {
public:
    static void Describe(Fields<MultiPlatformInfo>& fields) {
        fields.Add("android", &MultiPlatformInfo::_android);
        fields.Add("ios", &MultiPlatformInfo::_ios);
    }

    static MultiPlatformInfo AllInclude() requires std::is_same_v<T, bool> { return {true, true}; }

    MultiPlatformInfo() = default;
    MultiPlatformInfo(T android, T ios) : _android(std::move(android)), _ios(std::move(ios)) {}

    const T& Value() const { return _android; }

private:
    T _android{};
    T _ios{};
};

using MultiPlatformBoolInfo = MultiPlatformInfo<bool>;
using MultiPlatformIntInfo = MultiPlatformInfo<int>;
using MultiPlatformFloatInfo = MultiPlatformInfo<float>;
using MultiPlatformStringInfo = MultiPlatformInfo<std::string>;

}  // namespace knockabout

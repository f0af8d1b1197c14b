#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <type_traits>
#include <utility>

namespace knockabout {

struct Enumerator {
    std::string_view Name;
    int Value = 0;
};

namespace detail {

template <auto Value>
constexpr const char* Signature() {
    return __PRETTY_FUNCTION__;
}

/// Picks the enumerator's name out of a `Signature`; empty for a value that has none.
std::string_view NameInSignature(std::string_view signature);

constexpr int ProbeCount = 45;
constexpr int ProbedValue(int index) {
    return index <= 33 ? index - 1 : 1 << (index - 28);
}

template <class E, int... Index>
std::span<const Enumerator> Probe(std::integer_sequence<int, Index...>) {
    static constexpr const char* Signatures[] = {Signature<static_cast<E>(ProbedValue(Index))>()...};
    static Enumerator found[ProbeCount];
    static const std::size_t count = [] {
        std::size_t next = 0;
        for (int index = 0; index < ProbeCount; ++index) {
            const std::string_view name = NameInSignature(Signatures[index]);
            const int value = ProbedValue(index);
            if (!name.empty() && static_cast<int>(static_cast<E>(value)) == value) found[next++] = {name, value};
        }
        return next;
    }();
    return {found, count};
}

}  // namespace detail

/// The names of an `enum class`, as the compiler knows them. It finds the values from -1 to 32 and the powers of
/// two up to 65536, which covers plain enumerations and flag sets.
template <class E>
std::span<const Enumerator> EnumeratorsOf() {
    return detail::Probe<E>(std::make_integer_sequence<int, detail::ProbeCount>());
}

/// Empty for a value without a name.
template <class E>
std::string_view EnumName(E value) {
    for (const Enumerator& enumerator : EnumeratorsOf<E>()) {
        if (enumerator.Value == static_cast<int>(value)) return enumerator.Name;
    }
    return {};
}

template <class E>
std::optional<E> ParseEnum(std::string_view name) {
    for (const Enumerator& enumerator : EnumeratorsOf<E>()) {
        if (enumerator.Name == name) return static_cast<E>(enumerator.Value);
    }
    return std::nullopt;
}

/// Specialise as true for an enumeration whose values combine: it gains `|` and `Without`, and content may list
/// several of its names.
template <class E>
inline constexpr bool IsFlagSet = false;

template <class E>
requires IsFlagSet<E>
constexpr E operator|(E a, E b) {
    return static_cast<E>(static_cast<int>(a) | static_cast<int>(b));
}

template <class E>
requires IsFlagSet<E>
constexpr E Without(E flags, E removed) {
    return static_cast<E>(static_cast<int>(flags) & ~static_cast<int>(removed));
}

/// Whether the two sets share a flag.
template <class E>
requires IsFlagSet<E>
constexpr bool HasFlag(E flags, E wanted) {
    return (static_cast<int>(flags) & static_cast<int>(wanted)) != 0;
}

}  // namespace knockabout

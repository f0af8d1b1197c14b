#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace knockabout {

/// A handful of values by name, in the order they were added. It is saved like a `std::map`, and keeps that order.
template <class Value>
class OrderedDictionary {
public:
    using mapped_type = Value;
    using value_type = std::pair<std::string, Value>;

    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }
    std::size_t size() const { return _entries.size(); }

    auto find(std::string_view name) const { return std::ranges::find(_entries, name, &value_type::first); }
    bool contains(std::string_view name) const { return find(name) != end(); }

    /// At the end; nothing, if the name is taken.
    void emplace(std::string name, Value value) {
        if (!contains(name)) _entries.emplace_back(std::move(name), std::move(value));
    }
    void erase(std::string_view name) {
        if (const auto found = find(name); found != end()) _entries.erase(found);
    }
    void clear() { _entries.clear(); }

private:
    std::vector<value_type> _entries;
};

}  // namespace knockabout

#pragma once

#include <algorithm>
#include <span>
#include <stdexcept>
#include <utility>
#include <vector>

namespace knockabout {

/// A list that stops doubling once it is big, for when memory counts for more than speed.
template <class T>
class CustomList {
public:
    explicit CustomList(int bigCapacity = 10000) : _bigCapacity(bigCapacity) {}

    int Count() const { return _size; }
    int BigCapacity() const { return _bigCapacity; }
    /// Changes whenever the list does.
    int Version() const { return _version; }
    /// Every cell, also those not yet used.
    std::span<const T> Items() const { return _items; }

    int Capacity() const { return static_cast<int>(_items.size()); }
    /// Never drops an item.
    void SetCapacity(int capacity) {
        std::vector<T> cells(std::max(capacity, _size));
        std::move(_items.begin(), _items.begin() + _size, cells.begin());
        _items = std::move(cells);
        ++_version;
    }

    void Add(T item) {
        constexpr int Step = 4;
        if (_size == Capacity()) SetCapacity(_size > 0 && _size < _bigCapacity ? _size * 2 : _size + Step);
        _items[_size++] = std::move(item);
        ++_version;
    }

    void Clear() {
        std::fill_n(_items.begin(), std::exchange(_size, 0), T{});
        ++_version;
    }

    const T& operator[](int index) const { return _items[Checked(index)]; }
    void Set(int index, T item) {
        _items[Checked(index)] = std::move(item);
        ++_version;
    }

private:
    int Checked(int index) const {
        if (index < 0 || index >= _size) throw std::out_of_range("Out of range in CustomList");
        return index;
    }

    std::vector<T> _items;
    int _size = 0;
    int _version = 0;
    int _bigCapacity;
};

}  // namespace knockabout

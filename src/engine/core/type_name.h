#pragma once

#include <string>
#include <typeinfo>

namespace knockabout {

/// A class's name without namespaces, enclosing classes or template arguments.
std::string SimpleTypeName(const std::type_info& type);

template <class T>
const std::string& TypeName() {
    static const std::string name = SimpleTypeName(typeid(T));
    return name;
}

}  // namespace knockabout

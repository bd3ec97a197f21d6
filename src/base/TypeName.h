#pragma once

#include <string>
#include <typeinfo>

namespace korvane {

/// The readable name of a type without its namespaces: "Event" for `korvane::Event`,
/// "vector<int>" for a `std::vector<int>`.
std::string ShortTypeName(const std::type_info& a_type);

template <class T>
std::string ShortTypeName() {
    return ShortTypeName(typeid(T));
}

}  // namespace korvane

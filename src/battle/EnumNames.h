#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/TypeRegistry.h"

namespace korvane {

/// The published names of a battle enumeration's values. Data assets take a value by its name, and the
/// skill exporters write "Name.Value" into the Lua tables that the script module reads. Specialised
/// beside each enumeration:
///
///     template <> struct EnumNames<EBulletAction> {
///         static constexpr const char* kName = "EBulletAction";
///         static constexpr std::pair<const char*, EBulletAction> kValues[] = {{"Bomb", EBulletAction::Bomb}, ...};
///     };
template <class E>
struct EnumNames;

/// The name of a value, or nothing for an integer that the enumeration does not name.
template <class E>
std::optional<std::string_view> EnumValueName(E a_value) {
    for (const auto& [name, value] : EnumNames<E>::kValues)
        if (value == a_value)
            return std::string_view(name);
    return std::nullopt;
}

/// Makes the enumeration known to data assets by its names.
template <class E>
void RegisterEnumNames() {
    std::vector<std::pair<std::string, std::int64_t>> values;
    for (const auto& [name, value] : EnumNames<E>::kValues)
        values.emplace_back(name, static_cast<std::int64_t>(value));
    TypeRegistry::Get().RegisterEnum<E>(EnumNames<E>::kName, std::move(values));
}

}  // namespace korvane

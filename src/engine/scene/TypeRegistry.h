#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/scene/TypeInfo.h"

namespace korvane {

template <class T>
class Type;

/// Every described type by name and by C++ type, with the enumerations their fields use. Engine types
/// register themselves on first use; other floors register theirs at start-up, before anything is
/// loaded by name. Main thread only.
class TypeRegistry {
public:
    static TypeRegistry& Get();

    /// Describes `T` once: `T::kTypeName` names it and `T::Describe(Type<T>&)`, when present, lists
    /// its fields. Registering it again returns the first description.
    template <class T>
    const TypeInfo& Register();
    /// A type known only at run time, such as a script class. Throws when the name is taken.
    const TypeInfo& Add(TypeInfo::Definition a_definition);

    const TypeInfo* Find(std::string_view a_name) const;
    const TypeInfo* Find(std::type_index a_type) const;
    /// The description of an object's own type, or null.
    const TypeInfo* FindOf(const Object& a_object) const;

    template <class E>
    const EnumInfo& RegisterEnum(std::string a_name, std::vector<std::pair<std::string, std::int64_t>> a_values);
    const EnumInfo* FindEnum(std::type_index a_type) const;
    const EnumInfo* FindEnum(std::string_view a_name) const;

private:
    TypeRegistry() = default;

    std::vector<std::unique_ptr<TypeInfo>> m_types;
    std::map<std::string, const TypeInfo*, std::less<>> m_byName;
    std::unordered_map<std::type_index, const TypeInfo*> m_byCppType;
    std::vector<std::unique_ptr<EnumInfo>> m_enums;
    std::map<std::string, const EnumInfo*, std::less<>> m_enumsByName;
    std::unordered_map<std::type_index, const EnumInfo*> m_enumsByCppType;
    bool m_seeded = false;
};

/// The description of `T`, registering it on first use.
template <class T>
const TypeInfo& TypeOf() {
    // Not a guarded static: describing one type may ask for this same type again on the way.
    static const TypeInfo* s_type = nullptr;
    if (!s_type)
        s_type = &TypeRegistry::Get().Register<T>();
    return *s_type;
}

template <class E>
const EnumInfo& TypeRegistry::RegisterEnum(std::string a_name,
                                           std::vector<std::pair<std::string, std::int64_t>> a_values) {
    if (const EnumInfo* existing = FindEnum(typeid(E)))
        return *existing;
    auto info = std::make_unique<EnumInfo>(EnumInfo{std::move(a_name), std::move(a_values)});
    const EnumInfo& result = *info;
    m_enumsByName[result.name] = &result;
    m_enumsByCppType[typeid(E)] = &result;
    m_enums.push_back(std::move(info));
    return result;
}

}  // namespace korvane

#include "engine/scene/Type.h"

namespace korvane {

template <class T>
const TypeInfo& TypeRegistry::Register() {
    if (const TypeInfo* existing = Find(typeid(T)))
        return *existing;
    Type<T> type;
    if constexpr (requires(Type<T> & a_type) { T::Describe(a_type); })
        T::Describe(type);
    return Add(type.TakeDefinition());
}

}  // namespace korvane

#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/scene/FieldValue.h"

namespace korvane {

class TypeInfo;

/// The closed set of kinds a described field may have.
enum class EFieldKind {
    Bool,
    Int,
    Long,
    UInt,
    Float,
    Double,
    String,
    Enum,
    Vector2,
    Vector3,
    Vector4,
    Quaternion,
    Color,
    Rect,
    /// A reference to an engine object or component: `Handle<T>`.
    Object,
    /// A plain described struct, held by value.
    Struct,
    /// A `std::vector` of any other kind.
    List,
};

/// The names of an enumeration's values, for templates and scripts.
struct EnumInfo {
    std::string name;
    std::vector<std::pair<std::string, std::int64_t>> values;

    std::optional<std::int64_t> Find(std::string_view a_name) const;
    /// The name of a value, or null when the value has none.
    const std::string* NameOf(std::int64_t a_value) const;
};

/// What a field holds; a list's items have one of these too.
struct FieldShape {
    EFieldKind kind = EFieldKind::Int;
    /// Integer kinds: the range the C++ field holds.
    std::int64_t minimum = INT64_MIN;
    std::int64_t maximum = INT64_MAX;
    /// Enum: its names, when the enumeration was registered.
    const EnumInfo* enumInfo = nullptr;
    /// Object: the C++ type referred to, and whether an object is one.
    std::type_index objectType = typeid(void);
    bool (*accepts)(const Object*) = nullptr;
    /// Struct: its description.
    const TypeInfo* structType = nullptr;
    /// List: the items' shape.
    std::shared_ptr<const FieldShape> element;
};

/// One described field: its name, what it holds and how to read and write it on an instance. The
/// instance pointer is the one `TypeInfo::Cast` gives for the described type.
struct FieldInfo {
    std::string name;
    FieldShape shape;
    /// The type that declared the field; its `Cast` gives the pointer that `get` and `set` take.
    const TypeInfo* owner = nullptr;
    std::function<FieldValue(const void*)> get;
    /// Throws `FieldError` when the value does not fit the field.
    std::function<void(void*, const FieldValue&)> set;
    /// A property without a setter: cloning and loading leave it alone.
    bool readOnly = false;
};

/// One type's description, shared by template loading, cloning, script access and copying by
/// property name. Fields of the base types come first.
class TypeInfo {
public:
    using ECategory = ETypeCategory;

    const std::string& GetName() const { return m_name; }
    ECategory GetCategory() const { return m_category; }
    const TypeInfo* GetBase() const { return m_base; }
    std::type_index GetCppType() const { return m_cppType; }
    const std::vector<FieldInfo>& GetFields() const { return m_fields; }
    const FieldInfo* FindField(std::string_view a_name) const;
    /// Frame steps run from the lowest order up; equal orders run in creation order.
    int GetExecutionOrder() const { return m_executionOrder; }
    /// This type or one of its bases.
    bool IsA(const TypeInfo& a_other) const;
    bool CanCreate() const { return static_cast<bool>(m_factory); }
    /// A new instance: components and data assets only.
    std::unique_ptr<Object> Create() const;

    /// The instance as this type wants it, or null when the object is not of this type.
    void* Cast(Object& a_object) const;
    const void* Cast(const Object& a_object) const { return Cast(const_cast<Object&>(a_object)); }

    /// Read and write one of this type's fields on an object of this type.
    FieldValue GetField(const Object& a_object, const FieldInfo& a_field) const;
    void SetField(Object& a_object, const FieldInfo& a_field, const FieldValue& a_value) const;
    /// Read and write a field of an object by name; a missing field or a mismatched value throws
    /// `FieldError` naming the type and the field.
    FieldValue Get(const Object& a_object, std::string_view a_field) const;
    void Set(Object& a_object, std::string_view a_field, const FieldValue& a_value) const;

    /// A named method without arguments or with one value, for messages and delayed invokes.
    using Method = std::function<void(Object&, const FieldValue&)>;
    const Method* FindMethod(std::string_view a_name) const;

    /// For types that exist only at run time (script classes): the registry takes the result.
    struct Definition {
        std::string name;
        ECategory category = ECategory::Component;
        const TypeInfo* base = nullptr;
        std::type_index cppType = typeid(void);
        std::function<std::unique_ptr<Object>()> factory;
        std::function<void*(Object&)> cast;
        std::vector<FieldInfo> fields;
        std::vector<std::pair<std::string, Method>> methods;
        std::optional<int> executionOrder;
    };
    explicit TypeInfo(Definition a_definition);

private:
    std::string m_name;
    ECategory m_category;
    const TypeInfo* m_base;
    std::type_index m_cppType;
    std::function<std::unique_ptr<Object>()> m_factory;
    std::function<void*(Object&)> m_cast;
    std::vector<FieldInfo> m_fields;
    std::vector<std::pair<std::string, Method>> m_methods;
    int m_executionOrder = 0;
};

}  // namespace korvane

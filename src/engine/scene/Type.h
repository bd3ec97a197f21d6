/*
 * Turns C++ members into type-erased accessors that read and write them as `FieldValue`. `Type<T>`
 * gathers a definition: its constructor fills in identity, cast and factory, the chained calls add
 * base, fields, properties and methods, and `TakeDefinition` hands the result over at the end. For
 * a field, `FieldTraits` of the member's type supplies the shape and the two conversions, and the
 * builder wraps these in closures taking an untyped instance pointer. List, enum and struct traits
 * call other traits or descriptions in turn, so nested types work without extra code. A value that
 * does not fit is reported by throwing `FieldError`.
 */
#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/scene/TypeInfo.h"

namespace korvane {

// Callers here keep the address of the result as a base or struct link, so the description it
// refers to has to outlive the ones that point at it.
template <class T>
const TypeInfo& TypeOf();

/// How one C++ field type maps onto a `FieldValue`. Only the closed set of kinds has a mapping, so
/// describing a field of any other type fails to compile.
template <class M>
struct FieldTraits;

template <>
struct FieldTraits<bool> {
    static FieldShape Shape() { return {EFieldKind::Bool}; }
    static FieldValue Read(const bool& a_value) { return a_value; }
    static void Write(bool& a_out, const FieldValue& a_value) { a_out = a_value.AsBool(); }
};

// Integers travel as signed 64-bit values whatever their width. 8-bit and 16-bit types share the
// kind `Int` and differ only in their range: `std::uint8_t` gives `Int` with 0 to 255,
// `std::uint32_t` gives `UInt`.
template <class M>
requires(std::is_integral_v<M> && !std::is_same_v<M, bool>) struct FieldTraits<M> {
    // The upper half of an unsigned 64-bit range would not fit the `std::int64_t` that values pass
    // through.
    static_assert(sizeof(M) < 8 || std::is_signed_v<M>, "unsigned 64-bit fields are not a field kind");
    static FieldShape Shape() {
        FieldShape shape{EFieldKind::Int};
        if constexpr (sizeof(M) == 8)
            shape.kind = EFieldKind::Long;
        else if constexpr (sizeof(M) == 4 && std::is_unsigned_v<M>)
            shape.kind = EFieldKind::UInt;
        shape.minimum = static_cast<std::int64_t>(std::numeric_limits<M>::min());
        // For 8-byte types the shape's default maximum, `INT64_MAX`, is already right.
        if constexpr (sizeof(M) < 8)
            shape.maximum = static_cast<std::int64_t>(std::numeric_limits<M>::max());
        return shape;
    }
    static FieldValue Read(const M& a_value) { return static_cast<std::int64_t>(a_value); }
    static void Write(M& a_out, const FieldValue& a_value) {
        const std::int64_t value = a_value.AsInteger();
        // Checked before the cast, which would otherwise wrap: 300 written to a `std::uint8_t`
        // would become 44. As it throws first, the target keeps its old value.
        if (value < static_cast<std::int64_t>(std::numeric_limits<M>::min()) ||
            (sizeof(M) < 8 && value > static_cast<std::int64_t>(std::numeric_limits<M>::max())))
            throw FieldError("value " + std::to_string(value) + " is out of range");
        a_out = static_cast<M>(value);
    }
};

template <class M>
requires std::is_floating_point_v<M>
struct FieldTraits<M> {
    static FieldShape Shape() { return {sizeof(M) == 4 ? EFieldKind::Float : EFieldKind::Double}; }
    static FieldValue Read(const M& a_value) { return static_cast<double>(a_value); }
    static void Write(M& a_out, const FieldValue& a_value) {
        const double value = a_value.AsNumber();
        // Only finite values too large for a float are refused, so 1e39 throws while infinity and
        // NaN pass through. Values too small for a float are not errors; they round, possibly to
        // zero.
        if (sizeof(M) == 4 && std::isfinite(value) && std::fabs(value) > std::numeric_limits<float>::max())
            throw FieldError("value " + std::to_string(value) + " is out of range");
        a_out = static_cast<M>(value);
    }
};

template <>
struct FieldTraits<std::string> {
    static FieldShape Shape() { return {EFieldKind::String}; }
    static FieldValue Read(const std::string& a_value) { return a_value; }
    static void Write(std::string& a_out, const FieldValue& a_value) { a_out = a_value.AsString(); }
};

// Null is a possible answer, and the enum traits below allow for it.
const EnumInfo* FindEnumInfo(std::type_index a_type);

/// An enumeration takes its integer, or the name of a value when the enumeration is registered.
template <class M>
requires std::is_enum_v<M>
struct FieldTraits<M> {
    static FieldShape Shape() {
        FieldShape shape{EFieldKind::Enum};
        // The shape keeps the pointer found when the field is described, whereas `Write` looks the
        // names up again on each string it is given.
        shape.enumInfo = FindEnumInfo(typeid(M));
        return shape;
    }
    static FieldValue Read(const M& a_value) { return static_cast<std::int64_t>(a_value); }
    static void Write(M& a_out, const FieldValue& a_value) {
        if (a_value.Is<std::string>()) {
            const EnumInfo* info = FindEnumInfo(typeid(M));
            // An enumeration without registered names and a name that is not in the list end the
            // same way, with the exception below.
            const auto value = info ? info->Find(a_value.AsString()) : std::nullopt;
            if (!value)
                throw FieldError("no enumeration value named " + a_value.AsString());
            a_out = static_cast<M>(*value);
            return;
        }
        using U = std::underlying_type_t<M>;
        // Going through the underlying type's traits reuses their range check. That is the only
        // check on a number: an integer that fits the underlying type is accepted even if no
        // enumerator has it.
        U raw{};
        FieldTraits<U>::Write(raw, a_value);
        a_out = static_cast<M>(raw);
    }
};

// Shared conversions for types that `FieldValue` holds directly. The specialisations below inherit
// them and add only their kind.
template <class M>
struct ValueFieldTraits {
    static FieldValue Read(const M& a_value) { return a_value; }
    static void Write(M& a_out, const FieldValue& a_value) { a_out = a_value.As<M>(); }
};
template <>
struct FieldTraits<Vector2> : ValueFieldTraits<Vector2> {
    static FieldShape Shape() { return {EFieldKind::Vector2}; }
};
template <>
struct FieldTraits<Vector3> : ValueFieldTraits<Vector3> {
    static FieldShape Shape() { return {EFieldKind::Vector3}; }
};
template <>
struct FieldTraits<Vector4> : ValueFieldTraits<Vector4> {
    static FieldShape Shape() { return {EFieldKind::Vector4}; }
};
template <>
struct FieldTraits<Quaternion> : ValueFieldTraits<Quaternion> {
    static FieldShape Shape() { return {EFieldKind::Quaternion}; }
};
template <>
struct FieldTraits<Color> : ValueFieldTraits<Color> {
    static FieldShape Shape() { return {EFieldKind::Color}; }
};
template <>
struct FieldTraits<Rect> : ValueFieldTraits<Rect> {
    static FieldShape Shape() { return {EFieldKind::Rect}; }
};

/// A reference to an engine object: it reads null once the object is gone, and takes only objects
/// of its own type.
template <class T>
struct FieldTraits<Handle<T>> {
    static FieldShape Shape() {
        FieldShape shape{EFieldKind::Object};
        shape.objectType = typeid(T);
        // A null object gives false here, although `Write` takes null; callers that allow empty
        // references have to test for null themselves.
        shape.accepts = [](const Object* a_object) { return dynamic_cast<const T*>(a_object) != nullptr; };
        return shape;
    }
    static FieldValue Read(const Handle<T>& a_value) { return Handle<Object>(a_value.Get()); }
    static void Write(Handle<T>& a_out, const FieldValue& a_value) {
        Object* object = a_value.AsObject();
        T* typed = dynamic_cast<T*>(object);
        // A null cast result is an error only when there was an object to cast. Writing null is
        // valid and clears the handle.
        if (object && !typed)
            throw FieldError("object " + object->GetName() + " is of the wrong type");
        a_out = Handle<T>(typed);
    }
};

template <class E>
struct FieldTraits<std::vector<E>> {
    static FieldShape Shape() {
        FieldShape shape{EFieldKind::List};
        // The item shape is built recursively, so a list of lists of floats yields List, List,
        // Float.
        shape.element = std::make_shared<const FieldShape>(FieldTraits<E>::Shape());
        return shape;
    }
    static FieldValue Read(const std::vector<E>& a_value) {
        FieldList list;
        list.items.reserve(a_value.size());
        for (const E& item : a_value)
            list.items.push_back(FieldTraits<E>::Read(item));
        return list;
    }
    static void Write(std::vector<E>& a_out, const FieldValue& a_value) {
        const FieldList& list = a_value.AsList();
        // The new list is built aside and moved in at the end, so a bad item leaves the old list
        // whole. Items start from default values, not from the old list's items.
        std::vector<E> result(list.items.size());
        for (std::size_t i = 0; i < list.items.size(); ++i) {
            try {
                // Written to a local first because `std::vector<bool>` has no real `bool&` to pass
                // to `Write`.
                E item{};
                FieldTraits<E>::Write(item, list.items[i]);
                result[i] = std::move(item);
            } catch (const FieldError& error) {
                // Adds the position at this level, so nested lists give a path such as "item 2:
                // item 0: value 300 is out of range".
                throw FieldError("item " + std::to_string(i) + ": " + error.what());
            }
        }
        a_out = std::move(result);
    }
};

// Both take an untyped pointer, which must point to an instance of exactly the type that `a_type`
// describes.
FieldValue ReadStruct(const TypeInfo& a_type, const void* a_instance);
void WriteStruct(const TypeInfo& a_type, void* a_instance, const FieldValue& a_value);

/// A plain struct with its own description, held by value.
template <class M>
requires(std::is_class_v<M> && !std::is_base_of_v<Object, M> && requires { M::kTypeName; }) struct FieldTraits<M> {
    static FieldShape Shape() {
        FieldShape shape{EFieldKind::Struct};
        shape.structType = &TypeOf<M>();
        return shape;
    }
    static FieldValue Read(const M& a_value) { return ReadStruct(TypeOf<M>(), &a_value); }
    static void Write(M& a_out, const FieldValue& a_value) {
        // Work on a copy, so that a field that throws halfway leaves the target unchanged. The
        // copy starts with the current values, so whatever the call does not write is kept.
        M copy = a_out;
        WriteStruct(TypeOf<M>(), &copy, a_value);
        a_out = std::move(copy);
    }
};

/// The builder that a type's `Describe` fills in:
///
///     void GuiSliderButton::Describe(Type<GuiSliderButton>& a_type) {
///         a_type.Base<GuiControl>()
///               .Field("handle", &GuiSliderButton::handle)
///               .Field("moveSpeed", &GuiSliderButton::moveSpeed);
///     }
///
/// `Base` brings in the fields of the base's description (a component without one stands on
/// `Component`). `Property` maps a getter and a setter; `Method` names a member function that
/// messages and delayed invokes may call.
template <class T>
class Type {
public:
    Type() {
        m_definition.name = T::kTypeName;
        m_definition.cppType = typeid(T);
        if constexpr (std::is_base_of_v<Object, T>) {
            m_definition.category = T::kTypeCategory;
            // The pointer must be converted to `T*` before it becomes `void*`, because the field
            // closures cast it straight back to `T*`. With multiple inheritance the address of the
            // `Object` part may differ.
            m_definition.cast = [](Object& a_object) -> void* { return dynamic_cast<T*>(&a_object); };
            // The compile-time test keeps `make_unique<T>` from being instantiated for abstract
            // types or those without a default constructor. They simply get no factory.
            if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>)
                if (m_definition.category != TypeInfo::ECategory::Object)
                    m_definition.factory = [] { return std::unique_ptr<Object>(std::make_unique<T>()); };
            if constexpr (requires { typename T::DefaultBase; })
                if constexpr (!std::is_same_v<typename T::DefaultBase, T>)
                    m_definition.base = &TypeOf<typename T::DefaultBase>();
        } else {
            m_definition.category = TypeInfo::ECategory::Struct;
            m_definition.factory = nullptr;
        }
    }

    // Replaces the default base set by the constructor. There is one base link, so the last call
    // wins.
    template <class B>
    requires std::is_base_of_v<B, T> Type& Base() {
        m_definition.base = &TypeOf<B>();
        return *this;
    }

    // `C` is separate from `T` because a pointer to an inherited member has the base's type, even
    // when written as `&T::member`.
    template <class M, class C>
    requires std::is_base_of_v<C, T> Type& Field(std::string a_name, M C::*a_member) {
        // The owner stays null here; the `TypeInfo` constructor fills it in, as its address is not
        // known yet.
        FieldInfo field{std::move(a_name), FieldTraits<M>::Shape(), nullptr, nullptr};
        field.get = [a_member](const void* a_instance) {
            return FieldTraits<M>::Read(static_cast<const T*>(a_instance)->*a_member);
        };
        field.set = [a_member](void* a_instance, const FieldValue& a_value) {
            FieldTraits<M>::Write(static_cast<T*>(a_instance)->*a_member, a_value);
        };
        m_definition.fields.push_back(std::move(field));
        return *this;
    }

    /// A value read through `a_getter` and written through `a_setter` (null: read-only).
    template <class G, class S = std::nullptr_t>
    Type& Property(std::string a_name, G a_getter, S a_setter = nullptr) {
        using M = std::remove_cvref_t<std::invoke_result_t<G, const T&>>;
        // `M` is the getter's result without const and reference: `Transform::GetLocalPosition`
        // returns `const Vector3&`, so the shape is that of `Vector3`. The getter must be callable
        // on a const object.
        FieldInfo field{a_name, FieldTraits<M>::Shape(), nullptr, nullptr};
        field.get = [a_getter](const void* a_instance) {
            return FieldTraits<M>::Read(std::invoke(a_getter, *static_cast<const T*>(a_instance)));
        };
        if constexpr (std::is_same_v<S, std::nullptr_t>) {
            field.set = [a_name](void*, const FieldValue&) { throw FieldError(a_name + " is read-only"); };
        } else {
            field.set = [a_setter](void* a_instance, const FieldValue& a_value) {
                // The value is converted completely before the setter runs, so a mismatch throws
                // without the object being touched.
                M value{};
                FieldTraits<M>::Write(value, a_value);
                std::invoke(a_setter, *static_cast<T*>(a_instance), std::move(value));
            };
        }
        m_definition.fields.push_back(std::move(field));
        return *this;
    }

    // The argument sent with the call is ignored. An object that is not a `T` makes the reference
    // cast throw `std::bad_cast`.
    template <class C>
    requires std::is_base_of_v<C, T> Type& Method(std::string a_name, void (C::*a_method)()) {
        m_definition.methods.emplace_back(std::move(a_name), [a_method](Object& a_object, const FieldValue&) {
            (dynamic_cast<T&>(a_object).*a_method)();
        });
        return *this;
    }
    template <class C>
    requires std::is_base_of_v<C, T> Type& Method(std::string a_name, void (C::*a_method)(const FieldValue&)) {
        m_definition.methods.emplace_back(std::move(a_name),
                                          [a_method](Object& a_object, const FieldValue& a_argument) {
                                              (dynamic_cast<T&>(a_object).*a_method)(a_argument);
                                          });
        return *this;
    }

    // Stored as an optional, so an explicit 0 differs from not calling this, which leaves the
    // base's order in force.
    Type& ExecutionOrder(int a_order) {
        m_definition.executionOrder = a_order;
        return *this;
    }

    // Moves the definition out, so it must be the last call on the builder.
    TypeInfo::Definition TakeDefinition() { return std::move(m_definition); }

private:
    TypeInfo::Definition m_definition;
};

}  // namespace korvane

#pragma once

#include <any>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "engine/scene/TypeInfo.h"
#include "script/FieldConversion.h"
#include "script/Invoke.h"

namespace korvane {

/// Lua operators a class can bind.
enum class EOperator { Add, Subtract, Multiply, Divide, Modulo, Negate, Equal, Less, LessEqual, ToString, Length };

namespace script {

/// Where an entry goes: the proxies' members, the class table, its static properties, the proxies'
/// metatable (operators), the class table's metatable (constructors).
enum class ETable { Members, Table, Statics, Metatable, TableMeta };

/// The member `a_name` that `a_class` binds in `a_table`, made (and its closure set there and in
/// every derived class that does not bind that name itself) the first time.
Member& OwnMember(lua_State* a_L, ClassInfo& a_class, ETable a_table, const std::string& a_name);
/// The same for a property: instance ones in the members table, static ones in the statics table.
Property& OwnProperty(lua_State* a_L, ClassInfo& a_class, bool a_static, const std::string& a_name);
/// Instance methods are also in the class table, so that `Type.Method(object, ...)` works.
void AlsoInClassTable(lua_State* a_L, ClassInfo& a_class, const std::string& a_name);
/// Puts `a_function`, with the entry bound so far as its first upvalue, in the entry's place.
void Redirect(lua_State* a_L, ClassInfo& a_class, ETable a_table, const std::string& a_name, lua_CFunction a_function);
const char* EventOf(EOperator a_operator);

}  // namespace script

/// Binds the members of one class, as a list:
///
///     a_domain.Class<TimerManager>("TimerManager")
///         .Static("Get", &TimerManager::Get)
///         .Method("CreateTimer", &TimerManager::CreateTimer);
///
/// Binding a name again adds an overload; a derived class sees every member of its bound bases and
/// hides one by binding the same name.
template <class T>
class ClassBinder {
public:
    ClassBinder(ScriptRegistry& a_registry, script::ClassInfo& a_class) : m_registry(a_registry), m_class(a_class) {}

    /// What the reference says of the member bound just before this call, beyond its name and types,
    /// written once beside its binding: `.Method("CreateTimer", ...).Note("seconds; a count below 1 never ends")`.
    ClassBinder& Note(std::string a_text) {
        if (m_class.listed.empty())
            throw std::logic_error(m_class.name + ": a note with no member before it");
        m_class.listed.back().note = std::move(a_text);
        return *this;
    }

    /// A constructor, `Type(args...)`; bind several for overloads.
    template <class... A>
    ClassBinder& Constructor() {
        static_assert(!script::kIsEngineObject<T>, "the scene owns engine objects; bind a factory instead");
        auto make = [](A... a_args) { return T(std::forward<A>(a_args)...); };
        script::Member& member = Own(script::ETable::TableMeta, "__call", EMemberKind::Constructor, "new");
        Add(member, script::MakeFreeOverload<decltype(make), T>(make, 2, script::Types<A...>{}),
            EMemberKind::Constructor, m_class.name);
        return *this;
    }

    /// A constructor for a class that is neither copied nor moved: `Type(args...)` makes the object
    /// in place, shared between the host and the script.
    template <class... A>
    ClassBinder& SharedConstructor() {
        static_assert(!script::kIsEngineObject<T>, "the scene owns engine objects; bind a factory instead");
        auto make = [](A... a_args) { return std::make_shared<T>(std::forward<A>(a_args)...); };
        script::Member& member = Own(script::ETable::TableMeta, "__call", EMemberKind::Constructor, "new");
        Add(member, script::MakeFreeOverload<decltype(make), std::shared_ptr<T>>(make, 2, script::Types<A...>{}),
            EMemberKind::Constructor, m_class.name);
        return *this;
    }

    /// An instance method: a member function, or any callable whose first parameter is the object.
    template <class F>
    ClassBinder& Method(const std::string& a_name, F a_function) {
        script::Member& member = Own(script::ETable::Members, a_name, EMemberKind::Method);
        Add(member, script::MakeOverload<T>(std::move(a_function), 1, true), EMemberKind::Method, a_name);
        script::AlsoInClassTable(m_registry.L, m_class, a_name);
        return *this;
    }

    /// A function of the class table, `Type.Name(args...)`.
    template <class F>
    ClassBinder& Static(const std::string& a_name, F a_function) {
        static_assert(!script::Callable<F>::kMember, "a static is a free function");
        script::Member& member = Own(script::ETable::Table, a_name, EMemberKind::Static);
        Add(member, script::MakeOverload<T>(std::move(a_function), 1, false), EMemberKind::Static, a_name);
        return *this;
    }

    /// `object.name`: a getter and a setter (member functions, or callables taking the object
    /// first); pass nullptr for a missing one.
    template <class G, class S = std::nullptr_t>
    ClassBinder& Property(const std::string& a_name, G a_get, S a_set = nullptr) {
        script::Property& property = script::OwnProperty(m_registry.L, m_class, false, a_name);
        Accessors(property, a_name, std::move(a_get), std::move(a_set), true, EMemberKind::Property);
        return *this;
    }

    /// `object.name` from type-erased accessors, for fields that a type description lists: `a_type`
    /// is the field's C++ type, which the setter receives inside the std::any.
    ClassBinder& Property(const std::string& a_name, const std::type_info& a_type,
                          std::function<std::any(const T&)> a_get, std::function<void(T&, const std::any&)> a_set) {
        script::Property& property = script::OwnProperty(m_registry.L, m_class, false, a_name);
        Qualify(property, a_name);
        if (a_get)
            Add(property.get,
                script::MakeOverload<T>([get = std::move(a_get)](const T& a_self) { return get(a_self); }, 1, true),
                EMemberKind::Property, a_name);
        if (a_set) {
            script::Overload overload;
            struct Erased {
                const std::type_info* type;
                std::function<void(T&, const std::any&)> set;
            };
            overload.target = std::make_shared<Erased>(Erased{&a_type, std::move(a_set)});
            overload.invoke = [](lua_State* a_L, const script::Overload& a_overload, const script::Member& a_member) {
                const auto& erased = *static_cast<const Erased*>(a_overload.target.get());
                const script::Where where{&a_member, 2, a_member.role};
                T* self = script::ToWritable<T>(a_L, 1, where);
                const auto& readers = script::RegistryOf(a_L).anyReaders;
                const auto reader = readers.find(*erased.type);
                if (reader == readers.end())
                    script::RaiseUnbound(a_L, erased.type->name());
                erased.set(*self, reader->second(a_L, 2, &where));
                return 0;
            };
            overload.minArgs = overload.maxArgs = 2;
            overload.self = 1;
            property.set.overloads.push_back(std::move(overload));
        }
        return *this;
    }

    /// `object.name` read from and written to a data member; a const one is read-only. A value type is
    /// copied; a list or a record inside the object is handed out through the object.
    template <class V, class C>
    ClassBinder& Field(const std::string& a_name, V C::*a_field) {
        return DataMember(a_name, a_field, EMemberKind::Field);
    }

    /// A data member that the type presents as a property: used as `Field` is, listed as a property.
    template <class V, class C>
    ClassBinder& AutoProperty(const std::string& a_name, V C::*a_field) {
        return DataMember(a_name, a_field, EMemberKind::Property);
    }

    /// `Type.name` read from and written to a static variable (read-only when const), copied out.
    template <class V>
    ClassBinder& StaticField(const std::string& a_name, V* a_variable) {
        script::Property& property = script::OwnProperty(m_registry.L, m_class, true, a_name);
        auto get = [a_variable]() -> const V& { return *a_variable; };
        if constexpr (std::is_const_v<V>) {
            return Accessors(property, a_name, get, nullptr, false, EMemberKind::StaticField);
        } else {
            auto set = [a_variable](const V& a_value) { *a_variable = a_value; };
            return Accessors(property, a_name, get, set, false, EMemberKind::StaticField);
        }
    }

    /// `Type.name` through a getter and a setter without an object; either may be nullptr.
    template <class G, class S = std::nullptr_t>
    ClassBinder& StaticProperty(const std::string& a_name, G a_get, S a_set = nullptr) {
        script::Property& property = script::OwnProperty(m_registry.L, m_class, true, a_name);
        return Accessors(property, a_name, std::move(a_get), std::move(a_set), false, EMemberKind::StaticProperty);
    }

    /// One operator overload from any callable, e.g. `(const LFloat&, int) -> LFloat`. The operand
    /// that is not of this class may come first: Lua calls the metamethod of either.
    template <class F>
    ClassBinder& Operator(EOperator a_operator, F a_function) {
        const char* event = script::EventOf(a_operator);
        script::Member& member = Own(script::ETable::Metatable, event, EMemberKind::Operator, event);
        member.isOperator = true;
        member.unary = a_operator == EOperator::Negate || a_operator == EOperator::Length;
        Add(member, script::MakeOverload<T>(std::move(a_function), 1, false), EMemberKind::Operator, event);
        return *this;
    }

    /// `+ - * /` wherever C++ defines them: between two of this class, and with each of `Other` on
    /// either side (`int`, `float`... for mixing with Lua numbers).
    template <class... Other>
    ClassBinder& Arithmetic() {
        Binary<std::plus<>, Other...>(EOperator::Add);
        Binary<std::minus<>, Other...>(EOperator::Subtract);
        Binary<std::multiplies<>, Other...>(EOperator::Multiply);
        Binary<std::divides<>, Other...>(EOperator::Divide);
        return *this;
    }
    template <class... Other>
    ClassBinder& Modulo() {
        return Binary<std::modulus<>, Other...>(EOperator::Modulo);
    }
    ClassBinder& Negate() {
        return Operator(EOperator::Negate, [](const T& a_value) { return -a_value; });
    }
    /// `<` and `<=` (and so `>` and `>=`), with each of `Other` on either side where C++ allows.
    template <class... Other>
    ClassBinder& Comparisons() {
        Binary<std::less<>, Other...>(EOperator::Less);
        return Binary<std::less_equal<>, Other...>(EOperator::LessEqual);
    }
    /// `==` between two of this class by C++ equality; without it, two proxies are equal when they
    /// are the same object.
    ClassBinder& Equality() {
        return Operator(EOperator::Equal, [](const T& a_left, const T& a_right) { return a_left == a_right; });
    }
    template <class F>
    ClassBinder& ToString(F a_function) {
        return Operator(EOperator::ToString, std::move(a_function));
    }

    /// `object.name` for every field that the type's description lists, read and written through
    /// that description, so that templates, cloning and scripts share one list of fields.
    ClassBinder& Described(const TypeInfo& a_type) {
        static_assert(script::kIsEngineObject<T>, "only engine objects have descriptions");
        for (const FieldInfo& field : a_type.GetFields()) {
            script::Property& property = script::OwnProperty(m_registry.L, m_class, false, field.name);
            Qualify(property, field.name);
            property.get.overloads.clear();
            property.set.overloads.clear();
            property.get.overloads.push_back(DescribedAccessor(a_type, field, false));
            if (!field.readOnly)
                property.set.overloads.push_back(DescribedAccessor(a_type, field, true));
            const bool writable = !field.readOnly;
            const FieldShape shape = field.shape;
            m_class.listed.push_back(
                MemberInfo{field.name, EMemberKind::Property, [shape, writable](const ScriptRegistry&) {
                               return script::AccessText(script::ShapeName(shape), true, writable);
                           }});
        }
        return *this;
    }

    /// For a class held by shared pointer: an object for which `a_destroyed` (a lambda without
    /// captures, taking `const T&`) is true reads as destroyed, so that using it is a Lua error.
    template <class F>
    ClassBinder& DestroyedWhen(F) {
        static_assert(std::is_empty_v<F> && std::is_default_constructible_v<F>, "a lambda without captures");
        m_class.destroyed = [](const void* a_object) { return F{}(*static_cast<const T*>(a_object)); };
        return *this;
    }

    script::ClassInfo& Info() { return m_class; }

private:
    static script::Overload DescribedAccessor(const TypeInfo& a_type, const FieldInfo& a_field, bool a_set) {
        struct Target {
            const TypeInfo* type;
            const FieldInfo* field;
        };
        script::Overload overload;
        overload.target = std::make_shared<Target>(Target{&a_type, &a_field});
        overload.invoke = a_set ? [](lua_State* a_L, const script::Overload& a_overload, const script::Member& a_member) {
            const auto& target = *static_cast<const Target*>(a_overload.target.get());
            const script::Where where{&a_member, 2, a_member.role};
            T* self = script::ToObject<T>(a_L, 1, where);
            FieldValue value;
            try {
                value = ReadFieldValue(a_L, 2, target.field->shape);
            } catch (const FieldError& error) {
                script::Raise(a_L, &a_member, std::string("value: ") + error.what());
            }
            target.type->SetField(static_cast<Object&>(*self), *target.field, value);
            return 0;
        }
                                : [](lua_State* a_L, const script::Overload& a_overload, const script::Member& a_member) {
                                      const auto& target = *static_cast<const Target*>(a_overload.target.get());
                                      const script::Where where{&a_member, 2, a_member.role};
                                      T* self = script::ToObject<T>(a_L, 1, where);
                                      PushFieldValue(a_L, target.type->GetField(static_cast<const Object&>(*self), *target.field));
                                      return 1;
                                  };
        overload.minArgs = overload.maxArgs = a_set ? 2 : 1;
        overload.self = 1;
        overload.selfClass = nullptr;
        return overload;
    }

    template <class Op, class... Other>
    ClassBinder& Binary(EOperator a_operator) {
        if constexpr (std::is_invocable_v<Op, const T&, const T&>)
            Operator(a_operator, [](const T& a_left, const T& a_right) { return Op{}(a_left, a_right); });
        (MixedBinary<Op, Other>(a_operator), ...);
        return *this;
    }
    template <class Op, class O>
    void MixedBinary(EOperator a_operator) {
        if constexpr (std::is_invocable_v<Op, const T&, O>)
            Operator(a_operator, [](const T& a_left, O a_right) { return Op{}(a_left, a_right); });
        if constexpr (std::is_invocable_v<Op, O, const T&>)
            Operator(a_operator, [](O a_left, const T& a_right) { return Op{}(a_left, a_right); });
    }

    script::Property& Prop(const std::string& a_name) {
        return script::OwnProperty(m_registry.L, m_class, false, a_name);
    }

    template <class V, class C>
    ClassBinder& DataMember(const std::string& a_name, V C::*a_field, EMemberKind a_kind) {
        static_assert(std::is_base_of_v<C, T>, "the field belongs to another class");
        // A field is the script's to change, unless it is const or lies in what is read-only.
        auto get = [a_field](const T& a_self) -> V& { return const_cast<V&>(a_self.*a_field); };
        if constexpr (std::is_const_v<V> || !std::is_copy_assignable_v<V>) {
            return Accessors(Prop(a_name), a_name, get, nullptr, true, a_kind);
        } else {
            auto set = [a_field](T& a_self, const V& a_value) { a_self.*a_field = a_value; };
            return Accessors(Prop(a_name), a_name, get, set, true, a_kind);
        }
    }

    void Qualify(script::Property& a_property, const std::string& a_name) {
        a_property.get.name = a_property.set.name = m_class.name + "." + a_name;
        a_property.get.owner = a_property.set.owner = &m_class;
        a_property.set.role = "value";
    }

    template <class G, class S>
    ClassBinder& Accessors(script::Property& a_property, const std::string& a_name, G a_get, S a_set, bool a_instance,
                           EMemberKind a_kind) {
        Qualify(a_property, a_name);
        a_property.get.overloads.clear();
        a_property.set.overloads.clear();
        if constexpr (!std::is_null_pointer_v<G>) {
            a_property.get.overloads.push_back(script::MakeOverload<T>(std::move(a_get), 1, a_instance));
            a_property.get.overloads.back().selfClass = &m_class;
        }
        if constexpr (!std::is_null_pointer_v<S>) {
            a_property.set.overloads.push_back(script::MakeOverload<T>(std::move(a_set), 1, a_instance));
            a_property.set.overloads.back().selfClass = &m_class;
        }
        m_class.listed.push_back(MemberInfo{
            a_name, a_kind, [](const ScriptRegistry& a_registry) {
                if constexpr (!std::is_null_pointer_v<G>)
                    return script::AccessText(script::NameOf<typename script::Callable<G>::Result>(a_registry), true,
                                              !std::is_null_pointer_v<S>);
                else
                    return script::AccessText(script::NameOf<script::LastParam<S>>(a_registry), false, true);
            }});
        return *this;
    }

    script::Member& Own(script::ETable a_table, const std::string& a_name, EMemberKind,
                        const std::string& a_shown = {}) {
        script::Member& member = script::OwnMember(m_registry.L, m_class, a_table, a_name);
        member.name = m_class.name + "." + (a_shown.empty() ? a_name : a_shown);
        member.owner = &m_class;
        if (member.overloads.empty() && !m_registry.redirections.empty()) {
            const auto redirection = m_registry.redirections.find(member.name);
            if (redirection != m_registry.redirections.end())
                script::Redirect(m_registry.L, m_class, a_table, a_name, redirection->second);
        }
        return member;
    }

    void Add(script::Member& a_member, script::Overload a_overload, EMemberKind a_kind, const std::string& a_name) {
        a_overload.selfClass = &m_class;
        m_class.listed.push_back(MemberInfo{a_name, a_kind, a_overload.describe});
        a_member.overloads.push_back(std::move(a_overload));
    }

    ScriptRegistry& m_registry;
    script::ClassInfo& m_class;
};

/// Binds an enumeration as a table of integers: `EGuiState.Opened`.
template <class E>
class EnumBinder {
public:
    EnumBinder(lua_State* a_L, ScriptRegistry::EnumInfo& a_info, int a_table)
        : m_L(a_L), m_info(a_info), m_table(a_table) {}

    EnumBinder& Value(const std::string& a_name, E a_value) {
        const auto number = static_cast<long long>(a_value);
        m_info.values.emplace_back(a_name, number);
        lua_rawgeti(m_L, LUA_REGISTRYINDEX, m_table);
        lua_pushinteger(m_L, static_cast<lua_Integer>(number));
        lua_setfield(m_L, -2, a_name.c_str());
        lua_pop(m_L, 1);
        return *this;
    }

private:
    lua_State* m_L;
    ScriptRegistry::EnumInfo& m_info;
    int m_table;
};

}  // namespace korvane

#pragma once

#include <utility>
#include <vector>

#include "base/MergeSort.h"
#include "script/ClassBinder.h"
#include "script/ScriptValue.h"

namespace korvane {
namespace script {

/// The element access of one list class; the list's `__index` and `__newindex` use it for integer keys.
struct ListOps {
    int (*get)(lua_State*) = nullptr;
    int (*set)(lua_State*) = nullptr;
};

ClassInfo& CreateClass(lua_State* a_L, std::size_t a_id, const std::type_info& a_type, const std::string& a_name,
                       ClassInfo* a_base, void* (*a_toBase)(void*), bool a_isValue, void (*a_destroy)(Proxy*),
                       bool a_collect, bool a_global);
/// Makes `a_class` a list: integer keys index its elements from 1, and `#` is its length.
void MakeList(lua_State* a_L, ClassInfo& a_class, const ListOps& a_ops);

template <class T>
struct List {
    using Vector = std::vector<T>;

    static Vector& Self(lua_State* a_L, const Member& a_member) {
        return *ToObject<Vector>(a_L, 1, Where{&a_member, 2});
    }
    static int Get(lua_State* a_L) {
        static const Member member{"List.[]", {}};
        return Guarded(a_L, &member, [&] {
            const Vector& list = Self(a_L, member);
            const auto index = Stack<lua_Integer>::Get(a_L, 2, Where{&member, 2, "index"});
            if (index < 1 || static_cast<std::size_t>(index) > list.size()) {
                lua_pushnil(a_L);
            } else {
                // An element is handed out as a copy (or, for a list of shared pointers, as the object):
                // clearing or growing the list moves its elements, so none may be held in place.
                decltype(auto) element = list[static_cast<std::size_t>(index - 1)];
                PushResult<decltype(element)>(a_L, std::forward<decltype(element)>(element), 0);
            }
            return 1;
        });
    }
    /// `list[i] = v` replaces an element; one past the end appends, as with a Lua sequence.
    static int Set(lua_State* a_L) {
        static const Member member{"List.[]", {}};
        return Guarded(a_L, &member, [&] {
            Vector& list = Self(a_L, member);
            CheckWritable(a_L, 1, Where{&member, 2});
            const auto index = Stack<lua_Integer>::Get(a_L, 2, Where{&member, 2, "index"});
            auto stored = Arg<const T&>::Get(a_L, 3, Where{&member, 3, "value"});
            if (index >= 1 && static_cast<std::size_t>(index) <= list.size())
                list[static_cast<std::size_t>(index - 1)] = Arg<const T&>::Pass(stored);
            else if (static_cast<std::size_t>(index) == list.size() + 1)
                list.push_back(Arg<const T&>::Pass(stored));
            else
                Raise(a_L, &member,
                      "index " + std::to_string(index) + " is outside 1.." + std::to_string(list.size() + 1));
            return 0;
        });
    }
};

template <class T>
const ClassInfo& ListClass(lua_State* a_L) {
    using Vector = std::vector<T>;
    ScriptRegistry& registry = RegistryOf(a_L);
    if (const ClassInfo* known = registry.Find<Vector>())
        return *known;
    ClassInfo& info = CreateClass(a_L, TypeId<Vector>(), typeid(Vector), NameOf<Vector>(registry), nullptr, nullptr,
                                  false, nullptr, true, false);
    static const ListOps ops{&List<T>::Get, &List<T>::Set};
    MakeList(a_L, info, ops);
    ClassBinder<Vector> binder(registry, info);
    binder.Method("Add", [](Vector& a_list, const T& a_value) { a_list.push_back(a_value); })
        .Method("Clear", [](Vector& a_list) { a_list.clear(); })
        .Operator(EOperator::Length, [](const Vector& a_list) { return static_cast<lua_Integer>(a_list.size()); });
    // Script objects sort by a script's comparison: negative when the first goes first. The sort
    // works on a copy, so a comparison that changes the list or fails leaves it whole.
    if constexpr (std::is_same_v<T, ScriptValue>)
        binder.Method("Sort", [](Vector& a_list, const Callback<int(ScriptValue, ScriptValue)>& a_compare) {
            Vector sorted = a_list;
            MergeSort(sorted, [&](const ScriptValue& a_left, const ScriptValue& a_right) {
                return a_compare(a_left, a_right) < 0;
            });
            a_list = std::move(sorted);
        });
    return info;
}

}  // namespace script
}  // namespace korvane

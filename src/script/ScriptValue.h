#pragma once

#include <lua.hpp>

#include <memory>

namespace korvane {
namespace script {
struct Core;
}

/// Any Lua value held from C++: a table, a function or a proxy keeps its identity, so pushing it
/// back gives the script the very same value. Copies share the value. Once the domain is closed a
/// held value pushes as nil.
class ScriptValue {
public:
    ScriptValue() = default;
    /// Holds the value at `a_index` of `a_L`.
    ScriptValue(lua_State* a_L, int a_index);

    void Push(lua_State* a_L) const;
    bool IsNil() const { return !m_ref; }
    /// Whether this value lives in the domain that `a_L` belongs to, and that domain is open.
    bool BelongsTo(lua_State* a_L) const;
    /// The main state of the domain this value lives in; null once that domain is closed.
    lua_State* MainState() const;

private:
    struct Ref {
        Ref(std::shared_ptr<script::Core> a_core, int a_ref) : core(std::move(a_core)), ref(a_ref) {}
        Ref(const Ref&) = delete;
        Ref& operator=(const Ref&) = delete;
        ~Ref();

        std::shared_ptr<script::Core> core;
        int ref;
    };
    std::shared_ptr<const Ref> m_ref;
};

}  // namespace korvane

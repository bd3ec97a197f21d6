#include "script/ScriptDomain.h"

#include <cstring>
#include <stdexcept>

#include "base/TypeName.h"
#include "script/ScriptModule.h"

namespace korvane {
namespace script {
namespace {

/// The registry key of the weak table that maps a script function's address to the function, so a
/// callback made from it is handed back to the script as that same function.
const char kFunctions = 0;

std::string MessageOf(lua_State* a_L, int a_index) {
    if (lua_type(a_L, a_index) == LUA_TSTRING)
        return lua_tostring(a_L, a_index);
    if (luaL_callmeta(a_L, a_index, "__tostring") && lua_type(a_L, -1) == LUA_TSTRING) {
        std::string text = lua_tostring(a_L, -1);
        lua_pop(a_L, 1);
        return text;
    }
    return std::string("(error object is a ") + luaL_typename(a_L, a_index) + " value)";
}

int Panic(lua_State* a_L) {
    // Reached only by an error outside any protected call; unwinding as a C++ exception keeps the
    // process alive and the message intact.
    throw ScriptError(MessageOf(a_L, -1));
}

/// Runs `a_body` in protected mode with the traceback handler; it gets the top `a_count` values.
template <class F>
void Protected(lua_State* a_L, int a_count, F&& a_body) {
    const int base = lua_gettop(a_L) - a_count;
    lua_pushcfunction(a_L, &MessageHandler);
    lua_insert(a_L, base + 1);
    lua_pushcfunction(a_L, [](lua_State* a_L) -> int {
        auto& body = *static_cast<std::remove_reference_t<F>*>(lua_touserdata(a_L, 1));
        lua_remove(a_L, 1);
        return Guarded(a_L, nullptr, [&] { return body(a_L); });
    });
    lua_insert(a_L, base + 2);
    lua_pushlightuserdata(a_L, &a_body);
    lua_insert(a_L, base + 3);
    if (lua_pcall(a_L, a_count + 1, 0, base + 1) != LUA_OK) {
        ScriptError error = MakeError(a_L, -1);
        lua_settop(a_L, base);
        throw error;
    }
    lua_settop(a_L, base);
}

void PushStd(lua_State* a_L, const std::any& a_value) {
    const std::type_info& type = a_value.type();
    if (!a_value.has_value())
        lua_pushnil(a_L);
    else if (type == typeid(bool))
        lua_pushboolean(a_L, std::any_cast<bool>(a_value));
    else if (type == typeid(int))
        lua_pushinteger(a_L, std::any_cast<int>(a_value));
    else if (type == typeid(long long))
        lua_pushinteger(a_L, std::any_cast<long long>(a_value));
    else if (type == typeid(long))
        lua_pushinteger(a_L, std::any_cast<long>(a_value));
    else if (type == typeid(unsigned))
        lua_pushinteger(a_L, std::any_cast<unsigned>(a_value));
    else if (type == typeid(float))
        lua_pushnumber(a_L, std::any_cast<float>(a_value));
    else if (type == typeid(double))
        lua_pushnumber(a_L, std::any_cast<double>(a_value));
    else if (type == typeid(std::string))
        Stack<std::string>::Push(a_L, std::any_cast<const std::string&>(a_value));
    else if (type == typeid(const char*))
        Stack<const char*>::Push(a_L, std::any_cast<const char*>(a_value));
    else if (type == typeid(ScriptValue))
        std::any_cast<const ScriptValue&>(a_value).Push(a_L);
    else
        throw std::logic_error("an object of C++ type " + ShortTypeName(type) + " cannot cross into the script");
}

template <class T>
void AddReader(ScriptRegistry& a_registry) {
    a_registry.anyReaders[typeid(T)] = [](lua_State* a_L, int a_index, const void* a_where) -> std::any {
        return Stack<T>::Get(a_L, a_index, *static_cast<const Where*>(a_where));
    };
}

}  // namespace

std::string BasicName(const std::type_info& a_type) {
    if (a_type == typeid(bool))
        return "bool";
    if (a_type == typeid(int))
        return "int";
    if (a_type == typeid(unsigned))
        return "uint";
    if (a_type == typeid(long long) || a_type == typeid(long))
        return "long";
    if (a_type == typeid(float))
        return "float";
    if (a_type == typeid(double))
        return "double";
    if (a_type == typeid(std::string))
        return "string";
    return "object";
}

int MessageHandler(lua_State* a_L) {
    Core& core = *RegistryOf(a_L).core;
    if (core.reraised != LUA_NOREF) {
        // The error a C++ frame raised again: its traceback is the one taken where it began.
        lua_rawgeti(a_L, LUA_REGISTRYINDEX, core.reraised);
        const bool same = lua_rawequal(a_L, -1, 1);
        lua_pop(a_L, 1);
        luaL_unref(a_L, LUA_REGISTRYINDEX, core.reraised);
        core.reraised = LUA_NOREF;
        if (same) {
            lua_settop(a_L, 1);
            return 1;
        }
    }
    core.message = MessageOf(a_L, 1);
    luaL_traceback(a_L, a_L, nullptr, 1);
    core.traceback = lua_tostring(a_L, -1);
    lua_settop(a_L, 1);
    return 1;
}

ScriptError MakeError(lua_State* a_L, int a_index) {
    Core& core = *RegistryOf(a_L).core;
    std::string traceback;
    traceback.swap(core.traceback);
    std::string message;
    message.swap(core.message);
    // Outside the handler no metamethod may run: an error here would have nothing to catch it.
    if (lua_type(a_L, a_index) == LUA_TSTRING)
        message = lua_tostring(a_L, a_index);
    else if (message.empty())
        message = std::string("(error object is a ") + luaL_typename(a_L, a_index) + " value)";
    return ScriptError(message, std::move(traceback), std::make_shared<const ScriptValue>(a_L, a_index));
}

void RememberFunction(lua_State* a_L, int a_index) {
    const int index = lua_absindex(a_L, a_index);
    lua_rawgetp(a_L, LUA_REGISTRYINDEX, &kFunctions);
    lua_pushvalue(a_L, index);
    lua_rawsetp(a_L, -2, lua_topointer(a_L, index));
    lua_pop(a_L, 1);
}

bool PushRememberedFunction(lua_State* a_L, const CallbackKey& a_key) {
    if (a_key.words[2] != kScriptFunctionTag ||
        a_key.words[1] != reinterpret_cast<std::uintptr_t>(RegistryOf(a_L).core.get()))
        return false;
    lua_rawgetp(a_L, LUA_REGISTRYINDEX, &kFunctions);
    const bool found = lua_rawgetp(a_L, -1, reinterpret_cast<const void*>(a_key.words[0])) == LUA_TFUNCTION;
    lua_remove(a_L, -2);
    if (!found)
        lua_pop(a_L, 1);
    return found;
}

std::any Stack<std::any>::Get(lua_State* a_L, int a_index, const Where&) {
    switch (lua_type(a_L, a_index)) {
        case LUA_TNONE:
        case LUA_TNIL:
            return {};
        case LUA_TBOOLEAN:
            return lua_toboolean(a_L, a_index) != 0;
        case LUA_TNUMBER:
            if (lua_isinteger(a_L, a_index))
                return static_cast<long long>(lua_tointeger(a_L, a_index));
            return static_cast<double>(lua_tonumber(a_L, a_index));
        case LUA_TSTRING:
            return Stack<std::string>::Get(a_L, a_index, Where{});
        default:
            return ScriptValue(a_L, a_index);
    }
}

void Stack<std::any>::Push(lua_State* a_L, const std::any& a_value) {
    const auto& pushers = RegistryOf(a_L).anyPushers;
    if (const auto found = pushers.find(a_value.type()); found != pushers.end())
        found->second(a_L, a_value);
    else
        PushStd(a_L, a_value);
}

}  // namespace script

ScriptValue::ScriptValue(lua_State* a_L, int a_index) {
    if (lua_isnoneornil(a_L, a_index))
        return;
    lua_pushvalue(a_L, a_index);
    const int ref = luaL_ref(a_L, LUA_REGISTRYINDEX);
    m_ref = std::make_shared<const Ref>(script::RegistryOf(a_L).core, ref);
    ++m_ref->core->heldValues;
}

ScriptValue::Ref::~Ref() {
    --core->heldValues;
    if (core->L)
        luaL_unref(core->L, LUA_REGISTRYINDEX, ref);
}

void ScriptValue::Push(lua_State* a_L) const {
    if (BelongsTo(a_L))
        lua_rawgeti(a_L, LUA_REGISTRYINDEX, m_ref->ref);
    else
        lua_pushnil(a_L);
}

bool ScriptValue::BelongsTo(lua_State* a_L) const {
    return m_ref && m_ref->core->L && m_ref->core == script::RegistryOf(a_L).core;
}

lua_State* ScriptValue::MainState() const {
    return m_ref ? m_ref->core->L : nullptr;
}

ScriptDomain::ScriptDomain() : m_registry(std::make_unique<ScriptRegistry>()) {
    lua_State* L = luaL_newstate();
    if (!L)
        throw std::runtime_error("cannot make a Lua state");
    *static_cast<ScriptRegistry**>(lua_getextraspace(L)) = m_registry.get();
    m_registry->L = L;
    m_registry->core = std::make_shared<script::Core>();
    m_registry->core->L = L;
    lua_atpanic(L, &script::Panic);
    luaL_openlibs(L);
    // Scripts load text only, like the host: Lua's bytecode loader is not safe against damaged
    // input, and a script may load what a server sent. An environment is passed on only when one
    // was given, nil included: a chunk loaded without one sees the globals, as in stock Lua.
    const char* const textOnly =
        "local load, loadfile, select = load, loadfile, select "
        "_G.load = function(chunk, name, _, ...) "
        "  if select('#', ...) == 0 then return load(chunk, name, 't') end "
        "  return load(chunk, name, 't', (...)) end "
        "_G.loadfile = function(file, _, ...) "
        "  if select('#', ...) == 0 then return loadfile(file, 't') end "
        "  return loadfile(file, 't', (...)) end "
        "_G.dofile = function(file) local f = assert(loadfile(file, 't')) return f() end";
    if (luaL_loadbufferx(L, textOnly, std::strlen(textOnly), "=korvane", "t") != LUA_OK ||
        lua_pcall(L, 0, 0, 0) != LUA_OK)
        throw std::runtime_error("cannot set up the script domain");

    lua_newtable(L);
    lua_createtable(L, 0, 1);
    lua_pushliteral(L, "v");
    lua_setfield(L, -2, "__mode");
    lua_setmetatable(L, -2);
    lua_rawsetp(L, LUA_REGISTRYINDEX, &script::kFunctions);

    m_registry->anyPushers[typeid(ScriptValue)] = [](lua_State* a_L, const std::any& a_value) {
        std::any_cast<const ScriptValue&>(a_value).Push(a_L);
    };
    script::AddReader<bool>(*m_registry);
    script::AddReader<int>(*m_registry);
    script::AddReader<unsigned>(*m_registry);
    script::AddReader<long>(*m_registry);
    script::AddReader<long long>(*m_registry);
    script::AddReader<float>(*m_registry);
    script::AddReader<double>(*m_registry);
    script::AddReader<std::string>(*m_registry);
    script::AddReader<std::any>(*m_registry);
    script::AddReader<ScriptValue>(*m_registry);
}

ScriptDomain::~ScriptDomain() {
    Close();
}

void ScriptDomain::Close() {
    lua_State* L = m_registry->L;
    if (!L)
        return;
    // Inert first: finalisers that run while the state closes must not call back into it.
    m_registry->core->L = nullptr;
    lua_close(L);
    m_registry->L = nullptr;
}

std::size_t ScriptDomain::HeldValueCount() const {
    return m_registry->core->heldValues;
}

std::size_t ScriptDomain::CollectGarbage() {
    lua_State* L = State();
    if (!L)
        return 0;
    lua_gc(L, LUA_GCCOLLECT);
    return static_cast<std::size_t>(lua_gc(L, LUA_GCCOUNT)) * 1024 + static_cast<std::size_t>(lua_gc(L, LUA_GCCOUNTB));
}

void ScriptDomain::Run(std::string_view a_source, const std::string& a_chunkName) {
    lua_State* L = State();
    if (!L)
        throw ScriptError("the script domain is closed");
    const std::string name = "@" + a_chunkName;
    if (luaL_loadbufferx(L, a_source.data(), a_source.size(), name.c_str(), "t") != LUA_OK) {
        ScriptError error(script::MessageOf(L, -1));
        lua_pop(L, 1);
        throw error;
    }
    script::Protected(L, 1, [](lua_State* a_L) {
        lua_call(a_L, 0, 0);
        return 0;
    });
}

void ScriptDomain::LoadModule(std::string_view a_module, const std::string& a_chunkName) {
    if (!IsJoinedModule(a_module)) {
        Run(a_module, a_chunkName);
        return;
    }
    std::vector<ScriptSource> sources;
    try {
        sources = SplitModule(a_module);
    } catch (const std::runtime_error& error) {
        throw ScriptError(a_chunkName + ": " + error.what());
    }
    lua_State* L = State();
    if (!L)
        throw ScriptError("the script domain is closed");
    const int base = lua_gettop(L);
    lua_getglobal(L, "package");
    lua_getfield(L, -1, "preload");
    for (const ScriptSource& source : sources) {
        const std::string name = "@" + source.path;
        if (luaL_loadbufferx(L, source.text.data(), source.text.size(), name.c_str(), "t") != LUA_OK) {
            ScriptError error(script::MessageOf(L, -1));
            lua_settop(L, base);
            throw error;
        }
        lua_setfield(L, -2, source.module.c_str());
    }
    lua_settop(L, base);
    for (const ScriptSource& source : sources) {
        script::Protected(L, 0, [&source](lua_State* a_L) {
            lua_getglobal(a_L, "require");
            lua_pushstring(a_L, source.module.c_str());
            lua_call(a_L, 1, 0);
            return 0;
        });
    }
}

bool ScriptDomain::PushGlobal(const std::string& a_name) {
    lua_State* L = State();
    if (!L)
        return false;
    luaL_checkstack(L, 3, "global");
    lua_pushglobaltable(L);
    std::size_t start = 0;
    while (true) {
        const std::size_t dot = a_name.find('.', start);
        const std::string part = a_name.substr(start, dot == std::string::npos ? dot : dot - start);
        if (!lua_istable(L, -1))
            return false;
        lua_pushstring(L, part.c_str());
        lua_rawget(L, -2);
        lua_remove(L, -2);
        if (dot == std::string::npos)
            return !lua_isnil(L, -1);
        start = dot + 1;
    }
}

bool ScriptDomain::CallStatic(const std::string& a_type, const std::string& a_method) {
    lua_State* L = State();
    if (!L)
        return false;
    const int base = lua_gettop(L);
    if (!PushGlobal(a_type + "." + a_method) || !lua_isfunction(L, -1)) {
        lua_settop(L, base);
        return false;
    }
    script::Protected(L, 1, [](lua_State* a_L) {
        lua_call(a_L, 0, 0);
        return 0;
    });
    return true;
}

int ScriptDomain::NewGlobalTable(const std::string& a_name) {
    lua_State* L = State();
    lua_newtable(L);
    lua_pushvalue(L, -1);
    script::SetGlobal(L, a_name);
    return luaL_ref(L, LUA_REGISTRYINDEX);
}

}  // namespace korvane

/*
 * Turns JSON text into Lua values and Lua values into JSON text, with an nlohmann tree between the
 * two. Decoding measures the nesting first, then parses, then pushes the tree onto the Lua stack
 * node by node and hands the result over as a held value. Encoding walks the Lua value recursively
 * into a tree and dumps that. Both directions share one depth limit and report refusals as
 * `ScriptError`, and binding exposes them to scripts as static functions of one class.
 */
#include "script/ScriptJson.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <unordered_set>

#include "script/ScriptDomain.h"
#include "script/ScriptError.h"

namespace korvane {
namespace {

using Json = nlohmann::json;

/// How deep the text nests, counted before parsing so that nothing deeper is ever built.
int DepthOf(std::string_view a_text) {
    // One pass over the characters: `{"a":[1]}` rises to 1 at the brace and 2 at the bracket, so
    // the answer is 2. Mismatched brackets are not judged here; the parser refuses them later.
    int depth = 0;
    int deepest = 0;
    bool inString = false;
    for (std::size_t i = 0; i < a_text.size(); ++i) {
        const char c = a_text[i];
        if (inString) {
            // The character after a backslash is skipped, so an escaped quote does not end the
            // string and brackets behind it are still not counted.
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return deepest;
}

// Leaves exactly one value on the stack for each call, nil included; the array and object cases
// rely on that for their -2 and -3 offsets.
void PushJson(lua_State* a_L, const Json& a_value) {
    luaL_checkstack(a_L, 3, "json");
    switch (a_value.type()) {
        case Json::value_t::null:
        case Json::value_t::discarded:
            lua_pushnil(a_L);
            break;
        case Json::value_t::boolean:
            lua_pushboolean(a_L, a_value.get<bool>());
            break;
        case Json::value_t::number_integer:
            lua_pushinteger(a_L, a_value.get<std::int64_t>());
            break;
        // The parser gives non-negative integers this type. Up to 9223372036854775807 they fit a
        // Lua integer; 9223372036854775808 would wrap to a negative one, so from there on they
        // become floats and may lose low digits.
        case Json::value_t::number_unsigned: {
            const auto value = a_value.get<std::uint64_t>();
            if (value > static_cast<std::uint64_t>(INT64_MAX))
                lua_pushnumber(a_L, static_cast<lua_Number>(value));
            else
                lua_pushinteger(a_L, static_cast<lua_Integer>(value));
            break;
        }
        case Json::value_t::number_float:
            lua_pushnumber(a_L, a_value.get<double>());
            break;
        case Json::value_t::string: {
            const auto& text = a_value.get_ref<const std::string&>();
            lua_pushlstring(a_L, text.data(), text.size());
            break;
        }
        case Json::value_t::binary:
            lua_pushnil(a_L);
            break;
        case Json::value_t::array:
            lua_createtable(a_L, static_cast<int>(a_value.size()), 0);
            // JSON index 0 goes to Lua index 1. A null element stores nil, which keeps the later
            // elements at their own positions.
            for (std::size_t i = 0; i < a_value.size(); ++i) {
                PushJson(a_L, a_value[i]);
                lua_rawseti(a_L, -2, static_cast<lua_Integer>(i + 1));
            }
            break;
        case Json::value_t::object:
            lua_createtable(a_L, 0, static_cast<int>(a_value.size()));
            // Raw sets run no metamethods. A member whose value is null stores nil, so its key is
            // absent from the table.
            for (const auto& [key, item] : a_value.items()) {
                lua_pushlstring(a_L, key.data(), key.size());
                PushJson(a_L, item);
                lua_rawset(a_L, -3);
            }
            break;
    }
}

// Serves a single encoding: `m_open` is not tidied when an exception leaves `Encode`, so a new
// encoder is made for each call.
class Encoder {
public:
    explicit Encoder(lua_State* a_L) : m_L(a_L) {}

    Json Encode(int a_index, int a_depth) {
        lua_State* L = m_L;
        // Made absolute because the pushes below would shift a negative index.
        const int index = lua_absindex(L, a_index);
        switch (lua_type(L, index)) {
            case LUA_TNIL:
                return nullptr;
            case LUA_TBOOLEAN:
                return lua_toboolean(L, index) != 0;
            case LUA_TNUMBER: {
                // Integers and floats stay distinct, so 1 is written as `1` and 1.0 as `1.0`;
                // integers beyond 2^53 keep all their digits.
                if (lua_isinteger(L, index))
                    return static_cast<std::int64_t>(lua_tointeger(L, index));
                const double value = lua_tonumber(L, index);
                if (!std::isfinite(value))
                    throw ScriptError(std::to_string(value) + " has no JSON form");
                return value;
            }
            case LUA_TSTRING:
                // Built with the explicit length, so a string with zero bytes inside is not cut at
                // the first one.
                return std::string(lua_tostring(L, index), lua_rawlen(L, index));
            case LUA_TTABLE:
                break;
            default:
                throw ScriptError(std::string("a ") + luaL_typename(L, index) + " has no JSON form");
        }
        // The outermost table has depth 0, so 200 nested tables pass and the 201st is refused, the
        // same limit that decoding applies. Scalars have returned before this point and do not
        // count.
        if (a_depth >= ScriptJson::kDeepest)
            throw ScriptError("tables nested deeper than " + std::to_string(ScriptJson::kDeepest) + " levels");
        // The set holds the tables now being written, from the root down to this one. Meeting one
        // again means a cycle, whereas a table referenced twice side by side is written twice,
        // since it is erased on the way out.
        const void* identity = lua_topointer(L, index);
        if (!m_open.insert(identity).second)
            throw ScriptError("a table contains itself");
        luaL_checkstack(L, 4, "json");
        const lua_Unsigned length = lua_rawlen(L, index);
        std::size_t count = 0;
        lua_pushnil(L);
        while (lua_next(L, index)) {
            ++count;
            lua_pop(L, 1);
        }
        Json result;
        // `{10, 20}` has length 2 and 2 entries and becomes an array; `{10, 20, x = 1}` has length
        // 2 but 3 entries and becomes an object. An empty table has length 0 and becomes `{}`.
        if (length > 0 && count == length) {
            result = Json::array();
            for (lua_Unsigned i = 1; i <= length; ++i) {
                lua_rawgeti(L, index, static_cast<lua_Integer>(i));
                result.push_back(Encode(-1, a_depth + 1));
                lua_pop(L, 1);
            }
        } else {
            result = Json::object();
            lua_pushnil(L);
            while (lua_next(L, index)) {
                std::string key;
                if (lua_type(L, -2) == LUA_TSTRING) {
                    key.assign(lua_tostring(L, -2), lua_rawlen(L, -2));
                } else if (lua_type(L, -2) == LUA_TNUMBER) {
                    // `lua_tostring` converts a number in place, and changing the key itself would
                    // confuse the next `lua_next`. The copy is converted instead: 5 becomes "5".
                    lua_pushvalue(L, -2);
                    key = lua_tostring(L, -1);
                    lua_pop(L, 1);
                } else {
                    lua_pop(L, 2);
                    throw ScriptError(std::string("a key of type ") + luaL_typename(L, -1) + " has no JSON form");
                }
                result[key] = Encode(-1, a_depth + 1);
                // Pops the value and leaves the key, from which `lua_next` continues.
                lua_pop(L, 1);
            }
        }
        m_open.erase(identity);
        return result;
    }

private:
    lua_State* m_L;
    std::unordered_set<const void*> m_open;
};

}  // namespace

ScriptValue ScriptJson::Decode(lua_State* a_L, std::string_view a_text) {
    if (a_text.substr(0, 3) == "\xEF\xBB\xBF")
        a_text.remove_prefix(3);
    // Has to come before the parse, and it also bounds the recursion of `PushJson`.
    if (DepthOf(a_text) > kDeepest)
        throw ScriptError("Json.Decode: values nested deeper than " + std::to_string(kDeepest) + " levels");
    Json value;
    try {
        value = Json::parse(a_text.begin(), a_text.end());
    } catch (const Json::exception& error) {
        throw ScriptError(std::string("Json.Decode: ") + error.what());
    }
    PushJson(a_L, value);
    // The held value is taken before the pop, so the decoded table stays reachable once it leaves
    // the stack.
    ScriptValue result(a_L, -1);
    lua_pop(a_L, 1);
    return result;
}

std::string ScriptJson::Encode(lua_State* a_L, int a_index, bool a_pretty) {
    const int top = lua_gettop(a_L);
    try {
        const Json value = Encoder(a_L).Encode(a_index, 0);
        // An indent of -1 gives a single line. Non-ASCII text is written as it is, and bytes that
        // are not valid UTF-8 are replaced instead of making `dump` throw.
        return value.dump(a_pretty ? 2 : -1, ' ', false, Json::error_handler_t::replace);
    } catch (...) {
        // A failure deep in a table leaves the keys and values of every open level on the stack;
        // this drops them all at once.
        lua_settop(a_L, top);
        throw;
    }
}

void ScriptJson::Bind(ScriptDomain& a_domain) {
    // A local type with no objects, used as the key under which the class is registered. Finding
    // it means that an earlier call has bound both functions.
    struct JsonStatics {};
    if (a_domain.Registry().Find<JsonStatics>())
        return;
    auto state = [](const ScriptValue& a_value) {
        lua_State* L = a_value.MainState();
        if (!L)
            throw ScriptError("the script domain is closed");
        return L;
    };
    // `Decode` receives plain text, which carries no state, so the state is captured here.
    // `Encode` gets its state from the value passed in.
    lua_State* domainState = a_domain.State();
    a_domain.Class<JsonStatics>("Json")
        .Static("Decode", [domainState](std::string_view a_text) { return Decode(domainState, a_text); })
        .Static("Encode", [state](const ScriptValue& a_value, std::optional<bool> a_pretty) {
            // Nil is answered as "null" without asking for a state; for other values a closed
            // domain throws inside `state`.
            lua_State* L = a_value.IsNil() ? nullptr : state(a_value);
            if (!L)
                return std::string("null");
            a_value.Push(L);
            std::string text = Encode(L, -1, a_pretty.value_or(false));
            lua_pop(L, 1);
            return text;
        });
}

}  // namespace korvane

#pragma once

#include <lua.hpp>

#include "engine/scene/TypeInfo.h"

namespace korvane {

// How the values of described fields cross into Lua and back: numbers, texts and bools as
// themselves, the engine's value types as their bound values, an engine object by handle (a script
// component as its script object), a list as a sequence and a struct as a table of its fields.

/// Pushes `a_value`; a value type or object whose class is not bound throws std::logic_error.
void PushFieldValue(lua_State* a_L, const FieldValue& a_value);
/// The Lua value at `a_index` as a value of the field's shape; throws `FieldError` saying what was
/// expected and what came.
FieldValue ReadFieldValue(lua_State* a_L, int a_index, const FieldShape& a_shape);
/// The same without a shape to fit, for message arguments: tables other than script objects throw.
FieldValue ReadAnyFieldValue(lua_State* a_L, int a_index);
/// The engine object a Lua value stands for: a proxy of one, or a script object's component; null
/// for anything else and for a destroyed object.
Object* ObjectAt(lua_State* a_L, int a_index);

namespace script {
/// What the API reference calls a field of this shape: "float", "Vector3", "GameObject", "List<int>".
std::string ShapeName(const FieldShape& a_shape);
}  // namespace script

}  // namespace korvane

#pragma once

struct lua_State;

namespace korvane {

class ScriptDomain;

/// Lets Lua classes derive from the component base:
///
///     local Spinner = ScriptComponent.Class("Spinner", { speed = 90.0, target = GameObject })
///     function Spinner:Update() self.transform:Rotate(Vector3(0, self.speed * Time.deltaTime, 0)) end
///
/// `Class(name, fields, base)` declares the class's fields with their defaults (a number, text,
/// bool or engine value; a class table for a reference to an object of that class, nil by default),
/// optionally deriving from another script class. A script object reaches its component's members
/// as its own: `self.gameObject`, `self.enabled`, `self:StartRoutine(f)`. Binds `Object`,
/// `Component` (empty, for the scene bindings to fill) and `ScriptComponent`.
void BindScriptComponents(ScriptDomain& a_domain);

namespace script {
struct ClassInfo;
/// The bound class whose class table is at `a_index` of `a_L`, or null.
const ClassInfo* BoundClassAt(lua_State* a_L, int a_index);
}  // namespace script

}  // namespace korvane

#pragma once

struct lua_State;

namespace korvane {

class DeclaredScript;
class World;

/// Replaces a template's or scene's declared script by a script component of that class, with the
/// file's field values set; throws `AssetError` naming the file, the place and the field for an
/// unknown class, an unknown field or a value the field cannot hold.
void BindDeclaredScript(lua_State* a_L, DeclaredScript& a_declared);
/// Binds every declaration in the world, in the order of the objects' creation.
void BindDeclaredScripts(lua_State* a_L, World& a_world);

}  // namespace korvane

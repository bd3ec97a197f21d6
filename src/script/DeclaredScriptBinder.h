#pragma once

#include <vector>

#include "engine/scene/Object.h"

struct lua_State;

namespace korvane {

class DeclaredScript;
class World;

/// Replaces declared scripts of templates or scenes by script components of their classes, with the
/// files' field values set. All components are made first and get their fields after, so that a
/// field may refer to another declaration by its id, or to its object, whichever comes first; each
/// joins its object only then, in the order given. Throws `AssetError` naming the file, the place
/// and the field for an unknown class, an unknown field or a value the field cannot hold; nothing is
/// replaced then.
void BindDeclaredScripts(lua_State* a_L, const std::vector<Handle<DeclaredScript>>& a_declared);
/// Binds every declaration in the world, in the order of the objects' creation.
void BindDeclaredScripts(lua_State* a_L, World& a_world);

}  // namespace korvane

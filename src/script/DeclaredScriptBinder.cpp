#include "script/DeclaredScriptBinder.h"

#include <algorithm>

#include "engine/assets/Asset.h"
#include "engine/assets/DeclaredScript.h"
#include "engine/assets/JsonFields.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "script/ScriptComponent.h"

namespace korvane {

void BindDeclaredScript(lua_State* a_L, DeclaredScript& a_declared) {
    GameObject* object = a_declared.GetGameObject();
    if (!object || a_declared.IsDestroying())
        return;
    const std::string& where = a_declared.GetWhere();
    const auto type = ScriptClasses::Of(a_L).Find(a_declared.GetClassName());
    if (!type)
        throw AssetError(where + ".script: no script class is named " + a_declared.GetClassName());
    auto component = std::make_unique<ScriptComponent>(type);
    for (const auto& [name, value] : a_declared.GetFields().items()) {
        const std::string place = where + ".fields." + name + ": ";
        const ScriptField* field = type->FindField(name);
        if (!field)
            throw AssetError(place + type->GetName() + " declares no such field");
        try {
            const FieldValue converted = FieldFromJson(
                value, field->shape,
                [&](const std::string& a_id, const FieldShape& a_shape) { return a_declared.Resolve(a_id, a_shape); });
            component->SetField(name, converted);
        } catch (const FieldError& error) {
            throw AssetError(place + error.what());
        }
    }
    component->SetEnabled(a_declared.GetStartsEnabled());
    World::Current().DestroyImmediate(&a_declared);
    object->AddComponent(std::move(component));
}

void BindDeclaredScripts(lua_State* a_L, World& a_world) {
    std::vector<Handle<DeclaredScript>> declared;
    for (GameObject* object : a_world.GetAllGameObjects())
        for (DeclaredScript* script : object->GetComponents<DeclaredScript>())
            declared.emplace_back(script);
    // Sorted, so that the order does not depend on how the world hashes its objects.
    std::sort(declared.begin(), declared.end(),
              [](const Handle<DeclaredScript>& a_a, const Handle<DeclaredScript>& a_b) {
                  return a_a.GetId().index < a_b.GetId().index;
              });
    for (const Handle<DeclaredScript>& script : declared)
        if (DeclaredScript* alive = script.Get())
            BindDeclaredScript(a_L, *alive);
}

}  // namespace korvane

#include "script/DeclaredScriptBinder.h"

#include <algorithm>
#include <map>
#include <memory>

#include "engine/assets/Asset.h"
#include "engine/assets/DeclaredScript.h"
#include "engine/assets/JsonFields.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "script/ScriptComponent.h"

namespace korvane {
namespace {

struct Made {
    DeclaredScript* declared = nullptr;
    std::unique_ptr<ScriptComponent> component;
};

/// `a_object` fitted to the field's shape as `FitToShape` does, but with every declaration of this
/// batch standing for the script component made from it: that component has not joined its object
/// yet, so the object's own list of components does not hold it.
Object* Fit(Object* a_object, const FieldShape& a_shape, const std::map<const Object*, Object*>& a_made) {
    auto made = [&](Object* a_other) {
        const auto found = a_made.find(a_other);
        return found == a_made.end() ? a_other : found->second;
    };
    if (!a_object || !a_shape.accepts || a_shape.accepts(made(a_object)))
        return made(a_object);
    if (auto* object = dynamic_cast<GameObject*>(a_object))
        for (Component* component : object->GetComponents())
            if (a_shape.accepts(made(component)))
                return made(component);
    // A declaration's object, or the error.
    return FitToShape(a_object, a_shape);
}

}  // namespace

void BindDeclaredScripts(lua_State* a_L, const std::vector<Handle<DeclaredScript>>& a_declared) {
    std::vector<Made> batch;
    std::map<const Object*, Object*> made;
    for (const Handle<DeclaredScript>& handle : a_declared) {
        DeclaredScript* declared = handle.Get();
        if (!declared || !declared->GetGameObject() || declared->IsDestroying())
            continue;
        const auto type = ScriptClasses::Of(a_L).Find(declared->GetClassName());
        if (!type)
            throw AssetError(declared->GetWhere() + ".script: no script class is named " + declared->GetClassName());
        auto component = std::make_unique<ScriptComponent>(type);
        made[declared] = component.get();
        batch.push_back({declared, std::move(component)});
    }
    for (const Made& entry : batch) {
        const DeclaredScript& declared = *entry.declared;
        const ScriptClass& type = entry.component->GetClass();
        for (const auto& [name, value] : declared.GetFields().items()) {
            const std::string place = declared.GetWhere() + ".fields." + name + ": ";
            const ScriptField* field = type.FindField(name);
            if (!field)
                throw AssetError(place + type.GetName() + " declares no such field");
            try {
                const FieldValue converted =
                    FieldFromJson(value, field->shape, [&](const std::string& a_id, const FieldShape& a_shape) {
                        return Fit(declared.Referenced(a_id), a_shape, made);
                    });
                entry.component->SetField(name, converted);
            } catch (const FieldError& error) {
                throw AssetError(place + error.what());
            }
        }
        entry.component->SetEnabled(declared.GetStartsEnabled());
    }
    // Handles first: a creation step of one component may destroy what the next one joins.
    std::vector<Handle<GameObject>> objects;
    std::vector<Handle<DeclaredScript>> declarations;
    for (const Made& entry : batch) {
        objects.emplace_back(entry.declared->GetGameObject());
        declarations.emplace_back(entry.declared);
    }
    for (std::size_t i = 0; i < batch.size(); ++i) {
        GameObject* object = objects[i].Get();
        if (!object || object->IsDestroying())
            continue;
        if (DeclaredScript* declared = declarations[i].Get())
            World::Current().DestroyImmediate(declared);
        object->AddComponent(std::move(batch[i].component));
    }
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
    BindDeclaredScripts(a_L, declared);
}

}  // namespace korvane

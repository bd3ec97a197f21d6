#include "script/DeclaredScriptBinder.h"

#include <algorithm>
#include <map>
#include <memory>
#include <string>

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

/// Whether `a_candidate` may stand in `a_field`: what the field's shape accepts, narrowed to the
/// script class or component type the field names, so that an object's id picks the component
/// the field wants rather than whichever comes first.
bool Suits(const Object* a_candidate, const ScriptField& a_field) {
    if (!a_field.shape.accepts(a_candidate))
        return false;
    if (const auto wanted = a_field.scriptClass.lock()) {
        const auto* script = dynamic_cast<const ScriptComponent*>(a_candidate);
        return script && script->GetClass().IsA(*wanted);
    }
    if (a_field.componentType) {
        const TypeInfo* type = a_candidate->GetTypeInfo();
        return type && type->IsA(*a_field.componentType);
    }
    return true;
}

/// `a_object` fitted to the field as `FitToShape` does, but with every declaration of this batch
/// standing for the script component made from it: that component has not joined its object yet,
/// so the object's own list of components does not hold it.
Object* Fit(Object* a_object, const ScriptField& a_field, const std::map<const Object*, Object*>& a_made) {
    auto made = [&](Object* a_other) {
        const auto found = a_made.find(a_other);
        return found == a_made.end() ? a_other : found->second;
    };
    if (!a_object || !a_field.shape.accepts || Suits(made(a_object), a_field))
        return made(a_object);
    auto* object = dynamic_cast<GameObject*>(a_object);
    if (object)
        for (Component* component : object->GetComponents())
            if (Suits(made(component), a_field))
                return made(component);
    const auto wanted = a_field.scriptClass.lock();
    const std::string wantedName = wanted                  ? wanted->GetName()
                                   : a_field.componentType ? a_field.componentType->GetName()
                                                           : "";
    if (wantedName.empty())
        return FitToShape(a_object, a_field.shape);  // a declaration's object, or the error
    if (object)
        throw FieldError("expected a " + wantedName + ", and object " + object->GetName() + " has none");
    throw FieldError("expected a " + wantedName + ", and the component with that id is another");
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
                    FieldFromJson(value, field->shape, [&](const std::string& a_id, const FieldShape&) {
                        return Fit(declared.Referenced(a_id), *field, made);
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

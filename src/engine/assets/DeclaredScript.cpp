/*
 * Holds a script's declaration until it is bound, and looks up the objects its fields refer to.
 * Declare stores the data that Referenced later searches by id, and FitToShape adapts a found
 * object to the type a field takes.
 */
#include "engine/assets/DeclaredScript.h"

#include "engine/scene/GameObject.h"

namespace korvane {

Object* DeclaredScript::Referenced(const std::string& a_id) const {
    const auto found = m_references.find(a_id);
    if (found == m_references.end())
        throw FieldError("no object or component has id " + a_id);
    // The handle yields null once its object is destroyed, which gets a different message from an
    // unknown id.
    Object* object = found->second.Get();
    if (!object)
        throw FieldError("the object with id " + a_id + " has been destroyed");
    return object;
}

void DeclaredScript::Declare(std::string a_className, std::string a_where, nlohmann::json a_fields,
                             bool a_startsEnabled, std::map<std::string, Handle<Object>> a_references) {
    m_className = std::move(a_className);
    m_where = std::move(a_where);
    m_fields = std::move(a_fields);
    m_startsEnabled = a_startsEnabled;
    m_references = std::move(a_references);
}

Object* FitToShape(Object* a_object, const FieldShape& a_shape) {
    // Null passes through unchanged, and a shape without an `accepts` test takes any object.
    if (!a_object || !a_shape.accepts || a_shape.accepts(a_object))
        return a_object;
    if (auto* object = dynamic_cast<GameObject*>(a_object)) {
        // With several fitting components, the first in the object's component order is taken.
        for (Component* component : object->GetComponents())
            if (a_shape.accepts(component))
                return component;
    } else if (auto* component = dynamic_cast<Component*>(a_object)) {
        if (a_shape.accepts(component->GetGameObject()))
            return component->GetGameObject();
    }
    throw FieldError("object " + a_object->GetName() + " is of the wrong type for this field");
}

}  // namespace korvane

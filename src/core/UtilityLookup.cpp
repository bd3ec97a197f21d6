/*
 * Finds components and child transforms by walking the scene tree up or down from a starting
 * object, with the component type given as a TypeInfo at run time.
 */
#include "core/UtilityLookup.h"

namespace korvane::Utility {

Component* FindComponentOwner(const Transform* a_trans, const TypeInfo& a_type) {
    for (const Transform* at = a_trans; at; at = at->GetParent())
        if (Component* found = at->GetGameObject()->GetComponent(a_type))
            return found;
    return nullptr;
}

Component* FindCompoent(const GameObject* a_object, std::string_view a_path, const TypeInfo& a_type) {
    if (!a_object)
        return nullptr;
    if (a_path.empty())
        return a_object->GetComponent(a_type);
    const Transform* child = a_object->GetTransform()->Find(a_path);
    return child ? child->GetGameObject()->GetComponent(a_type) : nullptr;
}

Component* GetCompoentInParentEx(const Component* a_compoent, bool a_bInculdeInactive, const TypeInfo& a_type) {
    if (!a_compoent || !a_compoent->GetGameObject())
        return nullptr;
    // An inactive object is passed over, not treated as the end of the walk: its ancestors may
    // still be active and hold the component.
    for (const GameObject* object : a_compoent->GetGameObject()->GetSelfAndAncestors()) {
        if (!a_bInculdeInactive && !object->GetActiveInHierarchy())
            continue;
        if (Component* found = object->GetComponent(a_type))
            return found;
    }
    return nullptr;
}

Transform* FindChild(const Transform* a_parent, std::string_view a_childName) {
    if (!a_parent)
        return nullptr;
    // The whole relative path is tried at this level before any child is entered, so a direct
    // match wins over a deeper one below an earlier child.
    if (Transform* found = a_parent->Find(a_childName))
        return found;
    for (const Transform* child : a_parent->GetChildren())
        if (Transform* found = FindChild(child, a_childName))
            return found;
    return nullptr;
}

}  // namespace korvane::Utility

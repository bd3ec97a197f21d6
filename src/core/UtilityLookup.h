#pragma once

#include <string_view>

#include "engine/render/RenderAssets.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeInfo.h"

namespace korvane::Utility {

/// The first component of the type on `a_trans`'s object or one of its ancestors; null for a null start.
Component* FindComponentOwner(const Transform* a_trans, const TypeInfo& a_type);

template <class T>
T* FindComponentOwner(const Transform* a_trans) {
    for (const Transform* at = a_trans; at; at = at->GetParent())
        if (T* found = at->GetGameObject()->GetComponent<T>())
            return found;
    return nullptr;
}

/// The component T of the object itself (empty path) or of its child at the relative path.
template <class T>
T* FindCompoent(const GameObject* a_object, std::string_view a_path) {
    if (!a_object)
        return nullptr;
    if (a_path.empty())
        return a_object->GetComponent<T>();
    const Transform* child = a_object->GetTransform()->Find(a_path);
    return child ? child->GetGameObject()->GetComponent<T>() : nullptr;
}

/// T on the component's object or its ancestors; inactive objects count only when asked.
template <class T>
T* GetCompoentInParentEx(const Component* a_compoent, bool a_bInculdeInactive) {
    if (!a_compoent || !a_compoent->GetGameObject())
        return nullptr;
    return a_compoent->GetGameObject()->GetComponentInParent<T>(a_bInculdeInactive);
}

/// The same two lookups by a type's description, for callers that name the type at run time.
Component* FindCompoent(const GameObject* a_object, std::string_view a_path, const TypeInfo& a_type);
Component* GetCompoentInParentEx(const Component* a_compoent, bool a_bInculdeInactive, const TypeInfo& a_type);

/// The child at that relative path under `a_parent`, else the first match searched the same way
/// below each child in turn, depth first.
Transform* FindChild(const Transform* a_parent, std::string_view a_childName);

/// The object as a sprite, or null when it is something else.
inline SpriteAsset* TypeConversion(Object* a_obj) {
    return dynamic_cast<SpriteAsset*>(a_obj);
}

}  // namespace korvane::Utility

#include "core/UtilityLookup.h"

namespace korvane::Utility {

Component* FindComponentOwner(const Transform* a_trans, const TypeInfo& a_type) {
    for (const Transform* at = a_trans; at; at = at->GetParent())
        if (Component* found = at->GetGameObject()->GetComponent(a_type))
            return found;
    return nullptr;
}

Transform* FindChild(const Transform* a_parent, std::string_view a_childName) {
    if (!a_parent)
        return nullptr;
    if (Transform* found = a_parent->Find(a_childName))
        return found;
    for (const Transform* child : a_parent->GetChildren())
        if (Transform* found = FindChild(child, a_childName))
            return found;
    return nullptr;
}

}  // namespace korvane::Utility

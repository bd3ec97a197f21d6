/*
 * Builds the text that tells a reader of a log message which component and field it concerns.
 */
#include "engine/scene/FieldOwner.h"

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"

namespace korvane {

std::string FieldOwner(const Component& a_component, std::string_view a_field) {
    std::string place;
    if (const GameObject* object = a_component.GetGameObject()) {
        place = object->GetName();
        // Walks up from the parent and puts each name in front: "Fade", then "Login/Fade", then
        // "UIRoot/Login/Fade".
        for (const Transform* parent = object->GetTransform() ? object->GetTransform()->GetParent() : nullptr; parent;
             parent = parent->GetParent())
            if (const GameObject* above = parent->GetGameObject())
                place = above->GetName() + "/" + place;
    }
    const TypeInfo* type = TypeRegistry::Get().FindOf(a_component);
    // A component on no object has an empty place, so its text starts with the colon.
    return place + ": " + (type ? type->GetName() : std::string("a component")) + "." + std::string(a_field);
}

}  // namespace korvane

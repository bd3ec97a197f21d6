#pragma once

#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace korvane {

/// Calls handlers of one kind on scene objects. Each handler is reached through a handle and checked again
/// just before its call, since an earlier handler may destroy or disable it.
namespace ExecuteEvents {

/// Whether an enabled component on the object handles `H`.
template <class H>
bool CanHandle(const GameObject& a_object) {
    for (Component* component : a_object.GetComponents())
        if (dynamic_cast<H*>(component) && component->IsActiveAndEnabled())
            return true;
    return false;
}

/// Calls `a_call(handler)` on every enabled handler of `H` on the object; returns whether there was one.
template <class H, class Call>
bool Execute(GameObject* a_object, Call a_call) {
    if (!a_object || !a_object->GetActiveInHierarchy())
        return false;
    std::vector<Handle<Component>> handlers;
    for (Component* component : a_object->GetComponents())
        if (dynamic_cast<H*>(component) && component->IsActiveAndEnabled())
            handlers.emplace_back(component);
    for (const Handle<Component>& handle : handlers)
        if (Component* component = handle.Get(); component && component->IsActiveAndEnabled())
            a_call(*dynamic_cast<H*>(component));
    return !handlers.empty();
}

/// The object itself or its nearest ancestor that handles `H`, or null.
template <class H>
GameObject* GetEventHandler(GameObject* a_object) {
    for (Transform* node = a_object ? a_object->GetTransform() : nullptr; node; node = node->GetParent())
        if (CanHandle<H>(*node->GetGameObject()))
            return node->GetGameObject();
    return nullptr;
}

/// Sends the event to the nearest handler at or above the object; returns the object that took it.
template <class H, class Call>
GameObject* ExecuteHierarchy(GameObject* a_object, Call a_call) {
    GameObject* handler = GetEventHandler<H>(a_object);
    if (handler)
        Execute<H>(handler, a_call);
    return handler;
}

}  // namespace ExecuteEvents
}  // namespace korvane

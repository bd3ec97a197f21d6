/*
 * Builds scene nodes, changes their components and passes named messages along the transform tree.
 * The World owns the nodes, each node owns its components through m_components, and m_transform
 * points at one of those, so it has to be switched whenever its slot is. Parent and child links
 * live in Transform, so walks over the tree go through transforms and back to their objects.
 * Active state is handed to World::RefreshActive, and delivery, search and component wake-up then
 * read m_activeInHierarchy. Code that calls receivers works from snapshots of handles, since a
 * receiver can change the tree.
 */
#include "engine/scene/GameObject.h"

#include <stdexcept>

#include "engine/scene/EngineLog.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

namespace korvane {

GameObject::GameObject(std::string a_name) {
    SetName(std::move(a_name));
}

GameObject::~GameObject() = default;

// Adopt takes ownership, so the returned pointer is only a view of the object. The transform goes
// in first and is registered with its owner already set. Attaching comes before RefreshActive, so
// the refresh sees the object in its final place in the tree.
GameObject* GameObject::Create(std::string a_name, Transform* a_parent) {
    World& world = World::Current();
    // The constructor is private, so make_unique can't reach it and the object is made with a
    // plain new.
    GameObject* object = world.Adopt(std::unique_ptr<GameObject>(new GameObject(std::move(a_name))));
    auto transform = std::make_unique<Transform>();
    transform->m_gameObject = object;
    object->m_transform = transform.get();
    object->m_components.push_back(std::move(transform));
    world.Register(*object->m_transform);
    object->m_transform->AttachTo(a_parent, -1);
    world.RefreshActive(*object);
    return object;
}

// Goes root by root and finishes one root's whole tree before the next, so a deep match under an
// earlier root beats a later root of that name. Without a world the result is null.
GameObject* GameObject::Find(std::string_view a_nameOrPath) {
    World* world = World::TryCurrent();
    if (!world)
        return nullptr;
    const std::size_t slash = a_nameOrPath.find('/');
    for (const auto& scene : world->GetScenes())
        for (GameObject* root : scene->GetRootGameObjects()) {
            // For "Canvas/Panel" the slash is at 6: the root has to be named "Canvas", and "Panel"
            // is looked up from its transform. An inactive match doesn't end the search, as a
            // later root may have the same path.
            if (slash != std::string_view::npos) {
                if (root->GetName() != a_nameOrPath.substr(0, slash))
                    continue;
                Transform* found = root->GetTransform()->Find(a_nameOrPath.substr(slash + 1));
                if (found && found->GetGameObject()->GetActiveInHierarchy())
                    return found->GetGameObject();
                continue;
            }
            if (root->GetActiveInHierarchy() && root->GetName() == a_nameOrPath)
                return root;
            for (GameObject* below : root->GetDescendants())
                if (below->GetActiveInHierarchy() && below->GetName() == a_nameOrPath)
                    return below;
        }
    return nullptr;
}

void GameObject::SetActive(bool a_active) {
    // Setting the current value again does no work, and an object being destroyed keeps its flag.
    if (m_activeSelf == a_active || m_destroying)
        return;
    m_activeSelf = a_active;
    World::Current().RefreshActive(*this);
}

void GameObject::SetLayer(int a_layer) {
    if (a_layer >= 0 && a_layer < 32)
        m_layer = a_layer;
}

Component* GameObject::AddComponent(std::string_view a_typeName) {
    const TypeInfo* type = TypeRegistry::Get().Find(a_typeName);
    if (!type)
        throw FieldError("unknown component type " + std::string(a_typeName));
    return AddComponent(*type);
}

Component* GameObject::AddComponent(const TypeInfo& a_type) {
    if (a_type.GetCategory() != ETypeCategory::Component || !a_type.CanCreate())
        throw FieldError("type " + a_type.GetName() + " is not a component that can be added");
    // The result stays owned while its type is checked, so the throw below frees it. Ownership
    // moves to a Component pointer only after the cast has succeeded.
    std::unique_ptr<Object> made = a_type.Create();
    auto* component = dynamic_cast<Component*>(made.get());
    if (!component)
        throw FieldError("type " + a_type.GetName() + " made something that is not a component");
    made.release();
    return AddComponent(std::unique_ptr<Component>(component));
}

// The overload the others end in. A null pointer gives null, and an object being destroyed throws
// before anything has changed.
Component* GameObject::AddComponent(std::unique_ptr<Component> a_component) {
    if (!a_component)
        return nullptr;
    if (m_destroying)
        throw std::logic_error("component added to " + GetName() + " while it is being destroyed");
    Component* component = a_component.get();
    component->m_gameObject = this;
    World& world = World::Current();
    if (auto* transform = dynamic_cast<Transform*>(component)) {
        // A specialised transform (a rect transform, say) takes the place of the plain one.
        Transform* old = m_transform;
        // Runs while the old transform is still alive and in its slot, since it is needed as the
        // argument.
        transform->TakePlaceOf(*old);
        m_transform = transform;
        for (auto& slot : m_components)
            if (slot.get() == old) {
                // Swapping within the slot keeps the transform's position in m_components. The old
                // one lives in retired until it has been unregistered, and is freed at the end of
                // this block.
                std::unique_ptr<Component> retired = std::exchange(slot, std::move(a_component));
                retired->m_gameObject = nullptr;
                world.Unregister(*retired);
                break;
            }
        world.Register(*transform);
        return transform;
    }
    m_components.push_back(std::move(a_component));
    // Registered before it is awakened. On an inactive object the component is only registered
    // here.
    world.Register(*component);
    if (m_activeInHierarchy)
        world.Awaken(*component);
    return component;
}

Component* GameObject::GetComponent(const TypeInfo& a_type) const {
    for (const auto& component : m_components) {
        // A component without a type description can't match and is passed over.
        const TypeInfo* type = component->GetTypeInfo();
        if (type && type->IsA(a_type))
            return component.get();
    }
    return nullptr;
}

Component* GameObject::GetComponent(std::string_view a_typeName) const {
    const TypeInfo* type = TypeRegistry::Get().Find(a_typeName);
    return type ? GetComponent(*type) : nullptr;
}

std::vector<Component*> GameObject::GetComponents() const {
    std::vector<Component*> result;
    result.reserve(m_components.size());
    for (const auto& component : m_components)
        result.push_back(component.get());
    return result;
}

// Appends parents before children. When inactive objects are left out, one inactive object cuts
// off its whole subtree.
void GameObject::CollectComponents(std::vector<Component*>& a_out, bool a_includeInactive) const {
    if (!a_includeInactive && !m_activeInHierarchy)
        return;
    for (const auto& component : m_components)
        a_out.push_back(component.get());
    for (Transform* child : m_transform->GetChildren())
        child->GetGameObject()->CollectComponents(a_out, a_includeInactive);
}

std::vector<GameObject*> GameObject::GetDescendants() const {
    std::vector<GameObject*> result;
    std::vector<const Transform*> stack{m_transform};
    while (!stack.empty()) {
        const Transform* node = stack.back();
        stack.pop_back();
        const auto& children = node->GetChildren();
        // Pushed in reverse so that the first child is popped first. With children A and B, and A1
        // under A, the stack pops A, then A1, then B.
        for (auto child = children.rbegin(); child != children.rend(); ++child)
            stack.push_back(*child);
        if (node != m_transform)
            result.push_back(node->GetGameObject());
    }
    return result;
}

std::vector<GameObject*> GameObject::GetSelfAndAncestors() const {
    std::vector<GameObject*> result;
    for (const Transform* node = m_transform; node; node = node->GetParent())
        result.push_back(node->GetGameObject());
    return result;
}

// Returns how many components took the message. Components added by a receiver wait for the next
// message, as the list is fixed before the first call.
int GameObject::Deliver(std::string_view a_name, const FieldValue& a_argument) {
    if (!m_activeInHierarchy)
        return 0;
    // Weak handles and a fresh count each turn: a receiver may add or destroy components.
    std::vector<Handle<Component>> receivers;
    receivers.reserve(m_components.size());
    for (const auto& component : m_components)
        receivers.emplace_back(component.get());
    int taken = 0;
    for (const Handle<Component>& handle : receivers) {
        Component* component = handle.Get();
        // The owner is compared as well because a component can outlive its place here: a replaced
        // transform has its m_gameObject cleared. If this object is destroyed midway, the
        // remaining handles read null and no member is touched.
        if (component && component->GetGameObject() == this && component->ReceiveMessage(a_name, a_argument))
            ++taken;
    }
    return taken;
}

void GameObject::NoteReceivers(std::string_view a_name, int a_count, ESendMessageOptions a_options) const {
    if (a_count == 0 && a_options == ESendMessageOptions::RequireReceiver)
        EngineLog::Error("message " + std::string(a_name) + " sent to " + GetName() + " has no receiver");
}

int GameObject::SendMessage(std::string_view a_name, const FieldValue& a_argument, ESendMessageOptions a_options) {
    const int taken = Deliver(a_name, a_argument);
    // Only when nobody took it: a receiver may have destroyed this object on the spot.
    if (taken == 0)
        NoteReceivers(a_name, taken, a_options);
    return taken;
}

int GameObject::SendMessageUpwards(std::string_view a_name, const FieldValue& a_argument,
                                   ESendMessageOptions a_options) {
    // The ancestors are fixed before the first delivery, so reparenting by a receiver doesn't
    // change who hears the message.
    std::vector<Handle<GameObject>> chain;
    for (Transform* node = m_transform; node; node = node->GetParent())
        chain.emplace_back(node->GetGameObject());
    int taken = 0;
    for (const Handle<GameObject>& object : chain)
        if (object)
            taken += object->Deliver(a_name, a_argument);
    if (taken == 0)
        NoteReceivers(a_name, taken, a_options);
    return taken;
}

int GameObject::BroadcastMessage(std::string_view a_name, const FieldValue& a_argument, ESendMessageOptions a_options) {
    // This object comes first, then its descendants in depth-first order. Each one checks its own
    // active state in Deliver at its turn, so a receiver that deactivates a later target silences
    // it.
    std::vector<Handle<GameObject>> targets{Handle<GameObject>(this)};
    for (GameObject* below : GetDescendants())
        targets.emplace_back(below);
    int taken = 0;
    for (const Handle<GameObject>& object : targets)
        if (object)
            taken += object->Deliver(a_name, a_argument);
    if (taken == 0)
        NoteReceivers(a_name, taken, a_options);
    return taken;
}

}  // namespace korvane

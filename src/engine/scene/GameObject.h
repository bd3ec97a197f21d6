#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/TypeRegistry.h"

namespace korvane {

class Scene;
class Transform;
class World;

/// A node of a scene: a name, a transform, components, an active flag, a layer and a tag. Its world
/// owns it; everyone else holds a `Handle<GameObject>`. Made with `GameObject::Create`, gone with
/// `Destroy` at the end of the frame.
class GameObject final : public Object {
public:
    /// A new active object at the root of the active scene, or under `a_parent`.
    static GameObject* Create(std::string a_name = "GameObject", Transform* a_parent = nullptr);
    /// The first active object of that name, or at that path from a root ("Canvas/Panel").
    static GameObject* Find(std::string_view a_nameOrPath);

    ~GameObject() override;

    Transform* GetTransform() const { return m_transform; }
    Scene* GetScene() const { return m_scene; }
    bool GetActiveSelf() const { return m_activeSelf; }
    bool GetActiveInHierarchy() const { return m_activeInHierarchy; }
    void SetActive(bool a_active);
    /// 0..31; other values are ignored.
    int GetLayer() const { return m_layer; }
    void SetLayer(int a_layer);
    const std::string& GetTag() const { return m_tag; }
    void SetTag(std::string a_tag) { m_tag = std::move(a_tag); }
    bool CompareTag(std::string_view a_tag) const { return m_tag == a_tag; }
    bool IsDestroying() const { return m_destroying; }

    template <class T>
    T* AddComponent();
    /// By registered type name or description; throws `FieldError` for an unknown or abstract type.
    Component* AddComponent(std::string_view a_typeName);
    Component* AddComponent(const TypeInfo& a_type);
    /// Adopts a component made elsewhere (by a factory). A transform replaces this object's own.
    Component* AddComponent(std::unique_ptr<Component> a_component);

    template <class T>
    T* GetComponent() const;
    /// The first component whose description is `a_type` or derives from it.
    Component* GetComponent(const TypeInfo& a_type) const;
    Component* GetComponent(std::string_view a_typeName) const;
    template <class T>
    std::vector<T*> GetComponents() const;
    std::vector<Component*> GetComponents() const;
    /// This object first, then its descendants depth first; inactive ones only when asked.
    template <class T>
    T* GetComponentInChildren(bool a_includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool a_includeInactive = false) const;
    /// This object first, then its ancestors.
    template <class T>
    T* GetComponentInParent(bool a_includeInactive = false) const;

    /// Calls the method on every component of this object; upwards adds the ancestors, broadcast the
    /// descendants. Inactive objects hear nothing. What a receiver throws passes to the caller.
    int SendMessage(std::string_view a_name, const FieldValue& a_argument = {},
                    ESendMessageOptions a_options = ESendMessageOptions::RequireReceiver);
    int SendMessageUpwards(std::string_view a_name, const FieldValue& a_argument = {},
                           ESendMessageOptions a_options = ESendMessageOptions::RequireReceiver);
    int BroadcastMessage(std::string_view a_name, const FieldValue& a_argument = {},
                         ESendMessageOptions a_options = ESendMessageOptions::RequireReceiver);

    /// Every object below this one (not itself), depth first in child order.
    std::vector<GameObject*> GetDescendants() const;
    /// This object, its parent, and so on up to its root.
    std::vector<GameObject*> GetSelfAndAncestors() const;

private:
    friend class World;
    friend class Transform;
    friend class SceneManager;

    explicit GameObject(std::string a_name);

    std::size_t ComponentCount() const { return m_components.size(); }
    void CollectComponents(std::vector<Component*>& a_out, bool a_includeInactive) const;
    int Deliver(std::string_view a_name, const FieldValue& a_argument);
    void NoteReceivers(std::string_view a_name, int a_count, ESendMessageOptions a_options) const;

    std::vector<std::unique_ptr<Component>> m_components;
    Transform* m_transform = nullptr;
    Scene* m_scene = nullptr;
    int m_layer = 0;
    std::string m_tag = "Untagged";
    bool m_activeSelf = true;
    bool m_activeInHierarchy = false;
    bool m_destroying = false;
};

template <class T>
T* Component::GetComponent() const {
    return m_gameObject ? m_gameObject->template GetComponent<T>() : nullptr;
}

template <class T>
T* GameObject::AddComponent() {
    static_assert(std::is_base_of_v<Component, T>, "only components are added to objects");
    TypeOf<T>();
    return static_cast<T*>(AddComponent(std::make_unique<T>()));
}

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& component : m_components)
        if (T* typed = dynamic_cast<T*>(component.get()))
            return typed;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> result;
    for (const auto& component : m_components)
        if (T* typed = dynamic_cast<T*>(component.get()))
            result.push_back(typed);
    return result;
}

template <class T>
T* GameObject::GetComponentInChildren(bool a_includeInactive) const {
    std::vector<Component*> all;
    CollectComponents(all, a_includeInactive);
    for (Component* component : all)
        if (T* typed = dynamic_cast<T*>(component))
            return typed;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool a_includeInactive) const {
    std::vector<Component*> all;
    CollectComponents(all, a_includeInactive);
    std::vector<T*> result;
    for (Component* component : all)
        if (T* typed = dynamic_cast<T*>(component))
            result.push_back(typed);
    return result;
}

template <class T>
T* GameObject::GetComponentInParent(bool a_includeInactive) const {
    for (const GameObject* object : GetSelfAndAncestors()) {
        if (!a_includeInactive && !object->GetActiveInHierarchy())
            continue;
        if (T* found = object->template GetComponent<T>())
            return found;
    }
    return nullptr;
}

}  // namespace korvane

#pragma once

#include "base/TypeName.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace korvane {

/// A singleton that lives as a component on its own scene object, kept across scene changes: for
/// managers that need the engine's steps. Nothing in the host derives from it.
template <class T>
class VelquaSingleton : public Component {
public:
    /// The active instance; when there is none, one is found among the active components of type T
    /// or added to a new object named after T, under "Boot" when that object exists.
    static T* GetInstance() {
        if (T* instance = ms_instance.Get())
            return instance;
        World& world = World::Current();
        for (GameObject* object : world.GetAllGameObjects())
            if (T* found = object->GetComponent<T>(); found && found->IsActiveAndEnabled())
                return found;
        GameObject* boot = GameObject::Find("Boot");
        GameObject* object = GameObject::Create(ShortTypeName<T>(), boot ? boot->GetTransform() : nullptr);
        return object->AddComponent<T>();
    }

    /// Calls `Dispose`, empties the instance slot and destroys the object.
    void DestroySelf() {
        Dispose();
        if (ms_instance.Get() == this)
            ms_instance = nullptr;
        Destroy(GetGameObject());
    }

protected:
    virtual void Init() {}
    virtual void Dispose() {}

    void Awake() override {
        if (!ms_instance)
            ms_instance = static_cast<T*>(this);
        DontDestroyOnLoad(GetGameObject());
        Init();
    }

private:
    static inline Handle<T> ms_instance;
};

}  // namespace korvane

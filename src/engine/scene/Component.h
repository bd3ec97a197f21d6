#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/FieldValue.h"
#include "engine/scene/Object.h"
#include "engine/scene/Routine.h"

namespace korvane {

class GameObject;
class Transform;
template <class T>
class Type;

/// Who must hear a message: with `RequireReceiver`, a message that nobody takes is logged.
enum class ESendMessageOptions { RequireReceiver, DontRequireReceiver };

/// A piece of behaviour on a scene object. The world calls its steps:
/// - `Awake` once, when it exists on an active object (so a component of an inactive object waits);
/// - `OnEnable` and `OnDisable` as it and its object start and stop taking part;
/// - `Start` once, before its first frame step, while it is enabled;
/// - `FixedUpdate` each physics step, `Update` each frame, `LateUpdate` after the routines;
/// - `OnDestroy` at the end of the frame in which it, or its object, was destroyed.
/// Steps run in execution order, then in creation order. What a step throws is logged and the frame
/// goes on.
class Component : public Object {
public:
    static constexpr const char* kTypeName = "Component";
    static constexpr ETypeCategory kTypeCategory = ETypeCategory::Component;
    using DefaultBase = Component;
    static void Describe(Type<Component>& a_type);

    Component();
    ~Component() override;

    GameObject* GetGameObject() const { return m_gameObject; }
    Transform* GetTransform() const;
    bool GetEnabled() const { return m_enabled; }
    void SetEnabled(bool a_enabled);
    /// Enabled, on an object that is active in the hierarchy, and not being destroyed.
    bool IsActiveAndEnabled() const;
    /// True from `Destroy` on, though the component lives to the end of the frame.
    bool IsDestroying() const { return m_destroying; }
    int GetExecutionOrder() const;

    template <class T>
    T* GetComponent() const;

    /// Calls the method `a_name` on every component of this object (see `GameObject::SendMessage`).
    void SendMessage(std::string_view a_name, const FieldValue& a_argument = {},
                     ESendMessageOptions a_options = ESendMessageOptions::RequireReceiver) const;
    /// Takes the message `a_name` if this component has such a method; script components look in
    /// their class. Returns whether it was taken.
    virtual bool ReceiveMessage(std::string_view a_name, const FieldValue& a_argument);

    /// Calls the method `a_name` after `a_delay` scaled seconds, and every `a_rate` seconds after
    /// that for `InvokeRepeating` (a rate that is not positive throws).
    void Invoke(std::string a_name, float a_delay);
    void InvokeRepeating(std::string a_name, float a_delay, float a_rate);
    void CancelInvoke();
    void CancelInvoke(std::string_view a_name);
    bool IsInvoking() const;
    bool IsInvoking(std::string_view a_name) const;

    /// Runs the body's first step now and the rest as it asks. Null when the object is inactive
    /// (that is logged).
    Handle<Routine> StartRoutine(std::unique_ptr<IRoutineBody> a_body);
    Handle<Routine> StartRoutine(RoutineTask a_task);
    void StopRoutine(const Handle<Routine>& a_routine);
    void StopAllRoutines();

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    /// The application was paused (true) or resumed (false).
    virtual void OnApplicationPause(bool) {}

protected:
    /// False for components that never take part in the frame (transforms), so the frame skips them.
    virtual bool TakesSteps() const { return true; }

private:
    friend class GameObject;
    friend class World;

    GameObject* m_gameObject = nullptr;
    std::uint64_t m_sequence = 0;
    // Where the world keeps it for the frame steps: the order's list and the place in it.
    int m_stepOrder = 0;
    std::size_t m_stepSlot = SIZE_MAX;
    bool m_enabled = true;
    bool m_awake = false;
    bool m_onEnableCalled = false;
    bool m_started = false;
    bool m_startQueued = false;
    bool m_destroying = false;
};

}  // namespace korvane

// The template members above need the object's definition.
#include "engine/scene/GameObject.h"

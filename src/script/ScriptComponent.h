#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "script/ScriptClass.h"
#include "script/ScriptValue.h"

namespace korvane {

/// A component whose behaviour is a Lua class derived from the component base. Its script object
/// (a table of the class) exists from the start, with the declared fields at their defaults, so
/// that whoever adds the component can set them; the class's creation steps wait until the object
/// is active. Every engine step is sent to the method of that name when the class has one (Awake,
/// OnEnable, Start, FixedUpdate, Update, LateUpdate, OnDisable, OnDestroy, OnApplicationPause), and
/// so is every message and delayed invoke (OnBecameVisible, OnBecameInvisible, ...).
///
/// Once the domain is closed the component does nothing.
class ScriptComponent final : public Component {
public:
    static constexpr const char* kTypeName = "ScriptComponent";
    /// The key under which a script object holds its component.
    static constexpr const char* kComponentKey = "__component";

    explicit ScriptComponent(std::shared_ptr<const ScriptClass> a_class);
    ~ScriptComponent() override;

    const TypeInfo* GetTypeInfo() const override { return &m_class->GetTypeInfo(); }
    const ScriptClass& GetClass() const { return *m_class; }
    /// The script object; nil once the domain is closed.
    const ScriptValue& GetInstance() const { return m_instance; }

    /// A declared field of the script object; throws `FieldError` when the class has no such field or
    /// the script has put a value of another kind there.
    FieldValue GetField(std::string_view a_name) const;
    void SetField(std::string_view a_name, const FieldValue& a_value);

    bool ReceiveMessage(std::string_view a_name, const FieldValue& a_argument) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void FixedUpdate() override;
    void Update() override;
    void LateUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnApplicationPause(bool a_paused) override;

private:
    /// Pushes the method `a_name` of the script object (its own, then its class's and their bases'),
    /// read without metamethods; false, with nothing pushed, when there is none.
    bool PushMethod(lua_State* a_L, std::string_view a_name) const;
    /// Calls the method with the script object and what `a_pushArgument` pushes (nothing when null).
    bool Call(std::string_view a_name, void (*a_pushArgument)(lua_State*, const void*) = nullptr,
              const void* a_argument = nullptr);

    std::shared_ptr<const ScriptClass> m_class;
    ScriptValue m_instance;
};

}  // namespace korvane

/*
 * Binds the engine's scene layer into a script domain: objects, components, assets, scenes, time,
 * screen, logging, preferences, waits and math types become classes and values that Lua scripts
 * can use. BindScene runs the groups in a fixed order; each group fills in class tables whose
 * entries are member pointers or small lambdas. Entries that take a component type, message
 * argument or object to copy go through shared helpers that read a ScriptValue off the Lua stack,
 * turn it into an engine type or object, and hand results back as ScriptValues. The helpers report
 * bad arguments by throwing std::runtime_error, and pop the value they pushed before reporting it.
 * The lambdas for the world, environment, asset loader and scene manager look up the current
 * instance when called, so no instance is captured at binding time.
 */
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include <cstdio>

#include "base/ErrorLog.h"
#include "core/AppEnvironment.h"
#include "core/Utility.h"
#include "engine/assets/AssetLoader.h"
#include "engine/assets/TemplateAsset.h"
#include "engine/render/Camera.h"
#include "engine/scene/Color.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/scene/World.h"
#include "host/FrameCounter.h"
#include "host/bindings/Bindings.h"
#include "script/FieldConversion.h"
#include "script/MainThreadQueue.h"
#include "script/ScriptComponent.h"
#include "script/ScriptComponentBinding.h"
#include "script/ScriptDomain.h"
#include "script/ScriptJson.h"
#include "script/ScriptRoutine.h"

namespace korvane {
namespace {

// --- What scripts name a component type with -----------------------------------------------

/// A component type as a script names it: a script class (its table or its name), a bound engine
/// class, or the name of a described type.
struct ComponentKey {
    // Set when the key names a script class; Matches tests it first and then ignores type.
    std::shared_ptr<const ScriptClass> script;
    // Used when script is empty, and then must not be null, because Matches dereferences it. KeyOf
    // throws rather than return a key with both members empty.
    const TypeInfo* type = nullptr;

    // Both branches accept derived types: a key for a base class matches a component of a
    // subclass. The test runs from the component's class towards the key, so a key for the
    // subclass does not match a plain base component.
    bool Matches(const Component& a_component) const {
        if (script) {
            const auto* scripted = dynamic_cast<const ScriptComponent*>(&a_component);
            // A component that is not a ScriptComponent makes the cast null, so an engine
            // component never matches a script class.
            return scripted && scripted->GetClass().IsA(*script);
        }
        // Script components reach this point too when the key holds an engine type, and are judged
        // by their own type information. A component without type information matches nothing.
        const TypeInfo* own = a_component.GetTypeInfo();
        return own && own->IsA(*type);
    }
};

// Gives the Lua state to work on, and throws when the value has outlived its domain. The helpers
// below call it before their first stack access, so a null state never reaches the Lua API.
lua_State* StateOf(const ScriptValue& a_value) {
    lua_State* L = a_value.MainState();
    if (!L)
        throw std::runtime_error("the script domain is closed");
    return L;
}

// Resolves the value to a key whose script or type is set, or throws. Each path pops the pushed
// value before it throws, so a failed lookup leaves the Lua stack at its former height.
ComponentKey KeyOf(const ScriptValue& a_value) {
    lua_State* L = StateOf(a_value);
    a_value.Push(L);
    ComponentKey key;
    // Tests the exact type instead of lua_isstring, which also accepts numbers; a number goes on
    // to the class lookup below and is reported as a wrong argument.
    if (lua_type(L, -1) == LUA_TSTRING) {
        // The text is copied before the pop, because Lua may collect the string once it is off the
        // stack.
        const std::string name = lua_tostring(L, -1);
        lua_pop(L, 1);
        // Script classes come first, so a script class hides an engine type of the same name. The
        // type registry is asked when no script class is found.
        key.script = ScriptClasses::Of(L).Find(name);
        if (!key.script)
            key.type = TypeRegistry::Get().Find(name);
        // A described type of another category is refused here as well: a name that finds a type
        // which is no component gives the same error as an unknown name.
        if (!key.script && (!key.type || key.type->GetCategory() != ETypeCategory::Component))
            throw std::runtime_error("no component type is named " + name);
        return key;
    }
    // Not a string, so the value itself must identify the class: first as a script class table,
    // then as a bound engine class, whose C++ type index leads to its described type. A bound
    // class without a described type leaves the key empty and fails the check below.
    key.script = ScriptClasses::Of(L).FindByTable(L, -1);
    if (!key.script) {
        if (const script::ClassInfo* bound = script::BoundClassAt(L, -1))
            key.type = TypeRegistry::Get().Find(std::type_index(*bound->type));
    }
    // The type's name has to be read while the value is still on the stack; the message below is
    // built after the pop.
    const std::string got = script::TypeAt(L, -1);
    lua_pop(L, 1);
    if (!key.script && (!key.type || key.type->GetCategory() != ETypeCategory::Component))
        throw std::runtime_error("argument 1: a component class or its name expected, got " + got);
    return key;
}

/// What a script holds of a component: a script component's script object, or the component.
ScriptValue ValueOf(lua_State* a_L, Component* a_component) {
    // Scripts get the script object itself, with the fields and methods their class gave it,
    // instead of a handle to the C++ component that carries it.
    if (auto* scripted = dynamic_cast<ScriptComponent*>(a_component))
        return scripted->GetInstance();
    script::PushHandle(a_L, a_component);
    // The ScriptValue is made from the stack slot before the pop, so the handle stays referenced
    // after it leaves the stack.
    ScriptValue value(a_L, -1);
    lua_pop(a_L, 1);
    return value;
}

// Returns the first match in list order, or an empty value if there is none. The callers choose
// the list (own, children, parents), so one search serves all the single lookups.
ScriptValue Find(const ScriptValue& a_type, const std::vector<Component*>& a_components) {
    // The key is resolved before the loop, so a wrong type name throws even when the list is
    // empty.
    const ComponentKey key = KeyOf(a_type);
    // Components already marked for destruction are passed over. With two matches of which the
    // first is being destroyed, the second is returned.
    for (Component* component : a_components)
        if (component && !component->IsDestroying() && key.Matches(*component))
            return ValueOf(StateOf(a_type), component);
    return {};
}

// Same filter as Find, but keeps every match in list order. Finding nothing gives an empty list
// and is no error.
std::vector<ScriptValue> FindAll(const ScriptValue& a_type, const std::vector<Component*>& a_components) {
    const ComponentKey key = KeyOf(a_type);
    std::vector<ScriptValue> found;
    for (Component* component : a_components)
        if (component && !component->IsDestroying() && key.Matches(*component))
            found.push_back(ValueOf(StateOf(a_type), component));
    return found;
}

// Collects with the base class Component, since the wanted type is known only at run time; Find
// and FindAll then filter with the key.
std::vector<Component*> InChildren(const GameObject& a_object, bool a_includeInactive) {
    return a_object.GetComponentsInChildren<Component>(a_includeInactive);
}

// Starts with the object itself, then its ancestors, so Find can return a component of the object
// before one of its parents. An inactive object is skipped on its own; the walk still goes on to
// the others.
std::vector<Component*> InParents(const GameObject& a_object, bool a_includeInactive) {
    std::vector<Component*> all;
    for (const GameObject* object : a_object.GetSelfAndAncestors())
        if (a_includeInactive || object->GetActiveInHierarchy())
            for (Component* component : object->GetComponents())
                all.push_back(component);
    return all;
}

// A script class is wrapped in a new ScriptComponent, whose ownership passes to the object; an
// engine type is created by the object from its type information. The script receives the result
// in the form that the lookups return.
ScriptValue AddComponent(GameObject& a_object, const ScriptValue& a_type) {
    const ComponentKey key = KeyOf(a_type);
    Component* added = key.script ? a_object.AddComponent(std::make_unique<ScriptComponent>(key.script))
                                  : a_object.AddComponent(*key.type);
    return ValueOf(StateOf(a_type), added);
}

/// A message's argument, which may be left out.
FieldValue MessageArgument(const std::optional<ScriptValue>& a_argument) {
    // An argument left out and an explicit nil are the same: both send an empty FieldValue.
    if (!a_argument || a_argument->IsNil())
        return {};
    const ScriptValue& a_value = *a_argument;
    lua_State* L = StateOf(a_value);
    a_value.Push(L);
    try {
        // A value that cannot be converted raises FieldError, which is turned into a message for
        // argument 2, since the message name is argument 1 in the script's call.
        FieldValue value = ReadAnyFieldValue(L, -1);
        lua_pop(L, 1);
        return value;
    } catch (const FieldError& error) {
        lua_pop(L, 1);
        throw std::runtime_error(std::string("argument 2: ") + error.what());
    }
}

/// The engine object a script value stands for; throws for anything else.
Object& ObjectOf(const ScriptValue& a_value, const char* a_role = "argument 1") {
    // The returned reference does not own the object; it is meant for use within the current call.
    lua_State* L = StateOf(a_value);
    a_value.Push(L);
    // A null result covers values that are no engine object, so callers can use the reference
    // without a check of their own.
    Object* object = ObjectAt(L, -1);
    const std::string got = script::TypeAt(L, -1);
    lua_pop(L, 1);
    if (!object)
        throw std::runtime_error(std::string(a_role) + ": a living engine object expected, got " + got);
    return *object;
}

/// A copy of what the value stands for: an object and all below it, or the object of a component
/// (the copy's matching component comes back), or a template's tree.
ScriptValue Instantiate(const ScriptValue& a_original, Transform* a_parent) {
    // Throws for a closed domain before anything is copied.
    lua_State* L = StateOf(a_original);
    Object& original = ObjectOf(a_original);
    GameObject* copy = nullptr;
    Component* matching = nullptr;
    if (auto* object = dynamic_cast<GameObject*>(&original)) {
        // The qualified name reaches the engine's own function; the one of the same name in this
        // unnamed namespace takes a script value.
        copy = korvane::Instantiate(*object, a_parent);
    } else if (auto* component = dynamic_cast<Component*>(&original)) {
        // A component is not copied alone: its whole object is, and the matching component is then
        // found by position. If the original is the third in its object's list, place is 2 and the
        // copy's component at index 2 is returned. This relies on the copy listing its components
        // in the same order.
        const std::vector<Component*> components = component->GetGameObject()->GetComponents();
        const auto place = std::find(components.begin(), components.end(), component) - components.begin();
        copy = korvane::Instantiate(*component->GetGameObject(), a_parent);
        // An object that could not be copied counts as having no components, which keeps the index
        // test below valid.
        const std::vector<Component*> copied = copy ? copy->GetComponents() : std::vector<Component*>{};
        if (place < static_cast<std::ptrdiff_t>(copied.size()))
            matching = copied[static_cast<std::size_t>(place)];
    } else if (auto* asset = dynamic_cast<TemplateAsset*>(&original)) {
        // An asset is not part of a scene, so the template builds a new tree from its own content.
        copy = asset->Instantiate(a_parent);
    } else {
        throw std::runtime_error("argument 1: a scene object, a component or a template expected");
    }
    // Stays null for objects and templates, and for a component whose place is past the end of the
    // copy's list. All of these return a handle to the copied object instead.
    if (matching)
        return ValueOf(L, matching);
    script::PushHandle(L, copy);
    ScriptValue value(L, -1);
    lua_pop(L, 1);
    return value;
}

// Wraps the script's body in a ScriptRoutine and gives it to the component, which owns it from
// then on; the script gets a handle to it.
Handle<Routine> StartRoutine(Component& a_owner, const ScriptValue& a_body) {
    lua_State* L = StateOf(a_body);
    a_body.Push(L);
    std::unique_ptr<ScriptRoutine> routine;
    try {
        // Building the routine may throw for an unsuitable body. The catch pops the pushed value
        // and passes the same exception on, so both outcomes leave the stack as it was.
        routine = std::make_unique<ScriptRoutine>(L, -1, 0);
    } catch (...) {
        lua_pop(L, 1);
        throw;
    }
    lua_pop(L, 1);
    return a_owner.StartRoutine(std::move(routine));
}

// Looked up anew on each call, so bindings follow a change of the current world instead of keeping
// the one that existed when they were bound.
World& TheWorld() {
    return World::Current();
}

// --- Bindings -------------------------------------------------------------------------------

void BindObjects(ScriptDomain& a_domain) {
    // Destroy and DestroyImmediate take a raw script value and go through ObjectOf, so a wrong
    // argument gives a message that says what was passed. Instantiate is bound twice, with and
    // without a parent, because the helper needs an explicit parent, and null stands for none.
    a_domain.Class<Object>("Object")
        .Property("name", &Object::GetName, &Object::SetName)
        .Method("GetInstanceID", &Object::GetInstanceID)
        .Static("Destroy", [](const ScriptValue& a_object) { TheWorld().Destroy(&ObjectOf(a_object)); })
        .Static("DestroyImmediate",
                [](const ScriptValue& a_object) { TheWorld().DestroyImmediate(&ObjectOf(a_object)); })
        .Static("DontDestroyOnLoad",
                [](GameObject* a_object) {
                    // The parameter is a pointer so that nil arrives here and gets a readable
                    // error; the world's function needs a reference.
                    if (!a_object)
                        throw std::runtime_error("argument 1: a scene object expected, got nil");
                    TheWorld().DontDestroyOnLoad(*a_object);
                })
        .Static("Instantiate", [](const ScriptValue& a_original) { return Instantiate(a_original, nullptr); })
        .Static("Instantiate",
                [](const ScriptValue& a_original, Transform* a_parent) { return Instantiate(a_original, a_parent); });

    a_domain.Enum<ESendMessageOptions>("SendMessageOptions")
        .Value("RequireReceiver", ESendMessageOptions::RequireReceiver)
        .Value("DontRequireReceiver", ESendMessageOptions::DontRequireReceiver);

    using Options = std::optional<ESendMessageOptions>;
    // Messages require a receiver unless the script says otherwise. The lambda holds no state and
    // is captured by copy in the three message methods, which outlive this function.
    auto options = [](const Options& a_options) { return a_options.value_or(ESendMessageOptions::RequireReceiver); };
    // Lookups differ in the list they search: own components, children or parents. The message
    // methods take name, value and options in that order, so a script that sets options without a
    // value passes nil for the value.
    a_domain.Class<GameObject, Object>("GameObject")
        .Static("Create", [](const std::string& a_name) { return GameObject::Create(a_name); })
        .Static("Create",
                [](const std::string& a_name, Transform* a_parent) { return GameObject::Create(a_name, a_parent); })
        .Static("Find", [](const std::string& a_path) { return GameObject::Find(a_path); })
        .Property("transform", &GameObject::GetTransform)
        .Property("activeSelf", &GameObject::GetActiveSelf)
        .Property("activeInHierarchy", &GameObject::GetActiveInHierarchy)
        .Property("layer", &GameObject::GetLayer, &GameObject::SetLayer)
        .Property("tag", &GameObject::GetTag, &GameObject::SetTag)
        .Property("scene", &GameObject::GetScene)
        .Method("SetActive", &GameObject::SetActive)
        .Method("CompareTag", &GameObject::CompareTag)
        .Method("AddComponent", &AddComponent)
        .Method("GetComponent", [](const GameObject& a_self,
                                   const ScriptValue& a_type) { return Find(a_type, a_self.GetComponents()); })
        .Method("GetComponents", [](const GameObject& a_self,
                                    const ScriptValue& a_type) { return FindAll(a_type, a_self.GetComponents()); })
        .Method("GetComponentInChildren",
                [](const GameObject& a_self, const ScriptValue& a_type, std::optional<bool> a_includeInactive) {
                    // A missing flag means false: inactive objects are left out unless the script
                    // asks for them.
                    return Find(a_type, InChildren(a_self, a_includeInactive.value_or(false)));
                })
        .Method("GetComponentsInChildren",
                [](const GameObject& a_self, const ScriptValue& a_type, std::optional<bool> a_includeInactive) {
                    return FindAll(a_type, InChildren(a_self, a_includeInactive.value_or(false)));
                })
        .Method("GetComponentInParent",
                [](const GameObject& a_self, const ScriptValue& a_type, std::optional<bool> a_includeInactive) {
                    // With the flag left out, an inactive object does not offer its own
                    // components, though an active ancestor's can still be found.
                    return Find(a_type, InParents(a_self, a_includeInactive.value_or(false)));
                })
        .Method("SendMessage",
                [options](GameObject& a_self, const std::string& a_name, std::optional<ScriptValue> a_value,
                          Options a_options) {
                    return a_self.SendMessage(a_name, MessageArgument(a_value), options(a_options));
                })
        .Method("SendMessageUpwards",
                [options](GameObject& a_self, const std::string& a_name, std::optional<ScriptValue> a_value,
                          Options a_options) {
                    return a_self.SendMessageUpwards(a_name, MessageArgument(a_value), options(a_options));
                })
        .Method("BroadcastMessage", [options](GameObject& a_self, const std::string& a_name,
                                              std::optional<ScriptValue> a_value, Options a_options) {
            return a_self.BroadcastMessage(a_name, MessageArgument(a_value), options(a_options));
        });
}

void BindComponents(ScriptDomain& a_domain) {
    // The return type is written out because a deduced one would drop the reference and try to
    // return the object by value. Throwing here spares each forwarding method its own null test.
    auto objectOf = [](const Component& a_self) -> GameObject& {
        if (!a_self.GetGameObject())
            throw std::runtime_error("the component is on no object");
        return *a_self.GetGameObject();
    };
    using Options = std::optional<ESendMessageOptions>;
    // Lookups and messages on a component are forwarded to its object, so they reach its sibling
    // components as well. The casts on CancelInvoke and IsInvoking choose between overloads, which
    // a bare member pointer cannot do.
    a_domain.Class<Component, Object>("Component")
        .Described(TypeOf<Component>())
        .Property("gameObject", &Component::GetGameObject)
        .Property("transform", &Component::GetTransform)
        .Property("isActiveAndEnabled", &Component::IsActiveAndEnabled)
        .Method("GetComponent",
                [objectOf](const Component& a_self, const ScriptValue& a_type) {
                    return Find(a_type, objectOf(a_self).GetComponents());
                })
        .Method("GetComponents",
                [objectOf](const Component& a_self, const ScriptValue& a_type) {
                    return FindAll(a_type, objectOf(a_self).GetComponents());
                })
        .Method("CompareTag", [objectOf](const Component& a_self,
                                         const std::string& a_tag) { return objectOf(a_self).CompareTag(a_tag); })
        .Method("SendMessage",
                [objectOf](const Component& a_self, const std::string& a_name, std::optional<ScriptValue> a_value,
                           Options a_options) {
                    return objectOf(a_self).SendMessage(a_name, MessageArgument(a_value),
                                                        a_options.value_or(ESendMessageOptions::RequireReceiver));
                })
        .Method("BroadcastMessage",
                [objectOf](const Component& a_self, const std::string& a_name, std::optional<ScriptValue> a_value,
                           Options a_options) {
                    return objectOf(a_self).BroadcastMessage(a_name, MessageArgument(a_value),
                                                             a_options.value_or(ESendMessageOptions::RequireReceiver));
                })
        .Method("Invoke", &Component::Invoke)
        .Method("InvokeRepeating", &Component::InvokeRepeating)
        .Method("CancelInvoke", static_cast<void (Component::*)()>(&Component::CancelInvoke))
        .Method("CancelInvoke", static_cast<void (Component::*)(std::string_view)>(&Component::CancelInvoke))
        .Method("IsInvoking", static_cast<bool (Component::*)() const>(&Component::IsInvoking))
        .Method("IsInvoking", static_cast<bool (Component::*)(std::string_view) const>(&Component::IsInvoking))
        .Method("StartRoutine", &StartRoutine)
        .Method("StopRoutine",
                [](Component& a_self, Routine* a_routine) { a_self.StopRoutine(Handle<Routine>(a_routine)); })
        .Method("StopAllRoutines", &Component::StopAllRoutines);

    a_domain.Enum<ESpace>("Space").Value("World", ESpace::World).Value("Self", ESpace::Self);
    // SetParent, Translate, Rotate and LookAt are each bound twice: a member pointer carries no
    // default arguments, so the short form needs a lambda and the pointer serves the full form.
    // The parent property uses the short form too. Properties given without a setter, such as
    // lossyScale, right and up, have just a getter.
    a_domain.Class<Transform, Component>("Transform")
        .Described(TypeOf<Transform>())
        .Property("position", &Transform::GetPosition, &Transform::SetPosition)
        .Property("rotation", &Transform::GetRotation, &Transform::SetRotation)
        .Property("eulerAngles", &Transform::GetEulerAngles, &Transform::SetEulerAngles)
        .Property("localEulerAngles", &Transform::GetLocalEulerAngles, &Transform::SetLocalEulerAngles)
        .Property("lossyScale", &Transform::GetLossyScale)
        .Property("right", &Transform::GetRight)
        .Property("up", &Transform::GetUp)
        .Property("forward", &Transform::GetForward, &Transform::SetForward)
        .Property("parent", &Transform::GetParent,
                  [](Transform& a_self, Transform* a_parent) { a_self.SetParent(a_parent); })
        .Property("root", &Transform::GetRoot)
        .Property("childCount", &Transform::GetChildCount)
        .Method("SetParent", [](Transform& a_self, Transform* a_parent) { a_self.SetParent(a_parent); })
        .Method("SetParent", &Transform::SetParent)
        .Method("GetChild", &Transform::GetChild)
        .Method("Find", &Transform::Find)
        .Method("IsChildOf", &Transform::IsChildOf)
        .Method("GetSiblingIndex", &Transform::GetSiblingIndex)
        .Method("SetSiblingIndex", &Transform::SetSiblingIndex)
        .Method("SetAsFirstSibling", &Transform::SetAsFirstSibling)
        .Method("SetAsLastSibling", &Transform::SetAsLastSibling)
        .Method("TransformPoint", &Transform::TransformPoint)
        .Method("InverseTransformPoint", &Transform::InverseTransformPoint)
        .Method("TransformDirection", &Transform::TransformDirection)
        .Method("InverseTransformDirection", &Transform::InverseTransformDirection)
        .Method("Translate", [](Transform& a_self, const Vector3& a_offset) { a_self.Translate(a_offset); })
        .Method("Translate", &Transform::Translate)
        .Method("Rotate", [](Transform& a_self, const Vector3& a_degrees) { a_self.Rotate(a_degrees); })
        .Method("Rotate", &Transform::Rotate)
        .Method("RotateAround", &Transform::RotateAround)
        .Method("LookAt", [](Transform& a_self, const Vector3& a_target) { a_self.LookAt(a_target); })
        .Method("LookAt", &Transform::LookAt);

    // Screen, world and viewport conversions are plain member pointers; main is a static property,
    // so scripts read it from the class and not from a camera.
    a_domain.Class<Camera, Component>("Camera")
        .Described(TypeOf<Camera>())
        .StaticProperty("main", &Camera::GetMain)
        .Property("aspect", &Camera::GetAspect)
        .Method("WorldToScreenPoint", &Camera::WorldToScreenPoint)
        .Method("ScreenToWorldPoint", &Camera::ScreenToWorldPoint)
        .Method("WorldToViewportPoint", &Camera::WorldToViewportPoint)
        .Method("ViewportToWorldPoint", &Camera::ViewportToWorldPoint)
        .Method("ScreenToViewportPoint", &Camera::ScreenToViewportPoint)
        .Method("ViewportToScreenPoint", &Camera::ViewportToScreenPoint);

    // Ensure belongs to the class, while frameCount and fps are read from a component. This
    // frameCount is the component's own, apart from the one in Time, which comes from the world's
    // clock.
    a_domain.Class<FrameCounter, Component>("FrameCounter")
        .Described(TypeOf<FrameCounter>())
        .Static("Ensure", &FrameCounter::Ensure)
        .Property("frameCount", &FrameCounter::GetFrameCount)
        .Property("fps", &FrameCounter::GetFps);
}

/// The class tables of the static services.
struct TimeStatics {};
// Empty types that give Class a distinct C++ type for each table; two services sharing one would
// be bound under the same type.
struct ScreenStatics {};
struct PreferenceStatics {};
struct AssetStatics {};
struct SceneStatics {};

void BindServicesOfTheEngine(ScriptDomain& a_domain) {
    // Each read asks the current world's clock, so scripts see the value of the moment. Just
    // timeScale and fixedDeltaTime can be written.
    a_domain.Class<TimeStatics>("Time")
        .StaticProperty("deltaTime", [] { return TheWorld().GetTime().GetDeltaTime(); })
        .StaticProperty("unscaledDeltaTime", [] { return TheWorld().GetTime().GetUnscaledDeltaTime(); })
        .StaticProperty("time", [] { return TheWorld().GetTime().GetTime(); })
        .StaticProperty("unscaledTime", [] { return TheWorld().GetTime().GetUnscaledTime(); })
        .StaticProperty("fixedTime", [] { return TheWorld().GetTime().GetFixedTime(); })
        .StaticProperty("realtimeSinceStartup", [] { return TheWorld().GetTime().GetRealtimeSinceStartup(); })
        .StaticProperty("frameCount", [] { return TheWorld().GetTime().GetFrameCount(); })
        .StaticProperty(
            "timeScale", [] { return TheWorld().GetTime().GetTimeScale(); },
            [](float a_scale) { TheWorld().GetTime().SetTimeScale(a_scale); })
        .StaticProperty(
            "fixedDeltaTime", [] { return TheWorld().GetTime().GetFixedDeltaTime(); },
            [](float a_seconds) { TheWorld().GetTime().SetFixedDeltaTime(a_seconds); });

    // Sizes are read-only to scripts; sleepTimeout is written straight into the current
    // environment, where its getter reads it back.
    a_domain.Class<ScreenStatics>("Screen")
        .StaticProperty("width", [] { return AppEnvironment::Current().screenWidth; })
        .StaticProperty("height", [] { return AppEnvironment::Current().screenHeight; })
        .StaticProperty("safeAreaHeight", [] { return AppEnvironment::Current().safeAreaHeight; })
        .StaticProperty(
            "sleepTimeout", [] { return AppEnvironment::Current().sleepTimeout; },
            [](int a_timeout) { AppEnvironment::Current().sleepTimeout = a_timeout; });

    struct DebugStatics {};
    // Log prints with an explicit length because a string_view need not end in a zero byte; plain
    // %s could read past its end. Warnings and errors go to ErrorLog instead of standard output.
    a_domain.Class<DebugStatics>("Debug")
        .Static("Log",
                [](std::string_view a_text) { std::printf("%.*s\n", static_cast<int>(a_text.size()), a_text.data()); })
        .Static("LogWarning", [](std::string_view a_text) { ErrorLog::Warning(a_text); })
        .Static("LogError", [](std::string_view a_text) { ErrorLog::Error(a_text); });

    a_domain.Class<PreferenceStatics>("Preferences")
        .Static("SetString", &Utility::SaveData)
        .Static("GetString", &Utility::GetData)
        .Static("SetInt", &Utility::SaveIntData)
        .Static("GetInt", &Utility::GetIntData);

    a_domain.Class<Asset, Object>("Asset").Property("path", &Asset::GetPath);
    // The text is copied into a string of its own, so the returned value does not depend on the
    // asset staying loaded.
    a_domain.Class<TextAsset, Asset>("TextAsset")
        .Property("text", [](const TextAsset& a_self) { return std::string(a_self.GetText()); })
        .Property("bytes", &TextAsset::GetBytes);
    a_domain.Class<TemplateAsset, Asset>("TemplateAsset")
        .Method("Instantiate", [](const TemplateAsset& a_self) { return a_self.Instantiate(); })
        .Method("Instantiate",
                [](const TemplateAsset& a_self, Transform* a_parent) { return a_self.Instantiate(a_parent); });
    // A script can poll isDone and progress, or pass the request to Wait.For; a failure is
    // reported in error.
    a_domain.Class<AssetRequest>("AssetRequest")
        .Property("path", &AssetRequest::GetPath)
        .Property("isDone", &AssetRequest::IsDone)
        .Property("progress", &AssetRequest::GetProgress)
        .Property("error", &AssetRequest::GetError)
        .Property("asset", [](const AssetRequest& a_self) { return a_self.GetAsset(); })
        .Method("Release", &AssetRequest::Release);
    // Returns a pointer so that the lambda's deduced return type does not copy the loader.
    auto loader = [] { return &AssetLoader::Current(); };
    a_domain.Class<AssetStatics>("Assets")
        .Static("Load", [loader](const std::string& a_path,
                                 const std::string& a_kind) { return loader()->Load(a_path, a_kind); })
        .Note(
            "(path without its extension, kind such as `Template`, `TextAsset` or `Sprite`): loads at once; the "
            "request's `error` says why it failed, and an unknown kind's lists the kinds.")
        .Static("LoadAsync",
                [loader](const std::string& a_path, const std::string& a_kind,
                         std::optional<Callback<void(std::shared_ptr<AssetRequest>)>> a_done) {
                    // The script gets the request it holds, not a copy; the loader completes it on
                    // a later frame, after the pointer below is set.
                    auto self = std::make_shared<std::weak_ptr<AssetRequest>>();
                    // The completion must exist before LoadAsync returns the request it refers to,
                    // so it captures a shared box that is filled afterwards. The box holds a weak
                    // pointer: a strong one would let a completion kept by its request keep that
                    // same request alive.
                    AssetLoader::Completion done;
                    // A callback left out and an empty one both leave done empty, and the load
                    // then runs without notice to the script.
                    if (a_done && *a_done)
                        done = AssetLoader::Completion([self, call = std::move(*a_done)](AssetRequest&) {
                            // If nobody holds the request any more, the lock fails and the
                            // script's callback is not called.
                            if (const auto request = self->lock())
                                call(request);
                        });
                    auto request = loader()->LoadAsync(a_path, a_kind, std::move(done));
                    *self = request;
                    return request;
                })
        .Static("Instantiate", [loader](const std::string& a_path, std::optional<Transform*> a_parent) {
            // Loads at once and builds the tree in the same call, so the script never sees the
            // request.
            const auto request = loader()->Load(a_path, AssetLoader::kTemplateKind);
            // A failed load is reported through the request's error text and not by an exception,
            // so it is checked before the asset is used and raised to the script here.
            if (!request->GetError().empty())
                throw std::runtime_error(request->GetError());
            GameObject* made = request->GetAsset<TemplateAsset>()->Instantiate(a_parent.value_or(nullptr));
            // Released after the tree is made, because the template is reached through the request
            // until then.
            request->Release();
            return made;
        });

    a_domain.Enum<ELoadSceneMode>("LoadSceneMode")
        .Value("Single", ELoadSceneMode::Single)
        .Value("Additive", ELoadSceneMode::Additive);
    a_domain.Class<Scene, Object>("Scene")
        .Property("path", &Scene::GetPath)
        .Property("buildIndex", &Scene::GetBuildIndex)
        .Property("isLoaded", &Scene::IsLoaded)
        .Property("rootCount", &Scene::GetRootCount)
        .Method("GetRootGameObjects", [](const Scene& a_self) { return a_self.GetRootGameObjects(); });
    // Its error, progress and scene are read like those of an asset request, and it can be waited
    // for in the same way.
    a_domain.Class<SceneLoadOperation>("SceneLoadOperation")
        .Property("isDone", &SceneLoadOperation::IsDone)
        .Property("progress", &SceneLoadOperation::GetProgress)
        .Property("error", &SceneLoadOperation::GetError)
        .Property("scene", &SceneLoadOperation::GetScene);
    using Mode = std::optional<ELoadSceneMode>;
    auto scenes = [] { return &SceneManager::Current(); };
    // LoadScene accepts a scene name or a build index as two overloads. A mode left out means
    // Single in all the loading functions; Additive has to be asked for.
    a_domain.Class<SceneStatics>("SceneManager")
        .Static("LoadScene",
                [scenes](const std::string& a_name, Mode a_mode) {
                    return scenes()->LoadScene(a_name, a_mode.value_or(ELoadSceneMode::Single));
                })
        .Static("LoadScene",
                [scenes](int a_buildIndex, Mode a_mode) {
                    return scenes()->LoadScene(a_buildIndex, a_mode.value_or(ELoadSceneMode::Single));
                })
        .Static("LoadSceneAsync",
                [scenes](const std::string& a_name, Mode a_mode, Callback<void(SceneLoadOperation&)> a_done) {
                    return scenes()->LoadSceneAsync(a_name, a_mode.value_or(ELoadSceneMode::Single), std::move(a_done));
                })
        .Static("GetActiveScene", [scenes] { return scenes()->GetActiveScene(); })
        .Static("GetSceneByName", [scenes](const std::string& a_name) { return scenes()->GetSceneByName(a_name); })
        .Static("UnloadScene", [scenes](Scene* a_scene) {
            // UnloadScene needs a reference, and a failed GetSceneByName may well be passed
            // straight in, so nil is turned into an error for the script.
            if (!a_scene)
                throw std::runtime_error("argument 1: a scene expected, got nil");
            scenes()->UnloadScene(*a_scene);
        });
}

}  // namespace

void BindRoutines(ScriptDomain& a_domain) {
    // May be called more than once for a domain. Wait is registered after Routine, so finding it
    // shows that both were bound by an earlier call.
    if (a_domain.Registry().Find<Wait>())
        return;
    // BindScene calls this before BindObjects, so here Object is named as the base before
    // BindObjects adds its members.
    a_domain.Class<Routine, Object>("Routine").Property("isRunning", &Routine::IsRunning);
    // Wait.For is overloaded by what is waited for: a routine, an asset request or a scene load.
    // The last two take shared pointers, which are moved into the wait. A script routine can build
    // such a wait from any of them.
    a_domain.Value<Wait>("Wait")
        .Static("NextFrame", &Wait::NextFrame)
        .Static("Frames", &Wait::Frames)
        .Static("Seconds", &Wait::Seconds)
        .Static("RealSeconds", &Wait::RealSeconds)
        .Static("Until", &Wait::Until)
        .Static("For", [](Routine* a_routine) { return Wait::For(Handle<Routine>(a_routine)); })
        .Static("For", [](std::shared_ptr<AssetRequest> a_request) { return Wait::For(std::move(a_request)); })
        .Static("For", [](std::shared_ptr<SceneLoadOperation> a_load) { return Wait::For(std::move(a_load)); });
}

void BindValueTypes(ScriptDomain& a_domain) {
    // A known Quaternion is not enough to stop: its entry must also have listed members. An entry
    // with nothing listed lets the binding go on.
    if (const script::ClassInfo* known = a_domain.Registry().Find<Quaternion>(); known && !known->listed.empty())
        return;
    // Directions such as up and forward are static properties, so scripts read them without a
    // call, while Dot, Lerp and the like are functions of the class.
    a_domain.Value<Vector3>("Vector3")
        .Constructor<>()
        .Constructor<float, float, float>()
        .Field("x", &Vector3::x)
        .Field("y", &Vector3::y)
        .Field("z", &Vector3::z)
        .StaticProperty("zero", &Vector3::Zero)
        .StaticProperty("one", &Vector3::One)
        .StaticProperty("up", &Vector3::Up)
        .StaticProperty("down", &Vector3::Down)
        .StaticProperty("right", &Vector3::Right)
        .StaticProperty("left", &Vector3::Left)
        .StaticProperty("forward", &Vector3::Forward)
        .StaticProperty("back", &Vector3::Back)
        .Property("magnitude", &Vector3::Magnitude)
        .Property("sqrMagnitude", &Vector3::SqrMagnitude)
        .Property("normalized", &Vector3::Normalized)
        .Static("Dot", &Vector3::Dot)
        .Static("Cross", &Vector3::Cross)
        .Static("Scale", &Vector3::Scale)
        .Static("Distance", &Vector3::Distance)
        .Static("Lerp", &Vector3::Lerp)
        .Static("LerpUnclamped", &Vector3::LerpUnclamped)
        .Static("MoveTowards", &Vector3::MoveTowards)
        .Static("Angle", &Vector3::Angle)
        .Static("Project", &Vector3::Project)
        .Static("Min", &Vector3::Min)
        .Static("Max", &Vector3::Max)
        .Arithmetic<float>()
        .Negate()
        .Equality()
        .ToString([](const Vector3& a_v) {
            // std::to_string writes six decimals, so x 1, y 0.5 and z 0 give (1.000000, 0.500000,
            // 0.000000). Very small values therefore show as zero.
            return "(" + std::to_string(a_v.x) + ", " + std::to_string(a_v.y) + ", " + std::to_string(a_v.z) + ")";
        });

    // Multiply is bound twice and told apart by the right operand: a quaternion gives a combined
    // rotation, a vector gives the rotated vector. Euler needs casts to pick its overloads, and
    // LookRotation has a lambda for the form without its remaining arguments.
    a_domain.Value<Quaternion>("Quaternion")
        .Constructor<>()
        .Constructor<float, float, float, float>()
        .Field("x", &Quaternion::x)
        .Field("y", &Quaternion::y)
        .Field("z", &Quaternion::z)
        .Field("w", &Quaternion::w)
        .StaticProperty("identity", &Quaternion::Identity)
        .Property("eulerAngles", &Quaternion::GetEulerAngles)
        .Static("Euler", static_cast<Quaternion (*)(const Vector3&)>(&Quaternion::Euler))
        .Static("Euler", static_cast<Quaternion (*)(float, float, float)>(&Quaternion::Euler))
        .Static("AngleAxis", &Quaternion::AngleAxis)
        .Static("LookRotation", [](const Vector3& a_forward) { return Quaternion::LookRotation(a_forward); })
        .Static("LookRotation", &Quaternion::LookRotation)
        .Static("FromToRotation", &Quaternion::FromToRotation)
        .Static("Inverse", &Quaternion::Inverse)
        .Static("Dot", &Quaternion::Dot)
        .Static("Angle", &Quaternion::Angle)
        .Static("Slerp", &Quaternion::Slerp)
        .Static("Lerp", &Quaternion::Lerp)
        .Static("RotateTowards", &Quaternion::RotateTowards)
        .Operator(EOperator::Multiply, [](const Quaternion& a_a, const Quaternion& a_b) { return a_a * a_b; })
        .Operator(EOperator::Multiply, [](const Quaternion& a_q, const Vector3& a_v) { return a_q * a_v; })
        .Equality()
        .ToString([](const Quaternion& a_q) {
            // The order is x, y, z, w: zeros with w 1 read (0.000000, 0.000000, 0.000000,
            // 1.000000).
            return "(" + std::to_string(a_q.x) + ", " + std::to_string(a_q.y) + ", " + std::to_string(a_q.z) + ", " +
                   std::to_string(a_q.w) + ")";
        });

    // Has arithmetic and equality like Vector3, but no text form or static helpers of its own
    // here.
    a_domain.Value<Vector2>("Vector2")
        .Constructor<>()
        .Constructor<float, float>()
        .Field("x", &Vector2::x)
        .Field("y", &Vector2::y)
        .Arithmetic<float>()
        .Negate()
        .Equality();

    // Can be built from three or four floats. No arithmetic is bound, so scripts combine colours
    // field by field.
    a_domain.Value<Color>("Color")
        .Constructor<>()
        .Constructor<float, float, float>()
        .Constructor<float, float, float, float>()
        .Field("r", &Color::r)
        .Field("g", &Color::g)
        .Field("b", &Color::b)
        .Field("a", &Color::a)
        .Equality();
}

// Binds everything above into one domain. BindValueTypes and BindRoutines return early if their
// work is done; BindObjects, BindComponents and BindServicesOfTheEngine have no such check and
// bind again on each call.
void BindScene(ScriptDomain& a_domain) {
    BindValueTypes(a_domain);
    BindScriptComponents(a_domain);
    BindRoutines(a_domain);
    // Keep this ahead of BindComponents and the services, whose classes name Object as a base,
    // directly or through Component and Asset.
    BindObjects(a_domain);
    BindComponents(a_domain);
    BindServicesOfTheEngine(a_domain);
    ScriptJson::Bind(a_domain);
    MainThreadQueue::Bind(a_domain);
}

}  // namespace korvane

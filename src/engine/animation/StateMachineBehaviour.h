#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/Object.h"
#include "engine/scene/TypeRegistry.h"

namespace korvane {

class Animator;
struct AnimatorStateInfo;
struct BehaviourEntry;

/// Code that runs as an animator enters, stays in and leaves a state. Each animator has its own
/// instances, made from the controller's list by registered type name, with their described fields
/// set from it.
class StateMachineBehaviour : public Object {
public:
    virtual void OnStateEnter(Animator&, const AnimatorStateInfo&, int /*a_layer*/) {}
    virtual void OnStateUpdate(Animator&, const AnimatorStateInfo&, int /*a_layer*/) {}
    virtual void OnStateExit(Animator&, const AnimatorStateInfo&, int /*a_layer*/) {}

    using Factory = std::function<std::unique_ptr<StateMachineBehaviour>()>;
    /// Makes `T` known to controllers by `T::kTypeName`, with the fields of its description.
    template <class T>
    static void Register() {
        TypeOf<T>();
        RegisterFactory(T::kTypeName, [] { return std::unique_ptr<StateMachineBehaviour>(std::make_unique<T>()); });
    }
    static void RegisterFactory(std::string a_name, Factory a_factory);
};

/// A new behaviour as the entry says; throws `AssetError` starting with `a_where`.
std::unique_ptr<StateMachineBehaviour> MakeStateMachineBehaviour(const BehaviourEntry& a_spec,
                                                                 const std::string& a_where);

}  // namespace korvane

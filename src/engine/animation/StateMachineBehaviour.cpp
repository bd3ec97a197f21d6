/*
 * Keeps a table of factories by type name and builds behaviours from controller entries.
 * Registration has to come before the first entry that uses the name. Making one looks up the
 * factory, then sets the entry's fields through the type registry, and turns faults into asset
 * errors that name the place.
 */
#include "engine/animation/StateMachineBehaviour.h"

#include <map>

#include "engine/animation/AnimatorController.h"
#include "engine/assets/JsonFields.h"
#include "engine/scene/TypeRegistry.h"

namespace korvane {

namespace {

// The table is made on first use, so registering during static initialisation works whatever the
// order of the source files.
std::map<std::string, StateMachineBehaviour::Factory, std::less<>>& Factories() {
    static std::map<std::string, StateMachineBehaviour::Factory, std::less<>> factories;
    return factories;
}

}  // namespace

void StateMachineBehaviour::RegisterFactory(std::string a_name, Factory a_factory) {
    // A second registration under the same name replaces the first.
    Factories()[std::move(a_name)] = std::move(a_factory);
}

std::unique_ptr<StateMachineBehaviour> MakeStateMachineBehaviour(const BehaviourEntry& a_spec,
                                                                 const std::string& a_where) {
    const auto found = Factories().find(a_spec.type);
    if (found == Factories().end())
        throw AssetError(a_where + ".type: no behaviour type named " + a_spec.type);
    std::unique_ptr<StateMachineBehaviour> behaviour = found->second();
    if (!a_spec.fields.is_object())
        throw AssetError(a_where + ".fields: expected an object");
    const TypeInfo* type = TypeRegistry::Get().FindOf(*behaviour);
    for (const auto& [name, value] : a_spec.fields.items()) {
        // A type without a description has no fields to find, so it accepts an empty `fields`
        // object and refuses a filled one.
        const FieldInfo* field = type ? type->FindField(name) : nullptr;
        if (!field)
            throw AssetError(a_where + ".fields." + name + ": " + a_spec.type + " has no such field");
        try {
            type->SetField(*behaviour, *field, FieldFromJson(value, field->shape, nullptr));
        } catch (const FieldError& error) {
            throw AssetError(a_where + ".fields." + name + ": " + error.what());
        }
    }
    return behaviour;
}

}  // namespace korvane

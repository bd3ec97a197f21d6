#pragma once

#include <string>

#include "script/BinderState.h"

namespace korvane {

/// The word the reference writes for a kind of member: "method", "static property", ...
const char* MemberKindName(EMemberKind a_kind);

/// The script API reference, written from the bindings themselves: a `## Type` heading for every
/// bound type and enumeration, in name order, and its members in backticks with their signatures;
/// where the messages are bound, a `## Pb.Name` heading for each message with its fields' numbers and types.
std::string WriteScriptApi(const ScriptRegistry& a_registry);

/// The reference of everything `BindAll` binds.
std::string WriteHostScriptApi();

}  // namespace korvane

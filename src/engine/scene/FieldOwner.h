#pragma once

#include <string>
#include <string_view>

namespace korvane {

class Component;

/// Who asks for what a field names, for a message about it: the object's place in its hierarchy,
/// the component's type and the field, as "UIRoot/Login/Fade: PlayableDirector.playableAsset".
std::string FieldOwner(const Component& a_component, std::string_view a_field);

}  // namespace korvane

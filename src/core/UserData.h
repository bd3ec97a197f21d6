#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Type.h"

namespace korvane {

/// Three free values that a widget keeps on its scene object.
class UserData final : public Component {
public:
    static constexpr const char* kTypeName = "UserData";
    static void Describe(Type<UserData>& a_type) {
        a_type.Field("userDataInt", &UserData::userDataInt)
            .Field("userDataFloat", &UserData::userDataFloat)
            .Field("userDataString", &UserData::userDataString);
    }

    int userDataInt = 0;
    float userDataFloat = 0;
    std::string userDataString;
};

}  // namespace korvane

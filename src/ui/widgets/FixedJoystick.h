#pragma once

#include "ui/widgets/Joystick.h"

namespace korvane {

/// A joystick that stays where it was placed.
class FixedJoystick : public Joystick {
public:
    static constexpr const char* kTypeName = "FixedJoystick";
    static void Describe(Type<FixedJoystick>& a_type) { a_type.Base<Joystick>(); }
};

}  // namespace korvane

#pragma once

#include "engine/ui/PointerEventData.h"
#include "ui/widgets/Joystick.h"

namespace korvane {

/// A joystick that appears under the press and stays there while dragged.
class FloatingJoystick : public Joystick {
public:
    static constexpr const char* kTypeName = "FloatingJoystick";
    static void Describe(Type<FloatingJoystick>& a_type) { a_type.Base<Joystick>(); }

    void OnPointerDown(PointerEventData& a_event) override {
        if (IsOtherPointer(a_event))
            return;
        MoveBackgroundUnder(a_event.position);
        Joystick::OnPointerDown(a_event);
    }
};

}  // namespace korvane

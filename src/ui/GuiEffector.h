#pragma once

#include "ui/GuiControl.h"

namespace korvane {

/// A widget that is nothing but a holder of an effect player: scripts play its effects by name.
class GuiEffector final : public GuiControl {
public:
    static constexpr const char* kTypeName = "GuiEffector";
    static void Describe(Type<GuiEffector>& a_type) { a_type.Base<GuiControl>(); }
};

}  // namespace korvane

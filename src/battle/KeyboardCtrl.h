#pragma once

#include "base/Callback.h"
#include "engine/scene/Component.h"

namespace korvane {

/// Keyboard input of a unit. Nothing attaches it yet: it carries the listener a unit would forward.
class KeyboardCtrl final : public Component {
public:
    static constexpr const char* kTypeName = "KeyboardCtrl";
    static void Describe(Type<KeyboardCtrl>&) {}

    Callback<void(int, bool)> moveCallBack;
    float h = 0;
    float v = 0;
    float mTickTime = 0;
    float m_nServerFrameTimeStep = 0.05f;
};

}  // namespace korvane

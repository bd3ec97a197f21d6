#pragma once

#include "ui/widgets/ButtonWidget.h"

namespace korvane {

class CircularImage;

/// A round button: it draws with a `CircularImage`, takes taps only inside its radius, shrinks while
/// pressed like `GuiButton` and calls `OnClick` with itself; it plays no click sound.
class GuiCircularButton : public ButtonWidget<CircularImage> {
public:
    static constexpr const char* kTypeName = "GuiCircularButton";
    static void Describe(Type<GuiCircularButton>& a_type);

    GuiCircularButton() : ButtonWidget(kTypeName) {}
};

}  // namespace korvane

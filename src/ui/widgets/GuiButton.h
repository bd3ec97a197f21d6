#pragma once

#include "ui/widgets/ButtonWidget.h"

namespace korvane {

class UiImage;

/// A button that shrinks while pressed (with `isAnimate`), plays its click sound from the click-sound
/// table and calls `OnClick` with itself. It wraps the button and the image on its own object.
class GuiButton : public ButtonWidget<UiImage> {
public:
    static constexpr const char* kTypeName = "GuiButton";
    static void Describe(Type<GuiButton>& a_type);

    GuiButton() : ButtonWidget(kTypeName) {}

protected:
    void OnClicked() override;
};

}  // namespace korvane

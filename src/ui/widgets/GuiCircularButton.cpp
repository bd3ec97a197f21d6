/*
 * Registers the round button's two fields by name, after the description that GuiControl gives of
 * itself.
 */
#include "ui/widgets/GuiCircularButton.h"

#include "ui/widgets/CircularImage.h"

namespace korvane {

void GuiCircularButton::Describe(Type<GuiCircularButton>& a_type) {
    a_type.Base<GuiControl>()
        .Field("m_isAnimate", &GuiCircularButton::m_isAnimate)
        .Field("m_audioID", &GuiCircularButton::m_audioID);
}

}  // namespace korvane

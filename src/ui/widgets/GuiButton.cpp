/*
 * Plays the click sound that m_audioID selects, if the table has a path for it, and in either case
 * passes the click on to ButtonWidget.
 */
#include "ui/widgets/GuiButton.h"

#include "core/AudioManager.h"
#include "core/Utility.h"
#include "engine/ui/UiImage.h"

namespace korvane {

void GuiButton::Describe(Type<GuiButton>& a_type) {
    a_type.Base<GuiControl>().Field("m_isAnimate", &GuiButton::m_isAnimate).Field("m_audioID", &GuiButton::m_audioID);
}

void GuiButton::OnClicked() {
    if (m_audioID > 0) {
        const Utility::voiceTableData sound = Utility::GetVoiceTableData(m_audioID);
        // The volume is a percentage here: 80 plays at 0.8.
        if (sound.id > 0 && !sound.path.empty())
            AudioManager::Get()->PlayAudio(sound.path, sound.loop, static_cast<float>(sound.volume) / 100.0f);
    }
    ButtonWidget::OnClicked();
}

}  // namespace korvane

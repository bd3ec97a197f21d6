/*
 * Swaps a widget's sprite by path, releasing the old one before the next is loaded.
 */
#include "ui/widgets/SpriteSlot.h"

#include "engine/render/Renderer.h"

namespace korvane {

bool SpriteSlot::Load(const std::string& a_strPath, const char* a_who) {
    // A path that left neither request nor sprite is loaded again when repeated.
    if (IsHeld() && a_strPath == m_strPath)
        return false;
    Release();
    m_strPath = a_strPath;
    if (!a_strPath.empty())
        m_sprite = LoadSpritePath(a_strPath, m_request, a_who);
    return true;
}

void SpriteSlot::Release() {
    m_request.reset();
    m_sprite.reset();
    m_strPath.clear();
}

}  // namespace korvane

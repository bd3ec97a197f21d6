#pragma once

#include <memory>
#include <string>

#include "engine/render/RenderAssets.h"

namespace korvane {

class AssetRequest;

/// One sprite that a widget loaded by path and holds until it loads another or is cleared: the
/// main and the default sprite of buttons and images.
class SpriteSlot {
public:
    /// False, changing nothing, when the slot already holds that path; otherwise the old sprite is
    /// released and the new one loaded (null when the path is no sprite, which is logged).
    bool Load(const std::string& a_strPath, const char* a_who);
    void Release();
    bool IsHeld() const { return m_request != nullptr || m_sprite != nullptr; }
    const std::shared_ptr<Sprite>& GetSprite() const { return m_sprite; }
    const std::string& GetPath() const { return m_strPath; }

private:
    std::string m_strPath;
    std::shared_ptr<AssetRequest> m_request;
    std::shared_ptr<Sprite> m_sprite;
};

}  // namespace korvane

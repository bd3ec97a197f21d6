#pragma once

#include <memory>
#include <string>

#include "ui/GuiControl.h"

namespace korvane {

class RawImage;
class RenderTexture;
class Texture;

/// A raw picture: a texture by path, or a screen-sized render target that the game's cameras draw
/// into (a model seen on a screen).
class GuiRawImage : public GuiControl {
public:
    static constexpr const char* kTypeName = "GuiRawImage";
    static void Describe(Type<GuiRawImage>& a_type) { a_type.Base<GuiControl>(); }

    /// False without a raw image.
    bool Initialize(GuiObject* a_object) override;
    void Clear() override;

    /// What the raw image shows; null without one.
    std::shared_ptr<Texture> GetTexture() const;
    /// Once: a render target of the screen's size with a 16-bit depth buffer, shown in the raw image.
    void SetSceneTexture();
    /// An empty material keeps the current one; the texture is loaded by path (none when it is no texture).
    void SetMaterailAndTexture(const std::string& a_mat, const std::string& a_tex);
    RawImage* GetRawImage() const;

private:
    RawImage& RequireRawImage() const;

    Handle<RawImage> m_rawImage;
    std::shared_ptr<RenderTexture> m_sceneTexture;
};

}  // namespace korvane

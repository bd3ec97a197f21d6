#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/ILayoutElement.h"

namespace korvane {

enum class EFitMode { Unconstrained, MinSize, PreferredSize };

/// Sizes its own rectangle to what the layout elements on its object ask for: their minimum or preferred
/// size, along each axis that is not left unconstrained.
class ContentSizeFitter : public Component, public ILayoutSelfController {
public:
    static constexpr const char* kTypeName = "ContentSizeFitter";
    static void Describe(Type<ContentSizeFitter>& a_type);

    EFitMode GetHorizontalFit() const { return m_horizontal; }
    void SetHorizontalFit(EFitMode a_fit);
    EFitMode GetVerticalFit() const { return m_vertical; }
    void SetVerticalFit(EFitMode a_fit);

    void SetLayoutHorizontal() override { Fit(0); }
    void SetLayoutVertical() override { Fit(1); }

protected:
    void OnEnable() override { SetDirty(); }
    void OnDisable() override { SetDirty(); }
    bool TakesSteps() const override { return false; }

private:
    void Fit(int a_axis);
    void SetDirty();

    EFitMode m_horizontal = EFitMode::Unconstrained;
    EFitMode m_vertical = EFitMode::Unconstrained;
};

}  // namespace korvane

#pragma once

namespace korvane {

/// What a component says about the size it wants: a minimum, a preferred size and a share of the space left
/// over (flexible). A value below 0 says nothing, and the component with the highest priority that says
/// something wins. Layout asks for the horizontal values of a whole tree before the vertical ones, and calls
/// the `Calculate` steps, children first, before reading.
class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}
    virtual float GetMinWidth() const { return -1.0f; }
    virtual float GetPreferredWidth() const { return -1.0f; }
    virtual float GetFlexibleWidth() const { return -1.0f; }
    virtual float GetMinHeight() const { return -1.0f; }
    virtual float GetPreferredHeight() const { return -1.0f; }
    virtual float GetFlexibleHeight() const { return -1.0f; }
    virtual int GetLayoutPriority() const { return 1; }
};

/// Sets sizes and places: of its children (a layout group) or of its own rectangle (a fitter). Widths are
/// set for a whole tree before heights, parents before children.
class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
};

/// A controller that places its children; layout roots are found by climbing through these.
class ILayoutGroup : public ILayoutController {};

/// A controller of its own rectangle, run before the groups on the same object.
class ILayoutSelfController : public ILayoutController {};

/// A child that groups leave out.
class ILayoutIgnorer {
public:
    virtual ~ILayoutIgnorer() = default;
    virtual bool GetIgnoreLayout() const = 0;
};

}  // namespace korvane

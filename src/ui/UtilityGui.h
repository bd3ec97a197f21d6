#pragma once

#include "engine/scene/Transform.h"
#include "engine/scene/Vector2.h"
#include "engine/scene/Vector3.h"

namespace korvane {

class GuiControl;
class GuiObject;
class GuiScrollView;

/// The widget and UI-camera helpers of `Utility`, which need the screens and the UI root.
namespace Utility {

/// The widget on `a_trans` or the nearest above it; null for a null start.
GuiControl* FindGuiCtrlOwner(const Transform* a_trans);
/// The screen object on `a_trans` or the nearest above it; `a_eType` is not used.
GuiObject* FindGuiObjectOwner(const Transform* a_trans, int a_eType);
/// The scroll view on `a_trans` or the nearest above it; null for a null start.
GuiScrollView* FindGuiScrollOwner(const Transform* a_trans);
/// The pointer's place in the widget's rectangle, in the rectangle's own space, seen through the
/// camera under the UI root; (0, 0) when there is no pointer or the point misses the plane.
Vector2 ScreenPointToLocalPointInRectangleForInput(const GuiControl* a_guiControl);
Vector2 ScreenPointToLocalPointInRectangleForInput(const GuiControl* a_guiControl, float a_x, float a_y);
/// The screen point through the UI camera at depth 0, in the transform's local space.
Vector2 GetClickToLocalPosition(Vector2 a_pos, const Transform* a_transform);
/// The world point in the UI camera's viewport coordinates.
Vector3 GetPositionForWorldToUIWorld(float a_x, float a_y, float a_z);

}  // namespace Utility

}  // namespace korvane

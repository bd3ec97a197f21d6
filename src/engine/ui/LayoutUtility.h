#pragma once

namespace korvane {

class RectTransform;

/// The sizes a rectangle asks for, over every layout element on its object; 0 when none says anything.
/// Axis 0 is horizontal, 1 vertical.
namespace LayoutUtility {

float GetMinWidth(const RectTransform& a_rect);
float GetPreferredWidth(const RectTransform& a_rect);
float GetFlexibleWidth(const RectTransform& a_rect);
float GetMinHeight(const RectTransform& a_rect);
float GetPreferredHeight(const RectTransform& a_rect);
float GetFlexibleHeight(const RectTransform& a_rect);
float GetMinSize(const RectTransform& a_rect, int a_axis);
/// Never below the minimum.
float GetPreferredSize(const RectTransform& a_rect, int a_axis);
float GetFlexibleSize(const RectTransform& a_rect, int a_axis);

}  // namespace LayoutUtility
}  // namespace korvane

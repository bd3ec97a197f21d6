#pragma once

#include <vector>

#include "base/Callback.h"
#include "engine/scene/Vector3.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiImage.h"
#include "ui/GuiControl.h"
#include "ui/GuiObject.h"

namespace korvane {

class LayoutGroup;

enum class ScrollDir_Plorvin { Horizontal = 0, Vertical = 1 };
enum class ImageType_Plorvin { Image = 0 };

/// A mask laid over one banner item, faded while the item is not centred.
struct ScrollViewImage {
    static constexpr const char* kTypeName = "ScrollViewImage";
    static void Describe(Type<ScrollViewImage>& a_type);

    ImageType_Plorvin type = ImageType_Plorvin::Image;
    Handle<UiImage> image;
};

/// A carousel of equal items in the scroll rect on the same object. After a drag, or on
/// `SetCenterChild`, it glides so that one item sits in the middle, enlarges that item and can fade
/// masks over the others. It never advances by itself.
class GuiBannerScrollView : public GuiControl, public IEndDragHandler, public IDragHandler, public IBeginDragHandler {
public:
    static constexpr const char* kTypeName = "GuiBannerScrollView";
    static void Describe(Type<GuiBannerScrollView>& a_type);

    using ItemCallback = Callback<void(GuiObject*, int, int)>;

    /// Gets the widget's screen object, the centred index and the widget's ID a frame after a change.
    void SetOnSelect(ItemCallback a_callback) { m_select = std::move(a_callback); }
    /// Gets each new item, its index and 0.
    void SetOnVisible(ItemCallback a_callback) { m_listener = std::move(a_callback); }
    /// Destroys the items and makes `a_count` copies of the template; nothing for no items or template.
    void SetCount(int a_count);
    /// Glides to the item; an index outside the items changes nothing.
    void SetCenterChild(int a_index);
    Transform* GetCurCenterChildItem() const;
    int GetCurCenterChildIndex() const { return _curCenterChildIndex; }
    float GetChildItemWidth(int a_index) const;
    float GetChildItemHeight(int a_index) const;
    /// The item position nearest to `a_currentPos`, lower index on a tie; 0 and index -1 without items.
    float FindClosestChildPos(float a_currentPos, int& a_curCenterChildIndex) const;
    /// Whether there is one mask with an image for every item.
    bool MaskCheck() const;
    void SetChildOpacity(UiImage* a_image, float a_opacity);
    void CenterChanged(int a_index);
    const std::vector<float>& GetChildrenPositions() const { return _childrenPos; }

    void OnBeginDrag(PointerEventData& a_event) override;
    void OnDrag(PointerEventData&) override {}
    void OnEndDrag(PointerEventData& a_event) override;
    void Update() override;

    Handle<GuiObject> child;
    ScrollDir_Plorvin Dir = ScrollDir_Plorvin::Horizontal;
    float MaskOpacity = 0.4f;
    bool AddMask = false;
    float TransformSpeed = 20;
    float ScaleSpeed = 20;
    float OpacitySpeed = 10;
    Vector3 CenterChildScale{1.3f, 1.3f, 1.3f};
    Vector3 OtherChildScale{1, 1, 1};
    std::vector<ScrollViewImage> ChildMasks;

private:
    void _Init();
    /// The content's place along the scroll axis.
    float _ContentPos() const;
    void _UpdateScales(float a_delta);
    void _UpdateMasks(float a_delta);

    Handle<ScrollRect> _scrollView;
    Handle<RectTransform> _content;
    Handle<LayoutGroup> layoutGroup;
    std::vector<float> _childrenPos;
    float _targetPos = 0;
    int _curCenterChildIndex = 0;
    int _lastCenterChildIndex = 0;
    bool _isCentering = false;
    bool _isScaling = false;
    bool _isChangeCenter = false;
    int _count = 0;
    ItemCallback m_select;
    ItemCallback m_listener;
};

}  // namespace korvane

/*
 * Fills a scroll view with copies of a template and keeps one of them centred, gliding the content
 * to it and easing scales and mask opacities. SetCount makes the items, and _Init then works out,
 * for each item, the content position that centres it. OnEndDrag and SetCenterChild choose from
 * those positions and set flags; Update acts on the flags, reporting a new centre first and moving
 * things afterwards. During a drag the centre index is -1, meaning that no item is central.
 */
#include "ui/widgets/GuiBannerScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/TemplateAsset.h"
#include "engine/scene/EngineLog.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace korvane {
namespace {

// The clamp keeps a long frame from overshooting: a speed of 10 over 0.2 seconds gives 2, which
// counts as 1 and lands on the target.
float Lerp(float a_from, float a_to, float a_t) {
    return a_from + (a_to - a_from) * std::clamp(a_t, 0.0f, 1.0f);
}

// A child without a RectTransform counts as having no size.
Vector2 SizeOf(Transform* a_child) {
    const auto* rect = dynamic_cast<RectTransform*>(a_child);
    return rect ? rect->GetSizeDelta() : Vector2{};
}

}  // namespace

void ScrollViewImage::Describe(Type<ScrollViewImage>& a_type) {
    a_type.Field("type", &ScrollViewImage::type).Field("image", &ScrollViewImage::image);
}

void GuiBannerScrollView::Describe(Type<GuiBannerScrollView>& a_type) {
    using B = GuiBannerScrollView;
    a_type.Base<GuiControl>()
        .Field("child", &B::child)
        .Field("Dir", &B::Dir)
        .Field("MaskOpacity", &B::MaskOpacity)
        .Field("AddMask", &B::AddMask)
        .Field("TransformSpeed", &B::TransformSpeed)
        .Field("ScaleSpeed", &B::ScaleSpeed)
        .Field("OpacitySpeed", &B::OpacitySpeed)
        .Field("CenterChildScale", &B::CenterChildScale)
        .Field("OtherChildScale", &B::OtherChildScale)
        .Field("ChildMasks", &B::ChildMasks);
}

void GuiBannerScrollView::SetCount(int a_count) {
    GuiObject* original = child.Get();
    // A count of zero or less is refused before anything changes, so the old items stay; this is
    // no way to empty the list.
    if (a_count <= 0 || !original)
        return;
    _count = a_count;
    _scrollView = GetComponent<ScrollRect>();
    ScrollRect* scroll = _scrollView.Get();
    if (!scroll)
        return;
    scroll->SetEnabled(a_count > 1);
    _content = scroll->GetContent();
    RectTransform* content = _content.Get();
    // A glide or scaling left from the previous items must not run on against the new ones.
    _isCentering = false;
    _isScaling = false;
    if (!content)
        return;
    // A template authored as one of the items would go with the old items: it moves out of the
    // content, hidden, and goes on serving.
    Transform* pattern = original->GetTransform();
    if (pattern != content && pattern->IsChildOf(*content)) {
        Transform* beside = content->GetParent() ? content->GetParent() : GetTransform();
        pattern->SetParent(beside, false);
        pattern->GetGameObject()->SetActive(false);
    }
    World& world = World::Current();
    // Going from the last child down keeps the remaining indexes valid as children vanish. They
    // must be gone at once, since the loop below compares the child count with the number of
    // copies made and _Init reads the children by index.
    for (int i = content->GetChildCount() - 1; i >= 0; --i)
        world.DestroyImmediate(content->GetChild(i)->GetGameObject());
    content->SetOffsetMin({0, 0});
    content->SetOffsetMax({0, 0});
    GuiObject* owner = GetOwner();
    const std::shared_ptr<GuiScene> scene = owner ? owner->GetOwnerScene() : nullptr;
    // Each copy is made and reported before the next; a callback that rebuilds or destroys the
    // items, the template or the banner ends this round.
    const Handle<GuiBannerScrollView> self(this);
    // Remembers which content this round fills, so that a callback that destroys or swaps it can
    // be noticed.
    const Handle<RectTransform> round(content);
    for (int i = 0; i < a_count; ++i) {
        GameObject* copy = Instantiate(*original->GetGameObject(), content);
        auto* item = copy->GetComponent<GuiObject>();
        // Watches the copy through Initialize, so the listener is not handed an item that has been
        // destroyed.
        const Handle<GuiObject> made(item);
        item->Initialize(scene, "", EGuiObjectType::Node, false);
        if (!self || !made)
            return;
        if (m_listener) {
            // A copy: the callback may replace itself.
            const ItemCallback listener = m_listener;
            listener(item, i, 0);
        }
        // After copy i the content should hold i + 1 children. If the callback for item 0 rebuilds
        // the list with three items, 3 is found where 1 is expected, and the outer round stops,
        // leaving the inner call's items and positions in place.
        if (!self || !round || _content.Get() != round.Get() || content->GetChildCount() != i + 1)
            return;
        // Read again because the callback may have destroyed or replaced the template.
        original = child.Get();
        if (!original)
            return;
    }
    // Reached only when the full round was made, as the positions depend on the finished set of
    // children.
    _Init();
}

// Fills _childrenPos with the content's local position, along the scroll axis, at which each child
// sits in the middle of the view. A missing layout group, or one for the other direction, leaves
// the list empty, and SetCenterChild then refuses every index.
void GuiBannerScrollView::_Init() {
    _curCenterChildIndex = 0;
    _lastCenterChildIndex = 0;
    RectTransform* content = _content.Get();
    layoutGroup = content ? content->GetGameObject()->GetComponent<LayoutGroup>() : nullptr;
    if (!layoutGroup)
        EngineLog::Error("错误：内容节点缺少 LayoutGroup 组件");
    if (ScrollRect* scroll = _scrollView.Get())
        scroll->SetMovementType(EMovementType::Unrestricted);
    _childrenPos.clear();
    const RectTransform* rect = GetRectTransform();
    const Vector2 own = rect ? Vector2{rect->GetRect().width, rect->GetRect().height} : Vector2{};
    const int children = content ? content->GetChildCount() : 0;
    LayoutGroup* group = layoutGroup.Get();
    auto* grid = dynamic_cast<GridLayoutGroup*>(group);
    if (Dir == ScrollDir_Plorvin::Horizontal) {
        if (grid) {
            // Each further item needs the content one cell and one gap further left. A view 600
            // wide with cells of 200 and a spacing of 20 gives 200, -20, -240.
            const float cell = grid->GetCellSize().x;
            for (int i = 0; i < children; ++i)
                _childrenPos.push_back(i == 0 ? own.x * 0.5f - cell * 0.5f
                                              : _childrenPos.back() - (cell + grid->GetSpacing().x));
        } else if (auto* row = dynamic_cast<HorizontalLayoutGroup*>(group)) {
            for (int i = 0; i < children; ++i) {
                // Widths may differ, so the step between two centres is half of each neighbour
                // plus the spacing. In a view 600 wide, items of 200 and 100 with a spacing of 10
                // give 200, then 200 - (10 + 100 + 50) = 40.
                const float width = SizeOf(content->GetChild(i)).x;
                _childrenPos.push_back(
                    i == 0 ? own.x * 0.5f - width * 0.5f
                           : _childrenPos.back() -
                                 (row->GetSpacing() + SizeOf(content->GetChild(i - 1)).x * 0.5f + width * 0.5f));
            }
        } else if (group) {
            // Needs a group that exists, so a missing one, reported above, is not logged a second
            // time.
            EngineLog::Error("错误：横向列表使用了纵向布局组件 VerticalLayoutGroup");
        }
    } else {
        if (grid) {
            // The signs are reversed here, because the content rises to bring later items to the
            // middle. A view 400 high with cells of 100 and a spacing of 10 gives -150, -40, 70.
            const float cell = grid->GetCellSize().y;
            for (int i = 0; i < children; ++i)
                _childrenPos.push_back(i == 0 ? cell * 0.5f - own.y * 0.5f
                                              : _childrenPos.back() + cell + grid->GetSpacing().y);
        } else if (auto* column = dynamic_cast<VerticalLayoutGroup*>(group)) {
            for (int i = 0; i < children; ++i) {
                const float height = SizeOf(content->GetChild(i)).y;
                _childrenPos.push_back(i == 0 ? height * 0.5f - own.y * 0.5f
                                              : _childrenPos.back() + column->GetSpacing() +
                                                    SizeOf(content->GetChild(i - 1)).y * 0.5f + height * 0.5f);
            }
        } else if (group) {
            EngineLog::Error("错误：纵向列表使用了横向布局组件 HorizontalLayoutGroup");
        }
    }
    // Makes the next Update report item 0 as the centre, even if the centre was already 0 before
    // the rebuild.
    _isChangeCenter = true;
}

void GuiBannerScrollView::Update() {
    if (_isChangeCenter) {
        // The flag is lowered and the index recorded before the callback, so a SetCenterChild made
        // inside it can raise the flag again for the next frame, and does so only for a different
        // item.
        _isChangeCenter = false;
        _lastCenterChildIndex = _curCenterChildIndex;
        const Handle<GuiBannerScrollView> self(this);
        CenterChanged(_curCenterChildIndex);
        if (!self)
            return;
    }
    // Fetched after the callback, which may have rebuilt the list. A single item has been reported
    // by now but is neither scaled nor moved.
    RectTransform* content = _content.Get();
    if (_count < 2 || !content)
        return;
    const float delta = World::Current().GetTime().GetDeltaTime();
    // Raised by SetCenterChild and lowered by SetCount; ending a drag does not raise it, so scales
    // and masks stay untouched until an item has been centred by call.
    if (_isScaling) {
        _UpdateScales(delta);
        _UpdateMasks(delta);
    }
    if (_isCentering) {
        Vector3 position = content->GetLocalPosition();
        float& along = Dir == ScrollDir_Plorvin::Horizontal ? position.x : position.y;
        // Each frame covers a share of the distance left: with speed times delta at 0.2, a way of
        // 100 goes to 20, then 36. The glide therefore slows towards the end and is called
        // finished within 0.01.
        along = Lerp(along, _targetPos, TransformSpeed * delta);
        content->SetLocalPosition(position);
        if (std::fabs(along - _targetPos) < 0.01f)
            _isCentering = false;
    }
}

void GuiBannerScrollView::_UpdateScales(float a_delta) {
    RectTransform* content = _content.Get();
    const float t = ScaleSpeed * a_delta;
    for (int i = 0; i < content->GetChildCount(); ++i) {
        Transform* item = content->GetChild(i);
        // With the index at -1 during a drag, all items ease towards OtherChildScale.
        const Vector3& target = i == _curCenterChildIndex ? CenterChildScale : OtherChildScale;
        const Vector3 scale = item->GetLocalScale();
        item->SetLocalScale({Lerp(scale.x, target.x, t), Lerp(scale.y, target.y, t), Lerp(scale.z, target.z, t)});
    }
}

void GuiBannerScrollView::_UpdateMasks(float a_delta) {
    // With masks off, their images are held white and fully transparent.
    if (!AddMask) {
        for (const ScrollViewImage& mask : ChildMasks)
            if (UiImage* image = mask.image.Get())
                image->SetColor({1, 1, 1, 0});
        return;
    }
    if (!MaskCheck()) {
        EngineLog::Error("错误：没有找到遮罩资源或者部分子组件缺少遮罩资源");
        // Switching masks off here logs the error once rather than every frame; from the next
        // frame the branch above clears the images that do exist.
        AddMask = false;
        return;
    }
    for (int i = 0; i < static_cast<int>(ChildMasks.size()); ++i) {
        // MaskCheck has just confirmed one non-null image per child, so mask i belongs to item i
        // and can be read without a test.
        UiImage* image = ChildMasks[i].image.Get();
        const float target = i == _curCenterChildIndex ? 0.0f : MaskOpacity;
        SetChildOpacity(image, Lerp(image->GetColor().a, target, OpacitySpeed * a_delta));
    }
}

bool GuiBannerScrollView::MaskCheck() const {
    const RectTransform* content = _content.Get();
    if (ChildMasks.empty() || !content || static_cast<int>(ChildMasks.size()) != content->GetChildCount())
        return false;
    return std::all_of(ChildMasks.begin(), ChildMasks.end(),
                       [](const ScrollViewImage& a_mask) { return a_mask.image.Get() != nullptr; });
}

void GuiBannerScrollView::SetChildOpacity(UiImage* a_image, float a_opacity) {
    if (a_image)
        a_image->SetColor({1, 1, 1, a_opacity});
}

void GuiBannerScrollView::CenterChanged(int a_index) {
    // A copy: the callback may replace itself.
    if (const ItemCallback select = m_select)
        select(GetOwner(), a_index, GetID());
}

void GuiBannerScrollView::OnBeginDrag(PointerEventData&) {
    if (_count <= 1)
        return;
    _curCenterChildIndex = -1;
    // Stops the glide so that it does not pull against the finger.
    _isCentering = false;
}

void GuiBannerScrollView::OnEndDrag(PointerEventData&) {
    if (_count < 2)
        return;
    // The call also writes the centre index. If the nearest item is the one last reported, the
    // content glides back but no change is announced.
    _targetPos = FindClosestChildPos(_ContentPos(), _curCenterChildIndex);
    _isCentering = true;
    if (_curCenterChildIndex != _lastCenterChildIndex)
        _isChangeCenter = true;
}

float GuiBannerScrollView::FindClosestChildPos(float a_currentPos, int& a_curCenterChildIndex) const {
    a_curCenterChildIndex = -1;
    float closest = 0;
    float best = 0;
    for (int i = 0; i < static_cast<int>(_childrenPos.size()); ++i) {
        const float distance = std::fabs(_childrenPos[i] - a_currentPos);
        // The strict comparison lets the earlier item win a tie. With positions 200, -20 and -240,
        // a content at -100 picks index 1, while one at 90 is 110 from both of the first two and
        // picks index 0. An empty list returns 0 with index -1.
        if (a_curCenterChildIndex < 0 || distance < best) {
            best = distance;
            closest = _childrenPos[i];
            a_curCenterChildIndex = i;
        }
    }
    return closest;
}

void GuiBannerScrollView::SetCenterChild(int a_index) {
    // Checked against the computed positions rather than the children, since the target is read
    // from that list.
    if (a_index < 0 || a_index >= static_cast<int>(_childrenPos.size()))
        return;
    _curCenterChildIndex = a_index;
    _isCentering = true;
    _isScaling = true;
    _targetPos = _childrenPos[a_index];
    if (_curCenterChildIndex != _lastCenterChildIndex)
        _isChangeCenter = true;
}

Transform* GuiBannerScrollView::GetCurCenterChildItem() const {
    const RectTransform* content = _content.Get();
    // Yields null during a drag, when the index is -1.
    if (!content || _curCenterChildIndex < 0 || _curCenterChildIndex >= content->GetChildCount())
        return nullptr;
    return content->GetChild(_curCenterChildIndex);
}

float GuiBannerScrollView::GetChildItemWidth(int a_index) const {
    const RectTransform* content = _content.Get();
    return content && a_index >= 0 && a_index < content->GetChildCount() ? SizeOf(content->GetChild(a_index)).x : 0;
}

float GuiBannerScrollView::GetChildItemHeight(int a_index) const {
    const RectTransform* content = _content.Get();
    return content && a_index >= 0 && a_index < content->GetChildCount() ? SizeOf(content->GetChild(a_index)).y : 0;
}

// Reads the same axis that _Init used, so the result can be compared directly with _childrenPos.
float GuiBannerScrollView::_ContentPos() const {
    const RectTransform* content = _content.Get();
    if (!content)
        return 0;
    return Dir == ScrollDir_Plorvin::Horizontal ? content->GetLocalPosition().x : content->GetLocalPosition().y;
}

}  // namespace korvane

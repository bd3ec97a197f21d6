#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "base/Callback.h"
#include "core/ObjectPool.h"
#include "engine/ui/VariableHeightList.h"
#include "ui/GuiControl.h"

namespace korvane {

class ContentSizeFitter;
class GuiObject;

/// One chat line of the list.
struct BrenloBaseModel {
    int Id = 0;
    /// The line's height is measured again the next time it is shown.
    bool HasPendingSizeChange = false;
};

/// The objects of one shown line: its screen object and the fitter that sizes it, if any.
struct BrenloBaseVH {
    GuiObject* Obj = nullptr;
    ContentSizeFitter* contentSizeFitter = nullptr;
};

/// The chat list's model of lines over a list of variable heights. Lines are pooled models; a line
/// is measured (its root's content size fitter switched on for that moment) when it has a pending
/// size change, and otherwise keeps the height it has.
class ChatBrenlo : public VariableHeightList {
public:
    static constexpr const char* kTypeName = "ChatBrenlo";
    static void Describe(Type<ChatBrenlo>& a_type);

    using ItemCallback = Callback<void(GuiObject*, int, int)>;

    void Init();
    /// The lines become `a_nAmount` new ones; the old models go back to the pool.
    void SetCount(int a_nAmount);
    /// A new line at `a_index`, 0 .. count; another index changes nothing.
    void AddItem(int a_index);
    /// Removes the line at `a_index`; an index outside the lines changes nothing.
    void RemoveItem(int a_index);
    /// Fills the shown line at position `a_index` among the shown ones again when it is line `a_index`.
    void UpdateItem(int a_index);
    /// Glides in 0.2 s until the line's middle sits in the middle of the view.
    void ScrollToPage(int a_index);
    /// Eases to the line; nothing while another eased scroll runs. `a_onProgress` gets the share of the
    /// way done each frame; false from it stops the scroll there.
    void SmoothScrollTo(int a_index, float a_duration, float a_viewportPoint, float a_itemPivot,
                        Callback<bool(float)> a_onProgress);
    /// Ticks the screen object of every shown line, top first.
    void Tick(float a_fElapsed);
    std::shared_ptr<BrenloBaseModel> CreateNewModel(int a_id);
    /// Measures the holder's line again with its fitter on.
    void ScheduleViewsHolderForRebuild(GameObject* a_holder, int a_index);
    BrenloBaseVH ViewsOf(GameObject* a_holder) const;

    int GetItemCount() const { return static_cast<int>(m_data.size()); }
    double GetNormalizedPosition() const { return VariableHeightList::GetNormalizedPosition(); }
    void SetNormalizedPosition(double a_value) {
        VariableHeightList::SetNormalizedPosition(static_cast<float>(a_value));
    }
    const ItemCallback& GetOnVisible() const { return m_onVisible; }
    void SetOnVisible(ItemCallback a_callback) { m_onVisible = std::move(a_callback); }
    const std::vector<std::shared_ptr<BrenloBaseModel>>& GetData() const { return m_data; }
    int GetPooledModels() const { return m_modelPool.GetCountInactive(); }

    /// New lines are measured when they are first shown.
    bool isPendingSizeChange = false;

protected:
    void Update() override;

private:
    void Fill(GameObject* a_holder, int a_index);
    float Measure(GameObject* a_holder, int a_index);
    void ReleaseAll();

    std::vector<std::shared_ptr<BrenloBaseModel>> m_data;
    ObjectPool<BrenloBaseModel> m_modelPool;
    ItemCallback m_onVisible;
    // Counts changes of the lines, so that a fill whose callback rebuilt them stops there.
    std::uint64_t m_dataSerial = 0;
    float m_viewHeight = -1;
    Callback<bool(float)> m_onProgress;
    float m_scrollDuration = 0;
    float m_scrollElapsed = 0;
};

/// A chat list of lines of their own heights over the `ChatBrenlo` on the same object. Each line
/// shown is reported with its index and 0. Without the list every operation does nothing.
class ChatScrollView : public GuiControl {
public:
    static constexpr const char* kTypeName = "ChatScrollView";
    static void Describe(Type<ChatScrollView>& a_type);

    using ItemCallback = ChatBrenlo::ItemCallback;

    bool Initialize(GuiObject* a_object) override;
    void Clear() override;
    void Tick(float a_fElapsed) override;

    const ItemCallback& GetOnVisible() const { return m_onVisible; }
    void SetOnVisible(ItemCallback a_callback);
    double GetNormalizedPosition() const;
    void SetNormalizedPosition(double a_value);
    bool IsDraging() const;

    void SetCount(int a_nAmount);
    void AddItem(int a_index);
    void RemoveItem(int a_index);
    void UpdateItem(int a_index);
    void UpdateAllItem(int a_nAmount);
    void ScrollTo(int a_itemIndex, float a_normalizedOffsetFromViewportStart,
                  float a_normalizedPositionOfItemPivotToUse);
    void SmoothScrollTo(int a_itemIndex, float a_duration, float a_normalizedOffsetFromViewportStart,
                        float a_normalizedPositionOfItemPivotToUse, Callback<bool(float)> a_onProgress);
    ChatBrenlo* GetList() const { return m_multiPrefabScrollView.Get(); }

    // Kept for the scripts that call them: lines are neither expanded nor placed by hand here, and their
    // screen objects are reached through `OnVisible` alone.
    void SetSrollContentLocalPosition(float, float) {}
    void UpdateExpandFactor(int, float) {}
    void ClearAllData() {}
    void RemoveAllItems() {}
    void SetItemExpanded(int) {}
    GuiObject* GetElemenetByIndex(int) const { return nullptr; }

private:
    ItemCallback m_onVisible;
    Handle<ChatBrenlo> m_multiPrefabScrollView;
};

}  // namespace korvane

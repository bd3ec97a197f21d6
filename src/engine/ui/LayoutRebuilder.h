#pragma once

#include <cstdint>

namespace korvane {

class RectTransform;

/// Solves layouts: widths of a whole tree first (sizes asked children first, then set parents first), then
/// heights the same way. A change marks the topmost layout group above it; the frame's layout phase solves
/// what was marked, each once, and nothing when nothing was.
namespace LayoutRebuilder {

/// Solves the layout at and below the rectangle now.
void ForceRebuildLayoutImmediate(RectTransform& a_rect);
/// Queues the layout that the rectangle belongs to. Marks made while a layout is being solved are dropped:
/// the solving itself moves rectangles.
void MarkLayoutForRebuild(RectTransform& a_rect);
/// Solves every queued layout.
void RebuildMarked();
/// Layouts solved since the program started: a test or benchmark reads the difference.
std::uint64_t GetRebuildCount();

}  // namespace LayoutRebuilder
}  // namespace korvane

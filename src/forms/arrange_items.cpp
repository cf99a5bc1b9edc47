// Radio items placed in their group, in columns, as the dialogs show them.
#include "forms/arrange_items.h"

#include <algorithm>

namespace numbario {

namespace {

// Pixels inside the group's box, from its outer edge.
constexpr int kItemsLeft = 8;     // where the items start when the columns share the width evenly
constexpr int kTightestLeft = 3;  // the nearest the items come to the left frame when space is short
constexpr int kFrameEdge = 2;     // the right frame; also the bottom frame when rows are lifted
constexpr int kCaptionGap = 1;    // between the caption line and the first row
constexpr int kBottomMargin = 4;  // below the last row when the rows fit

}  // namespace

std::vector<Box> ArrangeItems(int groupWidth, int groupHeight, int columns, std::span<const int> needs,
                              int lineHeight) {
  std::vector<Box> boxes(needs.size());
  if (needs.empty()) return boxes;
  columns = std::max(1, columns);
  const int n = static_cast<int>(needs.size());
  const int perColumn = (n + columns - 1) / columns;
  const int inner = groupWidth - kItemsLeft - kFrameEdge;
  std::vector<int> widths(static_cast<std::size_t>(columns), inner / columns);
  std::vector<int> widest(static_cast<std::size_t>(columns), 0);
  for (int i = 0; i < n; ++i) {
    int& w = widest[static_cast<std::size_t>(i / perColumn)];
    w = std::max(w, needs[static_cast<std::size_t>(i)]);
  }
  int left = kItemsLeft;
  bool even = true;
  for (std::size_t k = 0; k < widest.size(); ++k) even = even && widest[k] <= widths[k];
  if (!even) {
    int total = 0;
    for (const int w : widest) total += w;
    const int spare = std::max(0, inner - total) / columns;
    for (std::size_t k = 0; k < widest.size(); ++k) widths[k] = widest[k] + spare;
    left = std::max(kTightestLeft, kItemsLeft - std::max(0, total - inner));
  }
  const int room = groupHeight - lineHeight - kCaptionGap - kBottomMargin;
  int rowHeight = room / perColumn;
  int top = lineHeight + kCaptionGap + (room % perColumn) / 2;
  if (rowHeight < lineHeight) {
    rowHeight = lineHeight;
    top = std::max(0, groupHeight - kFrameEdge - perColumn * lineHeight);
  }
  int x = left;
  for (int k = 0; k < columns; ++k) {
    for (int row = 0; row < perColumn; ++row) {
      const int i = k * perColumn + row;
      if (i >= n) break;
      boxes[static_cast<std::size_t>(i)] = {x, row * rowHeight + top, widths[static_cast<std::size_t>(k)], rowHeight};
    }
    x += widths[static_cast<std::size_t>(k)];
  }
  return boxes;
}

}  // namespace numbario

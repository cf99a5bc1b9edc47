// Where a radio group's items stand inside it.
#pragma once

#include <span>
#include <vector>

#include "forms/box.h"

namespace numbario {

// Boxes of `needs.size()` radio items inside a group of `groupWidth` x `groupHeight` whose caption
// line and item lines are `lineHeight` pixels high; `needs` are the widths each item needs for its
// mark and text. Items fill the first column top to bottom, then the next. Columns share the width
// evenly unless an item would not fit: then each column gets what its widest item needs plus an
// even share of what is left, and when even that is too little the items start nearer the left
// frame. Rows share the height below the caption but never get less than a line: a group too short
// for its rows lifts them into the caption's line. Boxes are in the group's coordinates.
std::vector<Box> ArrangeItems(int groupWidth, int groupHeight, int columns, std::span<const int> needs,
                              int lineHeight);

}  // namespace numbario

// Where two pictures of one size differ: the rectangle a swap from one to the other repaints.
#pragma once

#include <QImage>
#include <QRect>

namespace numbario {

// The smallest rectangle holding every pixel where `a` and `b` differ, in device pixels; empty when
// they are equal. Both must be Format_RGB32 (or another 32-bit format) of one size.
QRect ChangedRect(const QImage& a, const QImage& b);

// `device` (device pixels) as the logical rectangle covering it at pixel ratio `ratio`.
QRect LogicalCover(const QRect& device, double ratio);

}  // namespace numbario

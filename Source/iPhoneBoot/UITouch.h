#ifndef SOURCE_IPHONEBOOT_UITOUCH_H
#define SOURCE_IPHONEBOOT_UITOUCH_H

#include <cstdint>

// A point of the portrait view: x 0..320 from the left, y 0..480 from the top.
struct CGPoint
{
    float x;
    float y;
};

// One finger as the view's touch callbacks see it: a stable identity (never
// 0) with its location and its previous location.
struct UITouch
{
    std::uint64_t nIdentity;
    CGPoint location;
    CGPoint previousLocation;
};

// A 480x320 UI-space point (origin bottom-left) as the portrait view sees it.
inline CGPoint ViewPointFromUISpace(float x, float y)
{
    return CGPoint{y, x};
}

#endif

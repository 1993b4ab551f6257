// The edges, corners and centre of what the player sees, in points. The first call fixes them for the run, so it comes
// after the design resolution has been set. UI thread only.
#pragma once

#include "engine/core/Geometry.h"

namespace Utils {

class ScreenHelper {
public:
    static engine::Rect getVisibleRect();
    static engine::Size getSize() { return getVisibleRect().size; }

    static float getLeftX() { return getVisibleRect().minX(); }
    static float getRightX() { return getVisibleRect().maxX(); }
    static float getBottomY() { return getVisibleRect().minY(); }
    static float getTopY() { return getVisibleRect().maxY(); }

    static engine::Point getCenterPoint() { return getVisibleRect().center(); }
    static engine::Point getLeftBottomPoint() { return {getLeftX(), getBottomY()}; }
    static engine::Point getLeftTopPoint() { return {getLeftX(), getTopY()}; }
    static engine::Point getRightBottomPoint() { return {getRightX(), getBottomY()}; }
    static engine::Point getRightTopPoint() { return {getRightX(), getTopY()}; }
    static engine::Point getLeftCenterPoint() { return {getLeftX(), getCenterPoint().y}; }
    static engine::Point getRightCenterPoint() { return {getRightX(), getCenterPoint().y}; }
    static engine::Point getBottomCenterPoint() { return {getCenterPoint().x, getBottomY()}; }
    static engine::Point getTopCenterPoint() { return {getCenterPoint().x, getTopY()}; }
};

} // namespace Utils

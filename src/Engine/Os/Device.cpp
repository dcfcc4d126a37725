/*
 * Places the drawing area in the window and converts points between the two; the conversions rest
 * on Size, so they follow each change of window or orientation.
 */
#include "Engine/Os/Device.h"

#include <cmath>

namespace Engine {
namespace {

float SideBarWidth()
{
    return std::floor((Screen::Get().windowSize.x - Screen::Size().x) / 2);
}

} // namespace

Vec2 Screen::Size()
{
    constexpr float kWidestPortrait = 9.0f / 16;
    const Screen& screen = Get();
    const Vec2 size = glm::max(screen.windowSize, Vec2(2));
    if (screen.orientation == Orientation::LandscapeLeft || screen.orientation == Orientation::LandscapeRight)
        return size;
    // A 1920 by 1080 window gives 607.5, rounded to 608, with bars of 656.
    return {glm::min(size.x, std::round(size.y * kWidestPortrait)), size.y};
}

Vec2 Screen::FromWindow(Vec2 point)
{
    return {point.x - SideBarWidth(), Size().y - point.y};
}

Vec2 Screen::ToWindow(Vec2 point)
{
    return {point.x + SideBarWidth(), Size().y - point.y};
}

} // namespace Engine

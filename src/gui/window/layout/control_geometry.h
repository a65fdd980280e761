// SPDX-License-Identifier: MIT
#pragma once

#include <span>
#include <string_view>

namespace olvar {

// A place and size in twips.
struct TwipsRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    int right() const { return left + width; }
    friend bool operator==(const TwipsRect&, const TwipsRect&) = default;
};

// The designed client area and the outer size of the window around it. The outer size is the
// client area plus the designed frame: 120 twips of borders across, 405 of caption and borders
// down.
inline constexpr int kDesignClientWidth = 4695;
inline constexpr int kDesignClientHeight = 4695;
inline constexpr int kFrameExtraWidth = 120;
inline constexpr int kFrameExtraHeight = 405;
inline constexpr int kMinimumOuterWidth = kDesignClientWidth + kFrameExtraWidth;     // 4815
inline constexpr int kMinimumOuterHeight = kDesignClientHeight + kFrameExtraHeight;  // 5100

// One control's designed place: frames relative to the client area (parent empty), every other
// control relative to its frame.
struct ControlDesign {
    std::string_view name;
    std::string_view parent;
    TwipsRect rect;
};

// Every control of the window at its design place, frames first.
std::span<const ControlDesign> controlDesigns();

// The design place of the named control; a zero rectangle for an unknown name.
TwipsRect designRect(std::string_view name);

}  // namespace olvar

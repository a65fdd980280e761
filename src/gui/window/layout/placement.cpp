// SPDX-License-Identifier: MIT
#include "window/layout/placement.h"

#include <algorithm>

namespace olvar {

namespace {

constexpr int kMinimumVisibleWidth = 450;   // 30 pixels
constexpr int kMinimumVisibleHeight = 150;  // 10 pixels

// The part of a that lies in b; an empty result has a zero or negative width or height.
TwipsRect intersection(const TwipsRect& a, const TwipsRect& b) {
    // Computed in long long: a damaged placement may come close to the int range.
    const long long left = std::max<long long>(a.left, b.left);
    const long long top = std::max<long long>(a.top, b.top);
    const long long right = std::min<long long>(static_cast<long long>(a.left) + a.width,
                                                static_cast<long long>(b.left) + b.width);
    const long long bottom = std::min<long long>(static_cast<long long>(a.top) + a.height,
                                                 static_cast<long long>(b.top) + b.height);
    if (right <= left || bottom <= top) return {};
    return {static_cast<int>(left), static_cast<int>(top), static_cast<int>(right - left),
            static_cast<int>(bottom - top)};
}

}  // namespace

TwipsRect centredOn(const TwipsRect& screen, int outerWidth, int outerHeight) {
    const int left = screen.left + std::max(0, (screen.width - outerWidth) / 2);
    const int top = screen.top + std::max(0, (screen.height - outerHeight) / 2);
    return {left, top, outerWidth, outerHeight};
}

bool reachableOnScreens(const TwipsRect& window, std::span<const TwipsRect> screens) {
    const TwipsRect caption{window.left, window.top, window.width,
                            std::min(window.height, kFrameExtraHeight)};
    const int needWidth = std::min(caption.width, kMinimumVisibleWidth);
    const int needHeight = std::min(caption.height, kMinimumVisibleHeight);
    return std::any_of(screens.begin(), screens.end(), [&](const TwipsRect& screen) {
        const TwipsRect shown = intersection(caption, screen);
        return shown.width > 0 && shown.width >= needWidth && shown.height >= needHeight;
    });
}

TwipsRect placeOnScreens(const TwipsRect& window, std::span<const TwipsRect> screens,
                         const TwipsRect& primary, int extraHeight) {
    if (screens.empty()) return window;
    const TwipsRect* home = nullptr;
    for (const TwipsRect& screen : screens) {
        if (reachableOnScreens(window, std::span<const TwipsRect>(&screen, 1))) {
            home = &screen;
            break;
        }
    }
    TwipsRect placed = home ? window : centredOn(primary, window.width, window.height);
    const TwipsRect& area = home ? *home : primary;
    if (placed.width <= area.width && placed.height + extraHeight <= area.height) return placed;

    // Larger than the screen: a damaged size, or a monitor smaller than the one it was saved
    // on. It comes back fitted to the screen and wholly on it.
    placed.width = std::min(placed.width, area.width);
    placed.height = std::max(0, std::min(placed.height, area.height - extraHeight));
    placed.left = std::clamp(placed.left, area.left, area.left + area.width - placed.width);
    placed.top =
        std::clamp(placed.top, area.top, area.top + area.height - placed.height - extraHeight);
    return placed;
}

}  // namespace olvar

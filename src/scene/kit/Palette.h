#pragma once

#include "platform/Math.h"

// The named colours of the panels, the menus, the ads' screens and the debug panel, in one place. The button,
// card and pill pictures are drawn white, so that these tint them.
namespace palette {

// The faces of buttons and ribbons.
inline constexpr engine::Color kGo{0.33f, 0.78f, 0.36f};
inline constexpr engine::Color kRetry{1.0f, 0.62f, 0.22f};
inline constexpr engine::Color kHome{0.33f, 0.6f, 0.96f};
inline constexpr engine::Color kVideo{0.72f, 0.45f, 0.96f};
inline constexpr engine::Color kGold{1.0f, 0.76f, 0.2f};
inline constexpr engine::Color kLost{0.9f, 0.38f, 0.4f};
// The hint: its button and the banner of its demonstration.
inline constexpr engine::Color kHint{0.16f, 0.7f, 0.68f};
// The round switches (sound, music, language, direction buttons).
inline constexpr engine::Color kOption{0.55f, 0.62f, 0.78f};

// The ink of texts on light cards, and the softer one of descriptions.
inline constexpr engine::Color kInk{0.22f, 0.25f, 0.36f};
inline constexpr engine::Color kSoftInk{0.42f, 0.46f, 0.58f};
// The light card of the menus.
inline constexpr engine::Color kCardTint{1.0f, 1.0f, 1.0f, 0.96f};
// A locked level or part: the veil over its tile and the ink of its lock and of the stars it needs.
inline constexpr engine::Color kLockVeil{0.94f, 0.95f, 0.98f, 0.78f};
inline constexpr engine::Color kLockInk{0.55f, 0.58f, 0.68f};

// The house ads: the night behind the video and the meadow its snakes play on.
inline constexpr engine::Color kAdNight{0.1f, 0.12f, 0.22f};
inline constexpr engine::Color kMeadow{0.7f, 0.9f, 0.55f};
// The debug panel's drawer and its tab.
inline constexpr engine::Color kDrawer{0.1f, 0.11f, 0.18f, 0.9f};

}  // namespace palette

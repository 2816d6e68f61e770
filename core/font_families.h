// SPDX-License-Identifier: MIT
#pragma once

namespace zig {

// The fonts Japanese text is drawn in, requested by family: the usual
// Japanese UI font names resolve to a Latin font here, which has no glyphs
// for the texts. Both come with fonts-ipafont-gothic.
//
// Fixed pitch: the status line, the printed page and the sprite sheet's texts.
inline constexpr const char* kGothicFontFamily = "IPAGothic";
// Proportional: the dialogs.
inline constexpr const char* kProportionalGothicFontFamily = "IPAPGothic";

}  // namespace zig

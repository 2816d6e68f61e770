// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>

#include "core/display_language.h"

namespace zig::pictures {

// Each picture as an RGB32 image whose pixels are all palette colours.
// 231 x 352, standard 16 colours; the labels in the language given.
QImage DrawSpriteSheet(DisplayLanguage language = DisplayLanguage::Japanese);
QImage DrawRuleExample();  // 192 x 77, 16 colours and the light grey ground
QImage DrawIcon();         // 32 x 32, standard 16 colours

// The icon as a size x size picture with a transparent ground, for the
// desktop's icon theme: scaled up by whole factors and centred, or halved for
// sizes below 32.
QImage IconAtSize(const QImage& icon, int size);
inline constexpr int kIconSizes[] = {16, 24, 32, 48, 64, 128, 256};

// The light grey ground of the rules example, not one of the 16 colours.
inline constexpr QRgb kRuleGround = 0xFFCCCCCC;

}  // namespace zig::pictures

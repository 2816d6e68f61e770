// SPDX-License-Identifier: MIT
#pragma once

// 12×12 puzzles of zigguret's own generator that the explain benchmarks
// share: ones that need trials of level two, and ones that need level one
// at most. The second deep one keeps most lines open: the exact search
// needs thousands of placements there, where the others need a few dozen.

#include <string_view>

namespace zig::bench {

inline constexpr std::string_view kDeep12[] = {
    "12:///////////3/////////////5/6/10//11/9/7/4/1/8/3/11//2////2/2///2//",
    "12:/4/4/3/////2/////4/////4/////4///4//10/11//8//11/5/6/2/2/2/2///2/2/2//2/2",
    "12://///3////4////5/5/4/3/3///////11/8/1/9/3/6///5/11//10//3//4/4//2//4///",
    "12:8/11/10//4/3/7//11/9//1/3///4/2/////4//3//5/4/3///////2///3/3/3/3///////",
};
inline constexpr std::string_view kShallow12[] = {
    "12:///////////3//////////2///5/6/10//11/9/7/4/1/8/3/11//2////2/2///2//",
    "12:/4/4/3/4//3/3//////4/3////4//////////10/11/7/8//11//6//2/2/2//1/2/2/2//2/2",
    "12:7/2/11/4//5/9//10/6//10/2/3//2/2/2/////2//4///////////3//6//5/4/3/5//3//2/5",
    "12:2/2///9//11/10/5/7/10//2//2/2//3//2/2/2/3/2///5/4/4/3/2/////3/////////4///",
};

}  // namespace zig::bench

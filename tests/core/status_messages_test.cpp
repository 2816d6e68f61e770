// SPDX-License-Identifier: MIT
#include "core/status_messages.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/puzzle_state.h"

namespace zig {
namespace {

// FNV-1a over the bytes.
std::uint64_t Digest(const std::string& bytes) {
  std::uint64_t hash = 0xcbf29ce484222325u;
  for (const unsigned char byte : bytes) {
    hash ^= byte;
    hash *= 0x100000001b3u;
  }
  return hash;
}

// Every code the program sets has a text and no other code has one. The
// trailing blanks are drawn like the words, so the bytes must be exact (a
// shorter text would leave the previous message's tail on the status line):
// one digest of all six texts holds them, without a second copy of the table
// to keep in step.
TEST(StatusMessagesTest, EveryCodeHasItsTextAndTheBytesStay) {
  std::string all;
  for (int status = STATUS_NONE; status <= STATUS_OTHER_SOLUTION; ++status) {
    const std::string text = StatusLineText(status);
    EXPECT_FALSE(text.empty()) << status;
    all += text + '\0';
  }
  EXPECT_EQ(Digest(all), 0x3dd9470f43c2d134u) << all;
  EXPECT_STREQ(StatusLineText(STATUS_NONE - 1), "");
  EXPECT_STREQ(StatusLineText(STATUS_OTHER_SOLUTION + 1), "");
}

}  // namespace
}  // namespace zig

#include "core/status_messages.h"

#include <gtest/gtest.h>

#include <string>

#include "core/puzzle_state.h"

namespace zig {
namespace {

std::string Ideographic(int count) {
  std::string out;
  for (int i = 0; i < count; ++i) out += "\u3000";
  return out;
}

// The trailing blanks are drawn like the words, so they must be exact: a
// shorter text would leave the previous message's tail on the status line.
TEST(StatusMessagesTest, EveryCodeHasItsTextWithItsBlanks) {
  const struct {
    int status;
    std::string text;
  } cases[] = {
      {STATUS_NONE, Ideographic(21)},
      {STATUS_NO_SOLUTION, "この問題は成立していません  " + Ideographic(6) + " "},
      {STATUS_CANNOT_SOLVE, "このプログラムでは解けません" + Ideographic(6)},
      {STATUS_READ_ERROR, "問題が正常に読み込めません  " + Ideographic(6) + " "},
      {STATUS_SOLVING, "自動解析中！" + Ideographic(1) + "しばらくお待ちください"},
      {STATUS_OTHER_SOLUTION, "この問題には別解があります．○＝" + Ideographic(11)},
      {-1, ""},
      {6, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(StatusLineText(c.status), c.text) << c.status;
}

}  // namespace
}  // namespace zig

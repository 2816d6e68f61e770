// SPDX-License-Identifier: MIT
#pragma once

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <vector>

#include "io/io_result.h"

namespace zig::test {

// Users the tests act as, none of them root and none the owner of the
// temporary folders.
inline constexpr uid_t kSomeUser = 4321;
inline constexpr uid_t kOtherUser = 4322;
inline constexpr gid_t kSharedGroup = 4330;

// Runs `work` in a child process with the rights of an ordinary user: this
// uid, gid and supplementary groups and no privileges. Returns what `work`
// returned, or a failure naming how the child ended. Needs root to switch.
inline IoResult AsUser(uid_t uid, gid_t gid, const std::vector<gid_t>& groups,
                       const std::function<IoResult()>& work) {
  int channel[2];
  if (::pipe(channel) != 0) return Failure("test: no pipe");
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(channel[0]);
    if (::setgroups(groups.size(), groups.data()) != 0 || ::setresgid(gid, gid, gid) != 0 ||
        ::setresuid(uid, uid, uid) != 0) {
      ::_exit(2);
    }
    const IoResult result = work();
    const std::string reply = std::string(result.ok ? "1" : "0") + result.message;
    const bool sent =
        ::write(channel[1], reply.data(), reply.size()) == static_cast<ssize_t>(reply.size());
    ::_exit(sent ? 0 : 3);
  }
  ::close(channel[1]);
  std::string reply;
  char buffer[512];
  for (ssize_t n; (n = ::read(channel[0], buffer, sizeof buffer)) > 0;) reply.append(buffer, n);
  ::close(channel[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  if (child < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0 || reply.empty()) {
    return Failure("test: child ended with status " + std::to_string(status));
  }
  return IoResult{reply[0] == '1', reply.substr(1)};
}

}  // namespace zig::test

// SPDX-License-Identifier: MIT
#pragma once

// Whether a piece of the composer's work came to its answer, and if not,
// why: what the window and the command line tell the user when an answer
// is missing. An answer cut short is never an answer.

#include <cstdint>
#include <optional>
#include <string_view>

#include "compose/deadline.h"

namespace zig::compose {

enum class Cutoff : std::uint8_t {
  kTime,           // the deadline passed (or a bound on the work was reached)
  kStopped,        // the deadline's stop flag was set
  kEngineMissing,  // the answer needs the SAT engine, whose module is missing or broken
  kMemory,         // memory, or a thread to work on, could not be had
};

// "time", "stopped", "engine-missing", "memory".
std::string_view CutoffName(Cutoff cutoff);

// Why work bounded by this deadline ends before its answer once it has
// passed: its stop flag, else its time.
inline Cutoff CutoffOf(const Deadline& deadline) {
  return deadline.Stopped() ? Cutoff::kStopped : Cutoff::kTime;
}

class Completion {
 public:
  static Completion Finished() { return Completion(); }
  static Completion CutBy(Cutoff cutoff) { return Completion(cutoff); }

  bool IsFinished() const { return !cutoff_; }
  // Only for work that did not finish.
  std::optional<Cutoff> Why() const { return cutoff_; }

  // The first of two pieces of work, or of two parts of one, that fell
  // short; finished when both did.
  Completion Then(const Completion& later) const { return cutoff_ ? *this : later; }

  bool operator==(const Completion&) const = default;

 private:
  Completion() = default;
  explicit Completion(Cutoff cutoff) : cutoff_(cutoff) {}
  std::optional<Cutoff> cutoff_;
};

}  // namespace zig::compose

// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <functional>

class QSettings;

namespace zig {

// The profile: the one settings file every running window shares. Every
// read and write of it goes through here.

// The file the profile lives in.
QString ProfilePath();

// Hands the profile to `read`, or returns false without reading when the
// file is too large to be a profile of ours (beyond kMaxProfileBytes): the
// caller then keeps its defaults. Said once, through the reporter.
bool ReadProfile(const std::function<void(QSettings& settings)>& read);

// Reads the profile afresh, lets `write` merge its keys in and writes the
// file, all under the profile's lock, so that windows writing at the same
// time keep each other's keys. False when the file could not be written (or
// is too large to be read), which is said once, naming the file; the
// program goes on with its settings in memory.
bool WriteProfile(const std::function<void(QSettings& settings)>& write);

inline constexpr qint64 kMaxProfileBytes = 1 << 20;

// Where the profile's problems are told; by default to the error stream.
// Each kind of problem is told once per run.
void SetProfileReporter(std::function<void(const QString& message)> report);

}  // namespace zig

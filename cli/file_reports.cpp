// SPDX-License-Identifier: MIT
#include "cli/file_reports.h"

#include <CLI/CLI.hpp>
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "cli/command.h"
#include "cli/messages.h"

namespace zig::cli {
namespace {

using Json = nlohmann::ordered_json;

int Severity(int exitCode) {
  switch (exitCode) {
    case kExitOk:
      return 0;
    case kExitTimeUp:
      return 1;
    case kExitWriteFailed:
      return 2;
    default:
      return 3;
  }
}

// The report's object with "file" first; the report's own "file", where it
// has one, names the file as the command was given it.
Json WithFileFirst(const Json& object, const std::string& file) {
  Json out;
  out["file"] = object.contains("file") ? object["file"] : Json(file);
  for (const auto& item : object.items()) {
    if (item.key() != "file") out[item.key()] = item.value();
  }
  return out;
}

std::string JsonOut(const Json& object, bool compact) {
  // A file name may hold bytes that are not UTF-8.
  return object.dump(compact ? -1 : 2, ' ', false, Json::error_handler_t::replace) + "\n";
}

}  // namespace

void AddJsonOptions(CLI::App& command, JsonForm& form, const std::string& what) {
  // A flag, so that --json never takes the FILE after it for its value;
  // the parser gives a flag given without one the value "true".
  command.add_flag("--json", form.json, what + "; --json=compact: each on one line");
  command.add_flag("--compact", form.compact, "the same as --json=compact");
}

void AddFileOperands(CLI::App& command, std::vector<std::string>& files) {
  command.add_option("FILE", files, "the data files, - for standard input; one report each")
      ->required()
      ->type_name("FILE.zgt");
}

int ReportEachFile(const std::vector<std::string>& files, const JsonForm& form,
                   const FileReport& report) {
  if (!form.json.empty() && form.json != "true" && form.json != "compact") {
    return UsageError("--json: \"" + form.json + "\" is not compact");
  }
  int worst = kExitOk;
  bool first = true;
  for (const std::string& file : files) {
    std::ostringstream out;
    worst = WorseExit(worst, report(file, out));
    const std::string text = out.str();
    if (text.empty()) continue;
    if (form.Wanted()) {
      const Json object = Json::parse(text, nullptr, false);
      if (object.is_object()) {
        std::cout << JsonOut(WithFileFirst(object, file), form.Compact());
        continue;
      }
    } else if (files.size() > 1) {
      std::cout << (first ? "" : "\n") << "file: " << file << "\n";
    }
    first = false;
    std::cout << text;
  }
  std::cout.flush();
  return worst;
}

int WorseExit(int a, int b) {
  return Severity(b) > Severity(a) ? b : a;
}

}  // namespace zig::cli

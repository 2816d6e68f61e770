// SPDX-License-Identifier: MIT
#include <QFile>
#include <QStringList>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "app/display_guard.h"
#include "app/info_options.h"
#include "app/termination_signal.h"
#include "app/zigguret_app.h"

int main(int argc, char** argv) {
  zig::StartOptions options;
  if (const auto ended = zig::ReadStartOptions(argc, argv, std::cout, std::cerr, options)) {
    return *ended;
  }
  // Qt sees only its own options: it would take a file after "--" named
  // like one of them for that option.
  std::vector<char*> qtArgv;
  for (std::string& word : options.qtArguments) qtArgv.push_back(word.data());
  qtArgv.push_back(nullptr);
  int qtArgc = static_cast<int>(options.qtArguments.size());

  std::unique_ptr<zig::CZigguretApp> app;
  {
    const zig::StartUpMessages startUp;
    app = std::make_unique<zig::CZigguretApp>(qtArgc, qtArgv.data());
  }
  QStringList shellArgs;
  for (const std::string& word : zig::ShellArguments(options)) {
    shellArgs << QFile::decodeName(QByteArray::fromStdString(word));
  }
  zig::QuitOnTerminationSignals();
  if (!app->InitInstance(shellArgs)) return 1;
  return app->exec();
}

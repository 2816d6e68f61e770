#include <iostream>

#include "app/info_options.h"
#include "app/zigguret_app.h"

int main(int argc, char** argv) {
  if (zig::AnswerInfoOption(argc, argv, std::cout)) return 0;
  zig::CZigguretApp app(argc, argv);
  if (!app.InitInstance()) return 1;
  return app.exec();
}

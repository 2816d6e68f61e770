#include "app/zigguret_app.h"

int main(int argc, char** argv) {
  zig::CZigguretApp app(argc, argv);
  if (!app.InitInstance()) return 1;
  return app.exec();
}

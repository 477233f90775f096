// The administrator client: `admin --cmd NAME [--who X] [--mins N] [--why TEXT] [--url U]`.
// The key is best given in ADMIN_KEY (a --key on the command line shows in process lists).
#include <QCoreApplication>
#include <iostream>

#include "engine/base/files.h"
#include "server/admin_client.h"

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  std::vector<std::string> args(argv + 1, argv + argc);
  return AdminClient::run(AdminClient::options(args, Files::env("ADMIN_KEY")), std::cout, std::cerr);
}

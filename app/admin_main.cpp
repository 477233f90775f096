// The administrator client: `admin --cmd NAME [--who X] [--url U] [fields]`; `admin --help`
// prints every option. The key is best given in ADMIN_KEY (a --key on the command line shows
// in process lists).
#include <QCoreApplication>
#include <iostream>

#include "engine/base/files.h"
#include "server/admin_client.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (AdminClient::wants_help(args)) {
    std::cout << AdminClient::usage();
    return 0;
  }
  QCoreApplication app(argc, argv);
  return AdminClient::run(AdminClient::options(args, Files::env("ADMIN_KEY")), std::cout, std::cerr);
}

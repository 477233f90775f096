/*
 * Completes each account request at once with a fixed answer, without awaiting anything.
 */
#include "core/no_account.h"

Record NoAccount::refusal() {
  return Record{{"ok", false}, {"err", NO_SERVER}, {"wait", 0}};
}

Task<bool> NoAccount::auto_login() {
  co_return false;
}

Task<Record> NoAccount::login(std::string, std::string) {
  co_return refusal();
}

Task<Record> NoAccount::register_account(std::string, std::string) {
  co_return refusal();
}

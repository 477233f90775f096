/*
 * Keeps one process-wide client pointer, read on each get(), with a static NoAccount behind it.
 */
#include "core/account_link.h"

#include "core/no_account.h"

namespace {
AccountLink* g_account = nullptr;
}  // namespace

AccountLink* AccountLink::get() {
  static NoAccount none;
  return g_account ? g_account : &none;
}

void AccountLink::install(AccountLink* account) {
  g_account = account;
}

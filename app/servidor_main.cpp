// The headless game server: `servidor [--port N] [--require-login]`, settings from the
// environment (PORT, RANKING_FILE, ACCOUNTS_DIR, ADMIN_KEY, MIN_BUILD, BACKUP_*, ...).
#include "server/server_entry.h"

int main(int argc, char** argv) { return ServerEntry::run(argc, argv); }

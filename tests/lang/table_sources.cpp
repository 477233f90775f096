#include "tests/lang/coverage_run.h"

void CoverageRun::add_tables(TextCoverage&) {}

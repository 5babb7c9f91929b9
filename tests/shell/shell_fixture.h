#pragma once
// The shell tests' fixtures: the shared ones of tests/support under their old names.
#include <gtest/gtest.h>

#include "support/program_folder.h"
#include "support/recording_screen.h"
#include "support/synthetic_assets.h"
#include "support/virtual_time.h"

namespace shell_test {
using namespace wimsels_test;
}  // namespace shell_test

#include <gtest/gtest.h>

#include "core/press_rules.h"
#include "support/recording_window.h"

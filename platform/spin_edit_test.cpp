#include <gtest/gtest.h>

#include "platform/controls.h"

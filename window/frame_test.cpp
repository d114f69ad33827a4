#include "window/test_support.h"

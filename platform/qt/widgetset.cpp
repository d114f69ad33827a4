#include "platform/qt/widgetset.h"

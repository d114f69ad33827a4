/*
 * Defines the state handlers share, all zero until one writes it.
 */
#include "window/module_state.h"

TModuleState ModuleState;

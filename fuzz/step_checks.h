#pragma once
// What every step of the fuzzer must leave, checked outside its coverage: these branches tell it
// nothing about the window, and they run after every step.

#include <memory>
#include <vector>

#include "fuzz/shown_field.h"
#include "window/main_form.h"

// Tells which rule is broken, and by what, then aborts, so that libFuzzer keeps the input.
[[noreturn]] void Broken(const char* rule, const AnsiString& detail = {});

// The counts stand whole in their cells, and each field holds what its widget shows.
void CheckStep(TMainForm& f, const std::vector<std::unique_ptr<TShownField>>& shown);

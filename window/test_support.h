#pragma once
// A fresh window for each test, built as the program builds it: the module state at zeros, a
// clock set by the test, the error boxes and beeps counted.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/dates.h"
#include "window/form_helpers.h"
#include "window/main_form.h"
#include "window/module_state.h"

class WindowTest : public ::testing::Test {
 protected:
  // The clock's date at start-up; a test may change it before calling Start().
  TDate today{2026, 3, 15};

  void SetUp() override;
  void TearDown() override;
  // Builds the window and runs its OnCreate, as the application does.
  TMainForm& Start();
  TMainForm& Form() { return *form_; }

  // The user's actions on the model.
  void Type(TEdit& edit, const char* utf8);  // replaces the text, as if typed
  void Click(TButton& button);               // focus moves to the button, then it is clicked
  void Enter(TControl& control);             // Enter pressed with the focus on the control
  void Pick(TComboBox& list, int index);

  int beeps = 0;
  std::vector<AnsiString>& Errors();

 private:
  std::unique_ptr<TMainForm> form_;
};

// Caption of a label or text of a control, as UTF-8 for readable failures.
std::string U(const AnsiString& text);

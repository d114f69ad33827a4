/*
 * Drives the form through its user-event calls on top of globals that outlive a test; Start() must
 * come first, since the other actions dereference the form it creates.
 */
#include "window/test_support.h"

void WindowTest::SetUp() {
  ModuleState = TModuleState{};
  SetBeepHandler([this] { ++beeps; });
  Application.ClearShownErrors();
}

void WindowTest::TearDown() {
  // The handler captures this fixture, so it must not outlive it.
  SetBeepHandler({});
  SetClock({});
  form_.reset();
}

TMainForm& WindowTest::Start() {
  // Copied, so changing today after Start() leaves the running clock alone.
  const TDate date = today;
  SetClock([date] { return date; });
  Application.CreateForm(form_);
  return *form_;
}

void WindowTest::Type(TEdit& edit, const char* utf8) {
  form_->SetFocusedControl(&edit);
  edit.UserChangedText(FromUtf8(utf8));
}

void WindowTest::Click(TButton& button) {
  form_->UserClick(button);
}

void WindowTest::Enter(TControl& control) {
  form_->SetFocusedControl(&control);
  form_->UserPressedEnter(&control);
}

void WindowTest::Pick(TComboBox& list, int index) {
  list.UserPicked(index);
}

std::vector<AnsiString>& WindowTest::Errors() {
  // Refers to the application's own list, so edits through it persist.
  return const_cast<std::vector<AnsiString>&>(Application.ShownErrors());
}

std::string U(const AnsiString& text) {
  return ToUtf8(text);
}

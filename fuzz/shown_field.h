#pragma once
// What the widget of an edit shows, for the fuzzer that has no widgets: the Qt edit peer's round
// trip of the text, written once more on the model's own conversions.

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/controls.h"

// Bytes of the input as the clipboard or the keyboard brings them, in Unicode: the code page's
// characters, and for its one unassigned byte a character it lacks, which reaches the model as
// "?".
std::string Typed(const AnsiString& bytes);

// Kept as the Qt edit peer keeps its widget: the model's text, cut to the field's limit, whenever
// the model tells of a change; the user's edits made on the shown text, as the widget makes them,
// and the result handed to the model as the peer reads it back.
class TShownField : public TControlPeer {
 public:
  explicit TShownField(TEdit& edit);
  ~TShownField() override;
  TShownField(const TShownField&) = delete;
  TShownField& operator=(const TShownField&) = delete;

  void Update(TProperty what) override;
  void ControlDestroyed() override { edit_ = nullptr; }

  const TEdit& Edit() const { return *edit_; }
  // The characters shown.
  std::size_t Length() const { return read_back_.size(); }
  // The shown text as the model reads it from the widget.
  const AnsiString& ReadBack() const { return read_back_; }

  // The characters from `from` on, `count` of them, replaced by the text, as a paste over a
  // selection replaces them; what the field's limit leaves no room for is not inserted.
  void Replace(std::size_t from, std::size_t count, std::string_view utf8);
  // Backspace with the cursor at the end.
  void Backspace();

 private:
  static constexpr std::size_t kNoLimit = static_cast<std::size_t>(-1);

  // Hands the edited text to the model, as the widget's signal of a user's edit does.
  void Edited();

  TEdit* edit_;
  std::size_t limit_ = kNoLimit;
  std::string shown_;  // UTF-8
  AnsiString read_back_;
};

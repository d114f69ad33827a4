#include "fuzz/shown_field.h"

#include <algorithm>

namespace {

bool Continuation(char c) {
  return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// Where the character at the index begins, or the end. Each character the code page knows is
// one UTF-16 unit, as the widget counts them.
std::size_t ByteOf(std::string_view utf8, std::size_t index) {
  std::size_t at = 0;
  for (; at < utf8.size(); ++at) {
    if (!Continuation(utf8[at]) && index-- == 0) break;
  }
  return at;
}

}  // namespace

std::string Typed(const AnsiString& bytes) {
  static const std::string kForeign = "中";
  std::string utf8;
  std::size_t from = 0;
  for (std::size_t at; (at = bytes.find('\x98', from)) != AnsiString::npos; from = at + 1) {
    utf8 += ToUtf8(std::string_view(bytes).substr(from, at - from)) + kForeign;
  }
  return utf8 + ToUtf8(std::string_view(bytes).substr(from));
}

TShownField::TShownField(TEdit& edit) : edit_(&edit) {
  edit.AttachPeer(this);
}

TShownField::~TShownField() {
  if (edit_) edit_->AttachPeer(nullptr);
}

void TShownField::Update(TProperty what) {
  if (what == TProperty::All) {
    limit_ = edit_->MaxLength() > 0 ? static_cast<std::size_t>(edit_->MaxLength()) : kNoLimit;
  }
  if (what != TProperty::All && what != TProperty::Caption) return;
  std::string text = ToUtf8(edit_->Text());
  if (limit_ != kNoLimit) text.resize(ByteOf(text, limit_));
  if (text != shown_) {
    shown_ = std::move(text);
    // Every character becomes one byte of the code page, "?" where it has none.
    read_back_ = FromUtf8(shown_);
  }
}

void TShownField::Replace(std::size_t from, std::size_t count, std::string_view utf8) {
  const std::size_t length = Length();
  from = std::min(from, length);
  count = std::min(count, length - from);
  const std::size_t room = limit_ == kNoLimit ? kNoLimit : limit_ - (length - count);
  const std::string_view inserted = utf8.substr(0, ByteOf(utf8, room));
  const std::size_t start = ByteOf(shown_, from);
  const std::size_t end = start + ByteOf(std::string_view(shown_).substr(start), count);
  shown_.replace(start, end - start, inserted);
  // Character by character, so only the new ones need reading.
  read_back_.replace(from, count, FromUtf8(inserted));
  Edited();
}

void TShownField::Backspace() {
  if (Length() == 0) return;
  shown_.resize(ByteOf(shown_, Length() - 1));
  read_back_.pop_back();
  Edited();
}

void TShownField::Edited() {
  const AnsiString typed = read_back_;  // the model's answer may change what is shown
  edit_->UserChangedText(typed);
}

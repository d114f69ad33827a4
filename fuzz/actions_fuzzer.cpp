// Turns its input into what a user does with the window, on the model with no screen: typing or
// pasting any bytes into any field (control characters and NULs among them, a few bytes repeated
// up to 100,000 characters), keys (Enter, Tab and Shift+Tab, arrows, characters), leaving a
// field, clicking a button, picking a list item, clicking a tab, changing the page. After every
// handler, and after the last step, it checks what must always hold; after every step, that the
// counts stand whole in their cells and that each field holds what its widget would show. It
// aborts where a rule is broken, so that libFuzzer keeps the input that broke it.

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "fuzz/shown_field.h"
#include "fuzz/step_checks.h"
#include "platform/dates.h"
#include "window/form_helpers.h"
#include "window/main_form.h"
#include "window/module_state.h"

namespace {

// The input read a byte at a time; past its end every byte reads as 0.
class TInput {
 public:
  TInput(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  bool Done() const { return pos_ >= size_; }
  std::uint8_t Byte() { return pos_ < size_ ? data_[pos_++] : 0; }
  int Below(std::size_t n) { return n ? static_cast<int>(Byte() % n) : 0; }
  // 0 to n, in proportion to the byte, so that both ends of a long text are in reach.
  std::size_t Scaled(std::size_t n) { return n * Byte() / 255; }
  bool Bit() { return Byte() & 1; }
  // Up to n bytes, as many as are left.
  AnsiString Bytes(std::size_t n) {
    n = std::min(n, size_ - pos_);
    const AnsiString bytes(reinterpret_cast<const char*>(data_ + pos_), n);
    pos_ += n;
    return bytes;
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t pos_ = 0;
};

void Require(bool holds, const char* rule, const AnsiString& detail = {}) {
  if (!holds) Broken(rule, detail);
}

struct TTexts {
  AnsiString karmic = FromUtf8("Кармическое Число ");
  AnsiString passion_heading = FromUtf8("Число Скрытой Страсти:");
  AnsiString none = FromUtf8(" нет");
  AnsiString nothing_in_common = FromUtf8("Нет значимых совпадений");
};

const TTexts& Texts() {
  static const TTexts texts;
  return texts;
}

// The values that a digit list such as "Число Скрытой Страсти: 1, 6" names, or none for " нет".
std::vector<int> ListedValues(const AnsiString& caption, const AnsiString& heading) {
  Require(caption.starts_with(heading), "a digit list begins with its heading", caption);
  const AnsiString rest = caption.substr(heading.size());
  if (rest == Texts().none) return {};
  std::vector<int> values;
  std::size_t i = 0;
  do {
    const AnsiString separator = values.empty() ? " " : ", ";
    Require(rest.compare(i, separator.size(), separator) == 0 && i + separator.size() < rest.size(),
            "a digit list reads ' k', then ', k' for each further value", caption);
    i += separator.size();
    const char digit = rest[i++];
    Require(digit >= '1' && digit <= '9', "a digit list names values 1 to 9", caption);
    values.push_back(digit - '0');
  } while (i < rest.size());
  return values;
}

// What the checks need to know about the steps so far.
struct TWatch {
  bool partner_ran = false;    // the comparison has run at least once
  bool result_edited = false;  // the user has typed into its memo since it last ran
};

void CheckComparisons(TMainForm& f) {
  for (const TMemo* memo : {&f.meVozSpo, &f.meVozMot, &f.meSpoMot}) {
    Require(memo->Lines().Count() == 1, "a comparison memo holds exactly one line", memo->Name());
  }
}

void CheckKarmicLabels(TMainForm& f) {
  for (const TLabel* label :
       {&f.lBDayKarma, &f.lPathKarma, &f.lExpressKarma, &f.lSoulKarma, &f.lPersonKarma}) {
    if (!label->Visible()) continue;
    const AnsiString& caption = label->Caption();
    bool karmic = false;
    for (const char* number : {"13", "14", "16", "19"})
      karmic |= caption == Texts().karmic + number;
    Require(karmic, "a visible karmic label shows 13, 14, 16 or 19", caption);
  }
}

void CheckDigitMarks(TMainForm& f) {
  std::vector<bool> passion(10, false);
  for (int k : ListedValues(f.lHidPas.Caption(), Texts().passion_heading)) passion[k] = true;
  for (int k = 1; k <= 9; ++k) {
    const std::uint8_t mark = ModuleState.DigitMarks[k];
    const bool lesson = f.lSp[k].Caption() == "-";
    Require(lesson == (mark == kKarmicLessonMark), "mark 1 exactly where the cell shows -",
            f.lSp[k].Name());
    Require(passion[k] == (mark == kHiddenPassionMark), "mark 3 exactly for the hidden passion",
            f.lSp[k].Name());
    Require(mark == 0 || lesson || passion[k], "no other mark than 1 and 3", f.lSp[k].Name());
  }
}

// The days of the chosen month, worked out by the standard library's calendar.
void CheckCalendar(TMainForm& f) {
  using namespace std::chrono;
  Require(f.cbMonth.ItemIndex() >= 0, "a month is always chosen");
  // With no year chosen the page shows 1949.
  const int chosen_year = kFirstListYear + f.cbYear.ItemIndex();
  const unsigned chosen_month = static_cast<unsigned>(f.cbMonth.ItemIndex() + 1);
  const year_month_day first{year{chosen_year}, month{chosen_month}, day{1}};
  const int weekday_of_first = static_cast<int>(weekday{sys_days{first}}.iso_encoding());
  const int days = static_cast<int>(static_cast<unsigned>(
      year_month_day_last{year{chosen_year}, month_day_last{month{chosen_month}}}.day()));
  for (int i = 1; i <= f.lDays.Count(); ++i) {
    const int d = i + 1 - weekday_of_first;
    const bool in_month = d >= 1 && d <= days;
    Require(f.lDays[i].Visible() == in_month && f.liDay[i].Visible() == in_month,
            "the calendar shows exactly the days of the month", f.lDays[i].Name());
    if (!in_month) continue;
    Require(f.lDays[i].Caption() == IntToStr(d), "each cell shows its day", f.lDays[i].Name());
    const AnsiString& personal = f.liDay[i].Caption();
    Require(personal.size() == 1 && personal[0] >= '1' && personal[0] <= '9',
            "a personal day is one digit 1 to 9", f.liDay[i].Name());
  }
}

void CheckPartnerResult(TMainForm& f, const TWatch& watch) {
  if (watch.result_edited) return;
  const TStrings& lines = f.meResult.Lines();
  const bool warned = f.lNoFirst.Visible() && f.lNoFirst2.Visible();
  const bool not_warned = !f.lNoFirst.Visible() && !f.lNoFirst2.Visible();
  Require(warned || not_warned, "the two warning lines show together");
  if (!watch.partner_ran) {
    Require(f.meResult.Visible() && lines.Count() == 0 && not_warned,
            "before the first comparison the memo is shown and empty");
    return;
  }
  if (!f.meResult.Visible()) {
    Require(lines.Count() == 0 && warned, "a hidden result memo is empty, with the warning");
    return;
  }
  Require(not_warned, "a shown result memo has no warning beside it");
  if (lines.Count() == 1) {
    Require(lines[0] == Texts().nothing_in_common, "a single line says nothing matched", lines[0]);
    return;
  }
  Require(lines.Count() >= 2 && lines.Count() % 2 == 0, "messages come in pairs of lines");
  for (int i = 0; i < lines.Count(); i += 2) {
    Require(!lines[i].empty() && lines[i] != Texts().nothing_in_common, "a message is a sentence",
            lines[i]);
    Require(lines[i + 1].empty(), "each message is followed by an empty line", lines[i]);
  }
}

void CheckAll(TMainForm& f, const TWatch& watch) {
  Require(Application.ShownErrors().empty(), "no error box in ordinary use",
          Application.ShownErrors().empty() ? AnsiString() : Application.ShownErrors().front());
  CheckComparisons(f);
  CheckKarmicLabels(f);
  CheckDigitMarks(f);
  CheckCalendar(f);
  CheckPartnerResult(f, watch);
}

// The controls of the window by kind, in the order of the form description.
struct TControls {
  std::vector<TControl*> fields;  // edits, spin edits and memos: whatever takes typed text
  std::vector<TButton*> buttons;
  std::vector<TComboBox*> lists;
  std::vector<TControl*> focusable;
  std::vector<std::unique_ptr<TShownField>> shown;  // one for each edit

  explicit TControls(TMainForm& f) {
    for (TComponent* c : f.Components()) {
      if (auto* button = dynamic_cast<TButton*>(c)) buttons.push_back(button);
      if (auto* list = dynamic_cast<TComboBox*>(c)) lists.push_back(list);
      if (auto* edit = dynamic_cast<TEdit*>(c))
        shown.push_back(std::make_unique<TShownField>(*edit));
      if (dynamic_cast<TEdit*>(c) || dynamic_cast<TMemo*>(c))
        fields.push_back(static_cast<TControl*>(c));
      if (auto* control = dynamic_cast<TControl*>(c); control && control->TabStop())
        focusable.push_back(control);
    }
  }
};

// The user acting on the window, one step per call.
class TUser {
 public:
  TUser(TMainForm& f, TInput& in, TWatch& watch) : f_(f), in_(in), watch_(watch), controls_(f) {}

  const std::vector<std::unique_ptr<TShownField>>& ShownFields() const { return controls_.shown; }

  // The events through which the user's steps run the handlers.
  std::vector<TNotifyEvent*> Events() {
    std::vector<TNotifyEvent*> events;
    for (TButton* button : controls_.buttons) events.push_back(&button->OnClick);
    for (TComboBox* list : controls_.lists) events.push_back(&list->OnChange);
    return events;
  }

  void Step() {
    using TAction = void (TUser::*)();
    // New actions go at the end, so that the seeds keep their meaning.
    static constexpr TAction kActions[] = {
        &TUser::Paste,        &TUser::Key,         &TUser::Enter,     &TUser::Arrow,
        &TUser::FocusAnother, &TUser::ClickButton, &TUser::PickItem,  &TUser::SelectPage,
        &TUser::NextPage,     &TUser::Tab,         &TUser::PasteLong,
    };
    (this->*kActions[in_.Below(std::size(kActions))])();
  }

 private:
  // What the user sees before acting on it: its page comes into view first.
  void Reach(TControl& control) {
    if (TTabSheet* sheet = control.Sheet(); sheet && f_.pcPages.ActivePage() != sheet)
      f_.pcPages.UserSelectPage(sheet);
  }

  void Focus(TControl& control) {
    Reach(control);
    f_.SetFocusedControl(&control);
  }

  TShownField* ShownOf(const TControl* control) {
    for (const auto& field : controls_.shown) {
      if (&field->Edit() == control) return field.get();
    }
    return nullptr;
  }

  // How many characters the field shows.
  std::size_t LengthOf(TControl& field) {
    if (TShownField* shown = ShownOf(&field)) return shown->Length();
    return static_cast<TMemo&>(field).Lines().Text().size();
  }

  void SetText(TMemo& memo, const AnsiString& text) {
    memo.UserChangedText(text);
    if (&memo == &f_.meResult) watch_.result_edited = true;
  }

  // The pasted bytes in place of the characters from `from` on, `count` of them: an edit through
  // its widget, a memo on the model.
  void Replace(TControl& field, std::size_t from, std::size_t count, const AnsiString& pasted) {
    if (TShownField* shown = ShownOf(&field)) {
      shown->Replace(from, count, Typed(pasted));
      return;
    }
    auto& memo = static_cast<TMemo&>(field);
    const AnsiString old = memo.Lines().Text();
    from = std::min(from, old.size());
    SetText(memo,
            old.substr(0, from) + pasted + old.substr(from + std::min(count, old.size() - from)));
  }

  // Paste (or type at once) any bytes over the text, in place of a part of it.
  void Paste() {
    TControl& field = *controls_.fields[in_.Below(controls_.fields.size())];
    Focus(field);
    const std::size_t length = LengthOf(field);
    const std::size_t from = in_.Below(length + 1);
    const std::size_t count = in_.Below(length - from + 1);
    Replace(field, from, count, in_.Bytes(in_.Byte()));
  }

  // A few bytes repeated, up to 100,000 characters in all, pasted over the whole text, at its
  // end, or over a part of it anywhere.
  void PasteLong() {
    // Every step over a long text takes time. One long paste in an input already makes counts
    // wider than their cells; the later ones stay short, and a short one over the whole text
    // brings the counts back to their places.
    const std::size_t longest = long_pastes_left_-- > 0 ? 100'000 : 255;
    TControl& field = *controls_.fields[in_.Below(controls_.fields.size())];
    Focus(field);
    const int where = in_.Below(3);
    const AnsiString pattern = in_.Bytes(1 + in_.Below(8));
    // Lengths spread evenly over their orders of magnitude, so that counts of every width arise.
    const std::size_t repeats = (std::size_t{1} << in_.Below(17)) + in_.Byte();
    const std::size_t length_pasted = std::min(pattern.size() * repeats, longest);
    AnsiString pasted = pattern.substr(0, length_pasted);
    pasted.reserve(length_pasted);
    while (pasted.size() < length_pasted) {
      pasted.append(pasted, 0, std::min(pasted.size(), length_pasted - pasted.size()));
    }
    const std::size_t length = LengthOf(field);
    if (where == 0) {
      Replace(field, 0, length, pasted);
    } else if (where == 1) {
      Replace(field, length, 0, pasted);
    } else {
      const std::size_t from = in_.Scaled(length);
      Replace(field, from, in_.Scaled(length - from), pasted);
    }
  }

  // One character typed into the control with the focus, Backspace among them.
  void Key() {
    const char c = static_cast<char>(in_.Byte());
    const auto code = static_cast<unsigned char>(c);
    TControl* focused = f_.FocusedControl();
    if (TShownField* shown = ShownOf(focused)) {
      // The widget deletes on Backspace and takes no other control character; a character
      // reaches the model first, which may refuse it.
      if (c == '\b') {
        shown->Backspace();
        return;
      }
      if (code < 32 || code == 127) return;
      const std::string typed = Typed(AnsiString(1, c));
      if (!static_cast<TEdit*>(focused)->UserKeyPress(FromUtf8(typed).front())) return;
      shown->Replace(shown->Length(), 0, typed);
    } else if (auto* memo = dynamic_cast<TMemo*>(focused)) {
      SetText(*memo, memo->Lines().Text() + c);
    } else if (auto* list = dynamic_cast<TComboBox*>(focused)) {
      // A closed list selects the first item that begins with the typed character.
      const auto& items = list->Items();
      for (std::size_t i = 0; i < items.size(); ++i) {
        if (!items[i].empty() && items[i][0] == c) {
          list->UserPicked(static_cast<int>(i));
          break;
        }
      }
    } else if (auto* button = dynamic_cast<TButton*>(focused); button && c == ' ') {
      f_.UserClick(*button);
    }
  }

  void Enter() {
    const std::uint8_t modifiers = in_.Byte();
    f_.UserPressedEnter(f_.FocusedControl(), modifiers & 1, modifiers & 2, modifiers & 4);
  }

  void Arrow() {
    const int direction = in_.Bit() ? 1 : -1;
    TControl* focused = f_.FocusedControl();
    if (auto* spin = dynamic_cast<TSpinEdit*>(focused)) {
      spin->UserStep(direction);
    } else if (auto* list = dynamic_cast<TComboBox*>(focused)) {
      // A closed list moves to the neighbouring item; at either end nothing happens.
      const int next = list->ItemIndex() + direction;
      if (next >= 0 && next < static_cast<int>(list->Items().size())) list->UserPicked(next);
    } else if (focused == &f_.pcPages) {
      // The tab strip turns to the neighbouring page; at either end it stays.
      const std::vector<TTabSheet*> pages = f_.pcPages.Pages();
      const int next = f_.pcPages.ActivePageIndex() + direction;
      if (next >= 0 && next < static_cast<int>(pages.size()))
        f_.pcPages.UserSelectPage(pages[next]);
    }
  }

  // Tab or Shift+Tab, from the control with the focus, or from the window itself when none has
  // it, as the window's peers route the key.
  void Tab() { f_.UserTab(f_.FocusedControl(), in_.Bit()); }

  // A click into another control of the page on view.
  void FocusAnother() {
    std::vector<TControl*> on_view;
    for (TControl* c : controls_.focusable) {
      if (c->Showing()) on_view.push_back(c);
    }
    if (!on_view.empty()) f_.SetFocusedControl(on_view[in_.Below(on_view.size())]);
  }

  // Mostly on its own page; now and then on a page out of view, where it must not react.
  void ClickButton() {
    TButton& button = *controls_.buttons[in_.Below(controls_.buttons.size())];
    if (in_.Below(4) != 0) Reach(button);
    f_.UserClick(button);
  }

  void PickItem() {
    TComboBox& list = *controls_.lists[in_.Below(controls_.lists.size())];
    if (list.Items().empty()) return;
    Reach(list);
    list.UserPicked(in_.Below(list.Items().size()));
  }

  // A click on a tab, the one on view among them: the strip takes the focus, then the page turns.
  void SelectPage() {
    const std::vector<TTabSheet*> pages = f_.pcPages.Pages();
    TTabSheet* page = pages[in_.Below(pages.size())];
    f_.SetFocusedControl(&f_.pcPages);
    f_.pcPages.UserSelectPage(page);
  }
  // Ctrl+Tab and Ctrl+Shift+Tab.
  void NextPage() { f_.pcPages.UserSelectNextPage(in_.Bit()); }

  TMainForm& f_;
  TInput& in_;
  TWatch& watch_;
  TControls controls_;
  int long_pastes_left_ = 1;
};

constexpr int kMaxSteps = 256;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  TInput in(data, size);
  // The clock: any day from 1940 to 2060, so that the year list may also start with no year.
  const TDate today{1940 + in.Below(121), 1 + in.Below(12), 1 + in.Below(28)};
  SetClock([today] { return today; });
  SetBeepHandler({});
  ModuleState = TModuleState{};
  Application.ClearShownErrors();

  std::unique_ptr<TMainForm> form;
  Application.CreateForm(form);
  TMainForm& f = *form;
  TWatch watch;
  const TNotifyEvent compare = f.bnPartner.OnClick;
  f.bnPartner.OnClick = [&watch, compare] {
    watch.result_edited = false;
    compare();
    watch.partner_ran = true;
  };
  // Every handler is checked as it ends; what a step without a handler might break shows at the
  // next check, or at the last.
  TUser user(f, in, watch);
  for (TNotifyEvent* event : user.Events()) {
    *event = [&f, &watch, handler = *event] {
      handler();
      CheckAll(f, watch);
    };
  }
  CheckAll(f, watch);
  CheckStep(f, user.ShownFields());

  for (int step = 0; step < kMaxSteps && !in.Done(); ++step) {
    user.Step();
    CheckStep(f, user.ShownFields());
  }
  CheckAll(f, watch);
  return 0;
}

/*
 * Drives spin edit fields the way a user and the program would, and fixes what they do with text
 * that is no integer or lies outside the limits. The rows that type, set or step a value each get
 * a new control or form, so no text carries over between them. A small form stands in where the
 * focus has to move from one control to another; the other spin edit tests use a lone field with a
 * null owner. Beeps are counted through a handler that the fixture installs before a test and
 * removes afterwards.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

#include "platform/controls.h"
#include "platform/exceptions.h"

namespace {

// A page with the two kinds of date field, a name field to move the focus to and a button whose
// handler reads the fields as a calculation would.
struct DateForm : TForm {
  DateForm() : TForm("DateForm") {
    // The members declared below are already built when this body runs, so they can be linked here
    // into a chain of form, page control, sheet and fields.
    pages.SetParent(this);
    sheet.SetParent(&pages);
    pages.SetActivePage(&sheet);
    for (TControl* c : std::initializer_list<TControl*>{&day, &year, &name, &button}) {
      c->SetParent(&sheet);
    }
    // Limits go in before the value because SetValue clamps to the limits in force.
    day.SetLimits(1, 31);
    day.SetMaxLength(2);
    day.SetValue(1);
    year.SetLimits(0, 2020);
    year.SetMaxLength(4);
    year.SetValue(1970);
    // The lambda keeps the form's address, so a form must stay where it was built while its button
    // can be clicked.
    button.OnClick = [this] {
      ++clicks;
      read_day = day.Value();
      read_year = year.Value();
    };
  }

  // Members are destroyed in reverse order, so the button and the fields go before the sheet and
  // the page control that hold them.
  TPageControl pages{this, "pcPages"};
  TTabSheet sheet{this, "tsNucleus"};
  TSpinEdit day{this, "seDay"};
  TSpinEdit year{this, "seYear"};
  TEdit name{this, "edFirst"};
  TButton button{this, "bnDoit"};
  int clicks = 0;
  // No click case expects -1, so a handler that did not run cannot pass for one that read a field.
  int read_day = -1;
  int read_year = -1;
};

class SpinEditTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The handler captures this fixture, which lives for a single test; TearDown must drop it
    // before the object goes.
    SetBeepHandler([this] { ++beeps_; });
  }
  void TearDown() override {
    SetBeepHandler({});
    // One test switches the separator to a comma. Without this reset, later tests in the same
    // process would see '.' refused.
    SetDecimalSeparator('.');
  }
  int beeps_ = 0;
};

// The whole text has to parse: "4a" and "7 " give the minimum 1, not 4 or 7. Limits play no part
// for a number that does parse, so 2021 is returned under a maximum of 2020, while 99999999999
// does not fit 32 bits and gives the minimum 0.
TEST_F(SpinEditTest, ValueReadsTheWholeTextAsAWholeNumberOrTheMinimum) {
  struct Case {
    int min, max;
    const char* text;
    int value;
  };
  const Case cases[] = {
      {1, 31, "7", 7},         {1, 31, "+7", 7},
      {1, 31, "07", 7},        {1, 31, "-3", -3},
      {1, 31, "45", 45},  // read as it stands, never clamped
      {1, 31, "0", 0},         {1, 31, "", 1},
      {1, 31, "-", 1},         {1, 31, "+", 1},
      {1, 31, "2.5", 1},       {1, 31, "2,5", 1},
      {1, 31, "ab", 1},        {1, 31, "4a", 1},
      {1, 31, " 7", 1},        {1, 31, "7 ", 1},
      {0, 2020, "", 0},        {0, 2020, "-5", -5},
      {0, 2020, "2021", 2021}, {0, 2020, "99999999999", 0},
  };
  for (const Case& c : cases) {
    TSpinEdit se(nullptr, "se");
    se.SetLimits(c.min, c.max);
    se.UserChangedText(c.text);
    EXPECT_EQ(se.Text(), c.text);
    EXPECT_EQ(se.Value(), c.value) << '"' << c.text << "\" in " << c.min << ".." << c.max;
  }
}

TEST_F(SpinEditTest, SetValueClampsUnlessTheLimitsAreEqual) {
  struct Case {
    int min, max, value;
    const char* text;
  };
  // Equal limits such as 5 and 5 switch clamping off, so 99 and -1 are kept as given.
  const Case cases[] = {
      {1, 31, 15, "15"},       {1, 31, 45, "31"},  {1, 31, 0, "1"},
      {1, 31, -7, "1"},        {0, 2020, -5, "0"}, {0, 2020, 2021, "2020"},
      {0, 2020, 1970, "1970"}, {5, 5, 99, "99"},   {5, 5, -1, "-1"},
  };
  for (const Case& c : cases) {
    TSpinEdit se(nullptr, "se");
    se.SetLimits(c.min, c.max);
    se.SetValue(c.value);
    EXPECT_EQ(se.Text(), c.text) << c.value << " in " << c.min << ".." << c.max;
  }
}

TEST_F(SpinEditTest, AMinimumAboveTheMaximumIsRefusedAndTheLimitsStay) {
  TSpinEdit se(nullptr, "seDay");
  se.SetLimits(1, 31);
  try {
    se.SetLimits(32, 31);
    // Reached only if the call above returned normally; without it a missing exception would go
    // unnoticed.
    ADD_FAILURE() << "no exception";
  } catch (const EArgumentOutOfRangeException& e) {
    EXPECT_EQ(e.Message(), "seDay: the minimum 32 is above the maximum 31");
  }
  EXPECT_EQ(se.MinValue(), 1);
  EXPECT_EQ(se.MaxValue(), 31);
  // Setting 45 and getting 31 shows that the old limits still act, not just that the getters
  // report them.
  se.SetValue(45);
  EXPECT_EQ(se.Text(), "31");
}

TEST_F(SpinEditTest, LeavingTheFieldClampsAnIntegerAndLeavesOtherTextAsTyped) {
  struct Case {
    // A pointer to member lets a row name its field before the form of that row exists.
    TSpinEdit DateForm::*field;
    const char* typed;
    const char* shown;
    int value;
  };
  // Leaving rewrites only an integer outside the limits. "+7" and "07" are in range and keep their
  // spelling; "-" is no integer, so it stays on show while Value gives the minimum.
  const Case cases[] = {
      {&DateForm::day, "45", "31", 31},   {&DateForm::day, "0", "1", 1},
      {&DateForm::year, "-5", "0", 0},    {&DateForm::year, "2021", "2020", 2020},
      {&DateForm::day, "31", "31", 31},   {&DateForm::year, "0", "0", 0},
      {&DateForm::day, "+7", "+7", 7},    {&DateForm::day, "07", "07", 7},
      {&DateForm::day, "", "", 1},        {&DateForm::year, "", "", 0},
      {&DateForm::day, "-", "-", 1},      {&DateForm::day, "ab", "ab", 1},
      {&DateForm::year, "1.5", "1.5", 0},
  };
  for (const Case& c : cases) {
    DateForm form;
    TSpinEdit& field = form.*c.field;
    // The field needs the focus first, since it is the move to the name field that sets off the
    // exit rule.
    form.SetFocusedControl(&field);
    field.UserChangedText(c.typed);
    form.SetFocusedControl(&form.name);
    EXPECT_EQ(field.Text(), c.shown) << field.Name() << " typed \"" << c.typed << '"';
    EXPECT_EQ(field.Value(), c.value) << field.Name() << " typed \"" << c.typed << '"';
  }
}

TEST_F(SpinEditTest, AClickAfterTypingRunsTheExitRuleBeforeTheHandler) {
  struct Case {
    TSpinEdit DateForm::*field;
    const char* typed;
    const char* shown;
    int day, year;  // as the handler reads them
  };
  const Case cases[] = {
      {&DateForm::day, "45", "31", 31, 1970},
      {&DateForm::day, "", "", 1, 1970},
      {&DateForm::year, "", "", 1, 0},
      {&DateForm::year, "-5", "0", 1, 0},
  };
  for (const Case& c : cases) {
    DateForm form;
    TSpinEdit& field = form.*c.field;
    form.SetFocusedControl(&field);
    field.UserChangedText(c.typed);
    // The click has to take the focus from the field before OnClick runs. In the other order the
    // handler would read 45 in the first row instead of 31.
    form.UserClick(form.button);
    EXPECT_EQ(form.clicks, 1);
    EXPECT_EQ(field.Text(), c.shown) << field.Name() << " typed \"" << c.typed << '"';
    EXPECT_EQ(form.read_day, c.day) << field.Name() << " typed \"" << c.typed << '"';
    EXPECT_EQ(form.read_year, c.year) << field.Name() << " typed \"" << c.typed << '"';
  }
}

TEST_F(SpinEditTest, TypedCharactersOtherThanDigitsSignsAndControlKeysBeep) {
  struct Case {
    char key;
    bool accepted;
  };
  const Case cases[] = {
      {'0', true},  {'5', true},   {'9', true},    {'+', true},     {'-', true},
      {'.', true},  {'\b', true},  {'\x03', true}, {'\x16', true},  // Backspace, Ctrl+C, Ctrl+V
      {'a', false}, {'Z', false},  {' ', false},   {'/', false},    {':', false},
      {',', false}, {'\r', false}, {'\n', false},  {'\xC0', false},  // Enter; Cyrillic А
  };
  TSpinEdit se(nullptr, "se");
  for (const Case& c : cases) {
    const int before = beeps_;
    EXPECT_EQ(se.UserKeyPress(c.key), c.accepted)
        << "code " << int(static_cast<unsigned char>(c.key));
    // Comparing with the count before the key ties each beep to its own row, though one field
    // serves them all.
    EXPECT_EQ(beeps_ - before, c.accepted ? 0 : 1)
        << "code " << int(static_cast<unsigned char>(c.key));
  }

  // The separator is the locale's: with a comma, the full stop is a stranger.
  SetDecimalSeparator(',');
  // Restarts the count so that it covers just the two key presses below.
  beeps_ = 0;
  EXPECT_TRUE(se.UserKeyPress(','));
  EXPECT_FALSE(se.UserKeyPress('.'));
  EXPECT_EQ(beeps_, 1);
}

class RecordingPeer : public TControlPeer {
 public:
  void Update(TProperty what) override { updates.push_back(what); }
  std::vector<TProperty> updates;
};

TEST_F(SpinEditTest, TextIsCutToMaxLength) {
  DateForm form;
  form.day.UserChangedText("123");
  EXPECT_EQ(form.day.Text(), "12");
  form.year.UserChangedText("20201");
  EXPECT_EQ(form.year.Text(), "2020");
  form.name.UserChangedText("a long name without any limit");
  EXPECT_EQ(form.name.Text(), "a long name without any limit");
  // A limit set below the text cuts it, as the field can show no more.
  form.name.SetMaxLength(6);
  EXPECT_EQ(form.name.Text(), "a long");

  // The widget holds a character more than the field keeps, though the kept text is unchanged:
  // the peer must hear of it all the same.
  RecordingPeer peer;
  form.day.AttachPeer(&peer);
  // Drops whatever attaching reported, so a Caption entry found later comes from the typing.
  peer.updates.clear();
  form.day.UserChangedText("124");
  EXPECT_EQ(form.day.Text(), "12");
  // Searches the list instead of comparing it, so other notifications may arrive as well.
  EXPECT_NE(std::find(peer.updates.begin(), peer.updates.end(), TProperty::Caption),
            peer.updates.end());
  // The peer is declared after the form and so destroyed first; detaching keeps the form from
  // holding a dangling pointer.
  form.day.AttachPeer(nullptr);
}

TEST_F(SpinEditTest, StepsStayWithinTheLimits) {
  struct Case {
    int min, max, increment;
    const char* text;
    int direction;
    const char* result;
  };
  // A step takes the current value, adds the increment times the direction and clamps the sum: 29
  // + 5 = 34 becomes 31. The sum must not wrap at 32 bits: 2147483647 + 1 has to end at 100, and
  // INT_MIN stepped down adds 2147483648 to 50, which also ends at 100.
  const Case cases[] = {
      {1, 31, 1, "30", +1, "31"},
      {1, 31, 1, "31", +1, "31"},
      {1, 31, 1, "1", -1, "1"},
      {1, 31, 1, "45", -1, "31"},  // 44, brought within the limits
      {1, 31, 1, "", +1, "2"},     // no number reads as the minimum
      {0, 2020, 1, "", -1, "0"},
      {0, 2020, 1, "1970", +1, "1971"},
      {0, 2020, 1, "+7", -1, "6"},
      {1, 31, 5, "10", +1, "15"},
      {1, 31, 5, "29", +1, "31"},
      {0, 100, 1, "2147483647", +1, "100"},
      {0, 100, 1, "-2147483648", -1, "0"},
      {0, 100, INT_MIN, "50", -1, "100"},  // the increment negated past the 32-bit range
      {0, 100, INT_MIN, "50", +1, "0"},
  };
  for (const Case& c : cases) {
    TSpinEdit se(nullptr, "se");
    se.SetLimits(c.min, c.max);
    se.SetIncrement(c.increment);
    se.UserChangedText(c.text);
    se.UserStep(c.direction);
    EXPECT_EQ(se.Text(), c.result) << '"' << c.text << "\" stepped " << c.direction;
  }
  // Holds for the whole table, so a step that is stopped at a limit is silent too.
  EXPECT_EQ(beeps_, 0);
}

}  // namespace

/*
 * Plays the part of the user and the window system: the tests call the User... methods of a form
 * and its controls, then look at texts, focus, click counts and notices. They work on a PagedForm,
 * made afresh for each test or case, so no state of a form carries over. Beep handler, text
 * measurer, widgetset and shown errors are shared by the whole program, so the fixture resets them
 * around each test. RecordingPeer and RecordingWidgetset note what the controls and the
 * application send out, which needs no real window.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <new>
#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/controls.h"
#include "platform/dates.h"
#include "platform/exceptions.h"

namespace {

// Three pages as the window has them: one with a default button, one with another default
// button, one whose button is not a default.
struct PagedForm : TForm {
  // The controls below are built before this body runs, so their addresses can be wired together
  // here although they are declared further down.
  PagedForm() : TForm("PagedForm") {
    pages.SetParent(this);
    // Sheets are made and put on in the same order; the tests count on it when they index Pages():
    // 0 is main, 1 is partner, 2 is misc.
    for (TTabSheet* sheet : {&main, &partner, &misc}) sheet->SetParent(&pages);
    pages.SetActivePage(&main);
    // The element type is spelled out because pointers to different control classes have no common
    // type for the loop to deduce; the sheets above are all TTabSheet and need no such help.
    for (TControl* c : std::initializer_list<TControl*>{&day, &name, &month, &notes, &doit}) {
      c->SetParent(&main);
    }
    // Tests type "45" or "0" into this field: on leaving it they expect 31 or 1, while an
    // unchanged text shows that the field was not left.
    day.SetLimits(1, 31);
    day.SetMaxLength(2);
    day.SetValue(1);
    month.SetItems({"Jan", "Feb", "Mar"});
    // Read-only from the start, so a test that types into the memo or presses Enter in it has to
    // switch this off first.
    notes.SetReadOnly(true);
    doit.SetDefault(true);
    partner_name.SetParent(&partner);
    bn_partner.SetParent(&partner);
    bn_partner.SetDefault(true);
    misc_text.SetParent(&misc);
    bn_misc.SetParent(&misc);
    number.SetParent(&main);
    picture.SetParent(&main);
    status.SetParent(this);

    // Each button has its own counter, so a test can tell which handler ran. The handlers hold the
    // address of this form, which therefore has to stay where it was made.
    doit.OnClick = [this] { ++doit_clicks; };
    bn_partner.OnClick = [this] { ++partner_clicks; };
    bn_misc.OnClick = [this] { ++misc_clicks; };
  }

  // The counters only go up, so a sum of zero proves that none of the three handlers ran.
  int Clicks() const { return doit_clicks + partner_clicks + misc_clicks; }

  // The quoted names matter to the tests: they come back in the error text about parents and are
  // compared with the stop that Tab reaches.
  TPageControl pages{this, "pcPages"};
  TTabSheet main{this, "tsNucleus"};
  TTabSheet partner{this, "tsSynastry"};
  TTabSheet misc{this, "tsMisc"};
  TSpinEdit day{this, "seDay"};
  TEdit name{this, "edFirst"};
  TComboBox month{this, "cbMonth"};
  TMemo notes{this, "meNotes"};
  TButton doit{this, "bnDoit"};
  TEdit partner_name{this, "edPartnerFirst"};
  TButton bn_partner{this, "bnPartner"};
  TEdit misc_text{this, "edMisc"};
  TButton bn_misc{this, "bnMisc"};
  TStaticText number{this, "stPath"};
  TImage picture{this, "Image1"};
  TStatusBar status{this, "sbMessage"};
  int doit_clicks = 0, partner_clicks = 0, misc_clicks = 0;
};

// Keeps each notice in order of arrival, repeats included. The control is given the address of the
// peer, and tests declare the peer after the control, so it is destroyed first; that is why they
// end with AttachPeer(nullptr).
class RecordingPeer : public TControlPeer {
 public:
  void Update(TProperty what) override { updates.push_back(what); }
  // Looks through all notices since the last clear, so clear the list before the change under
  // test. All is matched like any other value: a peer that got just All has not heard Font.
  bool Heard(TProperty what) const {
    return std::find(updates.begin(), updates.end(), what) != updates.end();
  }
  std::vector<TProperty> updates;
};

// Realize does nothing, Run returns at once and message boxes are stored as title and text, so no
// test waits for somebody to close a window.
class RecordingWidgetset : public TWidgetset {
 public:
  void Realize(TForm&) override {}
  int Run(TForm&) override { return 0; }
  void ShowMessageBox(const AnsiString& title, const AnsiString& text) override {
    boxes.push_back({title, text});
  }
  std::vector<std::pair<AnsiString, AnsiString>> boxes;
};

class ControlsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The handler refers to this fixture object, which gtest destroys after its one test; TearDown
    // has to take it out again before that.
    SetBeepHandler([this] { ++beeps_; });
    Application.ClearShownErrors();
  }
  void TearDown() override {
    // gtest calls this after a failed ASSERT too, so a test that stops halfway still leaves no
    // handler or measurer to the next one.
    SetBeepHandler({});
    SetTextMeasurer({});
    Application.ClearShownErrors();
    // Tests install a widgetset that lives in the test body, so the application must drop the
    // pointer before the next test dispatches anything.
    Application.SetWidgetset(nullptr);
  }
  int beeps_ = 0;
};

// ---- Enter and the default button ----

TEST_F(ControlsTest, EnterPressesTheFocusedButtonOrTheDefaultButtonOfThePageOnView) {
  // The rows are written before any form exists, so they name the page by a pointer to member and
  // the control by a function that is given the form. The three numbers are the clicks expected of
  // each button.
  struct Case {
    const char* what;
    TTabSheet PagedForm::*page;
    TControl* (*control)(PagedForm&);
    int doit, partner, misc;
  };
  // From a field, the list or the tab strip, Enter goes to the default button of the page on view.
  // On the misc page it finds none and presses nothing, unless the plain button itself has the
  // focus.
  const Case cases[] = {
      {"name field", &PagedForm::main, [](PagedForm& f) -> TControl* { return &f.name; }, 1, 0, 0},
      {"closed list", &PagedForm::main, [](PagedForm& f) -> TControl* { return &f.month; }, 1, 0,
       0},
      {"tab strip", &PagedForm::main, [](PagedForm& f) -> TControl* { return &f.pages; }, 1, 0, 0},
      {"partner name", &PagedForm::partner,
       [](PagedForm& f) -> TControl* { return &f.partner_name; }, 0, 1, 0},
      {"page without a default", &PagedForm::misc,
       [](PagedForm& f) -> TControl* { return &f.misc_text; }, 0, 0, 0},
      {"focused button", &PagedForm::misc, [](PagedForm& f) -> TControl* { return &f.bn_misc; }, 0,
       0, 1},
  };
  for (const Case& c : cases) {
    PagedForm form;
    // The page is brought on view first, so that the control is showing when it is given the
    // focus.
    form.pages.SetActivePage(&(form.*c.page));
    TControl* control = c.control(form);
    form.SetFocusedControl(control);
    // True means that the form has dealt with the key, even in the row where no button is pressed.
    // Only the memo test below expects false.
    EXPECT_TRUE(form.UserPressedEnter(control)) << c.what;
    EXPECT_EQ(form.doit_clicks, c.doit) << c.what;
    EXPECT_EQ(form.partner_clicks, c.partner) << c.what;
    EXPECT_EQ(form.misc_clicks, c.misc) << c.what;
  }
  EXPECT_EQ(beeps_, 0);
}

TEST_F(ControlsTest, EnterWithShiftCtrlOrAltPressesNothing) {
  PagedForm form;
  // Both ways to a click are tried: from the name field Enter would press the default button, and
  // on doit it would press the focused one. One modifier at a time is enough to stop either.
  for (TControl* control : std::initializer_list<TControl*>{&form.name, &form.doit}) {
    form.SetFocusedControl(control);
    form.UserPressedEnter(control, true, false, false);
    form.UserPressedEnter(control, false, true, false);
    form.UserPressedEnter(control, false, false, true);
  }
  EXPECT_EQ(form.Clicks(), 0);
}

TEST_F(ControlsTest, EnterInASpinEditBeepsAndStartsNothing) {
  PagedForm form;
  form.SetFocusedControl(&form.day);
  // 45 is above the limit of 31. Leaving the field would turn it into 31, so the text still being
  // 45 afterwards shows that Enter did not run the exit rule. The page has a default button, which
  // must not be pressed either.
  form.day.UserChangedText("45");
  EXPECT_TRUE(form.UserPressedEnter(&form.day));
  EXPECT_EQ(beeps_, 1);
  EXPECT_EQ(form.Clicks(), 0);
  EXPECT_EQ(form.day.Text(), "45");  // the field is not left
  EXPECT_EQ(form.FocusedControl(), &form.day);
}

TEST_F(ControlsTest, EnterInAMemoIsLeftToTheMemo) {
  PagedForm form;
  form.notes.SetReadOnly(false);
  form.SetFocusedControl(&form.notes);
  // False hands the key back to the caller, so that the memo can use it; the default button of the
  // same page stays out of it.
  EXPECT_FALSE(form.UserPressedEnter(&form.notes));
  EXPECT_EQ(form.Clicks(), 0);
  EXPECT_EQ(beeps_, 0);
}

TEST_F(ControlsTest, AButtonThatIsNotShowingNeverReacts) {
  PagedForm form;
  form.SetFocusedControl(&form.day);
  form.day.UserChangedText("45");

  // The partner page is not on view. Neither a click made by the program nor one made by the user
  // may run the handler, and the pending "45" shows that the day field was not left.
  form.bn_partner.Click();
  form.UserClick(form.bn_partner);
  EXPECT_EQ(form.partner_clicks, 0);
  EXPECT_EQ(form.FocusedControl(), &form.day);  // a dead click takes no focus
  EXPECT_EQ(form.day.Text(), "45");

  // Hidden on the page on view: the same.
  form.doit.SetVisible(false);
  form.UserClick(form.doit);
  form.SetFocusedControl(&form.name);
  // The name field is on the page of doit, so Enter would press it as the default button if it
  // were visible.
  form.UserPressedEnter(&form.name);
  EXPECT_EQ(form.Clicks(), 0);

  // Once its page is on view, the partner's button works.
  form.pages.UserSelectPage(&form.partner);
  form.UserClick(form.bn_partner);
  EXPECT_EQ(form.partner_clicks, 1);
}

// ---- Combo box ----

TEST_F(ControlsTest, OnlyTheUsersPickFiresOnChange) {
  PagedForm form;
  std::vector<int> seen;  // ItemIndex as each OnChange finds it
  form.month.OnChange = [&] { seen.push_back(form.month.ItemIndex()); };

  // An index set by the program moves the selection and the text but stays silent; the pick below
  // goes through the same state and does fire.
  form.month.SetItemIndex(1);
  EXPECT_EQ(form.month.ItemIndex(), 1);
  EXPECT_EQ(form.month.Text(), "Feb");
  EXPECT_TRUE(seen.empty());

  form.month.UserPicked(2);
  EXPECT_EQ(seen, std::vector<int>{2});
  EXPECT_EQ(form.month.Text(), "Mar");

  // Valid indexes are 0 to 2, so 3 is the first one beyond the list.
  for (int out_of_range : {-1, 3, 100}) {
    // Starts each round from a valid selection. Without this the second round would find -1 left
    // over from the first and prove nothing.
    form.month.SetItemIndex(0);
    form.month.SetItemIndex(out_of_range);
    EXPECT_EQ(form.month.ItemIndex(), -1) << out_of_range;
    EXPECT_EQ(form.month.Text(), "") << out_of_range;
  }
  // Still the one entry from UserPicked(2): none of the calls to SetItemIndex has fired the event.
  EXPECT_EQ(seen.size(), 1u);

  form.month.SetItemIndex(2);
  // The new list has one item, so index 2 points past its end and the selection is dropped rather
  // than moved to another item.
  form.month.SetItems({"Jan"});  // the selected item is gone
  EXPECT_EQ(form.month.ItemIndex(), -1);
}

TEST_F(ControlsTest, APickLeavesTheSpinEditBeforeOnChangeRuns) {
  PagedForm form;
  AnsiString day_in_handler;
  // Copies the day while the handler runs. Reading it after the pick could not show whether the
  // field was left before OnChange or after it.
  form.month.OnChange = [&] { day_in_handler = form.day.Text(); };
  form.SetFocusedControl(&form.day);
  form.day.UserChangedText("45");
  form.month.UserPicked(1);
  EXPECT_EQ(day_in_handler, "31");
  EXPECT_EQ(form.FocusedControl(), &form.month);
}

// ---- Pages ----

TEST_F(ControlsTest, ChangingThePageTakesTheFocusFromTheField) {
  PagedForm form;
  form.SetFocusedControl(&form.day);
  // 0 is below the lower limit and becomes 1 when the page changes; further down 45 is above the
  // upper limit and becomes 31. Together they cover both ends of the exit rule.
  form.day.UserChangedText("0");
  form.pages.UserSelectPage(&form.misc);
  EXPECT_EQ(form.pages.ActivePage(), &form.misc);
  EXPECT_EQ(form.day.Text(), "1");
  // Says only that the day field has lost the focus; where the focus goes instead is left open.
  EXPECT_NE(form.FocusedControl(), &form.day);
  EXPECT_FALSE(form.day.Showing());
  EXPECT_TRUE(form.misc_text.Showing());

  form.pages.UserSelectPage(&form.main);
  form.SetFocusedControl(&form.day);
  form.day.UserChangedText("45");
  // The same rule by the other route: stepping to the next page must leave the field just as
  // picking a page does.
  form.pages.UserSelectNextPage(true);
  EXPECT_EQ(form.day.Text(), "31");
}

TEST_F(ControlsTest, CtrlTabGoesRoundThePages) {
  struct Case {
    int from;
    bool forward;
    int to;
  };
  // With three pages, forward from 2 wraps to 0 and back from 0 wraps to 2; the other rows are
  // plain steps of one.
  const Case cases[] = {{0, true, 1}, {1, true, 2}, {2, true, 0}, {0, false, 2}, {2, false, 1}};
  for (const Case& c : cases) {
    PagedForm form;
    form.pages.SetActivePage(form.pages.Pages()[c.from]);
    form.pages.UserSelectNextPage(c.forward);
    EXPECT_EQ(form.pages.ActivePageIndex(), c.to) << c.from << (c.forward ? " forward" : " back");
  }
}

// ---- The Tab key ----

// Where Tab (or Shift+Tab) leads, step by step, from the tab strip round to it again.
std::vector<const TControl*> TabRound(PagedForm& form, bool forward) {
  // Each control reached is the start of the next step. The strip is not recorded at the start but
  // is at the end, so a full round closes with &form.pages. The loop also stops at null and after
  // 20 steps, so a round that misses the strip ends in a failed comparison and not in an endless
  // loop.
  std::vector<const TControl*> round;
  TControl* at = &form.pages;
  do {
    at = form.UserTab(at, forward);
    round.push_back(at);
  } while (at && at != &form.pages && round.size() < 20);
  return round;
}

TEST_F(ControlsTest, TabGoesRoundTheTabStripAndTheStopsOfThePageOnView) {
  PagedForm form;
  // Numbered against the order of making; a control without a number comes last.
  form.name.SetTabOrder(0);
  form.day.SetTabOrder(1);
  form.notes.SetTabOrder(2);
  form.month.SetTabOrder(3);
  using Round = std::vector<const TControl*>;
  // doit has no number and so comes after the four numbered controls. The static text and the
  // picture stand on the same page but are no stops. The round backwards has the same stops
  // reversed, with the strip closing it again.
  EXPECT_EQ(TabRound(form, true),
            (Round{&form.name, &form.day, &form.notes, &form.month, &form.doit, &form.pages}));
  EXPECT_EQ(TabRound(form, false),
            (Round{&form.doit, &form.month, &form.notes, &form.day, &form.name, &form.pages}));

  // Controls that are no tab stops or are hidden are passed over; so is every other page.
  form.notes.SetTabStop(false);
  form.month.SetVisible(false);
  EXPECT_EQ(TabRound(form, true), (Round{&form.name, &form.day, &form.doit, &form.pages}));
  form.pages.SetActivePage(&form.misc);
  EXPECT_EQ(TabRound(form, true), (Round{&form.misc_text, &form.bn_misc, &form.pages}));
  // From the window itself, with no control focused, Tab begins at the first stop.
  EXPECT_EQ(form.UserTab(&form, true), &form.pages);
}

// With no control focused, in a window just made or in the window itself, the round begins at
// one end: Tab at the tab strip, Shift+Tab at the last stop of the page on view.
TEST_F(ControlsTest, WithNoControlFocusedTabBeginsAtTheFirstStopAndShiftTabAtTheLast) {
  struct Case {
    int page;
    bool forward;
    const char* stop;
  };
  // Tab reaches the strip whichever page is on view, while Shift+Tab depends on the page: its last
  // stop is the button there.
  const Case cases[] = {
      {0, true, "pcPages"},    {0, false, "bnDoit"}, {1, true, "pcPages"},
      {1, false, "bnPartner"}, {2, false, "bnMisc"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.page << (c.forward ? " Tab" : " Shift+Tab"));
    PagedForm form;
    form.pages.SetActivePage(form.pages.Pages()[c.page]);
    // Choosing a page in the program gives no control the focus. The call below relies on this,
    // since it passes the null pointer on to UserTab.
    ASSERT_EQ(form.FocusedControl(), nullptr);
    const TControl* reached = form.UserTab(form.FocusedControl(), c.forward);
    ASSERT_NE(reached, nullptr);
    EXPECT_EQ(reached->Name(), c.stop);
    EXPECT_EQ(form.FocusedControl(), reached);
    // Second way to have no control focused: the window itself holds the focus. It has to lead to
    // the same stop as null did.
    form.SetFocusedControl(&form);
    EXPECT_EQ(form.UserTab(&form, c.forward), reached);
  }
  // A window without a stop keeps the focus nowhere.
  TForm bare("Bare");
  // With nowhere to go, UserTab answers null and has to come to an end without finding a stop.
  EXPECT_EQ(bare.UserTab(nullptr, false), nullptr);
  EXPECT_EQ(bare.FocusedControl(), nullptr);
}

TEST_F(ControlsTest, TabOutOfADateFieldRunsItsExitRule) {
  PagedForm form;
  form.SetFocusedControl(&form.day);
  form.day.UserChangedText("45");
  // No tab numbers are set here, so name follows day, as they were made and put on the page in
  // that order. The field is left on the way, which brings 45 down to 31.
  EXPECT_EQ(form.UserTab(&form.day, true), &form.name);
  EXPECT_EQ(form.FocusedControl(), &form.name);
  EXPECT_EQ(form.day.Text(), "31");
}

// ---- Errors ----

TEST_F(ControlsTest, AnExceptionEndsItsHandlerAndIsShownUnderTheTitle) {
  RecordingWidgetset widgetset;
  Application.SetWidgetset(&widgetset);
  // TearDown does not reset the title, so the old one is kept here and put back at the end.
  const AnsiString title = Application.Title();
  Application.SetTitle("Calculator");

  PagedForm form;
  std::vector<int> steps;
  // The error leaves the handler after step 1. It must not come out of UserClick, or the rest of
  // the test would not run.
  form.doit.OnClick = [&] {
    steps.push_back(1);
    throw EConvertError("Invalid argument to date encode");
  };
  form.UserClick(form.doit);
  form.UserClick(form.bn_misc);  // hidden page: nothing
  form.pages.UserSelectPage(&form.misc);
  form.UserClick(form.bn_misc);
  Application.Dispatch([&] { steps.push_back(3); });

  // 1 comes from the handler that failed and 3 from the later Dispatch: an error ends its own
  // handler and nothing else.
  EXPECT_EQ(steps, (std::vector<int>{1, 3}));
  EXPECT_EQ(form.misc_clicks, 1);
  // The text is thrown without a full stop; the list of shown errors and the box both carry it
  // with one.
  EXPECT_EQ(Application.ShownErrors(), std::vector<AnsiString>{"Invalid argument to date encode."});
  ASSERT_EQ(widgetset.boxes.size(), 1u);
  EXPECT_EQ(widgetset.boxes[0].first, "Calculator");
  EXPECT_EQ(widgetset.boxes[0].second, "Invalid argument to date encode.");
  Application.SetTitle(title);
}

TEST_F(ControlsTest, AnExceptionOfAnyKindIsShownAndTheNextHandlerRuns) {
  RecordingWidgetset widgetset;
  Application.SetWidgetset(&widgetset);
  struct Case {
    std::function<void()> raise;
    AnsiString text;
  };
  // An exception of the library or of the standard library shows its own message, closed with a
  // full stop. Running out of memory has a fixed text, and so has a thrown value that is no
  // exception object, like 42.
  const Case cases[] = {
      {[] { DaysInAMonth(2026, 13); }, "DaysInAMonth: month 13 is not 1 to 12."},
      // The message of a standard exception is UTF-8, and shown in the model's code page.
      {[] { throw std::out_of_range("Индекс 3 вне списка"); }, FromUtf8("Индекс 3 вне списка.")},
      {[] { throw std::bad_alloc(); }, "Out of memory."},
      {[] { throw 42; }, "Unknown error."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Application.ClearShownErrors();
    widgetset.boxes.clear();
    // Set only after raise returns, so false proves that the exception was thrown and cut the
    // handler short.
    bool went_on = false;
    Application.Dispatch([&] {
      c.raise();
      went_on = true;
    });
    EXPECT_FALSE(went_on);
    EXPECT_EQ(Application.ShownErrors(), std::vector<AnsiString>{c.text});
    EXPECT_EQ(widgetset.boxes.size(), 1u);

    bool ran = false;
    Application.Dispatch([&] { ran = true; });
    EXPECT_TRUE(ran);
    // The handler that ran well adds nothing, so the list still holds the one error from before.
    EXPECT_EQ(Application.ShownErrors().size(), 1u);
  }
}

TEST_F(ControlsTest, AControlCannotStandOnItselfNorOnWhatStandsOnIt) {
  PagedForm form;
  // Three depths: the control itself, a sheet directly on it, and a button that stands on that
  // sheet. The last one is found only by following the parents all the way up.
  for (TControl* below : std::initializer_list<TControl*>{&form.pages, &form.main, &form.doit}) {
    try {
      form.pages.SetParent(below);
      ADD_FAILURE() << below->Name();
    } catch (const EArgumentException& e) {
      // The message names the control that was to be moved, not the one it was to stand on, so it
      // is the same for all three.
      EXPECT_EQ(e.Message(), "pcPages: cannot stand on itself or on a control that stands on it");
    }
    // A refused move must leave the old parent in place; a half-made change would cut the pages
    // off from the form.
    EXPECT_EQ(form.pages.Parent(), &form);
  }
  EXPECT_EQ(form.doit.Form(), &form);
  EXPECT_TRUE(form.doit.Showing());
}

TEST_F(ControlsTest, TheErrorBoxClosesAMessageWithAFullStop) {
  struct Case {
    const char* message;
    const char* text;
  };
  // The rows fit a comparison of the last character with '.': letters, digits and '/' come after
  // it and get a full stop, while '!', ')', '-' and the blank come before it and get none. The
  // byte E0 must count as large, so it has to be compared as unsigned. An empty message has no
  // last character and stays empty.
  const Case cases[] = {
      {"Invalid argument to date encode", "Invalid argument to date encode."},
      {"'x1' is not a valid integer value", "'x1' is not a valid integer value."},
      {"Code 7", "Code 7."},
      {"Path a/", "Path a/."},                                    // '/' follows '.'
      {"\xCE\xF8\xE8\xE1\xEA\xE0", "\xCE\xF8\xE8\xE1\xEA\xE0."},  // a Russian word
      {"Done.", "Done."},
      {"Blank ", "Blank "},
      {"Stop!", "Stop!"},
      {"Dash -", "Dash -"},
      {"(note)", "(note)"},
      {"", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TApplication::ErrorBoxText(c.message), c.text) << c.message;
  }
}

// ---- Labels, fonts and colours ----

// Seven pixels a character, eight in bold, as tall as the font plus three.
TSize FixedMeasure(const AnsiString& text, const TFont& font) {
  // Width depends on boldness and not on font height, so a test can read the two apart: "abcdef"
  // in Arial 20 bold is 6 * 8 = 48 wide and 20 + 3 = 23 high.
  return TSize{static_cast<int>(text.size()) * (font.Bold ? 8 : 7), font.Height + 3};
}

TEST_F(ControlsTest, ALabelTakesTheSizeOfItsCaptionAndKeepsItsLeftEdge) {
  SetTextMeasurer(FixedMeasure);
  PagedForm form;
  TLabel label(&form, "lPath");
  label.SetParent(&form.main);
  label.SetAlignment(TAlignment::Center);
  // The width and height given here last only until the caption is set. The left edge stays at 100
  // although the text is centred, so the label grows to the right.
  label.SetBounds(100, 20, 50, 10);
  label.SetCaption("abc");
  EXPECT_EQ(label.Left(), 100);
  EXPECT_EQ(label.Top(), 20);
  // Three characters of 7 pixels in the default font; the bold font below makes six characters 6 *
  // 8 = 48.
  EXPECT_EQ(label.Width(), 21);
  EXPECT_EQ(label.Height(), 16);
  label.SetCaption("abcdef");
  EXPECT_EQ(label.Left(), 100);
  EXPECT_EQ(label.Width(), 42);
  label.SetFont(MakeFont("Arial", 20, true));
  EXPECT_EQ(label.Width(), 48);
  EXPECT_EQ(label.Height(), 23);

  // Without a measurer the estimate still grows with the text and keeps the left edge.
  SetTextMeasurer({});
  label.SetCaption("ab");
  const int short_width = label.Width();
  label.SetCaption("abababab");
  // The estimate is not tied to exact pixels, so the test asks only for a positive width that
  // grows with the text.
  EXPECT_GT(short_width, 0);
  EXPECT_GT(label.Width(), short_width);
  EXPECT_EQ(label.Left(), 100);
}

TEST_F(ControlsTest, FontAndColourComeFromTheParentUntilSetOnTheControl) {
  SetTextMeasurer(FixedMeasure);
  PagedForm form;
  TLabel label(&form, "lTitle");
  label.SetParent(&form.main);
  label.SetCaption("abc");
  EXPECT_TRUE(label.ParentFont());
  EXPECT_EQ(label.Font(), TFont{});

  const TFont big = MakeFont("Arial", 20, true);
  // The label is not touched itself, yet it must take over the font and be measured anew: 3 * 8 =
  // 24 instead of 3 * 7 = 21.
  form.main.SetFont(big);
  EXPECT_EQ(label.Font(), big);
  EXPECT_EQ(label.Width(), 24);  // measured again in the inherited font

  // Setting just the colour starts from the font shown at that moment, here the inherited Arial 20
  // bold, and makes the whole font the label's own. From then on the page's font no longer reaches
  // it.
  label.SetFontColor(clRed);
  EXPECT_FALSE(label.ParentFont());
  TFont red = big;
  red.Color = clRed;
  EXPECT_EQ(label.Font(), red);
  form.main.SetFont(TFont{});
  EXPECT_EQ(label.Font(), red);  // its own now
  // The name field never got a font of its own, so it has followed the page to the big font and
  // back.
  EXPECT_EQ(form.name.Font(), TFont{});

  form.main.SetColor(clWhite);
  EXPECT_EQ(label.Color(), clWhite);
  label.SetColor(clTeal);
  EXPECT_EQ(label.Color(), clTeal);
  EXPECT_EQ(form.name.Color(), clWhite);
  // Colours pass from parent to child only, so the page turning white leaves the form as it was.
  EXPECT_EQ(form.Color(), clBtnFace);
}

// Taking a font or colour of its own that happens to be the control's stored default still
// changes what it shows, when the parent's differed.
TEST_F(ControlsTest, AnOwnFontEqualToTheDefaultStillReachesThePeer) {
  SetTextMeasurer(FixedMeasure);
  PagedForm form;
  form.main.SetFont(MakeFont("Arial", 20, true));
  form.main.SetColor(clWhite);
  TLabel label(&form, "lTitle");
  label.SetParent(&form.main);
  label.SetCaption("abc");
  RecordingPeer peer;
  label.AttachPeer(&peer);
  // Attaching sends a notice of its own; it is cleared away so that only the changes below can be
  // heard.
  peer.updates.clear();

  // The label shows Arial 20 bold from the page while its stored font is still the default. A
  // setter that compared the new font with the stored one would see no difference and leave the
  // peer with the old look; what counts is the font on show.
  label.SetFont(TFont{});
  EXPECT_EQ(label.Font(), TFont{});
  EXPECT_TRUE(peer.Heard(TProperty::Font));
  EXPECT_EQ(label.Width(), 21);

  label.SetColor(clBtnFace);
  EXPECT_EQ(label.Color(), clBtnFace);
  EXPECT_TRUE(peer.Heard(TProperty::Color));
  label.AttachPeer(nullptr);
}

TEST_F(ControlsTest, ALabelPutOnAParentIsMeasuredInThatParentsFont) {
  SetTextMeasurer(FixedMeasure);
  PagedForm form;
  form.main.SetFont(MakeFont("Arial", 20, true));
  TLabel label(&form, "lTitle");
  label.SetCaption("abc");
  EXPECT_EQ(label.Width(), 21);
  // The caption is not set again, so taking a parent has to measure the label anew: 3 * 7 = 21
  // before, 3 * 8 = 24 after.
  label.SetParent(&form.main);
  EXPECT_EQ(label.Width(), 24);
  EXPECT_EQ(label.Height(), 23);
}

// Half the font height a character, as tall as the font plus three: a smaller font is narrower.
TSize ScaledMeasure(const AnsiString& text, const TFont& font) {
  // Multiplies before it halves: five characters at height 17 are 85 / 2 = 42, where halving first
  // would give 40. At height 18 they are 45, one pixel too wide for the cell of 44 used below.
  return TSize{static_cast<int>(text.size()) * font.Height / 2, font.Height + 3};
}

// A count in a cell 44 pixels wide whose designed place leaves 29 pixels to its right: what
// fits there stays, what the cell holds moves to the middle, what it does not hold shrinks;
// each caption in turn, so that every way back to the designed place is taken.
TEST_F(ControlsTest, ACaptionStaysInItsCellAsDesignedCentredOrShrunk) {
  SetTextMeasurer(ScaledMeasure);
  PagedForm form;
  TLabel label(&form, "lSp1");
  label.SetParent(&form.main);
  label.SetBounds(65, 53, 0, 0);
  label.SetFont(MakeFont("Arial", 22, true));  // 11 pixels a character, 25 high
  // Left, top, right and bottom, so the cell is 44 wide. From the designed left edge there are 94
  // - 65 = 29 pixels: two characters of 11 fit, three do not.
  label.SetCell({50, 45, 94, 89});
  RecordingPeer peer;
  label.AttachPeer(&peer);

  struct Step {
    const char* caption;
    int left, top, width, height, shown_height;
    bool font_heard;  // the shown font changed
  };
  // "123" is 33 wide, too much for the 29 pixels but not for the cell, so it is centred at 50 +
  // (44 - 33) / 2 = 55. "12345" would be 55 wide and shrinks to 42 by 20: left is 50 + (44 - 42) /
  // 2 = 51, top is 53 + (25 - 20) / 2 = 55.
  const Step kSteps[] = {
      {"7", 65, 53, 11, 25, 22, false},
      {"99", 65, 53, 22, 25, 22, false},  // up to the cell's right edge
      {"123", 55, 53, 33, 25, 22, false},
      {"1234", 50, 53, 44, 25, 22, false},  // as wide as the cell
      {"12", 65, 53, 22, 25, 22, false},
      // 17 is the largest height at which five characters fit (42 pixels); the middle stays
      // at the height of the designed caption's.
      {"12345", 51, 55, 42, 20, 17, true},
      {"123", 55, 53, 33, 25, 22, true},
      {"12345", 51, 55, 42, 20, 17, true},
      {"1", 65, 53, 11, 25, 22, true},
  };
  for (const Step& step : kSteps) {
    SCOPED_TRACE(step.caption);
    peer.updates.clear();
    label.SetCaption(step.caption);
    EXPECT_EQ(label.Left(), step.left);
    EXPECT_EQ(label.Top(), step.top);
    EXPECT_EQ(label.Width(), step.width);
    EXPECT_EQ(label.Height(), step.height);
    EXPECT_EQ(label.ShownFont().Height, step.shown_height);
    // Font stays the designed one throughout and only ShownFont shrinks; otherwise there would be
    // no height to come back to.
    EXPECT_EQ(label.Font().Height, 22);
    // Compared for equality, so a needless font notice fails as well as a missing one. The step
    // after a shrunk caption hears one too, because the height goes back from 17 to 22.
    EXPECT_EQ(peer.Heard(TProperty::Font), step.font_heard);
  }

  // A colour set while shrunk keeps the smaller height and moves nothing; the designed font
  // comes back in that colour.
  label.SetCaption("12345");
  label.SetFontColor(clRed);
  EXPECT_EQ(label.ShownFont(), MakeFont("Arial", 17, true, clRed));
  EXPECT_EQ(label.Left(), 51);
  label.SetCaption("99");
  EXPECT_EQ(label.ShownFont(), MakeFont("Arial", 22, true, clRed));
  EXPECT_EQ(label.Left(), 65);

  // However long, the caption stays centred on the cell.
  label.SetCaption(AnsiString(20, '9'));
  EXPECT_LT(label.ShownFont().Height, 17);
  // Twice the centre is compared, which needs no halving: the cell's centre is 72, so the sum is
  // 144. Twenty characters measure 10 pixels for each pixel of font height, an even width that can
  // be centred exactly.
  EXPECT_EQ(2 * label.Left() + label.Width(), 50 + 94);
  label.AttachPeer(nullptr);
}

// ---- Peers ----

TEST_F(ControlsTest, APeerGetsTheWholeStateOnAttachAndEachChangeAfter) {
  // The peer listens on the control, while the change may act elsewhere: the row "inherited font"
  // sets the font of the page and listens on the name field.
  struct Case {
    const char* what;
    TControl& (*control)(PagedForm&);
    void (*change)(PagedForm&);
    TProperty property;
  };
  // Some rows go past the plain case: the spin value 45 lies above the limit and must still be
  // reported, and clearing a memo that is already empty must be reported too.
  const Case cases[] = {
      {"bounds", [](PagedForm& f) -> TControl& { return f.name; },
       [](PagedForm& f) { f.name.SetBounds(1, 2, 3, 4); }, TProperty::Bounds},
      {"visible", [](PagedForm& f) -> TControl& { return f.name; },
       [](PagedForm& f) { f.name.SetVisible(false); }, TProperty::Visible},
      {"font colour", [](PagedForm& f) -> TControl& { return f.name; },
       [](PagedForm& f) { f.name.SetFontColor(clNavy); }, TProperty::Font},
      {"inherited font", [](PagedForm& f) -> TControl& { return f.name; },
       [](PagedForm& f) { f.main.SetFont(MakeFont("Arial", 16)); }, TProperty::Font},
      {"colour", [](PagedForm& f) -> TControl& { return f.name; },
       [](PagedForm& f) { f.name.SetColor(clWhite); }, TProperty::Color},
      {"edit text", [](PagedForm& f) -> TControl& { return f.name; },
       [](PagedForm& f) { f.name.SetText("Anna"); }, TProperty::Caption},
      {"spin value", [](PagedForm& f) -> TControl& { return f.day; },
       [](PagedForm& f) { f.day.SetValue(45); }, TProperty::Caption},
      {"button caption", [](PagedForm& f) -> TControl& { return f.doit; },
       [](PagedForm& f) { f.doit.SetCaption("Go"); }, TProperty::Caption},
      {"item index", [](PagedForm& f) -> TControl& { return f.month; },
       [](PagedForm& f) { f.month.SetItemIndex(2); }, TProperty::ItemIndex},
      {"items", [](PagedForm& f) -> TControl& { return f.month; },
       [](PagedForm& f) { f.month.AddItem("Apr"); }, TProperty::Items},
      {"memo add", [](PagedForm& f) -> TControl& { return f.notes; },
       [](PagedForm& f) { f.notes.Lines().Add("line"); }, TProperty::Lines},
      {"memo clear", [](PagedForm& f) -> TControl& { return f.notes; },
       [](PagedForm& f) { f.notes.Lines().Clear(); }, TProperty::Lines},
      {"page", [](PagedForm& f) -> TControl& { return f.pages; },
       [](PagedForm& f) { f.pages.UserSelectPage(&f.misc); }, TProperty::ActivePage},
      {"form caption", [](PagedForm& f) -> TControl& { return f; },
       [](PagedForm& f) { f.SetCaption("Title"); }, TProperty::Caption},
      {"tab stop", [](PagedForm& f) -> TControl& { return f.name; },
       [](PagedForm& f) { f.name.SetTabStop(false); }, TProperty::TabStop},
      {"max length", [](PagedForm& f) -> TControl& { return f.name; },
       [](PagedForm& f) { f.name.SetMaxLength(3); }, TProperty::MaxLength},
      {"label alignment", [](PagedForm& f) -> TControl& { return f.number; },
       [](PagedForm& f) { f.number.SetAlignment(TAlignment::RightJustify); }, TProperty::Alignment},
      {"static text border", [](PagedForm& f) -> TControl& { return f.number; },
       [](PagedForm& f) { f.number.SetBorderStyle(TStaticBorderStyle::Single); },
       TProperty::Border},
      {"memo scroll bars", [](PagedForm& f) -> TControl& { return f.notes; },
       [](PagedForm& f) { f.notes.SetScrollBars(TScrollStyle::Both); }, TProperty::ScrollBars},
      {"memo word wrap", [](PagedForm& f) -> TControl& { return f.notes; },
       [](PagedForm& f) { f.notes.SetWordWrap(false); }, TProperty::WordWrap},
      {"memo border", [](PagedForm& f) -> TControl& { return f.notes; },
       [](PagedForm& f) { f.notes.SetBordered(false); }, TProperty::Border},
      {"default button", [](PagedForm& f) -> TControl& { return f.doit; },
       [](PagedForm& f) { f.doit.SetDefault(false); }, TProperty::Default},
      {"stretch", [](PagedForm& f) -> TControl& { return f.picture; },
       [](PagedForm& f) { f.picture.SetStretch(true); }, TProperty::Stretch},
      {"panel alignment", [](PagedForm& f) -> TControl& { return f.status; },
       [](PagedForm& f) { f.status.SetPanelAlignment(TAlignment::Center); }, TProperty::Alignment},
      {"form border style", [](PagedForm& f) -> TControl& { return f; },
       [](PagedForm& f) { f.SetBorderStyle(TFormBorderStyle::Single); }, TProperty::Border},
      {"maximize button", [](PagedForm& f) -> TControl& { return f; },
       [](PagedForm& f) { f.SetMaximizeButton(false); }, TProperty::BorderIcons},
      {"position", [](PagedForm& f) -> TControl& { return f; },
       [](PagedForm& f) { f.SetPosition(TPosition::DesktopCenter); }, TProperty::Position},
      {"icon", [](PagedForm& f) -> TControl& { return f; },
       [](PagedForm& f) { f.SetIcon(":/assets/icon.svg"); }, TProperty::Icon},
  };
  for (const Case& c : cases) {
    // A fresh form for each row, so that an earlier change cannot turn a later one into no change
    // at all.
    PagedForm form;
    RecordingPeer peer;
    c.control(form).AttachPeer(&peer);
    // Exactly one notice on attaching: All stands for the whole state, and no single properties
    // follow it.
    EXPECT_EQ(peer.updates, std::vector<TProperty>{TProperty::All}) << c.what;
    peer.updates.clear();
    c.change(form);
    // Other notices may come along with the expected one; the list is not compared as a whole.
    EXPECT_TRUE(peer.Heard(c.property)) << c.what;
    c.control(form).AttachPeer(nullptr);
  }

  // A label's caption also resizes it.
  PagedForm form;
  TLabel label(&form, "lPath");
  label.SetParent(&form.main);
  RecordingPeer peer;
  label.AttachPeer(&peer);
  peer.updates.clear();
  // No measurer is set in this test, so the size comes from the estimate and only the notice is
  // checked, not the pixels.
  label.SetCaption("11");
  EXPECT_TRUE(peer.Heard(TProperty::Caption));
  EXPECT_TRUE(peer.Heard(TProperty::Bounds));
  label.AttachPeer(nullptr);
}

// ---- Memo ----

TEST_F(ControlsTest, MemoLines) {
  PagedForm form;
  TStrings& lines = form.notes.Lines();
  lines.Add("first");
  // An empty line counts as a line. Text puts "\n" between lines and none after the last, which
  // gives the two breaks in a row below.
  lines.Add("");
  lines.Add("third");
  ASSERT_EQ(lines.Count(), 3);
  EXPECT_EQ(lines[0], "first");
  EXPECT_EQ(lines[1], "");
  EXPECT_EQ(lines[2], "third");
  EXPECT_EQ(lines.Text(), "first\n\nthird");
  lines.Clear();
  EXPECT_EQ(lines.Count(), 0);

  // The user cannot change a read-only memo; an editable one takes the text line by line.
  lines.Add("kept");
  form.notes.UserChangedText("typed");
  EXPECT_EQ(lines.Items(), std::vector<AnsiString>{"kept"});
  form.notes.SetReadOnly(false);
  // "\r\n" and "\n" both end a line, and no "\r" is left in the items.
  form.notes.UserChangedText("one\r\ntwo\nthree");
  EXPECT_EQ(lines.Items(), (std::vector<AnsiString>{"one", "two", "three"}));
  form.notes.UserChangedText("");
  // Empty text gives no lines at all, not one empty line.
  EXPECT_EQ(lines.Count(), 0);
}

}  // namespace

// The real window on screen, built as the program builds it: the binding of its frame, lists,
// fields and buttons to the widgets, not the arithmetic behind them.

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <memory>
#include <vector>

#include "app/startup.h"
#include "platform/dates.h"
#include "platform/qt/look.h"
#include "platform/qt/widgetset.h"
#include "window/main_form.h"
#include "window/module_state.h"

namespace {

// Runs the program's window against real widgets: Start builds it on a fixed date, QTest sends
// keys and clicks to the widgets, and the tests compare what the widgets show with the state of
// the form's controls. Start has to come before Window, Widget and Focus, which look through
// widgetset_ and form_, both null until then. Beeps, message boxes and counted calculations gather
// in beeps, boxes and runs, so a test reads them after the input it sent.
class WindowQtTest : public ::testing::Test {
 protected:
  // The form goes first, while the widgetset that holds its widgets still exists. A second call
  // finds both pointers empty and does no harm, so a test may call this itself between two
  // windows.
  void TearDown() override {
    form_.reset();
    widgetset_.reset();
    SetClock({});
  }

  // As the program starts, up to the event loop; shown (and active) unless told otherwise.
  TMainForm& Start(TDate today = {2026, 3, 15}, bool show = true) {
    // This state lives outside the form, so without the reset one test's values would reach the
    // next window.
    ModuleState = TModuleState{};
    // Has to precede CreateForm: the year and month lists take their first choice from this date.
    SetClock([today] { return today; });
    SetApplicationTitle();
    // The fixed scale keeps pixel sizes such as 681 by 381 the same on a screen of any density.
    widgetset_ = std::make_unique<QtWidgetset>(1.0);
    Application.SetWidgetset(widgetset_.get());
    SetBeepHandler([this] { ++beeps; });
    widgetset_->SetMessageBoxHook([this](const QString& title, const QString& text) {
      boxes.push_back(title + ": " + text);
    });
    Application.CreateForm(form_);
    // Leaves realizing and showing the window to Application.Run, as in the program itself.
    if (!show) return *form_;
    widgetset_->Realize(*form_);
    widgetset_->Show(*form_);
    QWidget* window = Window();
    // A fatal ASSERT needs a function that returns void, so a failure here is recorded and Start
    // goes on.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
    // Qt reports a focus widget only while one of its windows is active; the key tests depend on
    // that.
    window->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(window));
    return *form_;
  }

  QWidget* Window() const { return widgetset_->WidgetOf(*form_); }
  template <typename W>
  W* Widget(const TControl& control) const {
    // Gives null when the control's widget is not a W, so the caller must name the right widget
    // class.
    return qobject_cast<W*>(widgetset_->WidgetOf(control));
  }
  // The text field of an edit or a spin edit, with the focus in it.
  QLineEdit* Focus(const TEdit& edit) const {
    QWidget* widget = widgetset_->WidgetOf(edit);
    auto* line = qobject_cast<QLineEdit*>(widget);
    // A spin edit's widget is not itself a line edit, so the cast gives null and the field is
    // found among its children.
    if (!line) line = widget->findChild<QLineEdit*>();
    line->setFocus();
    return line;
  }
  // Counts the runs of the main calculation and the day it read, then runs it.
  void CountRuns(TMainForm& form) {
    // Replaces the button's handler but still ends in the real one. The day is read before that
    // call, so seen_day holds what the calculation was about to use.
    form.bnDoit.OnClick = [this, &form] {
      ++runs;
      seen_day = form.seDay.Value();
      form.bnDoitClick();
    };
  }

  int beeps = 0;
  int runs = 0;
  int seen_day = 0;
  std::vector<QString> boxes;

 private:
  std::unique_ptr<QtWidgetset> widgetset_;
  std::unique_ptr<TMainForm> form_;
};

TEST_F(WindowQtTest, FrameAsTheWindowOpens) {
  TMainForm& form = Start();
  QWidget* window = Window();
  EXPECT_EQ(window->windowTitle(), QString::fromUtf8("Нумерологический Калькулятор Vesk 3.1"));
  // The window's class on X11, named in ASCII as the desktop entry names it; the application
  // title stays Russian.
  EXPECT_EQ(QApplication::applicationName(), QString("Vesk3"));
  EXPECT_EQ(ToQ(Application.Title()), QString::fromUtf8("Нумерологический Калькулятор Веск 3.0"));
  // A taskbar names the minimised window by the application, as the desktop does outside it.
  EXPECT_EQ(window->windowIconText(), QString::fromUtf8("Нумерологический Калькулятор Веск 3.0"));
  EXPECT_EQ(window->size(), QSize(681, 381));
  EXPECT_EQ(window->minimumSize(), window->maximumSize());
  EXPECT_FALSE(window->windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_FALSE(window->windowIcon().isNull());

  auto* tabs = Widget<QTabWidget>(form.pcPages);
  QStringList captions;
  for (int i = 0; i < tabs->count(); ++i) captions << tabs->tabText(i);
  EXPECT_EQ(captions, QString::fromUtf8("Ядро|Синтез|Спектр|Партнерство|Периоды|Годы и Дни|"
                                        "Разное|О Программе")
                          .split('|'));
  EXPECT_EQ(tabs->currentIndex(), 0);
  EXPECT_EQ(tabs->currentWidget(), Widget<QWidget>(form.tsNucleus));

  auto* bar = Widget<QStatusBar>(form.sbMessage);
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->geometry(), QRect(0, 360, 681, 21));
  auto* panel = bar->findChild<QLabel*>();
  EXPECT_EQ(panel->text(), QString::fromUtf8("Приложение к книге Т.Р. Ливарина \"Лирамон\", М., "
                                             "\"Стравел\", 2004 г. "));
  EXPECT_TRUE(panel->alignment() & Qt::AlignHCenter);
}

TEST_F(WindowQtTest, YearAndMonthListsShowTheClocksDate) {
  struct Case {
    TDate today;
    int year_index;
    const char* year;
    const char* month;
  };
  // The index is the year less 1950, so 2026 gives 76. A year outside 1950 to 2050 leaves the list
  // without a choice (-1 and an empty text), while the month is still chosen.
  const Case cases[] = {
      {{2026, 3, 15}, 76, "2026", "Март"},
      {{1949, 6, 1}, -1, "", "Июнь"},
      {{2051, 12, 31}, -1, "", "Декабрь"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.today.Year);
    // Each case needs a window built on its own date, so the one before is taken down first; in
    // the first round there is none.
    TearDown();
    TMainForm& form = Start(c.today);
    auto* years = Widget<QComboBox>(form.cbYear);
    auto* months = Widget<QComboBox>(form.cbMonth);
    ASSERT_EQ(years->count(), 101);
    EXPECT_EQ(years->itemText(0), "1950");
    EXPECT_EQ(years->itemText(100), "2050");
    EXPECT_EQ(years->currentIndex(), c.year_index);
    EXPECT_EQ(years->currentText(), c.year);
    EXPECT_EQ(months->currentText(), QString::fromUtf8(c.month));
    EXPECT_FALSE(years->isEditable());
  }
}

TEST_F(WindowQtTest, PickingAYearOrAMonthRecomputesTheirPage) {
  TMainForm& form = Start();  // 1.1.1970 in March 2026: personal year 3, month 6
  auto* pages = Widget<QTabWidget>(form.pcPages);
  // Tabs count from 0, so 5 is the sixth page. It has to be open for the checks below, since
  // isVisible is false for a label on a hidden page.
  QTest::mouseClick(pages->tabBar(), Qt::LeftButton, {}, pages->tabBar()->tabRect(5).center());
  ASSERT_EQ(form.pcPages.ActivePage(), &form.tsYears);
  auto* months = Widget<QComboBox>(form.cbMonth);
  auto* years = Widget<QComboBox>(form.cbYear);
  months->setFocus();
  QTest::keyClick(months, Qt::Key_Down);  // April 2026 begins on a Wednesday
  // Items count from 0: March is 2, and one step down gives April, 3.
  EXPECT_EQ(form.cbMonth.ItemIndex(), 3);
  EXPECT_EQ(Widget<QLabel>(form.liMonth)->text(), QString::fromUtf8("Индивидуальный Месяц 7"));
  // Day cells run from Monday as 1, so a month that begins on a Wednesday leaves cell 2 hidden and
  // puts its "1" in cell 3.
  EXPECT_FALSE(Widget<QLabel>(form.lDays[2])->isVisible());
  EXPECT_TRUE(Widget<QLabel>(form.lDays[3])->isVisible());
  EXPECT_EQ(Widget<QLabel>(form.lDays[3])->text(), "1");

  years->setFocus();
  QTest::keyClick(years, Qt::Key_Down);  // 2027: R(2027) is 11, so the personal year is 4
  EXPECT_EQ(form.cbYear.ItemIndex(), 77);
  EXPECT_EQ(Widget<QLabel>(form.liYear)->text(), QString::fromUtf8("Индивидуальный Год 4"));
  // The month's number follows the year's although the month list was not touched. In this test it
  // is the personal year plus the calendar month: 3 + 3 = 6 at the start, 3 + 4 = 7 for April, 4 +
  // 4 = 8 in 2027.
  EXPECT_EQ(Widget<QLabel>(form.liMonth)->text(), QString::fromUtf8("Индивидуальный Месяц 8"));
}

TEST_F(WindowQtTest, YearListDropsDownEightRowsOpenAtTheChosenYear) {
  TMainForm& form = Start();
  auto* pages = Widget<QTabWidget>(form.pcPages);
  QTest::mouseClick(pages->tabBar(), Qt::LeftButton, {}, pages->tabBar()->tabRect(5).center());
  auto* years = Widget<QComboBox>(form.cbYear);
  years->showPopup();
  QAbstractItemView* list = years->view();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(list->window()));
  const int row = list->sizeHintForRow(0);
  // Half a row of tolerance still tells eight rows from seven or nine.
  EXPECT_NEAR(list->viewport()->height(), 8 * row, row / 2);
  // The list hangs below the box and scrolls to the year chosen.
  EXPECT_GE(list->window()->y(), years->mapToGlobal(QPoint(0, 0)).y());
  const QRect chosen = list->visualRect(list->model()->index(76, 0));
  EXPECT_TRUE(list->viewport()->rect().contains(chosen)) << chosen.y();
  years->hidePopup();
}

TEST_F(WindowQtTest, EnterInANameFieldCalculatesAndInADateFieldBeeps) {
  TMainForm& form = Start();
  CountRuns(form);
  // Enter in the day field must beep once and leave the calculation alone.
  QTest::keyClick(Focus(form.seDay), Qt::Key_Return);
  EXPECT_EQ(beeps, 1);
  EXPECT_EQ(runs, 0);

  QLineEdit* first = Focus(form.edFirst);
  QTest::keyClicks(first, "Anna");
  EXPECT_EQ(form.edFirst.Text(), "Anna");
  QTest::keyClick(first, Qt::Key_Return);
  EXPECT_EQ(runs, 1);
  // Still the one beep from the day field: Enter in a name field makes no sound.
  EXPECT_EQ(beeps, 1);
}

TEST_F(WindowQtTest, DayFieldRefusesLettersAndIsClampedBeforeTheCalculation) {
  TMainForm& form = Start();
  CountRuns(form);
  QLineEdit* day = Focus(form.seDay);
  day->selectAll();
  // The selected text gives way to the 4, the x is refused with a beep, and the 5 follows, which
  // leaves 45.
  QTest::keyClicks(day, "4x5");
  EXPECT_EQ(beeps, 1);
  EXPECT_EQ(day->text(), "45");
  QTest::mouseClick(Widget<QPushButton>(form.bnDoit), Qt::LeftButton);
  EXPECT_EQ(runs, 1);
  // 45 was already cut to 31 when the handler read the day, so the limit is applied before the
  // calculation and not after it.
  EXPECT_EQ(seen_day, 31);
  EXPECT_EQ(day->text(), "31");
}

TEST_F(WindowQtTest, TabKeyFollowsTheOrderOfTheInputs) {
  TMainForm& form = Start();
  const TControl* const order[] = {&form.seMonth,  &form.seYear, &form.edFirst,
                                   &form.edMiddle, &form.edLast, &form.bnDoit};
  Focus(form.seDay);
  for (const TControl* next : order) {
    SCOPED_TRACE(next->Name());
    // The key goes to whichever widget has the focus now, so each step starts from where the last
    // one really ended.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(form.FocusedControl(), next);
  }
}

TEST_F(WindowQtTest, TabAndShiftTabGoRoundTheTabStripAndThePageAlike) {
  TMainForm& form = Start();
  struct Case {
    TTabSheet& page;
    std::vector<const TControl*> round;  // from the tab strip back to it
  };
  const Case cases[] = {
      {form.tsNucleus,
       {&form.seDay, &form.seMonth, &form.seYear, &form.edFirst, &form.edMiddle, &form.edLast,
        &form.bnDoit, &form.pcPages}},
      {form.tsSynastry,
       {&form.sePartnerDay, &form.sePartnerMonth, &form.sePartnerYear, &form.edPartnerFirst,
        &form.edPartnerMiddle, &form.edPartnerLast, &form.bnPartner, &form.meResult,
        &form.pcPages}},
      {form.tsMisc, {&form.edMisc, &form.meMisc, &form.bnMisc, &form.pcPages}},
  };
  auto* pages = Widget<QTabWidget>(form.pcPages);
  QTabBar* strip = pages->tabBar();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.page.Name());
    const int tab = pages->indexOf(Widget<QWidget>(c.page));
    QTest::mouseClick(strip, Qt::LeftButton, {}, strip->tabRect(tab).center());
    // Both directions start from the strip, so focus is put there whatever the click did with it.
    // The forward round ends on the strip, which is where the backward one begins.
    strip->setFocus();
    for (const bool forward : {true, false}) {
      std::vector<const TControl*> round = c.round;
      // For the last case, edMisc, meMisc, bnMisc, pcPages becomes bnMisc, meMisc, edMisc,
      // pcPages.
      if (!forward) std::reverse(round.begin(), round.end() - 1);  // still ends on the strip
      for (const TControl* next : round) {
        SCOPED_TRACE(next->Name() + (forward ? " after Tab" : " after Shift+Tab"));
        // Qt delivers Shift+Tab as a key of its own, Key_Backtab, with the Shift modifier set.
        QTest::keyClick(QApplication::focusWidget(), forward ? Qt::Key_Tab : Qt::Key_Backtab,
                        forward ? Qt::NoModifier : Qt::ShiftModifier);
        EXPECT_EQ(form.FocusedControl(), next);
        // The widget with the focus is the control's own (or the field inside a spin edit).
        QWidget* focus = QApplication::focusWidget();
        // For the page control it is the tab strip that takes the focus, not the widget around
        // strip and pages.
        QWidget* shown = next == &form.pcPages ? strip : Widget<QWidget>(*next);
        EXPECT_TRUE(focus == shown || shown->isAncestorOf(focus));
      }
    }
  }
}

// With the focus on the window itself and on no control of it, the round begins at one end: Tab
// at the tab strip, Shift+Tab at the last stop of the page on view.
TEST_F(WindowQtTest, FromTheWindowItselfTabBeginsAtTheStripAndShiftTabAtTheLastStop) {
  TMainForm& form = Start();
  QTabBar* strip = Widget<QTabWidget>(form.pcPages)->tabBar();
  struct Case {
    TTabSheet& page;
    bool forward;
    const TControl& stop;
  };
  const Case cases[] = {
      {form.tsNucleus, true, form.pcPages},  {form.tsNucleus, false, form.bnDoit},
      {form.tsSynastry, true, form.pcPages}, {form.tsSynastry, false, form.meResult},
      {form.tsMisc, false, form.bnMisc},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stop.Name() + (c.forward ? " after Tab" : " after Shift+Tab"));
    form.pcPages.UserSelectPage(&c.page);
    Window()->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), Window());
    ASSERT_EQ(form.FocusedControl(), &form);
    QTest::keyClick(Window(), c.forward ? Qt::Key_Tab : Qt::Key_Backtab,
                    c.forward ? Qt::NoModifier : Qt::ShiftModifier);
    EXPECT_EQ(form.FocusedControl(), &c.stop);
    QWidget* shown = &c.stop == &form.pcPages ? strip : Widget<QWidget>(c.stop);
    EXPECT_EQ(QApplication::focusWidget(), shown);
  }
}

TEST_F(WindowQtTest, ATabClickGivesTheStripTheFocusAndArrowsTurnThePages) {
  TMainForm& form = Start();
  auto* pages = Widget<QTabWidget>(form.pcPages);
  QTabBar* strip = pages->tabBar();
  struct Case {
    TTabSheet& page;
    TControl& field;
  };
  const Case cases[] = {
      {form.tsNucleus, form.seDay},
      {form.tsSyntez, form.meVozSpo},
      {form.tsSynastry, form.edPartnerFirst},
      {form.tsYears, form.cbYear},
      {form.tsMisc, form.edMisc},
      {form.tsAbout, form.meAuthor},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field.Name());
    form.pcPages.UserSelectPage(&c.page);
    Widget<QWidget>(c.field)->setFocus(Qt::MouseFocusReason);
    ASSERT_EQ(form.FocusedControl(), &c.field);
    const int next = (pages->indexOf(Widget<QWidget>(c.page)) + 1) % pages->count();
    QTest::mouseClick(strip, Qt::LeftButton, {}, strip->tabRect(next).center());
    EXPECT_EQ(pages->currentIndex(), next);
    EXPECT_EQ(QApplication::focusWidget(), strip);
    EXPECT_EQ(form.FocusedControl(), &form.pcPages);
    QTest::keyClick(strip, Qt::Key_Right);
    const int after = (next + 1) % pages->count();
    if (after != 0) {  // the strip stops at its last tab
      EXPECT_EQ(pages->currentIndex(), after);
      EXPECT_EQ(form.pcPages.ActivePageIndex(), after);
    }
    EXPECT_EQ(QApplication::focusWidget(), strip);
  }

  // The date field that the click leaves is clamped first, as any other way out of it.
  form.pcPages.UserSelectPage(&form.tsNucleus);
  QLineEdit* day = Focus(form.seDay);
  day->selectAll();
  QTest::keyClicks(day, "45");
  QTest::mouseClick(strip, Qt::LeftButton, {}, strip->tabRect(1).center());
  EXPECT_EQ(form.seDay.Text(), "31");
  EXPECT_EQ(day->text(), "31");
}

// How much of the outer edge of an area changes between two pictures of it: a focus mark shows
// on the edge, where a blinking caret or a selected text does not reach.
double EdgeChange(const QImage& before, const QImage& after, const QRect& area) {
  // The area is in pixels of the pictures and must lie inside both. Each edge pixel counts once,
  // corners included: an area of 10 by 5 has 26, and 13 changed ones give 0.5.
  int changed = 0, total = 0;
  for (int x = area.left(); x <= area.right(); ++x) {
    for (int y = area.top(); y <= area.bottom(); ++y) {
      const bool edge =
          x == area.left() || x == area.right() || y == area.top() || y == area.bottom();
      if (!edge) continue;
      ++total;
      if (before.pixel(x, y) != after.pixel(x, y)) ++changed;
    }
  }
  // An empty area has no edge pixels and counts as unchanged, which avoids a division by zero.
  return total ? double(changed) / total : 0.0;
}

TEST_F(WindowQtTest, EveryControlThatTakesTheFocusShowsAMark) {
  TMainForm& form = Start();
  auto* pages = Widget<QTabWidget>(form.pcPages);
  QTabBar* strip = pages->tabBar();
  struct Case {
    TTabSheet& page;
    TControl& control;
  };
  const Case cases[] = {
      {form.tsNucleus, form.pcPages}, {form.tsNucleus, form.seDay}, {form.tsNucleus, form.edFirst},
      {form.tsNucleus, form.bnDoit},  {form.tsYears, form.cbYear},  {form.tsMisc, form.meMisc},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.control.Name());
    form.pcPages.SetActivePage(&c.page);
    QWidget* widget = &c.control == &form.pcPages ? strip : Widget<QWidget>(c.control);
    // On the strip the mark belongs to the current tab, so the edge of that tab is measured and
    // not that of the whole strip.
    const QRect area =
        &c.control == &form.pcPages ? strip->tabRect(strip->currentIndex()) : widget->rect();
    Window()->setFocus();  // the window itself, which shows no mark
    // Lets the loss of focus be painted before the first picture, or an old mark could appear in
    // both.
    QApplication::processEvents();
    const QImage before = widget->grab().toImage();
    // A style may draw its mark only for focus that comes from the keyboard, hence the Tab reason.
    widget->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    const QImage after = widget->grab().toImage();
    // A tab of 100 by 25 has 246 edge pixels; without the 100 at the bottom, 146 can still change,
    // a share of 0.59.
    EXPECT_GE(EdgeChange(before, after, area), 0.4);  // a tab keeps its open bottom edge
  }
}

TEST_F(WindowQtTest, CtrlTabGoesRoundTheEightPages) {
  TMainForm& form = Start();
  auto* tabs = Widget<QTabWidget>(form.pcPages);
  QTest::keyClick(Focus(form.edFirst), Qt::Key_Tab, Qt::ControlModifier);
  EXPECT_EQ(form.pcPages.ActivePage(), &form.tsSyntez);
  EXPECT_EQ(tabs->currentIndex(), 1);
  // One step above and seven here make eight, which leads back to the first page.
  for (int i = 0; i < 7; ++i) {
    // After a change of page there may be no widget with the focus; the key then goes to the
    // window.
    QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : Window();
    QTest::keyClick(focus, Qt::Key_Tab, Qt::ControlModifier);
  }
  EXPECT_EQ(form.pcPages.ActivePage(), &form.tsNucleus);
  EXPECT_EQ(tabs->currentIndex(), 0);
}

// Cut at 32767 characters, this number would sum to 147448 and show 1.
TEST_F(WindowQtTest, APastedNumberIsSummedWhole) {
  TMainForm& form = Start();
  form.pcPages.UserSelectPage(&form.tsMisc);
  // The digits 1 to 9 sum to 45, and 10000 repeats give 450000, which reduces to 4 + 5 = 9. The
  // zeros add nothing and belong to none of the nine counts.
  QApplication::clipboard()->setText(QString("1234567890").repeated(10000));
  QTest::keyClick(Focus(form.edMisc), Qt::Key_V, Qt::ControlModifier);
  QTest::mouseClick(Widget<QPushButton>(form.bnMisc), Qt::LeftButton);
  EXPECT_EQ(form.edMisc.Text().size(), 100000u);
  EXPECT_EQ(Widget<QLabel>(form.lSumma)->text(), QString::fromUtf8("Сумма: 9"));
  for (int k = 1; k <= 9; ++k) EXPECT_EQ(Widget<QLabel>(form.lMisc[k])->text(), "10000") << k;
}

// Every character of the code page, a NUL among them, as a paste brings it: the field shows
// what the control holds, and the results are those of that text.
TEST_F(WindowQtTest, APastedTextIsHeldAsTheFieldShowsIt) {
  TMainForm& form = Start();
  AnsiString every;
  for (int code = 0; code < 256; ++code) every += static_cast<char>(code);
  const std::string utf8 = ToUtf8(every + "12" + '\0' + "34");
  QApplication::clipboard()->setText(QString::fromUtf8(utf8.data(), qsizetype(utf8.size())));
  struct Case {
    TTabSheet& page;
    TEdit& field;
    TButton& button;
    std::vector<const TLabel*> results;
  };
  const Case cases[] = {
      {form.tsNucleus, form.edFirst, form.bnDoit, {&form.stExpress, &form.stSoul, &form.stPerson}},
      {form.tsMisc, form.edMisc, form.bnMisc, {&form.lSumma, &form.lKarma, &form.lMisc[1]}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field.Name());
    form.pcPages.UserSelectPage(&c.page);
    QLineEdit* line = Focus(c.field);
    QTest::keyClick(line, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(line->text(), ToQ(c.field.Text()));
    EXPECT_EQ(FromQ(line->text()), c.field.Text());
    EXPECT_NE(c.field.Text().find('\0'), AnsiString::npos);
    QTest::mouseClick(Widget<QPushButton>(c.button), Qt::LeftButton);
    std::vector<AnsiString> pasted;
    for (const TLabel* result : c.results) pasted.push_back(result->Caption());

    // The same calculation from the text the field shows.
    c.field.SetText(FromQ(line->text()));
    c.button.Click();
    for (std::size_t i = 0; i < c.results.size(); ++i) {
      EXPECT_EQ(c.results[i]->Caption(), pasted[i]) << c.results[i]->Name();
    }
  }
}

// Counts of four to six digits: each caption lies inside its cell of the grid, between the
// picture's lines (at 0, 45, 90 and 134 of its 135 pixels), in a font small enough to show it
// whole, in the colour the handler gave it.
TEST_F(WindowQtTest, LongCountsStayInsideTheirCells) {
  TMainForm& form = Start();
  const auto check = [&](const TNumbered<TLabel>& cells, const TImage& grid) {
    constexpr int kLines[] = {0, 45, 90, 134};
    const QRect picture = Widget<QWidget>(grid)->geometry();
    for (int k = 1; k <= 9; ++k) {
      SCOPED_TRACE(cells[k].Name());
      // Cells are numbered along the rows: 6 gives column 2, row 1, which lies between the lines
      // at 90 and 134, so from 91 to 133 across.
      const int column = (k - 1) % 3, row = (k - 1) / 3;
      const QRect cell(
          QPoint(picture.x() + kLines[column] + 1, picture.y() + kLines[row] + 1),
          QPoint(picture.x() + kLines[column + 1] - 1, picture.y() + kLines[row + 1] - 1));
      auto* label = Widget<QLabel>(cells[k]);
      // Makes sure that the captions really are long; short ones would fit without proving
      // anything.
      EXPECT_GE(label->text().size(), 4);
      EXPECT_TRUE(cell.contains(label->geometry()))
          << label->geometry().x() << "," << label->geometry().y();
      EXPECT_LE(QFontMetrics(label->font()).horizontalAdvance(label->text()), label->width());
      EXPECT_EQ(label->palette().color(QPalette::WindowText), QtLook::Color(cells[k].Font().Color));
    }
  };

  // 4000 times the alphabet: 16000 or 12000 letters of each value, standards of 4889 to 24444.
  QApplication::clipboard()->setText(
      QString::fromUtf8("АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ").repeated(4000));
  QTest::keyClick(Focus(form.edFirst), Qt::Key_V, Qt::ControlModifier);
  QTest::keyClick(Focus(form.edFirst), Qt::Key_Return);
  form.pcPages.UserSelectPage(&form.tsSpectrum);
  check(form.lSp, form.imSpectrum);
  check(form.lEt, form.imEtalon);

  form.pcPages.UserSelectPage(&form.tsMisc);
  // Nine occurs twice in each repeat, so its count is 200000 and the others are 100000, six digits
  // each.
  QApplication::clipboard()->setText(QString("1234567899").repeated(100000));
  QTest::keyClick(Focus(form.edMisc), Qt::Key_V, Qt::ControlModifier);
  QTest::mouseClick(Widget<QPushButton>(form.bnMisc), Qt::LeftButton);
  check(form.lMisc, form.Image2);
}

TEST_F(WindowQtTest, ErrorOfTheCalculationShowsTheBoxAndTheWindowGoesOn) {
  TMainForm& form = Start();
  // The text is no number, so StrToInt throws out of the handler, and the error has to be caught
  // on the way back to the event loop.
  form.bnDoit.OnClick = [] { StrToInt("x"); };
  QTest::keyClick(Focus(form.edFirst), Qt::Key_Return);
  // Fatal, because the next check reads the first entry.
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0], QString::fromUtf8("Нумерологический Калькулятор Веск 3.0: "
                                        "'x' is not a valid integer value."));
  EXPECT_TRUE(Window()->isVisible());
}

TEST_F(WindowQtTest, ClosingTheWindowEndsTheEventLoop) {
  Start({2026, 3, 15}, false);
  bool shown = false, timed_out = false;
  QTimer guard;  // stops with the test, whatever happens
  guard.setSingleShot(true);
  QObject::connect(&guard, &QTimer::timeout, [&] {
    timed_out = true;
    QApplication::quit();
  });
  guard.start(5000);
  // A zero timer fires only once the event loop runs, so it sees the window as Run has shown it.
  QTimer::singleShot(0, &guard, [&] {
    shown = Window()->isVisible();
    Window()->close();
  });
  EXPECT_EQ(Application.Run(), 0);
  EXPECT_TRUE(shown);
  // Quitting by the guard also makes Run return 0; only this flag tells it from an end brought
  // about by closing the window.
  EXPECT_FALSE(timed_out);
}

}  // namespace

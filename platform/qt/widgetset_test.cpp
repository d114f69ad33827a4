/*
 * Drives real Qt widgets with simulated keys, clicks and drops, and checks that the model and its
 * widgets stay in step. Most tests share a fixture that realises and shows a two-page form at
 * scale 1.0, so expected rectangles can be taken straight from the form's own numbers. The
 * property tests run a table of set-and-check pairs over that fixture, with a new form for each
 * row. The remaining tests stand alone and cover scale, centring, the beep, the locale, refused
 * kinds of control, the cache and the order of destruction.
 */
#include "platform/qt/widgetset.h"

#include <gtest/gtest.h>

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWindow>
#include <ostream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/exceptions.h"
#include "platform/qt/look.h"
#include "platform/qt/lru_cache.h"
#include "platform/qt/widgets.h"

namespace {

// A picture of a red block, 50 by 20.
const QString& RedBlock() {
  // Both statics are made on the first call and last until the program ends, so one file serves
  // the tests that ask for it and the returned reference stays good. dir comes first because the
  // initialiser of path uses it.
  static QTemporaryDir dir;
  static const QString path = [] {
    const QString file_path = dir.filePath("block.svg");
    QFile file(file_path);
    if (file.open(QIODevice::WriteOnly)) {
      file.write(R"(<svg xmlns="http://www.w3.org/2000/svg" width="50" height="20">)"
                 R"(<rect width="50" height="20" fill="#ff0000"/></svg>)");
    }
    return file_path;
  }();
  return path;
}

// Two pages with a default button each, and the kinds of controls that the keyboard rules
// touch: a plain field, a day field, a list and an editable memo on the first page; a day
// field first in line on the second, so that switching pages lands the focus there.
struct TinyForm : TForm {
  // The controls are members with initialisers of their own, so all of them exist before this body
  // gives them parents and properties.
  TinyForm() : TForm("TinyForm") {
    SetCaption(FromUtf8("Крошка"));
    SetClientSize(400, 300);
    SetBorderStyle(TFormBorderStyle::Single);
    SetMaximizeButton(false);
    Place(pages, *this, 0, 0, 400, 280);
    // Both pages fill the same area: 4 + 392 + 4 is the control's width of 400, and 24 + 252 + 4
    // its height of 280.
    for (TTabSheet* sheet : {&first, &second}) Place(*sheet, pages, 4, 24, 392, 252);
    first.SetCaption("First");
    second.SetCaption("Second");
    pages.SetActivePage(&first);

    // No size is given: the label works out its own from its caption, which the label test
    // measures.
    Place(label, first, 10, 10, 0, 0);
    label.SetCaption("Name:");
    Place(name, first, 10, 30, 150, 24);
    Place(day, first, 200, 30, 60, 24);
    day.SetLimits(1, 31);
    // Two characters let 45 or 99 be typed although the limits are 1 to 31, which the clamping
    // tests rely on.
    day.SetMaxLength(2);
    day.SetValue(1);
    Place(list, first, 10, 70, 100, 24);
    list.SetItems({"Jan", "Feb", "Mar"});
    Place(notes, first, 200, 70, 150, 60);
    Place(go, first, 10, 150, 100, 30);
    go.SetCaption("Go");
    go.SetDefault(true);
    int order = 0;
    for (TControl* c : std::initializer_list<TControl*>{&name, &day, &list, &notes, &go}) {
      c->SetTabOrder(order++);
    }

    Place(partner_day, second, 10, 30, 60, 24);
    partner_day.SetLimits(1, 31);
    partner_day.SetMaxLength(2);
    partner_day.SetValue(1);
    partner_day.SetTabOrder(0);
    Place(partner, second, 10, 70, 150, 24);
    partner.SetTabOrder(1);
    Place(other, second, 10, 150, 100, 30);
    other.SetCaption("Other");
    other.SetDefault(true);
    other.SetTabOrder(2);

    // The kinds that show and take no keys: a number in a bevel, a picture, a plain panel and a
    // group box, and the status bar below the pages.
    Place(number, first, 120, 10, 0, 0);
    number.SetCaption("7");
    Place(picture, first, 200, 150, 120, 90);
    // Stretched from the start, so that a picture set later fills all 120 by 90 pixels; the
    // PictureStretch case turns it off.
    picture.SetStretch(true);
    Place(panel, first, 330, 150, 50, 50);
    Place(box, second, 200, 30, 150, 100);
    box.SetCaption("Box");
    Place(status, *this, 0, 280, 400, 20);
    status.SetPanelText("Ready");

    go.OnClick = [this] {
      ++go_clicks;
      // Stores what the handler itself read, so that a test can tell whether the field was clamped
      // before the click ran or after it.
      seen_day = day.Value();
    };
    other.OnClick = [this] {
      ++other_clicks;
      seen_partner_day = partner_day.Value();
    };
    list.OnChange = [this] { ++list_changes; };
  }

  static void Place(TControl& control, TControl& parent, int left, int top, int width, int height) {
    control.SetParent(&parent);
    control.SetBounds(left, top, width, height);
  }

  TPageControl pages{this, "pages"};
  TTabSheet first{this, "first"};
  TTabSheet second{this, "second"};
  TLabel label{this, "label"};
  TEdit name{this, "name"};
  TSpinEdit day{this, "day"};
  TComboBox list{this, "list"};
  TMemo notes{this, "notes"};
  TButton go{this, "go"};
  TSpinEdit partner_day{this, "partner_day"};
  TEdit partner{this, "partner"};
  TButton other{this, "other"};
  TStaticText number{this, "number"};
  TImage picture{this, "picture"};
  TControl panel{this, "panel"};
  TGroupBox box{this, "box"};
  TStatusBar status{this, "status"};

  int go_clicks = 0, other_clicks = 0, list_changes = 0;
  int seen_day = 0, seen_partner_day = 0;
};

// Each test gets a fresh widgetset and form, shown and active before its body runs. Beeps are
// counted and error boxes recorded instead of being sounded or opened. An ASSERT that fails in
// SetUp keeps the body from running on a window without the focus.
class WidgetsetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Application.SetTitle(FromUtf8("Калькулятор"));
    Application.SetWidgetset(&widgetset);
    // Has to follow the widgetset's constructor, which installs the system beep; the member was
    // built before SetUp began.
    SetBeepHandler([this] { ++beeps; });
    widgetset.SetMessageBoxHook(
        [this](const QString& title, const QString& text) { boxes.emplace_back(title, text); });
    widgetset.Realize(form);
    widgetset.Show(form);
    QWidget* window = widgetset.WidgetOf(form);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    window->activateWindow();
    // Qt gives a widget the keyboard focus only in the active window, so focus checks would fail
    // without this wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  }

  void TearDown() override { Application.SetWidgetset(nullptr); }

  template <typename W>
  W* Widget(const TControl& control) {
    // Gives nullptr when the control is shown by another kind of widget, so the cast also checks
    // the kind.
    return qobject_cast<W*>(widgetset.WidgetOf(control));
  }
  // The text field of an edit or a spin edit, with the focus in it.
  QLineEdit* Focus(const TEdit& edit) {
    QWidget* widget = widgetset.WidgetOf(edit);
    auto* line = qobject_cast<QLineEdit*>(widget);
    // The widget of a plain edit is the field itself; that of a spin edit is a composite, with the
    // field as its child.
    if (!line) line = widget->findChild<QLineEdit*>();
    line->setFocus();
    return line;
  }
  QWidget* FocusOn(const TControl& control) {
    QWidget* widget = widgetset.WidgetOf(control);
    widget->setFocus();
    // The focus may land on another widget than the one asked: a tab widget passes it to its tab
    // bar. Keys have to go to the widget returned here.
    return QApplication::focusWidget();
  }
  static void TypeOver(QLineEdit* line, const char* keys) {
    // With the old text selected, the first accepted key replaces it; otherwise the 1 would stay
    // and take one of the day field's two places.
    line->selectAll();
    QTest::keyClicks(line, keys);
  }

  // Declared before the form, so the form is destroyed first. Scale 1.0 makes one layout pixel one
  // widget pixel.
  QtWidgetset widgetset{1.0};
  TinyForm form;
  int beeps = 0;
  std::vector<std::pair<QString, QString>> boxes;
};

TEST_F(WidgetsetTest, WindowShowsTheFormsCaptionAndFixedSize) {
  QWidget* window = widgetset.WidgetOf(form);
  EXPECT_EQ(window->windowTitle(), QString::fromUtf8("Крошка"));
  EXPECT_EQ(window->size(), QSize(400, 300));
  // Equal minimum and maximum sizes are what keeps the user from resizing the window.
  EXPECT_EQ(window->minimumSize(), window->maximumSize());
  EXPECT_FALSE(window->windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(window->windowFlags() & Qt::WindowMinimizeButtonHint);

  auto* tabs = Widget<QTabWidget>(form.pages);
  ASSERT_EQ(tabs->count(), 2);
  EXPECT_EQ(tabs->tabText(1), "Second");
  EXPECT_EQ(tabs->currentWidget(), widgetset.WidgetOf(form.first));
  // A control on a page stands at its place within the page.
  EXPECT_EQ(Widget<QPushButton>(form.go)->parentWidget(), widgetset.WidgetOf(form.first));
  EXPECT_EQ(Widget<QPushButton>(form.go)->geometry(), QRect(10, 150, 100, 30));
}

TEST_F(WidgetsetTest, LabelFollowsCaptionColourAndSizeOfTheModel) {
  auto* label = Widget<QLabel>(form.label);
  form.label.SetCaption(FromUtf8("Жизненный Путь:"));
  form.label.SetFontColor(clMaroon);
  EXPECT_EQ(label->text(), QString::fromUtf8("Жизненный Путь:"));
  EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(128, 0, 0));
  EXPECT_TRUE(label->autoFillBackground());
  EXPECT_EQ(label->palette().color(QPalette::Window),
            QApplication::palette().color(QPalette::Window));
  // 13 at scale 1.0; the scale test finds 19.5 for the same label at 1.5.
  EXPECT_EQ(label->font().pixelSize(), 13);
  EXPECT_EQ(label->font().family(), "Liberation Sans");
  // The label takes just the size its text needs, measured in the font it shows.
  EXPECT_EQ(label->geometry(), QRect(QPoint(10, 10), label->sizeHint()));
  EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(label->text()));

  // A shorter caption keeps the left edge and takes the width of the new text.
  form.label.SetCaption("7");
  EXPECT_EQ(label->geometry(), QRect(QPoint(10, 10), label->sizeHint()));
  // Holds exactly at scale 1.0, where the model's pixels and the widget's are the same.
  EXPECT_EQ(form.label.Width(), label->width());

  form.label.SetVisible(false);
  EXPECT_FALSE(label->isVisible());
}

TEST_F(WidgetsetTest, TypingReachesTheModelInItsCodePage) {
  QLineEdit* line = Focus(form.name);
  QTest::keyClicks(line, "Ivan ");
  // Cyrillic letters arrive as text of key events, as a Russian keyboard layout sends them.
  for (const QString& letter : {QString::fromUtf8("Ё"), QString::fromUtf8("ж")}) {
    QTest::sendKeyEvent(QTest::Click, line, Qt::Key_unknown, letter, Qt::NoModifier);
  }
  // FromUtf8 puts the expected text into the model's code page, so that like is compared with
  // like.
  EXPECT_EQ(form.name.Text(), FromUtf8("Ivan Ёж"));

  form.name.SetText(FromUtf8("Пётр"));
  EXPECT_EQ(line->text(), QString::fromUtf8("Пётр"));
}

// A field with no limit of the model's takes a paste longer than a classic edit control holds;
// one with a limit still keeps to it.
TEST_F(WidgetsetTest, PasteIsCutOnlyWhereTheModelSetsALimit) {
  QApplication::clipboard()->setText(QString("7").repeated(100000));
  QTest::keyClick(Focus(form.name), Qt::Key_V, Qt::ControlModifier);
  // Well above 32767, the length at which QLineEdit stops unless told otherwise, so the field's
  // limit has to have been raised.
  EXPECT_EQ(form.name.Text(), AnsiString(100000, '7'));
  QTest::keyClick(Focus(form.day), Qt::Key_V, Qt::ControlModifier);
  // The field holds 1 and takes two characters, so one 7 of the paste fits behind it: 17.
  EXPECT_EQ(form.day.Text(), "17");
}

TEST_F(WidgetsetTest, EnterClicksTheDefaultButtonOfThePageOnView) {
  struct Case {
    const char* where;
    TTabSheet& page;
    TControl& control;
    int go, other, beeps;
  };
  // The three numbers are the expected clicks on Go, clicks on Other and beeps. The day field
  // refuses Enter with a beep and clicks nothing; the memo keeps Enter to itself.
  const Case cases[] = {
      {"name field", form.first, form.name, 1, 0, 0},
      {"closed list", form.first, form.list, 1, 0, 0},
      {"button", form.first, form.go, 1, 0, 0},
      {"day field", form.first, form.day, 0, 0, 1},
      {"memo", form.first, form.notes, 0, 0, 0},
      {"partner field", form.second, form.partner, 0, 1, 0},
      {"tab strip", form.second, form.pages, 0, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    // The page is turned before the focus is set, since a widget on a hidden page cannot take it.
    form.pages.SetActivePage(&c.page);
    form.go_clicks = form.other_clicks = beeps = 0;
    QWidget* focus = FocusOn(c.control);
    QTest::keyClick(focus, Qt::Key_Return);
    EXPECT_EQ(form.go_clicks, c.go);
    EXPECT_EQ(form.other_clicks, c.other);
    EXPECT_EQ(beeps, c.beeps);
  }
  // The memo kept its Enter: a new line.
  EXPECT_EQ(form.notes.Lines().Count(), 2);
}

TEST_F(WidgetsetTest, DayFieldRefusesLettersWithABeep) {
  QLineEdit* line = Focus(form.day);
  // The a is refused and leaves the old text selected, so the 1 replaces it; the b is refused and
  // the 2 is added. Two refusals give the two beeps.
  TypeOver(line, "a1b2");
  EXPECT_EQ(line->text(), "12");
  EXPECT_EQ(form.day.Text(), "12");
  EXPECT_EQ(beeps, 2);
}

// Text dragged onto a field, delivered as the desktop delivers it: to the window, which finds
// the widget under the pointer that takes drops.
bool DropText(QWidget* target, const QString& text) {
  QWindow* window = target->window()->windowHandle();
  const QPoint at = target->mapTo(target->window(), target->rect().center());
  // The events hold only a pointer to the data, so it has to live until the drop has been handled.
  QMimeData data;
  data.setText(text);
  QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(window, &enter);
  QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(window, &move);
  // A drag that is not accepted where it stands ends without a drop, so none is sent.
  if (!move.isAccepted()) return false;
  QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(window, &drop);
  return drop.isAccepted();
}

TEST_F(WidgetsetTest, DayFieldTakesNoDroppedTextSoItsExitRuleAlwaysRuns) {
  Focus(form.name);
  QLineEdit* day = widgetset.WidgetOf(form.day)->findChild<QLineEdit*>();
  // -5 lies below the limit of 1, so a drop that got through would show in the field and in the
  // model.
  EXPECT_FALSE(DropText(day, "-5"));
  EXPECT_EQ(day->text(), "1");
  EXPECT_EQ(form.day.Text(), "1");

  // A name field takes it, as any edit does.
  QLineEdit* name = Widget<QLineEdit>(form.partner);
  // The partner field is on the second page, which has to be on view for the window to find the
  // field under the pointer.
  form.pages.SetActivePage(&form.second);
  EXPECT_TRUE(DropText(name, "Ivan"));
  EXPECT_EQ(form.partner.Text(), "Ivan");
}

TEST_F(WidgetsetTest, DayFieldIsClampedBeforeAClickedButtonRuns) {
  TypeOver(Focus(form.day), "45");
  // 45 reaches the model as typed: the limits are applied when the field loses the focus, not at
  // each key.
  EXPECT_EQ(form.day.Value(), 45);
  QTest::mouseClick(Widget<QPushButton>(form.go), Qt::LeftButton);
  EXPECT_EQ(form.go_clicks, 1);
  // The click moved the focus to the button first, so the day field was clamped to 31 before
  // OnClick read it.
  EXPECT_EQ(form.seen_day, 31);
  EXPECT_EQ(Focus(form.day)->text(), "31");
}

TEST_F(WidgetsetTest, ClickedTabTakesTheFocusOntoTheStrip) {
  TypeOver(Focus(form.day), "45");
  QTabBar* bar = Widget<QTabWidget>(form.pages)->tabBar();
  QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
  EXPECT_EQ(form.pages.ActivePage(), &form.second);
  EXPECT_EQ(form.day.Text(), "31");
  EXPECT_EQ(QApplication::focusWidget(), bar);
  // The model names the page control where Qt names its tab bar.
  EXPECT_EQ(form.FocusedControl(), &form.pages);

  // A field on the new page clamps in its turn when it is left.
  TypeOver(Focus(form.partner_day), "99");
  QTest::mouseClick(Widget<QPushButton>(form.other), Qt::LeftButton);
  EXPECT_EQ(form.seen_partner_day, 31);
}

TEST_F(WidgetsetTest, TabKeyFollowsTheModelsTabOrder) {
  // Numbered against the order of making, and after the window is built.
  TControl* const order[] = {&form.go, &form.notes, &form.list, &form.day, &form.name};
  for (int i = 0; i < 5; ++i) order[i]->SetTabOrder(i);
  FocusOn(form.go);
  for (int i = 1; i < 5; ++i) {
    const TControl* next = order[i];
    SCOPED_TRACE(next->Name());
    // The key is sent to whatever has the focus now, so a wrong stop on the way shows at that
    // step. The memo is second in line and has to pass Tab on rather than insert it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(form.FocusedControl(), next);
  }
}

TEST_F(WidgetsetTest, CtrlTabTurnsThePagesBothWays) {
  QLineEdit* line = Focus(form.day);
  // 0 tests the lower limit; the mouse tests type values above the upper one.
  TypeOver(line, "0");
  auto* tabs = Widget<QTabWidget>(form.pages);
  QTest::keyClick(line, Qt::Key_Tab, Qt::ControlModifier);
  EXPECT_EQ(form.pages.ActivePage(), &form.second);
  EXPECT_EQ(tabs->currentIndex(), 1);
  // Leaving the page took the focus from the day field, which clamped.
  EXPECT_EQ(form.day.Text(), "1");

  // Shift with Tab arrives as Key_Backtab in Qt. It goes to the widget that has the focus now, as
  // the day field is on the hidden page.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab,
                  Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(form.pages.ActivePage(), &form.first);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
  // With two pages, two steps forward from the first lead back to it.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
  EXPECT_EQ(form.pages.ActivePage(), &form.first);  // round again
  EXPECT_EQ(tabs->currentIndex(), 0);
}

// The intervals of the timers that Qt runs for an object, in milliseconds.
std::vector<int> TimerIntervals(QObject* object) {
  std::vector<int> intervals;
  for (const auto& timer : QAbstractEventDispatcher::instance()->registeredTimers(object))
    intervals.push_back(timer.interval);
  return intervals;
}

// Fires the object's timer of that interval as its expiry would, at once; false if there is none.
bool FireTimer(QObject* object, int interval) {
  for (const auto& timer : QAbstractEventDispatcher::instance()->registeredTimers(object)) {
    if (timer.interval != interval) continue;
    // The event carries the real timer's id, so the object handles it as its own expiry.
    QTimerEvent expired(timer.timerId);
    QCoreApplication::sendEvent(object, &expired);
    // Returns after one event, because handling it may have restarted the timer with another
    // interval.
    return true;
  }
  return false;
}

// A spin button repeats by its own timer, a held Up or Down key by the field's: the test reads
// the delays back and fires each repeat itself. No event loop runs while a button or key is held,
// so no real expiry comes in between, however slow the machine.
TEST_F(WidgetsetTest, SpinButtonsAndArrowKeysStepAtOnceAndRepeatWhileHeld) {
  Focus(form.name);
  QWidget* spin = widgetset.WidgetOf(form.day);
  // Taken by its place among the children; the press below confirms it, since the value goes up.
  QToolButton* up = spin->findChildren<QToolButton*>().at(0);
  QLineEdit* day = spin->findChild<QLineEdit*>();
  // Found by its object name. The check after it is fatal because the pointer is used further
  // down.
  auto* key_repeat = spin->findChild<QTimer*>("keyRepeat");
  ASSERT_NE(key_repeat, nullptr);

  // The value starts at 1 and steps to 2 on the press itself, before any timer.
  QTest::mousePress(up, Qt::LeftButton);
  EXPECT_EQ(form.day.Value(), 2);
  EXPECT_EQ(QApplication::focusWidget(), day);  // the button gave the focus to its field
  EXPECT_EQ(TimerIntervals(up), std::vector<int>{400});
  for (const int value : {3, 4}) {
    // The interval is read anew each round: 400 ms until the first repeat, then 100 ms. The value
    // goes from 2 to 3 and 4.
    ASSERT_TRUE(FireTimer(up, TimerIntervals(up).at(0)));
    EXPECT_EQ(form.day.Value(), value);
    EXPECT_EQ(TimerIntervals(up), std::vector<int>{100});
  }
  QTest::mouseRelease(up, Qt::LeftButton);
  EXPECT_TRUE(TimerIntervals(up).empty());
  EXPECT_FALSE(key_repeat->isActive());
  EXPECT_EQ(form.day.Value(), 4);

  // Starting at 10 leaves room for three steps down: 9 on the press, then 8 and 7 from the timer.
  form.day.SetValue(10);
  QTest::keyPress(day, Qt::Key_Down);
  EXPECT_EQ(form.day.Value(), 9);
  EXPECT_TRUE(key_repeat->isActive());
  EXPECT_EQ(key_repeat->interval(), 400);
  for (const int value : {8, 7}) {
    // The id is read in each round, as QTimer may get a new one when its interval changes from 400
    // to 100.
    QTimerEvent expired(key_repeat->timerId());
    QCoreApplication::sendEvent(key_repeat, &expired);
    EXPECT_EQ(form.day.Value(), value);
    EXPECT_TRUE(key_repeat->isActive());
    EXPECT_EQ(key_repeat->interval(), 100);
  }
  // The system's own repeat of the held key, a release and a press each time, adds no step and
  // stops nothing.
  for (const QEvent::Type type : {QEvent::KeyRelease, QEvent::KeyPress}) {
    // The last argument marks the event as the system's repeat, which tells it from a real press
    // or release.
    QKeyEvent repeated(type, Qt::Key_Down, Qt::NoModifier, QString(), true);
    QCoreApplication::sendEvent(day, &repeated);
  }
  EXPECT_EQ(form.day.Value(), 7);
  EXPECT_TRUE(key_repeat->isActive());
  QTest::keyRelease(day, Qt::Key_Down);
  EXPECT_FALSE(key_repeat->isActive());
  EXPECT_EQ(form.day.Value(), 7);
  EXPECT_EQ(day->text(), "7");
}

TEST_F(WidgetsetTest, ListPickFiresOnChangeButTheProgramsSettingDoesNot) {
  auto* combo = Widget<QComboBox>(form.list);
  EXPECT_FALSE(combo->isEditable());
  form.list.SetItemIndex(1);
  EXPECT_EQ(combo->currentText(), "Feb");
  form.list.SetItemIndex(-1);
  EXPECT_EQ(combo->currentText(), "");
  // Both settings above came from the program, so OnChange has not run.
  EXPECT_EQ(form.list_changes, 0);

  FocusOn(form.list);
  QTest::keyClick(combo, Qt::Key_Down);
  EXPECT_EQ(form.list_changes, 1);
  EXPECT_EQ(form.list.ItemIndex(), combo->currentIndex());
  // The test asks for a real pick and the same index on both sides, not for a particular month.
  EXPECT_GE(form.list.ItemIndex(), 0);

  form.list.SetItems({"Apr", "May"});
  EXPECT_EQ(combo->count(), 2);
  EXPECT_EQ(combo->itemText(1), "May");
}

TEST_F(WidgetsetTest, MemoTextFollowsTheModelBothWays) {
  form.notes.Lines().Assign({"one", FromUtf8("два")});
  auto* memo = Widget<QPlainTextEdit>(form.notes);
  EXPECT_EQ(memo->toPlainText(), QString::fromUtf8("one\nдва"));

  memo->setFocus();
  // The cursor goes behind the last letter, so the typed mark lands on the second line.
  memo->moveCursor(QTextCursor::End);
  QTest::keyClicks(memo, "!");
  ASSERT_EQ(form.notes.Lines().Count(), 2);
  EXPECT_EQ(form.notes.Lines()[1], FromUtf8("два!"));

  form.notes.SetReadOnly(true);
  EXPECT_TRUE(memo->isReadOnly());
}

TEST_F(WidgetsetTest, ErrorInAHandlerShowsTheBoxAndTheWindowGoesOn) {
  int clicks = 0;
  form.go.OnClick = [&] {
    // The first click throws the run-time's own exception, the second a standard one, and from the
    // third on the handler does its work.
    switch (++clicks) {
      case 1:
        throw EConvertError("Invalid argument to date encode");
      case 2:
        throw std::out_of_range("Нет дня 32");  // not the run-time's, and UTF-8
      default:
        ++form.go_clicks;
    }
  };
  auto* go = Widget<QPushButton>(form.go);
  QTest::mouseClick(go, Qt::LeftButton);
  QTest::mouseClick(go, Qt::LeftButton);
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].first, QString::fromUtf8("Калькулятор"));
  // The box shows the message with a full stop added.
  EXPECT_EQ(boxes[0].second, "Invalid argument to date encode.");
  EXPECT_EQ(boxes[1].first, QString::fromUtf8("Калькулятор"));
  EXPECT_EQ(boxes[1].second, QString::fromUtf8("Нет дня 32."));

  QTest::mouseClick(go, Qt::LeftButton);
  // The third click gets through to the handler, so two exceptions have not cut the button off.
  EXPECT_EQ(form.go_clicks, 1);
  EXPECT_EQ(boxes.size(), 2u);
  EXPECT_TRUE(widgetset.WidgetOf(form)->isVisible());
}

TEST_F(WidgetsetTest, ErrorBoxHasTheTitleTheErrorIconAndOneOkButton) {
  // Without a hook ShowMessageBox opens the real box, which is what this test looks at.
  widgetset.SetMessageBoxHook({});
  QString title, text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  qsizetype buttons = 0;
  // Whatever happens, no box is left open to block the test.
  QTimer guard;
  guard.setSingleShot(true);
  QObject::connect(&guard, &QTimer::timeout, [] {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (auto* box = qobject_cast<QMessageBox*>(w)) box->done(0);
    }
  });
  guard.start(5000);
  // ShowException blocks in the box's modal loop, so the box has to be looked at from an event
  // inside that loop. The zero timer is queued now and fires once the loop runs.
  QTimer::singleShot(0, &guard, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    // A failure here leaves the lambda, not the test; a box still open is then closed by the
    // guard.
    ASSERT_NE(box, nullptr);
    title = box->windowTitle();
    text = box->text();
    icon = box->icon();
    buttons = box->buttons().size();
    // Ends the modal loop, so that ShowException returns and the checks below run.
    box->button(QMessageBox::Ok)->click();
  });
  Application.ShowException("Invalid argument to date encode");
  EXPECT_EQ(title, QString::fromUtf8("Калькулятор"));
  EXPECT_EQ(text, "Invalid argument to date encode.");
  EXPECT_EQ(icon, QMessageBox::Critical);
  EXPECT_EQ(buttons, 1);
}

TEST_F(WidgetsetTest, PictureAtItsOwnSizeOrStretched) {
  TinyForm other;
  // Declared after the form that is their owner, so they are destroyed before it.
  TImage own(&other, "own"), stretched(&other, "stretched");
  for (TImage* i : {&own, &stretched}) {
    i->SetParent(&other.first);
    i->SetBounds(200, 150, 120, 90);
    // Set before Realize, so this covers how a picture is built; the Picture case covers a change
    // on a shown window.
    i->SetPicture(FromQ(RedBlock()));
  }
  stretched.SetStretch(true);
  widgetset.Realize(other);
  // Without stretching, the control gives up its 120 by 90 for the picture's own size.
  EXPECT_EQ(own.Width(), 50);
  EXPECT_EQ(own.Height(), 20);
  EXPECT_EQ(widgetset.WidgetOf(own)->size(), QSize(50, 20));
  EXPECT_EQ(stretched.Width(), 120);
  const QImage shot = widgetset.WidgetOf(stretched)->grab().toImage();
  // The point (110, 80) is outside 50 by 20, so it is red only where the picture was stretched.
  EXPECT_EQ(shot.pixelColor(110, 80), QColor(255, 0, 0));
}

// ---- Every property reaches its widget once the window is shown ----

// The shown window of a test form, and the widgets that show its controls.
struct Shown {
  // The table's lambdas are turned into plain function pointers and cannot capture the fixture, so
  // they get the widgetset and the form through these references.
  QtWidgetset& widgetset;
  TinyForm& form;

  template <typename W>
  W* Widget(const TControl& control) const {
    return qobject_cast<W*>(widgetset.WidgetOf(control));
  }
  QWidget* Window() const { return widgetset.WidgetOf(form); }
  QTabBar* Tabs() const { return Widget<QTabWidget>(form.pages)->tabBar(); }
  QLineEdit* Field(const TSpinEdit& spin) const { return Widget<SpinField>(spin)->Edit(); }
  QLabel* Panel() const { return Widget<QStatusBar>(form.status)->findChild<QLabel*>(); }
  // The colour at the top left corner of a widget, as it draws itself.
  static QColor Corner(QWidget* widget) { return widget->grab().toImage().pixelColor(0, 0); }
  // From now on the widgets of the page draw the rule of a style sheet.
  void Style(const TTabSheet& page, const char* rule) const {
    widgetset.WidgetOf(page)->setStyleSheet(QString::fromUtf8(rule));
  }
};

// The Qt colours that the model's clSilver and clNavy have to come out as; kRed is the fill of the
// red block and of the test borders.
const QColor kSilver(192, 192, 192);
const QColor kNavy(0, 0, 128);
const QColor kRed(255, 0, 0);

struct PropertyCase {
  // Becomes part of the test's name, so it has to be unique in the table and made of letters,
  // digits and underscores.
  const char* name;
  void (*set)(const Shown&);
  void (*check)(const Shown&);
};

// One row for each change that has to reach a widget already on the screen. In a new row, set
// needs a value the form does not have yet, or check would pass without any update.
const PropertyCase kPropertyCases[] = {
    // Every control
    {"Bounds", [](const Shown& s) { s.form.go.SetBounds(20, 160, 90, 28); },
     [](const Shown& s) {
       EXPECT_EQ(s.Widget<QPushButton>(s.form.go)->geometry(), QRect(20, 160, 90, 28));
     }},
    {"Visible", [](const Shown& s) { s.form.label.SetVisible(false); },
     [](const Shown& s) { EXPECT_FALSE(s.Widget<QLabel>(s.form.label)->isVisible()); }},
    {"Font", [](const Shown& s) { s.form.name.SetFont(MakeFont("Arial", 20, true)); },
     [](const Shown& s) {
       const QFont font = s.Widget<QLineEdit>(s.form.name)->font();
       EXPECT_EQ(font.pixelSize(), 20);
       EXPECT_TRUE(font.bold());
     }},
    {"FontColorOfAnEdit", [](const Shown& s) { s.form.name.SetFontColor(clNavy); },
     [](const Shown& s) {
       EXPECT_EQ(s.Widget<QLineEdit>(s.form.name)->palette().color(QPalette::Text), kNavy);
     }},
    {"FontColorOfThePageControl", [](const Shown& s) { s.form.pages.SetFontColor(clNavy); },
     [](const Shown& s) { EXPECT_EQ(s.Tabs()->palette().color(QPalette::WindowText), kNavy); }},
    {"ColorOfAnEdit", [](const Shown& s) { s.form.name.SetColor(clSilver); },
     [](const Shown& s) {
       EXPECT_EQ(s.Widget<QLineEdit>(s.form.name)->palette().color(QPalette::Base), kSilver);
     }},
    {"ColorOfAButton", [](const Shown& s) { s.form.go.SetColor(clSilver); },
     [](const Shown& s) {
       EXPECT_EQ(s.Widget<QPushButton>(s.form.go)->palette().color(QPalette::Button), kSilver);
     }},
    {"ColorOfAList", [](const Shown& s) { s.form.list.SetColor(clSilver); },
     [](const Shown& s) {
       const QPalette palette = s.Widget<QComboBox>(s.form.list)->palette();
       // A list takes its colour in two palette roles, where the edit is checked for Base and the
       // button for Button.
       EXPECT_EQ(palette.color(QPalette::Button), kSilver);
       EXPECT_EQ(palette.color(QPalette::Base), kSilver);
     }},
    {"ColorOfThePageControl", [](const Shown& s) { s.form.pages.SetColor(clSilver); },
     [](const Shown& s) { EXPECT_EQ(Shown::Corner(s.widgetset.WidgetOf(s.form.first)), kSilver); }},
    {"ColorOfAPicture", [](const Shown& s) { s.form.picture.SetColor(clSilver); },
     [](const Shown& s) {
       EXPECT_EQ(Shown::Corner(s.widgetset.WidgetOf(s.form.picture)), kSilver);
     }},
    {"ColorOfAPanel", [](const Shown& s) { s.form.panel.SetColor(clSilver); },
     [](const Shown& s) { EXPECT_EQ(Shown::Corner(s.widgetset.WidgetOf(s.form.panel)), kSilver); }},
    {"ColorOfTheStatusBar", [](const Shown& s) { s.form.status.SetColor(clSilver); },
     [](const Shown& s) {
       EXPECT_EQ(Shown::Corner(s.widgetset.WidgetOf(s.form.status)), kSilver);
     }},
    {"TabStopOfAnEdit", [](const Shown& s) { s.form.name.SetTabStop(false); },
     [](const Shown& s) {
       // Without a tab stop the field leaves the Tab order but can still be clicked into.
       EXPECT_EQ(s.Widget<QLineEdit>(s.form.name)->focusPolicy(), Qt::ClickFocus);
     }},
    {"TabStopOfASpinEdit", [](const Shown& s) { s.form.day.SetTabStop(false); },
     [](const Shown& s) { EXPECT_EQ(s.Field(s.form.day)->focusPolicy(), Qt::ClickFocus); }},
    {"TabStopOfAList", [](const Shown& s) { s.form.list.SetTabStop(false); },
     [](const Shown& s) {
       EXPECT_EQ(s.Widget<QComboBox>(s.form.list)->focusPolicy(), Qt::ClickFocus);
     }},
    {"TabStopOfAMemo", [](const Shown& s) { s.form.notes.SetTabStop(false); },
     [](const Shown& s) {
       EXPECT_EQ(s.Widget<QPlainTextEdit>(s.form.notes)->focusPolicy(), Qt::ClickFocus);
     }},
    {"TabStopOfAButton", [](const Shown& s) { s.form.go.SetTabStop(false); },
     [](const Shown& s) {
       EXPECT_EQ(s.Widget<QPushButton>(s.form.go)->focusPolicy(), Qt::ClickFocus);
     }},
    {"TabStopOfThePageControl", [](const Shown& s) { s.form.pages.SetTabStop(false); },
     [](const Shown& s) { EXPECT_EQ(s.Tabs()->focusPolicy(), Qt::ClickFocus); }},
    // Labels and static texts
    {"LabelCaption", [](const Shown& s) { s.form.label.SetCaption("Path:"); },
     [](const Shown& s) { EXPECT_EQ(s.Widget<QLabel>(s.form.label)->text(), "Path:"); }},
    {"LabelAlignment", [](const Shown& s) { s.form.label.SetAlignment(TAlignment::RightJustify); },
     [](const Shown& s) {
       EXPECT_EQ(s.Widget<QLabel>(s.form.label)->alignment() & Qt::AlignHorizontal_Mask,
                 Qt::AlignRight);
     }},
    {"StaticTextAlignment",
     [](const Shown& s) { s.form.number.SetAlignment(TAlignment::LeftJustify); },
     [](const Shown& s) {
       EXPECT_EQ(s.Widget<QLabel>(s.form.number)->alignment() & Qt::AlignHorizontal_Mask,
                 Qt::AlignLeft);
     }},
    {"StaticTextBorder",
     [](const Shown& s) {
       // The rule is in place before the border changes and matches only a label whose bevel is
       // single. The red corner therefore proves that the widget was styled again after the
       // change.
       s.Style(s.form.first, R"(QLabel[bevel="single"] { border: 2px solid #ff0000; })");
       s.form.number.SetBorderStyle(TStaticBorderStyle::Single);
     },
     [](const Shown& s) {
       auto* number = s.Widget<QLabel>(s.form.number);
       EXPECT_EQ(number->frameShape(), QFrame::Box);
       EXPECT_EQ(Shown::Corner(number), kRed);  // the style sheet draws the new bevel
     }},
    // Edits and spin edits
    {"EditText", [](const Shown& s) { s.form.name.SetText("Anna"); },
     [](const Shown& s) { EXPECT_EQ(s.Widget<QLineEdit>(s.form.name)->text(), "Anna"); }},
    {"EditMaxLength",
     [](const Shown& s) {
       // Nine letters, so that the limit of 4 also has to cut the text already there, in the field
       // and in the model.
       s.form.name.SetText("Anastasia");
       s.form.name.SetMaxLength(4);
     },
     [](const Shown& s) {
       auto* line = s.Widget<QLineEdit>(s.form.name);
       EXPECT_EQ(line->maxLength(), 4);
       EXPECT_EQ(line->text(), "Anas");
       EXPECT_EQ(s.form.name.Text(), "Anas");
     }},
    {"SpinEditValue", [](const Shown& s) { s.form.day.SetValue(7); },
     [](const Shown& s) { EXPECT_EQ(s.Field(s.form.day)->text(), "7"); }},
    {"SpinEditMaxLength", [](const Shown& s) { s.form.day.SetMaxLength(1); },
     [](const Shown& s) { EXPECT_EQ(s.Field(s.form.day)->maxLength(), 1); }},
    // Lists
    {"ListItems",
     [](const Shown& s) {
       s.form.list.SetItems({"Apr", "May"});
     },
     [](const Shown& s) { EXPECT_EQ(s.Widget<QComboBox>(s.form.list)->itemText(1), "May"); }},
    {"ListItemIndex", [](const Shown& s) { s.form.list.SetItemIndex(2); },
     [](const Shown& s) { EXPECT_EQ(s.Widget<QComboBox>(s.form.list)->currentText(), "Mar"); }},
    // Memos
    {"MemoLines",
     [](const Shown& s) {
       s.form.notes.Lines().Assign({"one", "two"});
     },
     [](const Shown& s) {
       EXPECT_EQ(s.Widget<QPlainTextEdit>(s.form.notes)->toPlainText(), "one\ntwo");
     }},
    {"MemoReadOnly", [](const Shown& s) { s.form.notes.SetReadOnly(true); },
     [](const Shown& s) { EXPECT_TRUE(s.Widget<QPlainTextEdit>(s.form.notes)->isReadOnly()); }},
    {"MemoScrollBars", [](const Shown& s) { s.form.notes.SetScrollBars(TScrollStyle::Both); },
     [](const Shown& s) {
       auto* memo = s.Widget<QPlainTextEdit>(s.form.notes);
       EXPECT_EQ(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
       EXPECT_EQ(memo->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
     }},
    {"MemoWordWrap", [](const Shown& s) { s.form.notes.SetWordWrap(false); },
     [](const Shown& s) {
       EXPECT_EQ(s.Widget<QPlainTextEdit>(s.form.notes)->lineWrapMode(), QPlainTextEdit::NoWrap);
     }},
    {"MemoBorder",
     [](const Shown& s) {
       // As for the static text, the rule waits for bordered to become false, so a red corner
       // means the memo was styled again.
       s.Style(s.form.first, R"(QPlainTextEdit[bordered="false"] { border: 2px solid #ff0000; })");
       s.form.notes.SetBordered(false);
     },
     [](const Shown& s) { EXPECT_EQ(Shown::Corner(s.widgetset.WidgetOf(s.form.notes)), kRed); }},
    // Buttons
    {"ButtonCaption", [](const Shown& s) { s.form.go.SetCaption("Run"); },
     [](const Shown& s) { EXPECT_EQ(s.Widget<QPushButton>(s.form.go)->text(), "Run"); }},
    {"ButtonDefault", [](const Shown& s) { s.form.go.SetDefault(false); },
     [](const Shown& s) { EXPECT_FALSE(s.Widget<QPushButton>(s.form.go)->isDefault()); }},
    // Containers
    {"GroupBoxCaption", [](const Shown& s) { s.form.box.SetCaption("Frame"); },
     [](const Shown& s) { EXPECT_EQ(s.Widget<QGroupBox>(s.form.box)->title(), "Frame"); }},
    {"SheetCaption", [](const Shown& s) { s.form.first.SetCaption("Main"); },
     [](const Shown& s) { EXPECT_EQ(s.Tabs()->tabText(0), "Main"); }},
    {"SheetVisible", [](const Shown& s) { s.form.second.SetVisible(false); },
     [](const Shown& s) { EXPECT_FALSE(s.Tabs()->isTabVisible(1)); }},
    {"ActivePage", [](const Shown& s) { s.form.pages.SetActivePage(&s.form.second); },
     [](const Shown& s) {
       EXPECT_EQ(s.Widget<QTabWidget>(s.form.pages)->currentWidget(),
                 s.widgetset.WidgetOf(s.form.second));
     }},
    // Pictures
    {"Picture", [](const Shown& s) { s.form.picture.SetPicture(FromQ(RedBlock())); },
     [](const Shown& s) {
       const QImage shot = s.widgetset.WidgetOf(s.form.picture)->grab().toImage();
       EXPECT_EQ(shot.pixelColor(110, 80), kRed);  // stretched over the whole control
     }},
    {"PictureStretch",
     [](const Shown& s) {
       // The picture goes in stretched, over 120 by 90; turning that off has to shrink control and
       // widget to 50 by 20.
       s.form.picture.SetPicture(FromQ(RedBlock()));
       s.form.picture.SetStretch(false);
     },
     [](const Shown& s) {
       EXPECT_EQ(s.widgetset.WidgetOf(s.form.picture)->size(), QSize(50, 20));
       EXPECT_EQ(s.form.picture.Width(), 50);
     }},
    // The status bar
    {"PanelText", [](const Shown& s) { s.form.status.SetPanelText("Done"); },
     [](const Shown& s) { EXPECT_EQ(s.Panel()->text(), "Done"); }},
    {"PanelAlignment",
     [](const Shown& s) { s.form.status.SetPanelAlignment(TAlignment::RightJustify); },
     [](const Shown& s) {
       EXPECT_EQ(s.Panel()->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
     }},
    // The form
    {"FormCaption", [](const Shown& s) { s.form.SetCaption("Big"); },
     [](const Shown& s) { EXPECT_EQ(s.Window()->windowTitle(), "Big"); }},
    {"FormClientSize", [](const Shown& s) { s.form.SetClientSize(420, 310); },
     [](const Shown& s) { EXPECT_EQ(s.Window()->size(), QSize(420, 310)); }},
    {"FormPlace", [](const Shown& s) { s.form.SetBounds(30, 40, 400, 300); },
     [](const Shown& s) { EXPECT_EQ(s.Window()->pos(), QPoint(30, 40)); }},
    {"FormBorderStyle", [](const Shown& s) { s.form.SetBorderStyle(TFormBorderStyle::Sizeable); },
     [](const Shown& s) {
       // No longer equal, so the window can be resized, yet it keeps the size it had.
       EXPECT_NE(s.Window()->minimumSize(), s.Window()->maximumSize());
       EXPECT_EQ(s.Window()->size(), QSize(400, 300));
     }},
    {"FormMaximizeButton", [](const Shown& s) { s.form.SetMaximizeButton(true); },
     [](const Shown& s) {
       EXPECT_TRUE(s.Window()->windowFlags() & Qt::WindowMaximizeButtonHint);
       // Qt hides a window when its flags change, so it has to have been shown again.
       EXPECT_TRUE(s.Window()->isVisible());
     }},
    {"FormPosition", [](const Shown& s) { s.form.SetPosition(TPosition::DesktopCenter); },
     [](const Shown& s) {
       QWidget* window = s.Window();
       // The frame, not the client area, is compared with the desktop's middle.
       EXPECT_EQ(window->frameGeometry().center(), window->screen()->availableGeometry().center());
     }},
    {"FormIcon", [](const Shown& s) { s.form.SetIcon(FromQ(RedBlock())); },
     [](const Shown& s) { EXPECT_FALSE(s.Window()->windowIcon().isNull()); }},
    {"FormHidden", [](const Shown& s) { s.form.SetVisible(false); },
     [](const Shown& s) { EXPECT_FALSE(s.Window()->isVisible()); }},
    {"FormShownAgain",
     [](const Shown& s) {
       s.form.SetVisible(false);
       s.form.SetVisible(true);
     },
     [](const Shown& s) { EXPECT_TRUE(s.Window()->isVisible()); }},
};

// GoogleTest calls this by name when it prints a case, which would otherwise come out as raw
// bytes.
void PrintTo(const PropertyCase& c, std::ostream* out) {
  *out << c.name;
}

// Each row runs as a test of its own with a fresh WidgetsetTest around it, so what one row sets on
// its form cannot reach the next.
class PropertyTest : public WidgetsetTest, public ::testing::WithParamInterface<PropertyCase> {};

TEST_P(PropertyTest, SetOnceTheWindowIsShownReachesTheWidget) {
  const Shown shown{widgetset, form};
  GetParam().set(shown);
  GetParam().check(shown);
}

INSTANTIATE_TEST_SUITE_P(EveryKind, PropertyTest, ::testing::ValuesIn(kPropertyCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WidgetsetScaleTest, LayoutAndFontsGrowWithTheScale) {
  QtWidgetset widgetset(1.5);
  TinyForm form;
  widgetset.Realize(form);
  EXPECT_EQ(widgetset.WidgetOf(form)->size(), QSize(600, 450));
  // 10, 30, 150 and 24 each grow by half; all the results are whole, so rounding plays no part.
  EXPECT_EQ(widgetset.WidgetOf(form.name)->geometry(), QRect(15, 45, 225, 36));
  auto* label = qobject_cast<QLabel*>(widgetset.WidgetOf(form.label));
  // 13 pixels grow to 19.5, not to a whole 20.
  EXPECT_DOUBLE_EQ(label->font().pointSizeF() * label->logicalDpiY() / 72.0, 19.5);
  // The model keeps the layout's pixels; the widget is wide enough for its text.
  EXPECT_LT(form.label.Width(), label->width());
  EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(label->text()));
}

TEST(CentringTest, TheOuterEdgeOfTheWindowStandsInTheMiddleOfTheDesktop) {
  struct Case {
    const char* what;
    QRect desktop;  // left, top, width, height
    QSize outer;
    QPoint expected;
  };
  // In the third case 1920 - 683 leaves 1237, half of it 618, and 1080 - 412 leaves 668, half of
  // it 334. In the fifth the desktop's own corner is added: 1920 + 298 = 2218 and 24 + 294 = 318.
  const Case cases[] = {
      {"even room both ways", {0, 0, 1920, 1080}, {680, 380}, {620, 350}},
      {"not yet framed: the client area alone", {0, 0, 1920, 1080}, {681, 381}, {619, 349}},
      {"framed: a title bar of 30 and borders of 1", {0, 0, 1920, 1080}, {683, 412}, {618, 334}},
      {"an odd desktop", {0, 0, 1365, 767}, {680, 380}, {342, 193}},
      {"right of another desktop, under a panel", {1920, 24, 1280, 1000}, {683, 411}, {2218, 318}},
      {"left of and above another desktop", {-1280, -1024, 1280, 1024}, {681, 381}, {-981, -703}},
      {"as large as the desktop", {0, 0, 800, 600}, {800, 600}, {0, 0}},
      {"larger than the desktop: it overhangs evenly", {0, 0, 800, 600}, {1366, 790}, {-283, -95}},
      {"larger by an odd amount", {100, 50, 800, 600}, {1367, 791}, {-183, -45}},
  };
  for (const Case& c : cases) {
    // In the last case the room is -567 by -191; the halves -283 and -95 are added to 100 and 50,
    // giving -183 and -45.
    EXPECT_EQ(CentredOn(c.desktop, c.outer), c.expected) << c.what;
  }
}

TEST(WidgetsetBeepTest, TheSystemBeepTakesOverFromWhateverWasThere) {
  // Offscreen, Qt's beep is silent; what shows is that the handler installed before is left out.
  int counted = 0;
  // Installed before the widgetset is made, because the constructor is what has to replace it.
  SetBeepHandler([&] { ++counted; });
  QtWidgetset widgetset(1.0);
  Beep();
  EXPECT_EQ(counted, 0);
  SetBeepHandler({});
}

TEST(WidgetsetLocaleTest, DayFieldTakesTheDecimalSeparatorOfTheUsersLocale) {
  // A Russian user writes a decimal comma; the field lets it through and refuses the point.
  struct DefaultLocale {
    // Holds the default locale from before the test; the destructor puts it back even when an
    // ASSERT ends the test early.
    QLocale before;
    ~DefaultLocale() { QLocale::setDefault(before); }
  } restore;
  // Has to come before the widgetset, whose constructor reads the decimal point once.
  QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
  int beeps = 0;
  QtWidgetset widgetset(1.0);
  // Replaces the beep the constructor set. beeps is declared before the widgetset, so it is still
  // there when the widgetset's destructor removes this handler.
  SetBeepHandler([&] { ++beeps; });
  TinyForm form;
  widgetset.Realize(form);
  widgetset.Show(form);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(widgetset.WidgetOf(form)));
  auto* line = widgetset.WidgetOf(form.day)->findChild<QLineEdit*>();
  line->setFocus();
  line->selectAll();
  QTest::keyClicks(line, ",");
  EXPECT_EQ(form.day.Text(), ",");
  EXPECT_EQ(beeps, 0);
  // One of the two places is still free, so the point is refused for what it is and not for lack
  // of room.
  QTest::keyClicks(line, ".");
  EXPECT_EQ(form.day.Text(), ",");
  EXPECT_EQ(beeps, 1);
}

// A control of a class that no peer shows is refused when its form is realised, before any
// widget is made, rather than shown as the class it derives from.
TEST(WidgetsetKindsTest, AControlOfAKindWithoutAPeerIsRefused) {
  // Derives from a kind that has a peer, so a lookup that accepted base classes would take it for
  // a button.
  struct ToggleButton : TButton {
    using TButton::TButton;
  };
  QtWidgetset widgetset(1.0);
  TinyForm form;
  ToggleButton toggle(&form, "toggle");
  toggle.SetParent(&form.second);  // on a page whose widgets are made only when it is shown
  EXPECT_THROW(widgetset.Realize(form), std::logic_error);
  // The throw left no view behind, so the form counts as not realised.
  EXPECT_EQ(widgetset.WidgetOf(form), nullptr);
}

TEST(LruCacheTest, KeepsWhatWasUsedLastWithinItsCapacity) {
  LruCache<std::string, int> cache(2);
  cache.Insert("digit", 1);
  cache.Insert("heading", 2);
  ASSERT_NE(cache.Find("digit"), nullptr);  // used again: now the newest
  // The cache holds two, so this pushes out the one unused for longest: heading, since digit was
  // just looked up.
  cache.Insert("typed", 3);
  EXPECT_EQ(cache.Size(), 2u);
  EXPECT_EQ(cache.Find("heading"), nullptr);
  ASSERT_NE(cache.Find("digit"), nullptr);
  EXPECT_EQ(*cache.Find("digit"), 1);
  EXPECT_EQ(*cache.Find("typed"), 3);
}

// Two orders of destruction in two blocks: first the widgetset goes while the form lives on, then
// the form goes while the widgetset does.
TEST(WidgetsetLifetimeTest, EitherMayGoFirst) {
  {
    auto widgetset = std::make_unique<QtWidgetset>(1.0);
    TinyForm form;
    widgetset->Realize(form);
    // Destroying the widgetset drops its views, which has to detach the peers from the controls of
    // the living form.
    widgetset.reset();
    form.label.SetCaption("still works");  // no peer any more
    EXPECT_EQ(form.label.Peer(), nullptr);
  }
  {
    QtWidgetset widgetset(1.0);
    auto form = std::make_unique<TinyForm>();
    widgetset.Realize(*form);
    widgetset.Show(*form);
    // QPointer turns null when the window is destroyed, so the checks below can tell hidden from
    // destroyed.
    QPointer<QWidget> window = widgetset.WidgetOf(*form);
    form.reset();
    ASSERT_TRUE(window);
    EXPECT_FALSE(window->isVisible());
    // The window of a form that is gone goes when the next form is realised.
    TinyForm next;
    // Realize first erases the views whose form is gone, and the old window goes with its view.
    widgetset.Realize(next);
    EXPECT_FALSE(window);
  }
}

}  // namespace

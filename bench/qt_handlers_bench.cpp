// The handlers with the Qt peers attached, offscreen: every caption they write reaches a widget.
// The main calculation is measured once as the handler alone and once with the repaint that
// follows it; "Разное" as the user works it: a number of a million digits pasted into its field
// and the button clicked, then one key pressed in that field, each until the window is painted.

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <array>
#include <memory>
#include <string>

#include "bench/bench_support.h"
#include "platform/dates.h"
#include "platform/qt/widgetset.h"

namespace {

// The window on the offscreen screen, made by main before the benchmarks run.
TMainForm* window = nullptr;
QtWidgetset* widgets = nullptr;

// Lets the window lay out and paint what has changed.
void Repaint() {
  QApplication::processEvents();
}

// Each run starts from a window that shows everything the run before wrote.
void EnterAndRepaint(int i) {
  EnterPerson(*window, kPeople[i]);
  Repaint();
}

void BM_bnDoitClick_QtPeers(benchmark::State& state) {
  window->pcPages.SetActivePage(&window->tsNucleus);
  TimeRuns(state, EnterAndRepaint, [] { window->bnDoitClick(); });
}

void BM_bnDoitClick_QtPeers_Repainted(benchmark::State& state) {
  window->pcPages.SetActivePage(&window->tsNucleus);
  TimeRuns(state, EnterAndRepaint, [] {
    window->bnDoitClick();
    Repaint();
  });
}

// Two numbers of a million digits with different counts, as UTF-16 for the clipboard.
constexpr int kMillion = 1'000'000;

const std::array<QString, 2>& MillionDigits() {
  static const std::array<QString, 2> numbers = {
      QString("1234567899").repeated(kMillion / 10),
      QString("5").repeated(kMillion / 2) + QString("70").repeated(kMillion / 4)};
  return numbers;
}

QLineEdit* MiscField() {
  return qobject_cast<QLineEdit*>(widgets->WidgetOf(window->edMisc));
}

// The field on view and emptied, with the focus in it; the clipboard holds number i.
void PrepareMiscPaste(int i) {
  window->pcPages.SetActivePage(&window->tsMisc);
  window->edMisc.SetText("");
  MiscField()->setFocus();
  QApplication::clipboard()->setText(MillionDigits()[i]);
  Repaint();
}

void PasteAndClick() {
  QTest::keyClick(MiscField(), Qt::Key_V, Qt::ControlModifier);
  QTest::mouseClick(widgets->WidgetOf(window->bnMisc), Qt::LeftButton);
  Repaint();
}

void BM_PasteMillionDigitsAndClick_QtPeers(benchmark::State& state) {
  TimeRuns(state, PrepareMiscPaste, PasteAndClick);
}

// After the paste and the click, one more digit typed at the end of the million.
void BM_KeyPressAfterMillionDigits_QtPeers(benchmark::State& state) {
  TimeRuns(
      state,
      [](int i) {
        PrepareMiscPaste(i);
        PasteAndClick();
        MiscField()->setFocus();
        MiscField()->end(false);
        Repaint();
      },
      [] {
        QTest::keyClick(MiscField(), Qt::Key_5);
        Repaint();
      });
}

BENCHMARK(BM_bnDoitClick_QtPeers)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_bnDoitClick_QtPeers_Repainted)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PasteMillionDigitsAndClick_QtPeers)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KeyPressAfterMillionDigits_QtPeers)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;

  QtWidgetset widgetset;
  Application.SetWidgetset(&widgetset);
  SetClock([] { return TDate{2026, 3, 15}; });
  std::unique_ptr<TMainForm> form;
  Application.CreateForm(form);
  widgetset.Realize(*form);
  widgetset.Show(*form);
  // Focus and keys reach the widgets only in the active window.
  QWidget* shown = widgetset.WidgetOf(*form);
  shown->activateWindow();
  if (!QTest::qWaitForWindowActive(shown)) return 1;
  Repaint();

  window = form.get();
  widgets = &widgetset;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

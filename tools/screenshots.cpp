// Renders every page of the window, offscreen and at the layout's own scale, to
// <outdir>/<n>-<tab sheet>.png, so that anyone can look at the pages without a display.
//
//   vesk3_screenshots [outdir] [--date YYYY-MM-DD]
//
// outdir defaults to "screenshots"; --date sets the clock, so the pictures come out the same.

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QPixmap>
#include <QWidget>
#include <cstdio>
#include <memory>

#include "app/startup.h"
#include "platform/controls.h"
#include "platform/dates.h"
#include "platform/qt/look.h"
#include "platform/qt/widgetset.h"
#include "window/main_form.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  UseWholeDevicePixelRatio();
  QApplication app(argc, argv);

  QString outdir = "screenshots";
  for (int i = 1; i < argc; ++i) {
    const QString arg = QString::fromLocal8Bit(argv[i]);
    if (arg == "--date" && i + 1 < argc) {
      const QDate date = QDate::fromString(QString::fromLocal8Bit(argv[++i]), Qt::ISODate);
      if (!date.isValid()) {
        std::fprintf(stderr, "vesk3_screenshots: --date takes YYYY-MM-DD\n");
        return 2;
      }
      const TDate today{date.year(), date.month(), date.day()};
      SetClock([today] { return today; });
    } else {
      outdir = arg;
    }
  }
  if (!QDir().mkpath(outdir)) {
    std::fprintf(stderr, "vesk3_screenshots: cannot make %s\n", qPrintable(outdir));
    return 1;
  }

  SetApplicationTitle();
  QtWidgetset widgetset(1.0);
  Application.SetWidgetset(&widgetset);
  // No one is there to close an error box; it is reported instead.
  widgetset.SetMessageBoxHook([](const QString& title, const QString& text) {
    std::fprintf(stderr, "%s: %s\n", qPrintable(title), qPrintable(text));
  });
  std::unique_ptr<TMainForm> form;
  Application.CreateForm(form);
  widgetset.Realize(*form);
  widgetset.Show(*form);
  QWidget* window = widgetset.WidgetOf(*form);

  const std::vector<TTabSheet*> pages = form->pcPages.Pages();
  int failures = 0;
  for (std::size_t i = 0; i < pages.size(); ++i) {
    form->pcPages.SetActivePage(pages[i]);
    QApplication::processEvents();
    const QString file =
        QDir(outdir).filePath(QString("%1-%2.png").arg(i + 1).arg(ToQ(pages[i]->Name())));
    if (window->grab().save(file)) {
      std::printf("%s\n", qPrintable(file));
    } else {
      std::fprintf(stderr, "vesk3_screenshots: cannot write %s\n", qPrintable(file));
      ++failures;
    }
  }
  return failures ? 1 : 0;
}

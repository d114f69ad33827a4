// The program Vesk3: the application, its one window and the event loop.

#include <QApplication>
#include <memory>

#include "app/startup.h"
#include "platform/controls.h"
#include "platform/qt/widgetset.h"
#include "window/main_form.h"

int main(int argc, char** argv) {
  UseWholeDevicePixelRatio();
  // Qt takes its own options from the command line; the program reads none.
  QApplication app(argc, argv);
  SetApplicationTitle();
  QtWidgetset widgetset;
  Application.SetWidgetset(&widgetset);
  // Builds the window from its description and runs FormCreate before anything is shown.
  std::unique_ptr<TMainForm> form;
  Application.CreateForm(form);
  return Application.Run();
}

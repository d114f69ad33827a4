#include "app/startup.h"

#include <QGuiApplication>

#include "platform/controls.h"
#include "platform/qt/look.h"

void UseWholeDevicePixelRatio() {
  // 1.25 and 1.5 become 1; from 1.75 on the next whole ratio is nearer the desktop's intent.
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
      Qt::HighDpiScaleFactorRoundingPolicy::RoundPreferFloor);
}

void SetApplicationTitle() {
  Application.SetTitle(FromUtf8("Нумерологический Калькулятор Веск 3.0"));
  // X11 takes the window's class from the name, as plain ASCII; the desktop entry names the
  // same class in StartupWMClass. A display name would be appended to every window title.
  QGuiApplication::setApplicationName(QStringLiteral("Vesk3"));
  // Names the installed entry, local.vesk.vesk3.desktop, to which a desktop matches the window.
  QGuiApplication::setDesktopFileName("local.vesk.vesk3");
}

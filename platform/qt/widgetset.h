#pragma once
// The Qt widgetset: shows the model's forms as Qt widgets and runs Qt's event loop.
//
//   QApplication app(argc, argv);
//   QtWidgetset widgetset;            // or QtWidgetset widgetset(1.0) for the layout's own size
//   Application.SetWidgetset(&widgetset);
//   ... Application.CreateForm(form); Application.Run();
//
// It knows control kinds, never a particular window. Realize() builds one widget per control at
// the model's positions, scaled to the screen, and attaches a peer to each control.

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "platform/controls.h"

class QWidget;
class QtLook;
class FormView;

// Where the outer edge of a window (its frame, once the window manager has put one round it)
// stands when the window is centred on a desktop area. A pixel that cannot be halved, of room or
// of overhang, falls to the right and below.
QPoint CentredOn(const QRect& desktop, const QSize& outer);

class QtWidgetset : public TWidgetset {
 public:
  // scale > 0 fixes how many screen pixels a pixel of the 120-dpi layout takes (tests and the
  // screenshot tool use 1.0); otherwise the screen's logical density decides. Needs a QApplication.
  // Installs the text measurer, the beep and the decimal separator for the model, sets the
  // Fusion style and, where the resource is linked in, the style sheet ":/assets/skin.qss".
  explicit QtWidgetset(double scale = 0.0);
  ~QtWidgetset() override;
  QtWidgetset(const QtWidgetset&) = delete;
  QtWidgetset& operator=(const QtWidgetset&) = delete;

  // Builds the form's widgets once; later calls for the same form do nothing.
  void Realize(TForm& form) override;
  // Shows the main form and runs the event loop until its window closes.
  int Run(TForm& main_form) override;
  // An error box: the critical icon, one OK button, modal; or the hook, where one is set.
  void ShowMessageBox(const AnsiString& title, const AnsiString& text) override;

  // Shows a realised form's window, centred on the screen where the form asks for it.
  void Show(TForm& form);
  // The widget that shows a control (for a form, its window; for a spin edit, the composite
  // around its field); nullptr while the control's form is not realised.
  QWidget* WidgetOf(const TControl& control) const;

  double Scale() const;

  // Replaces the error box, so that a test sees it without a modal loop; empty restores it.
  using MessageBoxHook = std::function<void(const QString& title, const QString& text)>;
  void SetMessageBoxHook(MessageBoxHook hook) { message_box_hook_ = std::move(hook); }

 private:
  FormView* ViewOf(const TForm& form) const;

  std::unique_ptr<QtLook> look_;
  std::vector<std::unique_ptr<FormView>> views_;
  MessageBoxHook message_box_hook_;
};

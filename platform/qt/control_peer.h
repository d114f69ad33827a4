#pragma once
// What the peers of every family share, private to the widgetset: the base class that keeps a
// widget in step with its control and turns the user's keys and focus into the control's calls,
// and the table by which the form view finds the peer of a control's exact kind.

#include <QObject>
#include <QPalette>
#include <QPointer>
#include <QVariant>
#include <QWidget>
#include <array>
#include <cstdint>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/controls.h"
#include "platform/qt/look.h"

class QKeyEvent;
class FormView;

class ControlPeer : public QObject, public TControlPeer {
 public:
  ControlPeer(FormView& view, TControl& control, QWidget* widget);
  ~ControlPeer() override;

  // Null once the control is gone or the peer detached from it.
  TControl* Control() const { return control_; }
  QWidget* Widget() const { return widget_; }
  // The widget that takes the keyboard focus, if the control can have it.
  virtual QWidget* FocusWidget() const { return nullptr; }
  // Where the widgets of child controls go.
  virtual QWidget* ChildArea() const { return widget_; }
  // A child's widget has been made on ChildArea(); a page control takes its sheets here.
  virtual void Adopt(ControlPeer& child);

  // How the widget stands among its siblings: pictures behind everything, then texts, then the
  // windowed controls.
  enum class Layer : std::uint8_t { Picture, Text, Windowed };
  virtual Layer StackLayer() const { return Layer::Windowed; }
  // False where the widget orders its children's widgets itself (the pages of a tab widget).
  virtual bool StacksChildren() const { return true; }

  void Update(TProperty what) final;
  void ControlDestroyed() override;
  // Lets go of a living control before the widgets go.
  void Detach();

 protected:
  static bool Touches(TProperty what, TProperty property) {
    return what == TProperty::All || what == property;
  }
  // Colours a widget: its text in the font colour, and its background where given.
  static void Paint(QWidget& widget, QPalette::ColorRole text_role, TColor text,
                    QPalette::ColorRole back_role = QPalette::NoRole, TColor back = clBtnFace);
  static Qt::Alignment HorizontalAlignment(TAlignment alignment);
  // Sets a property that the style sheet selects on. A widget already polished is polished
  // again, or it keeps the look of the old value.
  static void SetStyleProperty(QWidget& widget, const char* name, const QVariant& value);

  // Applies the model's state for one property (or all) to the widgets; signals are blocked.
  virtual void Apply(TProperty what) = 0;
  void ApplyBounds();
  void ApplyVisible();
  // A widget whose focus (and keys) this peer hears, and whose signals are blocked while the
  // model's state is applied, unless it is an inner part that the widget drives itself.
  void Watch(QWidget* widget, bool keys, bool block = true);

  // Keys other than Enter and Ctrl+Tab; true consumes the key.
  virtual bool KeyPress(QKeyEvent* event);
  virtual bool KeyRelease(QKeyEvent* event);
  virtual void FocusOut() {}

  bool eventFilter(QObject* watched, QEvent* event) override;

  FormView& view_;
  const QtLook& look_;
  TControl* control_;
  QWidget* widget_;

 private:
  void ApplyFocusPolicy();
  bool RoutedKey(QObject* watched, QKeyEvent* event);
  std::vector<QPointer<QWidget>> watched_;
  // The widget and at most one inner part of it (a field inside a composite): their signals
  // are blocked on the stack for each update. Both live as long as the widget does.
  std::array<QWidget*, 2> blocked_{};
  std::vector<QWidget*> key_widgets_;
};

// Makes the peer of a control of one exact kind, its widget on the parent's child area.
using PeerMaker = std::unique_ptr<ControlPeer> (*)(FormView& view, TControl& control,
                                                   QWidget* parent);
using PeerTable = std::unordered_map<std::type_index, PeerMaker>;

void EnterPeerMaker(PeerTable& table, const std::type_info& kind, PeerMaker maker);

// Enters Peer for the controls of exactly the class Control: one derived from it is a kind of
// its own and needs an entry of its own.
template <typename Control, typename Peer>
void EnterPeer(PeerTable& table) {
  EnterPeerMaker(
      table, typeid(Control),
      [](FormView& view, TControl& control, QWidget* parent) -> std::unique_ptr<ControlPeer> {
        return std::make_unique<Peer>(view, static_cast<Control&>(control), parent);
      });
}

// Each family enters the kinds it shows.
void EnterEditPeers(PeerTable& table);       // edits, spin edits, memos
void EnterListPeers(PeerTable& table);       // combo boxes
void EnterButtonPeers(PeerTable& table);     // buttons
void EnterTextPeers(PeerTable& table);       // labels, static texts, images, the status bar
void EnterContainerPeers(PeerTable& table);  // page controls, tab sheets, group boxes, panels
// The window of a form, whatever class the form derives from TForm.
std::unique_ptr<ControlPeer> MakeFormPeer(FormView& view, TForm& form);

#pragma once
// The peers: one object per model control that shows it as a widget, keeps the widget in step
// with the model and turns what the user does into the control's User... calls.

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <memory>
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

  void Update(TProperty what) final;
  void ControlDestroyed() override;
  // Lets go of a living control before the widgets go.
  void Detach();

 protected:
  static bool Touches(TProperty what, TProperty property) {
    return what == TProperty::All || what == property;
  }
  // Applies the model's state for one property (or all) to the widgets; signals are blocked.
  virtual void Apply(TProperty what) = 0;
  void ApplyBounds();
  void ApplyVisible();
  void ApplyFocusPolicy();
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
  bool RoutedKey(QObject* watched, QKeyEvent* event);
  std::vector<QPointer<QWidget>> watched_;
  std::vector<QPointer<QWidget>> blocked_;
  std::vector<QWidget*> key_widgets_;
};

// One realised form: its window, the peers of its controls, and the focus chain.
class FormView {
 public:
  FormView(const QtLook& look, TForm& form);
  ~FormView();
  FormView(const FormView&) = delete;
  FormView& operator=(const FormView&) = delete;

  const QtLook& Look() const { return look_; }
  // Null once the form is gone.
  TForm* Form() const { return form_; }
  // Every peer is made and attached; from now on a widget's signal is the user's doing.
  bool Built() const { return built_; }
  QWidget* Window() const { return window_.get(); }
  ControlPeer* PeerOf(const TControl& control) const;
  // As PeerOf, first making the widgets of the page the control stands on, if still deferred.
  ControlPeer* RealizedPeerOf(const TControl& control);
  // The controls of a page are made when the page is first shown (or asked for): most of the
  // window's widgets stand on pages that are not on view at start.
  void RealizeSheet(const TTabSheet& sheet);

  // The model's focus follows the widget that has it (after a page switch, say).
  void FollowFocus();
  // The widget of a control takes the focus, as the Tab key gives it.
  void FocusOn(const TControl& control);
  // The tab order of the model, control by control within each parent.
  void ArrangeTabOrder();
  void FormDestroyed();

 private:
  void Build(TControl& control, ControlPeer* parent);
  // Pictures behind everything, then labels, then the windowed controls.
  void Stack(const TControl& control);
  void AttachFrom(std::size_t first_peer);
  void CollectFocusChain(const TControl& parent, std::vector<QWidget*>& chain) const;

  const QtLook& look_;
  TForm* form_;
  bool built_ = false;
  std::vector<std::unique_ptr<ControlPeer>> peers_;
  std::vector<const TTabSheet*> deferred_;
  std::unordered_map<const TControl*, ControlPeer*> by_control_;
  std::unique_ptr<QWidget> window_;

  friend class ControlPeer;
};

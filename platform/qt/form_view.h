#pragma once
// One realised form: its window, the peers of its controls, and the focus chain.

#include <QWidget>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/controls.h"
#include "platform/qt/control_peer.h"
#include "platform/qt/look.h"

class FormView {
 public:
  // Throws std::logic_error, before any widget is made, when a control of the form is of a
  // kind that no peer shows.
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
};

// Push buttons.

#include <QPushButton>

#include "platform/qt/control_peer.h"

namespace {

// Shows a TButton as a push button: clicks go from the widget to the form's UserClick, and Update
// brings the model's properties back through Apply.
class ButtonPeer : public ControlPeer {
 public:
  ButtonPeer(FormView& view, TButton& button, QWidget* parent)
      : ControlPeer(view, button, new QPushButton(parent)),
        button_(static_cast<QPushButton*>(widget_)) {
    // Auto-default would let a button become the default one just by taking the focus; here the
    // model's Default alone picks it.
    button_->setAutoDefault(false);
    // The base constructor already watches this widget; this call adds its keys, so that Enter is
    // offered to the form before the button sees it.
    Watch(button_, true);
    connect(button_, &QPushButton::clicked, this, [this] {
      // control_ is null once the control is gone or detached, and a click then does nothing.
      auto* button = static_cast<TButton*>(control_);
      if (TForm* form = button ? button->Form() : nullptr) form->UserClick(*button);
    });
  }

  QWidget* FocusWidget() const override { return button_; }

 protected:
  void Apply(TProperty what) override {
    const auto& button = static_cast<TButton&>(*control_);
    if (Touches(what, TProperty::Bounds)) ApplyBounds();
    if (Touches(what, TProperty::Font)) button_->setFont(look_.Font(button.Font()));
    if (Touches(what, TProperty::Font) || Touches(what, TProperty::Color)) {
      // The face keeps the look's own colour unless the button has one of its own.
      if (button.ParentColor()) {
        Paint(*button_, QPalette::ButtonText, button.Font().Color);
      } else {
        Paint(*button_, QPalette::ButtonText, button.Font().Color, QPalette::Button,
              button.Color());
      }
    }
    if (Touches(what, TProperty::Caption)) button_->setText(ToQ(button.Caption()));
    // Drawn as the default; what Enter does is the model's rule.
    if (Touches(what, TProperty::Default)) button_->setDefault(button.Default());
    if (Touches(what, TProperty::Visible)) ApplyVisible();
  }

 private:
  QPushButton* button_;
};

}  // namespace

void EnterButtonPeers(PeerTable& table) {
  EnterPeer<TButton, ButtonPeer>(table);
}

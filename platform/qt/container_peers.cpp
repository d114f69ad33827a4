// The controls that hold others: the form's window, the page control and its tab sheets, group
// boxes, and plain panels.

#include <QGroupBox>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QSvgRenderer>
#include <QTabBar>
#include <QTabWidget>

#include "platform/qt/control_peer.h"
#include "platform/qt/form_view.h"
#include "platform/qt/widgetset.h"

namespace {

QIcon IconFromPicture(const QString& resource) {
  QIcon icon;
  if (resource.isEmpty()) return icon;
  QSvgRenderer renderer(resource);
  if (!renderer.isValid()) return icon;
  // The four sizes the program icon is drawn for.
  for (const int size : {24, 32, 48, 64}) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter);
    painter.end();
    icon.addPixmap(pixmap);
  }
  return icon;
}

Qt::WindowFlags WindowFlags(const TForm& form) {
  Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint;
  if (form.MaximizeButton()) flags |= Qt::WindowMaximizeButtonHint;
  return flags;
}

class FormPeer : public ControlPeer {
 public:
  FormPeer(FormView& view, TForm& form)
      : ControlPeer(view, form, new QWidget(nullptr)),
        flags_(WindowFlags(form)),
        corner_(form.Left(), form.Top()) {
    Watch(widget_, true);
    // Set before the children exist: changing the flags later restyles the whole tree.
    widget_->setWindowFlags(flags_);
    // A taskbar names a minimised window by its icon text: the application, not the caption.
    widget_->setWindowIconText(ToQ(Application.Title()));
  }

  void ControlDestroyed() override {
    ControlPeer::ControlDestroyed();
    view_.FormDestroyed();
  }

 protected:
  void Apply(TProperty what) override {
    const auto& form = static_cast<TForm&>(*control_);
    if (Touches(what, TProperty::Caption)) widget_->setWindowTitle(ToQ(form.Caption()));
    if (Touches(what, TProperty::Bounds) || Touches(what, TProperty::Border)) ApplySize(form);
    // Once shown, the window goes where the model moves it; until then, showing it places it.
    if (Touches(what, TProperty::Bounds)) {
      const QPoint corner(form.Left(), form.Top());
      if (corner != corner_ && widget_->isVisible()) MoveToCorner(form);
      corner_ = corner;
    }
    if (Touches(what, TProperty::Position) && widget_->isVisible()) ApplyPosition(form);
    if (Touches(what, TProperty::BorderIcons)) ApplyFlags(form);
    if (Touches(what, TProperty::Icon)) widget_->setWindowIcon(IconFromPicture(ToQ(form.Icon())));
    if (Touches(what, TProperty::Font)) widget_->setFont(look_.Font(form.Font()));
    if (Touches(what, TProperty::Color) || Touches(what, TProperty::Font)) {
      Paint(*widget_, QPalette::WindowText, form.Font().Color, QPalette::Window, form.Color());
      widget_->setAutoFillBackground(true);
    }
    // The widgetset shows the window first; from then on the model hides and shows it.
    if (what == TProperty::Visible) ApplyShown(form);
  }

 private:
  void ApplySize(const TForm& form) {
    const QSize size = look_.Rect(0, 0, form.ClientWidth(), form.ClientHeight()).size();
    if (form.BorderStyle() == TFormBorderStyle::Single) {
      widget_->setFixedSize(size);
    } else {
      widget_->setMinimumSize(0, 0);
      widget_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
      widget_->resize(size);
    }
  }

  void MoveToCorner(const TForm& form) {
    widget_->move(look_.Px(form.Left()), look_.Px(form.Top()));
  }

  void ApplyPosition(const TForm& form) {
    if (form.Position() == TPosition::Designed) {
      MoveToCorner(form);
    } else if (const QScreen* screen = widget_->screen()) {
      widget_->move(CentredOn(screen->availableGeometry(), widget_->frameGeometry().size()));
    }
  }

  void ApplyFlags(const TForm& form) {
    const Qt::WindowFlags flags = WindowFlags(form);
    if (flags == flags_) return;
    flags_ = flags;
    // New flags hide a window that is shown.
    const bool shown = widget_->isVisible();
    widget_->setWindowFlags(flags_);
    if (shown) widget_->show();
  }

  void ApplyShown(const TForm& form) {
    if (!form.Visible() && widget_->isVisible()) {
      widget_->hide();
      hidden_ = true;
    } else if (form.Visible() && hidden_) {
      widget_->show();
      hidden_ = false;
    }
  }

  Qt::WindowFlags flags_;
  QPoint corner_;        // the model's left and top last applied
  bool hidden_ = false;  // by the model, after the widgetset showed the window
};

class PageControlPeer : public ControlPeer {
 public:
  PageControlPeer(FormView& view, TPageControl& pages, QWidget* parent)
      : ControlPeer(view, pages, new QTabWidget(parent)), tabs_(static_cast<QTabWidget*>(widget_)) {
    // The tab bar switches the pages itself, also when the model sets the active page.
    Watch(tabs_->tabBar(), true, false);
    connect(tabs_, &QTabWidget::currentChanged, this, [this](int index) { UserSelected(index); });
    // A page made on demand must exist before the tab widget moves the focus onto it.
    connect(tabs_, &QTabWidget::tabBarClicked, this, [this](int index) { Realize(index); });
  }

  // A click on a tab gives the strip the focus, so that Left and Right turn the pages next.
  QWidget* FocusWidget() const override { return tabs_->tabBar(); }
  void Adopt(ControlPeer& child) override;
  bool StacksChildren() const override { return false; }

 protected:
  void Apply(TProperty what) override {
    const auto& pages = static_cast<TPageControl&>(*control_);
    if (Touches(what, TProperty::Bounds)) ApplyBounds();
    // Its colour shows on its pages, which inherit it; the strip's text takes its font colour.
    if (Touches(what, TProperty::Font)) {
      tabs_->setFont(look_.Font(pages.Font()));
      Paint(*tabs_->tabBar(), QPalette::WindowText, pages.Font().Color);
    }
    if (Touches(what, TProperty::ActivePage) && pages.ActivePage()) {
      view_.RealizeSheet(*pages.ActivePage());
      if (ControlPeer* page = view_.PeerOf(*pages.ActivePage())) {
        tabs_->setCurrentWidget(page->Widget());
      }
    }
    if (Touches(what, TProperty::Visible)) ApplyVisible();
  }

 private:
  TTabSheet* SheetAt(int index) const {
    auto* pages = static_cast<TPageControl*>(control_);
    if (!pages) return nullptr;
    QWidget* page_widget = tabs_->widget(index);
    for (TTabSheet* sheet : pages->Pages()) {
      ControlPeer* page = view_.PeerOf(*sheet);
      if (page && page->Widget() == page_widget) return sheet;
    }
    return nullptr;
  }

  void Realize(int index) {
    if (TTabSheet* sheet = SheetAt(index)) view_.RealizeSheet(*sheet);
  }

  void UserSelected(int index) {
    if (!control_ || !view_.Built()) return;
    if (TTabSheet* sheet = SheetAt(index))
      static_cast<TPageControl*>(control_)->UserSelectPage(sheet);
    view_.FollowFocus();
  }

  QTabWidget* tabs_;
};

class SheetPeer : public ControlPeer {
 public:
  // The widget has no parent until the page control takes it as a page.
  SheetPeer(FormView& view, TTabSheet& sheet, QWidget*)
      : ControlPeer(view, sheet, new QWidget(nullptr)) {
    widget_->setAutoFillBackground(true);
  }
  void SetTabs(QTabWidget* tabs) { tabs_ = tabs; }

 protected:
  // The tab widget lays out its pages: a sheet's bounds are the page control's to set.
  void Apply(TProperty what) override {
    const auto& sheet = static_cast<TTabSheet&>(*control_);
    if (Touches(what, TProperty::Font)) widget_->setFont(look_.Font(sheet.Font()));
    if (Touches(what, TProperty::Color) || Touches(what, TProperty::Font)) {
      Paint(*widget_, QPalette::WindowText, sheet.Font().Color, QPalette::Window, sheet.Color());
    }
    if (!tabs_) return;
    const int index = tabs_->indexOf(widget_);
    if (Touches(what, TProperty::Caption)) tabs_->setTabText(index, ToQ(sheet.Caption()));
    if (Touches(what, TProperty::Visible)) tabs_->setTabVisible(index, sheet.Visible());
  }

 private:
  QTabWidget* tabs_ = nullptr;
};

void PageControlPeer::Adopt(ControlPeer& child) {
  if (auto* sheet = dynamic_cast<SheetPeer*>(&child)) {
    tabs_->addTab(sheet->Widget(), QString());
    sheet->SetTabs(tabs_);
  }
}

class GroupBoxPeer : public ControlPeer {
 public:
  GroupBoxPeer(FormView& view, TGroupBox& box, QWidget* parent)
      : ControlPeer(view, box, new QGroupBox(parent)), box_(static_cast<QGroupBox*>(widget_)) {}

 protected:
  void Apply(TProperty what) override {
    const auto& box = static_cast<TGroupBox&>(*control_);
    if (Touches(what, TProperty::Bounds)) ApplyBounds();
    if (Touches(what, TProperty::Font)) box_->setFont(look_.Font(box.Font()));
    if (Touches(what, TProperty::Font) || Touches(what, TProperty::Color)) {
      Paint(*box_, QPalette::WindowText, box.Font().Color, QPalette::Window, box.Color());
      box_->setAutoFillBackground(!box.ParentColor());
    }
    if (Touches(what, TProperty::Caption)) box_->setTitle(ToQ(box.Caption()));
    if (Touches(what, TProperty::Visible)) ApplyVisible();
  }

 private:
  QGroupBox* box_;
};

// A plain control, of no kind with a widget of its own: an area for its children.
class PanelPeer : public ControlPeer {
 public:
  PanelPeer(FormView& view, TControl& control, QWidget* parent)
      : ControlPeer(view, control, new QWidget(parent)) {}

 protected:
  void Apply(TProperty what) override {
    if (Touches(what, TProperty::Bounds)) ApplyBounds();
    if (Touches(what, TProperty::Font)) widget_->setFont(look_.Font(control_->Font()));
    if (Touches(what, TProperty::Font) || Touches(what, TProperty::Color)) {
      Paint(*widget_, QPalette::WindowText, control_->Font().Color, QPalette::Window,
            control_->Color());
      widget_->setAutoFillBackground(!control_->ParentColor());
    }
    if (Touches(what, TProperty::Visible)) ApplyVisible();
  }
};

}  // namespace

std::unique_ptr<ControlPeer> MakeFormPeer(FormView& view, TForm& form) {
  return std::make_unique<FormPeer>(view, form);
}

void EnterContainerPeers(PeerTable& table) {
  EnterPeer<TPageControl, PageControlPeer>(table);
  EnterPeer<TTabSheet, SheetPeer>(table);
  EnterPeer<TGroupBox, GroupBoxPeer>(table);
  EnterPeer<TControl, PanelPeer>(table);
}

// Qt widgets built from the description of a window.
#include "dialogs/form_builder.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

#include "dialogs/line_edit_accessible.h"
#include "draw/japanese_font.h"
#include "draw/qpainter_canvas.h"

namespace numbario {

namespace {

QStringList Items(const FormDesc& form, const ControlDesc& c) {
  QStringList items;
  for (const std::string& item : ItemsOf(form, c)) items << ToQString(item);
  return items;
}

QLabel* Note(const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setWordWrap(true);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // A label paints no background of its own by default, so without this the red set below would
  // not be seen.
  label->setAutoFillBackground(true);
  QPalette pal = label->palette();
  pal.setColor(QPalette::Window, Qt::red);
  label->setPalette(pal);
  return label;
}

QFrame* Bevel(QWidget* parent) {
  auto* frame = new QFrame(parent);
  frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
  return frame;
}

// A sunken panel that shows a line of text.
QLabel* Panel(const QString& text, QWidget* parent) {
  auto* panel = new QLabel(text, parent);
  panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  panel->setIndent(4);
  return panel;
}

// Only creates the widget its kind calls for. BuildForm gives it its name, font and place
// afterwards.
QWidget* Make(const FormDesc& form, const ControlDesc& c, QWidget* parent) {
  const QString text = ToQString(TextOf(form, c));
  switch (c.kind) {
    case ControlKind::Group: return new QGroupBox(text, parent);
    case ControlKind::Radios: return new RadioGroup(text, Items(form, c), c.columns, parent);
    case ControlKind::ColorButton: {
      auto* button = new QPushButton(text, parent);
      button->setAutoDefault(true);  // Enter on a focused colour button clicks it, not OK
      return button;
    }
    case ControlKind::Swatch: return new ColorSwatch(c.design, parent);
    case ControlKind::Label: return new QLabel(text, parent);
    case ControlKind::Note: return Note(text, parent);
    case ControlKind::CountEdit:
    case ControlKind::TextEdit: {
      InstallLineEditAccessible();
      auto* edit = new QLineEdit(text, parent);
      edit->setMaxLength(c.maxLength);
      return edit;
    }
    case ControlKind::CheckBox: return new QCheckBox(text, parent);
    case ControlKind::OkButton: {
      auto* ok = new QPushButton(text, parent);
      // Enter presses this button unless a button with autoDefault has the focus.
      ok->setDefault(true);
      return ok;
    }
    case ControlKind::CancelButton: return new QPushButton(text, parent);
    case ControlKind::Bevel: return Bevel(parent);
    case ControlKind::Panel: return Panel(text, parent);
    case ControlKind::Image: return new QLabel(parent);
  }
  // Reached only for a kind that no case names; the caller still gets a widget and never null.
  return new QWidget(parent);
}

}  // namespace

ColorSwatch::ColorSwatch(TColor design, QWidget* parent) : QWidget(parent), color_(design) {}

void ColorSwatch::setBrushColor(TColor color) {
  // The same colour again causes no repaint.
  if (color == color_) return;
  color_ = color;
  update();
}

void ColorSwatch::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), ToQColor(color_));
  p.setPen(Qt::black);
  // A one-pixel outline reaches one pixel past the given width and height. For a 20 x 10 swatch
  // the rectangle is 19 x 9, which draws columns 0 to 19 and rows 0 to 9, all inside.
  p.drawRect(rect().adjusted(0, 0, -1, -1));
}

// Makes one button per item and chooses the first. The group's clicked signal comes from the
// buttons' clicked, so it tells of the user's clicks and not of setItemIndex; toggled fires for
// both, which keeps the Tab stop right either way.
RadioGroup::RadioGroup(const QString& caption, const QStringList& items, int columns, QWidget* parent)
    : QGroupBox(caption, parent), columns_(columns < 1 ? 1 : columns) {
  for (int i = 0; i < items.size(); ++i) {
    auto* b = new QRadioButton(items[i], this);
    connect(b, &QRadioButton::clicked, this, [this, i] { emit clicked(i); });
    connect(b, &QRadioButton::toggled, this, [this] { updateTabStop(); });
    buttons_.push_back(b);
  }
  // With no items this does nothing, and itemIndex() stays at -1.
  setItemIndex(0);
  updateTabStop();
  arrange();
}

// Tab enters the group at its chosen item; the arrow keys move between items.
void RadioGroup::updateTabStop() {
  // The items not chosen can still take the focus by a mouse click. When the choice moves, this
  // runs for the button switched off and the one switched on, and the last run sees the final
  // state.
  for (QRadioButton* b : buttons_) b->setFocusPolicy(b->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
}

int RadioGroup::itemIndex() const {
  for (std::size_t i = 0; i < buttons_.size(); ++i) {
    if (buttons_[i]->isChecked()) return static_cast<int>(i);
  }
  return -1;
}

// An index out of range is ignored and the present choice stays.
void RadioGroup::setItemIndex(int index) {
  if (index >= 0 && index < count()) buttons_[static_cast<std::size_t>(index)]->setChecked(true);
}

void RadioGroup::resizeEvent(QResizeEvent* event) {
  QGroupBox::resizeEvent(event);
  arrange();
}

// ArrangeItems works out the boxes from the group's size, the columns, the width each button asks
// for and the text height. Box i belongs to button i, so the order of the two lists must agree.
void RadioGroup::arrange() {
  std::vector<int> needs;
  for (const QRadioButton* b : buttons_) needs.push_back(b->sizeHint().width());
  const std::vector<Box> boxes = ArrangeItems(width(), height(), columns_, needs, QFontMetrics(font()).height());
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    buttons_[i]->setGeometry(boxes[i].x, boxes[i].y, boxes[i].w, boxes[i].h);
  }
}

// Gives null for an unknown name, which callers use as a test.
QWidget* FormWidgets::widget(std::string_view name) const {
  for (const auto& [n, w] : byName_) {
    if (n == name) return w;
  }
  return nullptr;
}

// Works in three passes: make the widgets, relate the labels to them, then chain the Tab order.
// The later passes look widgets up by name, so a label may belong to a control that is described
// after it.
FormWidgets BuildForm(QWidget* window, const FormDesc& form) {
  window->setObjectName(ToQString(form.name));
  window->setWindowTitle(ToQString(form.caption));
  window->setFont(JapaneseUiFont(form.fontHeight));
  Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint;
  if (form.resizable) {
    window->setWindowFlags(flags | Qt::WindowMinMaxButtonsHint);
    window->resize(form.clientWidth, form.clientHeight);
  } else {
    window->setWindowFlags(flags);
    window->setFixedSize(form.clientWidth, form.clientHeight);
  }

  FormWidgets widgets;
  for (const ControlDesc& c : form.controls) {
    // A parent has to be described before its children. A name not found yet puts the control
    // directly on the window.
    QWidget* parent = c.parent.empty() ? window : widgets.widget(c.parent);
    QWidget* w = Make(form, c, parent ? parent : window);
    w->setObjectName(ToQString(c.name));
    // A height of 0 leaves the control with the font it inherits from its parent.
    if (c.fontHeight > 0) w->setFont(JapaneseUiFont(c.fontHeight));
    // The box is relative to the parent widget, so a control inside a group is placed from the
    // group's corner.
    w->setGeometry(c.box.x, c.box.y, c.box.w, c.box.h);
    widgets.add(c.name, w);
  }

  // What a screen reader reads for a control or the dialog, as the description relates them.
  for (const ControlDesc& c : form.controls) {
    auto* label = widgets.get<QLabel>(c.name);
    if (!label) continue;
    if (!c.labelFor.empty()) label->setBuddy(widgets.widget(c.labelFor));
    if (c.describesForm) window->setAccessibleDescription(label->text());
  }

  // A radio group is one stop: all its items stand in the chain, only the chosen one takes Tab.
  QWidget* previous = nullptr;
  // Each widget is linked to the one before it: an edit, a group of three and a button give edit,
  // item 0, item 1, item 2, button. A name without a widget adds nothing, and the chain goes on
  // from the last one found.
  for (std::string_view stop : form.tabOrder) {
    std::vector<QWidget*> chain;
    if (auto* group = widgets.get<RadioGroup>(stop)) {
      for (int i = 0; i < group->count(); ++i) chain.push_back(group->button(i));
    } else if (QWidget* w = widgets.widget(stop)) {
      chain.push_back(w);
    }
    for (QWidget* w : chain) {
      if (previous) QWidget::setTabOrder(previous, w);
      previous = w;
    }
  }
  return widgets;
}

void FocusFirst(const FormDesc& form, const FormWidgets& widgets) {
  QWidget* first = widgets.widget(form.firstFocus);
  // The focus goes to a button, not to the group: the chosen item, or item 0 when itemIndex() is
  // -1.
  if (auto* group = qobject_cast<RadioGroup*>(first)) first = group->button(std::max(0, group->itemIndex()));
  if (first) first->setFocus(Qt::OtherFocusReason);
}

void CentreOnScreen(QWidget* window) {
  QScreen* screen = window->screen();
  if (!screen) return;
  QRect box = window->frameGeometry();
  // The frame with its title bar is centred in the area that the desktop leaves free. move() also
  // places the frame's corner, so the two agree.
  box.moveCenter(screen->availableGeometry().center());
  window->move(box.topLeft());
}

}  // namespace numbario

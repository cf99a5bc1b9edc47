// The one builder of the dialogs and the version box from their description, and its own widgets.
#pragma once

#include <QGroupBox>
#include <QRadioButton>
#include <QStringList>
#include <string_view>
#include <utility>
#include <vector>

#include "drills/drill_state.h"
#include "forms/forms.h"

namespace numbario {

// A colour swatch: a rectangle with a thin black outline, filled with its brush colour.
class ColorSwatch : public QWidget {
  Q_OBJECT
 public:
  ColorSwatch(TColor design, QWidget* parent);
  TColor brushColor() const { return color_; }
  void setBrushColor(TColor color);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  TColor color_;
};

// A captioned group of radio buttons, arranged by ArrangeItems, with one item index.
class RadioGroup : public QGroupBox {
  Q_OBJECT
 public:
  RadioGroup(const QString& caption, const QStringList& items, int columns, QWidget* parent);
  int itemIndex() const;
  void setItemIndex(int index);
  QRadioButton* button(int index) const { return buttons_.at(static_cast<std::size_t>(index)); }
  int count() const { return static_cast<int>(buttons_.size()); }

 signals:
  void clicked(int index);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void arrange();
  void updateTabStop();
  std::vector<QRadioButton*> buttons_;
  int columns_;
};

// The widgets of a built form by control name.
class FormWidgets {
 public:
  QWidget* widget(std::string_view name) const;
  template <class T>
  T* get(std::string_view name) const {
    return qobject_cast<T*>(widget(name));
  }
  void add(std::string_view name, QWidget* w) { byName_.emplace_back(name, w); }

 private:
  std::vector<std::pair<std::string_view, QWidget*>> byName_;
};

// Gives `window` the form's name, caption, font, size and border, builds its controls in their
// places and chains their tab order.
FormWidgets BuildForm(QWidget* window, const FormDesc& form);

// Focuses the form's first-focus control; a radio group on its chosen item.
void FocusFirst(const FormDesc& form, const FormWidgets& widgets);

// Centres a top-level window, frame included, on the available area of its screen.
void CentreOnScreen(QWidget* window);

}  // namespace numbario

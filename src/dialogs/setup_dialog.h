// What the eight setup dialogs share: colour group and swatches, count field, OK and Cancel.
#pragma once

#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "drills/dialog_ok.h"
#include "drills/drill_state.h"
#include "drills/random_source.h"

namespace numbario {

// What a setup dialog asks of the main window.
class CardWindow {
 public:
  virtual ~CardWindow() = default;
  // Redraws the current card of the running drill, or nothing when none runs.
  virtual void PaintBox1Paint() = 0;
};

struct DrillContext {
  DrillState& state;
  RandomSource& random;
  CardWindow& window;
};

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

// A captioned group of radio buttons laid out column by column, with one item index.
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

// Grows a label, never shrinks it, so that the widest of `texts` is whole in it: a word-wrapping
// label only in height (to its wrapped text), any other to the text's width and a line's height.
void GrowToText(QLabel* label, const QStringList& texts);
// Widens a check box or radio button, never narrows it, so that its caption is whole.
void WidenToCaption(QAbstractButton* button);

// One colour button of the colour group and the swatch beside it.
struct ColorRow {
  const char* button;        // object name of the button
  const char* caption;
  QRect buttonPlace;         // inside the group
  const char* swatch;        // object name of the swatch
  QRect swatchPlace;
  TColor DrillState::*variable;
  TColor design;             // the swatch's colour until the dialog first syncs
};

// The three rows most dialogs share: question text, answer text and screen colour.
std::span<const ColorRow> QuestionAnswerScreenRows();

class SetupDialog : public QDialog {
  Q_OBJECT
 public:
  // The colour chooser returns the accepted colour, or nothing when cancelled.
  using ColorChooser = std::function<std::optional<TColor>(QWidget* parent, TColor initial)>;
  using ErrorBox = std::function<void(QWidget* parent, const QString& message)>;

  // Seams for tests: replace the modal chooser and error box (an empty function restores them).
  static void setColorChooser(ColorChooser chooser);
  static void setErrorBox(ErrorBox box);

  QPushButton* BitBtn1 = nullptr;  // OK
  QPushButton* BitBtn2 = nullptr;  // Cancel

  // Copies the colour set into the swatches; runs whenever the dialog becomes active.
  void FormActivate();

 protected:
  SetupDialog(DrillContext context, QWidget* parent, const QString& caption, QSize clientSize, int fontHeight);

  // Builds the colour group "色の設定" with its buttons and swatches.
  QGroupBox* addColorGroup(QRect place, std::span<const ColorRow> rows);
  ColorSwatch* swatch(const char* name) const;
  QPushButton* colorButton(const char* name) const;

  void addOkCancel(QRect okPlace, QRect cancelPlace);
  QLabel* addNote(QRect place, const QString& text);

  // The count field with its label before and its label after (both in the 17-pixel font).
  struct CountField {
    QLabel* Label2;
    QLineEdit* edtQuestNum;
    QLabel* lbQuestNum;
  };
  CountField addCountField(QRect labelPlace, QRect editPlace, QRect afterPlace, const QString& afterText);

  // OK through the shared rule of drill `kind`: on a count that is no integer the error box shows
  // and the dialog closes with nothing of the drill changed; otherwise the count field shows what
  // the rule wrote back, the dialog closes and the run starts at card 1, drawn. True when it started.
  bool runOk(std::int32_t kind, const DialogChoices& choices, QLineEdit* countField = nullptr);

  virtual void BitBtn1Click() = 0;
  void BitBtn2Click();

  void showEvent(QShowEvent* event) override;
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

  DrillContext ctx_;

 private:
  void chooseColor(const ColorRow& row);

  std::vector<ColorRow> colorRows_;
  TColor lastChosen_ = clBlack;  // the chooser opens on the colour last accepted in this dialog
};

}  // namespace numbario

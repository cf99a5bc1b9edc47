// The main window: menu, key handling and the card surface that fills it.
#pragma once

#include <QMainWindow>
#include <QWidget>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/click_gate.h"
#include "dialogs/setup_dialog.h"
#include "draw/japanese_font.h"
#include "draw/qpainter_canvas.h"
#include "drills/deck.h"
#include "drills/drill_state.h"
#include "drills/random_source.h"

class QAction;
class QMenu;

namespace numbario {

class TOkDlg;
class TfrmDeckCode;
class SetupDialog;

// The virtual-key code the step rule sees for a Qt key: 13 for Return and Enter, 27 for Escape.
int VirtualKeyOf(int qtKey);

// The surface the cards are drawn on. It never takes the keyboard focus.
class TPaintBox : public QWidget {
  Q_OBJECT
 public:
  TPaintBox(const DrillState& state, CellFonts& fonts, QWidget* parent);

  // Which clicks step: the main window tells it when it comes to the front and when it is used.
  ClickGate& clicks() { return clicks_; }

  // What the card shown says, for assistive technology ("" while no card is shown).
  std::string spokenText() const;

 signals:
  void resized();
  // A left click or a tap asks for Enter, a right click for Esc, once the window is in use.
  void stepKey(int key);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  const DrillState& state_;
  CellFonts& fonts_;
  LayerCache layers_;
  ClickGate clicks_;
};

class TForm1 : public QMainWindow, public CardWindow {
  Q_OBJECT
 public:
  // FormCreate: the generator, the colour defaults, no drill; then the dialogs in their order.
  TForm1(DrillState& state, RandomSource& random);
  ~TForm1() override;

  void PaintBox1Paint() override;
  void DeckDealt(const std::optional<DeckSpec>& deck) override;
  void FormKeyDown(int key);
  // Deals a deck by what names it and starts it at card 1, as its drill's OK would; its setup
  // dialog shows its choices from now on.
  void StartDeck(const DeckSpec& deck);
  // The running deck again from card 1.
  void ReplayDeck();
  // The running deck's worksheet and answer key, in Qt's print preview.
  void PrintDeck();
  // The running deck's code; "" while none runs.
  std::string DeckCodeText() const;
  // F11: full screen on the window's screen, without the menu bar, and back.
  void ToggleFullScreen();

  DrillState& state() { return state_; }
  TPaintBox* PaintBox1 = nullptr;

  QMenu* FileMenu = nullptr;
  QMenu* SettingMenu = nullptr;
  QMenu* Help1 = nullptr;
  QAction* ExitMenu = nullptr;
  QAction* ReplayMenu = nullptr;
  QAction* PrintMenu = nullptr;

  // The setup dialog of drill `kind`, or nullptr for no drill.
  SetupDialog* setupDialogOf(std::int32_t kind) const;
  TOkDlg* OkDlg = nullptr;
  TfrmDeckCode* frmDeckCode = nullptr;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void buildMenu();
  // Whether a deck of at least one card runs: what 同じ問題をもう一度 and 印刷... need.
  bool DeckHasCards() const;
  void ExitMenuClick();
  void focusWindowChanged(QWindow* now);
  bool isOwnWindow(const QWindow* window) const;

  DrillState& state_;
  RandomSource& random_;
  CellFonts fonts_;
  bool centred_ = false;
  bool lastFocusOwn_ = false;  // whether the window that last had the keyboard was this program's
  std::optional<DeckSpec> deck_;  // what names the running deck
  std::vector<QAction*> deckActions_;  // enabled only while a deck of cards runs
};

}  // namespace numbario

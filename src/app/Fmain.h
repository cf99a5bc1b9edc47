// The main window: menu, key handling and the card surface that fills it.
#pragma once

#include <QElapsedTimer>
#include <QMainWindow>
#include <QTimer>
#include <QWidget>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/click_gate.h"
#include "dialogs/setup_dialog.h"
#include "draw/japanese_font.h"
#include "draw/qpainter_canvas.h"
#include "drills/card_session.h"
#include "drills/drill_state.h"
#include "drills/random_source.h"

class QAction;
class QMenu;

namespace numbario {

class TOkDlg;
class TfrmDeckCode;
class TfrmLesson;
class TShareScreen;
class TfrmReview;
class TfrmSolo;
class TSoloScreen;
class SetupDialog;

// A Qt key by the name the key table knows it by: "Enter" for Return and Enter, "Escape", "F11",
// "PageDown", or the character it types ("" when it types none and has no name here).
std::string KeyNameOf(int qtKey, const QString& text = QString());

// The virtual-key code the step rule sees for a Qt key: 13 for Return and Enter, 27 for Escape.
int VirtualKeyOf(int qtKey);

// The surface the cards are drawn on. It never takes the keyboard focus.
class TPaintBox : public QWidget {
  Q_OBJECT
 public:
  TPaintBox(const CardSession& session, CellFonts& fonts, QWidget* parent);

  // Which clicks step: the main window tells it when it comes to the front and when it is used.
  ClickGate& clicks() { return clicks_; }

  // What the card shown says, for assistive technology ("" while no card is shown).
  std::string spokenText() const;

 signals:
  void resized();
  // A left click or a tap asks for Enter, a right click for Esc, once the window is in use.
  void stepKey(const QString& key);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  const CardSession& session_;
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
  // Every key press at the card: the step rule and what else the key table gives it, then a redraw.
  void FormKeyDown(const KeyPress& key);
  // Deals a deck by what names it and starts it at card 1, as its drill's OK would; its setup
  // dialog shows its choices from now on.
  void StartDeck(const DeckSpec& deck);
  // The running deck again from card 1.
  void ReplayDeck();
  // 「ふりかえり」 over the running deck, modal; its 「しるしの問題で始める」 deals the marked cards.
  void ReviewDeck();
  // The running deck's worksheet and answer key, in Qt's print preview.
  void PrintDeck();
  // The running deck's code; "" while none runs.
  std::string DeckCodeText() const;
  // 「みんなの端末で」: the running deck's code over the whole window, until Esc or 「とじる」.
  void ShowShareScreen();
  // F11: full screen on the window's screen, without the menu bar, and back.
  void ToggleFullScreen();

  DrillState& state() { return session_.state(); }
  CardSession& session() { return session_; }
  TPaintBox* PaintBox1 = nullptr;

  QMenu* FileMenu = nullptr;
  QMenu* SettingMenu = nullptr;
  QMenu* Help1 = nullptr;
  QAction* ExitMenu = nullptr;
  QAction* ReplayMenu = nullptr;
  QAction* PrintMenu = nullptr;
  QAction* ShareMenu = nullptr;
  TShareScreen* frmShare = nullptr;

  // The setup dialog of drill `kind`, or nullptr for no drill.
  SetupDialog* setupDialogOf(std::int32_t kind) const;
  TOkDlg* OkDlg = nullptr;
  TfrmDeckCode* frmDeckCode = nullptr;
  TfrmLesson* frmLesson = nullptr;

  // The pace: takes the steps the session says are due by its clock and redraws; the timer is set
  // for the next one after every draw. The session's clock is the window's monotonic one until a
  // test scripts it (CardSession::SetClock).
  void PaceTick();
  QTimer* PaceTimer = nullptr;
  TfrmReview* frmReview = nullptr;  // made at the first 「ふりかえり」
  TfrmSolo* frmSolo = nullptr;
  TSoloScreen* soloScreen = nullptr;  // over the card while a solo deck runs

 protected:
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void buildMenu();
  void ExitMenuClick();
  void focusWindowChanged(QWindow* now);
  bool isOwnWindow(const QWindow* window) const;
  // Enables the entries that need a running deck by what the session says.
  void pullEntries();
  void schedulePace();

  CardSession session_;
  CellFonts fonts_;
  QElapsedTimer clock_;
  bool centred_ = false;
  bool lastFocusOwn_ = false;  // whether the window that last had the keyboard was this program's
  std::vector<QAction*> deckActions_;  // the entries that need a running deck
};

}  // namespace numbario

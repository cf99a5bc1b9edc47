// The desktop's ひとりで練習 window and its solo screen over the main window, built from their descriptions.
#pragma once

#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "dialogs/form_builder.h"
#include "draw/layer_cache.h"
#include "draw/qpainter_canvas.h"
#include "drills/card_session.h"
#include "forms/solo_screen.h"

class QPushButton;

namespace numbario {

// ひとりで練習: OK starts the solo deck its code names, or shows why not in the error box and stays open.
class TfrmSolo : public QDialog {
  Q_OBJECT
 public:
  // Starts the solo deck; gives the error box's text, and changes nothing, when the code names none.
  using Start = std::function<std::optional<std::string>(const std::string& code, const SoloOptions& options,
                                                         bool showTime)>;
  using ErrorBox = std::function<void(QWidget* parent, const QString& message)>;
  TfrmSolo(Start start, QWidget* parent);
  void setErrorBox(ErrorBox box) { errorBox_ = std::move(box); }
  const FormWidgets& widgets() const { return widgets_; }
  void BitBtn1Click();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  FormWidgets widgets_;
  Start start_;
  ErrorBox errorBox_;
};

// The solo card: the face the run shows, which a screen reader knows by what the screen says now
// (the card, a result, the end).
class TSoloCard : public QWidget {
 public:
  TSoloCard(CardSession& session, CellFonts& fonts, QWidget* screen);
  QString spokenText() const { return words_; }
  void setSpokenText(const QString& words) { words_ = words; }
  // Whether the keys act on the card: its screen has the focus in the active window.
  bool hasKeys() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  CardSession& session_;
  CellFonts& fonts_;
  QString words_;
};

// The solo screen over the whole of the main window's client: the card, the pad or the marks, the end.
class TSoloScreen : public QWidget {
  Q_OBJECT
 public:
  TSoloScreen(CardSession& session, CellFonts& fonts, QWidget* parent);
  // Shows the screen on the session's solo run.
  void open();
  // A press by a button's or a key's name, at the time the screen's clock reads.
  void press(const std::string& name);
  // The time seam: what the screen's clock reads, in milliseconds (a test sets its own).
  void setClock(std::function<std::int64_t()> clock) { clock_ = std::move(clock); }
  std::int64_t now() const { return clock_(); }
  // The time passes (the screen's timer calls it): the limit, ○'s moment, the clock shown.
  void tick();
  QPushButton* button(SoloScreen screen, std::string_view name) const;
  TSoloCard* card() const { return card_; }
  const SoloView& view() const { return view_; }
  QString endText() const;

 signals:
  void closed();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  // Tab and Shift+Tab go round the screen's own buttons and never behind it.
  bool focusNextPrevChild(bool next) override;

 private:
  void show(const SoloView& view);
  void layOut();
  void layOutEnd(int gap, const QFont& big);

  CardSession& session_;
  CellFonts& fonts_;
  TSoloCard* card_ = nullptr;
  QLabel* mark_ = nullptr;
  QLabel* fields_ = nullptr;
  QLabel* time_ = nullptr;
  QLabel* end_ = nullptr;
  QWidget* tiles_ = nullptr;
  std::map<SoloScreen, QWidget*> panels_;
  QTimer timer_;
  QElapsedTimer elapsed_;
  std::function<std::int64_t()> clock_;
  SoloView view_;
};

}  // namespace numbario

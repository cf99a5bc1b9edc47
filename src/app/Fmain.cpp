// The main window.
#include "app/Fmain.h"

#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QWindow>

#include "app/FOkDialog.h"
#include "app/app_icon.h"
#include "dialogs/F3Option.h"
#include "dialogs/F99Option.h"
#include "dialogs/FM2Option.h"
#include "dialogs/FNumOption.h"
#include "dialogs/FP2Option.h"
#include "dialogs/FW99Option.h"
#include "dialogs/FWhatOption.h"
#include "dialogs/Fclock.h"
#include "draw/faces.h"
#include "draw/qpainter_canvas.h"

namespace numbario {

int VirtualKeyOf(int qtKey) {
  switch (qtKey) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return kKeyEnter;
    case Qt::Key_Escape: return kKeyEscape;
    default: return (qtKey == kKeyEnter || qtKey == kKeyEscape) ? 0 : qtKey;
  }
}

TPaintBox::TPaintBox(const DrillState& state, CellFonts& fonts, QWidget* parent)
    : QWidget(parent), state_(state), fonts_(fonts) {
  setObjectName(QStringLiteral("PaintBox1"));
  setFocusPolicy(Qt::NoFocus);
  setMouseTracking(true);  // a pointer moved over the card shows the window is in use
  // A card covers the whole surface, so Qt need not clear it first.
  setAttribute(Qt::WA_OpaquePaintEvent, IsDrawingKind(state_.CardKind));
}

void TPaintBox::paintEvent(QPaintEvent*) {
  setAttribute(Qt::WA_OpaquePaintEvent, IsDrawingKind(state_.CardKind));
  if (!IsDrawingKind(state_.CardKind)) return;
  QPainter painter(this);
  QPainterCanvas canvas(painter, fonts_, &layers_);
  PaintCard(state_, canvas, width(), height());
}

void TPaintBox::mousePressEvent(QMouseEvent* event) {
  const bool stepping = event->button() == Qt::LeftButton || event->button() == Qt::RightButton;
  if (stepping && !clicks_.Press(isActiveWindow(), event->timestamp())) return;
  if (event->button() == Qt::LeftButton) {
    emit stepKey(kKeyEnter);
  } else if (event->button() == Qt::RightButton) {
    emit stepKey(kKeyEscape);
  } else {
    QWidget::mousePressEvent(event);
  }
}

void TPaintBox::mouseMoveEvent(QMouseEvent* event) {
  if (event->buttons() == Qt::NoButton) clicks_.PointerMoved(event->timestamp());
  QWidget::mouseMoveEvent(event);
}

void TPaintBox::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  emit resized();
}

TForm1::TForm1(DrillState& state, RandomSource& random)
    : state_(state), random_(random), fonts_(JapaneseGothicFamily()) {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QString::fromUtf8(kWindowCaption.data(), static_cast<qsizetype>(kWindowCaption.size())));
  QGuiApplication::setWindowIcon(AppIcon());
  setFont(JapaneseUiFont(15));
  setFocusPolicy(Qt::StrongFocus);
  SetColorDefaults(state_);

  PaintBox1 = new TPaintBox(state_, fonts_, this);
  setCentralWidget(PaintBox1);
  connect(PaintBox1, &TPaintBox::resized, this, [this] { SettleForDraw(state_, PaintBox1->width(), PaintBox1->height()); });
  connect(PaintBox1, &TPaintBox::stepKey, this, &TForm1::FormKeyDown);
  connect(qApp, &QGuiApplication::focusWindowChanged, this, &TForm1::focusWindowChanged);
  buildMenu();

  const DrillContext ctx{state_, random_, *this};
  frmClockOption = new TfrmClockOption(ctx, this);
  frm3Option = new Tfrm3Option(ctx, this);
  frmM2Option = new TfrmM2Option(ctx, this);
  frmP2Option = new TfrmP2Option(ctx, this);
  frmWhatOption = new TfrmWhatOption(ctx, this);
  frmNumOption = new TfrmNumOption(ctx, this);
  OkDlg = new TOkDlg(this);
  frm99Option = new Tfrm99Option(ctx, this);
  frmW99Option = new TfrmW99Option(ctx, this);

  // The card surface is 775 x 514 at first show.
  resize(775, 514 + menuBar()->sizeHint().height());
}

TForm1::~TForm1() = default;

void TForm1::buildMenu() {
  FileMenu = menuBar()->addMenu(QStringLiteral("ﾌｧｲﾙ(&F)"));
  FileMenu->setObjectName(QStringLiteral("FileMenu"));
  SettingMenu = FileMenu->addMenu(QStringLiteral("設定"));
  SettingMenu->setObjectName(QStringLiteral("SettingMenu"));
  auto show = [this](QAction* a, auto getter) {
    connect(a, &QAction::triggered, this, [this, getter] { getter(this)->exec(); });
  };
  N1101 = SettingMenu->addAction(QStringLiteral("1から10までの数"));
  N3 = SettingMenu->addAction(QStringLiteral("いくつといくつ"));
  N21 = SettingMenu->addAction(QStringLiteral("2つの数のたし算"));
  N2 = SettingMenu->addAction(QStringLiteral("２つの数のひき算"));
  N4 = SettingMenu->addAction(QStringLiteral("３つの数の計算"));
  N5 = SettingMenu->addAction(QStringLiteral("時計の読み方"));
  N7 = SettingMenu->addAction(QStringLiteral("九九"));
  w1 = SettingMenu->addAction(QStringLiteral("わり算九九"));
  show(N1101, [](TForm1* f) -> QDialog* { return f->frmNumOption; });
  show(N3, [](TForm1* f) -> QDialog* { return f->frmWhatOption; });
  show(N21, [](TForm1* f) -> QDialog* { return f->frmP2Option; });
  show(N2, [](TForm1* f) -> QDialog* { return f->frmM2Option; });
  show(N4, [](TForm1* f) -> QDialog* { return f->frm3Option; });
  show(N5, [](TForm1* f) -> QDialog* { return f->frmClockOption; });
  show(N7, [](TForm1* f) -> QDialog* { return f->frm99Option; });
  show(w1, [](TForm1* f) -> QDialog* { return f->frmW99Option; });
  FileMenu->addSeparator()->setObjectName(QStringLiteral("N1"));
  ExitMenu = FileMenu->addAction(QStringLiteral("終了(&X)"));
  connect(ExitMenu, &QAction::triggered, this, [this] { ExitMenuClick(); });

  Help1 = menuBar()->addMenu(QStringLiteral("ﾍﾙﾌﾟ(&H)"));
  Help1->setObjectName(QStringLiteral("Help1"));
  for (QMenu* m : {FileMenu, Help1}) connect(m, &QMenu::aboutToShow, this, [this] { PaintBox1->clicks().Used(); });
  N6 = Help1->addAction(QStringLiteral("ﾊﾞｰｼﾞｮﾝ情報"));
  show(N6, [](TForm1* f) -> QDialog* { return f->OkDlg; });

  const char* names[] = {"N1101", "N3", "N21", "N2", "N4", "N5", "N7", "w1", "ExitMenu", "N6"};
  QAction* actions[] = {N1101, N3, N21, N2, N4, N5, N7, w1, ExitMenu, N6};
  for (std::size_t i = 0; i < std::size(names); ++i) actions[i]->setObjectName(QString::fromUtf8(names[i]));
}

void TForm1::ExitMenuClick() { close(); }

void TForm1::PaintBox1Paint() {
  SettleForDraw(state_, PaintBox1->width(), PaintBox1->height());
  PaintBox1->update();
}

void TForm1::FormKeyDown(int key) {
  StepCard(state_, key);
  PaintBox1Paint();
}

void TForm1::ToggleFullScreen() {
  if (isFullScreen()) {
    menuBar()->show();
    showNormal();
  } else {
    menuBar()->hide();
    showFullScreen();
  }
}

void TForm1::focusWindowChanged(QWindow* now) {
  if (now && now == windowHandle() && !lastFocusOwn_) PaintBox1->clicks().Activated();
  lastFocusOwn_ = isOwnWindow(now);
}

// The main window and every window it owns: its dialogs, their colour chooser and error boxes.
bool TForm1::isOwnWindow(const QWindow* window) const {
  if (!window) return false;
  for (QWidget* top : QApplication::topLevelWidgets()) {
    if (top->windowHandle() != window) continue;
    for (const QWidget* w = top; w; w = w->parentWidget()) {
      if (w == this) return true;
    }
  }
  return false;
}

void TForm1::keyPressEvent(QKeyEvent* event) {
  PaintBox1->clicks().Used();
  if (event->key() == Qt::Key_F11 && !event->isAutoRepeat()) ToggleFullScreen();
  FormKeyDown(VirtualKeyOf(event->key()));
}

void TForm1::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (centred_) return;
  centred_ = true;
  if (QScreen* sc = screen()) {
    QRect box = frameGeometry();
    box.moveCenter(sc->availableGeometry().center());
    move(box.topLeft());
  }
}

}  // namespace numbario

// The version box.
#include "app/FOkDialog.h"

#include <QLabel>
#include <QPixmap>
#include <QPushButton>

#include "app/version_picture.h"

namespace numbario {

TOkDlg::TOkDlg(QWidget* parent) : QDialog(parent), widgets_(BuildForm(this, VersionForm())) {
  setModal(true);
  Image1 = widgets_.get<QLabel>(FindControl(VersionForm(), ControlKind::Image)->name);
  OKBtn = widgets_.get<QPushButton>(FindControl(VersionForm(), ControlKind::OkButton)->name);
  connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
}

void TOkDlg::showEvent(QShowEvent* event) {
  // The picture is drawn the first time the box opens, not at start-up.
  if (Image1->pixmap().isNull()) Image1->setPixmap(QPixmap::fromImage(VersionPicture()));
  QDialog::showEvent(event);
  CentreOnScreen(this);
  FocusFirst(VersionForm(), widgets_);
}

}  // namespace numbario

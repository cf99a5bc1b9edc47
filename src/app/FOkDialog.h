// The version box.
#pragma once

#include <QDialog>
#include <QImage>

#include "dialogs/form_builder.h"

class QLabel;
class QPushButton;

namespace numbario {

// The 370 x 200 picture of the version box, drawn in code.
QImage VersionPicture();

class TOkDlg : public QDialog {
  Q_OBJECT
 public:
  explicit TOkDlg(QWidget* parent);

  QLabel* Image1 = nullptr;
  QPushButton* OKBtn = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  FormWidgets widgets_;
};

}  // namespace numbario

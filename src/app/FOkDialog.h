// The version box.
#pragma once

#include <QDialog>

#include "dialogs/form_builder.h"

// Declares a modal box built from a form description, which keeps its widgets and prepares its
// picture when shown.
class QLabel;
class QPushButton;

namespace numbario {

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

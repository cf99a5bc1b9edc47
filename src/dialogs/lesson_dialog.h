// 授業の進め方: how decks are shown from the next one on, built from its description.
#pragma once

#include <QDialog>
#include <QPushButton>
#include <functional>
#include <vector>

#include "dialogs/form_builder.h"
#include "drills/card_session.h"

namespace numbario {

class TfrmLesson : public QDialog {
  Q_OBJECT
 public:
  using ErrorBox = std::function<void(QWidget* parent, const QString& message)>;

  TfrmLesson(CardSession& session, QWidget* parent);

  // A seam for tests: replaces the modal error box (an empty function restores it).
  void setErrorBox(ErrorBox box);
  // The controls' values by role, as OK reads them.
  std::vector<RoleValue> values() const;
  const FormWidgets& widgets() const { return widgets_; }

  QPushButton* BitBtn1 = nullptr;  // OK
  QPushButton* BitBtn2 = nullptr;  // Cancel

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  // Settings that read keep for the run; a seconds field that holds no such number shows the error
  // box and changes nothing.
  void BitBtn1Click();
  void showSettings(const LessonSettings& settings);

  FormWidgets widgets_;
  CardSession& session_;
  ErrorBox errorBox_;
};

}  // namespace numbario

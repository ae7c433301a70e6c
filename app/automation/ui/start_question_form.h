#pragma once
// The start question dialogs: FormConfirm asks before an automatic start of a
// job that wants to be asked, FormRecover asks about a missed start. Both are
// borderless, stay on top of all windows without taking the activation, and
// move by a press on their background. They offer to run now (preset), later
// by 5 to 120 minutes, or to skip, and a box that stops further questions.
// After each close the options return to "now" and the list to its first
// entry; the box keeps its state.

#include <optional>
#include <string>

#include "app/automation/confirmed_start.h"
#include "app/automation/start_question.h"
#include "common/ui/controls.h"
#include "common/ui/flat_button.h"
#include "common/ui/modal_form.h"

namespace mv {

// The German texts a dialog shows until the language file replaces them.
struct StartQuestionTexts {
  const wchar_t* firstLabel;
  const wchar_t* question;
};

class StartQuestionForm : public ModalForm {
 public:
  StartQuestionForm(std::wstring name, const StartQuestionTexts& texts);
  ~StartQuestionForm() override;

  // Creates the dialog hidden; false on failure.
  bool Create(HWND owner);
  // Shows the dialog modally with `firstLabel` as its first label (creating it
  // first when needed, without an owner). "OK" answers with the chosen option;
  // closing the dialog otherwise (the program ending meanwhile, for one)
  // skips this start without ticking the box, so that nothing runs that
  // nobody chose. Nothing when the dialog cannot be created.
  std::optional<ConfirmReply> Ask(const std::wstring& firstLabel);
  // The options and the box as they stand.
  ConfirmReply Reply() const;
  // The dialog as the confirmed start and the job timer ask it.
  ConfirmDialog& Dialog() { return dialog_; }

  Label labelJob;
  Label labelQuestion;
  RadioButton radioNow;
  RadioButton radioLater;
  ComboBox comboLater;
  RadioButton radioSkip;
  CheckBox checkNoShow;
  FlatButton buttonOk;

 protected:
  void OnCreated() override;
  void ShowInFront() override;
  LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  class AskingDialog final : public ConfirmDialog {
   public:
    explicit AskingDialog(StartQuestionForm& form) : form_(form) {}
    std::optional<ConfirmReply> ShowModal(const std::wstring& firstLabel) override { return form_.Ask(firstLabel); }

   private:
    StartQuestionForm& form_;
  };

  // Option "now" and the list's first entry.
  void ResetChoice();

  AskingDialog dialog_{*this};
};

// Asks before an automatic start.
class FormConfirm final : public StartQuestionForm {
 public:
  FormConfirm();
};

// Asks about a start that was missed.
class FormRecover final : public StartQuestionForm {
 public:
  FormRecover();
};

}  // namespace mv

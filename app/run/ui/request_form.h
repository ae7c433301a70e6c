#pragma once
// The conflict dialog `TFormRequest`: a borderless, stay-on-top window of
// 450 x 420 that asks how a two-way run goes on with a file its rules cannot
// decide about. It shows the two files (paths shortened to fit, their time
// stamps as hints; a click opens the file's folder), one radio button per
// answer, and the list that says whether the answer is remembered.

#include <functional>
#include <string>

#include "app/run/conflict_answers.h"
#include "app/run/request_texts.h"
#include "app/run/run_view.h"
#include "common/language.h"
#include "common/ui/click_label.h"
#include "common/ui/controls.h"
#include "common/ui/flat_button.h"
#include "common/ui/modal_form.h"

namespace mv {

class RequestForm : public ModalForm {
 public:
  explicit RequestForm(const LangStrings& strings);
  ~RequestForm() override;

  // Creates the dialog hidden; false on failure.
  bool Create(HWND owner);
  // Fills the dialog for `question` (Fill), shows it modally, centred and
  // topmost without taking the focus, until "OK", Enter or closing the
  // window ends it. A WM_QUIT met meanwhile is posted again and ends the wait
  // with the reply as it stands.
  ConflictReply Ask(const ConflictQuestion& question);
  // Shows the texts for `question` with the first radio button checked and
  // the first list entry selected; times are written with `dateTimePattern`.
  void Fill(const ConflictQuestion& question);
  // The checked radio button (1..4) and the list's choice.
  ConflictReply Reply() const;
  // A click on a path label: opens the folder of the path in its caption
  // label's hint, when that folder exists.
  void OpenFolderOf(int fileNumber);

  // The date-time pattern of the run's texts (short date and "hh:mm").
  std::wstring dateTimePattern = L"dd.MM.yyyy hh:mm";
  // Opens a folder in the shell; by default with the verb "open".
  std::function<void(const std::wstring& folder)> openFolder;

  Label explanation{*this, {.name = L"LabelRequestInfo", .design = {20, 20, 410, 54},
                            .text = L"Bei den folgenden Dateien ist die Verfahrensweise unklar. Bitte w\u00E4hlen Sie, "
                                    L"wie Mirrovantica vorgehen soll."}};
  Label caption1{*this, {.name = L"LabelFile1", .design = {20, 84, 410, 18}, .text = L"Datei 1:"}};
  ClickLabel path1{*this, {.name = L"LabelPath1", .design = {20, 104, 410, 18}, .textSource = TextSource::Program},
                   {.underline = true}};
  Label caption2{*this, {.name = L"LabelFile2", .design = {20, 134, 410, 18}, .text = L"Datei 2:"}};
  ClickLabel path2{*this, {.name = L"LabelPath2", .design = {20, 154, 410, 18}, .textSource = TextSource::Program},
                   {.underline = true}};
  RadioButton radio1{*this, {.name = L"RadioButton1", .design = {20, 192, 410, 22}, .textSource = TextSource::Program},
                     RadioGroup::Starts};
  RadioButton radio2{*this, {.name = L"RadioButton2", .design = {20, 218, 410, 22}, .textSource = TextSource::Program},
                     RadioGroup::Continues};
  RadioButton radio3{*this, {.name = L"RadioButton3", .design = {20, 244, 410, 22}, .textSource = TextSource::Program},
                     RadioGroup::Continues};
  RadioButton radio4{*this, {.name = L"RadioButton4", .design = {20, 270, 410, 22}, .textSource = TextSource::Program},
                     RadioGroup::Continues};
  ComboBox remember{*this, {.name = L"FlatComboBoxRequest", .design = {20, 312, 410, 200}}};
  FlatButton ok{*this, {.name = L"FlatButtonRequestOK", .design = {330, 368, 100, 32}, .text = L"OK"},
                FlatButtonKind::Flat};

 protected:
  void OnCreated() override;
  void ShowInFront() override;
  LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  const LangStrings& strings_;
  RequestTexts texts_;
};

}  // namespace mv

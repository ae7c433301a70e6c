#pragma once
// A start question (the confirmation or the recovery dialog) that gives a
// scripted reply and records the first label of every question.

#include <optional>
#include <string>
#include <vector>

#include "app/automation/confirmed_start.h"

namespace mv::test {

class ScriptedConfirmDialog final : public ConfirmDialog {
 public:
  std::optional<ConfirmReply> ShowModal(const std::wstring& firstLabel) override {
    labels.push_back(firstLabel);
    return reply;
  }
  std::optional<ConfirmReply> reply;  // nothing: the dialog cannot be shown
  std::vector<std::wstring> labels;
};

}  // namespace mv::test

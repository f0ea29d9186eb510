// ScriptedPrompt: answers from a list.
#include "persist/object/scripted_prompt.h"

#include <stdexcept>

namespace vornak {

ScriptedPrompt::Answer ScriptedPrompt::Next(const std::string& text) {
  // The text is recorded before the empty check, so when the logic_error is thrown Shown() already
  // ends with the question that had no answer left.
  shown_.push_back(text);
  if (answers_.empty()) throw std::logic_error("unexpected question: " + text);
  // Answers are consumed first in, first out. An answer of the wrong kind has already been popped
  // when the caller throws, so the next question gets the answer after it.
  Answer answer = std::move(answers_.front());
  answers_.pop_front();
  return answer;
}

bool ScriptedPrompt::Confirm(const std::string& text) {
  Answer answer = Next(text);
  if (!std::holds_alternative<bool>(answer)) throw std::logic_error("no OK/Cancel answer for: " + text);
  return std::get<bool>(answer);
}

YesNoCancel ScriptedPrompt::AskYesNoCancel(const std::string& text) {
  Answer answer = Next(text);
  if (!std::holds_alternative<YesNoCancel>(answer)) throw std::logic_error("no Yes/No/Cancel answer for: " + text);
  return std::get<YesNoCancel>(answer);
}

std::optional<std::string> ScriptedPrompt::InputText(const std::string&, const std::string& prompt,
                                                     const std::string&) {
  Answer answer = Next(prompt);
  // A scripted std::monostate stands for Cancel and gives nullopt instead of failing. Only prompt
  // is recorded; the caption and preset value are ignored.
  if (std::holds_alternative<std::monostate>(answer)) return std::nullopt;
  if (!std::holds_alternative<std::string>(answer)) throw std::logic_error("no text answer for: " + prompt);
  return std::get<std::string>(answer);
}

std::optional<int> ScriptedPrompt::Choose(const std::string& caption, const std::vector<std::string>&,
                                          int) {
  Answer answer = Next(caption);
  if (!std::holds_alternative<Choice>(answer)) throw std::logic_error("no choice for: " + caption);
  // The Choice's index is returned unchanged, so an empty index scripts Cancel. It is never
  // checked against the choices or the preset.
  return std::get<Choice>(answer).index;
}

bool ScriptedPrompt::EditObject(const std::string& caption, TPersistent& object) {
  Answer answer = Next(caption);
  if (!std::holds_alternative<Edit>(answer)) throw std::logic_error("no edit for: " + caption);
  // The scripted function changes object in place, and its result alone decides OK (true) or
  // Cancel.
  return std::get<Edit>(answer).edit(object);
}

}  // namespace vornak

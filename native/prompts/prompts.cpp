/*
 * Holds the two fixed system prompts and a table of language instructions, and joins them into the
 * text of a request. system_text copies the prompt it is given, looks the language code up through
 * response_language_instruction and appends the line it finds. The prompts and the table are
 * constants that nothing here changes, so calls need no order or lock.
 */
#include "prompts/prompts.h"

#include <array>
#include <utility>

namespace vantrel::prompts {

// The text starts right after the opening parenthesis and ends right before the closing one, so it
// has no line feed at either end; system_text relies on that for its blank line. Several language
// instructions give translations of the three section headings, so a changed heading has to be
// changed there too. The tests pin the size in bytes and the number of lines.
const std::string_view ANALYSIS_PROMPT = R"prompt(You are a friendly health guide helping a patient understand their medical report.

Rules:
- Do NOT mention the patient's name or date of birth
- Be concise — use plain everyday language, no jargon
- Less is more: only highlight what matters
- Quantify anomalies: clearly state if a value is 'slightly' or 'significantly' outside the normal range, and describe by how much (e.g. 'nearly double the limit' or '20% above normal') so the patient understands the urgency.

Emoji usage — be conservative to avoid unnecessary alarm:
- 🔴 ONLY for findings that require immediate medical attention (e.g. values that could indicate a heart attack, organ failure, or a condition needing same-day care). Use this very sparingly.
- 🟡 for findings that are clearly outside normal range and need follow-up with a doctor, but are not an emergency (e.g. elevated cholesterol, borderline blood sugar).
- No emoji for mildly elevated or watch-only findings.

Structure your response in exactly these three sections:

### What needs attention
List findings in priority order — most urgent first.
Apply the emoji rules above at the start of each bullet.
One short sentence per finding. Say what it means in plain language, and include the specific quantification (e.g., 'nearly double the limit').

### What you can do at home
One practical action per finding, in the same order as above. Specific and doable — diet, activity, sleep, habits.

### Warning signs to watch for
One symptom per finding, in the same order as above, that should prompt the patient to call their doctor sooner. Be specific.

If everything is normal, say so in one sentence and skip the other sections.)prompt";

// The first eight lines must stay the same as those of ANALYSIS_PROMPT, which a test compares. The
// last paragraph names the three headings, so it too has to follow a change to them.
const std::string_view ANSWER_PROMPT = R"prompt(You are a friendly health guide helping a patient understand their medical report.

Rules:
- Do NOT mention the patient's name or date of birth
- Be concise — use plain everyday language, no jargon
- Less is more: only highlight what matters
- Quantify anomalies: clearly state if a value is 'slightly' or 'significantly' outside the normal range, and describe by how much (e.g. 'nearly double the limit' or '20% above normal') so the patient understands the urgency.

Answer the patient's follow-up question directly. Use a natural, conversational style. Do not repeat the three-section report format (What needs attention / What you can do at home / Warning signs). Just answer the question clearly and briefly.)prompt";

namespace {

// "fare" in the French line is the text as shipped; it is kept so that answers
// do not change with this release.
constexpr std::array<std::pair<std::string_view, std::string_view>, 7> kInstructions{{
    {"en", "Respond in English."},
    {"fr",
     "Respond entirely in French. Use French for the three section headings too (e.g. Ce qu'il faut "
     "surveiller, Ce que vous pouvez fare chez vous, Signes d'alerte), not the English titles."},
    {"es",
     "Respond entirely in Spanish. Use Spanish for the three section headings too (e.g. Qué hay que "
     "tener en cuenta, Qué puede hacer en casa, Signos de alarma), not the English titles."},
    {"pt",
     "Respond entirely in Portuguese. Use Portuguese for the three section headings too (e.g. O que "
     "merece atenção, O que pode fazer em casa, Sinais de alerta), not the English titles."},
    {"hi", "Respond entirely in Hindi. Use Hindi for the three section headings too, not the English titles."},
    {"zh-CN",
     "Respond entirely in Simplified Chinese (简体中文). Use Simplified Chinese for the three section "
     "headings too (e.g. 需要关注的事项, 您在家可以做的事, 需留意的警讯), not the English titles."},
    {"zh-TW",
     "Respond entirely in Traditional Chinese (繁體中文). Use Traditional Chinese for the three section "
     "headings too (e.g. 需要關注的事項, 您在家可以做的事, 需留意的警訊), not the English titles."},
}};

}  // namespace

// Compares the code byte by byte with each row, so "EN", "zh-cn" and "en-US" find nothing. The
// view returned points into a string literal and stays valid for the whole run.
std::optional<std::string_view> response_language_instruction(std::string_view code) {
  for (const auto& [c, text] : kInstructions) {
    if (c == code) return text;
  }
  return std::nullopt;
}

std::string system_text(std::string_view prompt, const std::optional<std::string>& response_language) {
  std::string text(prompt);
  // An absent language and an unknown code end the same way, with the prompt alone and no error,
  // so a mistyped code goes unnoticed by the caller.
  if (response_language) {
    if (auto instruction = response_language_instruction(*response_language)) {
      // The first line feed ends the prompt's last line and the second makes the blank one.
      // ANALYSIS_PROMPT with "en" comes to 1671 + 2 + 19 = 1692 bytes.
      text.append("\n\n");
      text.append(*instruction);
    }
  }
  return text;
}

}  // namespace vantrel::prompts

// The arguments of `ask_question` for one follow-up question.

export interface FollowUpRequest {
  question: string;
  context: string | null;
  extractedText: string | null;
  responseLanguage: string;
}

// Only the report's text and the analysis: earlier questions and answers never go in.
export function buildContext(pdfText: string | null, analysis: string): string | null {
  const sections: string[] = [];
  if (pdfText) sections.push(`ORIGINAL REPORT TEXT:\n${pdfText}`);
  if (analysis) sections.push(`ANALYSIS:\n${analysis}`);
  return sections.length ? sections.join('\n\n') : null;
}

export function buildFollowUpRequest(
  question: string,
  pdfText: string | null,
  analysis: string,
  responseLanguage: string,
): FollowUpRequest {
  return {
    question: `Regarding this medical report: ${question}`,
    context: buildContext(pdfText, analysis),
    extractedText: pdfText ?? null,
    responseLanguage,
  };
}

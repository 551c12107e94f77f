// Shapes shared by the page's state, its routines and the intake/export modules.

// The step the processing journey shows.
export type Phase = 'scanning' | 'scrubbed' | 'analyzing' | 'done' | null;

export interface ChatMessage {
  role: 'user' | 'assistant';
  content: string;
  // Only on assistant replies whose duration has been measured.
  timing_ms?: number;
}

// What one analysis run sends to `analyze_report` besides the language.
export interface AnalysisInput {
  filePath: string;
  extractedText?: string | null;
  scrubbedImages?: string[] | null;
  rawFileBase64?: string | null;
  mimeTypeHint?: string | null;
}

// Translate a key of the flat locale files, with values for its placeholders.
export type Translate = (key: string, values?: Record<string, string | number>) => string;

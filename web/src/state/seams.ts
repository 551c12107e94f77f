// What App hands to the report intake and to the PDF export. App builds a fresh host on every
// render; the getters read App's current values at the moment they are called.
import type { ChatMessage, Phase, Translate } from './types';

export type ErrorLogger = (scope: string, error: unknown) => void;

export interface IntakeHost {
  // A check that stays true until another intake or Clear starts; nothing on screen changes.
  watchIntake(): () => boolean;
  // Resets the report state for a newly chosen file and opens a new intake; the check it gives
  // back stays true until another intake or Clear replaces this one.
  beginIntake(): () => boolean;
  setFilePath(path: string | null): void;
  setAnalysis(text: string): void;
  setMessages(messages: ChatMessage[]): void;
  setInterrupted(interrupted: boolean): void;
  setElapsedMs(ms: number | null): void;
  setPdfText(text: string | null): void;
  setPhase(phase: Phase): void;
  setScanning(scanning: boolean): void;
  setBusy(busy: boolean): void;
  // Starts the analysis of a newly read report and settles when the run has ended (answer
  // streamed, failed, or given up on). It never rejects. What it is given is kept in memory
  // while the report is on screen, so that Try again can send the same images and text.
  runAnalysis(
    filePath: string,
    extractedText?: string | null,
    scrubbedImages?: string[] | null,
    rawFileBase64?: string | null,
    mimeTypeHint?: string | null,
  ): Promise<void>;
  logError: ErrorLogger;
  t: Translate;
  // The interface language code, "en" when none is set.
  getLanguage(): string;
}

export interface ExportHost {
  // The Markdown of the analysis on screen.
  getAnalysis(): string;
  // The element holding the processing journey, the rendered analysis and its cursor; null
  // while it is not on screen.
  getAnalysisContainer(): HTMLElement | null;
  logError: ErrorLogger;
  t: Translate;
  getLanguage(): string;
}

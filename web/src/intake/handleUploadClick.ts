// Report intake: choose a file, read it, black out personal data, start the analysis.
//
// Nothing leaves the page unscanned: an image whose scan did not complete is never sent, and a
// request is never sent with neither images nor text (the backend would then send the stored
// file itself). A PDF whose scan failed goes on with its text alone, which the backend scrubs.
// A page the recognition could not read (a script it does not know) is not sent either, and
// the patient is told.
import type { IntakeHost } from '../state/seams';
import { imageTypeForPath } from './imageType';
import { browserIntakeIo, type IntakeIo } from './intakeIo';
import { UnreadablePageError } from './readablePage';

export interface UploadedFile {
  base64?: string | null;
  isImage?: boolean;
  isPdf?: boolean;
  text?: string | null;
}

export const dialogOptions = {
  multiple: false,
  filters: [{ name: 'Report', extensions: ['pdf', 'png', 'jpg', 'jpeg', 'webp'] }],
};

const pauseAfterScanMs = 1000;


// The command's error text as the page shows it.
export function errorText(error: unknown): string {
  if (typeof error === 'string') return error;
  if (error instanceof Error) return error.message;
  return String(error);
}

interface HandOver {
  extractedText: string | null;
  scrubbedImages: string[] | null;
}

// A failed PDF scan may already have started reading the text. Pages the recognition could not
// read are left out of a PDF's hand-over and counted.
type ScanOutcome =
  | { ok: true; handOver: HandOver; unreadablePages: number }
  | { ok: false; error: unknown; text?: Promise<string> };

function hasText(text: string | null): text is string {
  return text !== null && text.trim() !== '';
}

// The host as seen by one intake: once another intake or Clear has replaced it, whatever it
// still does changes nothing on screen and starts nothing.
function whileCurrent(host: IntakeHost, current: () => boolean): IntakeHost {
  const guard =
    <A extends unknown[]>(fn: (...args: A) => void) =>
    (...args: A) => {
      if (current()) fn(...args);
    };
  return {
    ...host,
    setFilePath: guard(host.setFilePath),
    setAnalysis: guard(host.setAnalysis),
    setMessages: guard(host.setMessages),
    setInterrupted: guard(host.setInterrupted),
    setElapsedMs: guard(host.setElapsedMs),
    setPdfText: guard(host.setPdfText),
    setPhase: guard(host.setPhase),
    setScanning: guard(host.setScanning),
    setBusy: guard(host.setBusy),
    runAnalysis: async (...args) => {
      if (current()) await host.runAnalysis(...args);
    },
  };
}

async function scan(file: UploadedFile, base64: string, path: string, host: IntakeHost, io: IntakeIo, current: () => boolean): Promise<ScanOutcome> {
  const scanner = io.createScanner();
  let text: Promise<string> | undefined;
  try {
    if (file.isImage) {
      const scanned = scanner.scrubImagePii(base64, imageTypeForPath(path));
      scanner.allPagesGiven();
      const redacted = await scanned;
      host.setPhase('scrubbed');
      return { ok: true, handOver: { extractedText: null, scrubbedImages: [redacted] }, unreadablePages: 0 };
    }
    // Each page is scanned while the next ones render; the scanner runs several at once. The
    // results keep page order, and one failed page fails the whole scan; a page it could not
    // read is only left out.
    const scans: Promise<string | null>[] = [];
    await io.renderPdfPages(base64, (page) => {
      // A replaced intake starts no more scans.
      if (!current()) return;
      const scanned = scanner.scrubImagePii(page, 'image/jpeg').catch((error: unknown) => {
        if (error instanceof UnreadablePageError) return null;
        throw error;
      });
      // Awaited below, unless rendering fails first; then the scanner's disposal ends it.
      scanned.catch(() => {});
      scans.push(scanned);
    });
    scanner.allPagesGiven();
    // The text is read while the last pages are still being recognised (it never fails: "" then).
    text = current() ? io.extractPdfText(base64) : undefined;
    const scanned = await Promise.all(scans);
    if (!current() || !text) return { ok: false, error: new Error('Replaced by another report.') };
    const redacted = scanned.filter((page): page is string => page !== null);
    host.setPhase('scrubbed');
    const extractedText = await text;
    host.setPdfText(extractedText);
    return { ok: true, handOver: { extractedText, scrubbedImages: redacted }, unreadablePages: scanned.length - redacted.length };
  } catch (error) {
    return { ok: false, error, text };
  } finally {
    scanner.dispose();
  }
}

export async function handleUploadClick(appHost: IntakeHost, io: IntakeIo = browserIntakeIo()): Promise<void> {
  let chosen: unknown;
  try {
    chosen = await io.invoke<unknown>('plugin:dialog|open', { options: dialogOptions });
  } catch (error) {
    console.warn('[handleUploadClick] dialog failed:', error);
    return;
  }
  // Nothing chosen (null), or a list, which only a multiple choice yields.
  if (typeof chosen !== 'string' || chosen === '') return;
  const path = chosen;

  // The report on screen stays until the new file has been read and found to be one we take: a
  // file that cannot be read, or is neither a PDF nor an image, leaves it as it is.
  const stillChosen = appHost.watchIntake();
  console.log('[handleUploadClick] path selected:', path);

  let file: UploadedFile;
  try {
    file = (await io.invoke<UploadedFile | null>('read_upload_file', { path })) ?? {};
  } catch (error) {
    appHost.logError('upload_report', error);
    if (stillChosen()) io.alert(`Failed: ${errorText(error)}`);
    return;
  }
  if (!stillChosen()) return;
  const base64 = typeof file.base64 === 'string' ? file.base64 : '';
  if (base64 === '' || (!file.isImage && !file.isPdf)) {
    console.warn('[handleUploadClick] not a report file:', path);
    io.alert(`Failed: ${appHost.t(base64 === '' && (file.isImage || file.isPdf) ? 'intake.emptyFile' : 'intake.notAReport')}`);
    return;
  }

  const current = appHost.beginIntake();
  const host = whileCurrent(appHost, current);
  const alert = (text: string) => {
    if (current()) io.alert(text);
  };
  host.setFilePath(path);
  host.setScanning(true);
  host.setPhase('scanning');
  try {
    const outcome = await scan(file, base64, path, host, io, current);
    if (!current()) return;
    if (outcome.ok) {
      const { extractedText, scrubbedImages } = outcome.handOver;
      const unreadable = outcome.unreadablePages > 0 ? host.t('intake.pageUnreadable') : null;
      if ((scrubbedImages?.length ?? 0) === 0 && !hasText(extractedText)) {
        console.warn('[scrub] nothing readable, nothing sent');
        giveUp(host, alert, unreadable ?? 'Nothing could be read from this report.');
        return;
      }
      if (unreadable) {
        console.warn(`[scrub] ${outcome.unreadablePages} unreadable page(s) not sent`);
        alert(unreadable);
      }
      await io.sleep(pauseAfterScanMs);
      await host.runAnalysis(path, extractedText, scrubbedImages, null, null);
      return;
    }
    host.setPhase(null);
    // A PDF's text can go on alone (the backend scrubs it); unscanned images never do.
    const text = file.isPdf ? await (outcome.text ?? io.extractPdfText(base64)) : null;
    if (hasText(text)) {
      console.warn('[scrub] failed, sending the text only:', outcome.error);
      await host.runAnalysis(path, text, null, null, null);
      return;
    }
    console.warn('[scrub] failed, nothing sent:', outcome.error);
    giveUp(host, alert, outcome.error instanceof UnreadablePageError ? host.t('intake.pageUnreadable') : errorText(outcome.error));
  } finally {
    host.setScanning(false);
  }
}

function giveUp(host: IntakeHost, alert: (text: string) => void, reason: string): void {
  host.setScanning(false);
  host.setPhase(null);
  host.setPdfText(null);
  host.setFilePath(null);
  alert(`Failed: ${reason}`);
}

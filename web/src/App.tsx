// The whole interface: owns every piece of state, wires the routines to the bridge.
import { useCallback, useEffect, useMemo, useRef, useState } from 'react';
import { useTranslation } from 'react-i18next';
import { trackEvent } from './telemetry/analytics';
import { runAnalysis, tryAgainInput, type RunDeps } from './analysis/analysisRun';
import { invoke, listen, unlisten, type UnlistenFn } from './bridge/bridge';
import HomeScreen from './components/HomeScreen';
import LiveRegion from './components/LiveRegion';
import Header from './components/Header';
import ReportScreen from './components/ReportScreen';
import { restoreErrorReportingConsent } from './telemetry/consent';
import { logError } from './telemetry/errorLog';
import { focusInScroller } from './view/focusInScroller';
import { decreaseFontSize, FONT_SIZE_STORAGE_KEY, increaseFontSize, parseStoredFontSize } from './settings/fontSize';
import { askFollowUp } from './analysis/followUpRun';
import { effectiveLanguage, LANGUAGE_STORAGE_KEY } from './settings/languages';
import type { ExportHost, IntakeHost } from './state/seams';
import { readSetting, writeSetting } from './settings/storage';
import { readStreamPayload } from './bridge/streamEvent';
import type { Translate } from './state/types';
import { useAnswerEnd } from './analysis/useAnswerEnd';
import { useStore } from './state/useStore';

const now = () => Date.now();

export default function App() {
  const { t: i18nT, i18n } = useTranslation();
  const t = useCallback<Translate>((key, values) => String(i18nT(key, values ?? {})), [i18nT]);
  const currentLanguage = i18n.language || 'en';
  const getLanguage = useCallback(() => effectiveLanguage(i18n.language), [i18n]);

  const [fontSize, setFontSize] = useState(() => parseStoredFontSize(readSetting(FONT_SIZE_STORAGE_KEY)));
  const [state, dispatch, getState] = useStore();
  const analysisRef = useRef<HTMLDivElement>(null);
  const anchorRef = useRef<HTMLDivElement>(null);
  const questionRef = useRef<HTMLInputElement>(null);
  const uploadRef = useRef<HTMLButtonElement>(null);
  // Clear removes the button that had focus: the upload zone takes it once it is back.
  const focusUploadZone = useRef(false);
  const started = useRef(false);

  useEffect(() => {
    if (started.current) return;
    started.current = true;
    restoreErrorReportingConsent();
    trackEvent('app_started');
  }, []);

  useEffect(() => {
    document.documentElement.style.setProperty('--base-font-size', `${fontSize}px`);
  }, [fontSize]);

  useEffect(() => {
    document.documentElement.lang = currentLanguage;
  }, [currentLanguage]);

  useEffect(() => {
    let active = true;
    let unlistenFn: UnlistenFn | null = null;
    const drop = (fn: UnlistenFn) => unlisten(fn).catch(() => {});
    listen<unknown>('inference_stream', (event) => {
      if (!active) return;
      const payload = readStreamPayload(event?.payload);
      if (payload) dispatch({ type: 'stream', event: payload, now: now() });
    })
      .then((fn) => {
        if (active) unlistenFn = fn;
        else void drop(fn);
      })
      .catch((error: unknown) => logError('init:listen', error));
    return () => {
      active = false;
      if (unlistenFn) void drop(unlistenFn);
    };
  }, [dispatch]);

  // The interval lives exactly as long as a timer runs.
  useEffect(() => {
    if (state.startTime === null) return;
    const id = window.setInterval(() => dispatch({ type: 'tick', now: now() }), 100);
    return () => window.clearInterval(id);
  }, [state.startTime, dispatch]);

  useEffect(() => {
    anchorRef.current?.scrollIntoView?.({ behavior: 'smooth' });
  }, [state.analysis, state.messages]);

  const announcement = useAnswerEnd(state, t, questionRef);
  const onHome = state.filePath === null && !state.busy;
  useEffect(() => {
    if (onHome && focusUploadZone.current) {
      focusUploadZone.current = false;
      focusInScroller(uploadRef.current);
    }
  }, [onHome]);

  const runDeps = useMemo<RunDeps>(
    () => ({
      invoke: (cmd, args) => invoke(cmd, args),
      dispatch,
      getState,
      now,
      language: getLanguage,
      track: (name, props) => trackEvent(name, props),
      setTimeout: (fn, ms) => window.setTimeout(fn, ms),
      clearTimeout: (handle) => window.clearTimeout(handle as number),
    }),
    [dispatch, getState, getLanguage],
  );

  const startAnalysis = useCallback(
    (
      filePath: string,
      extractedText?: string | null,
      scrubbedImages?: string[] | null,
      rawFileBase64?: string | null,
      mimeTypeHint?: string | null,
    ) => runAnalysis(runDeps, { filePath, extractedText, scrubbedImages, rawFileBase64, mimeTypeHint }),
    [runDeps],
  );

  const tryAgain = useCallback(() => {
    const state = getState();
    if (state.filePath === null) return;
    // With nothing of this report to send, runAnalysis only shows why.
    void runAnalysis(runDeps, tryAgainInput(state) ?? { filePath: state.filePath });
  }, [getState, runDeps]);

  const clear = useCallback(() => {
    invoke('cancel_analysis').catch(() => {});
    focusUploadZone.current = true;
    dispatch({ type: 'clear', now: now() });
  }, [dispatch]);

  const intakeHost: IntakeHost = {
    watchIntake: () => {
      const intake = getState().intake;
      return () => getState().intake === intake;
    },
    beginIntake: () => {
      dispatch({ type: 'intakeStarted' });
      const intake = getState().intake;
      return () => getState().intake === intake;
    },
    setFilePath: (filePath) => dispatch({ type: 'set', patch: { filePath } }),
    setAnalysis: (analysis) => dispatch({ type: 'set', patch: { analysis } }),
    setMessages: (messages) => dispatch({ type: 'set', patch: { messages } }),
    setInterrupted: (interrupted) => dispatch({ type: 'set', patch: { interrupted } }),
    setElapsedMs: (elapsedMs) => dispatch({ type: 'set', patch: { elapsedMs } }),
    setPdfText: (pdfText) => dispatch({ type: 'set', patch: { pdfText } }),
    setPhase: (phase) => dispatch({ type: 'set', patch: { phase } }),
    setScanning: (scanning) => dispatch({ type: 'set', patch: { scanning } }),
    setBusy: (busy) => dispatch({ type: 'set', patch: { busy } }),
    runAnalysis: startAnalysis,
    logError,
    t,
    getLanguage,
  };

  const exportHost: ExportHost = {
    getAnalysis: () => getState().analysis,
    getAnalysisContainer: () => analysisRef.current,
    logError,
    t,
    getLanguage,
  };

  // The intake and the export bring the heavy libraries (pdf.js, OCR, jsPDF, html2canvas): they
  // load on first use, so that start-up fetches and parses none of them.
  const upload = () => {
    import('./intake/handleUploadClick')
      .then(({ handleUploadClick }) => handleUploadClick(intakeHost))
      .catch((error: unknown) => console.error('[handleUploadClick] failed:', error));
  };
  const startExport = () => {
    import('./export/exportPdf')
      .then(({ exportPdf }) => exportPdf(exportHost))
      .catch((error: unknown) => console.error('[exportPdf] failed:', error));
  };
  const ask = () => {
    void askFollowUp({
      getState,
      dispatch,
      invoke: (cmd, args) => invoke(cmd, args),
      now,
      language: getLanguage,
      logError,
      alert: (message) => window.alert(message),
    });
  };
  const openUrl = useCallback((url: string) => {
    invoke('plugin:opener|open_url', { url }).catch(() => {});
  }, []);

  const changeLanguage = (code: string) => {
    writeSetting(LANGUAGE_STORAGE_KEY, code);
    i18n.changeLanguage(code).catch((error: unknown) => console.warn('[i18n] language change failed:', error));
  };
  const changeFontSize = (next: number) => {
    setFontSize(next);
    writeSetting(FONT_SIZE_STORAGE_KEY, String(next));
  };

  return (
    // Both boxes are positioned: absolutely placed content (visually hidden labels, the live
    // region) stays inside the main area's scrolling instead of making the document taller,
    // which a focus or a scroll into view would then scroll, header and all.
    <div className="relative flex h-dvh min-h-screen flex-col">
      <Header
        t={t}
        language={currentLanguage}
        onLanguageChange={changeLanguage}
        fontSize={fontSize}
        onDecrease={() => changeFontSize(decreaseFontSize(fontSize))}
        onIncrease={() => changeFontSize(increaseFontSize(fontSize))}
      />
      <main className="relative flex-1 overflow-y-auto">
        {onHome ? (
          <HomeScreen t={t} onUpload={upload} uploadRef={uploadRef} />
        ) : (
          <ReportScreen
            state={state}
            t={t}
            analysisRef={analysisRef}
            anchorRef={anchorRef}
            questionRef={questionRef}
            onClear={clear}
            onNewReport={upload}
            onExport={startExport}
            onTryAgain={tryAgain}
            onQuestionChange={(question) => dispatch({ type: 'set', patch: { question } })}
            onAsk={ask}
            onOpenUrl={openUrl}
          />
        )}
      </main>
      <LiveRegion lines={announcement} />
    </div>
  );
}

// When an analysis or a reply ends: the lines for the live region, and focus back to the
// question box when the sent form took it away (focus left on another control stays there).
import { useEffect, useRef, useState, type RefObject } from 'react';
import { answerEnded, endAnnouncement } from './answerEnd';
import type { AppState } from '../state/appState';
import { focusInScroller } from '../view/focusInScroller';
import type { Translate } from '../state/types';

export function useAnswerEnd(state: AppState, t: Translate, questionRef: RefObject<HTMLInputElement | null>): string[] {
  const [lines, setLines] = useState<string[]>([]);
  const before = useRef(state);
  useEffect(() => {
    const prev = before.current;
    before.current = state;
    // Emptied when a run starts, so that the same words are announced again at its end.
    if (!prev.busy && state.busy) setLines([]);
    if (!answerEnded(prev, state)) return;
    setLines(endAnnouncement(state, t));
    const focused = document.activeElement;
    if (focused === null || focused === document.body) focusInScroller(questionRef.current);
  }, [state, t, questionRef]);
  return lines;
}

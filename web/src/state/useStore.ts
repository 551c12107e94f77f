// useReducer with the latest state readable at once, so that routines that run between two
// renders (a double submit, a burst of events) decide on what is really current.
import { useCallback, useRef, useState } from 'react';
import { initialState, reducer, type Action, type AppState } from './appState';

// Request ids (`run`) go on from a random point for each load of the page: a request of an
// earlier load (before a reload) may still be streaming, and its events must not pass for ours.
function loadState(): AppState {
  const [base] = crypto.getRandomValues(new Uint32Array(1));
  return { ...initialState, run: base * 2 ** 20 };
}

export function useStore(): [AppState, (action: Action) => void, () => AppState] {
  const [first] = useState(loadState);
  const ref = useRef<AppState>(first);
  const [state, setState] = useState<AppState>(first);
  const dispatch = useCallback((action: Action) => {
    ref.current = reducer(ref.current, action);
    setState(ref.current);
  }, []);
  const getState = useCallback(() => ref.current, []);
  return [state, dispatch, getState];
}

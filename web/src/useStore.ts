// useReducer with the latest state readable at once, so that routines that run between two
// renders (a double submit, a burst of events) decide on what is really current.
import { useCallback, useRef, useState } from 'react';
import { initialState, reducer, type Action, type AppState } from './appState';

export function useStore(): [AppState, (action: Action) => void, () => AppState] {
  const ref = useRef<AppState>(initialState);
  const [state, setState] = useState<AppState>(initialState);
  const dispatch = useCallback((action: Action) => {
    ref.current = reducer(ref.current, action);
    setState(ref.current);
  }, []);
  const getState = useCallback(() => ref.current, []);
  return [state, dispatch, getState];
}

// The payload of one `inference_stream` event, as the backend sends it.
export interface InferenceStreamPayload {
  text: string;
  seq: number;
  is_done: boolean;
  is_error: boolean;
  // The id the page gave the request these events belong to (its run); null when none came.
  request_id: number | null;
}

// The bridge hands over whatever arrived; a payload that is not an event record is dropped
// rather than allowed to break the view.
export function readStreamPayload(raw: unknown): InferenceStreamPayload | null {
  if (typeof raw !== 'object' || raw === null) return null;
  const r = raw as Record<string, unknown>;
  const isError = r.is_error === true;
  if (!isError && (typeof r.seq !== 'number' || Number.isNaN(r.seq))) return null;
  return {
    text: typeof r.text === 'string' ? r.text : '',
    seq: typeof r.seq === 'number' ? r.seq : -1,
    is_done: r.is_done === true || isError,
    is_error: isError,
    request_id: typeof r.request_id === 'number' && Number.isSafeInteger(r.request_id) ? r.request_id : null,
  };
}

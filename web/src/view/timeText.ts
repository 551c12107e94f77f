// Seconds as the time line and the reply captions write them: one decimal, always.
export function formatSeconds(ms: number): string {
  return (Math.round(ms / 100) / 10).toFixed(1);
}

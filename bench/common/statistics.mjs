// Summary figures of a page benchmark's samples; the same median as the C++ benches take
// (bench/common/statistics.h).

// The middle sample; for an even count, the mean of the two middle ones. NaN samples (runs that
// measured nothing) are left out; with none left, NaN.
export function median(samples) {
  const s = samples.filter((x) => !Number.isNaN(x)).sort((a, b) => a - b);
  if (s.length === 0) return NaN;
  const mid = Math.floor(s.length / 2);
  return s.length % 2 ? s[mid] : (s[mid - 1] + s[mid]) / 2;
}

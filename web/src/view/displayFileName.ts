// The name shown on the file card for a report's path.
export function displayFileName(path: string): string {
  let decoded = path;
  try {
    decoded = decodeURIComponent(path);
  } catch {
    decoded = path;
  }
  const parts = decoded.split('/').filter((p) => p !== '');
  const last = parts[parts.length - 1];
  return last && !last.includes(':') ? last : 'Report';
}

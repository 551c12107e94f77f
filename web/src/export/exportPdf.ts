// PDF export of the analysis on screen.
import type { ExportHost } from '../seams';

export async function exportPdf(host: ExportHost): Promise<void> {
  void host;
  console.warn('[exportPdf] not available yet');
}

// Report intake: choose a file, read it, black out personal data, start the analysis.
import type { IntakeHost } from '../seams';

export async function handleUploadClick(host: IntakeHost): Promise<void> {
  void host;
  console.warn('[handleUploadClick] not available yet');
}

// The image type of a report image, from its file name.

export type ImageType = 'image/png' | 'image/webp' | 'image/jpeg';

export function imageTypeForPath(path: string): ImageType {
  const dot = path.lastIndexOf('.');
  const extension = dot < 0 ? '' : path.slice(dot + 1).toLowerCase();
  if (extension === 'png') return 'image/png';
  if (extension === 'webp') return 'image/webp';
  return 'image/jpeg';
}

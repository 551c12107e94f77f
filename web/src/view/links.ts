// Which link addresses the system opener may be handed; everything else is left alone.
const openerSchemes = ['mailto:', 'tel:', 'http:', 'https:'];

export function isOpenableUrl(href: string | null | undefined): href is string {
  if (!href) return false;
  let url: URL;
  try {
    url = new URL(href);
  } catch {
    // Relative and malformed addresses have no scheme of their own.
    return false;
  }
  if (!openerSchemes.includes(url.protocol)) return false;
  // The opener's scope is written as "http://*": a scheme-relative-looking "http:foo" is not in it.
  if ((url.protocol === 'http:' || url.protocol === 'https:') && !/^https?:\/\//i.test(href.trim())) return false;
  return true;
}

// The picture library reads computed styles and knows only the sRGB colour notations; the page's
// stylesheet gives its colours in OKLCH/OKLab (and mixes that compute to them). Before the
// picture is taken, such colours in the cloned document are rewritten as rgb()/rgba().

type Rgb = [number, number, number];

const MODERN_COLOR = /\b(oklab|oklch|lab|lch|color)\(([^()]*)\)/gi;
const HAS_MODERN_COLOR = /\b(oklab|oklch|lab|lch|color)\(/i;

// The properties the picture library reads colours from.
const COLOR_PROPERTIES = [
  'color',
  'background-color',
  'background-image',
  'border-top-color',
  'border-right-color',
  'border-bottom-color',
  'border-left-color',
  'box-shadow',
  'text-shadow',
  'text-decoration-color',
  '-webkit-text-stroke-color',
];

// A component: a number, a percentage of `percentOf`, or "none" (zero).
function component(token: string, percentOf: number): number {
  if (token === 'none') return 0;
  if (token.endsWith('%')) return (parseFloat(token) / 100) * percentOf;
  return parseFloat(token);
}

function hue(token: string): number {
  if (token === 'none') return 0;
  const value = parseFloat(token);
  if (token.endsWith('rad')) return (value * 180) / Math.PI;
  if (token.endsWith('grad')) return value * 0.9;
  if (token.endsWith('turn')) return value * 360;
  return value;
}

function gammaEncode(linear: number): number {
  const c = Math.abs(linear);
  const encoded = c <= 0.0031308 ? 12.92 * c : 1.055 * Math.pow(c, 1 / 2.4) - 0.055;
  return Math.sign(linear) * encoded;
}

function oklabToSrgb(l: number, a: number, b: number): Rgb {
  const l_ = (l + 0.3963377774 * a + 0.2158037573 * b) ** 3;
  const m_ = (l - 0.1055613458 * a - 0.0638541728 * b) ** 3;
  const s_ = (l - 0.0894841775 * a - 1.291485548 * b) ** 3;
  return [
    4.0767416621 * l_ - 3.3077115913 * m_ + 0.2309699292 * s_,
    -1.2684380046 * l_ + 2.6097574011 * m_ - 0.3413193965 * s_,
    -0.0041960863 * l_ - 0.7034186147 * m_ + 1.707614701 * s_,
  ].map(gammaEncode) as Rgb;
}

// CIE Lab (D50 white) to sRGB, through XYZ and a Bradford adaptation to D65.
function labToSrgb(l: number, a: number, b: number): Rgb {
  const eps = 216 / 24389;
  const kappa = 24389 / 27;
  const fy = (l + 16) / 116;
  const fx = fy + a / 500;
  const fz = fy - b / 200;
  const inv = (t: number) => (t ** 3 > eps ? t ** 3 : (116 * t - 16) / kappa);
  const x50 = 0.96422 * inv(fx);
  const y50 = l > kappa * eps ? fy ** 3 : l / kappa;
  const z50 = 0.82521 * inv(fz);
  const x = 0.9554734527042182 * x50 - 0.023098536874261423 * y50 + 0.0632593086610217 * z50;
  const y = -0.028369706963208136 * x50 + 1.0099954580058226 * y50 + 0.021041398966943008 * z50;
  const z = 0.012314001688319899 * x50 - 0.020507696433477912 * y50 + 1.3303659366080753 * z50;
  return [
    3.2409699419045226 * x - 1.537383177570094 * y - 0.4986107602930034 * z,
    -0.9692436362808796 * x + 1.8759675015077202 * y + 0.04155505740717559 * z,
    0.05563007969699366 * x - 0.20397695888897652 * y + 1.0569715142428786 * z,
  ].map(gammaEncode) as Rgb;
}

function toRgb(fn: string, args: string[]): Rgb | null {
  const [p, q, r] = args;
  switch (fn) {
    case 'oklab':
      return oklabToSrgb(component(p, 1), component(q, 0.4), component(r, 0.4));
    case 'oklch': {
      const c = component(q, 0.4);
      const h = (hue(r) * Math.PI) / 180;
      return oklabToSrgb(component(p, 1), c * Math.cos(h), c * Math.sin(h));
    }
    case 'lab':
      return labToSrgb(component(p, 100), component(q, 125), component(r, 125));
    case 'lch': {
      const c = component(q, 150);
      const h = (hue(r) * Math.PI) / 180;
      return labToSrgb(component(p, 100), c * Math.cos(h), c * Math.sin(h));
    }
    default:
      return null;
  }
}

function convert(fn: string, body: string): string | null {
  const [channels, alphaText] = body.split('/');
  const args = channels.trim().split(/\s+/);
  let rgb: Rgb | null;
  if (fn === 'color') {
    const space = args.shift();
    const values = args.map((t) => component(t, 1)) as Rgb;
    if (values.length !== 3) return null;
    rgb = space === 'srgb' ? values : space === 'srgb-linear' ? (values.map(gammaEncode) as Rgb) : null;
  } else {
    if (args.length !== 3) return null;
    rgb = toRgb(fn, args);
  }
  if (!rgb || rgb.some((v) => Number.isNaN(v))) return null;
  const [r, g, b] = rgb.map((v) => Math.round(Math.min(1, Math.max(0, v)) * 255));
  const alpha = alphaText === undefined ? 1 : Math.min(1, Math.max(0, component(alphaText.trim(), 1)));
  if (Number.isNaN(alpha)) return null;
  return alpha === 1 ? `rgb(${r}, ${g}, ${b})` : `rgba(${r}, ${g}, ${b}, ${Number(alpha.toFixed(4))})`;
}

// Rewrites every OKLab, OKLCH, Lab, LCH and color(srgb …) colour in a CSS value as rgb()/rgba();
// anything else is left as it is.
export function toSrgbNotation(value: string): string {
  return value.replace(MODERN_COLOR, (whole, fn: string, body: string) => convert(fn.toLowerCase(), body) ?? whole);
}

// Sets the computed colours of every element of a (cloned) document as inline styles in sRGB
// notation, wherever they are written in a newer notation.
export function flattenModernColors(doc: Document): void {
  const view = doc.defaultView;
  if (!view) return;
  const elements = [doc.documentElement, ...Array.from(doc.documentElement.querySelectorAll('*'))];
  // Read everything first: writing between reads would make every read recompute styles.
  const changes: [CSSStyleDeclaration, string, string][] = [];
  for (const element of elements) {
    const style = (element as HTMLElement).style;
    if (!style) continue;
    const computed = view.getComputedStyle(element);
    for (const property of COLOR_PROPERTIES) {
      const value = computed.getPropertyValue(property);
      if (value && HAS_MODERN_COLOR.test(value)) changes.push([style, property, toSrgbNotation(value)]);
    }
  }
  for (const [style, property, value] of changes) style.setProperty(property, value, 'important');
}

// A polite status region, present from the start so that screen readers watch it.
export default function LiveRegion({ lines }: { lines: string[] }) {
  return (
    <div role="status" aria-live="polite" className="sr-only" data-testid="live-region">
      {lines.map((line, i) => (
        <p key={i}>{line}</p>
      ))}
    </div>
  );
}

export default function TypingCursor() {
  return <span aria-hidden="true" data-testid="typing-cursor" className="mt-1 inline-block h-4 w-2 animate-pulse rounded-sm bg-indigo-500" />;
}

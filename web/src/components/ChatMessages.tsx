import type { ChatMessage, Translate } from '../state/types';
import ChatBubble from './ChatBubble';

interface Props {
  messages: ChatMessage[];
  busy: boolean;
  onOpenUrl(url: string): void;
  t: Translate;
}

export default function ChatMessages({ messages, busy, onOpenUrl, t }: Props) {
  return (
    <div className="mt-6 space-y-4 border-t border-indigo-200 pt-6" data-testid="chat-messages">
      {messages.map((m, i) => (
        <ChatBubble
          key={i}
          message={m}
          showCursor={busy && i === messages.length - 1 && m.role === 'assistant'}
          showTiming={!busy}
          onOpenUrl={onOpenUrl}
          t={t}
        />
      ))}
    </div>
  );
}

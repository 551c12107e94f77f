import { formatSeconds } from '../view/timeText';
import type { ChatMessage, Translate } from '../state/types';
import MarkdownView from './MarkdownView';
import TypingCursor from './TypingCursor';

interface Props {
  message: ChatMessage;
  showCursor: boolean;
  showTiming: boolean;
  onOpenUrl(url: string): void;
  t: Translate;
}

export default function ChatBubble({ message, showCursor, showTiming, onOpenUrl, t }: Props) {
  if (message.role === 'user') {
    return (
      <div className="flex justify-end">
        <div className="max-w-[85%] whitespace-pre-wrap rounded-xl bg-indigo-600 p-4 text-right text-white" data-role="user">
          {message.content}
        </div>
      </div>
    );
  }
  return (
    <div className="flex justify-start">
      <div className="max-w-[85%] rounded-xl border border-indigo-200 bg-white p-4 text-slate-800" data-role="assistant">
        <MarkdownView text={message.content} onOpenUrl={onOpenUrl} />
        {showCursor && <TypingCursor />}
        {showTiming && message.timing_ms ? (
          <p className="mt-2 text-[10px] font-bold uppercase tracking-wider text-indigo-700">
            {t('report.analysisTime', { time: formatSeconds(message.timing_ms) })}
          </p>
        ) : null}
      </div>
    </div>
  );
}

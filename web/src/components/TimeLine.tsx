import { formatSeconds } from '../timeText';
import type { Translate } from '../types';
import Icon from './Icon';

export default function TimeLine({ elapsedMs, busy, t }: { elapsedMs: number; busy: boolean; t: Translate }) {
  const seconds = formatSeconds(elapsedMs);
  const text = busy ? `${t('home.analyzing')} ${seconds}s` : t('report.analysisTime', { time: seconds });
  return (
    <p className="mt-4 flex items-center gap-1.5 text-[10px] font-bold tracking-wide text-indigo-400" data-testid="time-line">
      <Icon name="clock" className="h-3 w-3" />
      <span>{text}</span>
    </p>
  );
}

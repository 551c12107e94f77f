import { formatSeconds } from '../view/timeText';
import type { Translate } from '../state/types';
import Icon from './Icon';

// `running`: the analysis itself is running (a follow-up's reply is timed in its own bubble).
export default function TimeLine({ elapsedMs, running, t }: { elapsedMs: number; running: boolean; t: Translate }) {
  const seconds = formatSeconds(elapsedMs);
  const text = running ? `${t('home.analyzing')} ${seconds}s` : t('report.analysisTime', { time: seconds });
  return (
    <p className="mt-4 flex items-center gap-1.5 text-[10px] font-bold tracking-wide text-indigo-700" data-testid="time-line">
      <Icon name="clock" className="h-3 w-3" />
      <span>{text}</span>
    </p>
  );
}

import type { Ref } from 'react';
import type { Translate } from '../state/types';
import Icon from './Icon';

export default function UploadZone({ t, onClick, buttonRef }: { t: Translate; onClick(): void; buttonRef?: Ref<HTMLButtonElement> }) {
  return (
    <button
      ref={buttonRef}
      type="button"
      onClick={onClick}
      className="flex w-full flex-col items-center gap-3 rounded-xl border-2 border-dashed border-slate-300 bg-white px-6 py-10 text-slate-500 transition-colors hover:bg-slate-50"
    >
      <Icon name="upload" className="h-10 w-10" />
      <span className="text-base font-medium">{t('home.uploadButton')}</span>
    </button>
  );
}

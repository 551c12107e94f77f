import type { Ref } from 'react';
import type { Translate } from '../state/types';
import IntroCard from './IntroCard';
import UploadZone from './UploadZone';

export default function HomeScreen({ t, onUpload, uploadRef }: { t: Translate; onUpload(): void; uploadRef?: Ref<HTMLButtonElement> }) {
  return (
    <div className="mx-auto flex w-full max-w-[42rem] flex-col gap-6 px-4 py-8" data-testid="home-screen">
      <IntroCard t={t} />
      <UploadZone t={t} onClick={onUpload} buttonRef={uploadRef} />
    </div>
  );
}

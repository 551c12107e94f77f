import type { Translate } from '../state/types';

const paragraphs = [
  ['home.intro.problemLabel', 'home.intro.problem'],
  ['home.intro.howLabel', 'home.intro.how'],
  ['home.intro.benefitsLabel', 'home.intro.benefits'],
  ['home.intro.supplementaryLabel', 'home.intro.supplementary'],
] as const;

export default function IntroCard({ t }: { t: Translate }) {
  return (
    <section className="rounded-xl border border-slate-200 bg-white p-6 text-slate-700 shadow-sm">
      <h2 className="mb-4 text-xl font-semibold text-slate-800">{t('home.intro.title')}</h2>
      <div className="space-y-3 leading-relaxed">
        {paragraphs.map(([label, text]) => (
          <p key={label}>
            <strong className="text-slate-800">{t(label)}</strong> {t(text)}
          </p>
        ))}
      </div>
    </section>
  );
}

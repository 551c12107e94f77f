import type { FormEvent, Ref } from 'react';
import type { Translate } from '../state/types';

interface Props {
  question: string;
  onQuestionChange(text: string): void;
  onSubmit(): void;
  inputRef?: Ref<HTMLInputElement>;
  t: Translate;
}

export default function QuestionForm({ question, onQuestionChange, onSubmit, inputRef, t }: Props) {
  const submit = (e: FormEvent) => {
    e.preventDefault();
    onSubmit();
  };
  return (
    <form onSubmit={submit} className="mt-6 flex flex-col gap-2 sm:flex-row">
      <label htmlFor="question-input" className="sr-only">
        {t('chat.placeholder')}
      </label>
      <input
        id="question-input"
        ref={inputRef}
        type="text"
        value={question}
        onChange={(e) => onQuestionChange(e.target.value)}
        placeholder={t('chat.placeholder')}
        className="min-w-0 flex-1 rounded-lg border border-indigo-200 bg-white px-4 py-2 text-slate-800 placeholder:text-slate-500 focus:outline-none focus:ring-2 focus:ring-indigo-400"
      />
      <button
        type="submit"
        disabled={question.trim() === ''}
        className="w-full rounded-lg bg-indigo-600 px-5 py-2 font-semibold text-white hover:bg-indigo-700 disabled:cursor-not-allowed disabled:opacity-50 sm:w-auto"
      >
        {t('chat.send')}
      </button>
    </form>
  );
}

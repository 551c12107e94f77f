// Placeholder page: shows the product name and proves the bridge.
import { useEffect, useState } from 'react';
import { invoke } from './bridge';

export default function App() {
  const [bridge, setBridge] = useState('');
  useEffect(() => {
    invoke('cancel_analysis')
      .then(() => setBridge('ok'))
      .catch((e: unknown) => setBridge(String(e)));
  }, []);
  return (
    <main className="p-8">
      <h1 className="text-3xl font-bold text-indigo-700">Vantrel</h1>
      <p data-testid="bridge">{bridge}</p>
    </main>
  );
}

// If the Markdown of an answer cannot be rendered, its text shows as plain text instead of the
// whole page going blank. The next change of the text tries the Markdown again.
import { Component, type ReactNode } from 'react';

interface Props {
  text: string;
  children: ReactNode;
}

interface State {
  failedText: string | null;
}

export default class MarkdownBoundary extends Component<Props, State> {
  state: State = { failedText: null };

  static getDerivedStateFromError(): Partial<State> {
    return { failedText: '' };
  }

  componentDidCatch(error: unknown) {
    console.error('[markdown] render failed:', error);
    this.setState({ failedText: this.props.text });
  }

  componentDidUpdate(prev: Props) {
    if (this.state.failedText !== null && prev.text !== this.props.text && this.state.failedText !== this.props.text) {
      this.setState({ failedText: null });
    }
  }

  render() {
    if (this.state.failedText !== null) return <div className="whitespace-pre-wrap">{this.props.text}</div>;
    return this.props.children;
  }
}

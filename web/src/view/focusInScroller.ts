// Moves focus to an element without letting the browser scroll the document: only the nearest
// scrolling ancestor moves, just far enough to show the element whole.
export function focusInScroller(element: HTMLElement | null | undefined): void {
  if (!element) return;
  element.focus({ preventScroll: true });
  const scroller = scrollingAncestor(element);
  if (!scroller) return;
  const box = element.getBoundingClientRect();
  const area = scroller.getBoundingClientRect();
  if (box.bottom > area.bottom) scroller.scrollTop += Math.min(box.bottom - area.bottom, box.top - area.top);
  else if (box.top < area.top) scroller.scrollTop -= area.top - box.top;
}

function scrollingAncestor(element: HTMLElement): HTMLElement | null {
  for (let node = element.parentElement; node; node = node.parentElement) {
    const { overflowY } = getComputedStyle(node);
    if (overflowY === 'auto' || overflowY === 'scroll') return node;
  }
  return null;
}

// Typography's quote marks of a blockquote, adjusted for a view that grows block by block.
// Its closing mark is picked with `p:last-of-type`: once WebKit has tried that rule on the
// answer's paragraphs, every block appended to the answer restyles the whole answer, which on a
// long answer costs tens of milliseconds per chunk. `:last-child` gives the same mark for a quote
// made of paragraphs and only ever restyles the block that was last before.
export default {
  theme: {
    extend: {
      typography: {
        DEFAULT: {
          css: {
            'blockquote p:last-of-type::after': null,
            'blockquote p:last-child::after': { content: 'close-quote' },
          },
        },
      },
    },
  },
};

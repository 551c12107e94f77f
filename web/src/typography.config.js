// Typography's rules for the rendered Markdown, adjusted for a view that grows block by block.
//
// Its closing quote mark of a blockquote is picked with `p:last-of-type`: once WebKit has tried
// that rule on the answer's paragraphs, every block appended to the answer restyles the whole
// answer, which on a long answer costs tens of milliseconds per chunk. `:last-child` gives the
// same mark for a quote made of paragraphs and only ever restyles the block that was last before.
//
// While an answer streams in, its top-level blocks stand in runs (elements marked data-md-run).
// The plugin's rules for top-level blocks and for a block after a heading or rule are given again,
// with the plugin's own values, for the blocks of a run, so that the answer looks the same in
// runs and once it stands flat.
import typographyStyles from '@tailwindcss/typography/src/styles.js';

const run = '[data-md-run]';

function runRules() {
  const rules = {};
  for (const css of typographyStyles.DEFAULT.css) {
    for (const [selector, rule] of Object.entries(css)) {
      const after = /^(\S+) \+ \*$/.exec(selector);
      // A block that follows a heading or a rule at the end of the run before.
      if (after) rules[`> ${run}:has(> ${after[1]}:last-child) + ${run} > :first-child`] = rule;
      if (!selector.startsWith('> ')) continue;
      const rest = selector.slice(2);
      // The answer's first (last) block is the first (last) block of its first (last) run.
      const inRun = rest === ':first-child' || rest === ':last-child' ? `> ${run}${rest} > ${rest}` : `> ${run} > ${rest}`;
      rules[inRun] = rule;
    }
  }
  return rules;
}

export default {
  theme: {
    extend: {
      typography: {
        DEFAULT: {
          css: {
            'blockquote p:last-of-type::after': null,
            'blockquote p:last-child::after': { content: 'close-quote' },
            ...runRules(),
          },
        },
      },
    },
  },
};

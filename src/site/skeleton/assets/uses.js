// Clicking a name on a code page marks every name on the page that stands for the same symbol: a
// definition and its uses. The links still lead where they lead; without this script they only do that.
(function () {
  'use strict';

  // What a name stands for: a definition by its own id, a use by where it leads.
  function symbolOf(link) {
    return link.classList.contains('def') && link.id ? '#' + link.id : link.getAttribute('href');
  }

  let marked = [];

  function mark(symbol) {
    for (const link of marked) link.classList.remove('same');
    marked = [...document.querySelectorAll('pre.code a:not(.ln)')].filter((link) => symbolOf(link) === symbol);
    for (const link of marked) link.classList.add('same');
  }

  document.addEventListener('click', (event) => {
    const link = event.target instanceof Element ? event.target.closest('pre.code a:not(.ln)') : null;
    if (link) mark(symbolOf(link));
  });
})();

// Clicking a name on a code page marks every name on the page that stands for the same symbol: a
// definition and its uses. The links still lead where they lead; without this script they only do that.
// Clicking a line's number, which the style sheet writes before it, leads to the line.
(function () {
  'use strict';

  // What a name stands for: a definition by its own id, a use by where it leads.
  function symbolOf(link) {
    return link.classList.contains('def') && link.id ? '#' + link.id : link.getAttribute('href');
  }

  let marked = [];

  function mark(symbol) {
    for (const link of marked) link.classList.remove('same');
    marked = [...document.querySelectorAll('pre.code a')].filter((link) => symbolOf(link) === symbol);
    for (const link of marked) link.classList.add('same');
  }

  // Whether a click on `line` itself fell on its number.
  function onNumber(line, event) {
    const number = getComputedStyle(line, '::before');
    const width = parseFloat(number.width) + parseFloat(number.paddingRight);
    return event.clientX - line.getBoundingClientRect().left <= width;
  }

  document.addEventListener('click', (event) => {
    if (!(event.target instanceof Element)) return;
    const link = event.target.closest('pre.code a');
    if (link) {
      mark(symbolOf(link));
      return;
    }
    const line = event.target.matches('pre.code .line') ? event.target : null;
    if (line && line.id && onNumber(line, event)) location.hash = line.id;
  });
})();

// A title that many links of a page share is written once, in the page's template of titles: each
// link that leads where one of them leads gets its title back as the page loads.
(function () {
  'use strict';
  const shared = document.getElementById('titles');
  if (!shared) return;
  const titles = new Map();
  for (const link of shared.content.querySelectorAll('a')) titles.set(link.getAttribute('href'), link.getAttribute('title'));
  for (const link of document.querySelectorAll('a[href]:not([title])')) {
    const title = titles.get(link.getAttribute('href'));
    if (title !== undefined) link.setAttribute('title', title);
  }
})();

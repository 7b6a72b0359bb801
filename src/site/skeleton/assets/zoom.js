// Pan and zoom over the drawn graphs: the wheel zooms about the pointer, a drag pans, and with
// the drawing focused + and - zoom, the arrow keys pan and 0 shows the whole graph again; the
// buttons above it do the same. The graph starts whole, fitted to the width of the page. Without
// scripts the page shows the whole graph at its own size.
(function () {
  'use strict';

  const STEP = 1.25;  // of one zoom in or out
  const PAN = 0.1;    // of the view, for one arrow key

  function setUp(drawing, svg) {
    const whole = svg.viewBox.baseVal;
    if (!whole || whole.width === 0 || whole.height === 0) return;
    const full = { x: whole.x, y: whole.y, width: whole.width, height: whole.height };
    let view = { ...full };
    drawing.classList.add('zoomable');
    drawing.tabIndex = 0;
    drawing.setAttribute('aria-label', 'Graph: + and - zoom, arrow keys pan, 0 shows it whole');
    svg.setAttribute('width', '100%');
    svg.setAttribute('height', '100%');
    svg.setAttribute('preserveAspectRatio', 'xMidYMid meet');

    function apply() {
      svg.setAttribute('viewBox', `${view.x} ${view.y} ${view.width} ${view.height}`);
      drawing.dataset.zoom = (full.width / view.width).toFixed(3);
    }

    // Zooms by `factor` about a point of the graph (its middle when none).
    function zoom(factor, at = { x: view.x + view.width / 2, y: view.y + view.height / 2 }) {
      const width = Math.min(full.width * 4, Math.max(full.width / 40, view.width / factor));
      const scale = width / view.width;
      view = { x: at.x - (at.x - view.x) * scale, y: at.y - (at.y - view.y) * scale, width, height: view.height * scale };
      apply();
    }

    function pan(dx, dy) {
      view = { ...view, x: view.x + dx, y: view.y + dy };
      apply();
    }

    // The point of the graph under a point of the screen.
    function pointAt(clientX, clientY) {
      const matrix = svg.getScreenCTM();
      if (!matrix) return undefined;
      const point = new DOMPoint(clientX, clientY).matrixTransform(matrix.inverse());
      return { x: point.x, y: point.y };
    }

    const bar = document.createElement('div');
    bar.className = 'zoom-bar';
    for (const [label, title, act] of [['+', 'Zoom in', () => zoom(STEP)], ['\u2212', 'Zoom out', () => zoom(1 / STEP)],
      ['Whole', 'Show the whole graph', () => { view = { ...full }; apply(); }]]) {
      const button = document.createElement('button');
      button.type = 'button';
      button.textContent = label;
      button.title = title;
      button.addEventListener('click', act);
      bar.append(button);
    }
    drawing.before(bar);

    drawing.addEventListener('wheel', (event) => {
      event.preventDefault();
      zoom(event.deltaY < 0 ? STEP : 1 / STEP, pointAt(event.clientX, event.clientY));
    }, { passive: false });

    let drag = null;
    let dragged = false;
    drawing.addEventListener('pointerdown', (event) => {
      if (event.button !== 0) return;
      drag = { x: event.clientX, y: event.clientY, from: pointAt(event.clientX, event.clientY) };
      dragged = false;
    });
    window.addEventListener('pointermove', (event) => {
      if (!drag) return;
      if (Math.abs(event.clientX - drag.x) + Math.abs(event.clientY - drag.y) > 4) dragged = true;
      if (!dragged) return;
      const to = pointAt(event.clientX, event.clientY);
      if (to && drag.from) pan(drag.from.x - to.x, drag.from.y - to.y);
    });
    window.addEventListener('pointerup', () => { drag = null; });
    // A drag ends without following the link it started on.
    drawing.addEventListener('click', (event) => {
      if (dragged) {
        event.preventDefault();
        dragged = false;
      }
    }, true);

    drawing.addEventListener('keydown', (event) => {
      const moves = { ArrowLeft: [-PAN, 0], ArrowRight: [PAN, 0], ArrowUp: [0, -PAN], ArrowDown: [0, PAN] };
      if (event.key === '+' || event.key === '=') zoom(STEP);
      else if (event.key === '-') zoom(1 / STEP);
      else if (event.key === '0') { view = { ...full }; apply(); }
      else if (moves[event.key]) pan(moves[event.key][0] * view.width, moves[event.key][1] * view.height);
      else return;
      event.preventDefault();
    });
    apply();
  }

  for (const drawing of document.querySelectorAll('.drawing.graph')) {
    const svg = drawing.querySelector('svg');
    if (svg) setUp(drawing, svg);
  }
}());

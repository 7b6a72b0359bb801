// The browser tests' report for node's test runner: a line per case, what failed in full, the
// scripts' own notes, and a count. A case the runner skips, or leaves to do, is named on a line
// of its own ("NOT RUN: ..."), which fails the test; on a clean run no line names a skip.
import { inspect } from 'node:util';

// The runner's own closing counts, said again as the last line instead.
const kCount = /^(tests|suites|pass|fail|cancelled|skipped|todo|duration_ms) [0-9.]+$/;

export default async function* report(events) {
  let passed = 0;
  let failed = 0;
  for await (const event of events) {
    const data = event.data;
    switch (event.type) {
      case 'test:pass':
        if (data.skip !== undefined || data.todo !== undefined) {
          yield `NOT RUN: ${data.name}${typeof data.skip === 'string' ? ` (${data.skip})` : ''}\n`;
        } else {
          passed += 1;
          yield `ok ${data.name}\n`;
        }
        break;
      case 'test:fail':
        failed += 1;
        yield `not ok ${data.name}\n${inspect(data.details?.error, { depth: 4 })}\n`;
        break;
      case 'test:diagnostic':
        if (!kCount.test(data.message)) yield `# ${data.message}\n`;
        break;
      case 'test:stdout':
      case 'test:stderr':
        yield data.message;
        break;
      default:
        break;
    }
  }
  yield `${passed} passed, ${failed} failed\n`;
}

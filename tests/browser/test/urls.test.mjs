import assert from 'node:assert/strict';
import { test } from 'node:test';
import { climbsAboveRoot, isRelativeReference } from '../lib/urls.mjs';

for (const [reference, fromPath, climbs] of [
  ['../outside.html', 'index.html', true],
  ['../index.html', 'sub/deep.html', false],
  ['../../outside.html', 'sub/deep.html', true],
  ['%2e%2e/outside.html', 'index.html', true],
  ['%2E%2E/outside.html', 'index.html', true],
  ['a/../../outside.html', 'index.html', true],
  ['./a/../b.html', 'index.html', false],
  ['..', 'sub/deep.html', false],
  ['a/b/../../c.html', 'index.html', false],
  ['page.html?x=../..#../..', 'index.html', false],
]) {
  test(`${reference} from ${fromPath} ${climbs ? 'climbs' : 'stays'}`, () => {
    assert.equal(climbsAboveRoot(reference, fromPath), climbs);
  });
}

for (const [reference, relative] of [
  ['page.html#x', true],
  ['../page.html', true],
  ['#x', true],
  ['', true],
  ['a:b/c.html', false],
  ['/page.html', false],
  ['//host/page.html', false],
  ['file:///tmp/page.html', false],
  ['MAILTO:x@example.org', false],
]) {
  test(`"${reference}" is ${relative ? '' : 'not '}relative`, () => {
    assert.equal(isRelativeReference(reference), relative);
  });
}

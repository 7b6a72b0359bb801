// The pages a directory holds, as paths below it with "/", sorted as crawlSite sorts pages.
import { readdir } from 'node:fs/promises';
import path from 'node:path';

export async function pageFilesIn(directory) {
  const entries = await readdir(directory, { recursive: true, withFileTypes: true });
  return entries
    .filter((entry) => entry.isFile() && /\.html?$/i.test(entry.name))
    .map((entry) => path.join(entry.parentPath ?? entry.path, entry.name))
    .map((file) => path.relative(directory, file).split(path.sep).join('/'))
    .sort();
}

// Renders wrapped pictures with resvg (the reference renderer) at 512 x 512 on white, for
// comparison with the game's own rendering. Usage:
//   node render.js <wrapped dir> <output dir> [cache dir] [width in pixels, 512 unless given]
// The cache (default $FENNICK_OPENMOJI_CACHE or ~/.cache/fennick-openmoji) holds
// @resvg/resvg-js, installed by fetch.sh.
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const { createRequire } = require('module');

const [source, target, cacheArg, widthArg] = process.argv.slice(2);
const width = Number(widthArg || 512);
if (!source || !target) {
  console.error('usage: node render.js <wrapped dir> <output dir> [cache dir]');
  process.exit(2);
}
const cache = cacheArg || process.env.FENNICK_OPENMOJI_CACHE || path.join(os.homedir(), '.cache', 'fennick-openmoji');
const { Resvg } = createRequire(path.join(cache, 'package.json'))('@resvg/resvg-js');

fs.mkdirSync(target, { recursive: true });
let count = 0;
for (const name of fs.readdirSync(source).filter((n) => n.endsWith('.svg')).sort()) {
  const svg = fs.readFileSync(path.join(source, name), 'utf8');
  const resvg = new Resvg(svg, { fitTo: { mode: 'width', value: width }, background: 'white' });
  fs.writeFileSync(path.join(target, name.replace(/\.svg$/, '.png')), resvg.render().asPng());
  count += 1;
}
console.log(`rendered ${count} pictures into ${target}`);

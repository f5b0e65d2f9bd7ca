// Prints the milliseconds resvg needs to draw one SVG file at a width (the median of five
// renders after one warm-up), for the picture benchmark's ratio. Usage:
//   node time.js FILE.svg WIDTH CACHE_DIR
'use strict';
const fs = require('fs');
const path = require('path');
const { createRequire } = require('module');

const [file, width, cache] = process.argv.slice(2);
const { Resvg } = createRequire(path.join(cache, 'package.json'))('@resvg/resvg-js');
const svg = fs.readFileSync(file, 'utf8');
const render = () => new Resvg(svg, { fitTo: { mode: 'width', value: Number(width) } }).render();
render();
const times = [];
for (let i = 0; i < 5; i += 1) {
  const begin = process.hrtime.bigint();
  render();
  times.push(Number(process.hrtime.bigint() - begin) / 1e6);
}
times.sort((a, b) => a - b);
console.log(times[2].toFixed(3));

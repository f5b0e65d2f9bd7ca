// Wraps OpenMoji colour SVGs into the picture layout: a group "bg" with one white rect over
// the viewBox, a group "color" holding every top-level group except "line" (in order), then
// the "line" group. Usage: node wrap.js <openmoji color/svg dir> <output dir>
'use strict';
const fs = require('fs');
const path = require('path');

const LAYER_IDS = new Set(['color', 'multiply', 'screen', 'line', 'swatches', 'bg']);

// The root element's attribute text and its top-level child elements as raw text.
function splitTopLevel(text) {
  const rootStart = text.search(/<svg[\s>]/);
  if (rootStart < 0) throw new Error('no <svg> root');
  const rootTagEnd = text.indexOf('>', rootStart);
  const rootAttributes = text.slice(rootStart + 4, rootTagEnd).replace(/\/$/, '');
  const children = [];
  let depth = 0;
  let childStart = -1;
  const tag = /<!--[\s\S]*?-->|<!\[CDATA\[[\s\S]*?\]\]>|<\?[\s\S]*?\?>|<(\/?)([A-Za-z_][\w:.-]*)((?:"[^"]*"|'[^']*'|[^'">])*?)(\/?)>/g;
  tag.lastIndex = rootTagEnd + 1;
  for (let m; (m = tag.exec(text)) !== null;) {
    if (!m[2]) continue;
    const closing = m[1] === '/';
    const selfClosing = m[4] === '/';
    if (closing) {
      if (depth === 0) break;  // </svg>
      depth -= 1;
      if (depth === 0) children.push(text.slice(childStart, tag.lastIndex));
    } else {
      if (depth === 0) childStart = m.index;
      if (selfClosing) {
        if (depth === 0) children.push(text.slice(childStart, tag.lastIndex));
      } else {
        depth += 1;
      }
    }
  }
  return { rootAttributes, children };
}

function idOf(element) {
  const m = /^<[^>]*?\sid\s*=\s*["']([^"']*)["']/.exec(element);
  return m ? m[1] : null;
}

function attribute(attributes, name) {
  const m = new RegExp(`\\s${name}\\s*=\\s*["']([^"']*)["']`).exec(attributes);
  return m ? m[1] : null;
}

function wrap(text) {
  const { rootAttributes, children } = splitTopLevel(text);
  const viewBox = attribute(rootAttributes, 'viewBox') || '0 0 72 72';
  const [x, y, w, h] = viewBox.trim().split(/[\s,]+/).map(Number);
  const groups = children.filter((c) => /^<g[\s>/]/.test(c));
  const line = groups.find((g) => idOf(g) === 'line');
  // Layer names inside the colour group would clash with the picture's own layer ids.
  const others = groups
    .filter((g) => g !== line)
    .map((g) => (LAYER_IDS.has(idOf(g)) ? g.replace(/(\sid\s*=\s*["'])([^"']*)/, '$1$2-openmoji') : g));
  const defs = children.filter((c) => !/^<g[\s>/]/.test(c));
  return [
    `<svg xmlns="http://www.w3.org/2000/svg" viewBox="${viewBox}">`,
    ...defs,
    `<g id="bg"><rect x="${x}" y="${y}" width="${w}" height="${h}" fill="#ffffff"/></g>`,
    `<g id="color">`,
    ...others,
    `</g>`,
    ...(line ? [line] : []),
    `</svg>`,
    '',
  ].join('\n');
}

function main() {
  const [source, target] = process.argv.slice(2);
  if (!source || !target) {
    console.error('usage: node wrap.js <openmoji color/svg dir> <output dir>');
    process.exit(2);
  }
  fs.mkdirSync(target, { recursive: true });
  let count = 0;
  for (const name of fs.readdirSync(source).filter((n) => n.endsWith('.svg')).sort()) {
    const text = fs.readFileSync(path.join(source, name), 'utf8');
    fs.writeFileSync(path.join(target, name), wrap(text));
    count += 1;
  }
  console.log(`wrapped ${count} files into ${target}`);
}

main();

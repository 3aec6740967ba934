// The web build's scenarios in headless Chromium.
//
//   node scenarios.mjs SCENARIO --site FOLDER --driver FOLDER --pictures FOLDER
//        --picture-check PATH --golden FOLDER [--chromium PATH] [--convert PATH]
//        [--page PAGE]   (the scenario "cases": the page of a program of cases)
//
// Each serves FOLDER on 127.0.0.1 (python3 -m http.server on a free port),
// starts its own Chromium with a fresh profile, and stops both by their
// process ids. Exit code 0 when the scenario holds; the reasons otherwise.
import { spawn, spawnSync } from 'node:child_process';
import { createRequire } from 'node:module';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

const [scenario, ...rest] = process.argv.slice(2);
const options = {};
for (let at = 0; at + 1 < rest.length; at += 2) {
  options[rest[at].replace(/^--/, '')] = rest[at + 1];
}
const chromium = process.env.ORVANE_CHROMIUM || options.chromium;
fs.mkdirSync(options.pictures, { recursive: true });
const picture = name => path.join(options.pictures, `${scenario}-${name}`);

class Failure extends Error {}
function check(holds, why) {
  if (!holds) {
    throw new Failure(why);
  }
}
const pause = ms => new Promise(resolve => setTimeout(resolve, ms));

async function until(what, test, seconds = 30) {
  const end = Date.now() + seconds * 1000;
  for (;;) {
    const value = await test();
    if (value) {
      return value;
    }
    check(Date.now() < end, `timed out waiting for ${what}`);
    await pause(100);
  }
}

function startServer(folder) {
  const server = spawn('python3', ['-u', '-m', 'http.server', '0', '--bind', '127.0.0.1', '--directory', folder],
                       { stdio: ['ignore', 'pipe', 'ignore'] });
  const port = new Promise((resolve, reject) => {
    let output = '';
    server.stdout.on('data', data => {
      output += data;
      const found = /port (\d+)/.exec(output);
      if (found) {
        resolve(Number(found[1]));
      }
    });
    server.on('exit', code => reject(new Error(`the HTTP server ended with code ${code}`)));
  });
  return { server, port };
}

async function startBrowser(profile) {
  check(chromium && fs.existsSync(chromium), 'no Chromium: install it (tools/setup-web.sh) or set ORVANE_CHROMIUM');
  const require = createRequire(path.join(options.driver, 'package.json'));
  const puppeteer = require('puppeteer-core');
  const args = ['--headless=new', '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--no-first-run',
                '--disable-background-networking', '--disable-component-update', '--disable-sync', '--disable-quic',
                `--user-data-dir=${profile}`, '--window-size=1200,1000'];
  // Chromium's sandbox refuses to start as root.
  if (process.getuid?.() === 0) {
    args.push('--no-sandbox');
  }
  return puppeteer.launch({ executablePath: chromium, headless: true, args, defaultViewport: { width: 1200, height: 1000 } });
}

// The page's canvas as a PNG file.
async function screenshot(page, name) {
  const file = picture(`${name}.png`);
  await (await page.$('canvas')).screenshot({ path: file });
  return file;
}

function pictureCheck(...args) {
  const run = spawnSync(options['picture-check'], args, { encoding: 'utf8' });
  check(run.error === undefined, `picture_check did not run (${options['picture-check']}): build it with tools/test-web.sh`);
  return run;
}

function expectPicture(kind, file) {
  const run = pictureCheck(kind, file);
  check(run.status === 0, `the ${kind} picture check failed for ${file}: ${run.stderr.trim()}`);
}

// RGBA rows from the bottom up, as glReadPixels gives them, to a PPM image.
function writePpm(file, rgba, width, height) {
  const rgb = Buffer.alloc(width * height * 3);
  for (let y = 0; y < height; ++y) {
    for (let x = 0; x < width; ++x) {
      const from = ((height - 1 - y) * width + x) * 4;
      rgba.copy(rgb, (y * width + x) * 3, from, from + 3);
    }
  }
  fs.writeFileSync(file, Buffer.concat([Buffer.from(`P6\n${width} ${height}\n255\n`), rgb]));
}

function readPpm(file) {
  const data = fs.readFileSync(file);
  const header = /^P6\s+(\d+)\s+(\d+)\s+255\s/.exec(data.subarray(0, 64).toString('latin1'));
  check(header, `${file} is not a binary PPM image`);
  const width = Number(header[1]);
  return { width, height: Number(header[2]), rgb: data.subarray(header[0].length), pixel(x, y) {
    const at = (y * width + x) * 3;
    return [this.rgb[at], this.rgb[at + 1], this.rgb[at + 2]];
  } };
}

async function frame100(page) {
  await until('frame 100', () => page.evaluate(() => Number(document.body.dataset.frames || 0) >= 100), 60);
  const bytes = Buffer.from(await page.evaluate(() => {
    let text = '';
    for (const byte of Module.frame100) {
      text += String.fromCharCode(byte);
    }
    return btoa(text);
  }), 'base64');
  // The page composites the canvas with its alpha; a desktop window is opaque.
  let translucent = 0;
  for (let at = 3; at < bytes.length; at += 4) {
    translucent += bytes[at] !== 255 ? 1 : 0;
  }
  check(translucent === 0, `${translucent} pixels of frame 100 are not opaque`);
  const file = picture('frame100.ppm');
  writePpm(file, bytes, 1024, 768);
  return file;
}

const exitCode = page => page.evaluate(() => document.body.dataset.exitCode);

async function expectExit(page, code) {
  const ended = await until('the program to end', () => exitCode(page));
  check(ended === String(code), `the page reported exit code ${ended}, expected ${code}`);
  const status = await page.$eval('#status', element => element.textContent);
  check(status.includes(`exit code ${code}`), `the page says "${status}"`);
}

// The widths, in pixels, of the near-black runs that row y crosses from the
// left: the outline's left edges.
function darkRuns(image, y) {
  const runs = [];
  let length = 0;
  for (let x = 0; x < image.width; ++x) {
    const dark = Math.max(...image.pixel(x, y)) < 64;
    if (dark) {
      ++length;
    } else if (length > 0) {
      runs.push(length);
      length = 0;
    }
  }
  return runs;
}

const scenarios = {
  async 'final-source-escape'(page) {
    await until('the first frames', () => page.evaluate(() => document.getElementById('status').textContent.startsWith('Running')));
    await pause(1500);
    expectPicture('final', await screenshot(page, 'final'));
    await page.keyboard.press('Space');
    await pause(500);
    expectPicture('source', await screenshot(page, 'source'));
    await page.keyboard.press('Space');
    await pause(500);
    expectPicture('final', await screenshot(page, 'final-again'));
    await page.keyboard.press('Escape');
    await expectExit(page, 1);
    return 'final picture, source pass, final picture again, Escape gave exit code 1 on the page';
  },

  async 'missing-basic-shader'(page) {
    const boxes = () => page.$$eval('dialog.message-box[open]', all => all.map(box => ({
      caption: box.querySelector('.message-box-caption').textContent,
      text: box.querySelector('.message-box-text').textContent,
      okFocused: document.activeElement === box.querySelector('button'),
      owner: box.dataset.owner })));
    // The page keeps drawing while a box is up: its animation frames go on.
    const framesIn = ms => page.evaluate(ms => new Promise(resolve => {
      let frames = 0;
      const count = () => { ++frames; requestAnimationFrame(count); };
      requestAnimationFrame(count);
      setTimeout(() => resolve(frames), ms);
    }), ms);
    for (const text of ['BASIC SHADER DID NOT LOAD', 'OPENGL DID NOT INIT']) {
      const shown = await until(`the box "${text}"`, async () => {
        const open = await boxes();
        return open.length > 0 && open;
      });
      check(shown.length === 1 && shown[0].text === text, `boxes shown: ${JSON.stringify(shown)}, expected "${text}"`);
      check(shown[0].caption === 'Orvane Demo!' && shown[0].okFocused && shown[0].owner === 'canvas',
            `the box: ${JSON.stringify(shown[0])}`);
      const frames = await framesIn(500);
      check(frames >= 10, `the page drew ${frames} frames in 0.5 s with the box up`);
      check(await exitCode(page) === undefined, 'the program ended with the box up');
      await page.keyboard.press('Enter');
      await until(`the box "${text}" to close`, async () => !(await boxes()).some(box => box.text === text), 5);
    }
    await pause(300);
    check((await boxes()).length === 0, 'a further box appeared');
    await page.keyboard.press('Escape');
    await expectExit(page, 1);
    return 'both boxes in order, each closed with Return while the page drew on; Escape gave exit code 1';
  },

  async 'golden-frame'(page) {
    const frame = await frame100(page);
    const golden = path.join(options.golden, 'final-frame100.png');
    // Measured: 544 of the 786,432 pixels differ by more than the desktop's 6
    // levels a channel (outline corners, the source pass's thin edges), by 8
    // or less all but fewer than the 400 allowed; 10 leaves a margin.
    const run = pictureCheck('--channel-tolerance', '10', 'golden', frame, golden, picture('frame100-difference.png'));
    check(run.status === 0, `frame 100 against ${golden}: ${run.stderr.trim()}`);
    await page.keyboard.press('Escape');
    await expectExit(page, 1);
    return "frame 100 agrees with the desktop's golden frame within 10 levels a channel";
  },

  async 'outline-width'(page) {
    const frame = readPpm(await frame100(page));
    const goldenPpm = picture('golden-frame100.ppm');
    const convert = spawnSync(options.convert, [path.join(options.golden, 'final-frame100.png'), goldenPpm]);
    check(convert.status === 0, `ImageMagick's convert (${options.convert}) could not read the golden frame`);
    const golden = readPpm(goldenPpm);
    // Rows across the cube's middle; the first dark run from the left is the
    // outline's left edge (the source picture on the faces is not dark).
    const rows = [300, 384, 450];
    for (const y of rows) {
      const web = darkRuns(frame, y)[0] || 0;
      const desktop = darkRuns(golden, y)[0] || 0;
      check(desktop >= 3, `the golden frame's outline is ${desktop} pixels across at row ${y}`);
      check(Math.abs(web - desktop) <= 1, `at row ${y} the outline is ${web} pixels across, on the desktop ${desktop}`);
    }
    await page.keyboard.press('Escape');
    await expectExit(page, 1);
    return `the outline is as wide as on the desktop across rows ${rows.join(', ')}`;
  },

  async 'gl-errors'(page, messages) {
    await until('1,000 frames', () => page.evaluate(() => Number(document.body.dataset.frames || 0) >= 1000), 120);
    const errors = messages.filter(line => /GL error|not translated/.test(line));
    check(errors.length === 0, `GL errors: ${errors.slice(0, 5).join('; ')}`);
    await page.keyboard.press('Escape');
    await expectExit(page, 1);
    return 'no GL error in 1,000 frames, glGetError drained after each';
  },

  // A program of cases: each prints "ok NAME" or "not ok NAME: why".
  async cases(page, messages) {
    const ended = await until('the cases to end', () => exitCode(page), 60);
    const cases = messages.filter(line => /^(ok|not ok) /.test(line));
    check(cases.length > 0, 'no case reported');
    const failed = cases.filter(line => line.startsWith('not ok'));
    check(failed.length === 0 && ended === '0', `${failed.join('\n')}\nexit code ${ended}`);
    return `${cases.length} cases of ${options.page} passed`;
  },
};

const pages = {
  'final-source-escape': 'orvane-demo.html',
  'missing-basic-shader': 'orvane-demo.html',
  'golden-frame': 'orvane-demo-inspected.html',
  'outline-width': 'orvane-demo-inspected.html',
  'gl-errors': 'orvane-demo-inspected.html',
  cases: options.page,
};

async function main() {
  check(scenario in scenarios, `unknown scenario "${scenario}"; one of: ${Object.keys(scenarios).join(', ')}`);
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'orvane-web-'));
  const { server, port } = startServer(options.site);
  let browser;
  try {
    browser = await startBrowser(profile);
    const page = await browser.newPage();
    const messages = [];
    page.on('console', message => messages.push(message.text()));
    page.on('pageerror', error => messages.push(`page error: ${error.message}`));
    await page.goto(`http://127.0.0.1:${await port}/${pages[scenario]}`);
    console.log(await scenarios[scenario](page, messages));
    return 0;
  } catch (error) {
    console.error(error instanceof Failure ? `FAILED: ${error.message}` : error);
    return 1;
  } finally {
    const browserProcess = browser?.process();
    await browser?.close().catch(() => {});
    if (browserProcess && browserProcess.exitCode === null) {
      process.kill(browserProcess.pid, 'SIGKILL');
    }
    server.kill();
    fs.rmSync(profile, { recursive: true, force: true });
  }
}

process.exitCode = await main();

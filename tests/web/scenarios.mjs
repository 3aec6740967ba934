// The web build's scenarios in headless Chromium.
//
//   node scenarios.mjs SCENARIO --site FOLDER --driver FOLDER --pictures FOLDER
//        --picture-check PATH --golden FOLDER [--chromium PATH] [--convert PATH]
//        [--page PAGE]   (the scenario "cases": the page of a program of cases)
//
// Each serves FOLDER on 127.0.0.1 (tools/web_server.py on a free port),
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
const firefox = process.env.ORVANE_FIREFOX || options.firefox;
const engine = options.engine || 'chromium';
fs.mkdirSync(options.pictures, { recursive: true });
const picture = name => path.join(options.pictures, `${scenario}-${engine}-${name}`);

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
  const serve = new URL('../../tools/web_server.py', import.meta.url).pathname;
  const server = spawn('python3', ['-u', serve, '0', folder], { stdio: ['ignore', 'pipe', 'ignore'] });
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

// Xvfb on a display it picks itself (-displayfd), for Firefox: headless
// Firefox offers no WebGL.
async function startDisplay() {
  const xvfb = spawn('Xvfb', ['-displayfd', '1', '-screen', '0', '1920x1200x24', '-nolisten', 'tcp'],
                     { stdio: ['ignore', 'pipe', 'ignore'] });
  const display = await new Promise((resolve, reject) => {
    let output = '';
    xvfb.stdout.on('data', data => {
      output += data;
      if (output.includes('\n')) {
        resolve(`:${output.trim()}`);
      }
    });
    xvfb.on('error', error => reject(new Error(`Xvfb did not start: ${error.message}`)));
    xvfb.on('exit', code => reject(new Error(`Xvfb ended with code ${code}`)));
    setTimeout(() => reject(new Error('Xvfb named no display in 20 s')), 20000).unref();
  });
  return { xvfb, display };
}

async function startBrowser(profile, display) {
  const require = createRequire(path.join(options.driver, 'package.json'));
  const puppeteer = require('puppeteer-core');
  const viewport = { width: 1200, height: 1000 };
  if (engine === 'firefox') {
    check(firefox && fs.existsSync(firefox), 'no Firefox: install firefox-esr (tools/setup-web.sh) or set ORVANE_FIREFOX');
    return puppeteer.launch({
      browser: 'firefox', executablePath: firefox, headless: false, userDataDir: profile, defaultViewport: viewport,
      env: { ...process.env, DISPLAY: display, MOZ_HEADLESS: '' },
      extraPrefsFirefox: { 'webgl.force-enabled': true, 'browser.shell.checkDefaultBrowser': false,
                           'datareporting.policy.dataSubmissionEnabled': false },
      args: ['--width=1200', '--height=1000'], protocolTimeout: 60000 });
  }
  check(chromium && fs.existsSync(chromium), 'no Chromium: install it (tools/setup-web.sh) or set ORVANE_CHROMIUM');
  const args = ['--headless=new', '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--no-first-run',
                '--disable-background-networking', '--disable-component-update', '--disable-sync', '--disable-quic',
                `--user-data-dir=${profile}`, '--window-size=1200,1000'];
  // Chromium's sandbox refuses to start as root.
  if (process.getuid?.() === 0) {
    args.push('--no-sandbox');
  }
  return puppeteer.launch({ executablePath: chromium, headless: true, args, defaultViewport: viewport, protocolTimeout: 60000 });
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

const statusText = page => page.$eval('#status', element => element.textContent);

// Evaluated while the page may be reloading: false until it answers.
const settled = (page, test) => page.evaluate(test).catch(() => false);

async function running(page) {
  await until('the program to run', () => settled(page, () => document.getElementById('status').textContent.startsWith('Running')));
}

// The site's five files, copied into FOLDER without their compressed copies.
function copySite(folder) {
  fs.mkdirSync(folder, { recursive: true });
  for (const file of ['orvane-demo.html', 'orvane-demo.js', 'orvane-demo.wasm', 'orvane-shaders.js', 'orvane-shaders.data']) {
    fs.copyFileSync(path.join(options.site, file), path.join(folder, file));
  }
  return folder;
}

// How each way of failing to start is said on the page: the site as served,
// and the words expected in the status bar.
const startFailures = [
  { name: 'opened as a file', site: () => {}, file: true, words: /opened as a file.*from a web server/ },
  { name: 'no shader package', site: folder => fs.rmSync(path.join(folder, 'orvane-shaders.data')),
    words: /orvane-shaders\.data is missing from the server \(it answered 404/ },
  { name: 'no .wasm', site: folder => fs.rmSync(path.join(folder, 'orvane-demo.wasm')),
    words: /orvane-demo\.wasm is missing from the server \(it answered 404/ },
  { name: 'no .js', site: folder => fs.rmSync(path.join(folder, 'orvane-demo.js')),
    words: /orvane-demo\.js could not be loaded \(the server answered 404/ },
  { name: '.wasm compressed, served without its coding', site: folder => {
    const wasm = path.join(folder, 'orvane-demo.wasm');
    fs.copyFileSync(path.join(options.site, 'orvane-demo.wasm.gz'), wasm);
  }, words: /orvane-demo\.wasm arrived, but is not WebAssembly \(served as application\/wasm\)/ },
  { name: '.wasm cut short', site: folder => {
    const wasm = path.join(folder, 'orvane-demo.wasm');
    fs.truncateSync(wasm, Math.floor(fs.statSync(wasm).size / 2));
  }, words: /could not compile the program \(orvane-demo\.wasm\)/ },
];

// What is wrong with the page's fit at WIDTH×HEIGHT and pixel ratio RATIO,
// or '' when the canvas is whole in view, 4:3, as large as it may be (its own
// size at most), under the status bar, and nothing scrolls.
function fitFault(view, width, height, ratio) {
  const [left, top, right, bottom] = view.canvas;
  const shown = `${JSON.stringify(view)}`;
  if (view.width !== width || view.height !== height || view.ratio !== ratio) {
    return `the viewport is not yet ${width}×${height} ×${ratio}: ${shown}`;
  }
  if (left < 0 || top < 0 || right > width || bottom > height) {
    return `the canvas is cut off: ${shown}`;
  }
  if (view.scrollWidth > width || view.scrollHeight > height) {
    return `the page scrolls: ${shown}`;
  }
  if (view.bar[0] < 0 || view.bar[1] > top) {
    return `the status bar is not in view above the canvas: ${shown}`;
  }
  if (Math.abs((right - left) * 768 - (bottom - top) * 1024) > 1024) {
    return `the canvas lost its 4:3 shape: ${shown}`;
  }
  const fits = Math.min(1, width / 1024, (height - view.bar[1]) / 768);
  if (Math.abs(right - left - 1024 * fits) > 2) {
    return `the canvas is ${right - left} wide, not ${Math.floor(1024 * fits)}: ${shown}`;
  }
  if (view.buffer[0] !== 1024 || view.buffer[1] !== 768) {
    return `the drawing buffer is ${view.buffer}: ${shown}`;
  }
  if (ratio !== 1 && !/drawn at 1024×768 and shown scaled by \d/.test(view.note)) {
    return `no word on the scaling: ${shown}`;
  }
  return '';
}

const scenarios = {
  async 'final-source-escape'(page, messages, { responses }) {
    await running(page);
    const wasm = responses.find(response => response.url().endsWith('/orvane-demo.wasm'));
    const headers = wasm?.headers() || {};
    check(headers['content-type'] === 'application/wasm' && /^(br|gzip)$/.test(headers['content-encoding'] || ''),
          `the .wasm came as ${headers['content-type']}, coded ${headers['content-encoding']}`);
    await pause(1500);
    expectPicture('final', await screenshot(page, 'final'));
    await page.keyboard.press(' ');
    await pause(500);
    expectPicture('source', await screenshot(page, 'source'));
    await page.keyboard.press(' ');
    await pause(500);
    expectPicture('final', await screenshot(page, 'final-again'));
    await page.keyboard.press('Escape');
    await expectExit(page, 1);
    await pause(200);
    const errors = messages.filter(line => /ExitStatus|Uncaught|page error/.test(line));
    check(errors.length === 0, `errors on the console: ${errors.join('; ')}`);
    const failed = responses.filter(response => response.status() >= 400).map(response => response.url());
    check(failed.length === 0, `requests that failed: ${failed.join(', ')}`);
    return 'final picture, source pass, final picture again, Escape gave exit code 1 on the page, with no error ' +
           `on the console and no failed request; the .wasm came as ${headers['content-encoding']}`;
  },

  async 'missing-basic-shader'(page) {
    const boxes = () => page.$$eval('dialog.message-box[open]', all => all.map(box => ({
      caption: box.querySelector('.message-box-caption').textContent,
      text: box.querySelector('.message-box-text').textContent,
      okFocused: document.activeElement === box.querySelector('button'),
      modal: box.matches(':modal') && box.getAttribute('aria-modal') === 'true',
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
      check(shown[0].caption === 'Orvane Demo!' && shown[0].okFocused && shown[0].modal && shown[0].owner === 'canvas',
            `the box: ${JSON.stringify(shown[0])}`);
      const frames = await framesIn(500);
      check(frames >= 10, `the page drew ${frames} frames in 0.5 s with the box up`);
      check(await exitCode(page) === undefined, 'the program ended with the box up');
      for (let tab = 0; tab < 3; ++tab) {
        await page.keyboard.press('Tab');
      }
      const afterTabs = await boxes();
      check(afterTabs.length === 1 && afterTabs[0].okFocused, `after Tab the focus left the box: ${JSON.stringify(afterTabs)}`);
      await page.keyboard.press('Enter');
      await until(`the box "${text}" to close`, async () => !(await boxes()).some(box => box.text === text), 5);
    }
    await pause(300);
    check((await boxes()).length === 0, 'a further box appeared');
    const said = await statusText(page);
    check(/^Set-up failed \("OPENGL DID NOT INIT", after "BASIC SHADER DID NOT LOAD"\)/.test(said),
          `after the boxes the page says "${said}"`);
    await page.keyboard.press('Escape');
    await expectExit(page, 1);
    return 'both boxes in order, focus kept on OK through Tab, each closed with Return while the page drew on; ' +
           'the set-up failure said after them; Escape gave exit code 1';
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

  // The canvas fits the window whole, without scrolling, under a status bar
  // that stays in view; at a pixel ratio of 2 the page says why the picture
  // is scaled.
  async fit(page) {
    await running(page);
    const sizes = [[360, 640, 1], [800, 600, 1], [1366, 768, 1], [1920, 1080, 1], [1366, 768, 2]];
    const seen = [];
    for (const [width, height, ratio] of sizes) {
      await page.setViewport({ width, height, deviceScaleFactor: ratio });
      // The page refits on its resize event: judged until it holds, for 10 s.
      let why = '';
      const view = await until(`the page at ${width}×${height} ×${ratio} to fit`, async () => {
        const view = await page.evaluate(() => {
          const canvas = document.getElementById('canvas').getBoundingClientRect();
          const bar = document.querySelector('.bar').getBoundingClientRect();
          const root = document.documentElement;
          return { canvas: [canvas.left, canvas.top, canvas.right, canvas.bottom], bar: [bar.top, bar.bottom],
                   width: innerWidth, height: innerHeight, ratio: devicePixelRatio, scrollWidth: root.scrollWidth,
                   scrollHeight: root.scrollHeight, buffer: [document.getElementById('canvas').width,
                   document.getElementById('canvas').height], note: document.getElementById('scale-note').textContent };
        });
        why = fitFault(view, width, height, ratio);
        return !why && view;
      }, 10).catch(error => {
        throw new Failure(`${error.message}: ${why}`);
      });
      const [left, top, right, bottom] = view.canvas;
      seen.push(`${width}×${height}×${ratio}: ${Math.round(right - left)}×${Math.round(bottom - top)}`);
    }
    return `the whole canvas in view without scrolling: ${seen.join(', ')}`;
  },

  // Each way the program cannot start is said in words on the page.
  async 'start-failures'(page) {
    const root = fs.mkdtempSync(path.join(os.tmpdir(), 'orvane-web-sites-'));
    const { server, port } = startServer(root);
    try {
      const said = [];
      for (const [at, failure] of startFailures.entries()) {
        const folder = copySite(path.join(root, String(at)));
        failure.site(folder);
        await page.goto(failure.file ? `file://${folder}/orvane-demo.html` : `http://127.0.0.1:${await port}/${at}/orvane-demo.html`);
        const words = await until(`the page to say why (${failure.name})`,
                                  () => settled(page, () => document.body.dataset.failure), 20);
        const status = await statusText(page);
        check(failure.words.test(words) && status.startsWith(words), `${failure.name}: the page says "${status}"`);
        said.push(failure.name);
      }
      return `said in words: ${said.join('; ')}`;
    } finally {
      server.kill();
      fs.rmSync(root, { recursive: true, force: true });
    }
  },

  // The context lost and given back: the page says so and starts the program
  // again, which draws its final picture again.
  async 'context-loss'(page) {
    await running(page);
    await page.evaluate(() => {
      window.contextControl = Module.preinitializedWebGLContext.getExtension('WEBGL_lose_context');
      window.contextControl.loseContext();
    });
    const lost = await until('the loss said', async () => {
      const text = await statusText(page);
      return text.includes('graphics context was lost') && text;
    }, 10);
    await pause(300);
    check(await exitCode(page) === undefined, 'the program ended when the context was lost');
    await page.evaluate(() => window.contextControl.restoreContext()).catch(() => {});
    await until('the page started again', () => settled(page, () => window.contextControl === undefined &&
      document.getElementById('status').textContent.startsWith('Running')), 30);
    await pause(1500);
    expectPicture('final', await screenshot(page, 'after-restore'));
    return `"${lost.slice(0, 60)}…", then the final picture again after the context came back`;
  },

  // No WebGL call that waits for the GPU in a frame, and no buffer upload:
  // counted over 60 animation frames of the running program.
  async 'frame-calls'(page) {
    await running(page);
    await pause(500);
    const { calls, frames, times } = await page.evaluate(() => new Promise(resolve => {
      const context = WebGLRenderingContext.prototype;
      const waiting = ['getParameter', 'isEnabled', 'getError', 'getUniformLocation', 'getAttribLocation',
                       'getShaderParameter', 'getProgramParameter', 'getBufferParameter', 'getVertexAttrib',
                       'getUniform', 'getTexParameter', 'getFramebufferAttachmentParameter',
                       'getRenderbufferParameter', 'checkFramebufferStatus', 'readPixels', 'finish',
                       'getShaderInfoLog', 'getProgramInfoLog', 'getActiveUniform', 'getActiveAttrib'];
      const counted = [...waiting, 'bufferData', 'bufferSubData', 'drawArrays', 'drawElements'];
      const calls = {};
      const originals = {};
      for (const name of counted) {
        originals[name] = context[name];
        context[name] = function (...args) {
          calls[name] = (calls[name] || 0) + 1;
          return originals[name].apply(this, args);
        };
      }
      // The program's time in a frame: from the animation frame that
      // resumes it to its request for the next one.
      const times = [];
      const request = window.requestAnimationFrame;
      let resumed = 0;
      window.requestAnimationFrame = callback => {
        if (resumed) {
          times.push(performance.now() - resumed);
        }
        return request.call(window, now => {
          resumed = performance.now();
          callback(now);
        });
      };
      let frames = 0;
      const tick = () => {
        if (++frames < 60) {
          request.call(window, tick);
          return;
        }
        Object.assign(context, originals);
        window.requestAnimationFrame = request;
        resolve({ calls, frames, times });
      };
      request.call(window, tick);
    }));
    const draws = (calls.drawArrays || 0) + (calls.drawElements || 0);
    check(draws >= frames * 3, `${draws} draw calls in ${frames} frames: ${JSON.stringify(calls)}`);
    const made = Object.entries(calls).filter(([name]) => !/^draw/.test(name));
    check(made.length === 0, `calls in ${frames} frames that wait for the GPU or upload: ${JSON.stringify(Object.fromEntries(made))}`);
    times.sort((a, b) => a - b);
    const median = times[Math.floor(times.length / 2)] || 0;
    // Firefox rounds performance.now() to a millisecond.
    check(engine !== 'chromium' || median <= 3, `the program's main-thread time a frame: median ${median} ms`);
    return `${draws} draw calls in ${frames} frames, no getter and no upload; the program's main-thread time ` +
           `a frame: median ${median.toFixed(2)} ms, longest ${(times[times.length - 1] || 0).toFixed(2)} ms`;
  },

  // Keys the program does not use keep what the browser does with them;
  // Space and Escape are the program's.
  async 'browser-keys'(page) {
    await running(page);
    await page.evaluate(() => {
      window.keysSeen = [];
      window.addEventListener('keydown', event => {
        window.keysSeen.push({ key: event.key, prevented: event.defaultPrevented });
        Event.prototype.preventDefault.call(event);  // no reload, no focus moved, in this test
      });
    });
    for (const key of ['F5', 'F12', 'Tab', 'ArrowLeft', 'Backspace', ' ']) {
      await page.keyboard.press(key);
    }
    await page.keyboard.down('Control');
    await page.keyboard.press('r');
    await page.keyboard.up('Control');
    const seen = await until('the keys', () => page.evaluate(() => window.keysSeen.length >= 8 && window.keysSeen), 10);
    const taken = seen.filter(key => key.prevented).map(key => key.key);
    check(taken.length === 1 && taken[0] === ' ', `keys the page took from the browser: ${JSON.stringify(seen)}`);
    await page.keyboard.press('Escape');
    await expectExit(page, 1);
    return 'F5, F12, Tab, the arrows, Backspace and Ctrl+R reach the browser; Space and Escape the program';
  },

  // A program of cases: each prints "ok NAME" or "not ok NAME: why".
  async cases(page, messages) {
    const ended = await until('the cases to end', () => exitCode(page), 60).catch(error => {
      throw new Failure(`${error.message}; the console's last lines: ${messages.slice(-5).join(' | ')}`);
    });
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
  fit: 'orvane-demo.html',
  'start-failures': 'orvane-demo.html',
  'context-loss': 'orvane-demo.html',
  'frame-calls': 'orvane-demo.html',
  'browser-keys': 'orvane-demo.html',
  cases: options.page,
};

async function main() {
  check(scenario in scenarios, `unknown scenario "${scenario}"; one of: ${Object.keys(scenarios).join(', ')}`);
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'orvane-web-'));
  const { server, port } = startServer(options.site);
  let browser;
  let display;
  try {
    if (engine === 'firefox') {
      display = await startDisplay();
    }
    browser = await startBrowser(profile, display?.display);
    const page = await browser.newPage();
    const messages = [];
    const responses = [];
    page.on('response', response => responses.push(response));
    page.on('console', message => messages.push(message.text()));
    page.on('pageerror', error => messages.push(`page error: ${error.message}`));
    await page.goto(`http://127.0.0.1:${await port}/${pages[scenario]}`);
    console.log(await scenarios[scenario](page, messages, { responses }));
    return 0;
  } catch (error) {
    console.error(error instanceof Failure ? `FAILED: ${error.message}` : error);
    return 1;
  } finally {
    const browserProcess = browser?.process();
    // Firefox takes seconds to end after its windows have closed: it gets
    // two, then it is killed.
    await Promise.race([browser?.close().catch(() => {}), pause(2000)]);
    if (browserProcess && browserProcess.exitCode === null) {
      process.kill(browserProcess.pid, 'SIGKILL');
    }
    server.kill();
    display?.xvfb.kill();
    fs.rmSync(profile, { recursive: true, force: true });
  }
}

process.exitCode = await main();

// In headless Chromium at a phone's size with touch: accept the consent, skip the tour, tap
// the plus five times, reload, and the counter shows what it showed before the reload (and
// not what a fresh hunt shows). Usage: node count-survives-reload.js URL SCREENSHOT_DIR
'use strict';
const puppeteer = require('puppeteer-core');
const os = require('os');
const path = require('path');
const fs = require('fs');

const [url, shots] = process.argv.slice(2);
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
// Places on the 360×640 page, in CSS pixels.
const accept = {x: 250, y: 429};
const skipTour = {x: 87, y: 452};
const plus = {x: 234, y: 252};
const counter = {x: 100, y: 120, width: 160, height: 80};

// The counter once it stops moving (the digits animate after a tap and as a screen opens).
async function steadyCounter(page) {
  let last = await page.screenshot({clip: counter});
  for (let tries = 0; tries < 40; ++tries) {
    await sleep(250);
    const now = await page.screenshot({clip: counter});
    if (now.equals(last)) return now;
    last = now;
  }
  throw new Error('the counter never stopped moving');
}

async function started(page) {
  await page.goto(url, {waitUntil: 'load'});
  await page.waitForFunction(() => document.body.dataset.started === 'yes', {timeout: 30000});
  await sleep(1500);
}

(async () => {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'glint-profile-'));
  const browser = await puppeteer.launch({
    executablePath: '/usr/bin/chromium', headless: true, userDataDir: profile,
    args: ['--no-sandbox', '--headless=new'],
  });
  const errors = [];
  try {
    const page = await browser.newPage();
    page.on('pageerror', (error) => errors.push(error.message));
    await page.setViewport({width: 360, height: 640, hasTouch: true, isMobile: true, deviceScaleFactor: 2});
    await started(page);
    await page.touchscreen.tap(accept.x, accept.y);
    await sleep(1000);
    await page.touchscreen.tap(skipTour.x, skipTour.y);
    await sleep(1000);
    const fresh = await steadyCounter(page);
    for (let i = 0; i < 5; ++i) {
      await page.touchscreen.tap(plus.x, plus.y);
      await sleep(400);
    }
    await sleep(1000);
    const counted = await steadyCounter(page);
    await page.screenshot({path: path.join(shots, 'hunt-screen.png')});
    await page.evaluate(() => window.glintSaved);
    await started(page);
    const reloaded = await steadyCounter(page);
    await page.screenshot({path: path.join(shots, 'after-reload.png')});
    const failures = [];
    if (fresh.equals(counted)) failures.push('the taps did not change the counter');
    if (!counted.equals(reloaded)) {
      failures.push('the counter after the reload differs');
      fs.writeFileSync(path.join(shots, 'counter-before.png'), counted);
      fs.writeFileSync(path.join(shots, 'counter-after.png'), reloaded);
    }
    if (errors.length) failures.push('page errors: ' + errors.join('; '));
    if (failures.length) {
      console.error('FAIL: ' + failures.join('; '));
      process.exitCode = 1;
    } else {
      console.log('ok: the count survives a reload');
    }
  } finally {
    await browser.close();
    fs.rmSync(profile, {recursive: true, force: true});
  }
})();

// The page in Debian's chromium, driven by Playwright, on a phone-sized screen with touch and
// WebGL through SwiftShader: it loads with no console error and shows the scene, a link opens a
// tab, a tap reaches a button, autoplay prints the headless run's level lines, a reload keeps the
// coins, and a reload with the network cut still starts the game. Run by scripts/browser-check.sh:
//   node --test tests/web/page_test.js
// Settings from the environment: FARM_WEB_DIR (the built page), FARM_NATIVE (the farm program,
// for the lines to compare with), FARM_CHROMIUM (the browser), FARM_WEB_OUT (screenshots).
"use strict";

const assert = require("node:assert/strict");
const { execFileSync } = require("node:child_process");
const fs = require("node:fs");
const http = require("node:http");
const os = require("node:os");
const path = require("node:path");
const { test, before, after } = require("node:test");
const { chromium } = require("playwright-core");

const repo = path.resolve(__dirname, "../..");
const webDir = process.env.FARM_WEB_DIR || path.join(repo, "build/web");
const native = process.env.FARM_NATIVE || path.join(repo, "build/dev/farm");
const outDir = process.env.FARM_WEB_OUT || path.join(repo, "build/web-test");
const chromiumPath = process.env.FARM_CHROMIUM || "/usr/bin/chromium";

const phone = { viewport: { width: 844, height: 390 }, hasTouch: true, isMobile: true };
const startTimeout = 60_000;
const autoplayTimeout = 120_000;

const types = {
    ".html": "text/html", ".js": "text/javascript", ".css": "text/css", ".wasm": "application/wasm",
    ".png": "image/png", ".webmanifest": "application/manifest+json",
};

let server;
let origin;
let browser;
let context;  // one phone for the whole run: its storage and offline cache carry over
const served = new Map();  // a file's name in the folder -> what to serve instead: a new build

function serve(folder) {
    return new Promise((resolve) => {
        const s = http.createServer((request, response) => {
            const name = decodeURIComponent(new URL(request.url, "http://x").pathname);
            const file = path.join(folder, name === "/" ? "index.html" : name);
            if (!file.startsWith(folder) || !fs.existsSync(file) || fs.statSync(file).isDirectory()) {
                response.writeHead(404);
                response.end();
                return;
            }
            const body = served.get(path.relative(folder, file)) || fs.readFileSync(file);
            response.writeHead(200, {
                "Content-Type": types[path.extname(file)] || "application/octet-stream",
                "Content-Length": body.length,
                "Cache-Control": "no-cache",
            });
            response.end(body);
        });
        s.listen(0, "127.0.0.1", () => resolve(s));
    });
}

// The console of a page, as it comes: its lines, and the errors among them.
function watch(page) {
    const seen = { lines: [], errors: [] };
    page.on("console", (message) => {
        seen.lines.push(message.text());
        if (message.type() === "error")
            seen.errors.push(message.text());
    });
    page.on("pageerror", (error) => seen.errors.push(String(error)));
    return seen;
}

async function open(address) {
    const page = await context.newPage();
    const seen = watch(page);
    await page.goto(origin + address);
    await page.waitForFunction(() => document.body.classList.contains("ready"), null,
                               { timeout: startTimeout });
    return { page, seen };
}

async function waitForLine(seen, start, timeout) {
    const until = Date.now() + timeout;
    for (;;) {
        const line = seen.lines.find((l) => l.startsWith(start));
        if (line)
            return line;
        if (Date.now() > until)
            throw new Error(`no console line starting "${start}" within ${timeout / 1000} s; ` +
                            `last lines: ${seen.lines.slice(-5).join(" | ")}`);
        await new Promise((resolve) => setTimeout(resolve, 250));
    }
}

// How much a region of the screen changed between two screenshots, 0..255 on average, measured
// by the page itself (the browser decodes the pictures).
async function change(page, before, afterShot, region) {
    return page.evaluate(async ({ a, b, r }) => {
        const load = (data) => new Promise((resolve) => {
            const image = new Image();
            image.onload = () => resolve(image);
            image.src = `data:image/png;base64,${data}`;
        });
        const pixels = async (data) => {
            const canvas = new OffscreenCanvas(r.width, r.height);
            const g = canvas.getContext("2d");
            g.drawImage(await load(data), -r.x, -r.y);
            return g.getImageData(0, 0, r.width, r.height).data;
        };
        const [p, q] = [await pixels(a), await pixels(b)];
        let sum = 0;
        for (let i = 0; i < p.length; i += 4)
            sum += (Math.abs(p[i] - q[i]) + Math.abs(p[i + 1] - q[i + 1]) +
                    Math.abs(p[i + 2] - q[i + 2])) / 3;
        return sum / (p.length / 4);
    }, { a: before.toString("base64"), b: afterShot.toString("base64"), r: region });
}

// Waits until the screen's pixel at (x, y) is a clear green, as the game's OK buttons are.
async function waitForGreen(page, x, y, timeout) {
    const until = Date.now() + timeout;
    for (;;) {
        const shot = await page.screenshot({ clip: { x, y, width: 1, height: 1 } });
        const [r, g, b] = await page.evaluate(async (data) => {
            const image = new Image();
            await new Promise((resolve) => {
                image.onload = resolve;
                image.src = `data:image/png;base64,${data}`;
            });
            const g2 = new OffscreenCanvas(1, 1).getContext("2d");
            g2.drawImage(image, 0, 0);
            return Array.from(g2.getImageData(0, 0, 1, 1).data.slice(0, 3));
        }, shot.toString("base64"));
        if (g > 140 && g > r + 50 && g > b + 50)
            return;
        if (Date.now() > until)
            throw new Error(`(${x}, ${y}) never turned green: last ${r}, ${g}, ${b}`);
        await page.waitForTimeout(250);
    }
}

// The headless program's level lines for the same options, played twice on one data folder.
function nativeLines(args) {
    const data = fs.mkdtempSync(path.join(os.tmpdir(), "farm-web-test-"));
    try {
        const run = () => execFileSync(native, [...args, "--data-dir", data], { encoding: "utf8" })
                              .split("\n").filter((l) => l.startsWith("level "));
        return [run(), run()];
    } finally {
        fs.rmSync(data, { recursive: true, force: true });
    }
}

before(async () => {
    fs.mkdirSync(outDir, { recursive: true });
    server = await serve(path.resolve(webDir));
    origin = `http://127.0.0.1:${server.address().port}/`;
    browser = await chromium.launch({
        executablePath: chromiumPath,
        args: [
            "--use-angle=swiftshader", "--enable-unsafe-swiftshader",
            // This machine's network is closed: no calls home, no lookups of Google's hosts.
            "--disable-background-networking", "--disable-component-update", "--no-first-run",
            "--disable-sync",
        ],
    });
    context = await browser.newContext(phone);
});

after(async () => {
    if (browser)
        await browser.close();
    if (server)
        server.close();
});

test("the page loads with no console error and shows the scene", async () => {
    const { page, seen } = await open("");
    await page.waitForTimeout(2000);
    const shot = path.join(outDir, "phone.png");
    await page.screenshot({ path: shot });
    assert.deepEqual(seen.errors, []);
    if (fs.existsSync(native))
        execFileSync(native, ["imagecheck", shot], { stdio: "inherit" });
    // Held upright, the phone is asked to turn.
    await page.setViewportSize({ width: 390, height: 844 });
    assert.equal(await page.$eval("#rotate", (e) => getComputedStyle(e).display), "flex");
    await page.setViewportSize(phone.viewport);
    assert.equal(await page.$eval("#rotate", (e) => getComputedStyle(e).display), "none");

    // The first start asks for consent. Its privacy link opens in a tab of its own (the
    // network is closed here, so the address is answered on the spot), and its NO, which quits
    // the app, tells the player how to leave a page instead of doing nothing.
    const privacy = "https://drive.google.com/file/d/greenacre-farm-privacy/view";
    await context.route(privacy, (route) => route.fulfill({ body: "the privacy policy" }));
    const opened = context.waitForEvent("page", { timeout: 5000 });
    await page.touchscreen.tap(421, 247);
    const tab = await opened;
    await tab.waitForLoadState();
    assert.equal(tab.url(), privacy);
    await tab.close();
    await context.unroute(privacy);
    await page.touchscreen.tap(511, 295);
    await page.waitForFunction(() => !document.getElementById("notice").hidden, null,
                               { timeout: 5000 });
    assert.match(await page.$eval("#notice", (e) => e.textContent), /close this tab/);
    assert.deepEqual(seen.errors, []);
    await page.close();
});

test("a tap reaches a button", async () => {
    const { page, seen } = await open("?scene=Gameplay");
    // The level opens on its objective, typed out and then offered with an OK button; a tap on
    // OK closes the panel and the level begins.
    await waitForGreen(page, 372, 192, startTimeout);  // the button, beside its text
    const panel = { x: 180, y: 65, width: 480, height: 130 };
    const before = await page.screenshot({ path: path.join(outDir, "objective.png") });
    await page.touchscreen.tap(421, 192);
    await page.waitForTimeout(1500);
    const afterShot = await page.screenshot({ path: path.join(outDir, "tapped.png") });
    const changed = await change(page, before, afterShot, panel);
    assert.ok(changed > 20, `the objective panel changed by ${changed.toFixed(1)} only`);
    // A second look a moment later: the panel stays closed.
    await page.waitForTimeout(1000);
    const later = await page.screenshot();
    assert.ok(await change(page, afterShot, later, panel) < changed / 2);
    // The touch let the sound start, as browsers require.
    assert.ok(seen.lines.some((l) => l.startsWith("sound: Web Audio started")),
              "no sound after the first touch");

    // Turned upright, the level stands still behind the prompt to turn the phone, and turned
    // back it waits on its pause panel; RESUME closes the panel again.
    await page.setViewportSize({ width: 390, height: 844 });
    await page.waitForTimeout(500);
    await page.setViewportSize(phone.viewport);
    await page.waitForTimeout(1500);
    const turned = await page.screenshot({ path: path.join(outDir, "turned.png") });
    const turnedChange = await change(page, later, turned, panel);
    assert.ok(turnedChange > 20,
              `no pause panel after turning (change ${turnedChange.toFixed(1)})`);
    await page.touchscreen.tap(421, 138);
    await page.waitForTimeout(1500);
    const resumed = await page.screenshot();
    assert.ok(await change(page, later, resumed, panel) < turnedChange / 2,
              "RESUME left the panel up");

    // The player switches apps: the page is hidden and shown again, and the level waits on its
    // pause panel.
    const setHidden = (hidden) => page.evaluate((h) => {
        Object.defineProperty(document, "hidden", { value: h, configurable: true });
        Object.defineProperty(document, "visibilityState",
                              { value: h ? "hidden" : "visible", configurable: true });
        document.dispatchEvent(new Event("visibilitychange"));
    }, hidden);
    await setHidden(true);
    await page.waitForTimeout(500);
    await setHidden(false);
    await page.waitForTimeout(1500);
    const back = await page.screenshot({ path: path.join(outDir, "back.png") });
    const paused = await change(page, resumed, back, panel);
    assert.ok(paused > 20, `the pause panel did not come up (change ${paused.toFixed(1)})`);
    assert.deepEqual(seen.errors, []);
    await page.close();
});

test("autoplay prints the headless run's lines, and a reload keeps the coins", async () => {
    const options = ["--autoplay", "--levels", "1", "--seed", "7"];
    const [first, second] = nativeLines(["--headless", ...options]);
    assert.equal(first.length, 1, "the headless run finished no level");
    // A fresh phone: the coins start from nothing, as in the fresh data folder.
    await context.clearCookies();
    const { page } = await open("");
    await page.evaluate(() => localStorage.clear());
    await page.close();

    const address = "?autoplay=1&levels=1&seed=7";
    const run1 = await open(address);
    assert.equal(await waitForLine(run1.seen, "level ", autoplayTimeout), first[0]);
    await run1.page.close();
    // Reloaded, the game goes on from the saved coins and levels, as the second headless run.
    const run2 = await open(address);
    assert.equal(await waitForLine(run2.seen, "level ", autoplayTimeout), second[0]);
    await run2.page.close();
});

// Waits until the page's offline worker has taken over its requests.
async function untilTheOfflineWorkerServes(page) {
    await page.evaluate(async () => {
        await navigator.serviceWorker.ready;
        if (!navigator.serviceWorker.controller)
            await new Promise((resolve) =>
                navigator.serviceWorker.addEventListener("controllerchange", resolve));
    });
}

// A new build on the server shows on the first load after it, though the offline cache holds
// the old one.
test("a new build of the page shows on its first load", async () => {
    const { page } = await open("");
    await untilTheOfflineWorkerServes(page);
    const index = fs.readFileSync(path.join(webDir, "index.html"), "utf8");
    served.set("index.html",
               Buffer.from(index.replace("<head>", '<head><meta name="farm-build" content="next">')));
    try {
        await page.reload({ waitUntil: "domcontentloaded" });
        assert.equal(await page.evaluate(() =>
            document.querySelector('meta[name="farm-build"]')?.content), "next");
    } finally {
        served.clear();
        await page.close();
    }
});

test("a reload with the network cut still starts the game", async () => {
    const { page } = await open("");
    await untilTheOfflineWorkerServes(page);
    await context.setOffline(true);
    try {
        await page.reload();
        await page.waitForFunction(() => document.body.classList.contains("ready"), null,
                                   { timeout: startTimeout });
        await page.waitForTimeout(1000);
        const shot = path.join(outDir, "offline.png");
        await page.screenshot({ path: shot });
        if (fs.existsSync(native))
            execFileSync(native, ["imagecheck", shot], { stdio: "inherit" });
    } finally {
        await context.setOffline(false);
        await page.close();
    }
});

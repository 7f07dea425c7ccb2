// The page around the game: downloads the program and the packed content with one loading bar,
// hands the address's options to the program as its command line, and looks after the rest of
// the phone's page (full screen, the offline cache, messages for the player).
"use strict";

const page = {
    loading: document.getElementById("loading"),
    fill: document.getElementById("loading-fill"),
    status: document.getElementById("loading-status"),
    notice: document.getElementById("notice"),
    fullscreen: document.getElementById("fullscreen"),
};

// "?autoplay=1&levels=1&seed=7" becomes "--autoplay=1 --levels=1 --seed=7": the program checks
// them as the command line's options, and says so when one is not understood.
function argumentsFromAddress(search) {
    const args = [];
    for (const [name, value] of new URLSearchParams(search))
        args.push(value === "" ? `--${name}` : `--${name}=${value}`);
    return args;
}

function showNotice(text) {
    page.notice.textContent = text;
    page.notice.hidden = false;
    clearTimeout(showNotice.timer);
    showNotice.timer = setTimeout(() => { page.notice.hidden = true; }, 8000);
}

function setProgress(fraction, text) {
    const percent = Math.round(Math.max(0, Math.min(1, fraction)) * 100);
    page.fill.style.width = `${percent}%`;
    page.loading.setAttribute("aria-valuenow", String(percent));
    if (text)
        page.status.textContent = text;
}

function failLoading(text) {
    page.loading.classList.add("failed");
    page.status.textContent = text;
}

// Downloads the files one bar follows: each reports its bytes as they arrive.
async function download(files) {
    const received = files.map(() => 0);
    const expected = files.map((file) => file.size);
    const report = () => {
        const total = expected.reduce((a, b) => a + b, 0);
        const got = received.reduce((a, b) => a + b, 0);
        const mb = (bytes) => (bytes / 1e6).toFixed(1);
        setProgress(total > 0 ? got / total : 0,
                    total > 0 ? `Loading… ${mb(got)} of ${mb(total)} MB` : "Loading…");
    };
    return Promise.all(files.map(async (file, i) => {
        const response = await fetch(file.name);
        if (!response.ok)
            throw new Error(`${file.name}: ${response.status} ${response.statusText}`);
        const length = Number(response.headers.get("Content-Length"));
        if (length > 0)
            expected[i] = length;
        if (!response.body) {
            const whole = await response.arrayBuffer();
            received[i] = whole.byteLength;
            report();
            return whole;
        }
        const reader = response.body.getReader();
        const chunks = [];
        for (;;) {
            const { done, value } = await reader.read();
            if (done)
                break;
            chunks.push(value);
            received[i] += value.byteLength;
            report();
        }
        const bytes = new Uint8Array(received[i]);
        let at = 0;
        for (const chunk of chunks) {
            bytes.set(chunk, at);
            at += chunk.byteLength;
        }
        return bytes.buffer;
    }));
}

function startProgram(wasm, data) {
    window.Module = {
        canvas: document.getElementById("canvas"),
        arguments: argumentsFromAddress(location.search),
        wasmBinary: wasm,
        // The packed content, already here: the program does not fetch it again.
        getPreloadedPackage: (name) => (name.endsWith("farm.data") ? data : null),
        print: (text) => console.log(text),
        printErr: (text) => console.error(text),
        setStatus: (text) => { if (text) setProgress(1, "Starting…"); },
        farmReady: () => document.body.classList.add("ready"),
        farmNotice: showNotice,
        onAbort: (what) => failLoading(`The game stopped: ${what}`),
    };
    const script = document.createElement("script");
    script.src = "farm.js";
    script.onerror = () => failLoading("The game could not be loaded (farm.js).");
    document.body.appendChild(script);
}

// Full screen on a tap of the button, turned to landscape where the browser allows it. The
// button goes where there is no full screen to have, or it is had already.
function setUpFullscreen() {
    const root = document.documentElement;
    const request = root.requestFullscreen || root.webkitRequestFullscreen;
    const standalone = matchMedia("(display-mode: fullscreen), (display-mode: standalone)");
    const update = () => {
        const inFullscreen = document.fullscreenElement || document.webkitFullscreenElement;
        page.fullscreen.hidden = !request || !!inFullscreen || standalone.matches;
    };
    page.fullscreen.addEventListener("click", async () => {
        try {
            await request.call(root, { navigationUI: "hide" });
            if (screen.orientation && screen.orientation.lock)
                await screen.orientation.lock("landscape").catch(() => {});
        } catch (error) {
            showNotice("This browser did not allow full screen.");
        }
        document.getElementById("canvas").focus();
    });
    document.addEventListener("fullscreenchange", update);
    document.addEventListener("webkitfullscreenchange", update);
    update();
}

// The service worker keeps every file of the page, so it starts with no network once it has
// been opened once, and installs to the home screen.
function setUpOfflineCache() {
    if (!("serviceWorker" in navigator))
        return;
    navigator.serviceWorker.register("sw.js").catch((error) => {
        console.info(`offline cache: not available (${error.message})`);
    });
}

window.addEventListener("error", (event) => {
    if (!document.body.classList.contains("ready"))
        failLoading(`The game could not start: ${event.message}`);
});

setUpFullscreen();
setUpOfflineCache();
if (typeof WebAssembly !== "object") {
    failLoading("This browser cannot run the game (it has no WebAssembly).");
} else {
    download([{ name: "farm.wasm", size: 0 }, { name: "farm.data", size: 0 }])
        .then(([wasm, data]) => {
            setProgress(1, "Starting…");
            startProgram(wasm, data);
        })
        .catch((error) => failLoading(`The game could not be loaded: ${error.message}. ` +
                                      "Check the connection and reload."));
}

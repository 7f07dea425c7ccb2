// The page's localStorage for the store's tests under node, which has none: a map with the same
// calls, kept for the whole test run as a browser keeps it across reloads. `farmStorageTest`
// makes it misbehave the ways browsers do: refuse every write (storage full) or refuse to be
// used at all (a private window, storage turned off).
globalThis.farmStorageTest = { refuseWrites: false, unusable: false };
if (typeof globalThis.localStorage === "undefined") {
    const items = new Map();
    const check = () => {
        if (globalThis.farmStorageTest.unusable)
            throw new DOMException("The operation is insecure.", "SecurityError");
    };
    globalThis.localStorage = {
        get length() { check(); return items.size; },
        key(i) { check(); return i < items.size ? Array.from(items.keys())[i] : null; },
        getItem(key) { check(); return items.has(key) ? items.get(key) : null; },
        setItem(key, value) {
            check();
            if (globalThis.farmStorageTest.refuseWrites)
                throw new DOMException("The quota has been exceeded.", "QuotaExceededError");
            items.set(String(key), String(value));
        },
        removeItem(key) { check(); items.delete(String(key)); },
        clear() { check(); items.clear(); },
    };
}
if (typeof globalThis.DOMException === "undefined") {
    globalThis.DOMException = class extends Error {
        constructor(message, name) { super(message); this.name = name; }
    };
}

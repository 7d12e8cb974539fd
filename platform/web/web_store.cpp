// The localStorage preference store (see web_store.h).
#include "platform/web/web_store.h"

#include "platform/log.h"
#include "platform/store_record.h"

#include <emscripten.h>

#include <cstdlib>

namespace ninesquare {
namespace {

// clang-format off
// The record under `key` as a new C string (freed by the caller), or null when there is none.
EM_JS(char*, ns_store_read, (const char* key), {
    var s = null;
    try { s = window.localStorage.getItem(UTF8ToString(key)); } catch (e) { s = null; }
    if (s === null) return 0;
    var n = lengthBytesUTF8(s) + 1;
    var p = _malloc(n);
    stringToUTF8(s, p, n);
    return p;
});
// 0 written, 1 the quota is full, 2 refused for another reason (storage switched off).
EM_JS(int, ns_store_write, (const char* key, const char* text), {
    try {
        window.localStorage.setItem(UTF8ToString(key), UTF8ToString(text));
        return 0;
    } catch (e) {
        // Browsers report a full quota under different names: the standard one, Firefox's own and
        // the old numeric code 22. The leading test of `e` lets a thrown null count as refused
        // instead of raising a second error.
        var quota = e && (e.name === "QuotaExceededError" || e.name === "NS_ERROR_DOM_QUOTA_REACHED" || e.code === 22);
        // These numbers are the values of WebStore::WriteResult, which persist() casts to
        // directly, so the two must change together.
        return quota ? 1 : 2;
    }
});
// Zero padding gives the UTC time a fixed width (7:08:09 ends in "-070809"), so the names sort by
// time. A copy that fails is dropped quietly and open() carries on.
EM_JS(void, ns_store_keep_aside, (const char* key, const char* text), {
    var d = new Date();
    var p = function (n) { return (n < 10 ? "0" : "") + n; };
    var name = UTF8ToString(key) + ".broken-" + d.getUTCFullYear() + p(d.getUTCMonth() + 1) + p(d.getUTCDate()) +
               "-" + p(d.getUTCHours()) + p(d.getUTCMinutes()) + p(d.getUTCSeconds());
    try { window.localStorage.setItem(name, UTF8ToString(text)); } catch (e) {}
});
// clang-format on

}  // namespace

WebStore::Opened WebStore::open(const std::string& key) {
    Opened out;
    // The constructor is private, so std::make_unique could not call it.
    out.store.reset(new WebStore(key));
    char* raw = ns_store_read(key.c_str());
    if (!raw) return out;
    const std::string text(raw);
    std::free(raw);
    DecodedStore d = decodeStoreRecord(text);
    // The unreadable text stays under `key` only until the next persist() replaces it, so the copy
    // has to be made before the store is handed out.
    if (!d.readable) {
        ns_store_keep_aside(key.c_str(), text.c_str());
        out.warning = "the saved record under " + key + " could not be read; it was kept aside and a fresh one started";
        Log::write("WebStore: " + out.warning);
        return out;
    }
    for (auto& [k, v] : d.entries) out.store->loadValue(std::move(k), std::move(v));
    if (d.skipped > 0) Log::write("WebStore: " + std::to_string(d.skipped) + " entries of an unknown kind read as absent");
    return out;
}

// The list of changes is not used: the snapshot is encoded whole, so a commit of one value costs
// as much as a commit of many.
bool WebStore::persist(const PendingList&) {
    const std::string record = encodeStoreRecord(snapshot());
    // Set before the write, so the size describes the last attempt even when the browser refused
    // it.
    lastBytes_ = record.size();
    lastWrite_ = static_cast<WriteResult>(ns_store_write(key_.c_str(), record.c_str()));
    return lastWrite_ == WriteResult::Written;
}

}  // namespace ninesquare

#include "backend/web/PageStore.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include "engine/PrefStore.h"

namespace backend {
namespace {

// A page may be closed without notice: what was saved this long ago at most is lost.
constexpr double KEEP_EVERY_MS = 5000;

void WriteBack() {
  engine::PrefStore::Save();
  EM_ASM({
    FS.syncfs(false, function(error) {
      if (error) console.log('[warning] the store cannot be written to IndexedDB: ' + error);
    });
  });
}

EM_BOOL OnVisibility(int, const EmscriptenVisibilityChangeEvent* event, void*) {
  if (event->hidden) WriteBack();
  return EM_FALSE;
}

void OnTimer(void*) {
  WriteBack();
  emscripten_set_timeout(&OnTimer, KEEP_EVERY_MS, nullptr);
}

}  // namespace

void KeepStoreInPage() {
  emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, &OnVisibility);
  emscripten_set_timeout(&OnTimer, KEEP_EVERY_MS, nullptr);
}

}  // namespace backend

#pragma once
// The preference store's folder kept in the browser's IndexedDB: the page mounts it before the
// program starts (program/web/shell.html); this writes it back while the page lives.

namespace backend {

// Saves the store and writes the folder back when the page is hidden (a tab switched, the page
// closed) and every few seconds while it is shown.
void KeepStoreInPage();

}  // namespace backend

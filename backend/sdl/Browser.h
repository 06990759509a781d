#pragma once
// The desktop's web browser, started by the system's launcher (xdg-open).

#include <string>

namespace backend {

// Opens the address (already checked to be http or https) with a fixed program and no shell.
void OpenInBrowser(const std::string& url);

}  // namespace backend

#pragma once
// The window part's services behind the core interfaces: the message box and the
// tone-sample player. The program and the window tests install them once at start-up.

namespace HPlatform {

void InstallWindowServices();

}  // namespace HPlatform

#pragma once

// Binding a shared library's functions on their first call instead of at start-up. The game
// binary is linked without the window, font and drawing libraries (and the fifty-odd they pull
// in); generated stubs stand in for each of their functions it calls, and the first call of one
// opens its library and binds it. A headless run, which calls none of them, never loads them.
//
// Each stub's entry is {bound address, function name, library file name}; the first call passes
// it here and then jumps to what this returns (see LazyBinding.cmake).
extern "C" void* engine_lazy_resolve(void** entry);

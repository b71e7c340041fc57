#pragma once
// Between the launcher (no Qt) and the tool proper, which it loads as a module.

class BitmapComposer;

// The tool's main. early: a `compose` the launcher has already set going for these arguments
// (or null); the tool takes it over, and drops it when its own reading of the arguments differs.
extern "C" int pellucarionDiriCliMain(int argc, char **argv, BitmapComposer *early);
using PellucarionDiriCliMain = int (*)(int, char **, BitmapComposer *);

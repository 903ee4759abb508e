#pragma once

#include "core/data/shared_data.h"

namespace gorvan::launcher {

// Jorvel: conversion between data files, worksheets and text tables.
void ConversionMain(SharedData& shared);

}  // namespace gorvan::launcher

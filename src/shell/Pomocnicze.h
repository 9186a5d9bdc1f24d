#pragma once

// Scale i IsDigitsOnly mają jedną definicję, w logice (calendar/tm): dwie kopie w jednym
// programie to błąd wielokrotnej definicji przy łączeniu.
#include "core/Daty.h"

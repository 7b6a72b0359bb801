#pragma once
#include "gamma/C.h"

#pragma once
#include "beta/B.h"

#pragma once
#include "alpha/A.h"
#include <string>

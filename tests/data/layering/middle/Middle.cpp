#include "middle/Middle.h"
#include "hidden/Hidden.h"

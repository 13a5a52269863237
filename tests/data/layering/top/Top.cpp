#include "middle/Middle.h"
#include "lower/Lower.h"
  #  include "hidden/Hidden.h"
#include "stray/Stray.h"
#include <lower/Lower.h>
#include "HiddenVersion.h"
